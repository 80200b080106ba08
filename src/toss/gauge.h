// What tells the player when the character is back within reach, however far out the camera is.
#pragma once

#include "toss/character.h"

namespace toss {

/// On a canvas: a bar of heights round the first shooter, its launch band in green and the character as
/// a dot that lights up inside the band.
class ReachGauge : public host::Drawable {
public:
    host::Ref<MoveShootedCharacter> character;
    float length = 560;                  ///< canvas units, for the heights shown
    static constexpr float lowest = -8;  ///< units from the shooter at the bottom of the bar
    static constexpr float highest = 40;

    /// Inside a shooter's band, and the run is on.
    bool in_reach() const;

    void draw(host::Painter& painter) override;

private:
    float to_bar(float height) const;
};

/// In the world, on a shooter: its band, wide enough to see at any zoom.
class LaunchBand : public host::Drawable {
public:
    host::Ref<MoveShootedCharacter> character;

    void draw(host::Painter& painter) override;
};

/// A ring round the character that keeps its size on the screen as the camera draws back.
class Beacon : public host::Drawable {
public:
    void draw(host::Painter& painter) override;
};

}  // namespace toss
