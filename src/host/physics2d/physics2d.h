// 2D physics: bodies, colliders, hinges and queries. Lengths are world units, angles degrees.
#pragma once

#include <optional>
#include <variant>
#include <vector>

#include "host/scene/object.h"

class b2Body;
class b2Fixture;
class b2RevoluteJoint;

namespace host {

struct Body2DDef {
    bool kinematic = false;
    float mass = 1;  ///< whatever the shape
    float drag = 0;
    float angular_drag = 0.05f;
    float gravity_scale = 1;
    bool freeze_rotation = false;
    bool freeze_x = false;
    bool freeze_y = false;
    bool fast = false;  ///< never passes through another moving body
};

/// Moves its object. Writing the object's pose moves the body and keeps its velocity.
class Body2D final : public Component {
public:
    explicit Body2D(Body2DDef def = {}) : def_(def) {}
    ~Body2D() override;

    const Body2DDef& def() const { return def_; }
    void set_def(const Body2DDef& def);
    /// Changes one setting: `body.set(&Body2DDef::gravity_scale, -1)`.
    template <class T>
    void set(T Body2DDef::*setting, std::type_identity_t<T> value) {
        Body2DDef changed = def_;
        changed.*setting = value;
        set_def(changed);
    }

    Vec2 position() const { return object().position2d(); }
    Vec2 velocity() const;
    float speed() const { return glm::length(velocity()); }
    void set_velocity(Vec2 velocity);
    /// Degrees a second, counter-clockwise.
    float angular_velocity() const;
    void set_angular_velocity(float degrees_per_second);

    /// Acts through the next step only.
    void add_force(Vec2 force);
    void add_torque(float torque);
    /// Changes the velocity at once.
    void add_impulse(Vec2 impulse);
    /// Carries the body there during the next step, colliding on the way, and leaves no velocity.
    void move_to(Vec2 point) { destination_ = point; }

protected:
    void on_attach() override;
    void on_enable() override;
    void on_disable() override;
    void on_moved() override;

private:
    friend class Collider2D;
    friend class Hinge2D;
    friend class World2D;

    void apply_def();
    void apply_mass();
    void take_pose();
    void before_step(float step);
    void after_step();
    /// A move to a point that one step could not finish.
    bool is_cut_short() const;
    void rehome_colliders();

    Body2DDef def_;
    b2Body* body_ = nullptr;
    std::optional<Vec2> destination_;
    Vec2 known_position_;  ///< the object's pose when body and object last agreed
    float known_angle_ = 0;
    bool moved_ = false;
};

struct Circle {
    float radius = 0.5f;
    Vec2 centre;
};

struct Box {
    Vec2 size{1};
    Vec2 centre;
};

/// A box with its shorter sides rounded.
struct Capsule {
    Vec2 size{0.5f, 1};
    Vec2 centre;
};

/// A solid shape, convex or not, whose border does not cross itself.
struct Outline {
    std::vector<Vec2> points;
};

/// A thin wall along a line, solid from both sides.
struct Fence {
    std::vector<Vec2> points;
    bool closed = false;
};

using Shape2D = std::variant<Circle, Box, Capsule, Outline, Fence>;

struct Surface {
    bool trigger = false;
    float friction = 0.4f;
    float bounce = 0;
};

inline constexpr Surface as_trigger{.trigger = true};

/// Belongs to the nearest body on its object or above it, or else is static. Follows its object's scale.
class Collider2D final : public Component {
public:
    explicit Collider2D(Shape2D shape, Surface surface = {}) : shape_(std::move(shape)), surface_(surface) {}

    const Shape2D& shape() const { return shape_; }
    void set_shape(Shape2D shape);
    bool is_trigger() const { return surface_.trigger; }
    void set_trigger(bool trigger);

    Body2D* body() const { return body_.get(); }
    bool has_tag(std::string_view tag) const { return object().tag == tag; }
    bool contains(Vec2 point) const;
    /// The lower left and upper right corners of a box around it.
    std::pair<Vec2, Vec2> bounds() const;
    /// Orders colliders by age.
    int serial() const { return serial_; }

protected:
    void on_attach() override;
    void on_enable() override { on_moved(); }
    void on_disable() override;
    void on_moved() override;

private:
    friend class Body2D;
    friend class World2D;

    void take_pose();
    void add_fixtures(b2Body& holder);
    void remove_fixtures();

    Shape2D shape_;
    Surface surface_;
    Ref<Body2D> body_;
    b2Body* static_body_ = nullptr;
    std::vector<b2Fixture*> fixtures_;
    std::optional<Mat4> placement_;  ///< what the fixtures were built for
    int serial_ = 0;
    bool moved_ = false;
};

struct Contact2D {
    Collider2D& other;
    Collider2D& own;
    Vec2 point;
    Vec2 normal;  ///< out of the other collider

    Object& object() const { return other.object(); }
    bool has_tag(std::string_view tag) const { return other.has_tag(tag); }
};

/// Pins the body on its object to another body, or to the world.
/// Angles and motor speed are of this body against the other, clockwise positive.
class Hinge2D final : public Component {
public:
    struct Motor {
        bool on = false;
        float speed = 0;  ///< degrees a second
        float max_torque = 10000;
    };
    struct Limits {
        bool on = false;
        float lower = 0;
        float upper = 0;
    };

    /// `anchor` is a point of this object. The hinge holds nothing until it is connected.
    explicit Hinge2D(Vec2 anchor = {}) : anchor_(anchor) {}

    /// Joins the two where they are now; this is angle 0.
    void connect(Body2D& other);
    void connect_to_world();
    void disconnect();
    Body2D* connected_body() const { return other_.get(); }

    Motor motor() const { return motor_; }
    void set_motor(Motor motor);
    Limits limits() const { return limits_; }
    void set_limits(Limits limits);
    float angle() const;

protected:
    void on_enable() override { make_joint(); }
    void on_disable() override { drop_joint(); }

private:
    friend class World2D;

    void make_joint();
    void drop_joint();
    void apply();

    Vec2 anchor_;
    Ref<Body2D> other_;
    bool to_world_ = false;
    Motor motor_;
    Limits limits_;
    b2RevoluteJoint* joint_ = nullptr;
};

struct RayHit2D {
    Collider2D* collider;
    Vec2 point;
    Vec2 normal;
    float distance;

    bool has_tag(std::string_view tag) const { return collider->has_tag(tag); }
};

namespace physics2d {

/// These outlive scenes.
struct Settings {
    Vec2 gravity{0, -9.81f};
    bool auto_sync_transforms = false;  ///< queries see poses written since the last step
    bool queries_hit_triggers = true;
    bool queries_start_in_colliders = true;
};

Settings& settings();

inline constexpr float no_limit = 1000;

/// The nearest hit.
std::optional<RayHit2D> raycast(Vec2 origin, Vec2 direction, float distance = no_limit,
                                LayerMask layers = raycast_layers);
/// Oldest first.
std::vector<Collider2D*> overlap_circle(Vec2 centre, float radius, LayerMask layers = raycast_layers);

/// Until the scene ends, the two layers neither collide nor trigger each other.
void ignore_layers(int a, int b);

}  // namespace physics2d
}  // namespace host
