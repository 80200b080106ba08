// The one-button vehicle: it turns on the spot while its button is up, and drives straight ahead while
// the button is held. The tanks also act on a tap, which reverses the way they turn.
#pragma once

#include "host/host.h"

namespace party_vehicles {

/// The steering that a one-button vehicle carries. Its facing is one of its own axes, named by the owner.
class SpinDrive {
public:
    float Speed = 140;       ///< degrees a second of turning
    float curSpeed = 140;    ///< `Speed` or −`Speed`: positive turns counter-clockwise
    int RandomSpeed = 1;     ///< 1 turns counter-clockwise, 2 clockwise
    bool IsRotation = true;  ///< turning while the button is up, driving while it is held
    float Movespeed = 5;     ///< what driving adds: units a second, or a force, as the vehicle says

    /// A random first sense, as the tanks take one.
    void PickDirection(host::Dice& dice);
    /// Counter-clockwise for ever, as the wrestler turns.
    void TurnForward() { SetDirection(1); }
    void SetDirection(int code);
    /// The other sense.
    void Reverse() { SetDirection(RandomSpeed == 2 ? 1 : 2); }

    /// Down: drive, but only through an open gate. Returns whether it took.
    bool Press(bool gate_open);
    /// Up: turn again, whatever the gate.
    void Release() { IsRotation = true; }

    /// Turns the object about the screen normal for `seconds`.
    void Turn(host::Object& vehicle, float seconds) const { vehicle.rotate(curSpeed * seconds); }
    /// A direct move along `facing`, with no physics force.
    void Drive(host::Object& vehicle, host::Vec3 facing, float seconds) const {
        vehicle.move(facing * Movespeed * seconds);
    }
};

/// The engine loop of a one-button vehicle: quiet while it turns, loud and high while it drives.
void set_engine_sound(host::AudioSource& engine, bool driving);

}  // namespace party_vehicles
