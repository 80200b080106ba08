// The speed race, from the hub: the start, knock-offs, the finishing place and the menu's choices.
#include "slide_races/speed_race.h"
#include "slide_races/nicknames.h"
#include "slide_races/slide_world.h"
#include "support/game.h"

namespace {

using namespace host;
using namespace slide_races;

Global_newFly& race() {
    return test::the<Global_newFly>();
}

Object& player() {
    return *race().SplineFollowerObject;
}

class SpeedRace : public test::Game {
public:
    explicit SpeedRace(playtest::SessionDef def = {}) : Game(std::move(def)) {}

    // Ends on the race's own menu, with the race not yet started. A failed assertion in here
    // returns from this method alone, and the test body goes on.
    void enter() {
        reach_hub();
        tap_through({"game_5", "GameBtn_Start"});
        ASSERT_TRUE(wait_for_scene("NewFlyBoyGirl", 2));
        run_frames(2);
    }
};

// Counts the AI riders that are down as Shooted but whose collider is still enabled. The flag
// alone would not do, since a rider that the player hits gets it too.
int finished_ai_riders() {
    int count = 0;
    for (const Ref<Object>& ai : find_all_tagged("Ai"))
        count += ai->get<AiBehaviour>().Shooted && ai->get<Collider3D>().enabled();
    return count;
}

TEST(SpeedRace, IsRiddenFromTheHubToATruePlaceWithKnockOffs) {
    SpeedRace game;
    game.enter();
    EXPECT_GE(find_all_tagged("Ai").size(), 8u);
    // Below zero means that the finish has not been seen yet, so the count is stored only once.
    int ahead_at_finish = -1;
    // Each check plays a sixtieth of a second and then looks. The count is taken in the check that
    // first sees the finish, so riders who come in later cannot alter it: a PlayerFinished of 3
    // gives 2 ahead and third place on the label.
    ASSERT_TRUE(game.wait_until(90, [&] {
        game.pilot(1.0 / 60);
        if (Global_newFly::OurPlayerFinishLvl > 0 && ahead_at_finish < 0)
            ahead_at_finish = Global_newFly::PlayerFinished - 1;
        return Global_newFly::OurPlayerFinishLvl > 0;
    }));
    EXPECT_GT(Global_newFly::Killed, 0);
    game.run_frames(1);
    EXPECT_THAT(game.take_sounds(), testing::IsSupersetOf({"slide_races/go", "kit/hit", "kit/win"}));
    EXPECT_EQ(test::text_of("KillText/Counter/Pill/Text"), fmt::format("击败 : {}", *Global_newFly::Killed));
    EXPECT_EQ(test::text_of("FinishedPos/Place"), fmt::format("获得第{}名", ahead_at_finish + 1));
    // At most, not equal: more AI riders may have come in during the frame run since the finish.
    EXPECT_LE(ahead_at_finish, finished_ai_riders());

    game.tap_through({"mm"});
    ASSERT_TRUE(game.wait_until(1, [] { return !Global_newFly::GameStarted && Global_newFly::Killed == 0; }));
    EXPECT_EQ(Global_newFly::PlayerFinished, 0);
    game.tap_through({"BaMainUI"});
    EXPECT_TRUE(game.wait_for_scene("MainUI", 1));
}

TEST(SpeedRace, AfterFiveMinutesOnTheMenuTheRiderIsFastAndMissesNothing) {
    SpeedRace game;
    game.enter();
    const float start_speed = load_slide_level("NewFlyBoyGirl").road_speed;
    // Raises at 0, 3, 6 and 9 s make four by now, which add 2 together, or 0.5 each.
    game.wait(9.4);  // and the frames that entering took: 9.5 s since the scene started
    // Raised at once, then every 3 s.
    EXPECT_FLOAT_EQ(player().get<SplineFollower>().speed, start_speed + 2);
    game.wait(300 - 9.5);
    const float fast = player().get<SplineFollower>().speed;
    // By 300 s there have been at least 100 raises of 0.5, at 0, 3 and so on to 297 s, hence 50 or
    // more.
    EXPECT_GE(fast, start_speed + 50);

    game.tap_through({"StartTheGame"});
    // An AI rider in the player's lane, a little ahead and slow: the hit box must not pass through it.
    Object& target = *find_all_tagged("Ai").front();
    // The percent is a fraction of the spline, so 20 units are divided by its length: 0.02 on a
    // spline of 1000.
    target.get<SplineFollower>().set_percent(player().get<SplineFollower>().percent() +
                                             20 / target.get<SplineFollower>().spline().length());
    target.get<AiBehaviour>().CurrentFollowSpeed = 5;
    target.child(0).set_local_euler(player().child(0).local_euler());
    ASSERT_TRUE(game.wait_until(3, [&] { return target.get<AiBehaviour>().Shooted; }));
    EXPECT_EQ(Global_newFly::Killed, 1);
    ASSERT_TRUE(game.wait_until(30, [] { return Global_newFly::OurPlayerFinishLvl > 0; }));
    EXPECT_TRUE(race().FinishedPos->active());
}

TEST(SpeedRace, TheMenuNamesTheRiderAndSwapsItsModel) {
    SpeedRace game({.offers = {.videos = true}});
    game.enter();
    EXPECT_EQ(test::text_of("UiObject/OurPlayerName"), "你 的 名 字");
    game.tap_through({"NameField"});
    // A name of one space must be saved as the stock name, not as typed.
    game.type(" ");
    EXPECT_EQ(Global_newFly::saved_name(), "叫我第一名");
    game.tap_through({"GetInputName"});
    EXPECT_NE(test::text_of("UiObject/NameP"), "");
    EXPECT_EQ(test::text_of("UiObject/NameP"), Global_newFly::saved_name());

    Object& ring = player().child(0).child(0);
    // Drops the calls made so far, so that the count at the end covers the two swaps alone.
    game.take_call_texts();
    for (const char* swap : {"SwitchToMan", "SwitchToWomen"}) {
        // The model is the ring's third child. A swap must put another object there and still
        // leave three children, so the old model may not stay behind.
        const Object* before = &ring.child(2);
        game.tap_through({swap});
        game.run_frames(1);
        EXPECT_NE(&ring.child(2), before);
        EXPECT_EQ(ring.children().size(), 3u);
    }
    EXPECT_EQ(ring.child(2).tag, "Women");
    const std::vector<std::string> calls = game.take_call_texts();
    EXPECT_EQ(std::ranges::count(calls, "show_Inter_Video_Ad 10"), 2);
}

TEST(SpeedRaceParts, RollsAreClampedToSixtyDegreesEachWay) {
    struct Case {
        float angle, clamped;
    };
    // Results lie in 0 to 360, so -70 is held at -60 and comes back as 300. 200 counts as -160 and
    // also ends at 300, while 350 is -10, within the limits, and stays.
    for (const Case& each : {Case{-70, 300}, Case{-30, 330}, Case{70, 60}, Case{40, 40}, Case{200, 300},
                             Case{350, 350}, Case{0, 0}})
        EXPECT_EQ(PlayerController_newFly::ClampAngle(each.angle, -60, 60), each.clamped) << each.angle;
}

TEST(SpeedRaceParts, NameListsHaveNoEmptyNames) {
    EXPECT_THAT(GetNameOnCreated::names("阿水\n\n小海星\r\n泡泡\n"),
                testing::ElementsAre("阿水", "小海星", "泡泡"));
    // The set drops repeats, so the number expected is of different names, whatever the length of
    // the list.
    const std::set<std::string_view> distinct(nicknames.begin(), nicknames.end());
    EXPECT_EQ(distinct.size(), 187u);
    EXPECT_FALSE(distinct.contains(""));
}

TEST(SpeedRaceParts, TheLastColourOfAListIsNeverDrawn) {
    test::Game game;
    const std::vector<Rgba> two{kit::red.base, kit::blue.base};
    // If both colours were equally likely, twenty draws would miss the second about once in a
    // million runs.
    for (int i = 0; i < 20; ++i)
        EXPECT_EQ(ColorChangerChar::draw(two), kit::red.base);
}

}  // namespace
