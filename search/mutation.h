// SPDX-FileCopyrightText: 2026 Farbsuche contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "search/rgb_triple.h"

#include <algorithm>

namespace farbsuche {

// Returns parent moved by step, each channel limited to 0 to 256. The ceiling is
// 256, not 255: a channel of 256 is kept and scored as 256; only the window shows
// it as 255.
constexpr RgbTriple Mutate(RgbTriple parent, RgbTriple step) {
    return {std::clamp(parent.Red + step.Red, 0, 256),
            std::clamp(parent.Green + step.Green, 0, 256),
            std::clamp(parent.Blue + step.Blue, 0, 256)};
}

} // namespace farbsuche
