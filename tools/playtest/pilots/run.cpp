/*
 * Decides, for one seat at a time, whether a runner should flip to the opposite side of the
 * course. Each decision first passes cheap checks on the runner's state, then rebuilds the solid
 * pieces as upright boxes and probes them ahead of the runner on both sides. The probes assume
 * that the run goes towards +x and that the two sides mirror each other about y = 0. Between
 * decisions only a countdown for each colour is kept, which spaces out the taps.
 */
#include "party_vehicles/run/controller.h"
#include "party_vehicles/run/course.h"
#include "party_vehicles/run/runner.h"
#include "playtest/pilots/party_pilot.h"

namespace playtest {
namespace {

using namespace party_vehicles;
using host::Vec2;

/// An upright box around something solid.
struct Solid {
    Vec2 low, high;

    bool spans_y(float y) const { return low.y <= y && y <= high.y; }
    bool spans_x(float x) const { return low.x <= x && x <= high.x; }
};

/// The course's solid pieces, read from the scene's poses.
std::vector<Solid> solids() {
    std::vector<Solid> all;
    for (const host::Collider2D* collider : host::find_all<host::Collider2D>()) {
        const host::Object& object = collider->object();
        // Runners have colliders too; without the layer test they would count as walls or ground.
        if (collider->is_trigger() || object.layer == runner_layer)
            continue;
        std::vector<Vec2> corners;
        std::visit(
            [&](const auto& shape) {
                using Shape = std::decay_t<decltype(shape)>;
                if constexpr (std::is_same_v<Shape, host::Box> || std::is_same_v<Shape, host::Capsule>) {
                    // Signs times half the size give the four corners, so a capsule counts as its
                    // full box, round ends included.
                    for (const Vec2 sign : {Vec2{-1, -1}, Vec2{1, -1}, Vec2{-1, 1}, Vec2{1, 1}})
                        corners.push_back(shape.centre + sign * shape.size / 2.0f);
                } else if constexpr (std::is_same_v<Shape, host::Circle>) {
                    for (const Vec2 sign : {Vec2{-1, -1}, Vec2{1, -1}, Vec2{-1, 1}, Vec2{1, 1}})
                        corners.push_back(shape.centre + sign * shape.radius);
                } else {
                    corners = shape.points;
                }
            },
            collider->shape());
        // Starts inside out, so the first corner sets both ends. A shape without points stays that
        // way and matches no span test.
        Solid solid{Vec2{1e9f}, Vec2{-1e9f}};
        for (const Vec2 corner : corners) {
            // Corners are turned into world space before the box is taken, so a 2 by 1 box turned
            // a quarter becomes 1 wide and 2 high.
            const Vec2 at = host::xy(object.to_world(host::xyz(corner)));
            solid.low = glm::min(solid.low, at);
            solid.high = glm::max(solid.high, at);
        }
        all.push_back(solid);
    }
    return all;
}

/// Flips each human's runner when its own side is blocked or falls away ahead and the other side is clear.
class RunPilot : public PartyPilot<RunGameController> {
public:
    using PartyPilot::PartyPilot;

private:
    // World units.
    static constexpr float look_ahead = 3.4f;  // a flip takes about this far to cross
    static constexpr float last_moment = 1.0f;
    static constexpr float body_half = 0.4f;
    static constexpr float landing = 3.4f;
    static constexpr float standing_reach = 0.8f;
    static constexpr float surface_reach = 1.2f;
    static constexpr int rest_frames = 20;

    /// How far ahead of `from` something stands in the way at the runner's feet, middle or head.
    static std::optional<float> blocked(const std::vector<Solid>& course, Vec2 from, float reach) {
        std::optional<float> nearest;
        for (const Solid& solid : course) {
            const bool in_line =
                std::ranges::any_of(std::array{-body_half, 0.0f, body_half},
                                    [&](float level) { return solid.spans_y(from.y + level); });
            // Measured to the left edge, so a piece the runner is already under, over or inside is
            // not ahead and does not count.
            const float distance = solid.low.x - from.x;
            if (in_line && distance > 0 && distance <= reach && (!nearest || distance < *nearest))
                nearest = distance;
        }
        return nearest;
    }

    /// Whether there is a surface within `reach` below (`down` -1) or above (+1) that point.
    static bool surface(const std::vector<Solid>& course, Vec2 at, float down, float reach) {
        return std::ranges::any_of(course, [&](const Solid& solid) {
            // Negative when the point is past that face, as inside the solid, which then offers no
            // surface. With the point at y 1 and a top at 0.5, it is 0.5.
            const float near_side = down < 0 ? at.y - solid.high.y : solid.low.y - at.y;
            return solid.spans_x(at.x) && near_side >= 0 && near_side <= reach;
        });
    }

    void play_seat(const Seat& seat) override {
        const host::Ref<host::Object>& body = seat.player();
        if (!body)
            return;
        const PlayerScript& runner = body->get<PlayerScript>();
        if (!runner.IsSMove || !runner.IsGrounded || runner.IsSpeedUp == 1)
            return;
        // A tap sets this to 20: the next 19 calls that get this far return, and the 20th goes on.
        // Calls that returned above do not lower it.
        int& resting = rest_[party::slot_of(seat.colour)];
        // Only from a stand, and not again while the last flip is still under way.
        if (resting > 0 && --resting > 0)
            return;
        const std::vector<Solid> course = solids();
        const Vec2 at = body->position2d();
        // A count of 0 means the runner's own surface is below it, otherwise above.
        const float towards_own = runner.NumCount == 0 ? -1.0f : 1.0f;
        if (!surface(course, at, towards_own, standing_reach))
            return;

        const std::optional<float> wall = blocked(course, at, look_ahead);
        bool danger = wall.has_value();
        // Three probes inside the look-ahead distance; one without a surface near the runner's own
        // side is enough for danger.
        for (const float ahead : {1.2f, 2.2f, 3.2f})
            danger = danger || !surface(course, at + Vec2{ahead, 0}, towards_own, surface_reach);
        if (!danger)
            return;
        const float other_y = -at.y;
        // For a runner at x 10, there must be a surface by x 13.4 on the other side, and no left
        // edge after 11.5 up to 15.5.
        const bool clear = surface(course, {at.x + landing, other_y}, -towards_own, surface_reach) &&
                           !blocked(course, {at.x + 1.5f, other_y}, 4).has_value();
        // A wall nearer than 1 unit forces the flip even if the other side is not clear. A gap
        // alone never does; the choice is made afresh on the next call.
        if (clear || (wall && *wall < last_moment)) {
            seat.tap();
            resting = rest_frames;
        }
    }

    // Indexed by colour slot; zero at the start, so the first flip need not wait.
    std::array<int, 4> rest_{};
};

}  // namespace

std::unique_ptr<Pilot> run_pilot() {
    return pilot_if_present<RunPilot, RunGameController>();
}

}  // namespace playtest
