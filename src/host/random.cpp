/*
 * Scales the 31-bit output of a seeded engine to floats and whole numbers.
 */
#include "host/random.h"

namespace host {

Dice::Dice(std::uint32_t seed) {
    // Neighbouring seeds would otherwise begin with neighbouring numbers.
    std::seed_seq scattered{seed};
    engine_.seed(scattered);
}

float Dice::value() {
    constexpr int engine_bits = 31;
    constexpr int float_bits = 24;
    // A float holds 24 bits exactly, so the result cannot round up to 1.
    return static_cast<float>(engine_() >> (engine_bits - float_bits)) / (1 << float_bits);
}

int Dice::between(int low, int high) {
    if (high <= low)
        return low;
    // In 64 bits neither span nor product overflows. For 1 to 6, a draw of 2^30 gives 1 + 3 = 4.
    const std::uint64_t span = static_cast<std::int64_t>(high) - low + 1;
    return static_cast<int>(low + static_cast<std::int64_t>(engine_() * span >> 31));
}

}  // namespace host
