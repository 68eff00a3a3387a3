// SPDX-FileCopyrightText: 2026 Farbsuche contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <array>
#include <cstddef>

namespace farbsuche {

// The window's zoom, one of a fixed set of percentages; it starts at 100 %, the
// window as designed, and is never stored. 75 % is for screens too small for
// the design, such as 1920 x 1080 at a desktop scale of 250 %.
class ZoomSteps {
public:
    static constexpr std::array<int, 7> Percentages = {75, 100, 125, 150, 200, 250, 300};

    int Percent() const { return Percentages[step_]; }
    double Factor() const { return Percent() / 100.0; }
    bool CanGrow() const { return step_ + 1 < Percentages.size(); }
    // The factor one step up. REQUIRES: CanGrow().
    double NextFactor() const { return Percentages[step_ + 1] / 100.0; }
    bool CanShrink() const { return step_ > 0; }

    // Each moves one step, staying within the set.
    void Grow() { step_ += CanGrow() ? 1 : 0; }
    void Shrink() { step_ -= CanShrink() ? 1 : 0; }
    void Reset() { step_ = Designed; }

private:
    static constexpr std::size_t Designed = 1;
    std::size_t step_ = Designed;
};

} // namespace farbsuche
