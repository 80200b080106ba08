// Keeps track of what plays. The game hears the same from it with a speaker and without.
#pragma once

#include <future>
#include <memory>
#include <vector>

#include "host/audio/audio.h"
#include "host/system.h"

namespace host {

class Speaker;

enum class SoundOutput {
    none,
    device,   ///< silent if the machine has none
    loopback  ///< into memory, for `Mixer::record`
};

class Mixer : public System<Mixer> {
public:
    explicit Mixer(SoundOutput output);
    ~Mixer();

    /// A voice with a source follows its volume, pitch and loop, and ends with it.
    void start(Clip clip, float volume, float pitch, AudioSource* source = nullptr);
    void stop(const AudioSource& source);
    bool is_playing(const AudioSource& source) const;
    /// Once a frame.
    void advance();
    void set_paused(bool paused);
    /// When a scene is left: every game has its own effects, and an evening of them all is some MiB.
    void let_go_of_effects();

    /// The clips begun since the last call.
    std::vector<Clip> take_started() { return std::exchange(started_, {}); }
    /// The clips that sources are looping.
    std::vector<Clip> looping() const;
    /// With the loopback output: the next `count` samples, mono at 44.1 kHz.
    std::vector<float> record(int count);

    float listener_volume = 1;

private:
    /// A voice started while the device opens, to start on it once it is open.
    struct Waiting {
        int id;
        Clip clip;
        float volume;
        float pitch;
        bool loop;
        double since;  ///< on `clock_`
    };
    /// An effect that waited longer than this for a slow device is let go: heard late, all those of a slow
    /// start would sound at once.
    static constexpr double longest_wait = 0.5;  // seconds

    struct Voice {
        int id;
        Clip clip;
        Ref<AudioSource> source;
        float played = 0;  ///< seconds of the clip
    };

    /// Null until the device is open, and without one. With `wait`, until the opening is over.
    Speaker* speaker(bool wait = false);

    // Opening a device takes some milliseconds, and more than ten where there is none: it opens on a
    // thread of its own, so that the first picture does not wait for it.
    std::future<std::unique_ptr<Speaker>> opening_;
    std::unique_ptr<Speaker> speaker_;
    std::vector<Waiting> waiting_;
    double clock_ = 0;  ///< seconds of frames advanced
    bool paused_ = false;
    std::vector<Voice> voices_;
    std::vector<Clip> started_;
    int next_id_ = 0;
};

}  // namespace host
