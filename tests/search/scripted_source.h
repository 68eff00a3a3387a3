// SPDX-FileCopyrightText: 2026 Farbsuche contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "search/random_source.h"
#include "search/rgb_triple.h"

#include <gtest/gtest.h>

#include <deque>

namespace farbsuche::testing {

// The draws a test wants the search to see, in order, and how many it took.
struct DrawScript {
    std::deque<double> draws;
    int taken = 0;
};

// A random source that hands out the draws of a DrawScript, so a test decides
// every target channel and every mutation step.
class ScriptedSource {
public:
    explicit ScriptedSource(DrawScript* script) : script_(script) {}

    void Seed(std::uint64_t) {}

    double Draw() {
        if (script_->draws.empty()) {
            ADD_FAILURE() << "the search drew more numbers than the test scripted";
            return 0.0;
        }
        const double u = script_->draws.front();
        script_->draws.pop_front();
        ++script_->taken;
        return u;
    }

    int WholeDraw(int span, int offset) { return WholeFromUnit(Draw(), span, offset); }

private:
    DrawScript* script_;
};

// The draw in the middle of the interval that WholeDraw(span, offset) maps to value.
inline double DrawFor(int value, int span, int offset) {
    return (value - offset + 0.5) / span;
}

inline void ScriptTarget(DrawScript& script, RgbTriple target) {
    for (int channel : {target.Red, target.Green, target.Blue})
        script.draws.push_back(DrawFor(channel, 156, 50));
}

inline void ScriptStep(DrawScript& script, RgbTriple step) {
    for (int channel : {step.Red, step.Green, step.Blue})
        script.draws.push_back(DrawFor(channel, 30, -15));
}

} // namespace farbsuche::testing
