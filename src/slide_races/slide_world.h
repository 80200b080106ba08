// A slide and what it stands in: the level file of a slide race, and the world built from it.
#pragma once

#include "kit/kit.h"
#include "kit/slide_tube.h"

namespace slide_races {

struct SlideLevel {
    struct Obstacle {
        float at;    ///< world units along the slide
        float roll;  ///< degrees from the bottom, positive to the right
        std::string kind;
    };
    struct Island {
        host::Vec2 at;
        float radius;
        int palms;
    };

    std::string name;
    std::shared_ptr<const host::Spline> spline;
    float slide_end = 0;    ///< where the tube stops and the fall into the pool begins, along the slide
    bool pool_tail = true;  ///< the slide's last two points lead down into the pool; else the pool lies ahead
    float road_speed = 7;   ///< in the speed race, the player's start speed
    float fly_speed = 14;
    float falling_speed = 1;
    float falling_growth = 0.05f;
    float max_roll = 120;
    float roll_gain = 260;  ///< degrees of roll for a swipe across the screen
    int riders = 5;
    double grid_start = 0.01;
    double grid_step = 0.01;
    kit::TubeDef tube;
    host::Sky sky;
    std::vector<std::pair<float, float>> shortcuts;
    std::vector<Obstacle> obstacles;
    std::vector<Island> islands;
    std::vector<float> ai_speeds;  ///< the speed race's, one a rider

    /// The pool at the foot of the slide; its water is at height 0.
    host::Vec3 pool() const;
};

/// assets/levels/slide_races/NAME.toml.
SlideLevel load_slide_level(std::string_view name);

inline constexpr float pool_radius = 10;
inline constexpr float rider_size = 1.3f;       ///< across a rider's ring
inline constexpr float rider_clearance = 0.2f;  ///< of the ring's underside above the slide
inline constexpr float sea_level = -1.5f;

/// The sea, the islands, the slide on its pillars, the obstacles and the pool, under one root.
/// The slide is tagged "Road", obstacles and the sea "Gameover", the pool's water "Water".
host::Object& add_slide_world(const SlideLevel& level, host::Camera& camera);

/// Shows the video buttons while the video flag is 1 and hides them while it is 0; other values leave
/// them as they are.
void show_while_videos_offered(std::initializer_list<host::Ref<host::Object>> buttons);

/// A word in the world that fades out while it passes behind the top bar of the race's screen (the
/// rank, the progress, the clock), so that it never reads through them.
class ClearOfTheTopBar : public host::Component {
public:
    host::Ref<host::Label> word;
    float bar = 300;  ///< pixels at the top of the screen
    float fade = 80;  ///< pixels below the bar over which it fades

    void on_late_frame() override;
};

/// An arch over the slide at `at` units along it, with a word on its beam.
host::Object& add_arch(host::Object& parent, const SlideLevel& level, float at, std::string_view word,
                       host::Paint paint);

/// A trigger box across the slide at `at` units along it, deep enough for the fastest rider.
host::Object& add_gate(host::Object& parent, std::string name, const SlideLevel& level, float at,
                       std::string tag = {});

}  // namespace slide_races
