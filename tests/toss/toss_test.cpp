// The toss game as a player reaches it: from the hub, through a run to its end, and back.
#include "duel/keys.h"
#include "support/game.h"
#include "toss/character.h"
#include "toss/sky_menu.h"
#include "toss/sound.h"
#include "toss/texts.h"

namespace {

using namespace toss;
using host::store;
using testing::Contains;

float height() {
    return test::the<MoveShootedCharacter>().object().position().y;
}
float best() {
    return store().get_float("BestScore");
}

/// From the splash to the title, by touch.
struct FromHub : test::Game {
    // Failures here are EXPECTs because gtest's ASSERT macros return from the function, which a
    // constructor does not allow.
    explicit FromHub(playtest::SessionDef def = {}) : Game(std::move(def)) {
        reach_hub();
        tap_through({"game_4", "GameBtn_Start"});
        EXPECT_TRUE(wait_for_scene("Main_QX", 2));
    }
    void play() {
        tap_through({"PlayButton"});
        EXPECT_TRUE(wait_for_scene("pellovar", 2));
    }
    /// Lets the pilot play the run out; returns how many times the character turned to fall.
    int pilot_run(float& highest) {
        int falls = 0;
        highest = 0;
        // Each check plays a tenth of a second, then takes the sounds made since the last one and
        // samples the height. The highest value is therefore the highest sample, which can lie a
        // little under the true peak.
        wait_until(300, [&] {
            pilot(0.1);
            for (const std::string& sound : take_sounds())
                falls += sound.starts_with("toss/fall");
            highest = std::max(highest, height());
            return *Global_Sky::GameOver;
        });
        return falls;
    }
};

TEST(TossFromHub, ThePilotClimbsIntoTheNightAndTheBestHeightKeeps) {
    FromHub game({.offers = {.videos = true}});
    game.play();
    float highest = 0;
    EXPECT_GE(game.pilot_run(highest), 5);
    EXPECT_GT(highest, MoveShootedCharacter::night_height);
    ASSERT_TRUE(Global_Sky::GameOver);
    const float first_best = best();
    EXPECT_FLOAT_EQ(first_best, MoveShootedCharacter::currentHighDistance);
    // The best is kept in metres and night_height is in world units, so the limit is converted
    // before they are compared.
    EXPECT_GT(first_best, MoveShootedCharacter::night_height * MoveShootedCharacter::metres_per_unit);

    // The end screen: the character on the lawn, its height, its best, a video to watch, and the two
    // ways on.
    game.wait(0.5);
    EXPECT_NEAR(height(), host::find_object("Ground")->position().y, 0.01) << "it came down on the lawn";
    EXPECT_EQ(test::text_of("LastScore"), metres(first_best));
    EXPECT_EQ(test::text_of("HighScore"), "最高分: " + metres(first_best));
    EXPECT_TRUE(test::can_tap("VideoBtn"));
    // Clears the calls made during the run, so that the one found next comes from the video
    // button.
    game.take_calls();
    game.tap("VideoBtn");
    EXPECT_THAT(game.take_call_texts(), Contains("show_Inter_Video_Ad 1"));

    // A short second run leaves the best where it was.
    game.tap_through({"Retry"});
    game.run_frames(2);
    EXPECT_FALSE(Global_Sky::GameOver);
    game.tap_through({"TapTostart"});
    // Nobody taps after the start, so the run ends early by itself.
    game.wait_until(30, [] { return *Global_Sky::GameOver; });
    // Without a lower height in this run, the check that the best stayed put would prove nothing.
    EXPECT_LT(MoveShootedCharacter::currentHighDistance, first_best);
    EXPECT_FLOAT_EQ(best(), first_best);

    game.wait(0.5);
    game.tap_through({"MainMenu"});
    EXPECT_TRUE(game.wait_for_scene("Main_QX", 1));
    EXPECT_EQ(test::text_of("BestScore"), "最高分:" + metres(first_best));
    game.tap_through({"Back_Btn"});
    EXPECT_TRUE(game.wait_for_scene("MainUI", 1));
    EXPECT_EQ(host::find_first<BGMusic>(), nullptr);
}

TEST(TossFromHub, TheArrowLeavesInFlightAndKeepsTheHeightAsAnEndWould) {
    // With 0 saved, any height reached is a new best; with a million saved, none is. Both sides of
    // the comparison are thus tried by the same flight.
    for (const float saved : {0.0f, 1e6f}) {
        SCOPED_TRACE(saved);
        FromHub game;
        // Saved after the title has loaded but before the arena does, so the run itself meets this
        // value.
        store().set_float("BestScore", saved);
        game.play();
        game.tap_through({"TapTostart"});
        ASSERT_TRUE(game.wait_until(3, [] { return MoveShootedCharacter::currentHighDistance > 100; }));
        ASSERT_FALSE(Global_Sky::GameOver);
        // Read before the press, because the character flies on while the tap is handled. It
        // serves as the lower bound for what is saved.
        const float reached = MoveShootedCharacter::currentHighDistance;
        game.tap("BackToTitle");
        ASSERT_TRUE(game.wait_for_scene("Main_QX", 1));
        if (saved > reached) {
            EXPECT_FLOAT_EQ(best(), saved) << "a lower height does not replace a better one";
            continue;
        }
        // The height at the press: at least what was seen before it, at most what was seen after.
        EXPECT_GE(best(), reached);
        EXPECT_LE(best(), MoveShootedCharacter::currentHighDistance);
        EXPECT_EQ(test::text_of("BestScore"), "最高分:" + metres(best()));
    }
}

TEST(Toss, ATapOutsideTheBandDoesNotLaunchAndTheRunEnds) {
    test::Game game;
    game.load("pellovar");
    game.tap("TapTostart");
    const float first_speed = MoveShootedCharacter::speed;
    EXPECT_GT(first_speed, 0);
    // High above the band: a tap there throws nothing.
    game.wait_until(5, [] {
        const float above = height() - host::find_tagged("Shooter")->position().y;
        return above > test::the<MoveShootedCharacter>().distanceDeTir + 1;
    });
    game.down(1, {360, 640});
    game.run_frames(1);
    game.up(1);
    // An unchanged speed is the sign that the tap threw nothing.
    EXPECT_FLOAT_EQ(MoveShootedCharacter::speed, first_speed);
    EXPECT_TRUE(game.wait_until(10, [] { return *Global_Sky::GameOver; }));
    EXPECT_EQ(Global_Sky::Score, 0);  // it fell below the start
}

// The key is tried in three states: before the start and after the end it leads to the title, and
// during a run it must do nothing.
TEST(Toss, TheBackKeyWaitsForTheRunToEnd) {
    test::Game game;
    game.load("pellovar");
    game.back();
    EXPECT_TRUE(game.wait_for_scene("Main_QX", 1));

    game.load("pellovar");
    game.tap("TapTostart");
    game.back();
    // Gives a scene change time to show, had the key wrongly asked for one.
    game.run_frames(2);
    EXPECT_EQ(host::scene_name(), "pellovar");
    game.wait_until(30, [] { return *Global_Sky::GameOver; });
    game.back();
    EXPECT_TRUE(game.wait_for_scene("Main_QX", 1));
    // The title has been entered twice by now, and its music object must not have doubled.
    EXPECT_EQ(host::find_all<BGMusic>().size(), 1u);
    game.back();
    EXPECT_TRUE(game.wait_for_scene("MainUI", 1));
    EXPECT_EQ(host::find_first<BGMusic>(), nullptr);
}

TEST(Toss, TheOlderTitleKeepsItsSceneOnTheBackKey) {
    test::Game game;
    game.load("MainMenu");
    // Makes sure that there is music to lose, as its absence is what is checked after the key.
    ASSERT_NE(host::find_first<BGMusic>(), nullptr);
    game.back();
    game.run_frames(2);
    EXPECT_EQ(host::scene_name(), "MainMenu");
    EXPECT_EQ(host::find_first<BGMusic>(), nullptr);
}

TEST(Toss, TheEndScreenHoldsStillForFiveMinutes) {
    test::Game game;
    game.load("pellovar");
    game.tap("TapTostart");
    game.wait_until(30, [] { return *Global_Sky::GameOver; });
    // Lets the end screen finish its opening movement before the counts are taken. After that
    // tweens may end but not pile up, and the number of root objects must stay the same: one left
    // behind each second would add 300.
    game.wait(10);
    const size_t tweens = host::Tweens::get().count();
    const size_t objects = host::root_objects().size();
    game.wait(300);
    EXPECT_LE(host::Tweens::get().count(), tweens);
    EXPECT_EQ(host::root_objects().size(), objects);
}

/// From its top to its bottom on the screen, in pixels: a picture of the world or a label of the canvas.
std::pair<float, float> rows_span(const host::Object& object) {
    const auto* picture = object.find<host::Sprite>();
    if (!picture) {
        // A label is taken as one line centred on its position: at y 100 with size 40 it spans 80
        // to 120 on the canvas, which is then turned into pixels.
        const float size = object.get<host::Label>().size;
        const float a = host::canvas_to_screen(object.position2d() + host::Vec2{0, size / 2}).y;
        const float b = host::canvas_to_screen(object.position2d() - host::Vec2{0, size / 2}).y;
        // minmax returns references to a and b. The declared return type copies the values while
        // both still exist, so it must not become auto.
        return std::minmax(a, b);
    }
    const host::Sprite& sprite = *picture;
    const host::Mat4& matrix = object.matrix();
    // Half the upright extent of a picture that may be scaled or turned, from the y parts of its
    // two axes. A picture of 4 by 2 gives 1 when level and 2 after a quarter turn, as its width
    // then stands upright.
    const float half = (std::abs(matrix[0].y) * sprite.size.x + std::abs(matrix[1].y) * sprite.size.y) / 2;
    const host::Camera& camera = host::main_camera().get<host::Camera>();
    const float a = camera.to_screen(object.position() + host::Vec3{0, half, 0}).y;
    const float b = camera.to_screen(object.position() - host::Vec3{0, half, 0}).y;
    return std::minmax(a, b);
}

// Each row is reduced to a span of pixels with the smaller number first, and neighbours are
// compared in the order in which they were added. A new row must go into the list at its place
// from the top.
TEST(Toss, TheEndScreenKeepsItsRowsApartOnEveryShape) {
    for (const glm::ivec2 portrait : test::screen_shapes) {
        SCOPED_TRACE(portrait.y);
        test::Game game({.portrait_size = portrait});
        game.load("pellovar");
        game.tap("TapTostart");
        ASSERT_TRUE(game.wait_until(30, [] { return *Global_Sky::GameOver; }));
        game.wait(1);
        // Top to bottom, each some pixels clear of the next: the two buttons share the last row.
        std::vector<std::pair<float, float>> rows;
        for (const std::string name : {"HighScore", "Cannon", "Ribbon", "LastScore"})
            rows.push_back(rows_span(*host::find_object(name)));
        const auto menu = rows_span(host::find_object("MainMenu")->child("Face"));
        const auto retry = rows_span(host::find_object("Retry")->child("Face"));
        // The buttons count as one row that reaches from the lower of their two minima to the
        // higher of their maxima.
        rows.emplace_back(std::min(menu.first, retry.first), std::max(menu.second, retry.second));
        const bool down = rows[1].first > rows.back().first;  // whichever way the screen counts
        for (size_t i = 1; i < rows.size(); ++i) {
            // Takes the near edges of two neighbours. If y grows upwards, an upper row of 500 to
            // 540 over one of 440 to 480 gives 500 - 480 = 20; if it grows downwards, 100 to 140
            // over 160 to 200 gives 160 - 140 = 20. Rows that overlap give a negative gap.
            const float gap = down ? rows[i - 1].first - rows[i].second : rows[i].first - rows[i - 1].second;
            EXPECT_GE(gap, 12) << "row " << i << " crowds the one above it";
        }
    }
}

TEST(MenuCopy, LeadsToTheModeMenusAndTheOlderHub) {
    test::Game game;
    game.load("2PlayerModeMenu");
    game.back();
    EXPECT_TRUE(game.wait_for_scene("PelloMainMenu", 1));
    game.tap_through({"OnePlayerMode"});
    EXPECT_TRUE(game.wait_for_scene("1PlayerModeMenu", 1));
    game.back();
    EXPECT_TRUE(game.wait_for_scene("PelloMainMenu", 1));
    game.tap_through({"HappyMain"});
    EXPECT_TRUE(game.wait_for_scene("HappyMain", 1));
    // The clips are listed two frames after the change of scene, and the match is exact: a second
    // tune still looping would fail it.
    game.run_frames(2);
    EXPECT_THAT(test::looping_clips(), testing::ElementsAre("duel/tune")) << "the mode menus' tune, once";
    game.tap_through({"OnGame3"});
    EXPECT_TRUE(game.wait_for_scene("MainMenu", 1));
    game.run_frames(2);
    EXPECT_THAT(test::looping_clips(), testing::ElementsAre("toss/tune"));
}

TEST(MenuCopy, ItsArenaGroupsRunTheOtherWay) {
    // Group 1 must open a scene whose name begins with S3-, and group 3 one with S1-; the middle
    // group keeps its number.
    for (const auto& [group, prefix] : {std::pair{1, "S3-"}, std::pair{2, "S2-"}, std::pair{3, "S1-"}}) {
        test::Game game;
        // The group is stored before the menu loads, and the start button's method is called
        // directly, without a touch. Each group gets an app of its own, so no choice carries over.
        store().set_int("CurrentScene", group);
        game.load("PelloMainMenu");
        test::the<Global_Sky>().StartGameButton();
        game.run_frames(2);
        EXPECT_TRUE(host::scene_name().starts_with(prefix)) << group << " " << host::scene_name();
    }
}

}  // namespace
