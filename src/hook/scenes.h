// The scenes of the hook-swing levels and the secondary hub.
#pragma once

#include "host/scene/scene.h"

namespace hook {

void add_scenes(host::SceneList& scenes);

}  // namespace hook
