// Water in which 3D bodies float.
#pragma once

#include "host/host.h"

namespace party {

/// Marks a body that floats, and gives the box that does the floating.
class FloatingObject : public host::Component {
public:
    host::Vec3 floatingArea{1};
};

/// Sits beside a `Cuboid` trigger, whose top is the surface. Despite its name it works in 3D.
class Buoyancy2D : public host::Component {
public:
    float dragCoefficent = 0.4f;
    float angularDragCoefficent = 0.4f;
    float buoyancyFactor = 0.001f;

    void on_start() override { gravity_ = std::abs(host::physics3d::gravity().y); }
    void on_step() override;
    void on_trigger_enter_3d(host::Collider3D& other) override;
    void on_trigger_exit_3d(host::Collider3D& other) override;

private:
    void Float(const FloatingObject& floater, float surface) const;

    float gravity_ = 0;
    std::vector<host::Ref<FloatingObject>> under_water_;
};

}  // namespace party
