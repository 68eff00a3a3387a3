// SPDX-FileCopyrightText: 2026 Farbsuche contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// What a screen reader hears after each generation, sentence for sentence.
#include "window/generation_announcement.h"

#include <gtest/gtest.h>

namespace farbsuche {
namespace {

TEST(GenerationAnnouncement, NamesTheMarkedMemberOnlyWhileTheScoresAreShown) {
    struct Case {
        const char* name;
        int generation, distance;
        bool found;
        std::optional<MarkedMember> marked;
        const char* sentence;
    };
    const Case cases[] = {
        {"scores hidden", 2, 87, false, std::nullopt, "Generation 2, Abstand 87."},
        {"sum: an offspring wins", 3, 60, false, MarkedMember{4, 52, true},
         "Generation 3, Abstand 60. Beste Bewertung 52 bei Nachkomme 4."},
        {"sum: the parent wins", 5, 40, false, MarkedMember{0, 40, true},
         "Generation 5, Abstand 40. Beste Bewertung 40 bei der Mittelfarbe."},
        {"squares: five digits are grouped", 1, 200, false, MarkedMember{8, 12345, true},
         "Generation 1, Abstand 200. Beste Bewertung 12.345 bei Nachkomme 8."},
        {"squares: the largest score that can win", 1, 180, false, MarkedMember{1, 99999, true},
         "Generation 1, Abstand 180. Beste Bewertung 99.999 bei Nachkomme 1."},
        {"product: a matching channel scores 0", 7, 95, false, MarkedMember{6, 0, true},
         "Generation 7, Abstand 95. Beste Bewertung 0 bei Nachkomme 6."},
        {"product: nothing can win", 1, 213, false, MarkedMember{0, 238328, false},
         "Generation 1, Abstand 213. Keine Bewertung unter 100.000, die Mittelfarbe bleibt."},
        {"found, scores hidden", 9, 12, true, std::nullopt,
         "Die Farbe ist genügend genau gefunden. Generation 9, Abstand 12."},
        {"found, scores shown", 9, 12, true, MarkedMember{2, 9, true},
         "Die Farbe ist genügend genau gefunden. Generation 9, Abstand 12. "
         "Beste Bewertung 9 bei Nachkomme 2."},
    };
    // Each case's name is shown with any failure raised inside this loop.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The QString is turned into a std::string so that gtest prints both sentences when they
        // differ.
        EXPECT_EQ(GenerationAnnouncement(c.generation, c.distance, c.found, c.marked).toStdString(),
                  c.sentence);
    }
}

} // namespace
} // namespace farbsuche
