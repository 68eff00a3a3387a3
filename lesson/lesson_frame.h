// SPDX-FileCopyrightText: 2026 Farbsuche contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "layout/form1_layout.h"
#include "search/colour_search.h"
#include "search/rgb_triple.h"
#include "search/score_measure.h"

#include <array>
#include <string>

namespace farbsuche {

// What a face draws of one designed control of the client area.
struct ControlFrame {
    bool visible = true;
    std::string text;     // UTF-8: the caption, or the value that a value label shows
    bool painted = false; // the lesson's colour replaces the system's ground
    RgbTriple colour;     // that colour, when painted: the target or a member
    bool blackInk = true; // black text reads better on colour than white
    bool checked = false; // an option button: the one of the measure chosen
    // What assistive tools hear beside its name: a panel's channels ("Rot 128,
    // Grün 128, Blau 128"), and on the found face, on "Neustart", which then
    // has the focus, that the colour is found.
    std::string description;
};

// What a face draws of one member's panel beyond its colour.
struct MemberFrame {
    int score = 0;         // what the next selection compares
    std::string scoreText; // the score as the language spoken writes it: "12.345" in German
    bool canWin = true;    // below ColourSearch::WinsBelow
    bool marked = false;   // the member the next press makes the parent
    // Under its score: "bleibt" for a parent that stays because nothing can win.
    std::string note;
};

// The lesson as it stands after a change, as plain values: a face draws it and
// decides nothing. Strings are UTF-8.
struct LessonFrame {
    std::string startValue;     // decimal digits
    std::string startValueLine; // as the main screen shows it: "Startwert 4711"
    RgbTriple target;           // as shown, the ground of the window and its captions
    int generation = 0;
    int distance = 0; // the parent's summed difference from the target
    bool found = false;
    ScoreMeasure chosen = ScoreMeasure::SumOfDifferences;    // the option selected now
    ScoreMeasure bredUnder = ScoreMeasure::SumOfDifferences; // that of the shown scores
    bool scoresShown = false;
    bool noneCanWin = false; // no score can win, so the parent stays
    // Automatic stepping stops by itself: found, or the parent can never change
    // again under the measure chosen (stuckNote says why).
    bool stepsOn = false;
    std::array<ControlFrame, Form1Controls.size()> controls; // in the order of Form1Controls
    std::array<MemberFrame, ColourSearch::MemberCount> members;
    std::string ruleNote;     // the line beside the scores; empty while they are hidden
    std::string stuckNote;    // why the search cannot move; empty while it can
    std::string announcement; // what a screen reader hears of the last change, or nothing
    // The control, by its layout name, that takes the focus when a face first
    // shows this frame, and whenever faceChanged: the searching and the found
    // face differ, so the focus goes where the next step is rather than to
    // whatever follows a button that was just hidden.
    std::string focus;
    bool faceChanged = false; // the lesson's first frame, or another face than the last one
};

} // namespace farbsuche
