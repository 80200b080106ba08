// How an arena avatar looks: the app's figure standing upright on the avatar's spot, turned the way it goes.
#pragma once

#include <functional>

#include "kit/figure.h"

namespace party {

/// Keeps the figure upright whatever the avatar's rotation, and turns it to `heading`.
class WalkerLook : public host::Component {
public:
    host::Ref<kit::Figure> figure;
    std::function<host::Vec2()> heading;  ///< where the avatar faces, in the world

    void on_late_frame() override;
};

struct WalkerLookDef {
    host::Paint paint;
    float height = 1.3f;  ///< world units
    /// Animation clips that the rules play by name, and the move each makes.
    std::vector<std::pair<std::string, kit::Move>> clips;
    std::function<host::Vec2()> heading;
};

/// Adds the figure, its clips and a shadow to an avatar's object, and sorts it by height.
kit::Figure& add_walker_look(host::Object& avatar, WalkerLookDef def);

/// Who walks with their up axis leading: humans; bots lead with their right axis.
inline host::Vec2 heading_of(const host::Object& avatar, bool bot) {
    return host::xy(bot ? avatar.right() : avatar.up());
}

}  // namespace party
