// SPDX-FileCopyrightText: 2026 Farbsuche contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <array>
#include <cstddef>

namespace farbsuche {

// The window's zoom, one of a fixed set of percentages from 100 up; it starts at
// 100 % and is never stored.
class ZoomSteps {
public:
    static constexpr std::array<int, 6> Percentages = {100, 125, 150, 200, 250, 300};

    int Percent() const { return Percentages[step_]; }
    double Factor() const { return Percent() / 100.0; }
    bool CanGrow() const { return step_ + 1 < Percentages.size(); }
    // The factor one step up. REQUIRES: CanGrow().
    double NextFactor() const { return Percentages[step_ + 1] / 100.0; }
    bool CanShrink() const { return step_ > 0; }

    // Each moves one step, staying within the set.
    void Grow() { step_ += CanGrow() ? 1 : 0; }
    void Shrink() { step_ -= CanShrink() ? 1 : 0; }
    void Reset() { step_ = 0; }

private:
    std::size_t step_ = 0;
};

} // namespace farbsuche
