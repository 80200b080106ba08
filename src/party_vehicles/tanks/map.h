// A tank map as its level file tells it: the theme, the cover, the props and where everyone starts.
// The files are assets/levels/tanks/NAME.toml, one for each scene of that name. Units are world units
// from the middle of the arena, angles degrees counter-clockwise. The fields:
//
//   title = "沙漠十字"                  what the menu shows
//   mode = "classic"                    or "deathmatch" or "flag"
//   theme = "desert"                    or "meadow", "snow", "factory"
//   size = [13.0, 9.0]                  of the arena, optional
//   spawn = [{ at = [x, y], angle = a }, ...]
//                                       4 in the corners' seat order red, blue, green, yellow;
//                                       6 doors for "flag": red, orange, yellow, blue, violet, green
//   [[wall]] at, size, angle            cover; size and angle optional
//   [[crate]] at, size, angle           cover that one shot breaks
//   [[turret]] at, angle, aim, interval a laser turret; `aim` turns it to the nearest tank
//   [[mover]] size, path, speed         a block that runs back and forth along two points or more
//   [plane] east, west, drops           "classic": the heights of the plane's two lanes, and the x of
//                                       its drop zones on both
//   [red] / [blue] flag, base           "flag": where each team's flag stands, and its base { at, size }
#pragma once

#include "host/host.h"

namespace party_vehicles {

/// How a map looks: the art of its floor, its walls and what grows around it.
struct TankTheme {
    std::string_view name;
    host::Rgba floor, ground, wall, wall_edge;  ///< for the menu's picture
    std::vector<std::string_view> decor;        ///< art around the arena
};

/// A place and the way it faces, in degrees.
struct Spot {
    host::Vec2 at;
    float angle = 0;
};

struct Block {
    host::Vec2 at;
    host::Vec2 size{1};
    float angle = 0;
};

struct TurretPlace {
    Spot spot;
    bool aim = false;
    float interval = 3;  ///< seconds between volleys
};

struct MoverPlace {
    host::Vec2 size{1.4f, 0.5f};
    std::vector<host::Vec2> path;
    float speed = 1.5f;  ///< units a second
};

enum class TankMode { classic, deathmatch, flag };

struct TankMap {
    std::string scene;
    std::string title;  ///< what the menu shows
    TankMode mode = TankMode::classic;
    const TankTheme* theme = nullptr;
    host::Vec2 size{13, 9};
    std::vector<Block> walls;
    std::vector<Block> crates;  ///< they break at one shot
    std::vector<TurretPlace> turrets;
    std::vector<MoverPlace> movers;
    /// Classic and deathmatch: red, blue, green, yellow. Capture the flag: the doors of red, orange,
    /// yellow, blue, violet, green.
    std::vector<Spot> spawns;
    // The plane of the classic game: the heights of its two lanes, and where on them it drops boxes.
    float lane_east = 0, lane_west = 0;
    std::vector<float> drops;
    // Capture the flag: red's and blue's.
    std::array<host::Vec2, 2> flags{};
    std::array<Block, 2> bases{};
};

/// Reads assets/levels/tanks/SCENE.toml. A mistake throws with the file's name and line.
TankMap read_tank_map(const std::string& scene);
TankMap parse_tank_map(const std::string& scene, const host::LevelData& level);
/// The scene names of all tank maps.
std::vector<std::string> tank_map_scenes();

/// The map seen from above, as the menu shows it.
std::string map_picture_svg(const TankMap& map);

}  // namespace party_vehicles
