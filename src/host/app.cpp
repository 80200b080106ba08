/*
 * Builds the host's systems, owns them as one block and moves them forward one frame at a time.
 * The constructor loads the first scene, and from then on run_frame drives clock, input, objects,
 * physics and sound in a fixed order. Scene changes are only requested during a frame and carried
 * out at one point in it.
 */
#include "host/app.h"

#include "host/device/assets.h"
#include "host/input/input.h"
#include "host/motion/tween.h"
#include "host/physics2d/world2d.h"
#include "host/physics3d/world3d.h"
#include "host/problem.h"
#include "host/random.h"
#include "host/scene/static.h"
#include "host/store/store.h"
#include "host/time/scheduler.h"

namespace host {
namespace {

constexpr const char* saving_fails_toast = "无法保存进度，稍后会再试";
constexpr const char* saving_works_toast = "又能保存进度了";

}  // namespace

/// The world comes last, so that its objects go while all they lean on is still there.
struct App::Systems {
    Systems(AppDef def, Activity& activity)
        : screen(def.portrait_size),
          clock(std::move(def.calendar)),
          dice(def.seed),
          store(def.save_file),
          link(activity),
          mixer(def.sound),
          world(std::move(def.scenes)) {}

    ProblemLog problems;
    Screen screen;
    Clock clock;
    GameDice dice;
    Store store;
    ActivityLink link;
    Mixer mixer;
    Input input;
    World2D physics2d;
    World3D physics3d;
    Scheduler scheduler;
    Tweens tweens;
    World world;
    bool told_saving_fails = false;
};

App::App(AppDef def, Activity& activity) {
    asset_root();  // fails here, with one clear message, if the assets are missing
    reset_statics();
    systems_ = std::make_unique<Systems>(std::move(def), activity);
    load_requested_scene();
}

// Defined here because the unique_ptr can delete Systems only where that type is complete.
App::~App() = default;

bool App::scene_is_fresh() const {
    return systems_->world.fresh();
}

int App::scene_loads() const {
    return systems_->world.loads();
}

void App::run_frame() {
    Systems& all = *systems_;
    all.clock.begin_frame();
    all.link.deliver();
    all.input.process();
    all.world.run_starts();
    run_physics_steps();
    all.world.run_frame();
    all.scheduler.run_due();
    all.tweens.advance();
    all.world.run_animation();
    all.world.run_late_frame();
    all.world.run_destruction();
    // A change of scene waits until the frame's callbacks and destruction are done, so run_gui
    // already meets the new scene.
    if (all.world.load_requested())
        load_requested_scene();
    all.world.run_gui();
    all.mixer.advance();
    all.store.commit();
    tell_about_saving();
}

/// Once when saving stops working, and once when it works again: the log alone would leave the player
/// believing that the progress is kept.
void App::tell_about_saving() {
    Systems& all = *systems_;
    const bool fails = all.store.saving_fails();
    // The exchange stores the new state and yields the old one, so only a change shows a toast:
    // working, failing, failing, working gives two.
    if (std::exchange(all.told_saving_fails, fails) != fails)
        all.link.activity().call("showToast", std::string{fails ? saving_fails_toast : saving_works_toast});
}

void App::run_physics_steps() {
    Systems& all = *systems_;
    // A frame may hold several steps or none, as the clock decides.
    while (all.clock.begin_step()) {
        const float step = all.clock.fixed_step;
        all.world.begin_stride();
        all.world.run_step();
        all.physics2d.simulate(step);
        all.physics3d.simulate(step);
        all.world.end_stride();
        // Dispatch waits until both worlds have moved and the stride is closed, so 2D handlers
        // don't run with the 3D world a step behind.
        all.physics2d.dispatch();
        all.physics3d.dispatch();
        all.clock.end_step();
    }
}

void App::load_requested_scene() {
    Systems& all = *systems_;
    all.world.unload_scene();
    all.mixer.let_go_of_effects();
    // Reset between unloading and loading, so the old scene's layers don't carry over and those
    // set while loading stay.
    all.physics2d.layers = {};
    all.physics3d.layers = {};
    all.world.load_requested_scene();
}

}  // namespace host
