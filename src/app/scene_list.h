#pragma once

#include "host/scene/scene.h"

namespace app {

/// Every scene of every game. The app, the tests, the bench and the gallery all start from this.
host::SceneList scene_list();

}  // namespace app
