// Builds the tanks and what they make: shots, wrecks, marks and bonus boxes.
#pragma once

#include "party/colour.h"
#include "party_vehicles/tanks/map.h"
#include "party_vehicles/tanks/tank.h"

namespace party_vehicles {

/// The team of a tank in capture the flag.
enum class Team { none, red, blue };

struct TankDef {
    std::string name;  ///< "PlayerRed": also the name of its shots
    host::Paint paint;
    Spot spot;
    TankMode mode = TankMode::classic;
    Team team = Team::none;
    bool bot = false;
    std::optional<party::Colour> human;  ///< whose marker it shows at the start
    std::array<host::Ref<host::Object>, TankScript::magazine_size> magazine;
};

/// An inactive tank, tagged "Player".
TankScript& add_tank(const TankDef& def);

/// Five shells beside a seat's button, which that colour's tank shows its magazine in.
std::array<host::Ref<host::Object>, TankScript::magazine_size> add_magazine(host::Object& hud,
                                                                            party::Colour colour);

/// Down drives, up turns again, and the tap fires.
void wire_tank_button(host::Button& button, TankScript& tank);

/// A laser shot of that mode, named after whatever fires it.
host::Template laser_template(TankMode mode, Team enemy, host::Art art);
/// The classic game's bonus plane.
host::Template plane_template();

/// The colour of a team, and the tag that its tanks carry.
host::Paint team_paint(Team team);
std::string team_tag(Team team);

}  // namespace party_vehicles
