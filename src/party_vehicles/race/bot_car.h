// The bot's race car: it drives from waypoint to waypoint round the loop.
#pragma once

#include "party_vehicles/race/car.h"

namespace party_vehicles {

/// A bot's car. It drives to each waypoint in turn, dodges cars that its two feelers touch, and takes
/// itself back two waypoints after being stuck. It faces its local x.
class AIcarScript : public CarRules {
public:
    host::Ref<host::Object> Path;
    std::vector<host::Ref<host::Object>> nodes;
    int curnode = 0;
    host::LayerMask layerMask = 0;
    float SensorLenght = 0.5f;
    host::Vec3 frontSensorPos{0.4f, 0, 0};
    float FrontSideSensorPosition = 0.2f;
    bool avoiding = false;
    bool IsRestartTimer = false;  ///< in a slow contact
    float Restarttimer = 0;       ///< seconds of slow contacts, added up

    void on_create() override;
    void on_start() override;
    void on_step() override;
    void on_frame() override;
    void on_contact_begin(const host::Contact2D& contact) override;
    void on_contact_end(const host::Contact2D&) override { IsRestartTimer = false; }

    /// Waypoint `index` of the loop, counted round it either way.
    host::Object& node(int index) const;

private:
    void Feel();
    void Steer();
    void Rewind();
    /// Turns by `factor` of the way towards facing `angle`.
    void TurnTowards(float angle, float factor);
};

}  // namespace party_vehicles
