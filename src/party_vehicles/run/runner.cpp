/*
 * Drives one runner: flips its gravity, moves it right, and reports to the controller when it gets
 * home or goes out. A person flips through PlayerButton; for a bot, on_step casts rays in Sense,
 * which flips through AiPlayerJump. Both ways need IsGrounded, which the contact callbacks renew
 * through Land and on_frame takes away once the grace time is used up. A dash suspends the normal
 * movement, gravity and flipping until SpeedDown.
 */
#include "party_vehicles/run/runner.h"

#include "kit/figure.h"
#include "party/options.h"
#include "party_vehicles/run/controller.h"

namespace party_vehicles {

using namespace host;

namespace {

constexpr float gravity = 2;           // scale; negative while flipped
constexpr float grace_seconds = 0.2f;  // a flip still works this long after leaving a surface
constexpr float bot_rest = 0.5f;       // seconds after a bot's flip
constexpr float dash_push = 1.6f;      // impulse a frame
constexpr float dash_seconds = 0.35f;
constexpr float after_image_every = 0.015f;
constexpr float after_image_alpha = 0.15f;
constexpr float side_ray_angle = 30;  // degrees

bool is_ground(const Collider2D& other) {
    return other.has_tag("Ground") || other.has_tag("Ground2") || other.has_tag("Ground3");
}

}  // namespace

void PlayerScript::on_create() {
    rb = object().get<Body2D>();
    Source = object().get<AudioSource>();
}

void PlayerScript::on_start() {
    controller_ = party::controller<RunGameController>();
    // Leaving out the runners' layer keeps a bot's masked rays from hitting its rivals or the
    // runner they start in.
    layerMask = all_layers & ~layer_mask(runner_layer);
    MyColor = MySR->get<kit::Figure>().paint.base.with_alpha(after_image_alpha);
    rb->set(&Body2DDef::gravity_scale, gravity);
}

void PlayerScript::SetGate(bool open) {
    IsSMove = open;
    object().get<Animation>().play(open ? "RunAnimation" : "StayAnim");
}

void PlayerScript::PlayerButton() {
    // A flip during a dash would overwrite the zero gravity that the dash relies on.
    if (IsAIPlayer || !IsGrounded || IsSpeedUp == 1)
        return;
    Flip();
}

void PlayerScript::AiPlayerJump() {
    if (!IsAIPlayer)
        return;
    // Booked before the test for ground, so that JumpOff comes even when the flip is refused;
    // SenseFlip sets IsJump in either case.
    after(bot_rest, &PlayerScript::JumpOff);
    if (!IsGrounded || IsSpeedUp == 1)
        return;
    Flip();
}

// Picture and gravity turn over together: NumCount is 1 while the runner is upside down, and the
// sign of scale.y has to stay in step with it. The speed is left alone, so the runner falls across
// under its new gravity.
void PlayerScript::Flip() {
    Vec3 scale = object().local_scale();
    scale.y = -scale.y;
    object().set_local_scale(scale);
    if (NumCount == 1) {
        rb->set(&Body2DDef::gravity_scale, gravity);
        Source->play_once(Jump2);
        NumCount = 0;
    } else {
        rb->set(&Body2DDef::gravity_scale, -gravity);
        Source->play_once(Jump1);
        NumCount = 1;
    }
}

void PlayerScript::on_frame() {
    // Comes before the gate test, so the grace time runs out behind a closed gate too.
    if (GoTimer) {
        GroundTimer += frame_time();
        if (GroundTimer >= grace_seconds)
            IsGrounded = false;
    }
    if (!IsSMove)
        return;
    if (IsSpeedUp == 1) {
        timer += frame_time();
        // In a dash the impulses carry the runner instead of move, which is why on_step leaves its
        // velocity alone meanwhile.
        rb->add_impulse(xy(object().right()) * dash_push);
        if (timer >= after_image_every) {
            Object& image = spawn(SpeedPrefab, MySR->position());
            // Copying the scale turns the after-image of a flipped runner upside down as well.
            image.set_local_scale(object().local_scale());
            if (auto* ghost = image.find_in_children<Sprite>())
                ghost->colour = MyColor;
            timer = 0;
        }
    } else {
        object().move(object().right() * (Movespeed * frame_time()));
    }
}

void PlayerScript::on_step() {
    // The runner goes right by moving, not by speed: a shove leaves it no sideways speed to drift on.
    if (IsSpeedUp == 0)
        rb->set_velocity({0, rb->velocity().y});
    if (IsAIPlayer && IsSMove)
        Sense();
}

void PlayerScript::SenseFlip() {
    AiPlayerJump();
    // The other rays of this step test IsJump, so one step flips at most once.
    IsJump = true;
}

// Holds the bot back from flipping for a while without making it flip.
void PlayerScript::CoolDown(float seconds) {
    IsJump = true;
    after(seconds, &PlayerScript::JumpOff);
}

void PlayerScript::Sense() {
    Dice& dice = host::dice();
    const Vec2 p = object().position2d();
    const Vec2 x{1, 0};
    const Vec2 y{0, 1};
    const float low = -frontSensorPos.y;  // from the middle to the feet or the head
    const float ahead = frontSensorPos.x;

    if (const auto a = physics2d::raycast(p, x, physics2d::no_limit, layerMask)) {
        // The reach is rolled anew at each step, so bots do not all react at the same spot: an
        // obstacle 2 units ahead triggers a flip only when the roll is 2 or more. Hazard is
        // ignored by the first test, and Track1 gets a second roll with a longer reach.
        if ((a->distance <= dice.range(0.3f, 4) && !IsJump && !a->has_tag("Hazard")) ||
            (a->distance <= dice.range(3.5f, 4.3f) && !IsJump && a->has_tag("Track1")))
            SenseFlip();
    }
    if (const auto b = physics2d::raycast(p - y * low, x, physics2d::no_limit, layerMask)) {
        if (b->distance <= dice.range(0.2f, 0.5f) && !IsJump)
            SenseFlip();
        // There is no distance limit here: a Ground2 surface anywhere ahead on this line brings
        // the short pause.
        if (b->has_tag("Ground2") && !IsJump)
            CoolDown(0.15f);
    }
    if (const auto c = physics2d::raycast(p + y * low, x, physics2d::no_limit, layerMask)) {
        if (c->distance <= dice.range(0.2f, 0.5f) && !IsJump)
            SenseFlip();
    }

    // A point ahead of the runner, from which the next two rays look down and up for a surface.
    // Neither uses layerMask.
    const Vec2 q = p + y * low + x * ahead;
    const auto d = physics2d::raycast(q, -y);
    if (!d && !IsJump) {
        IsGound = false;
        // IsGound2 still holds what an earlier step found, because the upward ray is cast later. A
        // Ground3 surface leaves its flag false, just as a gap does.
        if (!IsGound2)
            SenseFlip();
    } else if (d) {
        IsGound = !d->has_tag("Ground3");
    }
    const auto e = physics2d::raycast(q, y);
    if (!e && !IsJump) {
        IsGound2 = false;
        if (!IsGound)
            SenseFlip();
    } else if (e) {
        IsGound2 = !e->has_tag("Ground3");
    }

    // The tag Finish marks what kills a runner. Seeing it on a slant ahead delays the next flip by
    // half a second; a flip already made in this step stands.
    const auto f = physics2d::raycast(q + y * FrontSideSensorPosition, rotated(x, side_ray_angle),
                                      physics2d::no_limit, layerMask);
    if (f && f->has_tag("Finish"))
        CoolDown(0.5f);
    const auto g = physics2d::raycast(q - y * FrontSideSensorPosition, rotated(x, -side_ray_angle),
                                      SensorLenght, layerMask);
    if (g && g->has_tag("Finish"))
        CoolDown(0.5f);
}

void PlayerScript::SpeedDown() {
    IsSpeedUp = 0;
    // Drops the speed built up by the dash, which would otherwise carry on into the normal run.
    rb->set_velocity({});
    rb->set(&Body2DDef::gravity_scale, MyGravety);
}

void PlayerScript::on_trigger_enter(Collider2D& other) {
    if (other.has_tag("SpeedUp")) {
        // A second pad within a dash must not save the dash's own zero gravity as the one to give back.
        if (IsSpeedUp == 0)
            MyGravety = rb->def().gravity_scale;
        rb->set(&Body2DDef::gravity_scale, 0);
        IsSpeedUp = 1;
        if (auto* pad = other.object().find<AudioSource>())
            pad->play_once(Powerup);
        after(dash_seconds, &PlayerScript::SpeedDown);
    } else if (other.has_tag("FinishLine")) {
        spawn(FinishStarsPrefab, object().position(), object().rotation());
        // Must precede FinishGame, which copies FinishName into the list of those home.
        controller_->FinishName = object().name;
        if (party::in_tournament())
            controller_->AddNameWinner(object().name);
        controller_->FinishGame();
        object().destroy();
    } else if (other.has_tag("Finish")) {
        // Finish is deadly and FinishLine is the goal; the two tags are easily mixed up.
        Die(other.object());
    }
}

void PlayerScript::Die(Object& zone) {
    // Two deadly touches in one frame would otherwise play the effect twice, and a runner already
    // home could still be reported as out. In a single game nothing is reported: the controller
    // notices the loss through ForgetGone.
    if (object().doomed())
        return;
    spawn(DeathPrefab, object().position(), {}, &zone);
    if (party::in_tournament())
        controller_->AddNameLuser(object().name);
    object().destroy();
}

void PlayerScript::Land() {
    GroundTimer = 0;
    IsGrounded = true;
    GoTimer = false;
}

void PlayerScript::on_contact_begin(const Contact2D& contact) {
    if (contact.has_tag("Player") || contact.has_tag("Box")) {
        Land();
    } else if (is_ground(contact.other)) {
        Land();
        Object& dust = spawn(DustPrefab, xyz(contact.point), object().rotation());
        // With the runner's own scale, the dust of a ceiling landing is mirrored too.
        dust.set_local_scale(object().local_scale());
    } else if (contact.has_tag("Finish") || contact.has_tag("Track1")) {
        party::haptic_vibrate();
        Die(contact.object());
    }
}

void PlayerScript::on_contact_stay(const Contact2D& contact) {
    // Standing restarts the grace time too: another contact that ended meanwhile must not strand the
    // runner, unable to flip, while it still stands.
    if (contact.has_tag("Ground") || contact.has_tag("Player") || contact.has_tag("Box"))
        Land();
}

}  // namespace party_vehicles
