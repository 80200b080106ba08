// Boxes that appear at spawn points and, if nobody takes them in time, vanish again.
#pragma once

#include "host/host.h"

namespace party_arena {

/// A game that drops boxes from a spawn pool. A box that goes, taken or expired, calls it back.
class BoxHost {
public:
    virtual ~BoxHost() = default;
    /// One box fewer of its kind is out, and its point, named as the box, is free.
    virtual void BoxGone(const std::string& name, bool rocket) = 0;
};

/// The host on the main camera.
BoxHost& box_host();

/// A box's expiry: after `LifeTime` seconds it leaves a star and goes.
class BoxLifeTime : public host::Component {
public:
    float LifeTime = 6;  ///< seconds
    host::Template StarObject;
    bool isColorGame = false;
    bool IsNinja = false;
    bool isRocketBox = false;  ///< in the Ninja game, every box is

    void DestroyObject();

    void on_start() override { after(LifeTime, &BoxLifeTime::DestroyObject); }
};

}  // namespace party_arena
