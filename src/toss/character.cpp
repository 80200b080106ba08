/*
 * Runs a toss from first tap to end screen. on_frame moves the body by the shared speed, zooms the
 * camera, tests a tap against each shooter and updates the score. A tap inside the band calls
 * launch, which raises the speeds and starts fallDown; that routine later turns speed negative.
 * Falling past the limit goes through end_run to GameOver, which sets the Global_Sky flag that
 * stops the flight part of on_frame.
 */
#include "toss/character.h"

#include "toss/sky_menu.h"
#include "toss/sound.h"
#include "toss/texts.h"

namespace toss {

using namespace host;

namespace {

constexpr float zoom_rate = 300;

void show_images(std::string_view tag, bool shown) {
    for (const Ref<Object>& image : tagged(tag))
        image->get<Sprite>().set_enabled(shown);
}

// Silent when there is no PelloGameMusic instance.
void play(int clip) {
    if (PelloGameMusic::_instance)
        PelloGameMusic::_instance->Music(clip);
}

/// Keeps the run's best height, if it beats the saved one.
void save_best() {
    if (store().get_float("BestScore") < MoveShootedCharacter::currentHighDistance)
        store().set_float("BestScore", MoveShootedCharacter::currentHighDistance);
}

}  // namespace

std::vector<Ref<Object>> tagged(std::string_view tag) {
    return find_all_tagged(tag);
}

bool MoveShootedCharacter::round_is_running() const {
    return TapTostart::affichscore && !Global_Sky::GameOver;
}

void MoveShootedCharacter::on_start() {
    service = find_object("Main Camera")->get<shell::Service>();
    // This and speed are static, not part of one instance, so each run has to reset them.
    currentHighDistance = 0;
    shootingSpeed = 3;
    speed = 0;
    rb = object().get<Body2D>();
    FlyingTime = 1;
    Myanim = object().find_in_children<Animator>();
}

void MoveShootedCharacter::on_frame() {
    const float y = object().position().y;
    if (Global_Sky::GameOver) {
        rb->set_velocity({0, 0});
    } else {
        rb->set_velocity({0, *speed});
        zoom_camera(y);
        if (input::pointer_pressed()) {
            for (const Ref<Object>& shooter : tagged("Shooter")) {
                const float shooter_y = shooter->position().y;
                // With a band of 5 and the shooter at 0, a tap counts for heights between -6 and
                // 5. Exactly level with the shooter, neither branch applies and the tap does
                // nothing.
                if (in_band(y, shooter_y, distanceDeTir) && y != shooter_y)
                    launch(y < shooter_y);
                else if (!in_band(y, shooter_y, distanceDeTir) && y < shooter_y - fall_limit && !done)
                    end_run();
            }
        }
        // The fall limit is also tested without a tap; done keeps the ending from starting twice.
        for (const Ref<Object>& shooter : tagged("Shooter")) {
            if (y < shooter->position().y - fall_limit && !done)
                end_run();
        }
        // Heights below 0 score 0; height 10 gives 350.
        Global_Sky::Score = y < 0 ? 0.0f : y * metres_per_unit;
        show_close_ups(y);
    }
    if (Global_Sky::Score > currentHighDistance)
        currentHighDistance = *Global_Sky::Score;
    // One easing at a time: each frame's new tween takes over from the last, so they never pile up.
    Camera& camera = main_camera().get<Camera>();
    tween::stop(camera);
    tween::colour(camera, camera.background, y > night_height ? night : day, 2);
}

void MoveShootedCharacter::zoom_camera(float y) {
    Camera& camera = main_camera().get<Camera>();
    const float size = camera.orthographic_size;
    if ((speed > 0 && y > size - camera_margin) || (speed < 0 && y < size - camera_margin)) {
        // At 60 frames a second 300 / 60 clamps to 1, so the view lands on y + 7 at once. Only
        // frames shorter than 1/300 second are eased.
        const float t = clamp01(frame_time() * zoom_rate);
        camera.orthographic_size = lerp(size, y + camera_margin, t * t * (3 - 2 * t));
    }
}

void MoveShootedCharacter::launch(bool from_below) {
    const float band_growth = from_below ? 1.2f : 1.15f;
    const float speed_growth = from_below ? 1.5f : 1.2f;
    const float time_growth = from_below ? 1.2f : 1.1f;
    const float fall_factor = from_below ? -1.5f : -1.1f;
    // The size is tested before growing, so the last step may pass 20: eight throws from below
    // take 5 to about 21.5.
    if (distanceDeTir < growth_limit)
        distanceDeTir *= band_growth;
    // Must grow before speed and fallingSpeed are derived from it. A first throw from below gives
    // 3 * 1.5 = 4.5 up and -6.75 down.
    shootingSpeed *= speed_growth;
    speed = shootingSpeed;
    FlyingTime *= time_growth;
    fallingSpeed = shootingSpeed * fall_factor;
    start(fallDown());
}

void MoveShootedCharacter::show_close_ups(float y) {
    if (y >= close_up_height && speed > 0) {
        show_images("FlyingImage", true);
        object().child(0).hide();
    }
    if (y <= close_up_height && speed < 0) {
        show_images("FallingImage", false);
        object().child(0).show();
    }
}

Routine MoveShootedCharacter::fallDown() {
    Myanim->set_bool("Falling", false);
    // The climb lasts this long at constant speed; the turn is a switch of sign, not gravity.
    co_await real_seconds(FlyingTime);
    show_images("FlyingImage", false);
    const bool high = object().position().y > close_up_height - 1;
    for (const Ref<Object>& image : tagged("FallingImage")) {
        if (high)
            image->get<Sprite>().set_enabled(true);
    }
    Myanim->set_bool("Falling", true);
    speed = fallingSpeed;
    play(dice().chance() ? 3 : 4);
}

void MoveShootedCharacter::end_run() {
    done = true;
    start(GameOver());
}

void MoveShootedCharacter::BackToTitle() {
    save_best();
    load_scene("Main_QX");
}

Routine MoveShootedCharacter::GameOver() {
    save_best();
    play(0);
    // Stays at 5, because zoom_camera no longer runs once GameOver is set.
    main_camera().get<Camera>().orthographic_size = 5;
    Global_Sky::GameOver = true;
    co_await real_seconds(0);
    const Quat turn = object().rotation();
    spawn(MainMenu, {-0.82f, -1.35f, 0}, turn);
    spawn(Retry, {1.29f, -1.35f, 0}, turn);
    spawn(Dash, {-16, 0, 0}, turn);
    service->CallShowAds();
}

}  // namespace toss
