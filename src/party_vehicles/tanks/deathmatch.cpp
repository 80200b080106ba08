/*
 * Brings destroyed tanks back while a timed round runs. Respawn finds a hidden tank, moves it to
 * its spawn unseen and books a delayed step; Active then shows it with a light and frees the
 * entry.
 */
#include "party_vehicles/tanks/deathmatch.h"

namespace party_vehicles {

using namespace host;

void TankDeathmatchController::on_frame() {
    TimedGameController::on_frame();
    if (!IsStart)
        return;
    // The second tank waits a frame when the first has just gone down.
    if (!Respawn(0))
        Respawn(1);
    Respawn(2);
    Respawn(3);
}

bool TankDeathmatchController::Respawn(int entry) {
    if (entry >= std::ssize(ActivePlayers) || IsActive[entry])
        return false;
    Object& tank = *ActivePlayers[entry];
    if (tank.active_self())
        return false;
    tank.set_position(SpawnTransform[entry]->position());
    tank.set_rotation(SpawnTransform[entry]->rotation());
    // Without this mark, each frame of the 2 s wait would book another respawn.
    IsActive[entry] = true;
    after(respawn_after, respawn_steps[entry]);
    return true;
}

void TankDeathmatchController::Active(int entry) {
    LightOf(entry).show();
    ActivePlayers[entry]->show();
    IsActive[entry] = false;
    after(light_for, light_ends[entry]);
}

Object& TankDeathmatchController::LightOf(int entry) const {
    // Lights are stored in another order than entries: entry 0 uses light 3, entry 3 light 0.
    constexpr std::array lights{3, 1, 2, 0};
    return *LightAnimation[lights[entry]];
}

}  // namespace party_vehicles
