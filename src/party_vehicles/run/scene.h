#pragma once

#include "host/scene/scene.h"

namespace party_vehicles {

/// "SampleScene", "RunMap2", "RunMap3" and "RunMap4", one for each course under assets/levels/run.
void add_run_courses(host::SceneList& scenes);

}  // namespace party_vehicles
