// The party's games and maps, by scene name. A game joins the menu by adding a scene of such a name.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "host/scene/scene.h"

namespace party {

/// The games with one scene and a seat for each colour.
inline const std::vector<std::string> single_scene_games{"BoxGame",    "ChikkenGame", "BankGame", "ColorDash",
                                                         "BomberGame", "Ghost",       "Ninja",    "Sumo",
                                                         "Bumpercar",  "SeaBattle"};
inline const std::vector<std::string> run_maps{"SampleScene", "RunMap2", "RunMap3", "RunMap4"};
inline const std::vector<std::string> race_maps{"RaceMap1", "RaceMap2", "RaceMap3",
                                                "RaceMap4", "RaceMap5", "RaceMap6"};
inline const std::vector<std::string> tank_maps{"TankMap1", "TankMap2", "TankMap3", "TankMap4",
                                                "TankMap5", "TankMap6", "TankMap7", "TankMap8"};
/// Red and yellow against blue and green.
inline const std::vector<std::string> team_games{"Soccer", "TankFlag1", "TankFlag2", "TankFlag3"};
/// In no tournament.
inline const std::vector<std::string> deathmatch_maps{"TankDeathmatch1", "TankDeathmatch2"};

/// Menus show a game's picture at this size, with square corners.
inline const host::Vec2 picture_size{200, 120};

/// A landscape scene, with the name and the picture that menus show for it.
inline host::SceneDef game_scene(std::string name, std::function<void()> build, host::SceneTitle title,
                                 std::function<host::Art()> picture) {
    return {std::move(name), std::move(build), host::Orientation::landscape, std::move(title),
            std::move(picture)};
}

/// The same, with a picture from assets/art.
inline host::SceneDef game_scene(std::string name, std::function<void()> build, host::SceneTitle title,
                                 const char* picture) {
    return game_scene(std::move(name), std::move(build), std::move(title),
                      [picture] { return host::Art{picture}; });
}

}  // namespace party
