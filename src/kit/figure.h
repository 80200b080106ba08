// The app's figure, flat: for the world and for canvases.
#pragma once

#include "kit/palette.h"
#include "kit/pose.h"

namespace kit {

/// Stands on its object's origin.
class Figure final : public host::Drawable, public Puppet {
public:
    host::Paint paint;
    /// Degrees: 0 faces the viewer, 90 the right of the screen, 180 away.
    float turn = 0;
    bool has_shadow = true;
    bool has_legs = true;
    float flash = 0;  ///< 1 paints it white
    /// Drawn centred on the head, which is 100 of its pixels wide. It is mirrored when the figure looks left.
    host::Art headgear;
    /// Drawn centred on each hand, at the same scale.
    host::Art gloves;

    explicit Figure(host::Paint paint) : paint(paint) {}

    /// Turns it to walk that way over a floor that is seen from above.
    void head_for(host::Vec2 way);
    /// In the object's space, as drawn. 0 is the figure's left.
    host::Vec2 hand(int side) const;
    host::Vec2 head() const;

    void on_late_frame() override { ease(); }
    void draw(host::Painter& painter) override;

private:
    Skeleton skeleton() const;
    host::Rgba skin(bool shaded) const { return lerp(shaded ? paint.shade : paint.base, white, flash); }
    void draw_body(host::Painter& painter, const Skeleton& bones) const;
    void draw_limb(host::Painter& painter, const Skeleton::Chain& limb, bool is_arm, bool shaded) const;
    void draw_head(host::Painter& painter, const Skeleton& bones) const;
};

/// A child object with a figure that is `height` tall, in world or canvas units.
Figure& add_figure(host::Object& parent, host::Paint paint, float height, host::Vec2 feet = {});

}  // namespace kit
