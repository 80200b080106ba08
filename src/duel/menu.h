// The duel's scene controller: menus, the arena group, the characters and their shop.
#pragma once

#include <array>
#include <span>

#include "duel/keys.h"
#include "host/host.h"

namespace duel {

/// The scenes of one arena group; a match draws one of them for every round.
using ArenaGroup = std::span<const std::string_view>;

/// Sits on the main camera of every duel scene. Its handlers are wired to the menus' buttons.
class Global : public host::Component {
public:
    host::Ref<host::Object> GetReward;  ///< the video offer, shown while videos are offered
    host::Ref<host::Object> GmCourse;   ///< a hint for the first matches; may be missing
    int OurSceneNumber = 3;             ///< arena groups in the picker
    int OurPlayerNumber = 9;            ///< characters in the pickers
    std::vector<host::Art> OurScene;    ///< picture of group g at g - 1
    host::Ref<host::Sprite> SceneImage;
    host::Ref<host::Sprite> PlayerOneImage;
    host::Ref<host::Sprite> PlayerTwoImage;
    std::vector<host::Art> OurChar;             ///< portrait of character n at n - 1
    host::Ref<host::Object> BuyAndPriceButton;  ///< its child 0 holds the price
    host::Ref<host::Object> CantBuy;
    host::Ref<host::Object> PadLock;    ///< over player one's character
    host::Ref<host::Object> PadLockP2;  ///< over player two's character
    host::Ref<host::Object> CoinNumber;
    host::Ref<host::Object> CantPlay;

    /// A round is live: the fighters may kick and a fall counts.
    static inline host::Static<bool> GameStart{false};

    void OnePlayerMode() { host::load_scene("1PlayerModeMenu"); }
    void TwoPlayerMode() { host::load_scene("2PlayerModeMenu"); }
    virtual void MainMenuButton() { host::load_scene("VoMainMenu"); }
    void NextScene();
    void PreviousScene();
    void NextPlayerOneChar() { pick_player_one(+1); }
    void PreviousPlayerOneChar() { pick_player_one(-1); }
    void NextPlayerTwoChar() { pick_player_two(+1); }
    void PreviousPlayerTwoChar() { pick_player_two(-1); }
    virtual void Buy();
    virtual void SetPrices();
    /// From a mode menu, a new match; from an arena, the next round.
    void StartGameButton();
    /// Asks for a video without waiting for anything it might pay.
    void ToCallVideo(int num);

    void on_start() override;

    static constexpr int price_step = 100;  ///< coins: character n costs (n - 1) times this

protected:
    /// Groups 1, 2 and 3, in that order.
    virtual std::array<ArenaGroup, 3> arena_groups() const;
    /// A locked pick at the start.
    virtual void refuse_start();
    /// The new match's keys and pictures, without the video offer and the price.
    void set_up_match(int mode);
    /// Shows the badges of locked picks: player one's first, player two's only if player one's is owned.
    void show_lock_badges();
    static bool in_solo_menu() { return host::scene_name() == "1PlayerModeMenu"; }
    static bool in_mode_menu();

private:
    void pick_player_one(int step);
    void pick_player_two(int step);
    /// Steps the character under `key` round the pickers, shows it and its lock.
    int step_character(const keys::SavedPick& key, int step, host::Sprite& image, host::Object& badge);
    void show_group();
};

/// The price of the character on show.
class PriceHandler : public host::Component {
public:
    int CurrentCharPrice = 200;
};

/// The duel's balance.
class CoinNumber : public host::Component {
public:
    void on_start() override { RefreshMoney(); }
    void RefreshMoney();
};

/// A video watched on a duel screen pays into the hub's coins, not the duel's: each time the hub's balance
/// grows, the child "Pill" says by how much, for a while.
class HubCoinsNotice : public host::Component {
public:
    static constexpr float shown_seconds = 2.5f;  ///< real seconds

    void on_start() override { seen_ = shell::hub_coins; }
    void on_frame() override;

private:
    host::Routine Show(int paid);

    int seen_ = 0;
};

/// Flashes its picture when there are not coins enough.
class CantBuyBehaviour : public host::Component {
public:
    host::Rgba cb = host::rgb(0xff5a5f);
    host::Rgba storedColor;

    void CantBuy();

private:
    host::Routine cba();
};

/// Shows its picture for a moment when a locked pick stops the start.
class CantPlayBehav : public host::Component {
public:
    void cantplay();

private:
    host::Routine cp();
};

/// Shrinks a menu button while a finger is on it.
class ButtonKongzhi : public host::Component {
public:
    void on_pointer_enter() override { object().set_local_scale(0.9f); }
    void on_pointer_exit() override { object().set_local_scale(1); }
    void on_pointer_click() override {}
    void on_pointer_up() override {}
    void on_pointer_down() override {}
};

}  // namespace duel
