#include "party_vehicles/bumpercar/ball.h"

namespace party_vehicles {

using namespace host;
using party::Colour;

namespace {

constexpr float layer_change_after = 1.5f;  // seconds
constexpr float gone_after = 3;             // seconds after a goal
constexpr float paddle_gain = 1.5f;
constexpr float settle_drag = 2.5f;  // once in a net
/// After this many wall bounces in a row, each bounce is turned a little at random.
constexpr int loop_suspect = 3;
constexpr float loop_breaker = 14;  // degrees to either side
/// A bounce this square to the wall would come straight back.
constexpr float head_on = 0.985f;

std::optional<Colour> net_of(const Collider2D& other) {
    for (const Colour side : party::all_colours) {
        if (other.has_tag(party::name_of(side) + "Team"))
            return side;
    }
    return std::nullopt;
}

}  // namespace

void MetalBallScript::on_start() {
    rb = object().get<Body2D>();
    Source = object().get<AudioSource>();
    BGC = party::controller<BumperCarGameController>();
    rb->set_velocity(xy(object().up()) * Speed);
    after(layer_change_after, &MetalBallScript::ChangeLayer);
    Source->play_once(SpawnSound);
}

void MetalBallScript::on_step() {
    oldVel = rb->velocity();
    mySpeed = glm::length(oldVel);
}

void MetalBallScript::on_contact_begin(const Contact2D& contact) {
    if (contact.has_tag("Player")) {
        WallRun = 0;
        Bounce(contact.normal, mySpeed < fast ? paddle_gain : 1);
        Source->play_once(HitSound3);
        return;
    }
    Bounce(contact.normal, 1);
    Source->play_once(dice().chance() ? HitSound1 : HitSound2);
    const bool square_on = std::abs(glm::dot(normalized(oldVel), contact.normal)) > head_on;
    if (++WallRun >= loop_suspect || square_on)
        BreakLoop(contact.normal);
}

void MetalBallScript::Bounce(Vec2 normal, float gain) {
    // A ball already leaving the surface keeps going, or it would be sent back into it.
    if (glm::dot(oldVel, normal) < 0)
        rb->set_velocity(glm::reflect(oldVel * gain, normal));
}

void MetalBallScript::BreakLoop(Vec2 normal) {
    float turn = dice().range(-loop_breaker, loop_breaker);
    if (glm::dot(rotated(rb->velocity(), turn), normal) < 0)
        turn = -turn;
    rb->set_velocity(rotated(rb->velocity(), turn));
}

void MetalBallScript::on_trigger_enter(Collider2D& other) {
    if (const std::optional<Colour> side = net_of(other))
        Scored(*side);
}

void MetalBallScript::Scored(Colour side) {
    if (std::exchange(scored_[side], true))
        return;
    BGC->Goal(side);
    after(gone_after, &MetalBallScript::DestroyObject);
    Source->play_once(dice().chance() ? TriggerSound1 : TriggerSound2);
    rb->set(&Body2DDef::drag, settle_drag);
}

}  // namespace party_vehicles
