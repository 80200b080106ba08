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
};

App::App(AppDef def, Activity& activity) {
    asset_root();  // fails here, with one clear message, if the assets are missing
    reset_statics();
    systems_ = std::make_unique<Systems>(std::move(def), activity);
    load_requested_scene();
}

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
    if (all.world.load_requested())
        load_requested_scene();
    all.world.run_gui();
    all.mixer.advance();
    all.store.commit();
}

void App::run_physics_steps() {
    Systems& all = *systems_;
    while (all.clock.begin_step()) {
        const float step = all.clock.fixed_step;
        all.world.begin_stride();
        all.world.run_step();
        all.physics2d.simulate(step);
        all.physics3d.simulate(step);
        all.world.end_stride();
        all.physics2d.dispatch();
        all.physics3d.dispatch();
        all.clock.end_step();
    }
}

void App::load_requested_scene() {
    Systems& all = *systems_;
    all.world.unload_scene();
    all.mixer.let_go_of_effects();
    all.physics2d.layers = {};
    all.physics3d.layers = {};
    all.world.load_requested_scene();
}

}  // namespace host
