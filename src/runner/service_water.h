// The runner's bridge to the SDK: its own slots, payouts and back key.
#pragma once

#include "shell/bridge.h"

namespace runner {

class Service_water : public shell::Bridge {
public:
    static constexpr int video_for_coins = 11;
    static constexpr int video_for_drinks = 12;
    static constexpr int video_for_revive = 13;
    static constexpr int video_for_triple_coins = 15;
    static constexpr int video_for_spin = 16;
    static constexpr int video_for_gift = 17;

    static inline host::Static<int> order_num1{shell::no_order};  ///< the pending video order
    /// The pending comment order, and the strength of the last vibration.
    static inline host::Static<int> order_num2{shell::no_order};

    host::Ref<host::Object> levelSelected;  ///< the level select page of the menu

    Service_water() : Bridge(*order_num1, *order_num2, *order_num2) {}

    /// Leaves for the hub from the menu, unless the level select page is up.
    void GameExit() override;

    void on_create() override;

protected:
    void PayVideo(int order) override;
};

/// The bridge on the main camera.
inline Service_water& service_water() {
    return host::main_camera().get<Service_water>();
}

/// Stops the menu's music and goes to the hub by the saved UI type.
void leave_for_hub(shell::Bridge& bridge);

}  // namespace runner
