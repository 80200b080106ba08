// What stands in for a phone's SDK on a desktop: toasts, the exit dialog, and plain dialogs in
// place of videos and comments. It shows no ads and uses no network.
#pragma once

#include "host/host.h"

namespace app {

class DesktopActivity : public host::Activity {
public:
    DesktopActivity(host::Offers offers, std::function<void()> quit)
        : offers_(offers), quit_(std::move(quit)) {}

    void call(std::string_view method, const host::ActivityArgument& argument) override;

private:
    struct Question {
        std::string heading;
        std::string text;
        std::string yes;
        std::function<void(bool)> answer;
    };

    /// A new question replaces one that is still open.
    void ask(const Question& question);
    void show_toast(const std::string& text);

    host::Offers offers_;
    std::function<void()> quit_;
    host::Ref<host::Object> dialog_;
    host::Ref<host::Object> toast_;
};

}  // namespace app
