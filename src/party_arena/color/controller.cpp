/*
 * Drops two kinds of box on separate timers while the game runs. on_step advances the timers and
 * on_frame spends them, each guarded by IsStart. Both kinds share one pool and the single Prefab
 * field, which must be set just before SpawnWaves.
 */
#include "party_arena/color/controller.h"

namespace party_arena {

using namespace host;

namespace {

// In seconds.
constexpr float first_box_after = 2;
constexpr float colour_box_gap = 4.3f;
constexpr float rocket_box_gap = 3.5f;
// Boxes out at once, at most.
constexpr int most_colour_boxes = 2;
constexpr int most_rocket_boxes = 3;

}  // namespace

void ColorGameController::on_start() {
    TimedGameController::on_start();
    pool.FreeAll();
}

void ColorGameController::StartGame() {
    TimedGameController::StartGame();
    after(first_box_after, &ColorGameController::FirstSpawn);
}

void ColorGameController::FirstSpawn() {
    Prefab = ColorBox;
    ColorBoxCount.add();
    SpawnWaves();
}

void ColorGameController::on_step() {
    TimedGameController::on_step();
    if (!IsStart)
        return;
    ColorTimer += frame_time();
    RocketTimer += frame_time();
}

void ColorGameController::on_frame() {
    TimedGameController::on_frame();
    if (!IsStart)
        return;
    // Only one box goes out per frame. When both are due the colour box wins, and the rocket timer
    // is left alone, so the rocket box can follow on the next frame.
    if (ColorTimer >= colour_box_gap && ColorBoxCount < most_colour_boxes) {
        ColorBoxCount.add();
        ColorTimer = 0;
        Prefab = ColorBox;
        SpawnWaves();
    } else if (RocketTimer >= rocket_box_gap && RocketBoxCount < most_rocket_boxes) {
        RocketBoxCount.add();
        RocketTimer = 0;
        Prefab = RocketBox;
        SpawnWaves();
    }
}

void ColorGameController::BoxGone(const std::string& name, bool rocket) {
    (rocket ? RocketBoxCount : ColorBoxCount).take();
    // AddPoint reads AddName, so the name has to be stored first.
    AddName = name;
    AddPoint();
}

}  // namespace party_arena
