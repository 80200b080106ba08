/*
 * Turns clip names into small ids and hands playback to the mixer. A Clip is an index into one
 * shared list that only grows, so an id stays valid as long as the program runs.
 */
#include "host/audio/audio.h"

#include <deque>
#include <map>

#include "host/audio/mixer.h"
#include "host/audio/ogg.h"
#include "host/device/assets.h"
#include "host/problem.h"

namespace host {
namespace {

struct ClipFile {
    std::string name;
    float seconds = 0;  ///< measured when first needed
};

/// Every clip that was asked for; the first is the empty one.
std::deque<ClipFile>& clip_files() {
    // Starts with one blank entry for id 0. A deque keeps references valid when it grows at the
    // end, which name() and seconds() rely on.
    static std::deque<ClipFile> all{1};
    return all;
}

std::string file_of(std::string_view name) {
    return (asset_root() / "sound" / name).string() + ".ogg";
}

}  // namespace

Clip::Clip(std::string_view name) {
    static std::map<std::string, int, std::less<>> ids;
    if (const auto known = ids.find(name); known != ids.end()) {
        id_ = known->second;
    } else if (std::filesystem::exists(file_of(name))) {
        // The size before the push is the new entry's index, so the first clip found gets 1.
        // Missing names are not remembered and are looked up again next time.
        id_ = ids[std::string{name}] = static_cast<int>(clip_files().size());
        clip_files().push_back({std::string{name}});
    } else {
        report_problem("missing sound " + std::string{name});
    }
}

const std::string& Clip::name() const {
    return clip_files()[id_].name;
}

std::string Clip::file() const {
    return file_of(name());
}

float Clip::seconds() const {
    float& seconds = clip_files()[id_].seconds;
    // Zero means not measured yet; the empty clip stays at zero without opening a file.
    if (seconds == 0 && *this)
        seconds = Ogg{file()}.seconds();
    return seconds;
}

void AudioSource::play() {
    stop();
    // Passing this ties the sound to its source; play_once passes none.
    if (live())
        Mixer::get().start(clip, volume, pitch, this);
}

void AudioSource::stop() {
    Mixer::get().stop(*this);
}

bool AudioSource::is_playing() const {
    return Mixer::get().is_playing(*this);
}

void AudioSource::play_once(Clip effect, float loudness) {
    play_sound(effect, volume * loudness, pitch);
}

void AudioSource::on_enable() {
    if (play_on_enable)
        play();
}

void play_sound(Clip effect, float volume, float pitch) {
    Mixer::get().start(effect, volume, pitch);
}

float listener_volume() {
    return Mixer::get().listener_volume;
}

void set_listener_volume(float volume) {
    Mixer::get().listener_volume = volume;
}

}  // namespace host
