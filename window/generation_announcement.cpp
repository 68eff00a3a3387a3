// SPDX-FileCopyrightText: 2026 Farbsuche contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/generation_announcement.h"

#include "experiment/number_format.h"
#include "window/announcer.h"
#include "window/form1.h"
#include "window/score_overlay.h"

namespace farbsuche {

namespace {

QString German(int number) {
    return QString::fromStdString(experiment::GermanWhole(number));
}

} // namespace

QString GenerationAnnouncement(int generation, int distance, bool found,
                               std::optional<MarkedMember> marked) {
    QString message = QStringLiteral("Generation %1, Abstand %2.").arg(generation).arg(distance);
    if (found)
        message = QStringLiteral("Die Farbe ist genügend genau gefunden. ") + message;
    if (!marked)
        return message;
    if (!marked->canWin) {
        return message + QStringLiteral(" Keine Bewertung unter %1, die Mittelfarbe bleibt.")
                             .arg(German(ColourSearch::WinsBelow));
    }
    const QString member = marked->member == 0 ? QStringLiteral("der Mittelfarbe")
                                               : QStringLiteral("Nachkomme %1").arg(marked->member);
    return message +
           QStringLiteral(" Beste Bewertung %1 bei %2.").arg(German(marked->score), member);
}

GenerationAnnouncer::GenerationAnnouncer(const Form1& form, const ScoreOverlay& overlay,
                                         Announcer& announcer)
    : QObject(&announcer), form_(form), overlay_(overlay), announcer_(announcer) {
    connect(&form, &Form1::GenerationShown, this, &GenerationAnnouncer::Announce);
    Announce();
}

void GenerationAnnouncer::Announce() {
    const ColourSearch& search = form_.Search();
    std::optional<MarkedMember> marked;
    if (overlay_.IsShown()) {
        const int next = search.NextParent();
        const int score = search.LastScore(next);
        marked = MarkedMember{next, score, ColourSearch::CanWin(score)};
    }
    announcer_.Say(GenerationAnnouncement(search.Generation(), search.ParentDistance(),
                                          search.IsFound(), marked));
}

} // namespace farbsuche
