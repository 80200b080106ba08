// The money boxes of the Bank game, dropped at named spawn points.
#pragma once

#include "party/arena/spawn_pool.h"

namespace party_arena {

/// Keeps up to four money boxes out: a new one 0.7 s after the last was made or taken.
class MoneySpawner : public host::Component {
public:
    party::SpawnPool pool;  ///< `pool.SpawnPoints` is scene data
    std::string AddName;    ///< the point to give back
    host::Template MoneyBox;
    party::OutCount SpawnCount;
    float SpawnTimer = 0;  ///< seconds

    void SpawnWaves() { pool.Spawn(MoneyBox); }
    void FirstSpawn();
    void AddPoint() { pool.AddPoint(AddName); }

    void on_start() override;
    void on_frame() override;
};

}  // namespace party_arena
