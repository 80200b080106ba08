#include "slide_races/scenes.h"

namespace slide_races {

void add_scenes(host::SceneList& /*scenes*/) {}

}  // namespace slide_races
