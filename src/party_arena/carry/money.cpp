/*
 * Counts and spaces the money boxes: the first goes out at start without a wait, and later ones
 * need both 0.7 seconds on the timer and a count below four.
 */
#include "party_arena/carry/money.h"

namespace party_arena {

using namespace host;

namespace {

constexpr float spawn_gap = 0.7f;  ///< seconds
constexpr int most_out = 4;

}  // namespace

void MoneySpawner::on_start() {
    pool.FreeAll();
    FirstSpawn();
}

void MoneySpawner::FirstSpawn() {
    SpawnCount.add();
    SpawnWaves();
}

void MoneySpawner::on_frame() {
    SpawnTimer += frame_time();
    if (SpawnTimer >= spawn_gap && SpawnCount < most_out) {
        SpawnCount.add();
        SpawnTimer = 0;
        SpawnWaves();
    }
}

}  // namespace party_arena
