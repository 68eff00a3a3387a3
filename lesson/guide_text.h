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

enum class GuideBlockKind {
    Title,
    Heading,
    Paragraph,
    ListItem, // consecutive items form one list
};

struct GuideBlock {
    GuideBlockKind kind;
    std::vector<GuideRun> runs;
};

std::vector<GuideBlock> GuideText(GuideFace face);

} // namespace farbsuche
