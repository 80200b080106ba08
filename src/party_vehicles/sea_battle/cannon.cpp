/*
 * Runs the cannons and the balls they fire. A cannon goes round a cycle of loaded, drawn, shot and
 * reloading, held in three flags: Draw allows a shot, Fire spends the ball and Reload allows the
 * next draw. Humans go through it in HumanAim each frame and bots in BotDecide each physics step.
 * A ball carries its shooter's colour only in its name, which the hit reads back to score.
 */
#include "party_vehicles/sea_battle/cannon.h"

#include "kit/kit.h"
#include "party/options.h"
#include "party_vehicles/sea_battle/controller.h"

namespace party_vehicles {

using namespace host;
using party::Colour;

namespace {

// At 60 frames a second this closes a sixth of the remaining turn each frame, so the sling slows
// down as it nears its aim.
constexpr float stick_turn_rate = 10;  // parts of the remaining turn, a second
constexpr float bot_turn_rate = 4.1f;

/// "ShipRed" is red's.
std::optional<Colour> colour_of_ship(std::string_view name) {
    for (const Colour colour : party::all_colours) {
        if (name == "Ship" + party::name_of(colour))
            return colour;
    }
    return std::nullopt;
}

}  // namespace

void SeaBattlePlayer::on_start() {
    Anim = object().get<Animation>();
    Source = object().get<AudioSource>();
    for (const Ref<Line>& rope : {LeftLine, RightLine})
        rope->sorting = kit::above(kit::layer::pieces, 15);
    FakeBall->show();
    // Counts as having just shot, so nothing can fire before a first draw. A human's cannon is
    // ready at once, while a bot's first waits out a full reload.
    isShoot = true;
    isFire = false;
    IsReady = !IsAIPlayer;
}

void SeaBattlePlayer::Fire(std::string_view clip) {
    IsReady = false;
    isShoot = true;
    Source->play_once(dice().between(1, 2) == 1 ? ShootSound1 : ShootSound2);
    FakeBall->hide();
    spawn_at(CannonBall, *Balltransform).name = BolletName;
    Anim->play(clip);
}

void SeaBattlePlayer::Draw(std::string_view clip) {
    isShoot = false;
    isFire = true;
    Source->play_once(RopeSound);
    Anim->play(clip);
}

void SeaBattlePlayer::on_step() {
    LastRotation = object().rotation();
    LeftLine->points = {LineTransforms[0]->position(), LineTransforms[2]->position()};
    RightLine->points = {LineTransforms[1]->position(), LineTransforms[3]->position()};
    if (IsAIPlayer && IsSMove)
        BotDecide();
}

void SeaBattlePlayer::on_frame() {
    Reload();
    if (!IsAIPlayer)
        HumanAim();
}

void SeaBattlePlayer::Reload() {
    if (!isShoot || IsReady)
        return;
    ReloadTimer += frame_time();
    if (ReloadTimer < reload_seconds)
        return;
    ReloadTimer = 0;
    FakeBall->show();
    Source->play_once(ReloadSound);
    IsReady = true;
    isFire = false;
}

void SeaBattlePlayer::HumanAim() {
    const Vec2 stick = input::axes(HorizontalAxys, VertivcalAxys);
    // IsSMove going false counts as letting go, so a sling that is drawn and loaded fires then
    // too.
    if (stick == Vec2{} || !IsSMove) {
        object().set_rotation(LastRotation);
        if (!isShoot && IsReady)
            Fire("SeaBattlePlayerShootAnim");
        return;
    }
    // The stick's angle plus a quarter turn. Pulled straight down, (0, -1), it gives 0, and the
    // sling, itself turned 90 degrees on a human's cannon, points straight up.
    RotationAngle = degrees(std::atan2(stick.x, -stick.y));
    object().set_rotation(
        slerp(object().rotation(), around_z(RotationAngle), frame_time() * stick_turn_rate));
    if (IsReady && !isFire)
        Draw("SeaBattlePlayerAnimation");
}

void SeaBattlePlayer::BotDecide() {
    Puck = CheckTarget->Puck;
    if (!Puck)
        return;
    targetPosition = Puck->position();
    const Vec2 way = xy(targetPosition) - object().position2d();
    object().set_rotation(slerp(object().rotation(), around_z(angle_of(way)), fixed_step() * bot_turn_rate));

    const std::optional<RayHit2D> hit = physics2d::raycast(object().position2d(), xy(object().right()));
    if (!hit)
        return;
    // The ray follows the present facing, not the target. A hit at 7 draws the sling and one at
    // 5.5 or nearer fires it, but only if already drawn: something first seen at 4 is left alone.
    if (hit->distance > bot_fire_range && hit->distance <= bot_draw_range) {
        if (IsReady && !isFire)
            Draw("SeaBattleAiPlayerAnimation");
    } else if (hit->distance <= bot_fire_range && !isShoot && IsReady) {
        Fire("SeaBattleAiPlayerShootAnim");
    }
}

void CannonBallScript::on_start() {
    rb = object().get<Body2D>();
    object().destroy_after(LifeTime);
    rb->add_impulse(xy(object().right()) * ForcePower);
}

void CannonBallScript::on_step() {
    // The launch impulse has to come before this check, since a ball at rest is below the splash
    // speed and would be gone at once.
    MoveSpeed = rb->speed();
    if (MoveSpeed > splash_speed || object().doomed())
        return;
    spawn(Splash, object().position(), object().rotation());
    object().destroy();
}

void CannonBallScript::on_contact_begin(const Contact2D& contact) {
    // Whatever was hit is taken for a ship, which relies on the scene's layers keeping balls off
    // everything else.
    Object& ship = contact.object();
    // Two balls on one ship, or one ball on two, in the same step: it sinks and scores once.
    if (ship.doomed() || object().doomed())
        return;
    const std::optional<Colour> shooter = colour_of_ship(object().name);
    if (!shooter)
        return;
    SeaBattleController& controller = party::controller<SeaBattleController>();
    // A ball still in flight when the time is up sinks its ship but scores nothing: the counts stay
    // those that the result was read from.
    if (!controller.IsGameOver) {
        const bool own = ship.name == object().name;
        kit::effects::show_text(TextPrefab, own ? "-1" : "+1", ship.position());
        own ? controller.DeletePoint(*shooter) : controller.AddPoint(*shooter);
        party::haptic_vibrate();
    }
    spawn(BigExplosion, object().position());
    spawn(ShipRuin, ship.position(), ship.rotation());
    ship.destroy();
    object().destroy();
}

}  // namespace party_vehicles
