// The scenes of the two water-slide races.
#pragma once

#include "host/scene/scene.h"

namespace slide_races {

void add_scenes(host::SceneList& scenes);

}  // namespace slide_races
