// The duel's characters and arena groups, as pictures.
#pragma once

#include "duel/fighter.h"

namespace duel {

inline constexpr int character_count = 9;

struct CharacterLook {
    std::string_view name;
    host::Paint paint;
    std::string_view hat;  ///< a picture of art/duel/hats
};

const std::array<CharacterLook, character_count>& characters();

/// Character n's body, with its hat, at n - 1; the legs likewise.
std::vector<host::Art> body_pictures();
std::vector<host::Art> upper_leg_pictures();
std::vector<host::Art> lower_leg_pictures();

/// The same, in the other side's colours: what fighter two wears when both sides pick one character.
std::vector<host::Art> mirror_body_pictures();
std::vector<host::Art> mirror_upper_leg_pictures();
std::vector<host::Art> mirror_lower_leg_pictures();

/// Fills the lists of every character.
void fill_looks(CharacaterSelection& looks);

/// The picture of arena group g at g - 1, for the menus' picker.
std::vector<host::Art> group_pictures();
/// What the picker calls group g.
std::string_view group_name(int group);

}  // namespace duel
