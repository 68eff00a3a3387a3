// SPDX-FileCopyrightText: 2026 Farbsuche contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>
#include <vector>

namespace farbsuche {

// The Anleitung as plain text with emphasis, so that each face renders it with
// its own means: the window as rich text, the page as elements. Its rules and
// figures are the same everywhere; only where the helpers are differs.

enum class GuideFace { Window, Page };

struct GuideRun {
    std::string text; // UTF-8
    bool strong = false;
};

enum class GuideBlockKind { Heading, Paragraph, List };

// Each face maps a block to its own markup, and only that.
struct GuideBlock {
    GuideBlockKind kind;
    std::vector<GuideRun> runs;               // a heading's or a paragraph's words
    int level = 0;                            // a heading's: 1 the guide's title, 2 a part's
    std::vector<std::vector<GuideRun>> items; // a list's, one item each
};

std::vector<GuideBlock> GuideText(GuideFace face);

} // namespace farbsuche
