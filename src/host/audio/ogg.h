// Reads an Ogg Vorbis file piece by piece.
#pragma once

#define STB_VORBIS_HEADER_ONLY
#include <stb_vorbis.h>

#include <memory>
#include <string>
#include <vector>

#include "host/problem.h"

namespace host {

/// A file that cannot be read is a problem, and holds no samples.
class Ogg {
public:
    explicit Ogg(const std::string& file)
        : decoder_(stb_vorbis_open_filename(file.c_str(), nullptr, nullptr), stb_vorbis_close) {
        if (decoder_)
            info_ = stb_vorbis_get_info(decoder_.get());
        else
            report_problem("cannot read " + file);
    }

    int channels() const { return info_.channels; }
    int rate() const { return static_cast<int>(info_.sample_rate); }
    float seconds() const { return decoder_ ? stb_vorbis_stream_length_in_seconds(decoder_.get()) : 0; }

    /// The next samples, interleaved; fewer than asked for at the end.
    std::vector<short> read(float seconds) {
        if (!decoder_)
            return {};
        std::vector<short> samples(static_cast<size_t>(seconds * rate()) * channels());
        const int frames = stb_vorbis_get_samples_short_interleaved(
            decoder_.get(), channels(), samples.data(), static_cast<int>(samples.size()));
        samples.resize(frames * channels());
        return samples;
    }

    void rewind() {
        if (decoder_)
            stb_vorbis_seek_start(decoder_.get());
    }

private:
    std::unique_ptr<stb_vorbis, void (*)(stb_vorbis*)> decoder_;
    stb_vorbis_info info_{.sample_rate = 44100, .channels = 1};
};

}  // namespace host
