// The music of the duel's menus, which plays on across them and is silent in the arenas.
#pragma once

#include "shell/sub_games.h"

namespace duel {

/// The first one lives on across scenes; the way back to the hub removes it.
class VoGameBGM : public shell::KeptForSubGame {
public:
    static inline host::Ref<VoGameBGM> instance;

    VoGameBGM() : KeptForSubGame(shell::SubGame::duel) {}

    /// Full volume in the three menus, silent elsewhere and whenever the other hub's sound is on.
    void Music();

    void on_create() override;
    void on_start() override;

private:
    bool kept_ = false;
};

}  // namespace duel
