// The level scenes "1" to "30", each built from its file under assets/levels/hook.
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
