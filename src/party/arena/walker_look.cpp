/*
 * Gives an avatar its figure and named clips, then undoes the avatar's rotation on the figure in
 * each late frame, so that turning shows only through the heading.
 */
#include "party/arena/walker_look.h"

#include "kit/palette.h"

namespace party {

using namespace host;

void WalkerLook::on_late_frame() {
    figure->object().set_rotation(Quat{});
    // Calling an empty std::function would throw.
    if (heading)
        figure->head_for(heading());
}

kit::Figure& add_walker_look(Object& avatar, WalkerLookDef def) {
    kit::Figure& figure = kit::add_figure(avatar, def.paint, def.height);
    avatar.add<SortGroup>(kit::layer::pieces, true);
    Animation& animation = avatar.add<Animation>();
    for (auto& [name, move] : def.clips)
        animation.add(name, kit::clip(figure, move));
    WalkerLook& look = avatar.add<WalkerLook>();
    look.figure = figure;
    look.heading = std::move(def.heading);
    return figure;
}

}  // namespace party
