/*
 * Drops waves of hazards at ever shorter intervals, steers the bots and takes out players caught
 * in a blast. StartGame launches the SpawnWaves loop, which gets each template from NextWave and
 * shortens the wait with every wave. BotStep chases what the sensor reports, and on_trigger_enter
 * passes a fallen player's name to the controller before destroying the object.
 */
#include "party_arena/bomb/controller.h"

#include "party_arena/bomb/waves.h"

namespace party_arena {

using namespace host;

namespace {

constexpr float quicker_each_wave = 0.15f;  ///< seconds
constexpr float wave_outlives_bang = 0.5f;
constexpr float pause_before_run = 0.6f;
constexpr float arrived = 0.29f;  ///< units
constexpr float close = 0.3f;

}  // namespace

void BombGameController::on_start() {
    EliminationGameController::on_start();
    someList = Hazards;
    dice().shuffle(someList);
}

void BombGameController::StartGame() {
    EliminationGameController::StartGame();
    start(SpawnWaves());
}

const Template& BombGameController::NextWave() {
    if (HazartCount == 0)
        return hazard0;
    // With 5 shuffled hazards, a count of 6 goes back to 1 and not to 0, so hazard0 isn't
    // repeated.
    if (HazartCount > std::ssize(someList))
        HazartCount = 1;
    return someList[HazartCount - 1];
}

Routine BombGameController::SpawnWaves() {
    co_await seconds(startWait);
    while (true) {
        if (IsStart) {
            Object& wave = spawn(NextWave(), SpawnPosition->position());
            HazardGroupScript& group = wave.get<HazardGroupScript>();
            // Equals what spawnWait becomes after the cut below: from 3, the first wave lives 2.85
            // seconds, and the loop then waits 2.85 + 0.5 and the pause.
            group.MyLifeTime = spawnWait - quicker_each_wave;
            group.StartPlay();
            HazartCount += 1;
            waves_placed += 1;
            spawnWait -= quicker_each_wave;
        }
        co_await seconds(spawnWait + wave_outlives_bang);
        co_await seconds(waveWait);
    }
}

void BombPlayer::BotStep() {
    Puck = Sence ? Sence->Puck : Ref<Object>{};
    if (!Puck) {
        CanMove = false;
        if (IsRotation)
            object().set_rotation(LastRotation);
        else
            Halt();
        return;
    }
    // The flag lets just one activation be pending, however many steps run during the pause.
    if (!CanMove && !std::exchange(activating_, true)) {
        after(pause_before_run, [this] {
            activating_ = false;
            MoveActivator();
        });
    }
    targetPosition = Puck->position2d();
    const float distance = glm::distance(targetPosition, object().position2d());
    if (distance > close && CanMove) {
        Face(targetPosition);
        rb->add_force(xy(object().right()) * speed);
        IsRotation = false;
        Walking();
        LastRotation = object().rotation();
    } else if (distance <= arrived) {
        // Only within 0.29 is the run over, so that the next one needs a new pause; between 0.29
        // and 0.3 the bot halts but keeps CanMove.
        Halt();
        CanMove = false;
    } else if (distance <= close) {
        Halt();
    }
}

void BombPlayer::Halt() {
    footsteps.rest();
    play(party::stop_clip);
    IsRotation = true;
    object().set_rotation(LastRotation);
}

void BombPlayer::on_trigger_enter(Collider2D& other) {
    // Two blasts in one step knock a player out once.
    if (!other.has_tag("Box") || object().doomed())
        return;
    spawn_at(DiePrefab, object());
    party::controller<BombGameController>().AddName(object().name);
    object().destroy();
}

}  // namespace party_arena
