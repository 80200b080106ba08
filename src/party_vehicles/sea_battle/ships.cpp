/*
 * Drives ships round a loop of waypoints with physics pushes, and spawns them from templates on a
 * timer. The spawner gives each copy its Path; on_start flattens that into nodes, and every fixed
 * step then steers, pushes, checks the waypoint and measures the speed, in that order.
 */
#include "party_vehicles/sea_battle/ships.h"

namespace party_vehicles {

using namespace host;

void SharkScript::on_start() {
    rb = object().get<Body2D>();
    nodes.clear();
    Path->for_each([&](Object& node) {
        if (&node != Path.get())
            nodes.emplace_back(node);
    });
}

void SharkScript::on_step() {
    Applysteer();
    Drive();
    CheckWaypointDistance();
    MoveSpeed = rb->speed();
}

void SharkScript::Applysteer() {
    const Vec2 way = nodes[curnode]->position2d() - object().position2d();
    object().set_rotation(slerp(object().rotation(), around_z(angle_of(way)), fixed_step()));
}

void SharkScript::Drive() {
    // MoveSpeed dates from the end of the step before, so a push can overshoot the limit.
    if (MoveSpeed <= Limit())
        rb->add_force(xy(object().right()) * speed);
}

void SharkScript::CheckWaypointDistance() {
    if (glm::distance(object().position2d(), nodes[curnode]->position2d()) < reach)
        curnode = (curnode + 1) % std::ssize(nodes);
}

void SharkScript::on_trigger_enter(Collider2D& other) {
    if (IsShip && other.has_tag("Finish"))
        object().destroy();
}

void ShipSpawner::on_start() {
    // Both waits are drawn once, so a spawner keeps one rhythm: 2 and 3 give 5 seconds between
    // ships.
    spawnWait = dice().range(MinValue, MaxValue);
    waveWait = dice().range(MinValue, MaxValue);
    for (const Template* ship : {&ShipRed, &ShipBlue, &ShipGreen, &ShipYellow})
        Ships.push_back(*ship);
    start(SpawnWaves());
}

Routine ShipSpawner::SpawnWaves() {
    co_await seconds(startWait);
    while (true) {
        const Template& ship = Ships[dice().index(Ships.size())];
        Object& copy = spawn_at(ship, object());
        copy.name = ship.name;
        copy.get<SharkScript>().Path = Path;
        co_await seconds(spawnWait);
        co_await seconds(waveWait);
    }
}

}  // namespace party_vehicles
