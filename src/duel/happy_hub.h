// The older six-entry hub, "HappyMain".
#pragma once

#include "shell/service.h"

namespace duel {

/// Shows the secondary balance and the comment gate over entry 5, and opens one scene per entry.
class Kestrimoscript : public host::Component {
public:
    host::Ref<shell::Service> service;
    host::Ref<host::Label> CoinShowText;
    host::Ref<host::Object> Game5Lock;
    int _Coin = 0;  // NOLINT(bugprone-reserved-identifier): the hub's field keeps its name

    void OnGame1();
    void OnGame2() { host::load_scene("RivoMainMenu"); }
    void OnGame3() { host::load_scene("MainMenu"); }
    void OnGame4() { host::load_scene("Sarn"); }
    void OnGame5();
    void OnGame6() { host::load_scene("EnterName"); }

    /// The scene that entry n (1..6) opens.
    static std::string_view scene_of(int entry);

    void on_start() override;
    void on_frame() override;
};

}  // namespace duel
