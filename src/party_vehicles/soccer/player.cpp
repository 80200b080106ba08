/*
 * Moves the bot footballer after the ball, and turns contacts into kick sounds, push-offs and
 * goals. The bot's sensor supplies Ball, a ray along its right axis decides between ball and goal,
 * and BotLooks picks the animation from where the ball is. Contacts keep BallColl, which BotStep
 * reads to know whether the bot has the ball. The ball reports goals to the controller, which
 * keeps the score.
 */
#include "party_vehicles/soccer/player.h"

#include "party/options.h"

namespace party_vehicles {

using namespace host;

void SoccerPlayer::on_start() {
    StickWalker::on_start();
    CheckTarget = object().get<party::Sense>();
    if (!IsAIPlayer)
        return;
    // Only the bot gets marker holders in scene.cpp, so humans have returned before these are
    // read.
    playerBoundary = Boundary::from_markers(*PlayerBoundaryHolder);
    puckBoundary = Boundary::from_markers(*PuckBoundaryHolder);
}

void SoccerPlayer::BotStep() {
    Ball = CheckTarget->Puck;
    if (!Ball)
        return;
    // At MoveSpeed 3.6, least falls between 1.8 and 3.6 and speed between least and 3.6, so the
    // draw leans fast.
    const float least = MoveSpeed * dice().range(0.5f, 1);
    const float speed = dice().range(least, MoveSpeed);
    if (const std::optional<RayHit2D> hit =
            physics2d::raycast(object().position2d(), xy(object().right()), physics2d::no_limit, layerMask)) {
        const bool goal_ahead = hit->has_tag("Finish") && BallColl;
        const Vec2 goal = hit->collider->object().position2d();
        targetPosition = goal_ahead ? goal : playerBoundary.clamp(Ball->position());
        Face(goal_ahead ? goal : Ball->position());
    }
    // Without a hit the bot still moves, towards the last target set.
    rb->move_to(move_towards(object().position2d(), targetPosition, speed * fixed_step()));
}

void SoccerPlayer::on_frame() {
    StickWalker::on_frame();
    if (IsAIPlayer && IsSMove && Ball)
        BotLooks();
}

void SoccerPlayer::BotLooks() {
    const float x = Ball->position().x;
    const bool shown = Ball->object().active();
    const bool between = x > puckBoundary.Left && x < puckBoundary.Right;
    const bool astride = x < puckBoundary.Left && x > puckBoundary.Right;
    if (!shown || between || astride)
        Stop();
    else if (x <= puckBoundary.Left && x <= puckBoundary.Right)
        Walking();
}

void SoccerPlayer::on_contact_begin(const Contact2D& contact) {
    if (contact.has_tag("Ball")) {
        BallColl = true;
        contact.object().get<AudioSource>().play_once(dice().between(1, 2) == 1 ? Ball1 : Ball2);
    } else if (contact.has_tag("Player")) {
        rb->add_force(-normalized(contact.point - object().position2d()) * force);
    }
}

void SoccerPlayer::on_contact_end(const Contact2D& contact) {
    if (contact.has_tag("Ball"))
        BallColl = false;
}

void BallScript::on_contact_begin(const Contact2D& contact) {
    if (contact.has_tag("Player"))
        rb->add_force(-normalized(contact.point - rb->position()) * force);
}

void BallScript::on_trigger_enter(Collider2D& other) {
    // The tag names the team that keeps this net, so the goal counts for the other one.
    if (other.has_tag("RedTeam"))
        SGC->BlueGoal();
    else if (other.has_tag("BlueTeam"))
        SGC->RedGoal();
    else
        return;
    party::haptic_vibrate();
}

}  // namespace party_vehicles
