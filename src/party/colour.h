// The four seats, known by their colours.
#pragma once

#include <array>
#include <optional>
#include <string>

#include "kit/palette.h"

namespace party {

enum class Colour { red, blue, green, yellow };

inline constexpr std::array all_colours{Colour::red, Colour::blue, Colour::green, Colour::yellow};

constexpr int slot_of(Colour colour) {
    return static_cast<int>(colour);
}

/// One of something for each colour.
template <class T>
struct PerColour : std::array<T, 4> {
    constexpr T& operator[](Colour colour) { return this->at(slot_of(colour)); }
    constexpr const T& operator[](Colour colour) const { return this->at(slot_of(colour)); }
};

constexpr host::Paint paint_of(Colour colour) {
    return PerColour<host::Paint>{kit::red, kit::blue, kit::green, kit::yellow}[colour];
}

/// "Red": what keys, objects and axes of that colour are named with.
inline std::string name_of(Colour colour) {
    return PerColour<const char*>{"Red", "Blue", "Green", "Yellow"}[colour];
}
/// "PlayerRed".
inline std::string player_name(Colour colour) {
    return "Player" + name_of(colour);
}
/// What players read.
inline std::string title_of(Colour colour) {
    return PerColour<const char*>{"红方", "蓝方", "绿方", "黄方"}[colour];
}

/// The colour whose `player_name` this is.
inline std::optional<Colour> colour_of_player(std::string_view name) {
    for (const Colour colour : all_colours) {
        if (name == player_name(colour))
            return colour;
    }
    return std::nullopt;
}

/// The corner of the screen at which a seat sits, as signs: red is (-1, -1).
inline host::Vec2 corner_of(Colour colour) {
    return PerColour<host::Vec2>{{{{-1, -1}, {1, 1}, {-1, 1}, {1, -1}}}}[colour];
}

/// The axes of a seat's stick.
inline std::string horizontal_axis(Colour colour) {
    return "Horizontal" + name_of(colour);
}
inline std::string vertical_axis(Colour colour) {
    return "Vertical" + name_of(colour);
}

}  // namespace party
