#include "toss/scenes.h"

namespace toss {

void add_scenes(host::SceneList& /*scenes*/) {}

}  // namespace toss
