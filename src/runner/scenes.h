// The scenes of the water-park runner.
#pragma once

#include "host/scene/scene.h"

namespace runner {

void add_scenes(host::SceneList& scenes);

}  // namespace runner
