/*
 * Finds characters in two font files, measures them and renders them to bitmaps with FreeType, and
 * converts text between UTF-8 and code points. The lookups share one Faces object, which opens a
 * font when the search first reaches it and reads it through a FontFile. Measuring works in font
 * units and so does not depend on the pixel size that render sets on the shared face. Calls that
 * use the faces must not overlap, because they change that shared state.
 */
#include "host/render/font.h"

#include <freetype/freetype.h>
#include <freetype/ftadvanc.h>
#include <freetype/ftglyph.h>
#include <freetype/ftstroke.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <bit>
#include <memory>
#include <stdexcept>

#include "host/device/assets.h"

namespace host {
namespace {

/// A font file, read a piece at a time as glyphs are wanted. Mapped whole, every glyph looked up brought
/// in the pages around it too, until the whole file stood in memory: 2 MB for the first font alone.
class FontFile {
public:
    explicit FontFile(const std::filesystem::path& path)
        : descriptor_(open(path.c_str(), O_RDONLY | O_CLOEXEC)) {
        struct stat status {};
        if (descriptor_ < 0 || fstat(descriptor_, &status) != 0)
            throw std::runtime_error("cannot read the font " + path.filename().string());
        stream_.size = static_cast<unsigned long>(status.st_size);
        stream_.descriptor.value = descriptor_;
        stream_.read = &FontFile::read;
    }
    // A copy would close the same descriptor twice, and FreeType holds the address of stream_, so
    // the object has to stay in place.
    FontFile(const FontFile&) = delete;
    ~FontFile() { close(descriptor_); }

    FT_Stream stream() { return &stream_; }

private:
    /// A count of 0 asks whether the offset can be sought to, and wants 0 for yes.
    static unsigned long read(FT_Stream stream, unsigned long offset, unsigned char* buffer,
                              unsigned long count) {
        if (count == 0)
            return offset <= stream->size ? 0 : 1;
        unsigned long done = 0;
        // pread may return less than was asked for, so the loop goes on from where it stopped. At
        // the end of the file or on an error it returns the short count, which FreeType takes as a
        // failed read.
        while (done < count) {
            const ssize_t got = pread(static_cast<int>(stream->descriptor.value), buffer + done, count - done,
                                      static_cast<off_t>(offset + done));
            if (got <= 0)
                break;
            done += static_cast<unsigned long>(got);
        }
        return done;
    }

    int descriptor_;
    FT_StreamRec stream_{};
};

class Faces {
public:
    struct Found {
        FT_Face face;
        FT_UInt index;
    };

    Faces() {
        FT_Init_FreeType(&library_);
        FT_Stroker_New(library_, &stroker);
    }
    Faces(const Faces&) = delete;
    // The stroker goes before the library that it came from. Members are destroyed after this
    // body, so files_ is still there while the library closes its faces.
    ~Faces() {
        FT_Stroker_Done(stroker);
        FT_Done_FreeType(library_);
    }

    /// Index 0 means that no face has it.
    Found find(char32_t character) {
        // The order of the fonts is their preference. The second file is not opened until a
        // character is missing from the first.
        for (size_t i = 0; i < faces_.size(); ++i) {
            if (const FT_UInt index = FT_Get_Char_Index(face(i), character))
                return {face(i), index};
        }
        return {face(0), 0};
    }

    FT_Stroker stroker = nullptr;

private:
    FT_Face face(size_t i) {
        // The names share their positions with files_ and faces_, so another font needs all three
        // arrays to grow.
        constexpr std::array names{"SmileySans-Oblique.ttf", "wqy-microhei.ttc"};
        if (faces_[i])
            return faces_[i];
        files_[i] = std::make_unique<FontFile>(asset_root() / "fonts" / names[i]);
        FT_Open_Args opening{};
        opening.flags = FT_OPEN_STREAM;
        opening.stream = files_[i]->stream();
        // The 0 picks the first face of the file, which matters for a .ttc, as it can hold
        // several.
        if (FT_Open_Face(library_, &opening, 0, &faces_[i]) != 0)
            throw std::runtime_error(std::string{"cannot read the font "} + names[i]);
        return faces_[i];
    }

    // The files outlive the faces read from them, which the library closes.
    std::array<std::unique_ptr<FontFile>, 2> files_;
    FT_Library library_ = nullptr;
    std::array<FT_Face, 2> faces_{};
};

Faces& faces() {
    static Faces all;
    return all;
}

}  // namespace

std::u32string decode_utf8(std::string_view text) {
    // Rejects characters written with more bytes than they need: C1 81 decodes to 0x41, below the
    // 0x80 that two bytes must reach, and is dropped.
    constexpr std::array<char32_t, 5> least_for_length{0, 0, 0x80, 0x800, 0x10000};
    std::u32string decoded;
    for (size_t at = 0; at < text.size();) {
        const auto lead = static_cast<unsigned char>(text[at++]);
        // The leading one bits give the length of the sequence: 0 for ASCII, 2 to 4 for a longer
        // one. A stray continuation byte gives 1 and is dropped below.
        const int length = std::countl_one(lead);
        // Masks off the length bits. For C3 A9 the length is 2, the lead leaves 3, and the next
        // byte makes it 3 << 6 | 0x29 = 0xE9.
        char32_t character = lead & (0x7f >> length);
        int read = 1;
        // Stops before a byte that does not continue the sequence, so that byte is read as the
        // next lead and a broken sequence costs no valid text after it.
        for (; read < length && at < text.size() && (text[at] & 0xc0) == 0x80; ++read)
            character = character << 6 | (text[at++] & 0x3f);
        const bool surrogate = character >= 0xd800 && character < 0xe000;
        if (length == 0 || (length > 1 && length < 5 && read == length &&
                            character >= least_for_length[length] && character < 0x110000 && !surrogate))
            decoded += character;
    }
    return decoded;
}

std::string encode_utf8(std::u32string_view text) {
    std::string encoded;
    for (const char32_t character : text) {
        const int following = (character >= 0x80) + (character >= 0x800) + (character >= 0x10000);
        // The low byte of the shifted 0xff80 is the length mark: C0, E0 or F0 for 1, 2 or 3
        // following bytes. For 0xE9 the lead is C0 | 3 = C3, and A9 follows.
        encoded += static_cast<char>((following ? 0xff80 >> following : 0) | character >> 6 * following);
        for (int i = following - 1; i >= 0; --i)
            encoded += static_cast<char>(0x80 | (character >> 6 * i & 0x3f));
    }
    return encoded;
}

std::string displayable(std::string_view text, size_t most_characters) {
    std::u32string characters = decode_utf8(text);
    // Dropping comes before cutting, so the limit counts characters that are kept: "a", a tab and
    // "bcd" cut to 3 give "abc". Line feeds go too, which leaves a single line.
    std::erase_if(characters,
                  [](char32_t character) { return character < U' ' || !font::has_glyph(character); });
    return encode_utf8(characters.substr(0, most_characters));
}

namespace font {

bool has_glyph(char32_t character) {
    return faces().find(character).index != 0;
}

float advance(char32_t character) {
    const auto [face, index] = faces().find(character);
    FT_Fixed units = 0;
    FT_Get_Advance(face, index, FT_LOAD_NO_SCALE, &units);
    // A glyph 500 units wide in a font of 1000 units per em advances by 0.5.
    return static_cast<float>(units) / face->units_per_EM;
}

Glyph render(char32_t character, int pixels_per_em, float border) {
    const auto [face, index] = faces().find(character);
    FT_Glyph shape = nullptr;
    FT_Set_Pixel_Sizes(face, 0, pixels_per_em);
    // The stroker needs an outline, so embedded bitmaps are refused. Without hinting, the shape
    // keeps the proportions that advance measures.
    if (FT_Load_Glyph(face, index, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) ||
        FT_Get_Glyph(face->glyph, &shape))
        return {};
    if (border > 0) {
        // FreeType takes the radius in 64ths of a pixel: a border of 1.5 becomes 96.
        FT_Stroker_Set(faces().stroker, std::lround(border * 64), FT_STROKER_LINECAP_ROUND,
                       FT_STROKER_LINEJOIN_ROUND, 0);
        FT_Glyph_StrokeBorder(&shape, faces().stroker, false, true);
    }

    Glyph glyph;
    // On success the bitmap replaces the outline in shape, which makes the cast below valid. On
    // failure the outline stays, so the one FT_Done_Glyph releases either.
    if (FT_Glyph_To_Bitmap(&shape, FT_RENDER_MODE_NORMAL, nullptr, true) == 0) {
        const auto& drawn = *reinterpret_cast<FT_BitmapGlyph>(shape);
        glyph = {{static_cast<int>(drawn.bitmap.width), static_cast<int>(drawn.bitmap.rows)},
                 {drawn.left, drawn.top}};
        for (int y = 0; y < glyph.bitmap.height; ++y) {
            // Coverage goes into all four channels: 128 gives white at half alpha, already
            // multiplied by it, as the blending in Batch::flush expects. Rows are found by pitch,
            // which can differ from the width.
            for (int x = 0; x < glyph.bitmap.width; ++x)
                glyph.bitmap.pixels.insert(glyph.bitmap.pixels.end(), 4,
                                           drawn.bitmap.buffer[y * drawn.bitmap.pitch + x]);
        }
    }
    FT_Done_Glyph(shape);
    return glyph;
}

}  // namespace font
}  // namespace host
