#include "playtest/pilots/pilots.h"

namespace playtest {

std::unique_ptr<Pilot> pilot_for_scene() {
    constexpr std::array all{
        box_pilot,  duel_pilot,  toss_pilot, hook_pilot,  chicken_pilot,
        bank_pilot, color_pilot, bomb_pilot, ghost_pilot, ninja_pilot,
    };
    for (const auto make : all) {
        if (std::unique_ptr<Pilot> pilot = make())
            return pilot;
    }
    return nullptr;
}

}  // namespace playtest
