// Owns every object, and runs their handlers pass by pass.
#pragma once

#include <array>
#include <unordered_map>

#include "host/scene/scene.h"
#include "host/system.h"

namespace host {

class World : public System<World> {
public:
    explicit World(SceneList scenes);
    ~World();

    const SceneList& scenes() const { return scenes_; }
    const SceneDef& scene() const { return *scene_; }
    const std::vector<Object*>& roots() const { return roots_; }
    /// Counts scene loads, so that a reload can be told from staying.
    int loads() const { return loads_; }
    bool unloading() const { return unloading_; }
    /// The scene is built, but its start handlers have not run.
    bool fresh() const { return fresh_; }

    Object& create(std::string name, Object* parent);
    /// Runs `construct`, and only then wakes the objects it made.
    void build(const std::function<void()>& construct);
    void destroy(Object& object);

    void start_later(Component& component) { unstarted_.emplace_back(component); }
    void destroy_later(Object& object) { doomed_objects_.emplace_back(object); }
    void remove_later(Component& component) { doomed_components_.emplace_back(component); }
    void load_later(const SceneDef& scene) { requested_ = &scene; }

    void run_starts();
    void run_step() { run(Component::step_pass, &Component::on_step); }
    void run_frame() { run(Component::frame_pass, &Component::on_frame); }
    void run_animation() { run(Component::animate_pass, &Component::on_animate); }
    void run_late_frame() { run(Component::late_pass, &Component::on_late_frame); }
    void run_gui() { run(Component::gui_pass, &Component::on_gui); }
    void run_destruction();
    bool load_requested() const { return requested_ != nullptr; }
    void unload_scene();
    void load_requested_scene();

    /// Around a physics step: notes how it moved the smoothed objects.
    void begin_stride();
    void end_stride();

private:
    friend class Object;

    void run(Component::Pass pass, void (Component::*handler)());
    void destroy_roots(bool persistent_too);

    SceneList scenes_;
    const SceneDef* scene_;
    const SceneDef* requested_;
    int loads_ = 0;
    bool unloading_ = false;
    bool fresh_ = false;

    std::unordered_map<const Object*, std::unique_ptr<Object>> objects_;
    std::vector<Object*> roots_;
    std::vector<Object*> destroyed_;  ///< their memory is freed when the frame ends
    std::vector<Ref<Object>>* under_construction_ = nullptr;
    std::vector<Ref<Object>> smoothed_;
    size_t striding_ = 0;  ///< how many of them were there when the step began
    std::vector<Ref<Object>> doomed_objects_;
    std::vector<Ref<Component>> doomed_components_;
    std::vector<Ref<Component>> unstarted_;
    std::array<std::vector<Ref<Component>>, Component::pass_count> passes_;
};

}  // namespace host
