// SPDX-FileCopyrightText: 2026 Farbsuche contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/rule_note.h"

#include "experiment/number_format.h"
#include "window/announcer.h"
#include "window/form1.h"
#include "window/measure_caption.h"
#include "window/score_overlay.h"

namespace farbsuche {

QString RuleNoteText(ScoreMeasure scoredWith, ScoreMeasure chosen, bool noneCanWin) {
    const QString limit = QString::fromStdString(experiment::GermanWhole(ColourSearch::WinsBelow));
    QStringList sentences;
    if (scoredWith != chosen) {
        sentences << QStringLiteral("Bewertet mit %1 – das gewählte Maß gilt ab der nächsten "
                                    "Generation.")
                         .arg(MeasureCaptionText(scoredWith));
    }
    if (noneCanWin)
        sentences
            << QStringLiteral("Keine Bewertung liegt unter %1: die Mittelfarbe bleibt.").arg(limit);
    if (sentences.isEmpty())
        sentences << QStringLiteral("Umrahmt: die nächste Mittelfarbe. Durchgestrichen: %1 "
                                    "oder mehr, kann nicht gewinnen.")
                         .arg(limit);
    return sentences.join(QLatin1Char(' '));
}

RuleNote::RuleNote(const Form1& form, const ScoreOverlay& overlay, Announcer& announcer)
    : form_(form), overlay_(overlay), announcer_(announcer) {
    setWordWrap(true);
    setTextFormat(Qt::PlainText);
    setAccessibleName(QStringLiteral("Hinweis zu den Bewertungen"));
    connect(&overlay, &ScoreOverlay::Changed, this, &RuleNote::Update);
    connect(&form, &Form1::MeasureChosen, this, &RuleNote::TellSwitch);
    Update();
}

void RuleNote::Update() {
    const ColourSearch& search = form_.Search();
    const bool noneCanWin = !ColourSearch::CanWin(search.LastScore(search.NextParent()));
    setText(RuleNoteText(form_.BredUnder(), form_.SelectedMeasure(), noneCanWin));
}

void RuleNote::TellSwitch() {
    Update();
    if (overlay_.IsShown() && form_.BredUnder() != form_.SelectedMeasure())
        announcer_.Say(text());
}

} // namespace farbsuche
