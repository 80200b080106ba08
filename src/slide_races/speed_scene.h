// The speed race, "NewFlyBoyGirl".
#pragma once

namespace slide_races {

void build_speed_race();

}  // namespace slide_races
