// How bots find their target: the nearest collider on chosen layers, within a radius.
#pragma once

#include "host/host.h"

namespace party {

/// Orders colliders by how near their objects are to one object.
template <class Collider>
class Nearer {
public:
    host::Ref<host::Object> CompareTransform;

    explicit Nearer(host::Object& reference) : CompareTransform(reference) {}

    /// Negative if `x` is nearer, positive if `y` is.
    int Compare(const Collider& x, const Collider& y) const {
        const float first = squared_distance(x);
        const float second = squared_distance(y);
        return (first > second) - (first < second);
    }
    bool operator()(const host::Ref<Collider>& x, const host::Ref<Collider>& y) const {
        return Compare(*x, *y) < 0;
    }

    float squared_distance(const Collider& collider) const {
        const host::Vec3 offset = collider.object().position() - CompareTransform->position();
        return glm::dot(offset, offset);
    }
};

using DistanceComparer = Nearer<host::Collider2D>;
using DistanceComparer3D = Nearer<host::Collider3D>;

/// Searches in every frame. While nothing is in range, `Puck` stays what it was.
template <class Collider, class Target>
class Sensor : public host::Component {
public:
    float checkRadius;
    host::LayerMask CheckLayers;

    host::Ref<Target> Puck;
    std::vector<host::Ref<Collider>> Colliders;  ///< nearest first

    Sensor(float radius, host::LayerMask layers) : checkRadius(radius), CheckLayers(layers) {}

    void on_frame() override {
        // The comparer's order, with each distance worked once rather than once for every comparison:
        // the nearest first, and equals in the order found.
        const Nearer<Collider> nearer{object()};
        found_.clear();
        for (Collider* collider : search())
            found_.push_back({nearer.squared_distance(*collider), found_.size(), collider});
        std::ranges::sort(found_, {}, [](const Found& found) {
            return std::pair{found.distance, found.order};
        });
        Colliders.clear();
        for (const Found& found : found_)
            Colliders.emplace_back(found.collider);
        if (Colliders.empty())
            return;
        host::Object& nearest = Colliders.front()->object();
        if constexpr (std::same_as<Target, host::Object>)
            Puck = nearest;
        else
            Puck = nearest.find<Target>();
    }

private:
    struct Found {
        float distance;  ///< squared
        size_t order;
        Collider* collider;
    };

    std::vector<Found> found_;  ///< kept from frame to frame, so as not to be made anew in each

    std::vector<Collider*> search() const {
        if constexpr (std::same_as<Collider, host::Collider2D>)
            return host::physics2d::overlap_circle(object().position2d(), checkRadius, CheckLayers);
        else
            return host::physics3d::overlap_sphere(object().position(), checkRadius, CheckLayers);
    }
};

using GameObjectSens = Sensor<host::Collider2D, host::Object>;
using GameObjectSens3D = Sensor<host::Collider3D, host::Object>;
/// Publishes the nearest hit's body, which is empty if it has none.
using Sense = Sensor<host::Collider2D, host::Body2D>;

}  // namespace party
