// The protocol with the publisher's SDK. The hub, the party and the runner each put a thin class on it.
#pragma once

#include "host/host.h"

namespace shell {

/// An order slot with no request pending.
inline constexpr int no_order = 99;
/// The comment order that opens the comment gate for good.
inline constexpr int comment_for_gate = 2;

/// Sits on the main camera. A request keeps its number in a slot that outlives the scene, and a
/// "true" answer pays by that number.
class Bridge : public host::Component {
public:
    void CallVideoAppeared() { host::call_activity("get_Show_Video_Button"); }
    void CallCommentAppeared() { host::call_activity("get_Show_Cm_Button"); }
    void CallUIType() { host::call_activity("get_UI_Type"); }
    void CallShowAdsLevel() { host::call_activity("get_Show_Ad_Level"); }
    void CallGetNoTest_BL() { host::call_activity("get_NoTest_BL"); }
    void CallVideo(int num);
    void CallComment(int num);
    void CallShowPhoneShake(int a);
    void CallShowToast(std::string text) { host::call_activity("showToast", std::move(text)); }
    virtual void CallShowAds() { host::call_activity("show_Inter_Ad"); }
    void CallInMenu() { host::call_activity("in_Maps_Screen"); }
    virtual void CallInGame() { host::call_activity("in_Game_Screen"); }
    void OpenMoreGame() { host::call_activity("KR_MoreGame"); }

    void GetVideoCallback(std::string_view text);
    virtual void GetCmCallback(std::string_view text);
    /// The device's back key.
    virtual void GameExit() = 0;
    void OpenInfo();

    /// Asks for the UI type, and at once loads the hub of the type that is already saved.
    void ReturnToHub();

    void on_create() override;
    void on_message(std::string_view callback, std::string_view text) override;

protected:
    Bridge(int& video_slot, int& comment_slot, int& vibration_slot)
        : video_slot_(video_slot), comment_slot_(comment_slot), vibration_slot_(vibration_slot) {}

    /// The scene that asked may be gone by now.
    virtual void PayVideo(int order) = 0;
    virtual void PayComment(int order);

private:
    int& video_slot_;
    int& comment_slot_;
    int& vibration_slot_;
};

/// Loads "MainUI" or "MainUI2" by the saved UI type, and nothing for any other.
void load_hub();

}  // namespace shell
