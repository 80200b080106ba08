#include "party_arena/ghost/ghosts.h"
#include "playtest/pilots/party_pilot.h"

namespace playtest {
namespace {

using namespace host;
using namespace party_arena;

/// Runs from the nearest ghost, keeping off the walls; once caught, it hunts the nearest player.
class GhostPilot : public PartyPilot<GhostGameController> {
public:
    using PartyPilot::PartyPilot;

private:
    static constexpr Vec2 yard_half{6.3f, 4.3f};

    void play_seat(const Seat& seat) override {
        if (const Ref<Object>& player = seat.player()) {
            // Among humans alone only the first flees; the others stand and wait for a ghost.
            if (leads_the_humans(seat.colour))
                run_from_ghosts(seat, player->position2d());
        } else if (GhostAiPlayer* ghost = own_ghost(seat.colour))
            hunt(seat, ghost->object().position2d());
    }

    void run_from_ghosts(const Seat& seat, Vec2 here) {
        Vec2 away{};
        for (const GhostAiPlayer* ghost : find_all<GhostAiPlayer>()) {
            const Vec2 offset = here - ghost->object().position2d();
            const float distance = std::max(glm::length(offset), 0.3f);
            away += normalized(offset) / (distance * distance);
        }
        // The walls push back harder the nearer they are, so it never runs into a corner.
        const Vec2 room = yard_half - glm::abs(here);
        away.x += glm::sign(-here.x) * 0.6f / std::max(room.x, 0.2f);
        away.y += glm::sign(-here.y) * 0.6f / std::max(room.y, 0.2f);
        seat.steer(sidestep(seat.colour, here, normalized(away)));
    }

    void hunt(const Seat& seat, Vec2 here) {
        std::optional<Vec2> prey;
        for (const Ref<Object>& player : find_all_tagged("Player")) {
            const Vec2 there = player->position2d();
            if (!prey || glm::distance(here, there) < glm::distance(here, *prey))
                prey = there;
        }
        if (prey)
            seat.steer(normalized(*prey - here));
    }

    /// Slides along whatever stops it.
    Vec2 sidestep(party::Colour colour, Vec2 here, Vec2 way) {
        Vec2& last = last_place_[party::slot_of(colour)];
        float& stuck = stuck_[party::slot_of(colour)];
        stuck = glm::distance(here, last) < 0.01f ? stuck + 1.0f / 60 : 0;
        last = here;
        return stuck > 0.2f ? normalized(perpendicular(way) + way * 0.3f) : way;
    }

    static GhostAiPlayer* own_ghost(party::Colour colour) {
        for (GhostAiPlayer* ghost : find_all<GhostAiPlayer>()) {
            if (!ghost->IsAIPlayer && ghost->HorizontalAxys == party::horizontal_axis(colour))
                return ghost;
        }
        return nullptr;
    }

    std::array<Vec2, 4> last_place_{};
    std::array<float, 4> stuck_{};
};

}  // namespace

std::unique_ptr<Pilot> ghost_pilot() {
    return pilot_if_present<GhostPilot, GhostGameController>();
}

}  // namespace playtest
