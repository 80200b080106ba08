// Scenes, templates, and ways to find what is in the scene.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "host/device/screen.h"
#include "host/render/art.h"
#include "host/scene/object.h"

namespace host {

/// What a menu shows as a scene's name: a fixed text, or one read the first time a menu asks for it, so that
/// the app does not open every level file before its first picture.
class SceneTitle {
public:
    SceneTitle() = default;
    SceneTitle(std::string text) : text_(std::move(text)) {}
    SceneTitle(const char* text) : text_(text) {}
    explicit SceneTitle(std::function<std::string()> read) : read_(std::move(read)) {}

    const std::string& text() const;

private:
    mutable std::string text_;
    mutable std::function<std::string()> read_;
};

struct SceneDef {
    std::string name;
    /// Creates the scene's objects. No handler runs until it has returned.
    std::function<void()> build;
    /// The screen turns to this when the scene loads.
    Orientation orientation = Orientation::portrait;
    /// What a menu shows for it, if any does.
    SceneTitle title;
    std::function<Art()> picture;
};

/// Every scene of the app. A scene's place in it is its index.
class SceneList {
public:
    void add(SceneDef scene);
    /// Moves a scene to the index by which other scenes load it.
    void move_to(std::string_view name, int index);

    const std::vector<SceneDef>& all() const { return scenes_; }
    const SceneDef* find(std::string_view name) const;

private:
    std::vector<SceneDef> scenes_;
};

const SceneList& scene_list();
const std::string& scene_name();
int scene_index();

/// Takes effect at the end of the frame. An unknown scene is logged, and the present one stays.
void load_scene(std::string_view name);
void load_scene(int index);

/// A new root object.
Object& add_object(std::string name, Vec3 position = Vec3{0});
inline Object& add_object(std::string name, Vec2 position) {
    return add_object(std::move(name), xyz(position));
}

/// A recipe for objects made at run time. `build` fills a fresh object that already has its pose.
struct Template {
    std::string name;
    std::function<void(Object&)> build;

    explicit operator bool() const { return build != nullptr; }
};

/// Builds a copy whole, then runs its creation and enable handlers. The pose is the world's.
Object& spawn(const Template& recipe, Vec3 position = Vec3{0}, Quat rotation = {}, Object* parent = nullptr);
/// A copy at the position and rotation of `place`.
inline Object& spawn_at(const Template& recipe, const Object& place) {
    return spawn(recipe, place.position(), place.rotation());
}
/// A copy as the last child of `parent`, on top of it.
inline Object& spawn_under(const Template& recipe, Object& parent) {
    return spawn(recipe, parent.position(), parent.rotation(), &parent);
}

/// Every object without a parent, in hierarchy order.
const std::vector<Object*>& root_objects();

// Searches see active objects only, in hierarchy order.

void for_each_active(const std::function<void(Object&)>& visit);
Object* find_object(std::string_view name);
Object* find_tagged(std::string_view tag);
std::vector<Ref<Object>> find_all_tagged(std::string_view tag);

template <class T>
std::vector<T*> find_all() {
    std::vector<T*> all;
    for_each_active([&](Object& object) {
        if (T* found = object.find<T>())
            all.push_back(found);
    });
    return all;
}

template <class T>
T* find_first() {
    const std::vector<T*> all = find_all<T>();
    return all.empty() ? nullptr : all.front();
}

/// For the first of a kind to outlive its scene: it takes `instance` and is kept, and a later one
/// destroys its object. Returns whether `self` is the one.
template <class T>
bool keep_first(Ref<T>& instance, T& self) {
    if (instance && instance.get() != &self && !instance->object().doomed()) {
        self.object().destroy();
        return false;
    }
    instance = self;
    self.object().keep_across_scenes();
    return true;
}

}  // namespace host
