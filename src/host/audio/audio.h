// Sound: clips, and the sources that play them.
#pragma once

#include <string>
#include <string_view>

#include "host/scene/component.h"

namespace host {

/// A cheap handle to a tune or an effect.
class Clip {
public:
    Clip() = default;
    /// The sound made from assets/sound: "box/tune" for box/tune.abc, "box/punch" for an effect of
    /// the recipes in that folder. A missing one is a problem, and gives the empty clip.
    Clip(std::string_view name);
    Clip(const char* name) : Clip(std::string_view{name}) {}
    Clip(const std::string& name) : Clip(std::string_view{name}) {}

    explicit operator bool() const { return id_ != 0; }
    int id() const { return id_; }
    const std::string& name() const;
    std::string file() const;
    float seconds() const;

    friend bool operator==(Clip, Clip) = default;

private:
    int id_ = 0;
};

/// Plays its clip until it ends, is stopped or the object is hidden. Sound ignores the time scale.
class AudioSource final : public Component {
public:
    Clip clip;
    float volume = 1;
    float pitch = 1;
    bool loop = false;
    bool play_on_enable = false;

    /// From the start.
    void play();
    void stop();
    bool is_playing() const;
    /// Beside whatever else plays. It rings out even if the object goes.
    void play_once(Clip effect, float loudness = 1);

    void on_enable() override;
    void on_disable() override { stop(); }
};

/// For an effect that belongs to no object.
void play_sound(Clip effect, float volume = 1, float pitch = 1);

/// Scales every sound. Outlives scenes.
float listener_volume();
void set_listener_volume(float volume);

}  // namespace host
