/*
 * Drives obstacles along waypoint paths and swings pendulums. A path gathers its waypoints once,
 * on creation, and movers read that list by index in every frame; a hazard trigger only raises the
 * flag that a waiting mover checks.
 */
#include "party/props/movers.h"

namespace party {

using namespace host;

void TransformPathScript::on_create() {
    object().for_each([this](Object& each) {
        if (&each != &object())
            path_objs.emplace_back(each);
    });
}

TransformPathScript& add_path(std::string name, std::span<const Vec2> points) {
    Object& path = add_object(std::move(name));
    for (const Vec2 point : points)
        path.add_child("Waypoint", point);
    // Added last, because `on_create` gathers just the waypoints that exist when it runs.
    return path.add<TransformPathScript>();
}

void MoveOnPath::on_frame() {
    const auto& waypoints = PathToFollow->path_objs;
    if (waypoints.empty())
        return;
    const Vec3 goal = waypoints.at(CurrentWayPointID)->position();
    const float distance = glm::distance(object().position(), goal);
    object().set_position(move_towards(object().position(), goal, speed * frame_time()));
    // The distance is from before this frame's move, so the goal changes one frame after coming
    // within reach. The modulo closes the loop: of 4 waypoints, 3 is followed by 0.
    if (distance <= ReachDistance)
        CurrentWayPointID = (CurrentWayPointID + 1) % std::ssize(waypoints);
}

void HazardTrigger::on_trigger_enter(Collider2D& other) {
    // The flag is exchanged only for a player, so other colliders cannot use up the single firing.
    if (other.has_tag("Player") && !std::exchange(ChackPlayer, true))
        MS->IsMove = true;
}

void Pendulum::on_start() {
    const auto turned = [this](float by) {
        const Vec3 euler = object().euler();
        // Wraps the sum into half a turn either way: 100 + 90 = 190 becomes -170.
        return from_euler({euler.x, euler.y, delta_angle(0, euler.z + by)});
    };
    qStart = turned(angle);
    qEnd = turned(-angle);
    object().smooth_steps();
}

void Pendulum::on_step() {
    startTime += frame_time();
    // The added quarter turn of phase starts `t` at 1, the `qEnd` side; 0.5 is mid-swing and 0 is
    // `qStart`.
    const float t = (std::sin(startTime * speed + pi / 2) + 1) / 2;
    // The short way round; at exactly 90 degrees a side, the way through the rest angle.
    const Quat end = glm::dot(qStart, qEnd) < -1e-4f ? -qEnd : qEnd;
    object().set_rotation(glm::normalize(qStart * (1 - t) + end * t));
}

}  // namespace party
