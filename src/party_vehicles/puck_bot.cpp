/*
 * Steers a bot at the puck its sensor reports, or back to its starting height while the puck is
 * below `puckBoundary`. Until `StartThink` is set and a puck is found, it stays where it is.
 */
#include "party_vehicles/puck_bot.h"

namespace party_vehicles {

using namespace host;

namespace {

constexpr float think_after = 1;                              // seconds
constexpr float retreat_slowest = 0.8f, retreat_fastest = 5;  // units a second

}  // namespace

void AiScript::on_start() {
    rb = object().get<Body2D>();
    startingPosition = rb->position();
    playerBoundary = Boundary::from_markers(*PlayerBoundaryHolder);
    puckBoundary = Boundary::from_markers(*PuckBoundaryHolder);
}

void AiScript::on_enable() {
    after(think_after, &AiScript::StartGame);
}

void AiScript::on_step() {
    if (StartThink)
        Puck = CheckTarget->get<party::Sense>().Puck;
    if (!Puck)
        return;
    const auto [target, speed] = Aim(Puck->position());
    targetPosition = target;
    rb->move_to(move_towards(rb->position(), targetPosition, speed * fixed_step()));
}

std::pair<Vec2, float> AiScript::Aim(Vec2 puck) {
    if (puck.y < puckBoundary.Down) {
        // One offset is drawn each time the puck crosses over and kept until it returns; a new one
        // at every step would make the bot jitter sideways.
        if (std::exchange(isFirstTimeInOpponentsHalf, false))
            offsetXFromTarget = dice().range(-1, 1);
        const float speed = dice().range(retreat_slowest, retreat_fastest);
        return {{std::clamp(puck.x + offsetXFromTarget, playerBoundary.Left, playerBoundary.Right),
                 startingPosition.y},
                speed};
    }
    isFirstTimeInOpponentsHalf = true;
    // A random floor of at least half speed, then a speed between that and the full one.
    const float least = MaxMovementSpeed * dice().range(0.5f, 1);
    return {playerBoundary.clamp(puck), dice().range(least, MaxMovementSpeed)};
}

}  // namespace party_vehicles
