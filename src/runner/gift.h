// The runner's daily gift: the shell's gift, paid into the runner's wallet.
#pragma once

#include "shell/daily_gift.h"

namespace runner {

namespace Velda {

/// Shares its saved time with the hub's timer, so a claim in either restarts both.
class DailyRewardController_water : public shell::GiftTimer {
public:
    static inline host::Ref<DailyRewardController_water> Instance;

    void on_create() override { host::keep_first(Instance, *this); }
};

class RewardUIController_water : public shell::GiftPopup {
public:
    host::Ref<host::Object> modeCharacter;  ///< the menu's rider, hidden behind the popup

    RewardUIController_water();

    void on_enable() override;
    void on_disable() override;

protected:
    void on_credited() override;
};

}  // namespace Velda

class RewardUIManager_water : public shell::GiftButton {
public:
    static inline host::Ref<RewardUIManager_water> instance;

    void on_create() override;

protected:
    shell::GiftTimer& timer() const override;
    void request_video() override;
};

}  // namespace runner
