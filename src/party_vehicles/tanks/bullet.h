// The tanks' shot, and the mark it leaves where it ends. A shot carries its shooter's name, so it passes
// through its shooter and, in the deathmatch, scores for that colour.
#pragma once

#include "host/host.h"

namespace party_vehicles {

/// A shot: it flies straight from one push and ends at the first other collider it touches.
class BooletScript : public host::Component {
public:
    float ForcePower = 11;           ///< the push at launch; as mass is 1, units a second
    host::Template ExplosionPrefab;  ///< at every impact
    host::Template BigExplosion;     ///< where it disables a tank
    host::Template HolePrefab;       ///< left where it ends; may be empty
    bool IsDeathMatch = false;
    bool IsCaptureFlag = false;
    std::string MyTag;      ///< capture the flag: the enemy team
    std::string PlayerTag;  ///< the tanks it hits

    void on_create() override { PlayerTag = IsCaptureFlag ? MyTag : "Player"; }
    void on_start() override;
    void on_trigger_enter(host::Collider2D& other) override;

private:
    void HitTank(host::Object& tank);
    void Score();
};

/// A mark that fades to nothing, and then goes.
class HoleScript : public host::Component {
public:
    host::Rgba NewColor = host::rgb(0xffffff, 0);
    host::Ref<host::Sprite> MyColor;

    void on_start() override;
    void on_frame() override;
};

}  // namespace party_vehicles
