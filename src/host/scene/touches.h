// What 2D and 3D physics share: which colliders touch, the events that follow, and which layers meet.
#pragma once

#include <array>
#include <map>

#include "host/scene/world.h"

namespace host {

class LayerRules {
public:
    bool meet(int a, int b) const { return (ignored_.at(a) & layer_mask(b)) == 0; }
    void ignore(int a, int b) {
        ignored_.at(a) |= layer_mask(b);
        ignored_.at(b) |= layer_mask(a);
    }

private:
    std::array<LayerMask, 32> ignored_{};
};

/// Turns each step's touching pairs into begin, stay and end events, in an order that every run repeats.
template <class Collider, class Contact>
class Touches {
public:
    using Point = decltype(Contact::point);

    /// In the order begin, stay, end.
    struct Handlers {
        std::array<void (Component::*)(const Contact&), 3> contact;
        std::array<void (Component::*)(Collider&), 3> trigger;
    };

    explicit Touches(Handlers handlers) : handlers_(handlers) {}

    /// `normal` points from `b` to `a`.
    void note(Collider& a, Collider& b, Point point = {}, Point normal = {}) {
        if (a.serial() > b.serial())
            return note(b, a, point, -normal);
        found_.try_emplace({a.serial(), b.serial()},
                           Touch{a, b, point, normal, a.is_trigger() || b.is_trigger()});
    }

    /// Sends the events for what was noted since the last call.
    void dispatch() {
        const Pairs found = std::exchange(found_, {});
        for (const auto& [key, touch] : found) {
            if (!present(touch.a) || !present(touch.b))
                continue;
            const bool began = touching_.insert_or_assign(key, touch).second;
            tell_both(touch, began ? begin : stay);
        }
        end_where([&](const auto& entry) { return !found.contains(entry.first); });
    }

    /// Ends the touches of a collider that is leaving the world.
    void forget(const Collider& collider) {
        end_where([&](const auto& entry) {
            return entry.first.first == collider.serial() || entry.first.second == collider.serial();
        });
    }

private:
    enum Phase { begin, stay, end };

    struct Touch {
        Ref<Collider> a;
        Ref<Collider> b;
        Point point;
        Point normal;
        bool trigger;
    };
    using Pairs = std::map<std::pair<int, int>, Touch>;

    static bool present(const Ref<Collider>& collider) { return collider && collider->live(); }

    template <class Predicate>
    void end_where(Predicate over) {
        std::vector<Touch> ended;
        std::erase_if(touching_, [&](const auto& entry) {
            if (over(entry))
                ended.push_back(entry.second);
            return over(entry);
        });
        if (World::get().unloading())
            return;
        for (const Touch& touch : ended)
            tell_both(touch, end);
    }

    void tell_both(const Touch& touch, Phase phase) {
        if (!touch.a || !touch.b)
            return;
        Collider& a = *touch.a;
        Collider& b = *touch.b;
        tell(Contact{b, a, touch.point, touch.normal}, touch.trigger, phase);
        tell(Contact{a, b, touch.point, -touch.normal}, touch.trigger, phase);
    }

    void tell(const Contact& contact, bool trigger, Phase phase) {
        if (!contact.own.live())
            return;
        const auto call = [&](Component& component) {
            if (trigger)
                (component.*handlers_.trigger[phase])(contact.other);
            else
                (component.*handlers_.contact[phase])(contact);
        };
        Object& object = contact.own.object();
        Object* body_object = contact.own.body() ? &contact.own.body()->object() : &object;
        object.send(call);
        if (body_object != &object)
            body_object->send(call);
    }

    Handlers handlers_;
    Pairs found_;
    Pairs touching_;
};

/// The nearest live body on `object` or above it.
template <class Body>
Body* body_above(const Object& object) {
    for (const Object* above = &object; above; above = above->parent()) {
        if (Body* body = above->find<Body>(); body && body->live())
            return body;
    }
    return nullptr;
}

/// Maps the space of `object` to that of a physics body at `holder`, which has no scale of its own.
/// Built from local poses alone, so it does not tremble as the body travels.
inline Mat4 placement_in(const Object& holder, const Object& object) {
    if (&object == &holder)
        return compose({}, {}, holder.scale());
    return placement_in(holder, *object.parent()) * object.local_matrix();
}

}  // namespace host
