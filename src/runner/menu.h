// The runner's menu: the rider's looks on three carousel tabs, and the level select.
#pragma once

#include "host/host.h"

namespace runner {

/// Shows entry `index` of `views` and hides the others; an index out of range shows none.
void show_only(const std::vector<host::Ref<host::Object>>& views, int index);

class mainmenumanager : public host::Component {
public:
    /// The choice, carried into the level scene and back.
    static inline host::Static<int> levelnum{0};
    static inline host::Static<int> charachternum{0};  ///< 0 Irsa, 1 Malise, 2 Torvin
    static inline host::Static<int> cabnum{0};
    static inline host::Static<int> gogglenum{0};

    static constexpr float loading_seconds = 0.5f;

    host::Ref<host::Object> MainMenu;
    host::Ref<host::Object> LevelSelection;
    host::Ref<host::Object> Loading;
    host::Ref<host::Object> CharachterSelectionScene;
    std::vector<host::Ref<host::Object>> Players;
    std::vector<host::Ref<host::Object>> Cabs;
    std::vector<host::Ref<host::Object>> Gogglles;
    std::vector<host::Ref<host::Object>> SelectionImages;  ///< tab headers
    std::vector<host::Ref<host::Object>> Selections;       ///< tab pages
    host::Ref<host::Object> menuBtns;
    int indexForPlayers = 0;
    int indexForThreeModel = 0;  ///< the open tab: 0 characters, 1 caps, 2 goggles
    host::Ref<host::Object> addCoin;
    host::Ref<host::Object> addBottle;
    host::Ref<host::Object> panReward;

    void GoToMain();
    void waitforPolicy();
    void Charachterselection() { OpenTab(0); }
    void CabsSelection() { OpenTab(1); }
    void GoggleSelection() { OpenTab(2); }

    void Irsa() { show_only(Players, 0); }
    void Malise() { show_only(Players, 1); }
    void Torvin() { show_only(Players, 2); }
    void Cab1() { show_only(Cabs, 0); }
    void Cab2() { show_only(Cabs, 1); }
    void Cab3() { show_only(Cabs, 2); }
    void Goggle1() { show_only(Gogglles, 0); }
    void Goggle2() { show_only(Gogglles, 1); }

    void RgihtClick();
    void LeftClick();
    void SelectCharachter();
    void SelectLevel(int i);
    void backfromlevelselection();
    void backfromcharachterselection();
    void backMainUI();

    void on_start() override;
    void on_frame() override;

private:
    void OpenTab(int tab);
    void AskFlags();
    int ItemCount() const { return indexForThreeModel == 2 ? 2 : 3; }
    void ShowPosition();
    void ShowVideoEntries();
};

/// Opens the level buttons that the player has reached.
class lockmanager : public host::Component {
public:
    std::vector<host::Ref<host::Button>> buttons;
    std::vector<host::Ref<host::Object>> locks;

    void on_start() override;
};

/// Hides the marker of each day whose flag is set.
class complete1 : public host::Component {
public:
    std::vector<host::Ref<host::Object>> daily;

    void on_start() override;
};

/// A placeholder the menu's ads hang on; it does nothing itself.
class mainmenuloadads : public host::Component {};

}  // namespace runner
