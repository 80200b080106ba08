/*
 * Registers three scenes by name; the two slide races share one builder, told apart by the level
 * name.
 */
#include "slide_races/scenes.h"

#include "slide_races/slide_scene.h"
#include "slide_races/speed_scene.h"

namespace slide_races {

void add_scenes(host::SceneList& scenes) {
    scenes.add({"Main_Fly", [] { build_slide_race("Main_Fly"); }});
    scenes.add({"Fly3", [] { build_slide_race("Fly3"); }});
    scenes.add({"NewFlyBoyGirl", build_speed_race});
}

}  // namespace slide_races
