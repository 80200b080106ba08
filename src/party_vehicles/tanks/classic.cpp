/*
 * Adds bonus planes to a last-one-standing round and records who won. While the round runs, a
 * timer sends a plane from a randomly chosen start point, then draws the next delay.
 */
#include "party_vehicles/tanks/classic.h"

namespace party_vehicles {

using namespace host;

namespace {

// Seconds from the start to the first plane, and between planes.
constexpr float first_plane_low = 4, first_plane_high = 7;
constexpr float plane_low = 13, plane_high = 18;

}  // namespace

void TankGameController::on_start() {
    RandomTimer = dice().range(first_plane_low, first_plane_high);
    EliminationGameController::on_start();
}

void TankGameController::on_frame() {
    if (IsStart) {
        BonusTimer += frame_time();
        // The first limit is 4 to 7 s, from on_start; LaunchPlane then draws 13 to 18 s for each
        // later one.
        if (BonusTimer >= RandomTimer)
            LaunchPlane();
    }
    EliminationGameController::on_frame();
}

void TankGameController::LaunchPlane() {
    spawn_at(PlanePrefab, *PlaneStartPos[dice().index(PlaneStartPos.size())]);
    RandomTimer = dice().range(plane_low, plane_high);
    BonusTimer = 0;
}

party::Result TankGameController::Decide() {
    party::Result result = EliminationGameController::Decide();
    const party::PerColour<bool*> flags{&IsRedTrue, &IsBlueTrue, &IsGreenTrue, &IsYellowTrue};
    // Several winners set several flags; with no winner none is set.
    for (const party::Colour winner : result.winners)
        *flags[winner] = true;
    return result;
}

}  // namespace party_vehicles
