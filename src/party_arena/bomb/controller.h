// The Bomb game: waves of bombs cover the arena; stand where they don't, and be the last one left.
#pragma once

#include "party/arena/stick_walker.h"
#include "party/game_controller.h"
#include "party/sensors.h"

namespace party_arena {

class BombGameController : public party::EliminationGameController {
public:
    std::vector<host::Template> Hazards;   ///< the waves after the first
    host::Template hazard0;                ///< always the first
    std::vector<host::Template> someList;  ///< `Hazards`, shuffled at scene start
    int HazartCount = 0;                   ///< the next wave: 0 is `hazard0`, k is `someList[k - 1]`
    int waves_placed = 0;                  ///< counts on where `HazartCount` starts the list again
    host::Ref<host::Object> SpawnPosition;
    float spawnWait = 3;  ///< the next wave's life + 0.15 s; each wave is 0.15 s quicker
    float startWait = 1;  ///< seconds before the first wave
    float waveWait = 1;   ///< seconds of pause after each wave

    void StartGame() override;
    void on_start() override;

private:
    host::Routine SpawnWaves();
    const host::Template& NextWave();
};

/// A seat of the Bomb game. A bot runs to whatever its sensor finds, the nearest safe spot of the
/// wave, pausing 0.6 s before every run. A blast knocks anyone out.
class BombPlayer : public party::StickWalker {
public:
    host::Template DiePrefab;
    host::Ref<party::GameObjectSens> Sence;
    float speed = 5;          ///< a bot's push
    bool CanMove = false;     ///< a bot may run
    bool IsRotation = false;  ///< a standing bot holds its facing

    void MoveActivator() { CanMove = true; }
    void OnRotation() { IsRotation = true; }
    void OffRotation() { IsRotation = false; }

    void on_trigger_enter(host::Collider2D& other) override;

protected:
    void BotStep() override;
    bool keeps_rotation_when_frozen() const override { return false; }

private:
    void Halt();

    bool activating_ = false;  ///< a `MoveActivator` is on its way
};

}  // namespace party_arena
