#include "random_source.h"

#include <bit>

namespace farbsuche {

void RandomSource::Seed(double value) {
    // Every bit of the value counts, so seeds a millisecond apart give unrelated
    // sequences.
    engine_.seed(std::bit_cast<std::uint64_t>(value));
}

} // namespace farbsuche
