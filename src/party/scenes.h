#pragma once

#include "host/scene/scene.h"

namespace party {

/// "Intro", "menu" and the two score screens.
void add_scenes(host::SceneList& scenes);

}  // namespace party
