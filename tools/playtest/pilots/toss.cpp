#include "playtest/pilots/pilots.h"
#include "toss/character.h"
#include "toss/sky_menu.h"
#include "toss/texts.h"

namespace playtest {
namespace {

using namespace toss;

/// Starts the run from the overlay, then taps each time the character falls back into the upper half of
/// the launch band: above the shooter, where a tap is safe. Once far into the night it stops.
class TossPilot : public Pilot {
public:
    explicit TossPilot(MoveShootedCharacter& character) : character_(character) {}

    void play(Hands& hands) override {
        ++frame_;
        if (!character_ || Global_Sky::GameOver)
            return;
        if (!TapTostart::affichscore) {
            if (const auto* overlay = host::find_first<TapTostart>())
                hands.tap(0, overlay->object());
            return;
        }
        // High enough: it lets the run end, as every run must.
        if (MoveShootedCharacter::currentHighDistance > enough)
            return;
        const host::Object* shooter = host::find_tagged("Shooter");
        if (!shooter || MoveShootedCharacter::speed >= 0 || frame_ - last_tap_ < rest_frames)
            return;
        const float above = character_->object().position().y - shooter->position().y;
        const float band = character_->distanceDeTir;
        if (above > low_part * band && above < high_part * band) {
            hands.touch(0, host::screen::size() * host::Vec2{0.4f, 0.55f});
            last_tap_ = frame_;
        }
    }

    bool game_has_ended() const override { return Global_Sky::GameOver; }

private:
    static constexpr int rest_frames = 3;
    static constexpr float low_part = 0.2f;  ///< of the band above the shooter
    static constexpr float high_part = 0.7f;
    /// Metres: well into the night sky.
    static constexpr float enough =
        1.5f * MoveShootedCharacter::night_height * MoveShootedCharacter::metres_per_unit;

    host::Ref<MoveShootedCharacter> character_;
    int frame_ = 0;
    int last_tap_ = -100;
};

}  // namespace

std::unique_ptr<Pilot> toss_pilot() {
    return pilot_if_present<TossPilot, MoveShootedCharacter>();
}

}  // namespace playtest
