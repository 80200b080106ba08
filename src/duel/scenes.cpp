#include "duel/scenes.h"

namespace duel {

void add_scenes(host::SceneList& /*scenes*/) {}

}  // namespace duel
