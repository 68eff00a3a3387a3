// SPDX-FileCopyrightText: 2026 Farbsuche contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/generation_announcement.h"

#include "layout/lesson_texts.h"
#include "window/announcer.h"
#include "window/form1.h"
#include "window/score_overlay.h"

namespace farbsuche {

// The announcer becomes the Qt parent and owns this object; the form and the overlay are only
// referenced, so both must outlive it.
GenerationAnnouncer::GenerationAnnouncer(const Form1& form, const ScoreOverlay& overlay,
                                         Announcer& announcer)
    : QObject(&announcer), form_(form), overlay_(overlay), announcer_(announcer) {
    connect(&form, &Form1::GenerationShown, this, &GenerationAnnouncer::Announce);
    // Announces once at construction, so the generation already on screen is said as well.
    Announce();
}

void GenerationAnnouncer::Announce() {
    const ColourSearch& search = form_.Search();
    std::optional<MarkedMember> marked;
    // The marked member is described only while the scores are shown: the next parent, its last
    // score and whether that score can win.
    if (overlay_.IsShown()) {
        const int next = search.NextParent();
        const int score = search.LastScore(next);
        marked = MarkedMember{next, score, ColourSearch::CanWin(score)};
    }
    announcer_.Say(QString::fromStdString(GenerationAnnouncement(
        search.Generation(), search.ParentDistance(), search.IsFound(), marked)));
}

} // namespace farbsuche
