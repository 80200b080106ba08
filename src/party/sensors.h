// How bots find their target: the nearest collider on chosen layers, within a radius.
#pragma once

#include "host/host.h"

namespace party {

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
        // Each distance is worked once, not once for every comparison.
        std::vector<std::pair<float, Collider*>> found;
        for (Collider* collider : search()) {
            const host::Vec3 offset = collider->object().position() - object().position();
            found.emplace_back(glm::dot(offset, offset), collider);
        }
        std::ranges::stable_sort(found, {}, &std::pair<float, Collider*>::first);
        Colliders.clear();
        for (const auto& [distance, collider] : found)
            Colliders.emplace_back(collider);
        if (Colliders.empty())
            return;
        host::Object& nearest = Colliders.front()->object();
        if constexpr (std::same_as<Target, host::Object>)
            Puck = nearest;
        else
            Puck = nearest.find<Target>();
    }

private:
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
