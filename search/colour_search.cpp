#include "colour_search.h"

namespace farbsuche {

template class BasicColourSearch<RandomSource>;

} // namespace farbsuche
