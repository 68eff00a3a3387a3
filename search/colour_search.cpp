// SPDX-FileCopyrightText: 2026 Farbsuche contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "search/colour_search.h"

namespace farbsuche {

template class BasicColourSearch<RandomSource>;

} // namespace farbsuche
