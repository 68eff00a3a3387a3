#include "random_source.h"

#include <bit>

namespace farbsuche {

void RandomSource::Seed(double value) {
    // Every bit of the value counts, so seeds a millisecond apart give unrelated
    // sequences.
    const auto bits = std::bit_cast<std::uint64_t>(value);
    std::seed_seq sequence{static_cast<std::uint32_t>(bits),
                           static_cast<std::uint32_t>(bits >> 32)};
    engine_.seed(sequence);
}

} // namespace farbsuche
