/*
 * Looks up scenes and objects for game code and passes loading and creation on to World. Searches
 * walk the tree from the roots, parent before children, and leave out the whole subtree of an
 * inactive object. The scene list holds definitions by value, and a scene's index is its place in
 * that vector.
 */
#include "host/scene/scene.h"

#include "host/problem.h"
#include "host/scene/world.h"

namespace host {
namespace {

// Testing active_self() is enough, since the walk never gets below an inactive object. The loop
// runs over the live child list, so a visitor must not add or remove siblings of the object it is
// given.
void visit_active(Object& object, const std::function<void(Object&)>& visit) {
    if (!object.active_self())
        return;
    visit(object);
    for (Object* child : object.children())
        visit_active(*child, visit);
}

// The member pointer lets one search serve both names and tags. It stops at the first match, so
// among duplicates the earliest in hierarchy order wins.
Object* first_active(const std::vector<Object*>& objects, std::string Object::*field,
                     std::string_view wanted) {
    for (Object* object : objects) {
        if (!object->active_self())
            continue;
        if (object->*field == wanted)
            return object;
        if (Object* below = first_active(object->children(), field, wanted))
            return below;
    }
    return nullptr;
}

}  // namespace

const std::string& SceneTitle::text() const {
    if (read_) {
        text_ = read_();
        // Cleared only after a successful read, so a reader that throws is tried again at the next
        // call.
        read_ = nullptr;
    }
    return text_;
}

void SceneList::add(SceneDef scene) {
    if (find(scene.name))
        throw std::logic_error("two scenes are named " + scene.name);
    scenes_.push_back(std::move(scene));
}

// The index counts places after the removal: moving A to 2 in A B C D gives B C A D.
void SceneList::move_to(std::string_view name, int index) {
    const auto found = std::ranges::find(scenes_, name, &SceneDef::name);
    if (found == scenes_.end() || index >= std::ssize(scenes_))
        throw std::logic_error("cannot place the scene " + std::string{name});
    SceneDef scene = std::move(*found);
    scenes_.erase(found);
    scenes_.insert(scenes_.begin() + index, std::move(scene));
}

const SceneDef* SceneList::find(std::string_view name) const {
    const auto found = std::ranges::find(scenes_, name, &SceneDef::name);
    return found == scenes_.end() ? nullptr : &*found;
}

const SceneList& scene_list() {
    return World::get().scenes();
}

const std::string& scene_name() {
    return World::get().scene().name;
}

int scene_index() {
    // Subtracts addresses, which works only while World's current scene is an element of this very
    // vector.
    return static_cast<int>(&World::get().scene() - scene_list().all().data());
}

void load_scene(std::string_view name) {
    if (const SceneDef* scene = scene_list().find(name))
        World::get().load_later(*scene);
    else
        log("there is no scene \"" + std::string{name} + "\"");
}

void load_scene(int index) {
    const auto& scenes = scene_list().all();
    if (index >= 0 && index < std::ssize(scenes))
        World::get().load_later(scenes[index]);
    else
        log("there is no scene at index " + std::to_string(index));
}

Object& add_object(std::string name, Vec3 position) {
    Object& object = World::get().create(std::move(name), nullptr);
    object.set_local_position(position);
    return object;
}

Object& spawn(const Template& recipe, Vec3 position, Quat rotation, Object* parent) {
    if (!recipe)
        throw Problem("an empty template was used");
    Object* copy = nullptr;
    // The parent is linked before the pose is set, so the world setters convert the pose into the
    // parent's space, and the recipe finds it in place.
    World::get().build([&] {
        copy = &World::get().create(recipe.name, parent);
        copy->set_position(position);
        copy->set_rotation(rotation);
        recipe.build(*copy);
    });
    return *copy;
}

const std::vector<Object*>& root_objects() {
    return World::get().roots();
}

void for_each_active(const std::function<void(Object&)>& visit) {
    for (Object* root : root_objects())
        visit_active(*root, visit);
}

Object* find_object(std::string_view name) {
    return first_active(root_objects(), &Object::name, name);
}

Object* find_tagged(std::string_view tag) {
    return first_active(root_objects(), &Object::tag, tag);
}

// Returns references that test as empty once their object is destroyed, so the result may be kept.
std::vector<Ref<Object>> find_all_tagged(std::string_view tag) {
    std::vector<Ref<Object>> all;
    for_each_active([&](Object& object) {
        if (object.tag == tag)
            all.emplace_back(object);
    });
    return all;
}

}  // namespace host
