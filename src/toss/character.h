// The thrown character: each tap inside a shooter's band throws it higher, until it falls past one.
#pragma once

#include "shell/service.h"
#include "shell/sub_games.h"

namespace toss {

/// The heart of the toss game. It owns the speed that the shooters and the ground share, the other way.
class MoveShootedCharacter : public host::Component, public shell::RoundInPlay {
public:
    float distanceDeTir = 5;  ///< the size of a shooter's launch band, in units
    host::Ref<host::Body2D> rb;
    /// Units a second: the character moves at +speed, the shooters and the ground at -speed.
    static inline host::Static<float> speed{0};
    float fallingSpeed = 0;
    float shootingSpeed = 3;
    float FlyingTime = 1;  ///< real seconds
    host::Ref<host::Animator> Myanim;
    bool done = false;  ///< the run's end has begun
    host::Template Dash;
    host::Template Retry;
    host::Template MainMenu;
    static inline host::Static<float> currentHighDistance{0};  ///< the best height of this run, in metres
    host::Rgba night;
    host::Rgba day;
    host::Ref<shell::Service> service;

    static constexpr float metres_per_unit = 35;
    static constexpr float growth_limit = 20;  ///< the band stops growing once it is this big
    static constexpr float fall_limit = 6;     ///< units below a shooter that end the run
    static constexpr float night_height = 100;
    static constexpr float close_up_height = 23;
    /// While the view follows a climb or a fall, its half height is the character's height and this.
    static constexpr float camera_margin = 7;
    /// Whether `y` is in the band of a shooter at `shooter_y`, for a band of size `band`.
    static bool in_band(float y, float shooter_y, float band) {
        return y > shooter_y - 1.2f * band && y < shooter_y + band;
    }

    bool round_is_running() const override;
    /// The way out at any moment. A toss left in flight keeps its height, as one that ends does.
    void BackToTitle();

    void on_start() override;
    void on_frame() override;

private:
    void zoom_camera(float y);
    void launch(bool from_below);
    void show_close_ups(float y);
    void end_run();
    host::Routine fallDown();
    host::Routine GameOver();
};

/// The objects of a tag, in the order a tag search gives them.
std::vector<host::Ref<host::Object>> tagged(std::string_view tag);

}  // namespace toss
