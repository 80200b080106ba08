// Builds what every party game's scene has: the camera with the controller, the music, and the HUD.
//
// The world shows 19.2 by 10.8 units at least. The seats' controls take the two side margins, so a
// playfield of 13.4 by 9.4 units around the origin is never covered. Let the ground under it reach
// `ground_size`, for screens of other shapes.
#pragma once

#include "kit/ui.h"
#include "party/game_controller.h"

namespace party {

inline const host::Vec2 playfield_size{13.4f, 9.4f};
inline const host::Vec2 ground_size{26, 15};

/// "Main Camera", and the objects that every party scene leans on.
host::Camera& add_party_camera();

struct MatchDef {
    std::string_view hint;  ///< how it is played, in one line
    host::Clip tune;
    kit::Place countdown;        ///< somewhere else than the middle where the pieces start there
    float countdown_size = 150;  ///< smaller where the pieces leave it little room
};

/// The part of the canvas that is a game's own. The countdown and the banners lie over it.
host::Object& add_hud(GameController& controller, const MatchDef& def);

template <class Controller>
struct Match {
    Controller& controller;
    host::Object& hud;
};

/// The first thing a game's scene function calls.
template <class Controller>
Match<Controller> add_match(const MatchDef& def) {
    Controller& controller = add_party_camera().object().add<Controller>();
    return {controller, add_hud(controller, def)};
}

/// A seat's object: named and tagged as the rules expect, and inactive until it is seated.
host::Object& add_player(Colour colour, host::Vec2 position);

/// Where a seat's control goes, and where what it counts goes: both in its corner's margin.
kit::Place control_place(Colour colour);
kit::Place score_place(Colour colour);
/// How far in from each side of the canvas those reach, in canvas units.
inline constexpr float side_column = 175;

/// The clock, at the top, in a pill slim enough to keep above the playfield.
inline const host::Vec2 clock_size{170, 46};
inline const kit::Place clock_place{{0, -25}, host::anchor::top};
void add_clock(host::Object& hud, TimedGameController& controller);
/// A count in a seat's paint, shown only if that seat is taken.
host::Label& add_score(host::Object& hud, Colour colour, host::Art icon);
/// All four, showing `ColorCount`.
void add_scores(host::Object& hud, TimedGameController& controller, host::Art icon);

/// Each becomes its seat's `JoystickObject`. A stick gives the axes named in colour.h.
void add_sticks(host::Object& hud, GameController& controller);
/// `operation` names the control: "PressButton" gives "PressButton_Red".
host::Button& add_seat_button(host::Object& hud, GameController& controller, Colour colour,
                              std::string_view operation, host::Art icon = {});

/// Half the width and height that the main camera shows, in world units.
host::Vec2 view_half_size();

/// Whether a box of the world, as the screen is now, lies partly under a piece of the HUD or beside it
/// on the canvas (a seat's control, count or gauge, the home button), `margin` canvas units round each:
/// scenery placed where this is false stays in sight.
bool under_hud(host::Object& hud, host::Area world, float margin = 12);

/// A marker over a human's piece for the first seconds, so that each player finds their own.
void add_you_marker(host::Object& player, Colour colour, float height);

}  // namespace party
