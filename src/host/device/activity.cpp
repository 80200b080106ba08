/*
 * Carries answers from the activity to the app. `queue()` collects them, and `deliver()` later
 * sends them in order to the components on the main camera's object; `Offers` makes such answers
 * itself.
 */
#include "host/device/activity.h"

#include "host/render/camera.h"
#include "host/scene/world.h"

namespace host {

void Offers::answer(std::string_view method) const {
    if (method == "get_Show_Video_Button")
        answer_app("GetValueOfVideoCallback", videos ? "1" : "0");
    else if (method == "get_Show_Cm_Button")
        answer_app("GetValueOfCommentCallback", comments ? "1" : "0");
    else if (method == "get_UI_Type")
        answer_app("GetUIType", std::to_string(ui_type));
}

void ActivityLink::queue(std::string callback, std::string text) {
    answers_.emplace_back(std::move(callback), std::move(text));
}

void ActivityLink::deliver() {
    // A scene that has not started may not have its bridge yet.
    if (World::get().fresh())
        return;
    // The queue is emptied first, so an answer queued by a handler waits for the next call.
    // Without a main camera the answers are dropped.
    for (const auto& answer : std::exchange(answers_, {})) {
        if (const Ref<Camera> camera = Camera::main)
            camera->object().send([&](Component& each) { each.on_message(answer.first, answer.second); });
    }
}

}  // namespace host
