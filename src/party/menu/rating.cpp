/*
 * Decides from two saved numbers whether the menu asks for a rating. CheckRate raises the visit
 * count as far as 2, RateScript shows its prompt at exactly 2, and the answer moves the count to 1
 * or 3.
 */
#include "party/menu/rating.h"

#include "party/options.h"
#include "shell/global_value.h"

namespace party {

using namespace host;

namespace {

constexpr shell::SavedInt visits{"RateCount"};
constexpr shell::SavedInt times_shown{"RandomCount"};
constexpr int prompt_due = 2;
constexpr int answered = 3;

void show_all(const std::vector<Ref<Object>>& wording, Object& button) {
    for (const Ref<Object>& part : wording)
        part->show();
    button.show();
}

}  // namespace

void CheckRate::on_create() {
    RateCount = visits;
}

void CheckRate::on_start() {
    if (RateCount == 0 || RateCount == 1)
        visits = ++RateCount;
}

void RateScript::on_create() {
    RateCount = visits;
    RandomCount = times_shown;
}

void RateScript::on_start() {
    if (RateCount != prompt_due)
        return;
    if (RandomCount == 0) {
        show_all(Text1, *LaterButton);
        times_shown = 1;
    } else if (RandomCount == 1) {
        show_all(Text2, *NoButton);
    }
    play_sound(OpenPanelSound);
}

// From 1, CheckRate can raise the count to 2 again, and the prompt returns with its second
// wording.
void RateScript::Later() {
    visits = prompt_due - 1;
    store().save();
    play_sound(ButtonBack);
    haptic_selection();
}

// A count of 3 is neither raised nor due, so the prompt stays away.
void RateScript::AnswerForGood(Clip sound) {
    visits = answered;
    play_sound(sound);
    haptic_selection();
}

}  // namespace party
