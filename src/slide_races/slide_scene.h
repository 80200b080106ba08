// The two slide races, "Main_Fly" and its fast copy "Fly3": one scene function, two level files.
#pragma once

#include <string_view>

namespace slide_races {

void build_slide_race(std::string_view level_name);

}  // namespace slide_races
