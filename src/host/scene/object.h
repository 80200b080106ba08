// A scene object: a name, a pose in a hierarchy, and components.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "host/math.h"
#include "host/scene/component.h"

namespace host {

/// A set of object layers, one bit each.
using LayerMask = std::uint32_t;

template <class... Layers>
constexpr LayerMask layer_mask(Layers... layers) {
    return (LayerMask{0} | ... | (LayerMask{1} << static_cast<int>(layers)));
}

inline constexpr int default_layer = 0;
inline constexpr int ignore_raycast_layer = 1;
inline constexpr int first_game_layer = 2;  ///< from here to 31 each game names its own
inline constexpr LayerMask all_layers = ~LayerMask{0};
inline constexpr LayerMask raycast_layers = ~layer_mask(ignore_raycast_layer);

class Object final : public Tracked {
public:
    std::string name;
    std::string tag;
    int layer = default_layer;  ///< for physics; set it before the object's first step

    /// "Canvas/Panel/Button".
    std::string path() const;

    // Components

    template <class T, class... Args>
    T& add(Args&&... args);
    /// The first component of that type, or null.
    template <class T>
    T* find() const;
    /// As `find`, but a missing one is a problem.
    template <class T>
    T& get() const {
        return *Ref<T>{find<T>()};
    }
    /// Looks on this object first, then below it, depth first, inactive objects included.
    template <class T>
    T* find_in_children() const;
    template <class T>
    T* find_in_parents() const;
    template <class T>
    std::vector<T*> find_all_in_children();
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }
    /// Calls a handler of every live component.
    template <class Call>
    void send(Call&& call);

    // Hierarchy

    Object& add_child(std::string name, Vec3 local_position = Vec3{0});
    Object& add_child(std::string name, Vec2 local_position) {
        return add_child(std::move(name), xyz(local_position));
    }
    Object* parent() const { return parent_; }
    const std::vector<Object*>& children() const { return children_; }
    /// A direct child, active or not; null if there is none.
    Object* find_child(std::string_view child_name) const;
    Object& child(std::string_view child_name) const { return *Ref<Object>{find_child(child_name)}; }
    Object& child(int index) const { return *children_.at(index); }
    /// Keeps the pose in the world. Null makes this a root.
    void set_parent(Object* parent);
    /// Makes this the last of its siblings: on a canvas, the topmost.
    void bring_to_front();
    /// Calls `visit` with this object and all below it, depth first.
    template <class Visit>
    void for_each(Visit&& visit) {
        visit(*this);
        for (Object* child : children_)
            child->for_each(visit);
    }

    // Life

    bool active_self() const { return active_; }
    /// Active itself, and so is everything above it.
    bool active() const { return active_ && (!parent_ || parent_->active()); }
    void set_active(bool active);
    void show() { set_active(true); }
    void hide() { set_active(false); }

    /// At the end of the frame.
    void destroy();
    void destroy_after(float seconds);
    void destroy_now();
    /// `destroy` has been called. Two contacts in one step test this, so that a pickup is taken once.
    bool doomed() const { return doomed_ || (parent_ && parent_->doomed()); }
    /// Lets this object's root survive scene loads.
    void keep_across_scenes();
    bool persistent() const { return parent_ ? parent_->persistent() : persistent_; }

    // Pose. A Vec2 leaves z as it is. A value that is not finite is a problem and is not taken.

    Vec3 local_position() const { return position_; }
    Quat local_rotation() const { return rotation_; }
    Vec3 local_euler() const { return to_euler(rotation_); }
    Vec3 local_scale() const { return scale_; }
    void set_local_position(Vec3 position);
    void set_local_position(Vec2 position) { set_local_position(xyz(position, position_.z)); }
    void set_local_rotation(Quat rotation);
    void set_local_euler(Vec3 angles) { set_local_rotation(from_euler(angles)); }
    void set_local_angle(float angle) { set_local_rotation(around_z(angle)); }
    void set_local_scale(Vec3 scale);
    void set_local_scale(float scale) { set_local_scale(Vec3{scale}); }

    Vec3 position() const { return Vec3{matrix()[3]}; }
    Vec2 position2d() const { return xy(position()); }
    Quat rotation() const { return parent_ ? parent_->rotation() * rotation_ : rotation_; }
    Vec3 euler() const { return to_euler(rotation()); }
    /// The rotation about z, 0..360.
    float angle() const { return repeat(angle_of(xy(right())), 360); }
    Vec3 scale() const { return parent_ ? parent_->scale() * scale_ : scale_; }
    void set_position(Vec3 position);
    void set_position(Vec2 point) { set_position(xyz(point, position().z)); }
    void set_rotation(Quat rotation);
    void set_euler(Vec3 angles) { set_rotation(from_euler(angles)); }
    void set_angle(float angle) { set_rotation(around_z(angle)); }

    Vec3 right() const { return rotation() * axis::right; }
    Vec3 up() const { return rotation() * axis::up; }
    Vec3 forward() const { return rotation() * axis::forward; }

    /// Moves by a vector of the world.
    void move(Vec3 offset) { set_position(position() + offset); }
    void move(Vec2 offset) { move(xyz(offset)); }
    /// Turns about the object's own axes.
    void rotate(Vec3 angles) { set_local_rotation(rotation_ * from_euler(angles)); }
    void rotate(float angle) { rotate({0, 0, angle}); }
    void look_at(Vec3 point, Vec3 up = axis::up) { set_rotation(look_rotation(point - position(), up)); }

    const Mat4& matrix() const;
    Mat4 local_matrix() const { return compose(origin_ + position_, rotation_, scale_); }
    Vec3 to_world(Vec3 local) const { return transform_point(matrix(), local); }
    Vec3 to_local(Vec3 world) const;
    /// The point of the parent from which the local position counts. UI layout puts anchors here.
    void set_origin(Vec3 origin);

    // Drawing between steps

    /// Draws this object between its last two step poses. Bodies ask for this themselves.
    void smooth_steps();
    /// Where it is drawn: for cameras and ropes that follow a body, never for rules.
    Mat4 drawn_matrix() const;
    Vec3 drawn_position() const { return Vec3{drawn_matrix()[3]}; }

private:
    friend class Component;
    friend class World;

    /// How the last physics step moved a smoothed object.
    struct Stride {
        Vec3 from_position;
        Quat from_rotation;
        Vec3 back;
        Quat turn_back;
    };

    Object() = default;
    void attach(std::unique_ptr<Component> component);
    void refresh();
    void moved();
    bool accepts(Vec4 value) const;
    std::vector<Object*>& siblings() const;

    Object* parent_ = nullptr;
    std::vector<Object*> children_;
    std::vector<std::unique_ptr<Component>> components_;
    Vec3 origin_;
    Vec3 position_;
    Quat rotation_;
    Vec3 scale_{1};
    mutable Mat4 matrix_;
    mutable bool matrix_stale_ = true;
    std::unique_ptr<Stride> stride_;
    bool active_ = true;
    bool built_ = false;
    bool doomed_ = false;
    bool dying_ = false;
    bool persistent_ = false;
    bool watches_pose_ = false;
};

template <class T, class... Args>
T& Object::add(Args&&... args) {
    auto owned = std::make_unique<T>(std::forward<Args>(args)...);
    T& added = *owned;
    Component& component = added;
    // A handler that T leaves alone is still a member of Component.
    using Untouched = void (Component::*)();
    // clang-format off
    if constexpr (!requires { { &T::on_step } -> std::same_as<Untouched>; })
        component.join(Component::step_pass);
    if constexpr (!requires { { &T::on_frame } -> std::same_as<Untouched>; })
        component.join(Component::frame_pass);
    if constexpr (!requires { { &T::on_late_frame } -> std::same_as<Untouched>; })
        component.join(Component::late_pass);
    if constexpr (!requires { { &T::on_gui } -> std::same_as<Untouched>; })
        component.join(Component::gui_pass);
    // clang-format on
    attach(std::move(owned));
    return added;
}

template <class T>
T* Object::find() const {
    for (const auto& component : components_) {
        if (auto* found = dynamic_cast<T*>(component.get()))
            return found;
    }
    return nullptr;
}

template <class T>
T* Object::find_in_children() const {
    if (T* own = find<T>())
        return own;
    for (const Object* child : children_) {
        if (T* found = child->find_in_children<T>())
            return found;
    }
    return nullptr;
}

template <class T>
T* Object::find_in_parents() const {
    T* own = find<T>();
    return own || !parent_ ? own : parent_->find_in_parents<T>();
}

template <class T>
std::vector<T*> Object::find_all_in_children() {
    std::vector<T*> all;
    for_each([&](Object& object) {
        for (const auto& component : object.components_) {
            if (auto* found = dynamic_cast<T*>(component.get()))
                all.push_back(found);
        }
    });
    return all;
}

template <class Call>
void Object::send(Call&& call) {
    // By index: a handler may add components.
    for (size_t i = 0, count = components_.size(); i < count; ++i) {  // NOLINT(modernize-loop-convert)
        Component& component = *components_[i];
        if (component.live())
            guarded(component, [&] { call(component); });
    }
}

}  // namespace host
