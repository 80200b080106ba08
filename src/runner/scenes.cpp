#include "runner/scenes.h"

namespace runner {

void add_scenes(host::SceneList& /*scenes*/) {}

}  // namespace runner
