/*
 * Checks the fights of the Ninja scene: health at the start, damage by the tag of the weapon,
 * floating, ties, the pace of the ending and the supply of rocket boxes. Tests that need quiet
 * call calm_arena after the scene has started, since it looks up fighters, pads and the mace
 * there. It also destroys green, so those tests must not ask for green afterwards. The endings are
 * brought about by destroying fighters or setting their Health, and the controller then needs a
 * few frames to notice.
 */
#include "arena.h"
#include "party/props/movers.h"
#include "party_arena/ninja/fighter.h"

namespace {

using namespace host;
using namespace party_arena;
using party::Colour;

NinjaScript& fighter(Colour colour) {
    return arena_test::player(colour).get<NinjaScript>();
}

/// No bot moves, green (which would fall on red) is gone, the mace hangs still, out of the way, and the
/// wall's pads are gone, so that a fighter knocked towards the wall meets nothing there.
void calm_arena() {
    for (const Colour colour : {Colour::blue, Colour::green, Colour::yellow})
        fighter(colour).IsSMove = false;
    fighter(Colour::green).object().destroy();
    for (Piston* pad : find_all<Piston>())
        pad->object().destroy();
    Object& mace = *find_object("MacePivot");
    mace.get<party::SawScript>().set_enabled(false);
    mace.set_position(Vec3{0, 30, 0});
}

TEST(NinjaGame, EveryoneIsWholeWhenThePlayStarts) {
    // Heads that began inside a stretch of spikes, and a mace that leapt to one end of its swing,
    // cost the upper seats their first blows before anyone had moved.
    for (const std::uint32_t seed : {1u, 2u, 3u, 4u}) {
        test::Game game({.seed = seed});
        arena_test::start(game, "Ninja");
        for (const Colour colour : party::all_colours)
            EXPECT_EQ(fighter(colour).Health, 100) << party::name_of(colour) << ", seed " << seed;
    }
}

TEST(NinjaGame, AHazardHurtsThreeTimesAsMuchAsASword) {
    test::Game game;
    arena_test::start(game, "Ninja");
    calm_arena();
    NinjaScript& red = fighter(Colour::red);
    Object& torso = *red.TorsoObject;
    const float damage = torso.get<PartScript>().Damage;

    // Returns the health lost to one blade of the given tag, summed over whatever parts it
    // touched.
    const auto strike = [&](const std::string& tag) {
        const float before = red.Health;
        Object& blade =
            spawn({"Blade",
                   [tag](Object& blade) {
                       blade.tag = tag;
                       blade.add<Body3D>(Body3DDef{.use_gravity = false, .free_motion = {1, 1, 0}});
                       blade.add<Collider3D>(Sphere{0.2f});
                   }},
                  torso.position() + Vec3{0.7f, 0, 0});
        // At 8 units a second for 0.3 s the blade could cover 2.4 units, ample for the 0.7 between
        // it and the torso.
        blade.get<Body3D>().set_velocity({-8, 0, 0});
        game.wait(0.3);
        blade.destroy();
        // The extra frame lets the old blade go before the next strike puts another in the same
        // place.
        game.run_frames(1);
        return before - red.Health;
    };
    const float by_sword = strike(weapon_tag(Colour::blue));
    EXPECT_GE(by_sword, damage) << "it struck the torso at least";
    // Compared with the measured sword blow and not with Damage, because a blade may touch several
    // parts: if the sword cost 10 in all, the hazard must cost 30.
    EXPECT_FLOAT_EQ(strike("Hazard"), 3 * by_sword) << "the same parts, struck the same way";
    EXPECT_FLOAT_EQ(strike(weapon_tag(Colour::red)), 0) << "its own team's blade";
    EXPECT_FLOAT_EQ(red.HealthBar->local_scale().x, red.Health / 100);
}

TEST(NinjaGame, AHumanWhoNeverPushesFloatsUntilItDoes) {
    test::Game game;
    arena_test::start(game, "Ninja");
    calm_arena();
    NinjaScript& red = fighter(Colour::red);
    const Vec3 start = red.Head->position();
    game.wait(1);
    EXPECT_FALSE(red.isReady);
    EXPECT_FALSE(red.rb->def().use_gravity);
    // A second of free fall would move the head by far more than this tolerance.
    EXPECT_NEAR(glm::distance(red.Head->position(), start), 0, 0.05f);
    EXPECT_TRUE(fighter(Colour::blue).UseGravity) << "bots fall from the start";
}

TEST(NinjaGame, TheLastTwoFallingTogetherIsATie) {
    test::Game game;
    arena_test::start(game, "Ninja");
    fighter(Colour::red).object().destroy();
    fighter(Colour::green).object().destroy();
    // The controller gets to see two fighters left before the last two fall.
    game.run_frames(2);
    fighter(Colour::blue).Health = 0;
    // No frame may run between these two lines, or blue would fall first and yellow would win.
    fighter(Colour::yellow).Health = 0;
    game.run_frames(3);
    EXPECT_TRUE(test::the<NinjaGameController>().IsGameOver);
    EXPECT_TRUE(test::the<NinjaGameController>().GameOverTie->active());
    for (const Colour colour : party::all_colours)
        EXPECT_EQ(party::saved::match_points(colour), 0);
}

TEST(NinjaGame, TheEndComesAtTheNormalPaceWhateverSlowedTheFight) {
    test::Game game;
    arena_test::start(game, "Ninja");
    auto& controller = test::the<NinjaGameController>();
    host::set_time_scale(0.25f);
    for (const Colour colour : {Colour::blue, Colour::green, Colour::yellow})
        fighter(colour).object().destroy();
    game.run_frames(2);
    ASSERT_TRUE(controller.IsGameOver);
    // The slow motion set above must be undone by the ending itself, as nothing in the test resets
    // it.
    EXPECT_EQ(host::time_scale(), 1);
    EXPECT_TRUE(controller.WinObject[Colour::red]->active());
    // A single game's buttons come 2 s of game time later.
    game.wait(2.1);
    EXPECT_TRUE(controller.GameOverButtons->active());
}

TEST(NinjaGame, RocketBoxesKeepToTheirCapAndTheirPoints) {
    test::Game game;
    arena_test::start(game, "Ninja");
    auto& controller = test::the<NinjaGameController>();
    calm_arena();
    size_t most = 0;
    for (int check = 0; check < 40; ++check) {
        game.wait(0.5);
        const size_t out = find_all_tagged("Box").size();
        most = std::max(most, out);
        // Each point is either free or has a box out: with three boxes out, three points are
        // missing from the free list.
        EXPECT_EQ(controller.pool.Points.size() + out, controller.pool.SpawnPoints.size());
    }
    // An exact match shows both that the cap is reached and that no check in the 20 seconds found
    // more.
    EXPECT_EQ(most, 3u);
}

}  // namespace
