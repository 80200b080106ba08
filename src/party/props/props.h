// Small components that party scenes put on their objects.
#pragma once

#include "host/host.h"

namespace party {

/// Sends out waves of `hazard` for ever. The waits are seconds.
class WaterSpawner : public host::Component {
public:
    host::Template hazard;
    int hazardCount = 0;
    float startWait = 0;
    float spawnWait = 0;
    float waveWait = 0;

    void on_start() override { start(SpawnWaves()); }

private:
    host::Routine SpawnWaves();
};

class DestroyByTime : public host::Component {
public:
    float LifeTime;

    explicit DestroyByTime(float seconds) : LifeTime(seconds) {}
    void on_start() override { object().destroy_after(LifeTime); }
};

/// Drifts along its own up axis until its time is over.
class WaterMover : public DestroyByTime {
public:
    float Speed = 0;

    WaterMover() : DestroyByTime(35) {}
    void on_frame() override { object().move(object().up() * (Speed * host::frame_time())); }
};

/// A fountain of notes.
class NoteSpawner : public host::Component {
public:
    host::Template NotePrefab;
    host::Ref<host::Object> SpawnTransform;
    float Timer = 0;

    void on_frame() override;
};

/// Flies off to its right, at a random angle.
class NotesScript : public host::Component {
public:
    float speed = 50;  ///< the impulse

    void on_start() override;
};

/// Destroys whatever enters its 3D trigger.
class DestroyObjectOnTrigger : public host::Component {
public:
    void on_trigger_enter_3d(host::Collider3D& other) override { other.object().destroy(); }
};

/// Shows one of two objects.
class RandomImage : public host::Component {
public:
    std::array<host::Ref<host::Object>, 2> Image;

    void on_start() override { host::dice().pick(Image)->show(); }
};

/// Keeps the main camera's view at one width, whatever the screen's shape.
class CameraManager : public host::Component {
public:
    float horizontalResolution = 1920;  ///< hundredths of a unit

    void on_gui() override;
};

/// Keeps the world rotation it was created with.
class freezeRotationChild : public host::Component {
public:
    host::Quat iniRot;

    void on_create() override { iniRot = object().rotation(); }
    void on_late_frame() override { object().set_rotation(iniRot); }
};

// Markers.
class HomeLine : public host::Component {};
class CommonOnScreenControl : public host::Component {};

/// Plays a sound through its object's source: at the start or after `waitTime`, once or again and again.
class SoundPlayTime : public host::Component {
public:
    host::Clip sound01;
    bool playOnAwake = false;
    bool loopCheck = false;
    float waitTime = 1;
    float loopWaitTime = 0;

    void on_start() override;
    void on_frame() override;

private:
    void Play();

    float timer = 0;
    float loopTime = 0;
};

/// Gives the sprite on its object a drop shadow.
class Spriteshadow : public host::Component {
public:
    host::Vec2 offset{-0.01f, -0.01f};

    void on_start() override;
    void on_late_frame() override { shadow_->set_position(host::xyz(object().position2d() + offset)); }

private:
    host::Ref<host::Object> shadow_;
};

}  // namespace party
