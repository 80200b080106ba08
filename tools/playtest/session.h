// The whole app with no window, driven frame by frame. The playtest tool and the tests both use it.
#pragma once

#include <functional>
#include <memory>

#include "app/options.h"
#include "app/scene_list.h"
#include "host/app.h"
#include "host/device/display.h"
#include "host/host.h"
#include "playtest/pilot.h"

namespace playtest {

struct SessionDef {
    std::uint32_t seed = 1;
    host::Offers offers;
    std::optional<std::filesystem::path> save_file;
    glm::ivec2 portrait_size{720, 1280};
    host::SceneList scenes = app::scene_list();
    host::SoundOutput sound = host::SoundOutput::none;
    host::Activity* activity = nullptr;  ///< also hears every call; it then answers the offers itself
};

/// A request that cannot be met. It has changed nothing.
class BadCommand : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// While one exists, the host's free functions (`host::store()`, `host::find_object`) look into its app.
class Session : host::Activity {
public:
    using Call = std::pair<std::string, host::ActivityArgument>;

    explicit Session(SessionDef def = {});
    ~Session() override;

    void run_frames(int count);
    void wait(double seconds) {
        run_frames(static_cast<int>(std::lround(seconds * host::frames_per_second)));
    }
    /// Runs frames until `done`, for `seconds` at most. Returns whether it came true.
    bool wait_until(double seconds, const std::function<bool()>& done);
    /// Runs frames until the scene has started.
    void load(std::string_view scene);

    void down(int id, host::Vec2 pixel);
    void move(int id, host::Vec2 pixel);
    void up(int id);
    void tilt(float x);
    /// A finger down and up on a control's centre, a frame each.
    void tap(std::string_view control);
    /// Enters text in the focused field and ends editing.
    void type(std::string_view text);
    void back();
    void answer(std::string callback, std::string text = {});
    void move_clock(double seconds);

    /// The scene's pilot plays. Returns whether it stopped early: the scene changed or its game ended.
    bool pilot(double seconds);
    bool has_pilot();
    /// Lifts the pilot's fingers and lets it go, so that a test's own fingers take over.
    void dismiss_pilot();
    /// Told each finger, tilt and wait of a pilot, as a command line.
    std::function<void(const std::string&)> on_pilot_command;
    /// Wraps every frame, for the bench.
    std::function<void(const std::function<void()>& run_frame)> around_frame;

    host::Display& display();
    void shot(const std::filesystem::path& file);

    /// Sent to the activity since this was last asked.
    std::vector<Call> take_calls() { return std::exchange(calls_, {}); }
    /// The names of the clips started since this was last asked.
    std::vector<std::string> take_sounds();
    /// Of every pose and every saved value.
    std::uint64_t hash() const;
    const std::vector<std::string>& problems() const { return host::ProblemLog::get().all(); }
    int scene_loads() const { return app_->scene_loads(); }

private:
    void call(std::string_view method, const host::ActivityArgument& argument) override;

    host::Offers offers_;
    host::Activity* listener_;
    std::vector<Call> calls_;
    host::DateTime::duration clock_shift_{};
    std::optional<host::Display> display_;
    std::optional<host::App> app_;
    Hands hands_;
    std::unique_ptr<Pilot> pilot_;
    int pilot_scene_load_ = 0;
};

/// The control of that name that a finger can work right now, or null.
host::Control* find_control(std::string_view name);

}  // namespace playtest
