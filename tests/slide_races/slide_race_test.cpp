// The slide race, played from the hub: wins, crashes, flights, bursts, skins, names and coins.
#include "shell/global_value.h"
#include "shell/saved_text.h"
#include "slide_races/ai_riders.h"
#include "slide_races/game_controller.h"
#include "slide_races/player_controller.h"
#include "slide_races/race_parts.h"
#include "support/game.h"

namespace {

using namespace host;
using namespace slide_races;
using State = GameController::GameState;
using Mode = PlayerController::CONTROLMODE;

State state() {
    return GameController::gameState;
}

PlayerController& player() {
    return *PlayerController::instance;
}

std::vector<AIController*> ai_riders() {
    return host::find_all<AIController>();
}

/// A race entered from the hub by touch.
class SlideRace : public test::Game {
public:
    explicit SlideRace(playtest::SessionDef def = {}) : Game(std::move(def)) {}

    void enter(std::string_view hub_button = "game_1") {
        reach_hub();
        if (hub_button == "game_1")
            tap_through({"game_1", "GameBtn_Start"});
        else
            tap_through({hub_button});
        ASSERT_TRUE(wait_for_scene(hub_button == "game_1" ? "Main_Fly" : "Fly3", 2));
        run_frames(2);
    }

    /// Starts a race by touch and waits out the countdown.
    void start_race() {
        tap_through({"SetGame"});
        ASSERT_TRUE(wait_until(4, [] { return player().parentFollower->speed > 0; }));
    }

    void ride_to_the_end() {
        ASSERT_TRUE(pilot(120));
        ASSERT_NE(state(), State::GAME);
    }
};

TEST(SlideRace, IsWonFromTheHubTwiceInARowWithTheRidersBackOnTheGrid) {
    SlideRace game;
    game.enter();
    const std::vector<double> grid = [] {
        std::vector<double> percents;
        for (const AIController* ai : ai_riders())
            percents.push_back(ai->follower->percent());
        return percents;
    }();

    for (int race = 1; race <= 2; ++race) {
        SCOPED_TRACE(race);
        game.take_sounds();
        game.ride_to_the_end();
        EXPECT_EQ(state(), State::LEVELCOMPLETE);
        game.run_frames(1);
        EXPECT_THAT(game.take_sounds(), testing::IsSupersetOf({"slide_races/go", "kit/whoosh", "kit/win"}));
        // The pilot bursts the riders it draws level with on the way.
        EXPECT_GE(shell::hub_coins, (100 + AIController::burst_reward) * race);
        EXPECT_THAT(test::text_of("LEVELCOMPLETE/Panel/Row1"), testing::StartsWith(" 第1："));
        EXPECT_EQ(time_scale(), 1);
        game.tap_through({"SetMenu"});
        EXPECT_EQ(state(), State::MENU);
        // Every rider is back on its spot, solid and kinematic, as for the first race.
        const std::vector<AIController*> riders = ai_riders();
        ASSERT_EQ(riders.size(), grid.size());
        for (size_t i = 0; i < riders.size(); ++i) {
            EXPECT_DOUBLE_EQ(riders[i]->follower->percent(), grid[i]);
            EXPECT_TRUE(riders[i]->rig->def().kinematic);
            EXPECT_FALSE(riders[i]->object().get<Collider3D>().is_trigger());
            EXPECT_EQ(riders[i]->speed, riders[i]->initialSpeed);
        }
    }
    game.tap_through({"BaMainUI"});
    EXPECT_TRUE(game.wait_for_scene("MainUI", 1));
}

TEST(SlideRace, TheFastSlideIsWonAndItsRidersCruiseAtItsOwnSpeed) {
    SlideRace game;
    game.enter("GameBtn_1Selected");
    for (const AIController* ai : ai_riders()) {
        EXPECT_EQ(ai->initialSpeed, 35);
        EXPECT_EQ(ai->boostSpeed, 60);
    }
    EXPECT_GE(ai_riders().size(), 5u);
    game.ride_to_the_end();
    EXPECT_EQ(state(), State::LEVELCOMPLETE);
}

/// Where a label is drawn on the screen, in pixels: a word in the world, or one on the canvas.
Area screen_box(const Label& label) {
    const Object& object = label.object();
    const Vec2 half{label.width() / 2, label.size / 2};
    if (object.path().starts_with("Canvas/"))
        return {canvas_to_screen(object.position2d() - half), canvas_to_screen(object.position2d() + half)};
    const Camera& camera = *Camera::main;
    const Vec3 at = object.position();
    const Vec2 centre = camera.to_screen(at);
    const Vec2 reach = glm::abs(
        camera.to_screen(at + camera.object().right() * half.x + camera.object().up() * half.y) - centre);
    return {centre - reach, centre + reach};
}

TEST(SlideRace, NoWordOverTheSlideReadsThroughTheRankFromTheCountdownOn) {
    for (const glm::ivec2 size : {glm::ivec2{720, 1280}, glm::ivec2{960, 1280}, glm::ivec2{720, 1680}}) {
        SCOPED_TRACE(fmt::format("{}x{}", size.x, size.y));
        SlideRace game({.portrait_size = size});
        game.enter();
        game.tap_through({"SetGame"});
        const Label& rank = *find_object("Rank")->find<Label>();
        const Camera& camera = *Camera::main;
        for (int frame = 0; frame < 6 * 60; ++frame) {
            game.run_frames(1);
            for (const Label* word : find_all<Label>()) {
                const Object& object = word->object();
                const bool seen =
                    object.active() && word->colour.a > 0.05f && !word->text().empty() &&
                    glm::dot(object.position() - camera.object().position(), camera.object().forward()) > 0;
                if (seen && !object.path().starts_with("Canvas/")) {
                    EXPECT_FALSE(screen_box(*word).overlaps(screen_box(rank)))
                        << object.path() << " " << word->text() << " at frame " << frame;
                }
            }
        }
    }
}

TEST(SlideRace, ARiderThatNeverSteersCrashesAndTheBackKeyWaitsForTheRaceToEnd) {
    SlideRace game;
    game.enter();
    game.start_race();
    game.run_frames(1);
    // Every AI rider starts ahead of the player.
    EXPECT_EQ(test::text_of("GAME/Rank"), fmt::format("第 {} 名", ai_riders().size() + 1));
    game.back();
    EXPECT_EQ(scene_name(), "Main_Fly");
    ASSERT_TRUE(game.wait_until(30, [] { return state() != State::GAME; }));
    EXPECT_EQ(state(), State::GAMEOVER);
    EXPECT_EQ(player().controlMode, Mode::NONE);
    EXPECT_EQ(time_scale(), 0);
    EXPECT_THAT(game.take_call_texts(), testing::IsSupersetOf({"show_Phone_Vibrator 75", "show_Inter_Ad"}));
    game.back();
    EXPECT_TRUE(game.wait_for_scene("MainUI", 1));
}

TEST(SlideRace, AFlightLandsFurtherDownTheSlideAndOneThatMissesEverythingIsLost) {
    SlideRace game;
    game.enter();
    bool flew = false;
    bool landed = false;
    // The pilot flies the first short cut; watch it take off and come down on the slide again.
    ASSERT_TRUE(game.wait_until(40, [&] {
        if (!game.has_pilot())
            return false;
        game.pilot(1.0 / 60);
        flew = flew || player().controlMode == Mode::FLY;
        landed = flew && player().controlMode == Mode::ROAD;
        return landed;
    }));
    EXPECT_FALSE(player().object().parent() == nullptr);

    // Off the wall again, then a finger held to the right turns the flight away from the slide and out
    // to sea, where nothing is left to land on.
    Object& rider = player().object();
    game.wait_until(3, [&] { return player().canFly; });
    game.down(0, {40, 640});  // a stroke across the screen
    game.run_frames(2);
    game.move(0, {710, 640});
    ASSERT_TRUE(game.wait_until(2, [] { return player().controlMode == Mode::FLY; }));
    game.up(0);
    game.run_frames(1);
    game.down(0, {360, 640});
    game.run_frames(1);
    game.move(0, {700, 640});
    ASSERT_TRUE(game.wait_until(4, [&] { return std::abs(rider.forward().x) > 0.95f; }));
    game.up(0);
    ASSERT_TRUE(game.wait_until(20, [] { return state() != State::GAME; }));
    EXPECT_EQ(state(), State::GAMEOVER);
    EXPECT_EQ(player().controlMode, Mode::NONE) << "it came down somewhere";
}

/// Units that `ai` rides ahead of the player along the slide.
float lead_of(const AIController& ai) {
    const SplineFollower& path = *player().parentFollower;
    return static_cast<float>(ai.follower->percent() - path.percent()) * path.spline().length();
}

/// Holds a finger where it rolls the player toward `roll` degrees, as a thumb would.
class Thumb {
public:
    explicit Thumb(SlideRace& game) : game_(game) {}

    void roll_toward(float roll) {
        const float width = static_cast<float>(screen::width());
        const Vec2 middle{width / 2, static_cast<float>(screen::height()) / 2};
        if (!down_) {
            game_.down(0, middle);
            pressed_roll_ = player().parentFollower->rotation_offset.z;
            down_ = true;
        } else {
            const float offset = (roll - pressed_roll_) * width / player().moveSpeedCoef;
            game_.move(0, {std::clamp(middle.x + offset, 1.0f, width - 1), middle.y});
        }
        game_.run_frames(1);
    }

private:
    SlideRace& game_;
    float pressed_roll_ = 0;
    bool down_ = false;
};

TEST(SlideRace, CatchingAnAiRiderBurstsItForFifteenCoinsOnceAndBumpingOneAheadBoostsIt) {
    SlideRace game;
    game.enter();
    game.start_race();
    // The last rider on the grid is the nearest; the player rides faster and draws up to it.
    AIController& ai = *ai_riders().front();
    const int coins = shell::hub_coins;
    Thumb thumb(game);

    // Into its back, in its track: it is still ahead, so it speeds away.
    ASSERT_TRUE(game.wait_until(20, [&] {
        thumb.roll_toward(ai.follower->rotation_offset.z);
        return !ai.canBoost;
    }));
    EXPECT_GT(lead_of(ai), 0);
    EXPECT_TRUE(ai.object().active_self());
    EXPECT_GT(ai.speed, ai.initialSpeed);
    EXPECT_EQ(shell::hub_coins, coins);

    // Beside it until level, then across into it: caught, it bursts.
    ASSERT_TRUE(game.wait_until(30, [&] {
        const float beside = ai.follower->rotation_offset.z + (ai.follower->rotation_offset.z > 0 ? -70 : 70);
        thumb.roll_toward(lead_of(ai) > 0 ? beside : ai.follower->rotation_offset.z);
        return !ai.object().active_self();
    }));
    EXPECT_EQ(shell::hub_coins, coins + AIController::burst_reward);
    EXPECT_EQ(test::text_of("GAME/Coins/Text"), std::to_string(coins + AIController::burst_reward));
    game.wait(1);
    EXPECT_EQ(shell::hub_coins, coins + AIController::burst_reward) << "paid once";
}

TEST(SlideRace, EveryRiderReachesTheBoardOnceEvenTwoInOneFrameAndTheWinPaysOnce) {
    SlideRace game;
    game.enter("GameBtn_1Selected");
    game.start_race();
    // Two AI riders side by side just before the line, at their top speed.
    std::vector<AIController*> riders = ai_riders();
    const SplineFollower& path = *player().parentFollower;
    const double before =
        path.spline().project(find_object("Leaderboard")->position()) - 8 / path.spline().length();
    for (AIController* ai : {riders[0], riders[1]}) {
        ai->SetPercent(before);
        ai->speed = 60;
        ai->initialSpeed = 60;
    }
    ASSERT_TRUE(game.wait_until(2, [] { return Leaderboard::instance->count >= 2; }));
    game.wait(2);
    EXPECT_EQ(Leaderboard::instance->count, 2);
    for (const AIController* ai : {riders[0], riders[1]})
        EXPECT_FALSE(ai->rig->def().kinematic) << "the finish gate made it jump";
    const std::string first = test::text_of("LEVELCOMPLETE/Panel/Row1");
    const std::string second = test::text_of("LEVELCOMPLETE/Panel/Row2");
    EXPECT_THAT(first, testing::StartsWith(" 第1："));
    EXPECT_THAT(second, testing::StartsWith(" 第2："));
    EXPECT_NE(first.substr(first.find("：")), " 未 完 成 ");
    // Back over the line again: still on the board once.
    riders[0]->SetPercent(before);
    game.wait(1);
    EXPECT_EQ(Leaderboard::instance->count, 2);
    EXPECT_EQ(test::text_of("LEVELCOMPLETE/Panel/Row3"), " 未 完 成 ");

    // The player lands in the pool: paid once, however often it bobs back in, and a crash after it is no
    // loss.
    ASSERT_TRUE(game.pilot(120));
    ASSERT_EQ(state(), State::LEVELCOMPLETE);
    const int coins = shell::hub_coins;
    Object& rider = player().object();
    // Off to the side of the pool, clear of the AI riders floating where the slide ends.
    const Vec3 pool = find_object("Water")->position() + Vec3{5, 0, -3};
    for (int bob = 0; bob < 2; ++bob) {
        rider.set_position(pool + Vec3{0, 6, 0});
        game.wait(0.3);
        rider.set_position(pool);
        game.wait(0.3);
    }
    rider.set_position(find_object("SeaFloor")->position() + Vec3{40, 2.2f, 40});
    game.wait(0.5);
    EXPECT_EQ(state(), State::LEVELCOMPLETE);
    EXPECT_EQ(shell::hub_coins, coins);
}

TEST(SlideRace, TheFinishJumpReachesThePoolFromHighOnTheWallAndAMissIsStillAnEnd) {
    for (const bool miss : {false, true}) {
        SCOPED_TRACE(miss);
        SlideRace game;
        game.enter();
        // The pilot rides to the last straight; from there a thumb holds the rider high on the wall.
        const SplineFollower& path = *player().parentFollower;
        const double last_straight =
            path.spline().project(find_object("Finish")->position()) - 25 / path.spline().length();
        ASSERT_TRUE(game.wait_until(90, [&] {
            if (game.has_pilot())
                game.pilot(1.0 / 60);
            return path.percent() > last_straight && player().controlMode == Mode::ROAD && player().canFly;
        }));
        game.dismiss_pilot();
        game.run_frames(1);
        Thumb thumb(game);
        ASSERT_TRUE(game.wait_until(4, [&] {
            thumb.roll_toward(80);
            return player().controlMode == Mode::NONE;
        }));
        EXPECT_GT(std::abs(path.rotation_offset.z), 60) << "jumped from high on the wall";
        game.up(0);
        // A jump that comes down beside the pool: nothing a finger can do once in the air.
        if (miss)
            player().object().move({60, 0, 0});
        ASSERT_TRUE(game.wait_until(15, [] { return state() != State::GAME; }));
        EXPECT_EQ(state(), miss ? State::GAMEOVER : State::LEVELCOMPLETE);
    }
}

TEST(SlideRace, SkinsAreBoughtWithCoinsOrAVideo) {
    SlideRace game({.offers = {.videos = false}});
    game.enter();
    host::store().set_int("COINS", 199);
    game.tap_through({"ChangeColor"});
    EXPECT_FALSE(test::can_tap("SetGame"));
    game.take_call_texts();
    game.tap_through({"UnLockByTwo"});
    EXPECT_THAT(game.take_call_texts(), testing::Contains("showToast 金币不足"));
    EXPECT_EQ(shell::hub_coins, 199);

    host::store().set_int("COINS", 200);
    game.tap_through({"UnLockByTwo"});
    EXPECT_EQ(shell::hub_coins, 0);
    EXPECT_EQ(host::store().get_int("cubeMaterial1"), 1);
    EXPECT_TRUE(test::can_tap("SetGame"));
    EXPECT_FALSE(test::can_tap("UnLockByTwo"));
    player().UnLockByCoin();
    EXPECT_EQ(shell::hub_coins, 0);

    // Round from skin 1 to the left: 0, then 8.
    game.tap_through({"ChangeColor_left", "ChangeColor_left"});
    EXPECT_EQ(host::store().get_int("ColorIndex"), 8);
    host::store().set_int("videoAppear", 1);
    game.run_frames(1);
    game.take_call_texts();
    game.tap_through({"UnLockByVideo"});
    EXPECT_THAT(game.take_call_texts(), testing::Contains("show_Inter_Video_Ad 3"));
    game.answer("GetVideoCallback", "true");
    EXPECT_EQ(host::store().get_int("cubeMaterial8"), 1);
    EXPECT_TRUE(test::can_tap("SetGame"));
}

TEST(SlideRace, EveryRingWearsAPictureOfItsOwnAndTheNameTakesItsColour) {
    SlideRace game;
    game.enter();
    std::set<std::string> patterns;
    for (int i = 0; i < shell::SkinPicker::skin_count; ++i) {
        const host::Material& worn = player().cube->material;
        ASSERT_TRUE(worn.pattern);
        patterns.insert(worn.pattern.name());
        EXPECT_EQ(player().name_Player->colour, slide_races::ring_skins()[i].colour);
        game.tap_through({"ChangeColor"});
    }
    EXPECT_EQ(patterns.size(), shell::SkinPicker::skin_count);
}

TEST(SlideRace, CoinsFromAVideoWatchedDuringTheRaceAreKept) {
    SlideRace game({.offers = {.videos = true}});
    game.enter();
    game.start_race();
    ASSERT_TRUE(game.wait_until(30, [] { return state() == State::GAMEOVER; }));
    game.tap_through({"LoseVideo"});
    game.answer("GetVideoCallback", "true");
    EXPECT_EQ(shell::hub_coins, 500);
    game.tap_through({"SetMenu"});
    GameController::AddCoins(AIController::burst_reward);
    EXPECT_EQ(shell::hub_coins, 515);
    EXPECT_EQ(test::text_of("MENU/Coins/Text"), "515");
}

TEST(SlideRace, AChineseNicknameIsKeptOverARestart) {
    test::TempDir folder;
    {
        SlideRace game({.save_file = folder / "save.db"});
        game.enter();
        game.tap_through({"NameField"});
        game.type("浪花小王子");
        EXPECT_EQ(PlayerController::saved_name(), "浪花小王子");
        game.run_frames(1);
        EXPECT_EQ(player().name_Player->text(), "浪花小王子");
        game.tap_through({"GetInputName"});
        EXPECT_NE(PlayerController::saved_name(), "浪花小王子");
        game.tap_through({"NameField"});
        game.type("浪花小王子");
    }
    SlideRace game({.save_file = folder / "save.db"});
    game.enter();
    EXPECT_EQ(test::text_of("NameField/Placeholder"), "浪花小王子");
}

/// What the name row shows: the text of each of its labels that is drawn and not empty.
std::vector<std::string> name_row_shows() {
    std::vector<std::string> shown;
    for (const Label* label : find_object("NameRow")->find_all_in_children<Label>()) {
        if (label->object().active() && !shell::trimmed(label->text()).empty())
            shown.push_back(label->text());
    }
    return shown;
}

/// As a keyboard or an input method does it: a little more at the end of what the field holds.
void type_on(std::string_view text) {
    TextField& field = *Input::get().focus;
    field.set_text(field.text() + std::string{text});
}

TEST(SlideRace, TheNameFieldShowsOnlyWhatIsBeingTypedAndIsNeverLeftBlank) {
    using testing::ElementsAre;
    using testing::StartsWith;
    SlideRace game;
    game.enter();
    EXPECT_THAT(name_row_shows(), ElementsAre("叫我第一名"));
    // While typing, the new name alone, with the caret; nothing of the old one under it.
    game.tap_through({"NameField"});
    type_on("Abc");
    game.run_frames(1);
    EXPECT_THAT(name_row_shows(), ElementsAre(StartsWith("Abc")));
    Input::get().end_editing();
    game.run_frames(1);
    EXPECT_THAT(name_row_shows(), ElementsAre("Abc"));

    // A name from the dice, then a new one typed over it.
    game.tap_through({"GetInputName"});
    const std::string drawn = PlayerController::saved_name();
    EXPECT_NE(drawn, "Abc");
    EXPECT_THAT(name_row_shows(), ElementsAre(drawn));
    game.tap_through({"NameField"});
    EXPECT_THAT(name_row_shows(), testing::Not(testing::Contains(StartsWith(drawn))));
    type_on("Xy");
    game.run_frames(1);
    EXPECT_THAT(name_row_shows(), ElementsAre(StartsWith("Xy")));

    // Editing ended by the dice, its tap lifted off the button; and a field left empty or blank: the
    // field keeps showing the name kept.
    game.tap_through({"GetInputName"});
    game.tap_through({"NameField"});
    const Vec2 dice = playtest::find_control("GetInputName")->screen_area().centre();
    game.down(0, dice);
    game.run_frames(1);
    game.move(0, dice + Vec2{300, 0});
    game.up(0);
    game.run_frames(2);
    EXPECT_THAT(name_row_shows(), ElementsAre(PlayerController::saved_name()));
    for (const std::string_view typed : {"", "   "}) {
        game.tap_through({"NameField"});
        type_on(typed);
        Input::get().end_editing();
        game.run_frames(1);
        EXPECT_THAT(name_row_shows(), ElementsAre(PlayerController::saved_name()));
    }
}

TEST(SlideRaceParts, TheClockShowsMinutesSecondsAndHundredths) {
    EXPECT_EQ(OnTime::format(61.25f), "01:01:25");
    EXPECT_EQ(OnTime::format(3661), "01:01:00");
    EXPECT_EQ(OnTime::format(0), "00:00:00");
}

}  // namespace
