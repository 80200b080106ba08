// The scenes of the ragdoll duel and its six-entry hub.
#pragma once

#include "host/scene/scene.h"

namespace duel {

void add_scenes(host::SceneList& scenes);

}  // namespace duel
