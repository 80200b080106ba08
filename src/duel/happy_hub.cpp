/*
 * Runs the six-entry hub. The balance is read once at the start, while the lock over entry 5
 * follows the comment gate frame by frame.
 */
#include "duel/happy_hub.h"

#include "shell/global_value.h"

namespace duel {

using namespace host;
using shell::GlobalValue;

std::string_view Kestrimoscript::scene_of(int entry) {
    constexpr std::array<std::string_view, 6> scenes{"VoMainMenu", "RivoMainMenu", "MainMenu",
                                                     "Sarn",       "OltMainMenu",  "EnterName"};
    // Entries count from 1, so 5 gives index 4, "OltMainMenu"; 0 or 7 throws std::out_of_range.
    return scenes.at(static_cast<size_t>(entry - 1));
}

void Kestrimoscript::on_start() {
    GlobalValue::LoadRecords();
    service = find_object("Main Camera")->get<shell::Service>();
    _Coin = GlobalValue::Coin;
    CoinShowText->set_number(_Coin);
}

void Kestrimoscript::on_frame() {
    Game5Lock->set_active(GlobalValue::CommentGateClosed());
}

void Kestrimoscript::OnGame1() {
    service->CallUIType();
    load_scene("VoMainMenu");
}

// Asks the gate afresh at the press, without relying on the lock shown.
void Kestrimoscript::OnGame5() {
    if (GlobalValue::CommentGateClosed())
        service->CallComment(shell::comment_for_gate);
    else
        load_scene("OltMainMenu");
}

}  // namespace duel
