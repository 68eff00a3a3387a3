// SPDX-FileCopyrightText: 2026 Farbsuche contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "lesson/guide_text.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace farbsuche {
namespace {

std::string PlainText(const std::vector<GuideBlock>& guide) {
    std::string text;
    for (const GuideBlock& block : guide) {
        for (const GuideRun& run : block.runs)
            text += run.text;
        text += '\n';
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

TEST(GuideText, EmphasisMarksTheTermsItIntroduces) {
    std::vector<std::string> strong;
    for (const GuideBlock& block : GuideText(GuideFace::Page)) {
        for (const GuideRun& run : block.runs) {
            if (run.strong)
                strong.push_back(run.text);
        }
    }
    for (const char* term : {"Hintergrund", "Mittelfarbe", "Nachkommen", "Maß", "schlechteste"})
        EXPECT_NE(std::find(strong.begin(), strong.end(), term), strong.end()) << term;
}

} // namespace
} // namespace farbsuche
