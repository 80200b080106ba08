// What the menu's panels and the score screens are built from.
#pragma once

#include "kit/ui.h"

namespace party {

/// The party's stage: rays, bunting and balloons, behind everything on a canvas.
void add_party_backdrop(host::Object& canvas, host::Rgba top = host::rgb(0x7b4fe0),
                        host::Rgba bottom = host::rgb(0xff8ac4));

/// A hidden page with a heading, that pops in when shown.
host::Object& add_menu_page(host::Object& canvas, std::string name, std::string_view heading);

/// How the menu presents a game or a map.
struct Card {
    std::string title;
    host::Art picture;
    bool playable = true;  ///< false if the app has no such scene
};

Card card_of(std::string_view scene);
Card run_card();
Card tank_card();
Card race_card();

/// A button with a picture and a caption. At scale 1 it is `card_size`.
inline const host::Vec2 card_size{226, 186};
host::Button& add_card(host::Object& parent, std::string name, const Card& card, host::Paint paint,
                       host::Vec2 at, float scale = 1);
/// A row of cards takes these paints in turn.
host::Paint card_paint(int index);

/// Greys a button out and switches it off.
void dim(host::Button& button);

}  // namespace party
