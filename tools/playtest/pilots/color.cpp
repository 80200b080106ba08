/*
 * Each frame a seat picks a goal from the tagged objects in the scene, then checks its own
 * movement before steering there. The goal is chosen afresh every time, but the stuck check keeps
 * a record per seat between frames. That check counts time in frames, so it has to run once a
 * frame for each seat.
 */
#include "party_arena/color/controller.h"
#include "playtest/pilots/party_pilot.h"

namespace playtest {
namespace {

using namespace host;
using namespace party_arena;

/// Paints the nearest tile that isn't its own yet, and runs for a bucket once it has a patch to cash in.
/// When something blocks it, it sidesteps for a moment.
class ColorPilot : public PartyPilot<ColorGameController> {
public:
    using PartyPilot::PartyPilot;

private:
    static constexpr int worth_cashing = 8;  ///< tiles

    struct Progress {
        Vec2 last_place;
        float still = 0;     ///< seconds without getting anywhere
        float sidestep = 0;  ///< seconds of sidestepping left
        float side = 1;
    };

    void play_seat(const Seat& seat) override {
        const Ref<Object>& player = seat.player();
        if (!player)
            return;
        const ColorPlayer& painter = player->get<ColorPlayer>();
        const Vec2 here = player->position2d();
        const std::optional<Vec2> goal = choose(painter, here);
        if (!goal)
            return;
        Vec2 way = normalized(*goal - here);
        Progress& progress = progress_[party::slot_of(seat.colour)];
        // Mostly sideways with a little forward push, so that it slides past the obstacle and
        // still gains ground.
        if (unstuck(progress, here, painter.IsSMove))
            way = normalized(perpendicular(way) * progress.side + way * 0.2f);
        seat.steer(way);
    }

    /// Whether it should sidestep now.
    static bool unstuck(Progress& progress, Vec2 here, bool free) {
        constexpr float frame = 1.0f / 60;
        if (progress.sidestep > 0) {
            progress.sidestep -= frame;
            return true;
        }
        // `last_place` is one frame old here, so 0.02 units a frame means that anything slower
        // than 1.2 units a second counts as still.
        const bool moved = glm::distance(here, progress.last_place) > 0.02f;
        progress.last_place = here;
        // Time in which the painter may not move is not counted, or it would sidestep as soon as
        // it was let go.
        progress.still = moved || !free ? 0 : progress.still + frame;
        if (progress.still < 0.3f)
            return false;
        progress.still = 0;
        progress.sidestep = 0.5f;
        // Sides alternate, so if one way round fails, the next attempt tries the other. From 1,
        // the first sidestep uses -1.
        progress.side = -progress.side;
        return true;
    }

    std::optional<Vec2> choose(const ColorPlayer& painter, Vec2 here) const {
        int own = 0;
        std::optional<Vec2> nearest_tile;
        for (const Ref<Object>& tile : find_all_tagged("ColorBlock")) {
            if (tile->name == painter.BlockName) {
                ++own;
                continue;
            }
            const Vec2 there = tile->position2d();
            if (!nearest_tile || glm::distance(here, there) < glm::distance(here, *nearest_tile))
                nearest_tile = there;
        }
        // A bucket outranks everything once 8 tiles are its own; with no bucket in the scene, the
        // choice falls through to rockets and tiles.
        if (own >= worth_cashing) {
            if (std::optional<Vec2> bucket = nearest("Finish", here))
                return bucket;
        }
        // Rockets are worth a detour only within 2.5 units: one at 2 wins even over a tile at 0.5,
        // one at 3 is ignored.
        if (std::optional<Vec2> rockets = nearest("Rocket", here);
            rockets && glm::distance(*rockets, here) < 2.5f)
            return rockets;
        return nearest_tile;
    }

    static std::optional<Vec2> nearest(std::string_view tag, Vec2 here) {
        std::optional<Vec2> found;
        for (const Ref<Object>& box : find_all_tagged(tag)) {
            const Vec2 there = box->position2d();
            if (!found || glm::distance(here, there) < glm::distance(here, *found))
                found = there;
        }
        return found;
    }

    std::array<Progress, 4> progress_{};
};

}  // namespace

std::unique_ptr<Pilot> color_pilot() {
    return pilot_if_present<ColorPilot, ColorGameController>();
}

}  // namespace playtest
