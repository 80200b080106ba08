#include "playtest/pilots/pilots.h"

namespace playtest {

std::unique_ptr<Pilot> pilot_for_scene() {
    // One a line, so that each game adds a line of its own.
    // clang-format off
    constexpr std::array all{
        box_pilot,
        duel_pilot,
        toss_pilot,
        hook_pilot,
        bumpercar_pilot,
        sea_battle_pilot,
        sumo_pilot,
        soccer_pilot,
        slide_race_pilot,
        speed_race_pilot,
        runner_pilot,
        tank_pilot,
        race_pilot,
        run_pilot,
        chicken_pilot,
        bank_pilot,
        color_pilot,
        bomb_pilot,
        ghost_pilot,
        ninja_pilot,
    };
    // clang-format on
    for (const auto make : all) {
        if (std::unique_ptr<Pilot> pilot = make())
            return pilot;
    }
    return nullptr;
}

}  // namespace playtest
