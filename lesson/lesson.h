// SPDX-FileCopyrightText: 2026 Farbsuche contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "experiment/history.h"
#include "experiment/start_value.h"
#include "lesson/answer.h"
#include "lesson/lesson_frame.h"
#include "search/colour_search.h"

#include <array>
#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace farbsuche {

// How fast automatic stepping may press "Nächste Generation", in presses a
// second, and the pace it starts at: slow enough to read the scores.
inline constexpr std::array<int, 4> Paces{1, 2, 4, 10};
inline constexpr int StartingPace = 2;

// The kinds of key that both faces map their own key events to.
enum class KeyKind {
    PressesButton, // Space, Enter (Return) and Select press the focused button
    Modifier,      // Alt, AltGr, Ctrl, Shift or Meta alone
    Other,
};

// How long the found face's buttons, which take the focus when the colour is
// found, ignore the keys that press them: a pupil still pressing "Nächste
// Generation" must not draw a new colour or quit. A second is longer than the
// gap between quick presses and shorter than reading the found message. Held
// keys, which repeat, are ignored there for good.
inline constexpr std::chrono::milliseconds FoundFaceKeyPause{1000};

// Whether a key reaches the found face's buttons, sinceFound after the face
// appeared (infinite when it never did): a key that presses a button does not
// when it repeats, nor within FoundFaceKeyPause.
constexpr bool FoundFaceTakesKey(KeyKind kind, bool repeated,
                                 std::chrono::duration<double, std::milli> sinceFound) {
    return kind != KeyKind::PressesButton || (!repeated && sinceFound >= FoundFaceKeyPause);
}

// Whether a key pressed in the client area takes over from automatic stepping:
// every key but a modifier alone, which begins a shortcut or opens the menu.
constexpr bool EndsStepping(KeyKind kind) {
    return kind != KeyKind::Modifier;
}

// One lesson with the colour search, as every face of the program runs it: the
// start value and its search, the measure chosen and the one the shown scores
// were bred under, whether the scores are shown, and the history of the runs
// on the colour. Each change leaves a LessonFrame that says all a face draws.
//
// Start a search (NewColour, StartWith, StartWithText) before asking for a
// Frame or pressing; a measure may be chosen before.
class Lesson {
public:
    // Where "Neustart" and "Neue Farbe" take their start values from.
    using StartValueSource = std::function<std::uint64_t()>;

    explicit Lesson(StartValueSource startValues = experiment::ReadableStartValueFromClock);

    // A new target from the next start value of the source.
    void NewColour();
    // A new search on startValue, chosen by a person (a command line, an
    // address, a dialog, a learning platform), which "Neustart" then repeats;
    // not chosen where a kept lesson recalls a start value that came from the
    // source, as NewColour's.
    // REQUIRES: startValue <= ColourSearch::MaxStartValue.
    void StartWith(std::uint64_t startValue, bool chosen = true);
    // "Neustart", the same steps as at the start: on a chosen start value the
    // same colour again from generation 1, a further run; else a new colour.
    void BeginAgain();
    // A new search on the start value text names; when it names none, a new
    // colour, refused with the German sentence that says so.
    Outcome StartWithText(const std::string& text);
    // The same target again from mid-grey at generation 1: a further run.
    void RestartSameColour();
    // The same, with measure chosen first, so that the whole run is bred under
    // it: one measure tried on the colour.
    void RestartSameColourUnder(ScoreMeasure measure);
    // "Nächste Generation": the best of the scores shown becomes the parent, and
    // its offspring are bred under the measure chosen now.
    // REQUIRES: the colour is not found.
    void NextGeneration();
    // One press of automatic stepping: NextGeneration unless the colour is found.
    // Returns whether stepping goes on (LessonFrame::stepsOn).
    bool Step();

    // The option selected; the search hears of it at the next breeding.
    void Choose(ScoreMeasure measure);
    void ShowScores(bool shown);

    LessonFrame Frame() const;

    // The answer to the title's task, worst being the measure chosen, if any;
    // it may change until it is sent; a refusal says why in German. A draft
    // without a measure keeps nothing yet, and one that repeats the sent answer
    // changes nothing.
    Outcome DraftAnswer(std::optional<ScoreMeasure> worst, const std::string& reason);
    // Sending waits until every measure was tried to its end on one colour.
    Outcome SendAnswer(std::optional<ScoreMeasure> worst, const std::string& reason);
    // A kept answer comes back as it was kept, sent or not; refused only where
    // its reason could never have been kept.
    Outcome RecallAnswer(const PupilAnswer& answer);
    // What Maße vergleichen found, which the answer's evidence compares; a
    // comparison not finished (nullopt) found nothing yet.
    void NoteComparison(const std::optional<ComparisonShares>& shares) {
        if (shares)
            comparison_ = shares;
    }
    // A kept lesson recalls that every measure was tried on a colour it did not keep.
    void RecallEveryMeasureTried() { triedBefore_ = true; }
    // The answer step as it stands, on the current colour.
    // REQUIRES: a search was started.
    AnswerFrame Answer() const;

    const ColourSearch& Search() const { return search_; }
    std::uint64_t StartValue() const { return startValue_; }
    // Whether the search began on a start value a person chose.
    bool StartChosen() const { return startChosen_; }
    ScoreMeasure Chosen() const { return chosen_; }
    ScoreMeasure BredUnder() const { return bredUnder_; }
    bool ScoresShown() const { return scoresShown_; }
    const experiment::HistoryLog& History() const { return history_; }

private:
    void Begin(std::uint64_t startValue);
    void Breed();
    bool IsStuck() const;
    bool NoneCanWin() const;
    std::string GenerationNews() const;
    void NoteFace();
    ControlFrame ControlShown(const ControlLayout& layout, bool found) const;

    StartValueSource startValues_;
    std::uint64_t startValue_ = 0;
    bool startChosen_ = false; // the search began on a chosen start value
    ColourSearch search_;
    ScoreMeasure chosen_ = ScoreMeasure::SumOfDifferences;
    ScoreMeasure bredUnder_ = ScoreMeasure::SumOfDifferences;
    bool scoresShown_ = false;
    experiment::HistoryLog history_;
    std::string announcement_;
    std::optional<bool> foundShown_; // the face of the last frame, until one was shown
    bool faceChanged_ = false;
    std::optional<PupilAnswer> answer_;
    std::optional<ComparisonShares> comparison_;
    bool triedBefore_ = false;
};

} // namespace farbsuche
