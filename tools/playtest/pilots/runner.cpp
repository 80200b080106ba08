#include <map>

#include "playtest/pilots/pilots.h"
#include "runner/level_flow.h"
#include "runner/steering.h"
#include "runner/track.h"

namespace playtest {
namespace {

using namespace host;
using namespace runner;

/// Where an obstacle stands on the tube, worked out once from its pose.
struct Spot {
    float at;          ///< metres along the tube
    float angle;       ///< degrees from the bottom, to the right
    float half_width;  ///< metres
};

/// Rides the tube: reads the obstacles ahead and holds the rider in a lane that is clear of them,
/// by finger or by tilt, and revives when a hit opens the fail panel.
class RunnerPilot : public Pilot {
public:
    explicit RunnerPilot(LevelManager& manager) : manager_(manager) {}

    void play(Hands& hands) override {
        if (const Object* choice = find_object("ChooseControl"); choice && choice->active())
            return hands.tap(0, find_ref("Touch"));
        if (manager_->FailPanal->active())
            return hands.tap(0, find_ref(manager_->KeySave->active() ? "SaveMe" : "SaveMe_Video"));
        if (!walker())
            return;
        lane_ = choose_lane();
        if (choosecontrol::tilt)
            hands.tilt(lane_ * MovePlayer1::touch_input);
        else if (choosecontrol::touch && lane_ != 0)
            hands.touch(1, {lane_ < 0 ? 90.0f : screen::width() - 90.0f, screen::height() * 0.3f});
    }

    bool game_has_ended() const override {
        return !manager_ ||
               (LevelComplete::instance && LevelComplete::instance->LevelCompletePannal->active());
    }

private:
    static constexpr float ride_radius = tube::radius - tube::ride_height;
    static constexpr float rider_radius = 0.45f;
    static constexpr float margin = 0.12f;
    static constexpr float seconds_ahead = 1.7f;
    static constexpr float wall_depth = 3;  ///< metres

    static Ref<Object> find_ref(std::string_view name) { return find_object(name); }

    SplineWalker* walker() const { return find_first<SplineWalker>(); }

    const Spot& spot_of(Object& obstacle) {
        auto found = spots_.find(&obstacle);
        if (found != spots_.end())
            return found->second;
        const Spline& spline = walker()->spline();
        const float at = static_cast<float>(spline.project(obstacle.position()) * spline.length());
        const Spline::Frame frame = spline.at_distance(at);
        const Vec3 local = glm::inverse(frame.rotation) * (obstacle.position() - frame.position);
        const Shape3D& shape = obstacle.get<Collider3D>().shape();
        const float half_width =
            std::holds_alternative<Cuboid>(shape) ? std::get<Cuboid>(shape).size.x / 2 : 0;
        return spots_[&obstacle] = {at, degrees(std::atan2(local.x, -local.y)), half_width};
    }

    bool blocks(const Spot& spot, int lane) const {
        const float apart = std::abs(radians(spot.angle - lane * tube::lane_angle)) * ride_radius;
        return apart < spot.half_width + rider_radius + margin;
    }

    /// Goes through the obstacles ahead in order. Where one blocks the lane in mind, it moves to the
    /// nearest lane that this one leaves free, if neither that lane nor any on the way there is blocked
    /// by an obstacle before it.
    int choose_lane() {
        SplineWalker& walking = *walker();
        const float here = static_cast<float>(walking.percent()) * walking.spline().length();
        const float reach = std::max(walking.speed, tube::pace) * seconds_ahead + 4;
        std::vector<const Spot*> ahead;
        for (const Ref<Object>& obstacle : find_all_tagged("Barrier")) {
            const Spot& spot = spot_of(*obstacle);
            if (spot.at > here - 1.5f && spot.at < here + reach)
                ahead.push_back(&spot);
        }
        std::ranges::sort(ahead, {}, &Spot::at);
        // Obstacles side by side are one wall with a gap.
        std::vector<std::vector<const Spot*>> walls;
        for (const Spot* spot : ahead) {
            if (walls.empty() || spot->at - walls.back().front()->at > wall_depth)
                walls.emplace_back();
            walls.back().push_back(spot);
        }
        const auto wall_blocks = [this](const std::vector<const Spot*>& wall, int lane) {
            return std::ranges::any_of(wall, [&](const Spot* spot) { return blocks(*spot, lane); });
        };

        // With nothing in the way, the nearest prize ahead, or else the middle lane, nearest to both sides.
        const auto clear_all_the_way = [&](int to) {
            for (int on = lane_;; on += to > on ? 1 : -1) {
                if (std::ranges::any_of(walls, [&](const auto& wall) { return wall_blocks(wall, on); }))
                    return false;
                if (on == to)
                    return true;
            }
        };
        int lane = lane_;
        if (const std::optional<int> prize = prize_lane(here, reach); prize && clear_all_the_way(*prize))
            lane = *prize;
        else if (clear_all_the_way(0))
            lane = 0;
        for (size_t i = 0; i < walls.size(); ++i) {
            if (!wall_blocks(walls[i], lane))
                continue;
            std::optional<int> goal;
            for (const int to : {lane - 1, lane + 1, lane - 2, lane + 2}) {
                if (!goal && to >= -1 && to <= 1 && !wall_blocks(walls[i], to))
                    goal = to;
            }
            if (!goal)
                break;  // what lies further on is for later
            // As far toward the gap as the walls before allow.
            const auto clear_before = [&](int on) {
                return std::none_of(walls.begin(), walls.begin() + static_cast<long>(i),
                                    [&](const auto& wall) { return wall_blocks(wall, on); });
            };
            const int step = *goal > lane ? 1 : -1;
            while (lane != *goal && clear_before(lane + step))
                lane += step;
            if (lane != *goal)
                break;
        }
        return lane;
    }

    /// The lane of the nearest power-up ahead, or else of the nearest coin.
    std::optional<int> prize_lane(float here, float reach) {
        for (const auto& tags : {std::vector<const char*>{"Magnet", "SkateBoard", "key", "bottle", "heart"},
                                 std::vector<const char*>{"coins"}}) {
            std::optional<std::pair<float, int>> nearest;
            for (const char* tag : tags) {
                for (const Ref<Object>& prize : find_all_tagged(tag)) {
                    const Spot& spot = spot_of(*prize);
                    if (spot.at > here + 2 && spot.at < here + reach &&
                        (!nearest || spot.at < nearest->first))
                        nearest = {spot.at, static_cast<int>(std::round(spot.angle / tube::lane_angle))};
                }
            }
            if (nearest)
                return nearest->second;
        }
        return std::nullopt;
    }

    Ref<LevelManager> manager_;
    std::map<const Object*, Spot> spots_;
    int lane_ = 0;
};

}  // namespace

std::unique_ptr<Pilot> runner_pilot() {
    return pilot_if_present<RunnerPilot, LevelManager>();
}

}  // namespace playtest
