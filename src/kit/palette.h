// The app's colours, and the layers that its pictures are sorted in.
#pragma once

#include "host/device/level_file.h"
#include "host/render/visual.h"

namespace kit {

inline constexpr host::Rgba ink = host::rgb(0x232946);
inline constexpr host::Rgba cream = host::rgb(0xfff7e6);
inline constexpr host::Rgba white{};
inline constexpr host::Rgba shadow = ink.with_alpha(0.2f);

inline constexpr host::Paint red{host::rgb(0xff5a5f), host::rgb(0xd63a4a)};
inline constexpr host::Paint blue{host::rgb(0x3fa7ff), host::rgb(0x2277d8)};
inline constexpr host::Paint green{host::rgb(0x4cd263), host::rgb(0x2ba24c)};
inline constexpr host::Paint yellow{host::rgb(0xffcf3f), host::rgb(0xe8a01c)};
inline constexpr host::Paint orange{host::rgb(0xff9440), host::rgb(0xe06a1c)};
inline constexpr host::Paint violet{host::rgb(0xa779ff), host::rgb(0x7b4fe0)};
inline constexpr host::Paint cyan{host::rgb(0x38d6e0), host::rgb(0x17a3bd)};
inline constexpr host::Paint pink{host::rgb(0xff8ac4), host::rgb(0xe0599e)};
inline constexpr host::Paint grey{host::rgb(0xb6bad8), host::rgb(0x868cb4)};
inline constexpr host::Paint snow{host::rgb(0xffffff), host::rgb(0xd5dcf0)};

/// The paint that a level file calls by one of the names above.
host::Paint paint_named(const host::LevelData& name);

/// From back to front. 3D models come between `marks` and `pieces`.
namespace layer {
inline constexpr host::Sorting sky{-4};
inline constexpr host::Sorting distance{-3};
inline constexpr host::Sorting floor{-2};
inline constexpr host::Sorting marks{-1};
inline constexpr host::Sorting pieces{0};
inline constexpr host::Sorting effects{1};
inline constexpr host::Sorting labels{2};
}  // namespace layer

/// Later within the same layer.
constexpr host::Sorting above(host::Sorting sorting, int steps = 1) {
    return {sorting.layer, sorting.order + steps};
}

}  // namespace kit
