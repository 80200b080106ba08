/*
 * Draws free points at random for pickups and takes them back by name.
 */
#include "party/arena/spawn_pool.h"

namespace party {

using namespace host;

Object* SpawnPool::Spawn(const Template& pickup) {
    std::erase_if(Points, [](const Ref<Object>& point) { return !point; });
    if (Points.empty())
        return nullptr;
    // A copy, because erasing from Points while referring to one of its elements would compare
    // against a moved one.
    const Ref<Object> point = Points[dice().index(Points.size())];
    PointName = point->name;
    std::erase(Points, point);
    Object& made = spawn_at(pickup, *point);
    // This name is what AddPoint later needs to free the point.
    made.name = PointName;
    if (SpawnSound)
        play_sound(SpawnSound);
    return &made;
}

void SpawnPool::AddPoint(std::string_view name) {
    if (std::ranges::any_of(Points,
                            [name](const Ref<Object>& point) { return point && point->name == name; }))
        return;
    for (const Ref<Object>& point : SpawnPoints) {
        if (point && point->name == name)
            Points.push_back(point);
    }
}

}  // namespace party
