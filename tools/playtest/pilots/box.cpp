#include "party_arena/box/boxer.h"
#include "playtest/pilots/party_pilot.h"

namespace playtest {
namespace {

using namespace party_arena;

/// Punches as a quick player would: as soon as it sees the box free, which it sees a reaction time late.
/// The faces flip faster than anyone reacts, so it cannot pick one; and it leaves more than a second
/// between punches, so that it never gets dizzy.
class BoxPilot : public PartyPilot<BoxGameController> {
public:
    using PartyPilot::PartyPilot;

private:
    static constexpr float reaction = 0.25f;  // seconds

    void look() override { saw_it_free_ = seen_.see(game.is_free()); }

    void play_seat(const Seat& seat) override {
        // Unequal, so that seats played together take turns. Each is over the second that counts
        // punches towards dizziness.
        const float rest = 1.05f + 0.1f * party::slot_of(seat.colour);  // seconds
        const Boxplayer& boxer = seat.player()->get<Boxplayer>();
        if (saw_it_free_ && boxer.IsMove && boxer.Timer > rest)
            seat.tap();
    }

    Hindsight<bool> seen_{reaction};
    bool saw_it_free_ = false;
};

}  // namespace

std::unique_ptr<Pilot> box_pilot() {
    return pilot_if_present<BoxPilot, BoxGameController>();
}

}  // namespace playtest
