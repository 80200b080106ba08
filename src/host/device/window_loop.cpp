/*
 * Turns SDL's events into calls on `Input` and runs the app's frames at a fixed rate, however fast
 * the display is. Each pass of the loop handles the waiting events first, so that the frames which
 * follow see them, then runs the frames that are due and draws one picture. Mouse and touch
 * positions both go through the display's `to_screen`, and the mouse counts as one more finger. In
 * the background the loop sleeps until an event arrives, and neither frames nor pictures are made.
 */
#include "host/device/window_loop.h"

#include <SDL.h>

#include <thread>

#include "host/input/input.h"
#include "host/store/store.h"

namespace host {
namespace {

using WallClock = std::chrono::steady_clock;

constexpr auto frame_length = std::chrono::nanoseconds{std::chrono::seconds{1}} / frames_per_second;
constexpr int most_frames_per_picture = 5;
constexpr int mouse_finger = 0;
constexpr float key_tilt = 0.5f;  // g

/// For each seat: up, left, down, right.
constexpr SDL_Scancode seat_keys[seat_count][4]{
    {SDL_SCANCODE_W, SDL_SCANCODE_A, SDL_SCANCODE_S, SDL_SCANCODE_D},
    {SDL_SCANCODE_UP, SDL_SCANCODE_LEFT, SDL_SCANCODE_DOWN, SDL_SCANCODE_RIGHT},
    {SDL_SCANCODE_I, SDL_SCANCODE_J, SDL_SCANCODE_K, SDL_SCANCODE_L},
    {SDL_SCANCODE_T, SDL_SCANCODE_F, SDL_SCANCODE_G, SDL_SCANCODE_H},
};

class WindowLoop {
public:
    WindowLoop(App& app, Display& display) : app_(app), display_(display) { open_accelerometer(); }

    void run() {
        while (running_) {
            SDL_Event event;
            // The condition is evaluated anew for each event: once one brings the window back or
            // quits, the rest of the queue is polled without blocking. After a quit the pass is
            // still finished, with at least one frame and a picture.
            while (in_background_ && running_ ? SDL_WaitEvent(&event) : SDL_PollEvent(&event))
                handle(event);
            display_.fit_window();
            follow_text_focus();
            run_due_frames();
            display_.fit_window();
            display_.draw();
        }
    }

private:
    void run_due_frames() {
        // The display's beat is never exactly ours. With some slack, each picture gets one frame.
        constexpr auto slack = frame_length / 4;
        // Waking a quarter of a frame early, about 4.2 ms at sixty frames a second, means that a
        // picture which comes slightly too soon still finds a frame due. A second frame is run
        // only once the picture is more than 1.25 frames late.
        std::this_thread::sleep_until(next_frame_ - slack);
        const WallClock::time_point now = WallClock::now();
        // Bounds what is made up after a stall; time beyond that is dropped and the game falls
        // behind the clock. With `next_frame_` four frames before `now`, the loop runs at -4, -3,
        // -2 and -1 and stops at 0: four frames, and a fresh scene can add a fifth.
        next_frame_ = std::max(next_frame_, now - frame_length * (most_frames_per_picture - 1));
        do {
            app_.run_frame();
            next_frame_ += frame_length;
        } while (next_frame_ + slack < now);
        if (app_.scene_is_fresh())
            app_.run_frame();
    }

    void handle(const SDL_Event& event) {
        switch (event.type) {
            case SDL_QUIT:
                running_ = false;
                break;
            case SDL_WINDOWEVENT:
                return on_window(event.window);
            case SDL_APP_WILLENTERBACKGROUND:
                return set_background(true);
            case SDL_APP_DIDENTERFOREGROUND:
                return set_background(false);
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP:
                return on_mouse_button(event.button);
            case SDL_MOUSEMOTION:
                return input_.finger_move(mouse_finger, mouse_pixel(event.motion.x, event.motion.y));
            case SDL_FINGERDOWN:
            case SDL_FINGERMOTION:
            case SDL_FINGERUP:
                return on_finger(event.tfinger);
            case SDL_KEYDOWN:
            case SDL_KEYUP:
                return on_key(event.key);
            case SDL_TEXTINPUT:
                if (input_.focus)
                    input_.focus->set_text(input_.focus->text() + event.text.text);
                break;
            case SDL_TEXTEDITING:
                if (input_.focus)
                    input_.focus->show_composition(event.edit.text);
                break;
            case SDL_SENSORUPDATE:
                // At rest the sensor reports one g away from the ground. The minus sign turns that
                // into the pull of gravity, in g: a phone held upright reads y = +9.8 m/s² and
                // gives y = -1.
                input_.acceleration = Vec3{event.sensor.data[0], event.sensor.data[1], event.sensor.data[2]} /
                                      -SDL_STANDARD_GRAVITY;
                break;
        }
    }

    void on_window(const SDL_WindowEvent& event) {
        switch (event.event) {
            case SDL_WINDOWEVENT_FOCUS_LOST:
                // The release of a key or button may go to another window from here on, and what
                // was held would stay held.
                return input_.lift_everything();
            case SDL_WINDOWEVENT_MINIMIZED:
            case SDL_WINDOWEVENT_HIDDEN:
                return set_background(true);
            case SDL_WINDOWEVENT_RESTORED:
            case SDL_WINDOWEVENT_MAXIMIZED:
            case SDL_WINDOWEVENT_SHOWN:
                return set_background(false);
        }
    }

    void set_background(bool background) {
        // Minimizing and hiding can both be reported for one change, so only a real change gets
        // past here.
        if (std::exchange(in_background_, background) == background)
            return;
        Mixer::get().set_paused(background);
        input_.lift_everything();
        // A system may end a program in the background without further notice, so what is stored
        // is written out now.
        store().flush();
        // Without this, the time spent away would count as a stall and the return would begin with
        // a burst of frames.
        next_frame_ = WallClock::now();
    }

    Vec2 mouse_pixel(int x, int y) const {
        glm::ivec2 size;
        SDL_GetWindowSize(display_.window(), &size.x, &size.y);
        // Mouse positions are in window units, which need not be pixels. Dividing by the window's
        // size gives the 0..1 fractions that touch events already carry: x = 100 in a window 400
        // wide becomes 0.25.
        return display_.to_screen(Vec2{x, y} / Vec2{size});
    }

    void on_mouse_button(const SDL_MouseButtonEvent& event) {
        if (event.button != SDL_BUTTON_LEFT)
            return;
        if (event.state == SDL_PRESSED)
            input_.finger_down(mouse_finger, mouse_pixel(event.x, event.y));
        else
            input_.finger_up(mouse_finger);
    }

    void on_finger(const SDL_TouchFingerEvent& event) {
        // Touchpads report fingers as well, but not places on the screen.
        if (SDL_GetTouchDeviceType(event.touchId) != SDL_TOUCH_DEVICE_DIRECT)
            return;
        // Touch ids run from 1 to 0x1000000, clear of the mouse at 0 and of the negative ids that
        // `Input` gives to the keys.
        const int id = mouse_finger + 1 + static_cast<int>(event.fingerId & 0xffffff);
        const Vec2 pixel = display_.to_screen({event.x, event.y});
        input_.touch_seen = true;
        if (event.type == SDL_FINGERDOWN)
            input_.finger_down(id, pixel);
        else if (event.type == SDL_FINGERMOTION)
            input_.finger_move(id, pixel);
        else
            input_.finger_up(id);
    }

    void on_key(const SDL_KeyboardEvent& event) {
        const SDL_Scancode key = event.keysym.scancode;
        const bool down = event.state == SDL_PRESSED;
        // Only presses are kept from the seats. A release goes on below, so a key that was held
        // when editing began does not stay down. Repeats are dropped only after this, so a held
        // backspace goes on erasing.
        if (down && input_.focus)
            return on_editing_key(key);
        if (event.repeat)
            return;
        if (down && (key == SDL_SCANCODE_ESCAPE || key == SDL_SCANCODE_AC_BACK))
            press_back_key();
        if (key == SDL_SCANCODE_LEFT || key == SDL_SCANCODE_RIGHT) {
            const Uint8* held = SDL_GetKeyboardState(nullptr);
            // Taken from the state of both keys rather than from this event: right alone gives
            // 0.5, both together 0, and letting go of one leaves the other in force.
            input_.acceleration.x = key_tilt * (held[SDL_SCANCODE_RIGHT] - held[SDL_SCANCODE_LEFT]);
        }
        for (int seat = 0; seat < seat_count; ++seat) {
            for (int arrow = 0; arrow < 4; ++arrow) {
                // The column is used as an `Arrow`, so the order within `seat_keys` has to be that
                // of the enum.
                if (seat_keys[seat][arrow] == key)
                    input_.set_key(seat, static_cast<Arrow>(arrow), down);
            }
        }
    }

    void on_editing_key(SDL_Scancode key) {
        if (key == SDL_SCANCODE_BACKSPACE)
            input_.focus->erase_last();
        if (key == SDL_SCANCODE_RETURN || key == SDL_SCANCODE_KP_ENTER || key == SDL_SCANCODE_ESCAPE)
            input_.end_editing();
    }

    /// The input method is on only while a field is edited, or it would swallow the seats' keys.
    void follow_text_focus() const {
        if (static_cast<bool>(input_.focus) == SDL_IsTextInputActive())
            return;
        if (!input_.focus)
            return SDL_StopTextInput();
        const Area area = input_.focus->screen_area();
        // Areas count y from the bottom, SDL from the top: on a screen 1280 high, a field whose
        // upper edge is at 1000 starts at 280.
        const glm::ivec2 corner{area.low.x, screen::height() - area.high.y};
        const glm::ivec2 size{area.size()};
        const SDL_Rect place{corner.x, corner.y, size.x, size.y};
        SDL_SetTextInputRect(&place);
        SDL_StartTextInput();
    }

    static void open_accelerometer() {
        if (SDL_InitSubSystem(SDL_INIT_SENSOR) != 0)
            return;
        for (int i = 0; i < SDL_NumSensors(); ++i) {
            // The first accelerometer that opens is the only sensor used, which is why `handle`
            // takes every sensor update for acceleration.
            if (SDL_SensorGetDeviceType(i) == SDL_SENSOR_ACCEL && SDL_SensorOpen(i))
                return;
        }
    }

    App& app_;
    Display& display_;
    Input& input_ = Input::get();
    WallClock::time_point next_frame_ = WallClock::now();
    bool running_ = true;
    bool in_background_ = false;
};

}  // namespace

void run_in_window(App& app, Display& display) {
    WindowLoop{app, display}.run();
}

void quit() {
    // Goes through the queue, so a frame can call this: it runs to its end, and the loop sees the
    // event in its next pass.
    SDL_Event event{.type = SDL_QUIT};
    SDL_PushEvent(&event);
}

}  // namespace host
