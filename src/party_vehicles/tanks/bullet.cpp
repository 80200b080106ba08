#include "party_vehicles/tanks/bullet.h"

#include "party/options.h"
#include "party_vehicles/tanks/deathmatch.h"
#include "party_vehicles/tanks/flag.h"
#include "party_vehicles/tanks/tank.h"

namespace party_vehicles {

using namespace host;

namespace {

constexpr float hole_fade = 0.001f;  ///< of the way to clear, each frame
/// Fainter than a picture shows: the mark is gone for the eye, so it goes. That is after 90 s or so.
constexpr float hole_gone_below = 1.0f / 255;

}  // namespace

void BooletScript::on_start() {
    object().get<Body2D>().add_impulse(xy(object().right()) * ForcePower);
}

void BooletScript::on_trigger_enter(Collider2D& other) {
    if (object().doomed() || other.object().name == object().name)
        return;
    spawn(ExplosionPrefab, object().position());
    if (other.has_tag(PlayerTag)) {
        HitTank(other.object());
    } else if (other.has_tag("Hazard")) {
        other.object().destroy();
    }
    if (HolePrefab)
        spawn(HolePrefab, object().position(), object().rotation());
    object().destroy();
}

void BooletScript::HitTank(Object& tank) {
    // A second shot in the same step finds the tank already gone.
    if (!tank.active() || tank.doomed())
        return;
    TankScript& body = tank.get<TankScript>();
    if (IsDeathMatch) {
        tank.hide();
        spawn(BigExplosion, object().position(), object().rotation());
        Score();
        party::haptic_vibrate();
    } else if (IsCaptureFlag) {
        FlagGameController& game = party::controller<FlagGameController>();
        if (body.IsGetFlag)
            tank.tag == "PlayerRed" ? game.ActiveBlueFlag() : game.ActiveRedFlag();
        tank.hide();
        party::haptic_vibrate();
        spawn(BigExplosion, object().position(), object().rotation());
    } else {
        body.DestroyTank();
        party::haptic_vibrate();
    }
}

void BooletScript::Score() {
    const std::optional<party::Colour> shooter = party::colour_of_player(object().name);
    if (shooter)
        party::controller<TankDeathmatchController>().AddKill(*shooter);
}

void HoleScript::on_start() {
    MyColor = object().get<Sprite>();
}

void HoleScript::on_frame() {
    MyColor->colour = lerp(MyColor->colour, NewColor, hole_fade);
    if (MyColor->colour.a < hole_gone_below)
        object().destroy();
}

}  // namespace party_vehicles
