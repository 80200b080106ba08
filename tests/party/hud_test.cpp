// What the party games show over play: the countdown leaves each player's marker in sight, and the
// game-over panel leaves the seats' counts and the clock readable, on screens of every shape.

#include "party/catalogue.h"
#include "party/game_controller.h"
#include "party/match.h"
#include "support/game.h"

namespace test {
namespace {

using namespace party;
using host::Area;
using host::Object;
using host::Vec2;

/// Where a label's glyphs lie on the screen: about the inner four fifths of its line, as it is scaled now.
Area ink_of(const host::Label& label) {
    const Vec2 scale = glm::abs(Vec2{label.object().scale()});
    const Area area =
        Area::around(label.object().position2d(), Vec2{label.width(), label.size} * scale * 0.8f);
    return {host::canvas_to_screen(area.low), host::canvas_to_screen(area.high)};
}

/// Plays a scene with four humans through its countdown, calling `look` with the countdown's ink on each
/// frame that shows it plainly.
void through_countdown(const std::string& scene, glm::ivec2 portrait, const std::function<void(Area)>& look) {
    Game game({.portrait_size = portrait});
    saved::PlayerNumers = 4;
    game.load(scene);
    const auto& controller = *host::Ref<GameController>{host::find_first<GameController>()};
    const auto& countdown = controller.TimerAnimation->get<host::Label>();
    for (int frame = 0; frame < 120; ++frame) {
        game.run_frames(1);
        if (countdown.object().active() && countdown.colour.a >= 0.3f)
            look(ink_of(countdown));
    }
}

TEST(PartyCountdown, LeavesEveryPlayersMarkerInSight) {
    std::vector<std::string> scenes = single_scene_games;
    for (const auto* maps : {&run_maps, &race_maps, &tank_maps, &team_games})
        scenes.push_back(maps->front());
    for (const std::string& scene : scenes) {
        std::set<std::string> hidden;
        through_countdown(scene, screen_shapes.front(), [&hidden](Area ink) {
            host::for_each_active([&](Object& bubble) {
                if (bubble.name != "Bubble")
                    return;
                const Vec2 at = host::Camera::main->to_screen(bubble.position());
                if (ink.overlaps(Area::around(at, Vec2{24})))  // the middle of the bubble
                    hidden.insert(bubble.path());
            });
        });
        EXPECT_THAT(hidden, testing::IsEmpty()) << scene;
    }
}

// Where all four stand low on the field the countdown sits lower still: clear of their bodies too, from the
// feet to the marker.
TEST(PartyCountdown, LeavesTheFourPlayersOfSoccerAndSumoInSight) {
    for (const std::string scene : {"Soccer", "Sumo"}) {
        for (const glm::ivec2 portrait : screen_shapes) {
            std::set<std::string> covered;
            through_countdown(scene, portrait, [&](Area ink) {
                for (const Colour colour : all_colours) {
                    const Object& player = *host::find_object(player_name(colour));
                    const Vec2 feet = host::Camera::main->to_screen(player.position());
                    const Vec2 head = host::Camera::main->to_screen(player.position() + host::Vec3{0, 1, 0});
                    const Area body{glm::min(feet, head) - Vec2{12, 0}, glm::max(feet, head) + Vec2{12, 0}};
                    if (ink.overlaps(body))
                        covered.insert(fmt::format("{}x{} {}", portrait.y, portrait.x, player.name));
                }
            });
            EXPECT_THAT(covered, testing::IsEmpty()) << scene;
        }
    }
}

TEST(PartyGameOver, FourWinnersLeaveTheCountsAndTheClockInSight) {
    for (const glm::ivec2 portrait : screen_shapes) {
        Game game({.portrait_size = portrait});
        saved::PlayerNumers = 4;
        game.load("ChikkenGame");
        game.wait(1.3);
        auto& controller = the<TimedGameController>();
        controller.ColorCount = {5, 5, 5, 5};
        controller.time = 0;
        game.wait(1);  // the banners have popped in
        const std::string shape = fmt::format("{}x{}", portrait.y, portrait.x);
        const Area clock = host::screen_area_of(*host::find_object("Clock"));
        EXPECT_FALSE(host::screen_area_of(*host::find_object("Heading")).overlaps(clock)) << shape;
        for (const Colour winner : all_colours) {
            ASSERT_TRUE(controller.WinObject[winner]->active()) << shape;
            const Area banner = host::screen_area_of(*controller.WinObject[winner]);
            EXPECT_FALSE(banner.overlaps(clock)) << shape;
            for (const Colour seat : all_colours) {
                const Object& plate = *host::find_object("Score" + name_of(seat));
                EXPECT_FALSE(banner.overlaps(host::screen_area_of(plate)))
                    << name_of(winner) << "'s banner on " << name_of(seat) << "'s count, " << shape;
            }
        }
    }
}

}  // namespace
}  // namespace test
