// SPDX-FileCopyrightText: 2026 Farbsuche contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "search/xoshiro256.h"

#include <cstdint>
#include <cstring>

namespace farbsuche {

// Maps 64 random bits to u with 0 <= u < 1: the top 53 bits scaled by 2^-53, so
// even all bits set stays strictly below 1.
constexpr double UnitFromBits(std::uint64_t bits) {
    return static_cast<double>(bits >> 11) * 0x1p-53;
}

// Returns floor(u * span) + offset, one of the span whole numbers from offset to
// offset + span - 1. REQUIRES: 0 <= u < 1, span > 0.
constexpr int WholeFromUnit(double u, int span, int offset) {
    // The product is never negative, so truncation is the floor.
    return static_cast<int>(u * span) + offset;
}

// The search's one source of chance: a uniform sequence over [0, 1) whose state is
// set from a start value. An equal start value repeats the sequence.
class RandomSource {
public:
    // Every bit counts, so neighbouring start values give unrelated sequences.
    // The state comes from the bits of the start value as a double, which holds
    // every value up to 2^53 exactly; earlier versions seeded from that double,
    // so the colours written down for a start value stay the same.
    void Seed(std::uint64_t startValue) {
        const double value = static_cast<double>(startValue);
        std::uint64_t bits; // std::memcpy, since not every standard library has std::bit_cast
        std::memcpy(&bits, &value, sizeof bits);
        engine_ = Xoshiro256PlusPlus(bits);
    }

    // Returns the next u of the sequence, 0 <= u < 1.
    double Draw() { return UnitFromBits(engine_()); }

    // Returns floor(Draw() * span) + offset. REQUIRES: span > 0.
    int WholeDraw(int span, int offset) { return WholeFromUnit(Draw(), span, offset); }

private:
    Xoshiro256PlusPlus engine_;
};

} // namespace farbsuche
