// Random numbers that a seed repeats on every machine.
#pragma once

#include <cstdint>
#include <iterator>
#include <random>
#include <utility>

#include "host/system.h"

namespace host {

/// A generator of one's own, for scenery, effects and pilots: whatever must not move the game's dice.
class Dice {
public:
    explicit Dice(std::uint32_t seed = 1);

    /// 0 up to, but not including, 1.
    float value();
    float range(float low, float high) { return low + (high - low) * value(); }
    /// `low` to `high`, both included.
    int between(int low, int high);
    /// 0 to `count` - 1.
    int index(std::size_t count) { return between(0, static_cast<int>(count) - 1); }
    bool chance(float probability = 0.5f) { return value() < probability; }

    template <class Items>
    auto pick(const Items& items) {
        return items.at(index(std::size(items)));
    }

    template <class Items>
    void shuffle(Items& items) {
        const int last = static_cast<int>(std::size(items)) - 1;
        for (int i = 0; i <= last; ++i)
            std::swap(items[i], items[between(i, last)]);
    }

private:
    std::minstd_rand engine_;
};

class GameDice : public System<GameDice> {
public:
    explicit GameDice(std::uint32_t seed) : dice(seed) {}
    Dice dice;
};

/// The one generator that rules draw from.
inline Dice& dice() {
    return GameDice::get().dice;
}

}  // namespace host
