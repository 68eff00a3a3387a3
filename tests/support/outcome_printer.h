// SPDX-FileCopyrightText: 2026 Farbsuche contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "experiment/outcome.h"

#include <ostream>

namespace farbsuche {

// How GoogleTest shows an Outcome that differs from the one expected.
inline void PrintTo(const Outcome& outcome, std::ostream* out) {
    *out << (outcome.accepted ? "accepted" : "refused: ") << outcome.why;
}

} // namespace farbsuche
