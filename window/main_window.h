// SPDX-FileCopyrightText: 2026 Farbsuche contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "window/form1.h"
#include "window/projector.h"

#include <QMainWindow>

class QAction;
class QMenu;
class QDialog;

namespace farbsuche {

class Announcer;
class AutoStepper;
class AnswerWindow;
class CompareWindow;
class HistoryWindow;
class StatusLine;
class ScoreOverlay;

// The program's top-level window: Form1 as its client area, exactly as designed,
// and a menu bar above it with what helps a lesson along: automatic stepping,
// the scores on the panels, zoom for a projector (Projector), the search's
// history, the three measures compared, and help, each in its own window. All
// of it starts off.
class MainWindow : public QMainWindow {
    Q_OBJECT

public:
    // chosenStart: the start value a person gave for the first search, if any.
    explicit MainWindow(
        Form1::StartValueSource startValues = experiment::ReadableStartValueFromClock,
        std::optional<std::uint64_t> chosenStart = std::nullopt);

    Form1& Form() { return *form_; }
    ScoreOverlay& Overlay() { return *overlay_; }
    AutoStepper& Stepper() { return *stepper_; }
    const experiment::HistoryLog& History() const { return form_->CurrentLesson().History(); }
    const Announcer& Announcements() const { return *announcer_; }

    // The windows of the menu "Auswertung", made when first opened.
    HistoryWindow& OpenHistory();
    AnswerWindow& OpenAnswer();
    CompareWindow& OpenComparison();
    int ZoomPercent() const { return projector_->ZoomPercent(); }

    // The line below the window, made when first asked for.
    StatusLine& Status();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void CreateSearchMenu();
    void CreateViewMenu();
    void CreateEvaluationMenu();
    void CreateHelpMenu();
    static void WorkEverywhere(QMenu& menu);
    void AskStartValue();
    void OfferNextGeneration();

    Form1* form_;
    ScoreOverlay* overlay_;
    AutoStepper* stepper_;
    Announcer* announcer_;
    Projector* projector_;
    QAction* nextGeneration_ = nullptr;
    QAction* automatic_ = nullptr;
    QDialog* guide_ = nullptr;
    StatusLine* statusLine_ = nullptr;
    HistoryWindow* historyWindow_ = nullptr;
    CompareWindow* compareWindow_ = nullptr;
    AnswerWindow* answerWindow_ = nullptr;
    bool iconRequested_ = false;
};

} // namespace farbsuche
