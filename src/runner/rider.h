// How the runner's riders look: three characters, three caps and two goggles, in a ring or on a board.
#pragma once

#include "kit/figure3d.h"

namespace runner {

struct Character {
    std::string_view name;
    host::Rgba skin;
    host::Rgba suit;
};

inline constexpr std::array<Character, 3> characters{{
    {"伊尔莎", host::rgb(0xff9440), host::rgb(0x38d6e0)},
    {"玛丽丝", host::rgb(0xff8ac4), host::rgb(0xa779ff)},
    {"托尔文", host::rgb(0x4cd263), host::rgb(0x2277d8)},
}};
inline constexpr std::array<std::string_view, 3> cap_names{"红色棒球帽", "草编遮阳帽", "派对尖帽"};
inline constexpr std::array<std::string_view, 2> goggle_names{"蓝色泳镜", "爱心墨镜"};

/// Keeps `wear` on the head of whichever of its figures is shown, so one set of caps fits all; with
/// none shown, it hides it.
class OnHead : public host::Component {
public:
    std::vector<host::Ref<kit::Figure3D>> figures;
    host::Ref<host::Object> wear;

    void on_late_frame() override;
};

/// The three characters, each a child figure `height` tall, with their hair. All are shown.
std::vector<host::Ref<kit::Figure3D>> add_characters(host::Object& parent, float height);
/// The caps and the goggles on the heads of `figures`; returns them in the menu's order.
std::pair<std::vector<host::Ref<host::Object>>, std::vector<host::Ref<host::Object>>> add_headwear(
    host::Object& parent, const std::vector<host::Ref<kit::Figure3D>>& figures);

/// The rider's ring, a child `size` across.
void add_ring(host::Object& parent, host::Vec3 at, float size);
/// A skateboard, along z.
host::Mesh board_mesh();

}  // namespace runner
