/*
 * Runs the play of a level: a press ties the stickman to a hook with a hinge, letting go frees
 * him, and the trigger he touches ends the try or the level. HookTriggerScript sets
 * Player::activeHook as he flies into reach, Grab connects that hinge, and Release replaces it
 * with a fresh one. After the finish, isClick passes the camera from CamFollow to Player.
 * SAnimation and RotateAround move the pads and birds on their own.
 */
#include "hook/swing.h"

#include "hook/level_flow.h"

namespace hook {

using namespace host;

namespace {

/// The share of the way to the rope's heading that a rising stickman turns each second.
constexpr float heading_catch_up = 10;
/// Where the finish throws the close-up's sparks from, behind the stickman.
const Vec3 finish_effect_offset{1, 0, 0};
constexpr float finish_time_scale = 0.5f;
constexpr float finish_close_up = 3;  ///< orthographic size
constexpr float close_up_seconds = 0.6f;
constexpr float finish_drag = 6;
constexpr float panel_delay = 1;  ///< game seconds after the finish

}  // namespace

// Turns the place and the object's own rotation by the same angle, so the same side keeps facing
// the centre.
void turn_around(Object& object, Vec2 centre, float degrees) {
    const Vec2 offset = object.position2d() - centre;
    object.set_position(centre + rotated(offset, degrees));
    object.set_rotation(around_z(degrees) * object.rotation());
}

// Takes off 90 so that 0 means upright: a target straight above gives 90 - 90 = 0, one to the
// right gives -90.
float heading_towards(Vec2 from, Vec2 to) {
    const Vec2 n = normalized(to - from);
    return degrees(std::atan2(n.y, n.x)) - 90;
}

// Gives the last enabled hinge, or null. Skipping disabled ones matters just after Release, when
// the old hinge is still attached beside the new.
Hinge2D* hinge_of(const Object& hook) {
    Hinge2D* newest = nullptr;
    for (const auto& component : hook.components()) {
        if (auto* hinge = dynamic_cast<Hinge2D*>(component.get()); hinge && hinge->enabled())
            newest = hinge;
    }
    return newest;
}

void destroy_hinges(Object& hook) {
    for (const auto& component : hook.components()) {
        if (auto* hinge = dynamic_cast<Hinge2D*>(component.get())) {
            hinge->set_enabled(false);  // lets go at once; the component goes at the end of the frame
            hinge->remove();
        }
    }
}

// Player

void Player::on_start() {
    gameOver = false;
    // A finish leaves time at half speed, so each level sets it back.
    set_time_scale(1);
    rotationSpeed = grab_push;
    object().set_position(startPos);

    line = object().find<Line>();
    rb2d = object().find<Body2D>();
    playerSpriteRenderer = object().find_in_children<kit::Figure>();
    look_ = object().find_child("Look");
    animator = object().find<Animation>();
    trail = object().find<Trail>();
    cScript = find_first<CanvasScript>();
    // Lets the first press grab the first hook, even if he stands outside its reach.
    activeHook = hinge_of(*hooks.at(0));
    const Ref<Object> view = find_object("Main Camera");
    camera = view->find<Camera>();
    line->set_enabled(false);
}

void Player::on_frame() {
    if (!gameOver) {
        if (input::pointer_pressed())
            Grab();
        if (input::pointer_released())
            Release();
        // Tested after the press, so the rope is already updated in the frame of the grab.
        if (isMoving)
            Hang();
    }
    if (isClick) {
        const Vec3 at = object().drawn_position();
        camera->object().set_position(
            move_towards(at, Vec3{at.x, at.y, camera->object().position().z}, CamFollow::step));
    }
}

void Player::Hang() {
    const Vec2 hook = currentHook->position2d();
    line->points = {object().drawn_position(), currentHook->position()};
    // On the way down only the rope is updated. On the way up he is also moved around the hook by
    // dir.x degrees per second, which helps the swing along: 6 units per second over 1/60 s adds
    // 0.1 degrees.
    dir = rb2d->velocity();
    if (dir.y <= 0)
        return;
    turn_around(object(), hook, dir.x * frame_time());
    // Turning the body itself would pull against the hinge, which is fixed to it: the look turns.
    Object& look = *look_;
    const Quat heading = around_z(heading_towards(object().position2d(), hook));
    look.set_rotation(slerp(look.rotation(), heading, frame_time() * heading_catch_up));
}

void Player::Grab() {
    if (cScript)
        cScript->audioSource->play_once(cScript->swing);
    animator->play("Hang");
    trail->set_enabled(false);
    // Release destroys the hinge this refers to. If no new hook has come into reach since, it is
    // empty, and he goes back to the last hook through its fresh hinge.
    if (activeHook) {
        activeHook->connect(*rb2d);
        currentHook = activeHook->object();
        show(*currentHook, activehookSprite);
        spawn(kit::effects::sparkle(0.9f), currentHook->position());
    } else {
        activeHook = hinge_of(*currentHook);
        activeHook->connect(*rb2d);
    }
    isMoving = true;
    line->set_enabled(true);
    line->points = {object().drawn_position(), currentHook->position()};
    // Replaces the flight's velocity, so each swing starts from the push alone.
    rb2d->set_velocity({rotationSpeed * frame_time(), 0});
}

void Player::Release() {
    if (!isMoving)
        return;  // a finger that went down before the level began, or during the finish
    isMoving = false;
    line->set_enabled(false);
    trail->set_enabled(true);
    // Old hinges must go before the new one is added at the end, or that one would be destroyed
    // with them.
    destroy_hinges(*currentHook);
    show(*currentHook, deactivehookSprite);
    animator->play("Ball");
    currentHook->add<Hinge2D>();
}

void Player::show(Object& hook, Art look) {
    if (Sprite* sprite = hook.find<Sprite>())
        sprite->art = look;
}

void Player::on_trigger_enter(Collider2D& other) {
    // Lets one outcome count per try, and guarantees cScript for Fail and Finish, which use it
    // unchecked.
    if (!cScript || decided_ || cScript->levelCompleteGO->active())
        return;
    if (other.has_tag("GameOver"))
        Fail();
    else if (other.has_tag("Finish"))
        Finish();
}

void Player::Fail() {
    decided_ = true;
    cScript->audioSource->play_once(cScript->fail);
    playerSpriteRenderer->pose.face = kit::Face::scared;
    after(restart_delay, [] { load_scene(scene_name()); });
}

void Player::Finish() {
    decided_ = true;
    animator->set_enabled(false);
    gameOver = true;
    trail->set_enabled(false);
    line->set_enabled(false);
    set_time_scale(finish_time_scale);
    // He may enter the zone while still hanging, so every hook lets go.
    for (const Ref<Object>& hook : hooks) {
        if (hook)
            destroy_hinges(*hook);
    }
    isMoving = false;
    look_->set_local_rotation({});
    object().set_local_euler({0, 0, -90});
    rb2d->add_force(Vec2{1, 0} * rotationSpeed);
    playerSpriteRenderer->pose = playerFinishSprite.pose(0.5f);
    if (finishEffects)
        spawn(finishEffects, object().position() - finish_effect_offset, from_euler({0, 90, 0}));
    rb2d->set(&Body2DDef::freeze_rotation, true);
    isClick = true;
    tween::number(*camera, camera->orthographic_size, finish_close_up, close_up_seconds);
    // With y frozen and a high drag he glides level to a stop.
    Body2DDef def = rb2d->def();
    def.drag = finish_drag;
    def.freeze_rotation = false;
    def.freeze_x = false;
    def.freeze_y = true;
    rb2d->set_def(def);
    // Time runs at half speed by now, so one game second lasts about two real ones.
    after(panel_delay, [hud = cScript] {
        if (hud)
            hud->LevelCompletePanel();
    });
}

// HookTriggerScript

void HookTriggerScript::on_trigger_enter(Collider2D& other) {
    if (!other.has_tag("Player") || !Player::instance)
        return;
    Player& player = *Player::instance;
    for (const Ref<Object>& hook : player.hooks) {
        if (hook && hook->name == object().name) {
            nextHook = object();
            // Leaving the zone does not clear this, so he can still grab the hook he passed last.
            player.activeHook = hinge_of(object());
        }
    }
    object().child(0).show();
}

void HookTriggerScript::on_trigger_exit(Collider2D& other) {
    if (other.has_tag("Player"))
        object().child(0).hide();
}

// CamFollow

void CamFollow::on_start() {
    player = Ref<Player> {
        find_first<Player>()
        } -> object();
    // Jumps to his x at once, so the level does not open with the camera sliding in.
    const Vec3 at = object().position();
    object().set_position(Vec3{player->position().x, at.y, at.z});
}

void CamFollow::on_frame() {
    if (player->get<Player>().isClick)
        return;
    const Vec3 at = object().position();
    object().set_position(move_towards(at, Vec3{player->drawn_position().x, at.y, at.z}, step));
}

// SAnimation

void SAnimation::on_start() {
    isCollided = false;
    sprite_ = object().find<Sprite>();
    animator_ = object().find<Animation>();
    if (animator_)
        animator_->set_enabled(false);
}

void SAnimation::on_contact_begin(const Contact2D& contact) {
    if (!contact.has_tag("Player"))
        return;
    isCollided = true;
    after(0.25f, &SAnimation::off);
}

void SAnimation::on_frame() {
    if (!isCollided)
        return;
    const int count = std::ssize(sprites);
    deltaTime += frame_time();
    // Catches up after a slow frame: 0.13 s at 0.06 each moves two pictures on and keeps 0.01.
    // frameSecond must be above zero and sprites not empty.
    while (deltaTime >= frameSecond) {
        deltaTime -= frameSecond;
        ++frames;
        frames = loop ? frames % count : std::min(frames, count - 1);
    }
    show(frames);
}

void SAnimation::off() {
    isCollided = false;
    show(0);
}

void SAnimation::show(int frame) {
    sprite_->art = sprites.at(frame);
}

// RotateAround

void RotateAround::on_frame() {
    turn_around(object(), hook->position2d(), speed * frame_time());
    // Replaces the rotation turn_around just gave, so the bird's top points at the pin whatever
    // its first angle was.
    object().set_angle(heading_towards(object().position2d(), hook->position2d()));
    line->points = {object().position(), hook->position()};
}

}  // namespace hook
