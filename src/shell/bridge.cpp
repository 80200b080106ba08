/*
 * Passes requests to the platform's activity and turns its text answers into payments and saved
 * settings. Answers enter at on_message, which picks a handler by the callback's name or stores a
 * plain number through the table. Video and comment orders are kept in slots between request and
 * answer, and the derived class decides what a video order pays.
 */
#include "shell/bridge.h"

#include "shell/global_value.h"
#include "shell/saved_text.h"

namespace shell {

using namespace host;

namespace {

constexpr int comment_for_coins = 1;
constexpr int comment_coins = 5000;

/// The callbacks that only hand over a number.
constexpr std::pair<std::string_view, const SavedInt*> value_callbacks[]{
    {"GetValueOfVideoCallback", &GlobalValue::VideoAppear},
    {"GetValueOfCommentCallback", &GlobalValue::CommentAppear},
    {"GetUIType", &GlobalValue::UITpyeAppear},
    {"GetShowAdsLevel", &GlobalValue::GetShowAdsLevel},
    {"GetPercentCallback", &GlobalValue::GetNoTest_BL},
};

}  // namespace

void Bridge::on_create() {
    GlobalValue::LoadRecords();
    // A slow motion that a scene left behind ends here, its shortened physics step with it.
    set_time_scale(1);
    set_fixed_step(default_fixed_step);
    CallVideoAppeared();
    CallCommentAppeared();
}

void Bridge::CallVideo(int num) {
    // Stored before the call, so that even an immediate answer finds its number. A new request
    // overwrites one still waiting.
    video_slot_ = num;
    call_activity("show_Inter_Video_Ad", num);
}

void Bridge::CallComment(int num) {
    comment_slot_ = num;
    call_activity("show_Cm_Dialog", num);
}

void Bridge::CallShowPhoneShake(int a) {
    vibration_slot_ = a;
    call_activity("show_Phone_Vibrator", a);
}

void Bridge::on_message(std::string_view callback, std::string_view text) {
    if (callback == "GetVideoCallback")
        return GetVideoCallback(text);
    if (callback == "GetCmCallback")
        return GetCmCallback(text);
    if (callback == "GameExit")
        return GameExit();
    if (callback == "OpenInfo")
        return OpenInfo();
    for (const auto& [name, saved] : value_callbacks) {
        // Text that is not a number leaves the saved value as it was, and an unknown name changes
        // nothing.
        if (const std::optional<int> value = parse_number<int>(text); value && name == callback)
            *saved = *value;
    }
}

void Bridge::GetVideoCallback(std::string_view text) {
    // The slot is emptied as the order is taken, so a repeated "true" arrives with no_order
    // instead of the old number. Any other answer leaves the order in its slot.
    if (parse_bool(text) == true)
        PayVideo(std::exchange(video_slot_, no_order));
}

void Bridge::GetCmCallback(std::string_view text) {
    if (parse_bool(text) != true)
        return;
    PayComment(std::exchange(comment_slot_, no_order));
    CallCommentAppeared();
}

// Order 1 adds 5000 coins and order 2 opens the gate; any other number, no_order included, pays
// nothing here.
void Bridge::PayComment(int order) {
    if (order == comment_for_coins)
        GlobalValue::Coin += comment_coins;
    if (order == comment_for_gate)
        GlobalValue::OpenCommentGate();
}

void Bridge::OpenInfo() {
    // A scene without the canvas or without the panel ignores the request.
    const Object* canvas = find_object("Canvas");
    if (Object* information = canvas ? canvas->find_child("Information") : nullptr)
        information->show();
}

void Bridge::ReturnToHub() {
    CallUIType();
    load_hub();
}

void load_hub() {
    if (GlobalValue::UITpyeAppear == 1)
        load_scene("MainUI");
    if (GlobalValue::UITpyeAppear == 2)
        load_scene("MainUI2");
}

}  // namespace shell
