/*
 * Prepares a toss scene as it starts: clears the game-over flag, then picks by scene and saved
 * keys what the shared duel menus show and which match mode is set up.
 */
#include "toss/sky_menu.h"

namespace toss {

using namespace host;
namespace keys = duel::keys;

namespace {

constexpr std::string_view group_one[]{"S3-1", "S3-2", "S3-3"};
constexpr std::string_view group_two[]{"S2-1", "S2-2"};
constexpr std::string_view group_three[]{"S1-1", "S1-2"};

}  // namespace

void Global_Sky::on_start() {
    GameOver = false;
    // Comes before the ownership test below, which must find character 1 owned.
    keys::give(1);
    if (in_solo_menu() && keys::owns(keys::CurrentPlayerOne))
        BuyAndPriceButton->hide();
    if (keys::GameCourse <= 2 && GmCourse)
        GmCourse->show();
    if (in_solo_menu())
        set_up_match(keys::against_bot);
    else if (scene_name() == "2PlayerModeMenu")
        set_up_match(keys::two_players);
    if (in_mode_menu())
        show_lock_badges();
}

std::array<duel::ArenaGroup, 3> Global_Sky::arena_groups() const {
    return {group_one, group_two, group_three};
}

}  // namespace toss
