// Rides the speed race: starts it, then rolls into whichever AI rider is closest ahead to knock it off.
#include "slide_races/speed_race.h"
#include "playtest/pilots/pilots.h"

namespace playtest {
namespace {

using namespace host;
using namespace slide_races;

constexpr int finger = 0;
constexpr float hunt_range = 30;  // units ahead
constexpr float most_drag = 30;   // pixels a frame

class SpeedRacePilot : public Pilot {
public:
    explicit SpeedRacePilot(Global_newFly& race) : race_(race) {}

    void play(Hands& hands) override {
        if (!Global_newFly::GameStarted) {
            hands.tap(finger, find_object("StartTheGame"));
            return;
        }
        const Object& pivot = race_.SplineFollowerObject->child(0);
        const float roll = delta_angle(0, pivot.local_euler().z);
        const float drag =
            std::clamp((wanted_roll() - roll) / pivot.get<PlayerController_newFly>().RotatingSpeedMobile,
                       -most_drag, most_drag);
        const Vec2 middle = screen::size() / 2.0f;
        if (!hands.is_down(finger) || std::abs(x_ - middle.x) > middle.x * 0.8f) {
            x_ = middle.x;  // lift and put the finger down in the middle again
            if (hands.is_down(finger))
                return;
            hands.touch(finger, middle);
            return;
        }
        x_ += drag;
        hands.touch(finger, {x_, middle.y});
    }

    bool game_has_ended() const override { return Global_newFly::OurPlayerFinishLvl > 0; }

private:
    /// The roll at which the nearest AI rider ahead is, or upright.
    float wanted_roll() const {
        const Object& player = *race_.SplineFollowerObject;
        const SplineFollower* own = player.find<SplineFollower>();
        if (!own)
            return 0;
        const Spline& spline = own->spline();
        float nearest = hunt_range;
        float roll = 0;
        for (const Ref<Object>& ai : find_all_tagged("Ai")) {
            const SplineFollower* follower = ai->find<SplineFollower>();
            if (!follower)
                continue;
            const float ahead = static_cast<float>(follower->percent() - own->percent()) * spline.length();
            if (ahead < -1 || ahead > nearest)
                continue;
            nearest = ahead;
            roll = delta_angle(0, ai->child(0).local_euler().z);
        }
        return std::clamp(roll, -PlayerController_newFly::roll_limit, PlayerController_newFly::roll_limit);
    }

    Global_newFly& race_;
    float x_ = 0;
};

}  // namespace

std::unique_ptr<Pilot> speed_race_pilot() {
    return pilot_if_present<SpeedRacePilot, Global_newFly>();
}

}  // namespace playtest
