// The saved values that more than one sub-game shares.
#pragma once

#include <vector>

#include "host/host.h"

namespace shell {

/// An int that is read from and written to the store at every use.
struct SavedInt {
    std::string_view key;
    int fallback = 0;
    bool stored_when_missing = false;

    operator int() const;
    void operator=(int value) const { host::store().set_int(key, value); }
    /// Stops at the ends of the int range.
    void operator+=(int amount) const { *this = host::saturating_add(*this, amount); }
};

/// A switch saved as 1 or 0. Only 1 is on.
struct SavedFlag {
    std::string_view key;

    operator bool() const { return host::store().get_int(key) == 1; }
    void operator=(bool on) const { host::store().set_int(key, on); }
};

/// Coins won before the moment that pays them: a wheel's prize while it turns, a gift while its box
/// shakes. They are saved under a key of their own from the moment they are known, in the frame that took
/// the price, so that the purchase stays whole if the app dies before the payout; whoever owes them pays
/// what is left when its scene next starts.
struct OwedCoins {
    std::string_view key;
    std::string_view wallet;

    /// On top of anything still owed.
    void owe(int amount) const;
    /// Adds what is owed to the wallet, once. Returns it.
    int pay() const;
};

/// The top hub's balance, which the slide race earns and spends.
inline constexpr SavedInt hub_coins{"COINS"};

class GlobalValue {
public:
    static constexpr SavedInt Coin{"Coin"};  ///< the secondary hubs' balance
    static constexpr SavedInt SevenDayValue{"sevenDayValue"};
    static constexpr SavedInt VideoAppear{"videoAppear", 0, true};      ///< 1 while videos are offered
    static constexpr SavedInt CommentAppear{"commentAppear", 0, true};  ///< 1 while comments are asked for
    static constexpr SavedInt UITpyeAppear{"uiTpyeAppear", 1, true};    ///< the hub layout, 1 or 2
    static constexpr SavedFlag AllSoundPlay{"allSoundPlay"};
    static constexpr SavedInt GetNoTest_BL{"getNoTest_BL", 100};
    static constexpr SavedInt GetShowAdsLevel{"getShowAdsLevel"};

    static constexpr int record_count = 10;
    static inline host::Static<std::vector<int>> TheRecordNumber{std::vector<int>(record_count)};
    /// Whatever is saved, there are ten flags or more afterwards.
    static void LoadRecords();
    /// Comments are asked for, and none has been given.
    static bool CommentGateClosed();
    static void OpenCommentGate();

    static inline host::Static<host::DateTime> LastChoujiangTime;
    static inline host::Static<host::DateTime> LastAutoOpenChoujiangTime;
    static void ReadLastChoujiangTime();
    static void RefreshLastChoujiangTime();
    static void ReadLastAutoOpenChoujiangTime();
    static void RefreshLastAutoOpenChoujiangTime();
};

}  // namespace shell
