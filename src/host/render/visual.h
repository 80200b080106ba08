// The components that the renderer looks at.
//
// A frame is drawn in this order: the world's drawables of layers below 0, its models, its other
// drawables, and then each canvas. In the world, drawables are sorted by layer, then order, then
// far to near, then hierarchy. On a canvas only the hierarchy counts.
#pragma once

#include "host/render/painter.h"
#include "host/scene/object.h"

namespace host {

class Gatherer;

/// Where a drawable of the world comes in the picture.
struct Sorting {
    int layer = 0;
    int order = 0;
};

class Visual : public Component {
public:
    /// What an object hands down to those below it.
    struct Inherited {
        float alpha = 1;
        bool grouped = false;
        Sorting group;
        float group_depth = 0;
        int group_serial = 0;
    };

protected:
    friend class Gatherer;
    Visual* as_visual() final { return this; }
    virtual void hand_down(Gatherer&, Inherited&) {}
    virtual void gather(Gatherer&, const Inherited&) {}
};

/// Anything flat, in the world or on a canvas. Derive from it to paint something of your own.
class Drawable : public Visual {
public:
    Sorting sorting;
    bool billboard = false;  ///< always turned to the camera
    /// For an object whose scale swings widely: the one scale that its art is rasterised for.
    float detail = 0;

    virtual void draw(Painter& painter) = 0;

protected:
    void gather(Gatherer& gatherer, const Inherited& inherited) final;
};

/// Paints with a function: for scenery that needs no class.
class Sketch final : public Drawable {
public:
    explicit Sketch(std::function<void(Painter&)> paint, Sorting place = {}) : paint_(std::move(paint)) {
        sorting = place;
    }
    void draw(Painter& painter) override { paint_(painter); }

private:
    std::function<void(Painter&)> paint_;
};

/// Everything on and below its object is sorted as one thing.
class SortGroup final : public Visual {
public:
    Sorting sorting;
    bool by_height;  ///< among its equals, lower on the screen is nearer: for top-down views

    explicit SortGroup(Sorting sorting, bool by_height = false) : sorting(sorting), by_height(by_height) {}

protected:
    void hand_down(Gatherer& gatherer, Inherited& inherited) override;
};

/// Fades everything on and below its object, and can switch off its controls.
class CanvasGroup final : public Visual {
public:
    float alpha = 1;
    bool interactable = true;     ///< if not, its controls block fingers but do nothing
    bool blocks_raycasts = true;  ///< if not, fingers pass through

protected:
    void hand_down(Gatherer&, Inherited& inherited) override { inherited.alpha *= alpha; }
};

}  // namespace host
