// SPDX-FileCopyrightText: 2026 Farbsuche contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// Replays presses on the native search and prints what the window shows after
// each, so that the web page's browser tests can compare it with the page.
// Usage: lesson_replay START_VALUE [ACTION…], an action being 1, 2 or 3 (choose
// that option button) or n ("Nächste Generation"). Prints the target, then after
// the start and after each press the generation and the parent, as the window's
// labels show them.
#include "layout/lesson_texts.h"
#include "search/colour_search.h"

#include <cstdio>
#include <cstdlib>
#include <string>

using namespace farbsuche;

namespace {

void Show(const ColourSearch& search) {
    std::printf("%d|%s\n", search.Generation(), ColourText(search.Member(0)).c_str());
}

} // namespace

int main(int argc, char* argv[]) {
    if (argc < 2) {
        std::fprintf(stderr, "Aufruf: lesson_replay STARTWERT [1|2|3|n]…\n");
        return 2;
    }
    ScoreMeasure measure = ScoreMeasure::SumOfDifferences;
    ColourSearch search;
    search.StartSearch(std::strtod(argv[1], nullptr));
    std::printf("%s\n", ColourText(search.Target()).c_str());
    search.Breed(measure);
    Show(search);
    for (int i = 2; i < argc; ++i) {
        const std::string action = argv[i];
        if (action == "n") {
            search.SelectParent();
            search.Breed(measure);
            Show(search);
        } else {
            measure = AllMeasures.at(static_cast<std::size_t>(std::stoi(action) - 1));
        }
    }
    return 0;
}
