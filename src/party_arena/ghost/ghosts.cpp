/*
 * Turns caught players into ghosts and drives both sides of the chase. A ghost either follows a
 * stick or pushes itself toward the player its sensor holds, and on contact Catch swaps that
 * player for a dead figure and, where the seating allows, a ghost of the same colour. On the other
 * side, FleeUnit passes the sensed ghost's position to Flee and hands the resulting acceleration
 * to SteeringBasics.
 */
#include "party_arena/ghost/ghosts.h"

#include "party/match.h"

namespace party_arena {

using namespace host;

namespace {

constexpr float slowest = 1.8f, fastest = 2.5f;  ///< of a ghost's speed and push
constexpr float least_drag = 0.7f, most_drag = 1;
constexpr float turn_rate = 10;      ///< a human ghost's, parts of the turn a second
constexpr float hunt_turn_rate = 7;  ///< a bot ghost's
constexpr float push_below = 3;      ///< a bot ghost pushes while slower than this
constexpr float flee_scale =
    1.5f;  ///< the point fled from is the ghost's position, this far out from the middle
constexpr float calm_after = 0.5f;  ///< seconds out of danger

}  // namespace

void GhostGameController::StartGame() {
    EliminationGameController::StartGame();
    if (!GhostObject.empty())
        GhostObject.front()->show();
}

void GhostAiPlayer::on_create() {
    if (!IsSceneGhost)
        CheckTarget = object().find<party::GameObjectSens>();
    Source = object().find<AudioSource>();
    rb = object().find<Body2D>();
    object().set_local_scale(0);
}

void GhostAiPlayer::on_start() {
    if (Source)
        Source->play_once(GhostLaugh);
    AiSpeed = dice().range(slowest, fastest);
    Speed = dice().range(slowest, fastest);
    rb->set(&Body2DDef::drag, dice().range(least_drag, most_drag));
    LastRotation = object().rotation();
}

void GhostAiPlayer::on_frame() {
    // The ghost starts at scale 0 and closes a share of the remaining gap each frame, about a
    // sixtieth at 60 frames a second, so growth is quick at first and then slows.
    if (object().local_scale() != NormalScale)
        object().set_local_scale(lerp(object().local_scale(), NormalScale, frame_time()));
    if (IsAIPlayer)
        return;
    const Vec2 way = input::axes(HorizontalAxys, VertivcalAxys);
    if (way == Vec2{} || !IsSMove) {
        object().set_rotation(LastRotation);
        return;
    }
    // This points the up axis along the stick: {0, 1} gives 0 degrees and {1, 0} gives -90. Bot
    // ghosts point their right axis at the target instead, because on_step pushes them along it.
    const Quat wanted = around_z(degrees(std::atan2(-way.x, way.y)));
    object().set_rotation(slerp(object().rotation(), wanted, turn_rate * frame_time()));
}

void GhostAiPlayer::on_step() {
    if (IsSMove) {
        if (!IsAIPlayer) {
            object().move(input::axes(HorizontalAxys, VertivcalAxys) * (Speed * frame_time()));
        } else if ((Puck = CheckTarget ? CheckTarget->Puck : Ref<Object>{})) {
            targetPosition = Puck->position2d();
            const Vec2 offset = targetPosition - object().position2d();
            const Quat wanted = around_z(angle_of(offset));
            object().set_rotation(slerp(object().rotation(), wanted, hunt_turn_rate * frame_time()));
            // MoveSpeed was measured at the end of the previous step, so a bot stops pushing once
            // it has passed the limit and drag slows it again.
            if (MoveSpeed <= push_below)
                rb->add_force(xy(object().right()) * AiSpeed);
        }
    }
    MoveSpeed = rb->speed();
    LastRotation = object().rotation();
}

void GhostAiPlayer::on_contact_begin(const Contact2D& contact) {
    // Two ghosts on one player in the same step make one ghost of it.
    if (contact.object().tag == "Player" && !contact.object().doomed())
        Catch(contact.object());
}

void GhostAiPlayer::Catch(Object& player) {
    // The figure and the ghost are both spawned at the player, and its name is read, before it is
    // destroyed below. A name that matches no colour leaves just the dead figure.
    spawn_at(DeathStickmanPrefab, player);
    if (const std::optional<party::Colour> colour = party::colour_of_player(player.name)) {
        party::controller<GhostGameController>().AddName(player.name);
        const party::Seating seating = party::Seating::from_store();
        // Red counts as human whatever the seating says; another colour gets a bot ghost only if
        // its seat is filled.
        const bool human = *colour == party::Colour::red || seating.is_human(*colour);
        const Template& ghost = (human ? GhostPrefab : GhostPrefabAI)[party::slot_of(*colour)];
        if (ghost && (human || seating.is_seated(*colour)))
            spawn_at(ghost, player);
    }
    player.destroy();
}

Vec2 Flee::GetSteering(Vec2 point) {
    const Vec2 away = object().position2d() - point;
    if (glm::length(away) > panicDist) {
        // Time adds up only while outside panicDist and drops to zero on any step inside it, so
        // the calm walk needs half a second without a break.
        Timer += frame_time();
        if (Timer >= calm_after)
            CalmWalk();
    } else {
        Timer = 0;
    }
    return normalized(away) * maxAcceleration;
}

void Flee::CalmWalk() {
    const float r1 = dice().range(0.5f, 1), r2 = dice().range(0.5f, 1);
    const float pace = dice().range(MoveSpeed * r1, MoveSpeed * r2);
    const Vec2 here = object().position2d();
    object().set_angle(degrees(std::atan2(-here.y, -here.x)));
    rb->move_to(move_towards(here, Vec2{}, pace * frame_time()));
}

void FleeUnit::on_start() {
    CheckTarget = object().find<party::GameObjectSens>();
    steeringBasics = object().find<SteeringBasics>();
    flee = object().find<Flee>();
}

void FleeUnit::on_step() {
    Puck = CheckTarget ? CheckTarget->Puck : Ref<Object>{};
    if (Puck)
        target = Puck;
    if (!target)
        return;
    // A ghost at {4, 0} gives the point {6, 0}, so a bot at {4, 1} is steered along {-2, 1},
    // inward as well as away.
    const Vec2 acceleration = flee->GetSteering(target->position2d() * flee_scale);
    steeringBasics->Steer(acceleration);
    steeringBasics->LookWhereYoureGoing();
}

}  // namespace party_arena
