// SPDX-FileCopyrightText: 2026 Farbsuche contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "lesson/guide_text.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace farbsuche {
namespace {

std::string PlainText(const std::vector<GuideRun>& runs) {
    std::string text;
    for (const GuideRun& run : runs)
        text += run.text;
    return text + '\n';
}

// The blocks a line each, a list an item a line.
std::string PlainText(const std::vector<GuideBlock>& guide) {
    std::string text;
    for (const GuideBlock& block : guide) {
        text += block.kind == GuideBlockKind::List ? "" : PlainText(block.runs);
        for (const std::vector<GuideRun>& item : block.items)
            text += PlainText(item);
    }
    return text;
}

// The blocks from the heading "Drei Regeln, die überraschen" up to the helpers.
std::vector<GuideBlock> Rules(const std::vector<GuideBlock>& guide) {
    std::vector<GuideBlock> rules;
    bool inRules = false;
    for (const GuideBlock& block : guide) {
        if (block.kind == GuideBlockKind::Heading)
            inRules = block.runs.front().text == "Drei Regeln, die überraschen" ||
                      block.runs.front().text == "Die Aufgabe";
        if (inRules)
            rules.push_back(block);
    }
    return rules;
}

TEST(GuideText, StatesTheRulesWithTheSearchsFiguresInBothFaces) {
    for (GuideFace face : {GuideFace::Window, GuideFace::Page}) {
        const std::string text = PlainText(GuideText(face));
        for (const char* part :
             {"Ist die Summe der drei Abstände der Mittelfarbe kleiner als 15, ist die Farbe "
              "genügend genau gefunden.",
              "Bewertungen ab 100.000 zählen nicht. Eine Farbe mit 100.000 oder mehr kann nie "
              "gewinnen;",
              "Min: dr+dg+db: die Summe der drei Abstände.",
              "Min: dr²+dg²+db²: die Summe ihrer Quadrate", "Min: dr * dg * db: ihr Produkt.",
              "Bei Gleichstand gewinnt die Mittelfarbe."})
            EXPECT_NE(text.find(part), std::string::npos) << part;
    }
}

TEST(GuideText, OnlyTheWordsForTheFaceAndItsHelpersDiffer) {
    const std::vector<GuideBlock> window = GuideText(GuideFace::Window);
    const std::vector<GuideBlock> page = GuideText(GuideFace::Page);
    const std::string windowText = PlainText(window);
    const std::string pageText = PlainText(page);
    EXPECT_EQ(PlainText(Rules(window)), PlainText(Rules(page)));
    EXPECT_NE(windowText.find("Der Hintergrund des Fensters zeigt"), std::string::npos);
    EXPECT_NE(pageText.find("Der Hintergrund der Seite zeigt"), std::string::npos);
    EXPECT_NE(windowText.find("Suche → Automatisch weiter (F5)"), std::string::npos);
    EXPECT_EQ(pageText.find("(F5)"), std::string::npos);
    EXPECT_NE(pageText.find("?startwert="), std::string::npos);
}

TEST(GuideText, BothFacesExplainBeginningAgainTheClassHelpersAndTheComparison) {
    for (GuideFace face : {GuideFace::Window, GuideFace::Page}) {
        const std::string text = PlainText(GuideText(face));
        SCOPED_TRACE(text);
        for (const char* part :
             {"Drei Wege, neu zu beginnen\n„Neustart“ erscheint, wenn die Farbe gefunden ist",
              "Gleiche Farbe, neu beginnen", "Gleiche Farbe mit wählt ein Maß",
              "Ein Startwert ist eine ganze Zahl von 0 bis 9007199254740991.",
              "Esc beendet das Vollbild", "Den Vergleich lesen",
              "Die Tabelle beginnt mit dem Anteil gefunden", "Jeder ist eine Kopie der Mittelfarbe",
              "bis die Farbe gefunden ist, die Suche nicht mehr vorankommt oder du"})
            EXPECT_NE(text.find(part), std::string::npos) << part;
        EXPECT_EQ(text.find("die die"), std::string::npos);
        EXPECT_EQ(text.find("Kanal"), std::string::npos) << "a word the guide never explains";
    }
}

// A title, then parts under headings of the next level; consecutive items
// form one list, so no two lists follow each other.
TEST(GuideText, HasOneTitleThenPartsAndNoListFollowsAList) {
    for (GuideFace face : {GuideFace::Window, GuideFace::Page}) {
        const std::vector<GuideBlock> guide = GuideText(face);
        ASSERT_FALSE(guide.empty());
        EXPECT_EQ(guide.front().kind, GuideBlockKind::Heading);
        EXPECT_EQ(guide.front().level, 1);
        for (std::size_t i = 1; i < guide.size(); ++i) {
            if (guide[i].kind == GuideBlockKind::Heading) {
                EXPECT_EQ(guide[i].level, 2) << PlainText(guide[i].runs);
            }
            if (guide[i].kind == GuideBlockKind::List) {
                EXPECT_NE(guide[i - 1].kind, GuideBlockKind::List);
                EXPECT_FALSE(guide[i].items.empty());
            }
        }
        const auto lists = std::count_if(guide.begin(), guide.end(), [](const GuideBlock& b) {
            return b.kind == GuideBlockKind::List;
        });
        EXPECT_GE(lists, 5); // the helpers, the rules, the ways to begin again …
    }
}

TEST(GuideText, EmphasisMarksTheTermsItIntroduces) {
    std::vector<std::string> strong;
    for (const GuideBlock& block : GuideText(GuideFace::Page)) {
        std::vector<std::vector<GuideRun>> parts = block.items;
        parts.push_back(block.runs);
        for (const std::vector<GuideRun>& part : parts) {
            for (const GuideRun& run : part) {
                if (run.strong)
                    strong.push_back(run.text);
            }
        }
    }
    for (const char* term : {"Hintergrund", "Mittelfarbe", "Nachkommen", "Maß", "schlechteste"})
        EXPECT_NE(std::find(strong.begin(), strong.end(), term), strong.end()) << term;
}

} // namespace
} // namespace farbsuche
