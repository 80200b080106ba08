/*
 * Each physics step feels for cars ahead, steers, pushes the car along its local x axis and picks
 * the next waypoint once it is close enough. Each drawn frame runs the engine sound, the pad push
 * and the stuck timer. Feel has to run before Steer, because the `avoiding` flag it sets decides
 * whether Steer may turn the car. A slow contact raises the flag that lets on_frame call Rewind,
 * which moves curnode back for the steering to carry on from.
 */
#include "party_vehicles/race/bot_car.h"

namespace party_vehicles {

using namespace host;

namespace {

constexpr float pad_push = 0.6f;    // impulse a frame
constexpr float feeler_angle = 30;  // degrees
constexpr float feeler_turn = 3;
constexpr float dodge_rate = 5;  // of the way, a second
constexpr float steer_rate = 4;
constexpr float reach_distance = 0.81f;
constexpr float stuck_speed = 1.2f;
constexpr float stuck_seconds = 2.5f;
constexpr int rewind_nodes = 2;

}  // namespace

void AIcarScript::on_create() {
    CarRules::on_create();
    LastRotation = object().rotation();
}

void AIcarScript::on_start() {
    CarRules::on_start();
    layerMask = all_layers & ~layer_mask(effector_layer);
    // The order of this visit becomes the driving order, since curnode goes up by one at a time.
    Path->for_each([this](Object& each) {
        if (&each != Path.get())
            nodes.emplace_back(each);
    });
}

// Wraps negative indices too: with 10 waypoints, -1 gives (-1 + 10) % 10 = 9 and 12 gives 2. The
// path needs at least one waypoint, because the count is a divisor.
Object& AIcarScript::node(int index) const {
    const int count = std::ssize(nodes);
    return *nodes.at(((index % count) + count) % count);
}

void AIcarScript::on_step() {
    Feel();
    Steer();
    if (IsSMove && MoveSpeed <= soft_top_speed)
        rb->add_force(xy(object().right()) * speed);
    if (glm::distance(object().position2d(), node(curnode).position2d()) < reach_distance)
        curnode = (curnode + 1) % std::ssize(nodes);
    // Taken last, so the speed limit above tests the speed left by the step before.
    MoveSpeed = rb->speed();
}

void AIcarScript::Feel() {
    const Vec2 ahead = xy(object().right());
    const Vec2 side = xy(object().up());
    const Vec2 origin = object().position2d() + ahead * frontSensorPos.x + side * frontSensorPos.y;
    avoiding = false;
    float turn = 0;
    for (const float sign : {1.0f, -1.0f}) {
        const Vec2 from = origin + side * (sign * FrontSideSensorPosition);
        const auto hit =
            physics2d::raycast(from, rotated(ahead, sign * feeler_angle), SensorLenght, layerMask);
        if (hit && hit->has_tag("Wheels")) {
            avoiding = true;
            turn += feeler_turn;
        }
    }
    if (!avoiding)
        return;
    const Vec2 to_node = node(curnode).position2d() - object().position2d();
    TurnTowards(degrees(std::atan2(to_node.y, to_node.x)) * turn, frame_time() * dodge_rate);
}

void AIcarScript::Steer() {
    if (!IsSMove) {
        // A bot stores LastRotation only at creation, so a halted car is held at that heading.
        object().set_rotation(LastRotation);
    } else if (!avoiding) {
        const Vec2 to_node = node(curnode).position2d() - object().position2d();
        TurnTowards(degrees(std::atan2(to_node.y, to_node.x)), frame_time() * steer_rate);
    }
}

void AIcarScript::TurnTowards(float angle, float factor) {
    object().set_rotation(slerp(object().rotation(), around_z(angle), factor));
}

void AIcarScript::on_frame() {
    RunEngine();
    if (IsSMove) {
        if (!std::exchange(IsGo, true))
            Anim->play("RaceCarAnimation");
        Source->volume = driving_volume;
    } else {
        Source->volume = idle_volume;
    }
    RunBonus(xy(object().right()) * pad_push);
    if (IsRestartTimer)
        Rewind();
}

// From waypoint 1 of 10 the car goes back to (1 - 2 + 10) % 10 = 9.
void AIcarScript::Rewind() {
    Restarttimer += frame_time();
    if (Restarttimer < stuck_seconds)
        return;
    // The loop is closed: before waypoint 0 comes the last one.
    curnode = (curnode - rewind_nodes + std::ssize(nodes)) % std::ssize(nodes);
    object().set_position(node(curnode).position2d());
    PlayWhiteAnim();
    Restarttimer = 0;
}

void AIcarScript::on_contact_begin(const Contact2D& contact) {
    CarRules::on_contact_begin(contact);
    if (IsSMove && MoveSpeed < stuck_speed)
        IsRestartTimer = true;
}

}  // namespace party_vehicles
