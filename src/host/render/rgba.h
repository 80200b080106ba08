// Colours.
#pragma once

#include <algorithm>
#include <cstdint>

namespace host {

/// Each channel is 0..1.
struct Rgba {
    float r = 1;
    float g = 1;
    float b = 1;
    float a = 1;

    constexpr Rgba with_alpha(float alpha) const { return {r, g, b, alpha}; }
    /// The alpha multiplied by `factor`.
    constexpr Rgba faded(float factor) const { return {r, g, b, a * factor}; }
    /// 0xrrggbb.
    constexpr std::uint32_t hex() const { return byte(r) << 16 | byte(g) << 8 | byte(b); }

    static constexpr std::uint32_t byte(float channel) {
        // Clamped first, so never negative: adding a half rounds.
        // NOLINTNEXTLINE(bugprone-incorrect-roundings)
        return static_cast<std::uint32_t>(std::clamp(channel, 0.0f, 1.0f) * 255 + 0.5f);
    }
    friend constexpr bool operator==(const Rgba&, const Rgba&) = default;
};

constexpr Rgba rgb(std::uint32_t hex, float alpha = 1) {
    return {(hex >> 16 & 0xff) / 255.0f, (hex >> 8 & 0xff) / 255.0f, (hex & 0xff) / 255.0f, alpha};
}

constexpr Rgba operator*(Rgba x, Rgba y) {
    return {x.r * y.r, x.g * y.g, x.b * y.b, x.a * y.a};
}

constexpr Rgba lerp(Rgba from, Rgba to, float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    return {from.r + (to.r - from.r) * t, from.g + (to.g - from.g) * t, from.b + (to.b - from.b) * t,
            from.a + (to.a - from.a) * t};
}

/// A colour with its darker shade.
struct Paint {
    Rgba base;
    Rgba shade;

    friend constexpr bool operator==(const Paint&, const Paint&) = default;
};

}  // namespace host
