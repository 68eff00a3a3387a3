// SPDX-FileCopyrightText: 2026 Farbsuche contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "search/score_measure.h"

#include <QSize>
#include <QWidget>

#include <array>
#include <optional>

class QLabel;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;

namespace farbsuche {

class Announcer;
class Form1;

// "Antwort geben": the pupil names the measure they find worst and says why in
// a sentence or two. The lesson keeps it as a draft at every change until it
// is sent; then it stays, and the window shows what the pupil's runs and
// Maße vergleichen say, and whether the lesson is worked through.
class AnswerWindow : public QWidget {
    Q_OBJECT

public:
    // Its size at 100 %; the program's zoom grows it.
    static constexpr QSize DesignedSize{560, 520};

    AnswerWindow(Form1& form, QWidget* parent);

    // What "Antwort abschicken" does.
    void Send();
    // Shows the lesson's answer step as it stands now.
    void ShowAnswer();

    void Choose(ScoreMeasure measure);
    void SetReason(const QString& reason);
    // Everything the window says below the fields: the problem, the progress
    // and, once sent, the evidence, one line each.
    QString Shown() const;

private:
    void Draft();
    std::optional<ScoreMeasure> Chosen() const;

    Form1& form_;
    std::array<QRadioButton*, 3> measures_;
    QPlainTextEdit* reason_;
    QLabel* count_;
    QLabel* problem_;
    QLabel* progress_;
    QLabel* evidence_;
    QPushButton* send_;
    Announcer* announcer_;
};

} // namespace farbsuche
