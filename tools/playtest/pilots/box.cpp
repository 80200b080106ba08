#include "party_arena/box/boxer.h"
#include "playtest/pilots/party_pilot.h"

namespace playtest {
namespace {

using namespace party_arena;

/// Punches as a good face comes up, and never so often that it gets dizzy.
class BoxPilot : public PartyPilot<BoxGameController> {
public:
    using PartyPilot::PartyPilot;

private:
    void play_seat(const Seat& seat) override {
        const bool fresh_prize = game.is_free() && game.BlockCount >= 3 && game.PressTimer < 0.08f;
        const float rest =
            1.1f + 0.4f * party::slot_of(seat.colour);  // seconds; unequal, so that seats take turns
        if (fresh_prize && seat.player()->get<Boxplayer>().Timer > rest)
            seat.tap();
    }
};

}  // namespace

std::unique_ptr<Pilot> box_pilot() {
    return pilot_if_present<BoxPilot, BoxGameController>();
}

}  // namespace playtest
