// Art in the atlas and the caches behind a quick start: what is drawn must not depend on where it came from.
#include <fstream>

#include "host/render/atlas.h"
#include "host/render/painter.h"
#include "support/game.h"

namespace {

using namespace host;
namespace fs = std::filesystem;

// As bytes r, g, b, a.
constexpr std::uint32_t red = 0xff0000ff;
constexpr std::uint32_t blue = 0xffff0000;
constexpr std::uint32_t green = 0xff00ff00;
constexpr std::uint32_t yellow = 0xff00ffff;
constexpr std::uint32_t white = 0xffffffff;

/// A colour in each quarter, so that the picture shows which part of the atlas was read.
Art quarters(const std::string& name) {
    return Art::generated(name, [] {
        return R"(<svg viewBox="0 0 200 100"><rect width="100" height="50" fill="#ff0000"/>)"
               R"(<rect x="100" width="100" height="50" fill="#0000ff"/>)"
               R"(<rect y="50" width="100" height="50" fill="#00ff00"/>)"
               R"(<rect x="100" y="50" width="100" height="50" fill="#ffff00"/></svg>)";
    });
}

/// A picture large enough for a page of its own over the bottom half, and a small one above it.
void build_quarters() {
    add_canvas().add<Sketch>([](Painter& painter) {
        painter.picture(quarters("test/large quarters"), Area{{-360, -640}, {360, 0}});
        painter.picture(quarters("test/small quarters"), Area{{-100, 100}, {100, 200}});
    });
}

std::uint32_t pixel(const Bitmap& bitmap, int x, int y) {
    std::uint32_t colour = 0;
    std::memcpy(&colour, &bitmap.pixels[(static_cast<size_t>(y) * bitmap.width + x) * 4], sizeof colour);
    return colour;
}

/// The quarters of the large picture, then of the small one, each in reading order.
std::vector<std::uint32_t> quarters_seen(test::Game& game) {
    const Bitmap bitmap = game.display().capture();
    std::vector<std::uint32_t> seen;
    for (const auto [x, y] : {std::pair{180, 800},
                              {540, 800},
                              {180, 1120},
                              {540, 1120},
                              {310, 465},
                              {410, 465},
                              {310, 515},
                              {410, 515}})
        seen.push_back(pixel(bitmap, x, y));
    return seen;
}

const auto as_drawn = testing::ElementsAre(red, blue, green, yellow, red, blue, green, yellow);

TEST(Atlas, ArtLeftWithItsSceneIsDrawnAgainWhenTheSceneComesBack) {
    test::Fixture game{build_quarters};
    EXPECT_THAT(quarters_seen(game), as_drawn);
    const Bitmap first = game.display().capture();

    game.load("Other");
    game.display().draw();
    game.load("Fixture");
    EXPECT_THAT(quarters_seen(game), as_drawn);
    EXPECT_EQ(game.display().capture().pixels, first.pixels);
}

TEST(Atlas, FullScreenPicturesLaidOverEachOtherAreAllDrawn) {
    // Each covers the screen and colours one quarter: together they are more than the atlas rasterises at
    // once, so they take turns.
    constexpr std::array<const char*, 4> quarter_at{R"(x="0" y="0")", R"(x="100" y="0")", R"(x="0" y="50")",
                                                    R"(x="100" y="50")"};
    constexpr std::array<const char*, 4> colours{"#ff0000", "#0000ff", "#00ff00", "#ffff00"};
    test::Fixture game{[&] {
        std::vector<Art> layers;
        for (size_t i = 0; i < quarter_at.size(); ++i)
            layers.push_back(Art::generated(fmt::format("test/layer {}", i), [&] {
                return fmt::format(
                    R"(<svg viewBox="0 0 200 100"><rect {} width="100" height="50" fill="{}"/></svg>)",
                    quarter_at[i], colours[i]);
            }));
        add_canvas().add<Sketch>([layers](Painter& painter) {
            for (const Art& layer : layers)
                painter.picture(layer, painter.visible_area());
        });
    }};
    const Bitmap bitmap = game.display().capture();
    EXPECT_THAT((std::vector{pixel(bitmap, 180, 320), pixel(bitmap, 540, 320), pixel(bitmap, 180, 960),
                             pixel(bitmap, 540, 960)}),
                testing::ElementsAre(red, blue, green, yellow));
}

TEST(Atlas, APageThatGrowsKeepsWhatItHeld) {
    // The first page starts with a part of its rows, and grows when a later frame asks for more room.
    bool crowded = false;
    test::Fixture game{[&] {
        add_canvas().add<Sketch>([&crowded](Painter& painter) {
            constexpr int many = 24;  // of 400 by 200 pixels: more than the rows a page starts with
            for (int i = 0; crowded && i < many; ++i)
                painter.picture(quarters(fmt::format("test/crowd {}", i)),
                                Area::around({0, -300}, {400, 200}));
            painter.picture(quarters("test/small quarters"), Area{{-100, 100}, {100, 200}});
            if (crowded)
                painter.picture(quarters(fmt::format("test/crowd {}", many - 1)),
                                Area{{-360, -640}, {360, 0}});
        });
    }};
    using testing::_;
    EXPECT_THAT(quarters_seen(game), testing::ElementsAre(_, _, _, _, red, blue, green, yellow));
    crowded = true;
    game.display().draw();
    EXPECT_THAT(quarters_seen(game), as_drawn);
}

TEST(Atlas, PicturesOnAPageThatGrowsInTheMiddleOfAFrameStayWhole) {
    // Eight large pictures fill the first page, which grows under them, so that fourteen of 360 by 180 go
    // on a further page, which grows in the middle of the frame too: those drawn before must be drawn from
    // where they were, those after from where they are now. Each has its own two colours, so that one read
    // from another's rows shows.
    constexpr int count = 14;
    const auto corner_of = [](int i) { return glm::ivec2{i % 2 * 360, i / 2 * 180}; };  // from the top left
    const auto shade_of = [](int i) { return 0x10 * (i + 1); };
    test::Fixture game{[&] {
        std::vector<Art> tiles;
        tiles.reserve(count);
        for (int i = 0; i < count; ++i)
            tiles.push_back(Art::generated(fmt::format("test/tile {}", i), [&] {
                return fmt::format(
                    R"(<svg viewBox="0 0 200 100"><rect width="200" height="50" fill="#{:02x}0000"/>)"
                    R"(<rect y="50" width="200" height="50" fill="#0000{:02x}"/></svg>)",
                    shade_of(i), shade_of(i));
            }));
        constexpr int filler_count = 8;
        std::vector<Art> fillers;
        fillers.reserve(filler_count);
        for (int i = 0; i < filler_count; ++i)
            fillers.push_back(Art::generated(fmt::format("test/filler {}", i), [] {
                return R"(<svg viewBox="0 0 100 100"><rect width="100" height="100" fill="#808080"/></svg>)";
            }));
        add_canvas().add<Sketch>([=](Painter& painter) {
            for (const Art& filler : fillers)
                painter.picture(filler, Area::around({}, Vec2{500}));
            for (int i = 0; i < count; ++i) {
                const Vec2 top_left{corner_of(i).x - 360, 640 - corner_of(i).y};
                painter.picture(tiles[i], Area{top_left - Vec2{0, 180}, top_left + Vec2{360, 0}});
            }
        });
    }};
    // The frame in which it grew, and the next, which draws all from the grown page.
    for (const int frame : {0, 1}) {
        const Bitmap bitmap = game.display().capture();
        for (int i = 0; i < count; ++i) {
            const glm::ivec2 at = corner_of(i);
            const std::uint32_t top = 0xff000000u | shade_of(i);
            const std::uint32_t bottom = 0xff000000u | shade_of(i) << 16;
            EXPECT_THAT(
                (std::vector{pixel(bitmap, at.x + 10, at.y + 5), pixel(bitmap, at.x + 350, at.y + 85),
                             pixel(bitmap, at.x + 10, at.y + 95), pixel(bitmap, at.x + 350, at.y + 175)}),
                testing::ElementsAre(top, top, bottom, bottom))
                << "picture " << i << " in frame " << frame;
        }
    }
}

TEST(Atlas, AZoomRedrawsAPictureSeldomAndNeverFarFromItsSize) {
    test::Fixture game{build_quarters};
    game.display().draw();  // makes the GL context the atlas needs
    Atlas atlas;
    const Art art = quarters("test/zoomed quarters");
    std::set<const Region*> drawn;
    for (float scale = 1; scale < 3; scale *= 1.02f) {
        atlas.tidy(false);  // a frame of the zoom
        const Region& region = atlas.picture(art, scale);
        drawn.insert(&region);
        const float ratio = region.size.x / (art.size().x * scale);
        EXPECT_GT(ratio, 0.85f) << "at " << scale;
        EXPECT_LT(ratio, 1.7f) << "at " << scale;
    }
    atlas.upload();
    // Redrawn at each size asked for, a zoom to three times draws a picture seven times.
    EXPECT_LE(drawn.size(), 4);
}

TEST(Atlas, APictureShownAtTwoSizesInOneFrameIsDrawnAtEach) {
    test::Fixture game{build_quarters};
    game.display().draw();  // makes the GL context the atlas needs
    Atlas atlas;
    const Art art = quarters("test/twice quarters");
    EXPECT_EQ(atlas.picture(art, 1).size, art.size());
    EXPECT_EQ(atlas.picture(art, 3).size, art.size() * 3.0f);
    atlas.upload();
}

TEST(Atlas, APictureZoomedIntoFrameByFrameStaysWhole) {
    // Each step of the zoom is drawn ahead of the frame that needs it, and must land where it is read.
    float width = 100;
    test::Fixture game{[&] {
        add_canvas().add<Sketch>([&width](Painter& painter) {
            painter.picture(quarters("test/growing quarters"), Area::around({}, Vec2{width, width / 2}));
        });
    }};
    for (int frame = 0; width < 700; ++frame, width *= 1.03f) {
        game.display().draw();
        if (frame % 6 != 5)
            continue;
        const Bitmap bitmap = game.display().capture();
        const auto seen = [&](float x, float y) {
            return pixel(bitmap, static_cast<int>(360 + x * width), static_cast<int>(640 - y * width));
        };
        ASSERT_THAT((std::vector{seen(-0.25f, 0.125f), seen(0.25f, 0.125f), seen(-0.25f, -0.125f),
                                 seen(0.25f, -0.125f), seen(0, 0.3f)}),
                    testing::ElementsAre(red, blue, green, yellow, testing::Ne(red)))
            << "at " << width;
    }
}

class Caches : public testing::Test {
protected:
    Caches() { setenv("XDG_CACHE_HOME", (folder_ / "").c_str(), 1); }
    ~Caches() override { unsetenv("XDG_CACHE_HOME"); }

    std::vector<fs::path> files_in(std::string_view kind) const {
        std::vector<fs::path> files;
        for (const auto& entry : fs::directory_iterator{folder_ / "zumbalo" / std::string{kind}})
            files.push_back(entry.path());
        std::ranges::sort(files, std::greater{}, [](const fs::path& file) { return fs::file_size(file); });
        return files;
    }

    static std::vector<std::uint32_t> start_and_look() {
        test::Fixture game{build_quarters};
        return quarters_seen(game);
    }

    test::TempDir folder_;
};

TEST_F(Caches, AWarmStartDrawsWhatWasKept) {
    ASSERT_THAT(start_and_look(), as_drawn);
    ASSERT_FALSE(files_in("programs").empty());
    const fs::path large = files_in("art").front();

    // A kept picture stands in for rasterising: repainted white, it comes out white.
    {
        std::fstream file{large, std::ios::in | std::ios::out | std::ios::binary};
        constexpr std::streamoff header = 24;  // a check, the size and a point
        file.seekp(header);
        const std::vector<std::uint32_t> pixels((fs::file_size(large) - header) / 4, white);
        file.write(reinterpret_cast<const char*>(pixels.data()),
                   static_cast<std::streamsize>(pixels.size() * 4));
    }
    EXPECT_THAT(start_and_look(), testing::ElementsAre(white, white, white, white, red, blue, green, yellow));
}

TEST_F(Caches, DamagedFilesAreMadeAgain) {
    ASSERT_THAT(start_and_look(), as_drawn);
    for (const std::string_view kind : {"programs", "art"}) {
        for (const fs::path& file : files_in(kind)) {
            fs::resize_file(file, fs::file_size(file) / 2);
            std::ofstream{file, std::ios::app} << "not what was written";
        }
    }
    EXPECT_THAT(start_and_look(), as_drawn);
    EXPECT_THAT(start_and_look(), as_drawn);
}

}  // namespace

TEST(Art, BandsOfAPictureLaidTogetherAreThePictureWhole) {
    // Slanted edges and a stroke, so that a band a row off or scaled apart shows at every seam; a view box
    // away from the origin and sizes a little off its proportions, as a picture drawn on screen has.
    const std::string svg =
        R"(<svg viewBox="-20 10 200 130"><path d="M-20 140L60 10l120 130z" fill="#3fa7ff"/>)"
        R"(<circle cx="80" cy="75" r="50" fill="none" stroke="#d63a4a" stroke-width="7"/></svg>)";
    for (const auto [width, height, bands] : {std::tuple{400, 260, 4}, {333, 217, 3}, {97, 61, 2}}) {
        const Bitmap whole = rasterise(svg, width, height);
        std::vector<std::uint8_t> laid;
        for (int band = 0; band < bands; ++band) {
            const int first_row = height * band / bands;
            const int rows = height * (band + 1) / bands - first_row;
            const Bitmap drawn = rasterise_rows(svg, {width, height}, first_row, rows);
            ASSERT_EQ(drawn.height, rows);
            laid.insert(laid.end(), drawn.pixels.begin(), drawn.pixels.end());
        }
        ASSERT_EQ(laid.size(), whole.pixels.size());
        int worst = 0;
        for (size_t i = 0; i < whole.pixels.size(); ++i)
            worst = std::max(worst, std::abs(laid[i] - whole.pixels[i]));
        // The rasteriser steps along a slanted edge from where it starts drawing, so below a seam an edge
        // pixel may be a shade off; a band out of place is off by far more.
        EXPECT_LE(worst, 16) << width << "x" << height << " in " << bands;
    }
}
