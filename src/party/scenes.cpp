/*
 * Registers four landscape scenes with the host, each as a name and the function that builds it;
 * no builder is called here.
 */
#include "party/scenes.h"

#include "party/match.h"
#include "party/menu/menu_scene.h"
#include "party/tournament/score_scene.h"

namespace party {

void add_scenes(host::SceneList& scenes) {
    constexpr auto landscape = host::Orientation::landscape;
    scenes.add({"menu", build_menu, landscape});
    scenes.add({"Intro", build_intro, landscape});
    scenes.add({std::string{colour_score_screen}, build_colour_scores, landscape});
    scenes.add({std::string{team_score_screen}, build_team_scores, landscape});
}

}  // namespace party
