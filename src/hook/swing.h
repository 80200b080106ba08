// The hook-swing play: hold to hang on a hook and swing, let go to fly to the next one.
#pragma once

#include "kit/kit.h"

namespace hook {

class CanvasScript;

/// The stickman. Holding the screen hangs him on the hook whose zone he last flew into; letting go
/// throws him off it. A "GameOver" object restarts the level, the "Finish" wins it.
class Player : public host::Component {
public:
    static inline host::Ref<Player> instance;

    /// The grab speed, in units a second, is this times the frame time.
    static constexpr float grab_push = 1000;
    /// Seconds between touching a hazard and the restart.
    static constexpr float restart_delay = 1;

    std::vector<host::Ref<host::Object>> hooks;  ///< element 0 is the first to grab
    host::Ref<host::Hinge2D> activeHook;         ///< what the next hold connects to
    host::Ref<host::Object> currentHook;         ///< held now, or held last
    host::Art activehookSprite, deactivehookSprite;
    kit::Move playerHangSprite = kit::moves::hang;
    kit::Move playerBallSprite = kit::moves::tumble;
    kit::Move playerFinishSprite = kit::moves::cheer;
    host::Template finishEffects;
    host::Vec3 startPos;
    bool isMoving = false;  ///< hanging
    bool gameOver = false;  ///< finished: input is ignored
    float rotationSpeed = 0;
    host::Vec2 dir;
    bool isClick = false;  ///< the finish close-up drives the camera

    host::Ref<host::Body2D> rb2d;
    host::Ref<host::Line> line;
    host::Ref<host::Trail> trail;
    host::Ref<host::Animation> animator;
    host::Ref<kit::Figure> playerSpriteRenderer;
    host::Ref<host::Camera> camera;
    host::Ref<CanvasScript> cScript;

    /// Decided by the first finish or failure; nothing after it counts.
    bool decided() const { return decided_; }

    void on_create() override { instance = this; }
    void on_start() override;
    void on_frame() override;
    void on_trigger_enter(host::Collider2D& other) override;

    void Grab();
    void Release();

private:
    void Hang();
    void Fail();
    void Finish();
    void show(host::Object& hook, host::Art look);

    host::Ref<host::Object> look_;  ///< "Look": the figure's pivot, turned to face the hook
    bool decided_ = false;
};

/// A hook's zone: flying into it makes this hook the one that the next hold grabs.
class HookTriggerScript : public host::Component {
public:
    static inline host::Ref<HookTriggerScript> instance;

    host::Ref<host::Object> nextHook;

    void on_create() override { instance = this; }
    void on_trigger_enter(host::Collider2D& other) override;
    void on_trigger_exit(host::Collider2D& other) override;
};

/// The hinge that a hook holds the stickman with: the newest one that is still on.
host::Hinge2D* hinge_of(const host::Object& hook);
void destroy_hinges(host::Object& hook);

/// Keeps the level camera over the stickman, at its own height.
class CamFollow : public host::Component {
public:
    /// Units a frame.
    static constexpr float step = 5;

    host::Ref<host::Object> player;

    void on_start() override;
    void on_frame() override;
};

/// A short run of pictures on a prop that the stickman bumps into.
class SAnimation : public host::Component {
public:
    std::vector<host::Art> sprites;  ///< 0 is the resting look
    bool loop = false;
    float frameSecond = 0.05f;
    bool isCollided = false;
    int frames = 0;
    float deltaTime = 0;

    void on_start() override;
    void on_frame() override;
    void on_contact_begin(const host::Contact2D& contact) override;
    void off();

private:
    void show(int frame);

    host::Ref<host::Sprite> sprite_;
    host::Ref<host::Animation> animator_;
};

/// A figure on a rope that swings around a hook for ever, for show.
class RotateAround : public host::Component {
public:
    host::Ref<host::Line> line;
    host::Ref<host::Object> hook;
    float speed = 0;  ///< degrees a second

    void on_frame() override;
};

/// Turns `object` about the z axis through `centre`, as a whole: place and heading.
void turn_around(host::Object& object, host::Vec2 centre, float degrees);
/// The heading, in degrees, that points an object's up from `from` to `to`.
float heading_towards(host::Vec2 from, host::Vec2 to);

}  // namespace hook
