// One pilot for each kind of game. Each function gives its pilot if its game is loaded, and null if not.
#pragma once

#include <memory>

#include "playtest/pilot.h"

namespace playtest {

/// Null if the scene is no game.
std::unique_ptr<Pilot> pilot_for_scene();

/// A `GamePilot` made from the scene's `Component`, if the scene has one.
template <class GamePilot, class Component>
std::unique_ptr<Pilot> pilot_if_present() {
    Component* component = host::find_first<Component>();
    return component ? std::make_unique<GamePilot>(*component) : nullptr;
}

std::unique_ptr<Pilot> box_pilot();
std::unique_ptr<Pilot> bumpercar_pilot();
std::unique_ptr<Pilot> sea_battle_pilot();
std::unique_ptr<Pilot> sumo_pilot();
std::unique_ptr<Pilot> soccer_pilot();
std::unique_ptr<Pilot> duel_pilot();
std::unique_ptr<Pilot> toss_pilot();
std::unique_ptr<Pilot> hook_pilot();
std::unique_ptr<Pilot> slide_race_pilot();
std::unique_ptr<Pilot> speed_race_pilot();
std::unique_ptr<Pilot> runner_pilot();
std::unique_ptr<Pilot> tank_pilot();
std::unique_ptr<Pilot> race_pilot();
std::unique_ptr<Pilot> run_pilot();
std::unique_ptr<Pilot> chicken_pilot();
std::unique_ptr<Pilot> bank_pilot();
std::unique_ptr<Pilot> color_pilot();
std::unique_ptr<Pilot> bomb_pilot();
std::unique_ptr<Pilot> ghost_pilot();
std::unique_ptr<Pilot> ninja_pilot();

}  // namespace playtest
