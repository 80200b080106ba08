// Bots alone against one human who never touches the screen, over ten seeds and every map.
#include "party/catalogue.h"
#include "party_vehicles/tanks/deathmatch.h"
#include "party_vehicles/tanks/flag.h"
#include "party_vehicles/tanks/tank.h"
#include "support/game.h"

namespace {

using namespace host;
using namespace party_vehicles;

constexpr int seeds = 10;

/// A tank's middle inside a wall, a crate or the rim means that it went through.
void expect_clear_of_walls() {
    // Gathered afresh on each call, because a crate can break between two calls and a kept raw
    // pointer would then dangle.
    const std::vector<Collider2D*> colliders = find_all<Collider2D>();
    for (const Ref<Object>& tank : find_all_tagged("Player")) {
        const Vec2 at = tank->position2d();
        // A failed ASSERT leaves only this function, not the test that called it. That is why the
        // callers ask for HasFatalFailure themselves.
        ASSERT_LT(std::abs(at.x), 6.5f) << tank->name;
        ASSERT_LT(std::abs(at.y), 4.5f) << tank->name;
        for (const Collider2D* wall : colliders) {
            // Only solid colliders on the default layer that have no body count as walls; triggers
            // and whatever has a body are passed over, the tanks' own colliders among them.
            if (!wall->is_trigger() && !wall->body() && wall->object().layer == default_layer) {
                ASSERT_FALSE(wall->contains(at)) << tank->name << " in " << wall->object().path();
            }
        }
    }
}

/// An app in which one human sits.
class OneHuman : public test::Game {
public:
    explicit OneHuman(std::uint32_t seed) : Game({.seed = seed}) { store().set_int("PlayerNumers", 1); }
};

TEST(TankBots, EveryClassicMapEndsWithinThreeMinutesAndNoTankLeavesTheRoad) {
    for (std::uint32_t seed = 1; seed <= seeds; ++seed) {
        // One app per seed plays all the maps in turn, so each later map is also loaded after a
        // finished game.
        OneHuman game{seed};
        for (const std::string& map : party::tank_maps) {
            game.load(map);
            const auto& controller = test::the<party::EliminationGameController>();
            // The condition does two jobs: it checks the tanks each time it is polled, and it ends
            // the wait early once that check has failed. A wait cut short this way is caught by
            // the ASSERT below, before the result is judged.
            const bool ended = game.wait_until(3 * 60 + 1.2, [&] {
                expect_clear_of_walls();
                return controller.IsGameOver || testing::Test::HasFatalFailure();
            });
            ASSERT_FALSE(testing::Test::HasFatalFailure()) << map << ", seed " << seed;
            EXPECT_TRUE(ended) << map << ", seed " << seed;
        }
    }
}

TEST(TankBots, BotsScoreKillsInTheDeathmatch) {
    for (std::uint32_t seed = 1; seed <= seeds; ++seed) {
        OneHuman game{seed};
        for (const std::string& map : party::deathmatch_maps) {
            game.load(map);
            const auto& controller = test::the<TankDeathmatchController>();
            ASSERT_TRUE(game.wait_until(125, [&] {
                expect_clear_of_walls();
                return controller.IsGameOver || testing::Test::HasFatalFailure();
            }));
            ASSERT_FALSE(testing::Test::HasFatalFailure()) << map << ", seed " << seed;
            // Only the three bot colours are summed, so a kill credited to red cannot satisfy the
            // check.
            const auto& kills = controller.ColorCount;
            EXPECT_GT(kills[party::Colour::blue] + kills[party::Colour::green] + kills[party::Colour::yellow],
                      0)
                << map << ", seed " << seed;
        }
    }
}

TEST(TankBots, EveryHitFlagTankComesBackThroughItsDoor) {
    constexpr double play = 90;  // seconds
    for (std::uint32_t seed = 1; seed <= seeds; ++seed) {
        OneHuman game{seed};
        for (const std::string& map : {"TankFlag1", "TankFlag2", "TankFlag3"}) {
            game.load(map);
            const auto& controller = test::the<FlagGameController>();
            // Holds the time at which each tank was first seen down, for as long as it stays down.
            std::map<std::string, double> down_since;
            int comebacks = 0;
            game.wait_until(play, [&] {
                expect_clear_of_walls();
                for (const Ref<Object>& tank : controller.ActivePlayers) {
                    // The suffix keeps a bot and a human's tank apart where they share a name;
                    // without it one would overwrite the other's time.
                    const std::string key = tank->name + (tank->find<TankAI>() ? " bot" : "");
                    if (!tank->active_self() && !down_since.contains(key))
                        down_since[key] = game_time();
                    if (tank->active_self() && down_since.contains(key)) {
                        EXPECT_NEAR(game_time() - down_since[key], FlagGameController::respawn_after, 0.1)
                            << key;
                        // Forgotten here so that the next hit on the same tank is timed from its
                        // own start.
                        down_since.erase(key);
                        ++comebacks;
                    }
                }
                // Nothing but a failure ends this wait, so it normally runs the full 90 seconds
                // and its result is of no interest.
                return testing::Test::HasFatalFailure();
            });
            ASSERT_FALSE(testing::Test::HasFatalFailure()) << map << ", seed " << seed;
            // Tanks still down when time runs out may be waiting, but not for longer than the
            // respawn takes.
            for (const auto& [tank, since] : down_since)
                EXPECT_LT(game_time() - since, FlagGameController::respawn_after + 0.1)
                    << tank << " on " << map;
            // Without a single comeback the timing above would have passed without checking
            // anything.
            EXPECT_GT(comebacks, 0) << map << ", seed " << seed;
        }
    }
}

}  // namespace
