// The app's figure, solid: jointed, outlined, and posed like the flat one.
#pragma once

#include "kit/palette.h"
#include "kit/pose.h"

namespace kit {

/// Stands on its object's origin and faces +z. All figures together take a handful of draw calls.
class Figure3D final : public host::Component, public Puppet {
public:
    enum class Part { head, torso, arms, thighs, shins };

    explicit Figure3D(host::Rgba colour) : colour_(colour) {}

    host::Rgba colour() const { return colour_; }
    void set_colour(host::Rgba colour);
    /// For clothes.
    void set_colour(Part part, host::Rgba colour);
    /// Centred in the head and turned with it: hang hair, caps and goggles here.
    host::Object& head() const { return *head_; }
    /// Farther than `distance` from the camera, each part is drawn with fewer sides.
    void draw_coarse_from(float distance);

    void on_late_frame() override;

protected:
    void on_attach() override;

private:
    host::Object& add_part(Part part, const host::Mesh& mesh);
    void place_parts();

    host::Rgba colour_;
    host::Ref<host::Object> head_;
    host::Ref<host::Object> torso_;
    std::vector<host::Ref<host::Object>> bones_;  ///< for each side: upper arm, forearm, thigh, shin
    std::vector<std::pair<Part, host::Ref<host::Model>>> models_;
};

/// A child object with a figure that is `height` tall.
Figure3D& add_figure3d(host::Object& parent, host::Rgba colour, float height,
                       host::Vec3 feet = host::Vec3{0});

}  // namespace kit
