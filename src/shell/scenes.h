#pragma once

#include "host/scene/scene.h"

namespace shell {

/// "Loading", "MainUI" and "MainUI2".
void add_scenes(host::SceneList& scenes);

}  // namespace shell
