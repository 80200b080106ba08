/*
 * Sets the turning sense, press gate and engine sound of a one-button vehicle.
 */
#include "party_vehicles/spin_drive.h"

namespace party_vehicles {

namespace {

constexpr float idle_volume = 0.05f;
constexpr float driving_volume = 0.3f;
constexpr float driving_pitch = 1.5f;

}  // namespace

void SpinDrive::PickDirection(host::Dice& dice) {
    SetDirection(dice.chance() ? 1 : 2);
}

// Reads Speed at the moment of the call, so set Speed first: −185 with code 1 gives a curSpeed of
// −185, clockwise.
void SpinDrive::SetDirection(int code) {
    RandomSpeed = code;
    curSpeed = code == 2 ? -Speed : Speed;
}

bool SpinDrive::Press(bool gate_open) {
    if (gate_open)
        IsRotation = false;
    return gate_open;
}

void set_engine_sound(host::AudioSource& engine, bool driving) {
    engine.volume = driving ? driving_volume : idle_volume;
    engine.pitch = driving ? driving_pitch : 1;
}

}  // namespace party_vehicles
