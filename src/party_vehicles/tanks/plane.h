// Two props of the tank maps: the bonus plane, and the laser turret.
#pragma once

#include "party/sensors.h"

namespace party_vehicles {

/// Flies straight across and drops a bonus box shortly after it passes over each drop zone.
class PlaneScript : public host::Component {
public:
    float ForcePower = 4;  ///< the push at launch; units a second
    host::Template BoxPrefab;
    host::Ref<host::Object> SpawnTransform;  ///< where a box leaves it
    float WaitTime = 0;                      ///< seconds since it entered the zone
    bool IsPosition = false;
    float RandomCount = 0;  ///< seconds from a zone to its drop

    void on_start() override;
    void on_frame() override;
    void on_trigger_enter(host::Collider2D& other) override;
};

/// Fires two lasers at a fixed interval; one set to aim turns slowly to the nearest tank.
class TurrelScript : public host::Component {
public:
    bool IsNeedRotation = false;
    host::Template LaserPrefab;
    std::array<host::Ref<host::Object>, 2> LaserTransform;
    host::Ref<host::Body2D> Puck;
    host::Vec3 targetPosition{0};
    float ShootTime = 3;  ///< seconds between volleys
    host::Ref<party::Sense> CheckTarget;
    float ShhotTimer = 0;
    host::Clip ShotSound;

    void on_frame() override;
    void on_step() override;
};

}  // namespace party_vehicles
