// The OpenAL device. Effects are decoded when first played and kept until their scene is left; tunes are
// streamed.
#pragma once

#define AL_ALEXT_PROTOTYPES
#include <AL/alext.h>

#include <future>
#include <map>
#include <memory>
#include <optional>

#include "host/audio/audio.h"
#include "host/audio/ogg.h"

namespace host {

class Speaker {
public:
    struct Settings {
        float volume;
        float pitch;
        bool loop;
    };

    /// Opens on a thread of its own; null if there is no device.
    static std::future<std::unique_ptr<Speaker>> open(bool loopback);
    Speaker(ALCdevice* device, ALCcontext* context) : device_(device), context_(context) {}
    Speaker(const Speaker&) = delete;
    ~Speaker();

    void start(int id, Clip clip, Settings settings);
    void adjust(int id, Settings settings);
    void stop(int id);
    void set_volume(float volume) { alListenerf(AL_GAIN, std::max(volume, 0.0f)); }
    void set_paused(bool paused) { paused ? alcDevicePauseSOFT(device_) : alcDeviceResumeSOFT(device_); }
    /// Tops up the streams and frees the voices that have ended.
    void feed();
    /// The decoded effects that no voice plays.
    void let_go_of_effects();
    std::vector<float> record(int count);

private:
    struct Voice {
        Voice() { alGenSources(1, &source); }
        Voice(const Voice&) = delete;
        ~Voice();

        bool queue_more(ALuint buffer);
        /// False once it has ended.
        bool feed();

        ALuint source = 0;
        std::optional<Ogg> stream;
        std::array<ALuint, 6> stream_buffers{};
        bool loop = false;
    };

    static std::unique_ptr<Speaker> open_now(bool loopback);
    ALuint buffer_for(Clip clip);

    ALCdevice* device_;
    ALCcontext* context_;
    std::map<int, Voice> voices_;
    std::map<int, ALuint> effects_;
};

}  // namespace host
