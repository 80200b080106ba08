// The toss game's scene controller: the run's state, and the duel's menu controller in the toss game's
// scenes.
#pragma once

#include "duel/menu.h"

namespace toss {

/// Shares the duel's menus, with the toss game's own main menu, its own arena order and no shop.
class Global_Sky : public duel::Global {
public:
    static inline host::Static<float> Score{0};  ///< the character's height now, in metres
    static inline host::Static<bool> GameOver{false};

    void MainMenuButton() override { host::load_scene("PelloMainMenu"); }
    void BackHappyMain() { host::load_scene("HappyMain"); }
    void SetPrices() override {}
    void Buy() override {}

    void on_start() override;

protected:
    std::array<duel::ArenaGroup, 3> arena_groups() const override;
    void refuse_start() override {}
};

}  // namespace toss
