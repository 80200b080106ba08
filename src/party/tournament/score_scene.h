#pragma once

namespace party {

void build_colour_scores();
void build_team_scores();

}  // namespace party
