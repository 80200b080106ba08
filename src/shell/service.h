// The bridge of the hubs and of most sub-games, with its payouts and its back key.
#pragma once

#include "shell/bridge.h"
#include "shell/sub_games.h"

namespace shell {

class Service : public Bridge {
public:
    /// The video orders that pay something.
    static constexpr int video_for_coins = 1;
    static constexpr int video_for_gift = 2;
    static constexpr int video_for_skin = 3;
    /// What `video_for_coins` adds to the hub's coins.
    static constexpr int video_coins = 500;

    static inline host::Static<int> order_num1{no_order};  ///< the pending video order
    static inline host::Static<int> order_num2{no_order};  ///< the pending comment order
    static inline host::Static<int> order_num3{no_order};  ///< the last vibration's strength

    host::Ref<SkinPicker> playerController;

    Service() : Bridge(*order_num1, *order_num2, *order_num3) {}

    void CallInGame() override {}
    /// Where the back key leads depends on the scene.
    void GameExit() override;

    void on_create() override;

protected:
    void PayVideo(int order) override;
    void PayComment(int order) override;

private:
    void UnlockSkin();
};

/// The ways home, for buttons in a sub-game's scenes.
class Back : public host::Component {
public:
    host::Ref<Service> service;

    void BackToMainUI();  ///< from the hook game
    void BackMainUI();    ///< from the duel
    void BaMainUI() { service->ReturnToHub(); }
};

/// An interstitial whenever its object is shown.
class CallShowAdsOnce : public host::Component {
public:
    void on_enable() override;
};

/// The bridge on the main camera.
inline Service& service() {
    return host::main_camera().get<Service>();
}

/// Adds "Main Camera" with the bridge on it.
Service& add_service_camera(float orthographic_size = 5);

}  // namespace shell
