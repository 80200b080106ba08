// One running app: everything the host keeps, and the order of a frame.
#pragma once

#include <filesystem>
#include <memory>
#include <optional>

#include "host/audio/mixer.h"
#include "host/device/activity.h"
#include "host/scene/scene.h"
#include "host/time/clock.h"

namespace host {

struct AppDef {
    SceneList scenes;  ///< it starts in the first
    std::uint32_t seed = 1;
    std::optional<std::filesystem::path> save_file;  ///< none keeps the saved values in memory
    glm::ivec2 portrait_size{720, 1280};
    SoundOutput sound = SoundOutput::none;
    Calendar calendar = std::chrono::system_clock::now;
};

/// While one exists, the host's free functions work on it. It knows nothing of windows.
class App {
public:
    /// `activity` must outlive the app.
    App(AppDef def, Activity& activity);
    ~App();

    void run_frame();
    /// The scene is built but has not started: a picture now would show it half dressed.
    bool scene_is_fresh() const;
    /// Counts scene loads, so that a reload can be told from staying.
    int scene_loads() const;

private:
    struct Systems;

    void run_physics_steps();
    void load_requested_scene();
    void tell_about_saving();

    std::unique_ptr<Systems> systems_;
};

}  // namespace host
