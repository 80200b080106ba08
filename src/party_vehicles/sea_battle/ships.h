// The targets: ships that sail a waypoint route past the cannons, and the other swimmers and flyers.
#pragma once

#include "host/host.h"

namespace party_vehicles {

/// Steers for the next waypoint and pushes itself forward under a soft speed limit.
class SharkScript : public host::Component {
public:
    static constexpr float reach = 4.5f;  ///< units: nearer than this, the next waypoint is taken

    bool IsShip = false;  ///< removed at the "Finish" trigger
    bool IsBats = false;  ///< limited by `MaxSpeed` rather than 3
    host::Ref<host::Object> Path;
    std::vector<host::Ref<host::Object>> nodes;
    int curnode = 0;
    float MoveSpeed = 0;  ///< units a second
    float speed = 5;      ///< the push
    float MaxSpeed = 5;   ///< units a second

    void on_start() override;
    void on_step() override;
    void on_trigger_enter(host::Collider2D& other) override;

private:
    void Applysteer();
    void Drive();
    void CheckWaypointDistance();
    float Limit() const { return IsBats ? MaxSpeed : 3; }

    host::Ref<host::Body2D> rb;
};

/// Sends ships of random colours down `Path` for ever, one every `spawnWait` + `waveWait` seconds.
class ShipSpawner : public host::Component {
public:
    host::Ref<host::Object> Path;
    host::Template ShipRed, ShipBlue, ShipGreen, ShipYellow;
    std::vector<host::Template> Ships;  ///< drawn from with equal chance
    float startWait = 0;
    float spawnWait = 0, waveWait = 0;
    float MinValue = 0, MaxValue = 0;

    void on_start() override;

private:
    host::Routine SpawnWaves();
};

}  // namespace party_vehicles
