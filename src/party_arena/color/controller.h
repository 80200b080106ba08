// The Color game: paint the floor as you walk, then grab a paint bucket to cash your tiles in.
#pragma once

#include "party/arena/spawn_pool.h"
#include "party/game_controller.h"
#include "party_arena/painter/painter.h"
#include "party_arena/pickups/box_life.h"

namespace party_arena {

class ColorGameController : public party::TimedGameController, public BoxHost, public PaintCounter {
public:
    party::SpawnPool pool;  ///< `pool.SpawnPoints` is scene data
    std::string AddName;    ///< the point to give back
    host::Template Prefab;  ///< the next box
    host::Template ColorBox, RocketBox;
    float ColorTimer = 0, RocketTimer = 0;  ///< seconds
    party::OutCount ColorBoxCount, RocketBoxCount;

    ColorGameController() : TimedGameController(60) {}

    void FirstSpawn();
    void SpawnWaves() { pool.Spawn(Prefab); }
    void AddPoint() { pool.AddPoint(AddName); }

    void BoxGone(const std::string& name, bool rocket) override;
    void AddPaint(party::Colour colour, int tiles) override { ColorCount[colour] += tiles; }

    void StartGame() override;
    void on_start() override;
    void on_step() override;
    void on_frame() override;
};

}  // namespace party_arena
