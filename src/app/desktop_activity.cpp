/*
 * Turns named requests from the game into overlays on a desktop. A request for a toast or a
 * question ends in show_overlay, which keeps one canvas of each kind, in toast_ or dialog_. The
 * answer about a video or a comment goes back to the game as the text "true" or "false" under a
 * callback name, while the exit question calls quit_. A name without a branch of its own is passed
 * on to offers_.
 */
#include "app/desktop_activity.h"

#include "kit/kit.h"

namespace app {

using namespace host;

namespace {

constexpr int dialog_order = 100;
// One above the dialog's order, so a toast stays readable over an open question.
constexpr int toast_order = 101;
constexpr float toast_seconds = 2;

/// Replaces `overlay` with a canvas over everything, which outlives scenes.
void show_overlay(Ref<Object>& overlay, std::string name, int order,
                  const std::function<void(Object&)>& fill) {
    if (overlay)
        overlay->destroy();
    // The builder holds order and fill by reference, so it has to run before this function
    // returns.
    overlay = spawn({std::move(name), [&](Object& canvas) {
                         canvas.add<Rect>();
                         canvas.add<Canvas>(order);
                         canvas.keep_across_scenes();
                         fill(canvas);
                     }});
}

// Only the pointer is kept, so the name must outlive the dialog. The string literals passed by
// call do.
std::function<void(bool)> answer_through(const char* callback) {
    return [callback](bool yes) { answer_app(callback, yes ? "true" : "false"); };
}

}  // namespace

void DesktopActivity::call(std::string_view method, const ActivityArgument& argument) {
    if (method == "showToast") {
        show_toast(std::get<std::string>(argument));
    } else if (method == "show_Inter_Video_Ad") {
        ask({"奖励视频", "这里本该播放一段视频", "已看完", answer_through("GetVideoCallback")});
    } else if (method == "show_Cm_Dialog") {
        ask({"商店评论", "这里本该打开商店评论", "已评论", answer_through("GetCmCallback")});
    } else if (method == "gameExit") {
        ask({"退出游戏", "确定要退出吗？", "退出", [this](bool yes) {
                 if (yes)
                     quit_();
             }});
    } else {
        offers_.answer(method);
    }
}

void DesktopActivity::ask(const Question& question) {
    show_overlay(dialog_, "ActivityDialog", dialog_order, [&](Object& canvas) {
        const kit::Dialog dialog = kit::add_dialog(canvas, "Dialog", question.heading, {600, 360});
        dialog.root.show();
        kit::add_label(dialog.panel, "Text", question.text, kit::plain(40), {{0, 40}});
        for (const bool yes : {false, true}) {
            const kit::ButtonDef look{.text = yes ? question.yes : "取消",
                                      .paint = yes ? kit::green : kit::grey,
                                      .size = {240, 96}};
            // Centres at -132 and 132 with a width of 240 leave a gap of 24 between the buttons.
            kit::add_button(dialog.panel, yes ? "Yes" : "No", look, {{yes ? 132 : -132, -85}})
                .on_click([&canvas, yes, answer = question.answer] {
                    // A canvas already due for destruction gives no second answer. The handler
                    // owns a copy of the answer, because the question passed to ask is gone by the
                    // time of a click.
                    if (!canvas.doomed())
                        answer(yes);
                    canvas.destroy();
                });
        }
    });
}

void DesktopActivity::show_toast(const std::string& text) {
    show_overlay(toast_, "Toast", toast_order, [&](Object& canvas) {
        Label& label = kit::add_pill(canvas, "Pill", text, {640, 68}, {{0, 150}, anchor::bottom});
        Object& pill = *label.object().parent();
        // The pill fits its text: a label 300 wide gives 380, and one wider than max_width counts
        // as max_width.
        pill.get<Rect>().set_size({std::min(label.width(), label.max_width) + 80, 68});
        // A toast stands over buttons and their words: nothing of them may read through it.
        pill.get<Sprite>().colour = kit::ink.with_alpha(0.95f);
        CanvasGroup& group = canvas.add<CanvasGroup>();
        // The group on the canvas fades pill and text together. The toast is gone after about 2.3
        // seconds of real time, whatever the game's clock does.
        tween::number(group, group.alpha, 0, 0.3f).delay(toast_seconds).real_time().on_complete([&canvas] {
            canvas.destroy();
        });
    });
}

}  // namespace app
