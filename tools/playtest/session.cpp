/*
 * Steps one app frame by frame, as a test or a command asks. Touches and text go into the shared
 * `Input`, and the app takes them in when the next frame runs. What the app asks of its activity
 * comes back through `call`, which keeps a record for `take_calls`. A pilot is made on demand for
 * the current scene load and let go when the scene changes, its game ends or a scripted tap takes
 * over.
 */
#include "playtest/session.h"

#include "playtest/pilots/pilots.h"

namespace playtest {

using namespace host;

namespace {

constexpr int tap_finger = 1000;

/// Every run begins on the same day, so that a seed repeats saved times too.
constexpr DateTime calendar_start =
    std::chrono::sys_days{std::chrono::year{2026} / 6 / 1} + std::chrono::hours{4};

DateTime::duration as_duration(double seconds) {
    return std::chrono::duration_cast<DateTime::duration>(std::chrono::duration<double>{seconds});
}

/// FNV-1a.
class Hasher {
public:
    void add(std::string_view bytes) {
        for (const unsigned char byte : bytes)
            value_ = (value_ ^ byte) * 0x100000001b3;
    }
    // Without this overload a string would match the template below, which would hash the string
    // object's own bytes, pointer included, instead of its text.
    void add(const std::string& text) { add(std::string_view{text}); }
    template <class Plain>
    void add(const Plain& value) {
        // Takes the raw bytes of the value, so it suits plain types without pointers or padding,
        // whose bytes could differ between equal runs.
        add(std::string_view{reinterpret_cast<const char*>(&value), sizeof value});
    }
    std::uint64_t value() const { return value_; }

private:
    std::uint64_t value_ = 0xcbf29ce484222325;
};

}  // namespace

Session::Session(SessionDef def)
    : offers_(def.offers), listener_(def.activity), hands_([this](const std::string& line) {
          if (on_pilot_command)
              on_pilot_command(line);
      }) {
    // The calendar follows the app's real time plus the shift: 90 seconds in, after
    // `move_clock(3600)`, a 04:00 start reads 05:01:30.
    app_.emplace(
        AppDef{.scenes = std::move(def.scenes),
               .seed = def.seed,
               .save_file = def.save_file,
               .portrait_size = def.portrait_size,
               .sound = def.sound,
               .calendar = [this] { return calendar_start + as_duration(real_time()) + clock_shift_; }},
        static_cast<Activity&>(*this));
}

// Members go in reverse order of declaration, so the pilot is destroyed before the hands and the
// app that it works with.
Session::~Session() = default;

void Session::call(std::string_view method, const ActivityArgument& argument) {
    calls_.emplace_back(method, argument);
    if (listener_)
        listener_->call(method, argument);
    else
        offers_.answer(method);
}

void Session::run_frames(int count) {
    for (int i = 0; i < count; ++i) {
        if (around_frame)
            around_frame([this] { app_->run_frame(); });
        else
            app_->run_frame();
    }
}

// `done` is asked before each frame and once more at the end, so it must bear repeated calls. If
// it holds at once, no frame runs.
bool Session::wait_until(double seconds, const std::function<bool()>& done) {
    for (long left = std::lround(seconds * frames_per_second); left > 0 && !done(); --left)
        run_frames(1);
    return done();
}

void Session::load(std::string_view scene) {
    if (!scene_list().find(scene))
        throw BadCommand(fmt::format("there is no scene \"{}\"", scene));
    dismiss_pilot();
    load_scene(scene);
    run_frames(2);
}

void Session::down(int id, Vec2 pixel) {
    Input::get().touch_seen = true;
    Input::get().finger_down(id, pixel);
}

void Session::move(int id, Vec2 pixel) {
    Input::get().finger_move(id, pixel);
}

void Session::up(int id) {
    Input::get().finger_up(id);
}

void Session::tilt(float x) {
    Input::get().acceleration.x = x;
}

void Session::tap(std::string_view control) {
    const Control* found = find_control(control);
    if (!found)
        throw BadCommand(fmt::format("no control \"{}\" can be worked now", control));
    // Only after the control is found, so that a failed tap leaves the pilot playing.
    dismiss_pilot();
    down(tap_finger, found->screen_area().centre());
    run_frames(1);
    up(tap_finger);
    run_frames(1);
}

void Session::type(std::string_view text) {
    if (!Input::get().focus)
        throw BadCommand("no field has the focus");
    Input::get().focus->set_text(text);
    Input::get().end_editing();
    run_frames(1);
}

void Session::back() {
    answer("GameExit");
}

void Session::answer(std::string callback, std::string text) {
    if (app_->scene_is_fresh())
        run_frames(1);
    answer_app(std::move(callback), std::move(text));
    run_frames(1);
}

void Session::move_clock(double seconds) {
    clock_shift_ += as_duration(seconds);
}

bool Session::has_pilot() {
    // A pilot belongs to one scene load; even loading the same scene again raises the count and
    // brings a new one.
    if (pilot_scene_load_ != scene_loads())
        dismiss_pilot();
    pilot_scene_load_ = scene_loads();
    if (!pilot_)
        pilot_ = pilot_for_scene();
    return pilot_ != nullptr;
}

bool Session::pilot(double seconds) {
    if (!has_pilot())
        throw BadCommand("this scene has no pilot");
    for (long left = std::lround(seconds * frames_per_second); left > 0; --left) {
        if (!app_->scene_is_fresh())
            pilot_->play(hands_);
        hands_.end_frame();
        run_frames(1);
        // The load count is compared first, so a pilot whose scene has gone is not asked about its
        // game.
        if (pilot_scene_load_ != scene_loads() || pilot_->game_has_ended()) {
            dismiss_pilot();
            return true;
        }
    }
    // Time ran out: the pilot stays, fingers and all, and the next call carries on from here.
    return false;
}

void Session::dismiss_pilot() {
    hands_.lift_all();
    pilot_.reset();
}

Display& Session::display() {
    if (!display_)
        display_.emplace();
    return *display_;
}

void Session::shot(const std::filesystem::path& file) {
    write_png(file, display().capture());
}

std::vector<std::string> Session::take_sounds() {
    std::vector<std::string> names;
    for (const Clip clip : Mixer::get().take_started())
        names.push_back(clip.name());
    return names;
}

// Depends on the order of the visit as well as the values. Inactive objects add nothing.
std::uint64_t Session::hash() const {
    Hasher hasher;
    for_each_active([&](const Object& object) { hasher.add(object.local_matrix()); });
    for (const auto& [key, value] : store().values()) {
        hasher.add(key);
        std::visit([&](const auto& held) { hasher.add(held); }, value);
    }
    return hasher.value();
}

Control* find_control(std::string_view name) {
    for (Control* control : workable_controls()) {
        if (control->object().name == name)
            return control;
    }
    return nullptr;
}

}  // namespace playtest
