// The order in which the host calls components, and what outlives what.

#include "support/game.h"

namespace test {
namespace {

using namespace host;

/// Writes each handler it receives into a shared journal.
class Journal : public Component {
public:
    // The vector belongs to the test, which declares it before its Fixture: locals go in reverse
    // order, so it outlives the components that write to it.
    explicit Journal(std::vector<std::string>& lines) : lines_(lines) {}

    void on_create() override { note("create"); }
    void on_enable() override { note("enable"); }
    void on_start() override { note("start"); }
    void on_step() override { note_once("step"); }
    void on_frame() override { note_once("frame"); }
    void on_late_frame() override { note_once("late"); }
    void on_disable() override { note("disable"); }
    void on_destroy() override { note("destroy"); }

private:
    void note(std::string_view what) { lines_.push_back(object().name + " " + std::string{what}); }
    // Keeps a handler that runs again and again to one line per component. seen_ is never emptied,
    // so clearing the shared vector does not bring back a line already written.
    void note_once(std::string_view what) {
        if (seen_.insert(std::string{what}).second)
            note(what);
    }

    std::vector<std::string>& lines_;
    std::set<std::string> seen_;
};

TEST(Lifecycle, EveryCreationComesBeforeAnyStartAndHiddenObjectsWait) {
    std::vector<std::string> lines;
    Fixture game{[&] {
        add_object("A").add<Journal>(lines);
        add_object("B").add<Journal>(lines);
        Object& hidden = add_object("Hidden");
        hidden.add<Journal>(lines);
        // Hidden while the scene is still being built, so not even its create handler runs in the
        // first frame; create, enable and start come once it is shown.
        hidden.hide();
    }};
    // The fixture has run one frame, which has not yet gathered a physics step's worth of time.
    EXPECT_THAT(lines, testing::ElementsAre("A create", "A enable", "B create", "B enable", "A start",
                                            "B start", "A frame", "B frame", "A late", "B late"));
    lines.clear();
    game.run_frames(1);
    // Only the steps are new here: A and B have had "frame" and "late" in seen_ since the first
    // frame, so those handlers write nothing more.
    EXPECT_THAT(lines, testing::ElementsAre("A step", "B step"));

    lines.clear();
    find_object("A")->hide();
    Object& hidden = *root_objects().back();
    hidden.show();
    game.run_frames(1);
    EXPECT_THAT(lines,
                testing::IsSupersetOf({"A disable", "Hidden create", "Hidden enable", "Hidden start"}));
    EXPECT_THAT(lines, testing::Not(testing::Contains("A frame")));
}

TEST(Lifecycle, DestructionWaitsForTheEndOfTheFrameAndEmptiesReferences) {
    std::vector<std::string> lines;
    Fixture game{[&] { add_object("A").add<Journal>(lines); }};
    Ref<Object> a{find_object("A")};
    a->destroy();
    EXPECT_TRUE(a) << "still there until the frame ends";
    game.run_frames(1);
    EXPECT_FALSE(a);
    EXPECT_THAT(lines, testing::IsSupersetOf({"A disable", "A destroy"}));

    // Using an empty reference is a problem, and the frame goes on.
    game.expects_problems = true;
    EXPECT_THROW((void)a->name, std::exception);
}

/// Counts in a routine and in a delayed call.
class Counter : public Component {
public:
    int ticks = 0;
    bool called = false;

    void on_start() override {
        start(Count());
        after(1.0f, [this] { called = true; });
    }

private:
    // Has no end of its own, so it runs until the host drops it. Counting before the wait makes
    // the first tick need no time at all.
    Routine Count() {
        for (;;) {
            ++ticks;
            co_await seconds(0.1f);
        }
    }
};

TEST(Lifecycle, RoutinesEndWithDeactivationButDelayedCallsSurviveIt) {
    Fixture game{[] { add_object("C").add<Counter>(); }};
    Counter& counter = the<Counter>();
    // Ticks fall at 0, 0.1, 0.2 and 0.3 s; stopping halfway to the next keeps the count at 4 if a
    // frame lands a little early or late.
    game.wait(0.35);
    const int ticks = counter.ticks;
    EXPECT_EQ(ticks, 4) << "at once, then every 0.1 s";

    counter.object().hide();
    game.wait(1.0);
    EXPECT_EQ(counter.ticks, ticks) << "a hidden object's routines have ended";
    EXPECT_TRUE(counter.called) << "a delayed call goes on while its object is hidden";

    counter.object().show();
    // Long enough for about five more ticks. An unchanged count also shows that on_start did not
    // run again, since it would start a fresh Count.
    game.wait(0.5);
    EXPECT_EQ(counter.ticks, ticks) << "and showing it again does not bring them back";
}

TEST(Lifecycle, TimeScaleZeroStopsGameTimeButNotFrames) {
    Fixture game{[] { add_object("C").add<Counter>(); }};
    Counter& counter = the<Counter>();
    // The fixture's own frame has already run on_start, hence one tick below and not none.
    set_time_scale(0);
    game.wait(2);
    EXPECT_EQ(counter.ticks, 1);
    EXPECT_FALSE(counter.called);
    set_time_scale(1);
    game.wait(1.1);
    EXPECT_TRUE(counter.called);
}

TEST(Lifecycle, AProblemInAHandlerIsLoggedWithThePathAndTheFrameGoesOn) {
    struct Faulty : Component {
        void on_frame() override { throw std::runtime_error("broken"); }
    };
    Fixture game{[] {
        add_object("Parent").add_child("Faulty").add<Faulty>();
        add_object("C").add<Counter>();
    }};
    game.expects_problems = true;
    game.wait(0.5);
    // The first tick comes from on_start, before any on_frame can throw, so only a second one
    // shows that frames went on.
    EXPECT_GT(the<Counter>().ticks, 1);
    ASSERT_FALSE(game.problems().empty());
    EXPECT_THAT(game.problems().front(), testing::HasSubstr("Parent/Faulty"));
}

TEST(Lifecycle, ASceneLoadWaitsForTheEndOfTheFrameAndAnUnknownOneIsRefused) {
    Fixture game{[] {}};
    load_scene("Other");
    EXPECT_EQ(scene_name(), "Fixture");
    game.run_frames(1);
    EXPECT_EQ(scene_name(), "Other");

    game.expects_problems = true;
    // A refused name leaves the scene last loaded in place, not the first one.
    load_scene("Nowhere");
    game.run_frames(1);
    EXPECT_EQ(scene_name(), "Other");
}

}  // namespace
}  // namespace test
