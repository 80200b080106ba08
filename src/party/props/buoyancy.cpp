/*
 * Makes bodies float while they overlap a cuboid trigger of water. The trigger callbacks keep the
 * list of floaters; each step finds the height of the surface, then gives every live floater lift,
 * drag and a brake on its spin.
 */
#include "party/props/buoyancy.h"

namespace party {

using namespace host;

void Buoyancy2D::on_trigger_enter_3d(Collider3D& other) {
    if (auto* floater = other.object().find<FloatingObject>())
        under_water_.emplace_back(floater);
}

void Buoyancy2D::on_trigger_exit_3d(Collider3D& other) {
    std::erase(under_water_, Ref<FloatingObject>{other.object().find<FloatingObject>()});
}

void Buoyancy2D::on_step() {
    const auto& volume = std::get<Cuboid>(object().get<Collider3D>().shape());
    // Centre plus half the size is a top corner of the box; only its world height matters.
    const float surface = object().to_world(volume.centre + volume.size / 2.0f).y;
    // Must precede the loop, which dereferences every entry.
    remove_dead(under_water_);
    for (const Ref<FloatingObject>& floater : under_water_)
        Float(*floater, surface);
}

void Buoyancy2D::Float(const FloatingObject& floater, float surface) const {
    Body3D& body = floater.object().get<Body3D>();
    const Vec3 area = floater.floatingArea;
    const float mass = body.def().mass;
    // Share of the box's height below the surface. With height 1, position 0.2 and surface 0, the
    // bottom is at -0.3 and the share is 0.3.
    const float submerged = clamp01((surface - (floater.object().position().y - area.y / 2)) / area.y);
    const Vec3 lift = axis::up * (submerged * buoyancyFactor * area.x * area.y / mass * gravity_);
    body.add_force(lift - body.velocity() * (dragCoefficent * mass));
    body.add_torque(-body.angular_velocity() *
                    (glm::length(body.angular_velocity()) * angularDragCoefficent));
}

}  // namespace party
