/*
 * Ends a box once: leaves its star, reports its name so that the point is freed, then destroys it.
 */
#include "party_arena/pickups/box_life.h"

namespace party_arena {

using namespace host;

BoxHost& box_host() {
    for (const auto& component : main_camera().components()) {
        if (auto* host = dynamic_cast<BoxHost*>(component.get()))
            return *host;
    }
    throw std::logic_error("the main camera drops no boxes");
}

void BoxLifeTime::DestroyObject() {
    // A box already on its way out must not free its point twice.
    if (object().doomed())
        return;
    if (StarObject)
        spawn_at(StarObject, object());
    box_host().BoxGone(object().name, isRocketBox || IsNinja);
    object().destroy();
}

}  // namespace party_arena
