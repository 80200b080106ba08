/*
 * Keeps the list of playing voices in frame time and passes them to a `Speaker` that may come late
 * or not at all. `speaker()` is the gate: it collects the device from `opening_` once, and until
 * then `start()` parks clips in `waiting_`. `advance()` moves the clock, hands the sources'
 * settings to the device and ends voices by its own count, so `is_playing()` does not depend on
 * the device.
 */
#include "host/audio/mixer.h"

#include <algorithm>

#include "host/audio/speaker.h"
#include "host/time/clock.h"

namespace host {

Mixer::Mixer(SoundOutput output) {
    if (output != SoundOutput::none)
        opening_ = Speaker::open(output == SoundOutput::loopback);
}

Mixer::~Mixer() = default;

Speaker* Mixer::speaker(bool wait) {
    if (opening_.valid() &&
        (wait || opening_.wait_for(std::chrono::seconds{0}) == std::future_status::ready)) {
        // `get()` leaves the future invalid, so this block runs at most once.
        speaker_ = opening_.get();
        const std::vector<Waiting> waiting = std::exchange(waiting_, {});
        if (speaker_) {
            speaker_->set_paused(paused_);
            speaker_->set_volume(listener_volume);
            for (const Waiting& start : waiting) {
                // An effect begun at 1.0 s with the device ready at 1.6 s has waited 0.6 s and is
                // dropped. A loop starts however late.
                if (start.loop || clock_ - start.since <= longest_wait)
                    speaker_->start(start.id, start.clip, {start.volume, start.pitch, start.loop});
            }
        }
    }
    return speaker_.get();
}

void Mixer::start(Clip clip, float volume, float pitch, AudioSource* source) {
    if (!clip)
        return;
    constexpr size_t most_remembered = 4096;
    // At 4096 clips the older 2048 go, which bounds the list if nobody takes it.
    if (started_.size() == most_remembered)
        started_.erase(started_.begin(), started_.begin() + most_remembered / 2);
    started_.push_back(clip);

    const int id = ++next_id_;
    if (source)
        voices_.push_back({id, clip, source});
    const bool loop = source && source->loop;
    if (opening_.valid() && !speaker()) {
        waiting_.push_back({id, clip, volume, pitch, loop, clock_});
        return;
    }
    if (!speaker_)
        return;
    speaker_->set_volume(listener_volume);
    speaker_->start(id, clip, {volume, pitch, loop});
}

void Mixer::stop(const AudioSource& source) {
    std::erase_if(voices_, [&](const Voice& voice) {
        const bool own = voice.source.get() == &source;
        if (own && speaker_)
            speaker_->stop(voice.id);
        // A clip still waiting has to go too, or it would start once the device opens.
        if (own)
            std::erase_if(waiting_, [&](const Waiting& start) { return start.id == voice.id; });
        return own;
    });
}

bool Mixer::is_playing(const AudioSource& source) const {
    return std::ranges::any_of(voices_, [&](const Voice& voice) { return voice.source.get() == &source; });
}

void Mixer::advance() {
    clock_ += real_frame_time;
    speaker();
    for (Voice& voice : voices_) {
        const AudioSource& source = *voice.source;
        if (speaker_)
            speaker_->adjust(voice.id, {source.volume, source.pitch, source.loop});
        if (!source.loop)
            voice.played += real_frame_time * source.pitch;
    }
    // A 2 s clip at pitch 2 ends after 1 s of frames; while a source loops, its voice gathers no
    // time.
    std::erase_if(
        voices_, [](const Voice& voice) { return voice.played > 0 && voice.played >= voice.clip.seconds(); });
    if (!speaker_)
        return;
    speaker_->set_volume(listener_volume);
    speaker_->feed();
}

void Mixer::set_paused(bool paused) {
    // Remembered for a device that is still opening.
    paused_ = paused;
    if (speaker())
        speaker_->set_paused(paused);
}

void Mixer::let_go_of_effects() {
    if (speaker_)
        speaker_->let_go_of_effects();
}

std::vector<Clip> Mixer::looping() const {
    std::vector<Clip> clips;
    for (const Voice& voice : voices_) {
        if (voice.source->loop)
            clips.push_back(voice.clip);
    }
    return clips;
}

std::vector<float> Mixer::record(int count) {
    return speaker(true) ? speaker_->record(count) : std::vector<float>{};
}

}  // namespace host
