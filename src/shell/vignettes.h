// A little moving picture of each of the hub's six games, for any menu that leads to them.
#pragma once

#include "host/host.h"

namespace shell {

enum class Vignette { slide_race, duel, hook, toss, speed_race, runner };

/// On a canvas. At scale 1 it fills about 420 by 340.
host::Object& add_vignette(host::Object& parent, Vignette game, float scale, host::Vec2 at = {});

}  // namespace shell
