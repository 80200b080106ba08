// The level scenes "1" to "30", each built from its file under assets/levels/hook.
//
// A level file, in world units (x right, y up; the camera shows y from -6.5 to 8.5 and follows x):
//
//     theme = "meadow"            # meadow, beach, canyon, snow or volcano
//     hint = "..."                # optional, shown at the bottom
//     start = [0, -1]             # the top of the first ledge, where the stickman waits
//     hooks = [[-1.5, 4], ...]    # in the order they are meant to be grabbed
//     finish = [20, -1]           # the top of the last ledge, under the flag
//     zone = 3                    # optional: how near a hook the stickman must fly to grab it
//     [[wall]]    at, size        # a pillar; one that stands reaches down into the hazard
//     [[pad]]     at, width       # a bounce pad on a post
//     [[spikes]]  at, width, hanging
//     [[ledge]]   at, width       # somewhere to land and rest
//     [[spinner]] at, radius      # a bird that circles a pin, for show
#pragma once

#include "host/host.h"

namespace hook {

/// Pulls the stickman down harder than the world does, so that a swing arcs rather than drifts.
inline constexpr float stickman_gravity = 2.2f;
inline constexpr float stickman_radius = 0.45f;
/// Units from the hook within which flying past it lets the next hold grab it.
inline constexpr float default_zone = 3;

/// Builds level `number` from "hook/NUMBER".
void build_level(int number);

}  // namespace hook
