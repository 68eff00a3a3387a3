// SPDX-FileCopyrightText: 2026 Farbsuche contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

namespace farbsuche {

// One colour as three whole-number channels. Members of a search hold 0 to 256
// per channel, targets 50 to 205.
struct RgbTriple {
    int Red = 0;
    int Green = 0;
    int Blue = 0;

    friend bool operator==(const RgbTriple&, const RgbTriple&) = default;
};

} // namespace farbsuche
