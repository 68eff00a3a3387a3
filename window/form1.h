// SPDX-FileCopyrightText: 2026 Farbsuche contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "layout/form1_layout.h"
#include "lesson/lesson.h"

#include <QWidget>

#include <array>
#include <cstdint>
#include <optional>
#include <string>

class QFrame;
namespace farbsuche {
class FoundFaceKeyGuard;
class InsetRadioStyle;
} // namespace farbsuche
class QLabel;
class QPushButton;
class QRadioButton;

namespace farbsuche {

// The designed window: the target colour as its background, the parent and its
// eight offspring as a 3 x 3 grid of panels, and the controls that step the
// search. It owns the lesson, tells it every click and choice, and shows the
// lesson's frame; it decides nothing itself. MainWindow puts a menu and a status
// line around it.
//
// Its controls keep the names of the design they follow:
//   Label2 "Hintergrund RGB" above Label3, the target's channels;
//   Label1 "Mittelfarbe RGB" above Label4, the parent's channels;
//   Label6 "Generation:" beside Label7, the generation count;
//   Label5 "Die Farbe ist genügend genau gefunden", shown on the found face;
//   Command1 "Neustart", Command2 "Quit", Command3 "Nächste Generation";
//   Option1 to Option3, the three measures in the order of ScoreMeasure;
//   Picture1[0] the parent, Picture1[1] to [8] the offspring;
//   Darstellen ("show") shows the lesson's frame after a change.
class Form1 : public QWidget {
    Q_OBJECT

public:
    // Where each new search's start value comes from: a whole number from the
    // clock, unless a test replays chosen ones. The same start value gives the
    // same target, and the same presses then give the same generations.
    using StartValueSource = Lesson::StartValueSource;

    // The first search begins on chosenStart where a person gave one, else on
    // the source's next start value.
    explicit Form1(StartValueSource startValues = experiment::ReadableStartValueFromClock,
                   std::optional<std::uint64_t> chosenStart = std::nullopt,
                   QWidget* parent = nullptr);

    const Lesson& CurrentLesson() const { return lesson_; }
    // What the window shows now.
    const LessonFrame& Frame() const { return frame_; }
    const ColourSearch& Search() const { return lesson_.Search(); }

    // Panel k of the grid: 0 the parent, 1 to 8 the offspring.
    QFrame* Panel(int k) const { return Picture1[k]; }

    // Places, sizes and fonts times factor; 1 is the window as designed.
    void SetScale(double factor);

    // What "Neustart" and "Nächste Generation" do, for callers beside the buttons:
    // Load repeats the start, on its chosen start value if it had one.
    // NextGeneration REQUIRES: the search is not found.
    void Load();
    // "Neue Farbe": a new target from the source's next start value.
    void NewColour();
    void NextGeneration();
    // One press of automatic stepping; returns whether stepping goes on.
    bool Step();

    // Starts a search with the given start value, or again with the current one:
    // the same target, the parent back at mid-grey, generation 1.
    // REQUIRES: startValue <= ColourSearch::MaxStartValue.
    void StartWith(std::uint64_t startValue);
    void RestartSameColour();
    // The same colour again, bred under measure from its first generation.
    void RestartSameColourUnder(ScoreMeasure measure);
    std::uint64_t StartValue() const { return lesson_.StartValue(); }

    // The scores on the panels, and what the lesson says of them.
    void ShowScores(bool shown);

    // The pupil's answer and what Maße vergleichen found, as the lesson takes
    // them; the answer's calls return why it was refused, or nothing.
    Outcome DraftAnswer(std::optional<ScoreMeasure> worst, const std::string& reason) {
        return lesson_.DraftAnswer(worst, reason);
    }
    Outcome SendAnswer(std::optional<ScoreMeasure> worst, const std::string& reason) {
        return lesson_.SendAnswer(worst, reason);
    }
    void NoteComparison(const ComparisonShares& shares) { lesson_.NoteComparison(shares); }

signals:
    // A new search has begun and its first generation is shown.
    void SearchStarted();
    // After every breeding.
    void GenerationShown();
    // After every change of what the window shows: a start, a press, a choice of
    // the measure, the scores shown or hidden. Frame() tells what changed.
    void FrameShown();

private:
    void CreateControls();
    template <class Control> Control* Created(const char* name) const;

    void ShowNewSearch();
    void Darstellen();
    // The measure of the option selected now; the next breeding scores under it.
    ScoreMeasure SelectedMeasure() const;

    Lesson lesson_;
    LessonFrame frame_;
    std::array<QWidget*, Form1Controls.size()> controls_{}; // in the order of Form1Controls
    InsetRadioStyle* optionStyle_ = nullptr;
    FoundFaceKeyGuard* foundFaceKeys_ = nullptr;

    QLabel* Label1;
    QLabel* Label2;
    QLabel* Label3;
    QLabel* Label4;
    QLabel* Label5;
    QLabel* Label6;
    QLabel* Label7;
    QPushButton* Command1;
    QPushButton* Command2;
    QPushButton* Command3;
    QRadioButton* Option1;
    QRadioButton* Option2;
    QRadioButton* Option3;
    std::array<QFrame*, ColourSearch::MemberCount> Picture1;
};

} // namespace farbsuche
