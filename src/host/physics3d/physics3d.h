// 3D physics: bodies, colliders, ragdoll joints and queries. Lengths are world units, angles degrees.
#pragma once

#include <memory>
#include <variant>
#include <vector>

#include "host/physics2d/physics2d.h"
#include "host/render/mesh.h"

namespace host {

struct Body3DDef {
    bool kinematic = false;
    float mass = 1;  ///< centred on the object's origin
    float drag = 0;
    float angular_drag = 0.05f;
    bool use_gravity = true;
    Vec3 free_motion{1};    ///< 0 freezes motion along that axis of the world
    Vec3 free_rotation{1};  ///< 0 freezes rotation about it
};

/// Moves its object, unless kinematic. Writing the object's pose moves the body and keeps its velocity.
class Body3D final : public Component {
public:
    explicit Body3D(Body3DDef def = {});
    ~Body3D() override;

    const Body3DDef& def() const { return def_; }
    void set_def(const Body3DDef& def);
    /// Changes one setting: `body.set(&Body3DDef::use_gravity, false)`.
    template <class T>
    void set(T Body3DDef::*setting, std::type_identity_t<T> value) {
        Body3DDef changed = def_;
        changed.*setting = value;
        set_def(changed);
    }

    /// A kinematic body has no velocity, and takes no pushes.
    Vec3 velocity() const;
    void set_velocity(Vec3 velocity);
    /// Radians a second about each axis.
    Vec3 angular_velocity() const;
    void set_angular_velocity(Vec3 velocity);

    /// Acts through the next step only.
    void add_force(Vec3 force);
    void add_torque(Vec3 torque);
    /// Changes the velocity at once.
    void add_impulse(Vec3 impulse);

protected:
    void on_attach() override;
    void on_enable() override;
    void on_disable() override;
    void on_moved() override { moved_ = true; }

private:
    friend class Collider3D;
    friend class Joint3D;
    friend class World3D;
    struct Parts;

    void rebuild();
    void take_pose();
    void before_step(float step);
    void after_step();
    void rehome_colliders();

    Body3DDef def_;
    std::unique_ptr<Parts> parts_;
    std::vector<Collider3D*> solids_;  ///< in the order of the compound shape's children
    bool moved_ = true;
};

struct Sphere {
    float radius = 0.5f;
    Vec3 centre;
};

struct Cuboid {
    Vec3 size{1};
    Vec3 centre;
};

/// Stands along y. The height includes both caps.
struct Pill {
    float radius = 0.5f;
    float height = 2;
    Vec3 centre;
};

/// The triangles of a mesh: for scenery, not for moving bodies.
struct MeshShape {
    Mesh mesh;
};

using Shape3D = std::variant<Sphere, Cuboid, Pill, MeshShape>;

/// Belongs to the nearest body on its object or above it, or else is static. Follows its object's scale.
/// Overlaps are tested once a step: make a trigger deeper than the fastest body travels in one.
class Collider3D final : public Component {
public:
    explicit Collider3D(Shape3D shape, Surface surface = {});
    ~Collider3D() override;

    const Shape3D& shape() const { return shape_; }
    bool is_trigger() const { return surface_.trigger; }
    void set_trigger(bool trigger);

    Body3D* body() const { return body_.get(); }
    bool has_tag(std::string_view tag) const { return object().tag == tag; }
    /// Orders colliders by age.
    int serial() const { return serial_; }

protected:
    void on_attach() override;
    void on_enable() override { on_moved(); }
    void on_disable() override;
    void on_moved() override;

private:
    friend class Body3D;
    friend class World3D;
    struct Parts;

    void take_pose();
    void make_shape(const Object& holder, const Mat4& placement);
    void enter_world();
    void leave_world();

    Shape3D shape_;
    Surface surface_;
    Ref<Body3D> body_;
    std::unique_ptr<Parts> parts_;  ///< while it is in the world
    int serial_ = 0;
    bool moved_ = false;
};

struct Contact3D {
    Collider3D& other;
    Collider3D& own;
    Vec3 point;
    Vec3 normal;  ///< out of the other collider

    Object& object() const { return other.object(); }
    bool has_tag(std::string_view tag) const { return other.has_tag(tag); }
};

struct Joint3DDef {
    Vec3 anchor;  ///< a point of the joint's object
    /// How far it may turn about each of its object's axes. Keep y within 80 degrees.
    Vec3 lower{-45};
    Vec3 upper{45};
    Vec3 stiffness;  ///< torque a radian that pulls it back to rest
    float damping = 0;
};

/// A ragdoll joint: ties the body on its object to another, as they stand when it is first active.
/// The two do not collide.
class Joint3D final : public Component {
public:
    Joint3D(Body3D& other, Joint3DDef def);
    ~Joint3D() override;

protected:
    void on_enable() override;
    void on_disable() override;

private:
    friend class World3D;
    struct Parts;

    void update();
    bool in_plane() const;
    void make_constraint();

    Ref<Body3D> other_;
    Joint3DDef def_;
    std::unique_ptr<Parts> parts_;
};

namespace physics3d {

/// Outlives scenes.
Vec3 gravity();
void set_gravity(Vec3 gravity);

/// Triggers too; oldest first.
std::vector<Collider3D*> overlap_sphere(Vec3 centre, float radius, LayerMask layers = all_layers);

/// Until the scene ends, the two layers neither collide nor trigger each other.
/// A body collides by the layer of its own object.
void ignore_layers(int a, int b);

}  // namespace physics3d
}  // namespace host
