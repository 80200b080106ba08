// Walks a hierarchy and lists what is to be drawn, in order.
#pragma once

#include <tuple>

#include "host/render/model.h"

namespace host {

class Gatherer {
public:
    struct Flat {
        Drawable* drawable;
        float alpha;
        /// Layer, order, nearness, group, order within the group.
        std::tuple<int, int, float, int, int> key;
    };

    void begin(const View& view);
    void walk(Object& object, Visual::Inherited inherited = {});
    void sort();

    /// Grows towards the viewer.
    float nearness(const Object& object) const { return -glm::dot(object.position(), forward_); }
    int next_serial() { return ++serial_; }

    std::vector<Flat> flats;
    std::vector<const Model*> models;

private:
    Vec3 forward_;
    int serial_ = 0;
};

}  // namespace host
