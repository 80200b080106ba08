#include "hook/scenes.h"

namespace hook {

void add_scenes(host::SceneList& /*scenes*/) {}

}  // namespace hook
