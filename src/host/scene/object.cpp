/*
 * Keeps a tree of objects whose world matrices are computed on demand and cached. Each pose setter
 * ends in moved(), which marks the cached matrices of the object and its subtree stale; matrix()
 * later rebuilds them from the root down. Changes of activity or parent go through refresh(),
 * which passes them to the components and then to the children. World creates and destroys the
 * objects and owns the list of roots, which siblings() treats like a list of children.
 */
#include "host/scene/object.h"

#include <glm/matrix.hpp>

#include "host/problem.h"
#include "host/scene/world.h"
#include "host/time/clock.h"

namespace host {
namespace {

/// Carries a delayed destruction, so that it ends with the object.
class Fuse : public Component {};

}  // namespace

std::string Object::path() const {
    return parent_ ? parent_->path() + "/" + name : name;
}

// The component learns its object before on_attach runs, so the handler can already use it.
void Object::attach(std::unique_ptr<Component> component) {
    Component& added = *components_.emplace_back(std::move(component));
    added.object_ = this;
    added.on_attach();
    added.refresh();
}

Object& Object::add_child(std::string name, Vec3 local_position) {
    Object& child = World::get().create(std::move(name), this);
    child.set_local_position(local_position);
    return child;
}

Object* Object::find_child(std::string_view child_name) const {
    const auto found = std::ranges::find(children_, child_name, &Object::name);
    return found == children_.end() ? nullptr : *found;
}

std::vector<Object*>& Object::siblings() const {
    return parent_ ? parent_->children_ : World::get().roots_;
}

void Object::set_parent(Object* parent) {
    if (parent == parent_ || !alive())
        return;
    // Starts at the new parent itself, so an object can go neither under itself nor under its own
    // descendant, which would close the chain into an endless loop.
    for (const Object* above = parent; above; above = above->parent_) {
        if (above == this || !above->alive())
            throw Problem(path() + " cannot go under " + parent->path());
    }
    // Read while the old parent is still linked, since all three are computed through it.
    const Vec3 world_position = position();
    const Quat world_rotation = rotation();
    Vec3 world_scale = scale();

    // siblings() follows parent_, so the removal must come before the assignment and the insertion
    // after it.
    std::erase(siblings(), this);
    parent_ = parent;
    siblings().push_back(this);

    const Vec3 inherited = parent ? parent->scale() : Vec3{1};
    // A world scale of 6 under a parent of scale 2 becomes a local 3. A parent axis of 0 cannot be
    // divided out, so the local scale stays.
    for (int i = 0; i < 3; ++i)
        world_scale[i] = inherited[i] == 0 ? scale_[i] : world_scale[i] / inherited[i];
    origin_ = {};
    // Needed even though setters follow: they return early if the local value is unchanged, which
    // would leave the old parent's matrix cached.
    moved();
    set_position(world_position);
    set_rotation(world_rotation);
    set_local_scale(world_scale);
    refresh();
}

void Object::bring_to_front() {
    if (std::erase(siblings(), this) > 0)
        siblings().push_back(this);
}

void Object::set_active(bool active) {
    if (std::exchange(active_, active) != active)
        refresh();
}

void Object::refresh() {
    if (!built_)
        return;
    // Handlers may add, move and destroy objects: work from a copy.
    const std::vector<Object*> children = children_;
    for (size_t i = 0; i < components_.size(); ++i)  // NOLINT(modernize-loop-convert): refresh may add
        components_[i]->refresh();
    for (Object* child : children)
        child->refresh();
}

void Object::destroy() {
    // The flag is set at once and only the first call queues the object, so repeated calls are
    // harmless.
    if (!std::exchange(doomed_, true))
        World::get().destroy_later(*this);
}

void Object::destroy_after(float seconds) {
    add<Fuse>().after(seconds, [this] { destroy(); });
}

void Object::destroy_now() {
    World::get().destroy(*this);
}

// Climbs to the root, because persistent() reads only the root's flag.
void Object::keep_across_scenes() {
    if (parent_)
        parent_->keep_across_scenes();
    else
        persistent_ = true;
}

bool Object::accepts(Vec4 value) const {
    // One test covers four numbers: NaN and infinity carry through a sum, and opposite infinities
    // add up to NaN.
    if (std::isfinite(value.x + value.y + value.z + value.w))
        return true;
    report_problem(path() + ": a pose that is not finite");
    return false;
}

void Object::set_local_position(Vec3 position) {
    if (position == position_ || !accepts({position, 0}))
        return;
    position_ = position;
    moved();
}

void Object::set_local_rotation(Quat rotation) {
    if (rotation == rotation_ || !accepts({rotation.x, rotation.y, rotation.z, rotation.w}))
        return;
    rotation_ = glm::normalize(rotation);
    moved();
}

void Object::set_local_scale(Vec3 scale) {
    if (scale == scale_ || !accepts({scale, 0}))
        return;
    scale_ = scale;
    moved();
}

void Object::set_origin(Vec3 origin) {
    if (std::exchange(origin_, origin) != origin)
        moved();
}

void Object::set_position(Vec3 position) {
    // The inverse of local_matrix(), which adds the origin: with an unturned, unscaled parent at 5
    // and an origin of 10, world 18 gives 18 - 5 - 10 = 3.
    set_local_position((parent_ ? parent_->to_local(position) : position) - origin_);
}

void Object::set_rotation(Quat rotation) {
    // The conjugate inverts a rotation only at unit length, which set_local_rotation() keeps by
    // normalizing.
    set_local_rotation(parent_ ? glm::conjugate(parent_->rotation()) * rotation : rotation);
}

Vec3 Object::to_local(Vec3 world) const {
    const glm::mat3 basis{matrix()};
    // A flattened axis leaves no inverse. The zero returned makes set_position() put the child at
    // its parent's position.
    if (std::abs(glm::determinant(basis)) < 1e-20f)
        return {};
    return glm::inverse(basis) * (world - position());
}

const Mat4& Object::matrix() const {
    // Asking the parent first cleans the whole chain above, so a clean object never has a stale
    // ancestor; moved() relies on this to stop early.
    if (std::exchange(matrix_stale_, false))
        matrix_ = parent_ ? parent_->matrix() * local_matrix() : local_matrix();
    return matrix_;
}

// Watchers hear of the first move only, then of no other until matrix() has been read again.
void Object::moved() {
    // A stale object has only stale objects below it, and their watchers have been told.
    if (std::exchange(matrix_stale_, true))
        return;
    if (watches_pose_) {
        for (const auto& component : components_)
            component->on_moved();
    }
    for (Object* child : children_)
        child->moved();
}

void Object::smooth_steps() {
    if (stride_)
        return;
    stride_ = std::make_unique<Stride>();
    World::get().smoothed_.emplace_back(this);
}

Mat4 Object::drawn_matrix() const {
    const Object* strider = this;
    while (strider && !strider->stride_)
        strider = strider->parent_;
    if (!strider)
        return matrix();

    // At a step fraction of 0.25, behind is 0.75: a strider at x = 10 with a back of -2 is drawn
    // at 8.5.
    const float behind = 1 - Clock::get().step_fraction();
    const Vec3 pivot = strider->position();
    const Quat turn = slerp({}, strider->stride_->turn_back, behind);
    // Subtracting the turned pivot makes the turn go about the strider's position instead of the
    // world's origin, so whatever hangs below swings with it.
    return compose(pivot + strider->stride_->back * behind - turn * pivot, turn) * matrix();
}

}  // namespace host
