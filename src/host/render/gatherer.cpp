/*
 * Walks object trees depth first, listing flat drawables with a sort key and models without one.
 * begin must come first, as it empties the lists and sets the direction that nearness measures
 * along; sort follows the last walk. The lists hold bare pointers, so the objects must outlive
 * their use.
 */
#include "host/render/gatherer.h"

namespace host {

void Gatherer::begin(const View& view) {
    flats.clear();
    models.clear();
    forward_ = view.rotation * axis::forward;
    serial_ = 0;
}

void Gatherer::walk(Object& object, Visual::Inherited inherited) {
    if (!object.active_self())
        return;
    const auto for_each_visual = [&](auto&& visit) {
        for (const auto& component : object.components()) {
            if (Visual* visual = component->as_visual(); visual && visual->enabled())
                visit(*visual);
        }
    };
    // Handing down is a pass of its own, so a group or alpha reaches the object's own drawables
    // whatever the order of its components.
    for_each_visual([&](Visual& visual) { visual.hand_down(*this, inherited); });
    if (inherited.alpha <= 0)
        return;
    for_each_visual([&](Visual& visual) { visual.gather(*this, inherited); });
    for (Object* child : object.children())
        walk(*child, inherited);
}

void Gatherer::sort() {
    std::ranges::stable_sort(flats, {}, &Flat::key);
}

void Drawable::gather(Gatherer& gatherer, const Inherited& inherited) {
    // Members of a group share the first four parts, so nothing outside can sort between them, and
    // their own order decides the last. A drawable on its own has a unique serial, so its final 0
    // never matters.
    const auto key = inherited.grouped
                         ? std::tuple{inherited.group.layer, inherited.group.order, inherited.group_depth,
                                      inherited.group_serial, sorting.order}
                         : std::tuple{sorting.layer, sorting.order, gatherer.nearness(object()),
                                      gatherer.next_serial(), 0};
    gatherer.flats.push_back({this, inherited.alpha, key});
}

void SortGroup::hand_down(Gatherer& gatherer, Inherited& inherited) {
    // The outermost group wins; a group inside it changes nothing.
    if (std::exchange(inherited.grouped, true))
        return;
    inherited.group = sorting;
    // By height, lower objects are drawn later: y = 2 gives -2, which sorts before the 1 of y =
    // -1.
    inherited.group_depth = by_height ? -object().position().y : gatherer.nearness(object());
    inherited.group_serial = gatherer.next_serial();
}

void Model::gather(Gatherer& gatherer, const Inherited&) {
    if (mesh)
        gatherer.models.push_back(this);
}

}  // namespace host
