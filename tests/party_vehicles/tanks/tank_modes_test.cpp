// The deathmatch and capture the flag, each played to its end by the pilot under every seating the
// menu can give, as single games; and a game reached from the hub by touch alone.
#include "party/catalogue.h"
#include "party/menu/menu_controller.h"
#include "party_vehicles/tanks/deathmatch.h"
#include "party_vehicles/tanks/flag.h"

#include "support/game.h"

namespace {

using namespace host;
using namespace party_vehicles;

struct Seats {
    int humans;
    bool bots;
};

// One human comes only with bots and four only without; two and three are tried both ways.
constexpr std::array every_seating{Seats{1, true}, Seats{2, true},  Seats{2, false},
                                   Seats{3, true}, Seats{3, false}, Seats{4, false}};

TEST(TankMaps, ThePropsRoundTheArenaLeaveTheSeatsMagazinesButtonsAndTheHintInSight) {
    for (const glm::ivec2 portrait : test::screen_shapes) {
        for (const std::string& scene : party::tank_maps) {
            test::Game game({.portrait_size = portrait});
            // With four seats taken, the lookups below insist on a magazine and a button for each
            // colour.
            party::saved::PlayerNumers = 4;
            game.load(scene);
            const Camera& camera = main_camera().get<Camera>();
            std::vector<std::pair<std::string, Area>> pieces;
            const auto add_piece = [&](const Object& piece) {
                const Area area = screen_area_of(piece);
                // The two corners are sorted on each axis, because an area whose low end exceeds
                // its high end would contain no point and the check would pass for nothing.
                pieces.emplace_back(piece.name,
                                    Area{glm::min(area.low, area.high), glm::max(area.low, area.high)});
            };
            const Object* hint = find_object("Hint");
            ASSERT_NE(hint, nullptr);
            add_piece(*hint);
            for (const party::Colour colour : party::all_colours) {
                // A piece is found by its prefix followed by the colour's name, as in
                // PlayerButton_Red.
                for (const std::string name : {"Magazine", "PlayerButton_"}) {
                    const Object* piece = find_object(name + party::name_of(colour));
                    ASSERT_NE(piece, nullptr) << name << party::name_of(colour);
                    add_piece(*piece);
                }
            }
            for (const Object* prop : find_object("Ground")->children()) {
                const Sprite* sprite = prop->find<Sprite>();
                // Ground may have other children too; only those named Prop that carry a sprite
                // are measured.
                if (prop->name != "Prop" || !sprite)
                    continue;
                // The middle of the prop: the foot is a tenth of the way up.
                const Vec2 middle = camera.to_screen(prop->position() + Vec3{0, sprite->size.y * 0.4f, 0});
                // Only the middle point is tested, so a prop may still reach under a piece with
                // its edge.
                for (const auto& [name, area] : pieces)
                    EXPECT_FALSE(area.contains(middle)) << scene << " at " << portrait.y << "x" << portrait.x
                                                        << ": a " << sprite->art.name() << " under " << name;
            }
        }
    }
}

TEST(TankModes, DeathmatchAndFlagMapsEndUnderEverySeating) {
    std::vector<std::string> maps = party::deathmatch_maps;
    // The first team game is left out here; the rest are the maps that have a flag controller.
    maps.insert(maps.end(), party::team_games.begin() + 1, party::team_games.end());
    for (const std::string& map : maps) {
        for (const Seats seats : every_seating) {
            // A new game for each pair of map and seating, with both settings stored before the
            // load.
            test::Game game;
            store().set_int("PlayerNumers", seats.humans);
            store().set_int("NeedBot", seats.bots ? 1 : 0);
            game.load(map);
            ASSERT_TRUE(game.has_pilot()) << map;
            const auto& controller = test::the<party::GameController>();
            // The pilot plays a minute at a time and the end is looked for in between. A game over
            // after 2.5 minutes stops the loop after the third round; one that needs more than
            // five fails below.
            for (int minute = 0; minute < 5 && !controller.IsGameOver; ++minute)
                game.pilot(60);
            ASSERT_TRUE(controller.IsGameOver) << map << " with " << seats.humans << " humans";
            // Finds nothing on a deathmatch map. A flag game must have a winner, so equal goals
            // fail.
            if (const auto* flag = find_first<FlagGameController>()) {
                EXPECT_NE(flag->RedGoals, flag->BlueGoals) << map << " with " << seats.humans << " humans";
            }
            EXPECT_TRUE(game.wait_until(3, [] { return test::can_tap("MainMenuButton"); }));
        }
    }
}

TEST(TankModes, ADeathmatchScoresNothingAndLeadsBackToTheTankMaps) {
    test::Game game;
    store().set_int("PlayerNumers", 1);
    // Even with this set, the deathmatch must not store match points. The loop below asks whether
    // the key exists at all, so a stored 0 would fail as well.
    store().set_int("IsCups", 1);
    game.load("TankDeathmatch2");
    game.pilot(130);
    ASSERT_TRUE(test::the<TankDeathmatchController>().IsGameOver);
    for (const party::Colour colour : party::all_colours)
        EXPECT_FALSE(store().has(party::saved::match_points(colour).key)) << party::name_of(colour);
    game.tap_through({"MainMenuButton"});
    ASSERT_TRUE(game.wait_for_scene("menu", 2));
    // The menu has to come back with the tank maps open, which is why a map's own button is looked
    // for and not just the scene.
    EXPECT_TRUE(game.wait_until(2, [] { return test::can_tap("TankButton1"); }));
}

TEST(TankModes, AGameIsReachedFromTheHubByTouch) {
    test::Game game;
    game.reach_hub();
    // The order is the way through the menu: each name has to be reached through the one before
    // it, and the last one starts the map.
    game.tap_through({"TurnMoreGame", "Tanks", "GameMode3Tank", "TankButtonFlag2"});
    ASSERT_TRUE(game.wait_for_scene("TankFlag2", 3));
    EXPECT_TRUE(game.wait_until(2, [] { return test::can_tap("PlayerButton_Red"); }));
}

}  // namespace
