// SPDX-FileCopyrightText: 2026 Farbsuche contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <array>
#include <bit>
#include <cstdint>
#include <limits>

namespace farbsuche {

// SplitMix64's step: adds the golden-ratio increment to state and returns a
// well-mixed function of it. Spreads neighbouring inputs over all 64 bits.
constexpr std::uint64_t SplitMix64(std::uint64_t& state) {
    std::uint64_t z = (state += 0x9e3779b97f4a7c15ULL);
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
    return z ^ (z >> 31);
}

// xoshiro256++ (Blackman and Vigna): 256 bits of state, period 2^256 - 1, passes
// BigCrush and PractRand, and costs a handful of instructions per 64-bit output.
// Satisfies std::uniform_random_bit_generator.
class Xoshiro256PlusPlus {
public:
    using result_type = std::uint64_t;

    // Fills the state from four SplitMix64 steps of seed, the usual seeding: it
    // never yields the all-zero state, and unrelated states for neighbouring seeds.
    constexpr explicit Xoshiro256PlusPlus(std::uint64_t seed = 0) {
        for (std::uint64_t& word : state_)
            word = SplitMix64(seed);
    }

    // Starts from the given state. REQUIRES: not all four words 0.
    constexpr explicit Xoshiro256PlusPlus(const std::array<std::uint64_t, 4>& state)
        : state_(state) {}

    static constexpr result_type min() { return 0; }
    static constexpr result_type max() { return std::numeric_limits<result_type>::max(); }

    constexpr result_type operator()() {
        auto& s = state_;
        const std::uint64_t result = std::rotl(s[0] + s[3], 23) + s[0];
        const std::uint64_t t = s[1] << 17;
        s[2] ^= s[0];
        s[3] ^= s[1];
        s[1] ^= s[2];
        s[0] ^= s[3];
        s[2] ^= t;
        s[3] = std::rotl(s[3], 45);
        return result;
    }

private:
    std::array<std::uint64_t, 4> state_{};
};

} // namespace farbsuche
