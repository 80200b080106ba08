// The duel's menu scenes and the older six-entry hub.
#pragma once

#include "host/host.h"

namespace duel {

void build_main_menu();
void build_solo_menu();
void build_pair_menu();
void build_happy_main();

/// A standing fighter of character `number` on a canvas, `height` pixels tall, facing right unless
/// `facing` is -1.
host::Object& add_fighter_picture(host::Object& parent, int number, float height, host::Vec2 feet,
                                  float facing = 1);

}  // namespace duel
