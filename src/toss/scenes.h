// The scenes of the character-toss game.
#pragma once

#include "host/scene/scene.h"

namespace toss {

void add_scenes(host::SceneList& scenes);

}  // namespace toss
