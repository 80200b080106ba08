// The runner's wallet and counters: saved ints, shared by the menu and the levels.
#pragma once

#include "shell/global_value.h"

namespace runner {

using shell::SavedFlag;
using shell::SavedInt;

namespace wallet {
inline constexpr SavedInt coins{"coins"};
inline constexpr SavedInt bottle{"bottle"};  ///< energy drinks
inline constexpr SavedInt keys{"keys"};
}  // namespace wallet

/// What this run has picked up so far.
namespace this_run {
inline constexpr SavedInt coins{"currentcoin"};
inline constexpr SavedInt bottle{"currentbottle"};
inline constexpr SavedInt keys{"currentkeys"};
}  // namespace this_run

/// Power-ups ever picked up.
namespace taken {
inline constexpr SavedInt magnets{"Magnet"};
inline constexpr SavedInt skateboards{"SkateBoard"};
}  // namespace taken

/// The shop's ownership flags.
namespace owned {
inline constexpr SavedFlag malise{"BuyMalise"};
inline constexpr SavedFlag torvin{"BuyTorvin"};
inline constexpr SavedFlag cap2{"BuyCab2"};
inline constexpr SavedFlag cap3{"BuyCab3"};
inline constexpr SavedFlag goggles2{"BuyGoogle2"};
}  // namespace owned

/// The number of the highest level finished.
inline constexpr SavedInt unlockstatus{"unlockstatus"};
inline constexpr int level_count = 15;

}  // namespace runner
