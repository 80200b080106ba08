/*
 * Objects live in one ownership map and are linked into a tree, while their components' handlers
 * run pass by pass. A build holds new objects back until the whole group exists. Destroying an
 * object ends it at once, but its memory stays until run_destruction, so raw pointers held by
 * loops further up the call remain usable. Requests to destroy, remove or load later are only
 * queued, for run_destruction and load_requested_scene to carry out.
 */
#include "host/scene/world.h"

#include "host/problem.h"

namespace host {

// The first scene counts as requested from the start, so the first load needs no special case. An
// empty list makes at(0) throw.
World::World(SceneList scenes)
    : scenes_(std::move(scenes)), scene_(&scenes_.all().at(0)), requested_(scene_) {}

World::~World() {
    destroy_roots(true);
}

Object& World::create(std::string name, Object* parent) {
    if (parent && !parent->alive())
        throw Problem("a child was added to the destroyed " + parent->name);
    std::unique_ptr<Object> owned{new Object};
    Object& object = *owned;
    objects_.emplace(&object, std::move(owned));
    object.name = std::move(name);
    object.parent_ = parent;
    object.siblings().push_back(&object);
    object.built_ = !under_construction_;
    if (under_construction_)
        under_construction_->emplace_back(object);
    return object;
}

void World::build(const std::function<void()>& construct) {
    if (under_construction_)
        return construct();

    std::vector<Ref<Object>> made;
    under_construction_ = &made;
    try {
        construct();
    } catch (const std::exception& error) {
        // Cleared first, so that objects made by destruction handlers are not added to the list
        // being walked.
        under_construction_ = nullptr;
        for (const Ref<Object>& object : made) {
            if (object)
                destroy(*object);
        }
        throw;
    }
    under_construction_ = nullptr;

    remove_dead(made);
    // Only the topmost new objects are refreshed. They must be picked before built_ is set: with A
    // new under a built parent and B new under A, only A qualifies, but afterwards B would too.
    std::vector<Object*> tops;
    for (const Ref<Object>& object : made) {
        if (!object->parent_ || object->parent_->built_)
            tops.push_back(object.get());
    }
    for (const Ref<Object>& object : made)
        object->built_ = true;
    for (Object* top : tops)
        top->refresh();
}

void World::destroy(Object& object) {
    // Set before any handler runs, so destroying the object again from one of them does nothing.
    if (std::exchange(object.dying_, true))
        return;
    object.hide();
    // Each child removes itself from its list of siblings, so the loop walks a copy.
    for (Object* child : std::vector{object.children_})
        destroy(*child);
    for (size_t i = 0; i < object.components_.size(); ++i)  // NOLINT(modernize-loop-convert): finish may add
        object.components_[i]->finish();
    std::erase(object.siblings(), &object);
    object.doomed_ = true;
    object.expire();
    destroyed_.push_back(&object);
}

void World::destroy_roots(bool persistent_too) {
    unloading_ = true;
    const auto goes = [&](const Object* root) { return persistent_too || !root->persistent_; };
    // Destruction handlers may leave new objects behind.
    while (std::ranges::any_of(roots_, goes)) {
        for (Object* root : std::vector{roots_}) {
            if (goes(root))
                destroy(*root);
        }
    }
    run_destruction();
    unloading_ = false;
}

void World::run_starts() {
    fresh_ = false;
    for (size_t i = 0; i < unstarted_.size(); ++i) {  // NOLINT(modernize-loop-convert): a start may add
        Component* component = unstarted_[i].get();
        // started_ is set only once the component is live, so one that is skipped here can still
        // start if it is queued again.
        if (!component || !component->live_ || std::exchange(component->started_, true))
            continue;
        // Bit n of passes_ enlists the component in list n: a value of 5 means lists 0 and 2.
        for (int pass = 0; pass < Component::pass_count; ++pass) {
            if (component->passes_ & (1u << pass))
                passes_[pass].emplace_back(component);
        }
        guarded(*component, [&] { component->on_start(); });
    }
    unstarted_.clear();
}

void World::run(Component::Pass pass, void (Component::*handler)()) {
    // After a scene load the starts wait for a direct call of run_starts. Otherwise new components
    // start here and join this very pass.
    if (!fresh_)
        run_starts();
    remove_dead(passes_[pass]);
    for (const Ref<Component>& entry : passes_[pass]) {
        if (Component* component = entry.get(); component && component->live_)
            guarded(*component, [&] { (component->*handler)(); });
    }
}

void World::run_destruction() {
    // By index: destruction may doom more.
    for (size_t i = 0; i < doomed_objects_.size(); ++i) {  // NOLINT(modernize-loop-convert)
        if (Object* object = doomed_objects_[i].get())
            destroy(*object);
    }
    doomed_objects_.clear();

    // The list is taken out whole, so components doomed by a finish wait for the next call.
    for (const Ref<Component>& doomed : std::exchange(doomed_components_, {})) {
        if (Component* component = doomed.get()) {
            component->finish();
            std::erase_if(component->object().components_,
                          [&](const auto& each) { return each.get() == component; });
        }
    }
    for (const Object* object : std::exchange(destroyed_, {}))
        objects_.erase(object);
}

void World::unload_scene() {
    destroy_roots(false);
}

void World::load_requested_scene() {
    // Must not be null here. It is cleared before the build, so that a load requested during the
    // build is kept.
    scene_ = std::exchange(requested_, nullptr);
    ++loads_;
    fresh_ = true;
    screen::set_orientation(scene_->orientation);
    try {
        build(scene_->build);
    } catch (const std::exception& error) {
        report_problem("building " + scene_->name + ": " + error.what());
    }
}

void World::begin_stride() {
    remove_dead(smoothed_);
    for (const Ref<Object>& object : smoothed_) {
        object->stride_->from_position = object->position();
        object->stride_->from_rotation = object->rotation();
    }
    // Objects that join during the step have no starting position noted, so end_stride stops at
    // this count.
    striding_ = smoothed_.size();
}

void World::end_stride() {
    constexpr float longest_stride = 3;  // units; anything longer was a jump, not a motion
    for (size_t i = 0; i < striding_; ++i) {
        Object* object = smoothed_[i].get();
        if (!object)
            continue;
        Object::Stride& stride = *object->stride_;
        // Leads from the new place to the old one: x going from 1 to 1.5 gives -0.5. Going from 0
        // to 10 passes the limit and gives zero.
        const Vec3 back = stride.from_position - object->position();
        stride.back = glm::length(back) < longest_stride ? back : Vec3{};
        stride.turn_back = stride.from_rotation * glm::conjugate(object->rotation());
    }
}

}  // namespace host
