#include "duel/fighter.h"
#include "duel/round.h"
#include "playtest/pilots/pilots.h"

namespace playtest {
namespace {

using namespace duel;
using host::Object;
using host::Ref;

/// Kicks each human fighter when it stands on its foot and the other is in reach, and closes the gap
/// when it is not.
class DuelPilot : public Pilot {
public:
    explicit DuelPilot(ScoringSystem& score) : score_(score) {}

    void play(Hands& hands) override {
        ++frame_;
        const auto* one = host::find_first<VoPlayerController>();
        const auto* two = host::find_first<PlayerTwoController>();
        if (!one || !two)
            return;
        play_seat(hands, 0, *one, *two, find_button("Push_One"), last_one_);
        if (score_->ButtonPlayerTwo && score_->ButtonPlayerTwo->active())
            play_seat(hands, 1, *two, *one, find_button("Push_Two"), last_two_);
    }

    bool game_has_ended() const override { return !score_ || score_->ContinueButton->active(); }

private:
    static constexpr int rest_frames = 50;   ///< between two kicks of one fighter
    static constexpr int patience = 150;     ///< frames out of reach before it closes in anyway
    static constexpr float reach = 2.4f;     ///< units between the bodies
    static constexpr float upright = 1.25f;  ///< the body this far above the lower leg

    static Ref<Object> find_button(std::string_view name) { return host::find_object(name); }

    void play_seat(Hands& hands, int finger, const FighterController& own, const FighterController& other,
                   const Ref<Object>& button, int& last) {
        const host::Vec2 body = own.object().child(0).position2d();
        const host::Vec2 leg = own.object().child(2).position2d();
        const float gap = std::abs(other.object().child(0).position2d().x - body.x);
        const bool ready = own.InContact && body.y - leg.y > upright && frame_ - last > rest_frames;
        if (ready && (gap < reach || frame_ - last > patience)) {
            hands.tap(finger, button);
            last = frame_;
        }
    }

    Ref<ScoringSystem> score_;
    int frame_ = 0;
    int last_one_ = 0;
    int last_two_ = 0;
};

}  // namespace

std::unique_ptr<Pilot> duel_pilot() {
    return pilot_if_present<DuelPilot, ScoringSystem>();
}

}  // namespace playtest
