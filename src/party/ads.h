// The party's way to the SDK.
#pragma once

#include "shell/bridge.h"

namespace party {

class Service_party : public shell::Bridge {
public:
    static constexpr int video_for_unlock = 31;
    static constexpr int video_for_new_game = 32;  ///< pays nothing

    static inline host::Static<int> order_num1{shell::no_order};  ///< the pending video order
    static inline host::Static<int> order_num2{shell::no_order};  ///< the pending comment order
    static inline host::Static<int> order_num3{shell::no_order};  ///< the last vibration's strength

    std::string name;

    Service_party() : Bridge(*order_num1, *order_num2, *order_num3) {}

    void CallShowAds() override;
    void GetCmCallback(std::string_view) override {}
    /// Leaves the party from its menu, and does nothing elsewhere.
    void GameExit() override;

    void on_create() override;

protected:
    void PayVideo(int order) override;
};

inline Service_party& service() {
    return host::main_camera().get<Service_party>();
}

/// Puts the party's bridge on the main camera when the scene starts.
class ShowAds : public host::Component {
public:
    void on_start() override { host::main_camera().add<Service_party>(); }
};

/// What games ask for ads. The first one lasts until the party is left.
class AdsControl : public host::Component {
public:
    static inline host::Ref<AdsControl> Instance;

    void showAds() { service().CallShowAds(); }
    void HideBanner() {}
    void ShowBanner() {}

    void on_create() override { host::keep_first(Instance, *this); }
};

/// Knows the parts of a game-over panel.
class ShowVideoBtn : public host::Component {
public:
    host::Ref<host::Object> Btn, win1, win2, win3, win4;

    void on_start() override;
};

}  // namespace party
