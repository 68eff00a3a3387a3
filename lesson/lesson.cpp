// SPDX-FileCopyrightText: 2026 Farbsuche contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "lesson/lesson.h"

#include "experiment/number_format.h"
#include "layout/contrast.h"
#include "lesson/lesson_texts.h"
#include "translation/translation.h"

#include <optional>
#include <utility>

namespace farbsuche {

// The source is called only by NewColour, once for each new colour.
Lesson::Lesson(StartValueSource startValues) : startValues_(std::move(startValues)) {}

void Lesson::NewColour() {
    // Marking the start value as not chosen makes BeginAgain draw a new colour again rather than
    // repeat this one.
    startChosen_ = false;
    Begin(startValues_());
}

void Lesson::StartWith(std::uint64_t startValue, bool chosen) {
    startChosen_ = chosen;
    Begin(startValue);
}

void Lesson::BeginAgain() {
    if (startChosen_)
        RestartSameColour();
    else
        NewColour();
}

// The order matters. Breed records into the run begun here, so the search must be started and the
// history run begun before generation 1 is bred.
void Lesson::Begin(std::uint64_t startValue) {
    startValue_ = startValue;
    search_.StartSearch(startValue);
    history_.BeginRun({search_.Target(), startValue});
    Breed();
}

Outcome Lesson::StartWithText(const std::string& text) {
    if (const auto startValue = experiment::ReadStartValue(text)) {
        StartWith(*startValue);
        return Outcome::Accept();
    }
    // NewColour runs before the refusal is built, so startValue_ already holds the value that the
    // message quotes.
    NewColour();
    return Outcome::Refuse(
        experiment::CheckStartValue(text).why + " " +
        Fill(Tr("Die Suche beginnt mit Startwert %1."), {std::to_string(startValue_)}));
}

void Lesson::RestartSameColour() {
    Begin(startValue_);
}

void Lesson::RestartSameColourUnder(ScoreMeasure measure) {
    // chosen_ is set before Begin so that Breed copies it into bredUnder_ for generation 1.
    chosen_ = measure;
    RestartSameColour();
}

Outcome Lesson::DraftAnswer(std::optional<ScoreMeasure> worst, const std::string& reason) {
    if (!worst)
        return Outcome::Accept(); // nothing to keep before a measure is chosen
    // Once sent, the answer is fixed. The reason is compared in its kept form, so an input that
    // keeps to the same text counts as unchanged.
    if (answer_ && answer_->sent) {
        const bool unchanged = *worst == answer_->worst && KeptReason(reason) == answer_->reason;
        return unchanged
                   ? Outcome::Accept()
                   : Outcome::Refuse(
                         Tr("Die Antwort ist schon abgeschickt und lässt sich nicht mehr ändern."));
    }
    if (Outcome checked = CheckReason(reason, false); !checked.accepted)
        return checked;
    // A draft is kept unsent, with the reason in its kept form.
    answer_ = PupilAnswer{*worst, KeptReason(reason), false};
    return Outcome::Accept();
}

Outcome Lesson::SendAnswer(std::optional<ScoreMeasure> worst, const std::string& reason) {
    if (!worst)
        return Outcome::Refuse(Tr(NoMeasureChosenText));
    // Drafting comes first, so a send stores the draft even where a later check refuses it. If the
    // answer was already sent and is unchanged, the draft is accepted and the next check returns
    // at once.
    if (Outcome drafted = DraftAnswer(worst, reason); !drafted.accepted)
        return drafted;
    if (answer_->sent)
        return Outcome::Accept(); // the same answer again
    if (!Answer().everyMeasureTried)
        return Outcome::Refuse(Tr(NotTriedYetText));
    // The reason is checked again with true, after the draft's check with false.
    if (Outcome checked = CheckReason(reason, true); !checked.accepted)
        return checked;
    answer_->sent = true;
    return Outcome::Accept();
}

Outcome Lesson::RecallAnswer(const PupilAnswer& answer) {
    if (Outcome checked = CheckReason(answer.reason, false); !checked.accepted)
        return checked;
    // Sent, it had a reason; one sent before a word of three letters was
    // asked for comes back as it was sent.
    if (answer.sent && KeptReason(answer.reason).empty())
        return Outcome::Refuse(Tr(NoReasonText));
    // The recalled answer replaces any answer_, including a sent one.
    answer_ = PupilAnswer{answer.worst, KeptReason(answer.reason), answer.sent};
    return Outcome::Accept();
}

AnswerFrame Lesson::Answer() const {
    return AnswerFrameOf(answer_, history_.Colours(), comparison_, triedBefore_);
}

void Lesson::NextGeneration() {
    // The parent is chosen from the last scores, then offspring are bred under chosen_.
    search_.SelectParent();
    Breed();
}

bool Lesson::Step() {
    if (search_.IsFound()) {
        // When the colour is already found, nothing is stepped, so the announcement is emptied
        // rather than repeated.
        announcement_.clear(); // nothing happened
        faceChanged_ = false;
        return false;
    }
    NextGeneration();
    if (IsStuck())
        announcement_ += " " + StuckNote(search_.Member(0), search_.Target());
    // This agrees with LessonFrame::stepsOn, which Frame computes the same way.
    return !search_.IsFound() && !IsStuck();
}

void Lesson::Choose(ScoreMeasure measure) {
    chosen_ = measure;
    // bredUnder_ is left as it is, so the shown scores stay those of the earlier measure until the
    // next breeding.
    faceChanged_ = false;
    // A switch is news only where the scores say which measure they are of.
    const bool outOfStep = scoresShown_ && chosen_ != bredUnder_;
    announcement_ = outOfStep ? RuleNoteText(bredUnder_, chosen_, NoneCanWin()) : std::string();
}

void Lesson::ShowScores(bool shown) {
    scoresShown_ = shown;
    announcement_ = GenerationNews();
    faceChanged_ = false;
}

void Lesson::Breed() {
    // The measure chosen now becomes the one the new scores are bred under, before the generation
    // is recorded and announced.
    bredUnder_ = chosen_;
    search_.Breed(bredUnder_);
    history_.Record(search_, bredUnder_);
    announcement_ = GenerationNews();
    NoteFace();
}

void Lesson::NoteFace() {
    const bool found = search_.IsFound();
    // foundShown_ starts as nullopt, which compares unequal to either bool, so the first breeding
    // always reports a changed face.
    faceChanged_ = foundShown_ != found;
    foundShown_ = found;
}

// Stuck for good only if the next breeding, too, is under the measure whose
// selection cannot move; a found colour is found, whatever its scores.
bool Lesson::IsStuck() const {
    // bredUnder_ == chosen_ means the next breeding stays under the measure that cannot move, so a
    // pending switch keeps it from counting as stuck.
    return !search_.IsFound() && bredUnder_ == chosen_ &&
           farbsuche::IsStuck(bredUnder_, search_.Member(0), search_.Target());
}

bool Lesson::NoneCanWin() const {
    // True when the next parent's last score cannot win.
    return !ColourSearch::CanWin(search_.LastScore(search_.NextParent()));
}

std::string Lesson::GenerationNews() const {
    std::optional<MarkedMember> marked;
    if (scoresShown_) {
        const int next = search_.NextParent();
        const int score = search_.LastScore(next);
        // The next parent is marked, with its score, only when the scores are shown.
        marked = MarkedMember{next, score, ColourSearch::CanWin(score)};
    }
    return GenerationAnnouncement(search_.Generation(), search_.ParentDistance(), search_.IsFound(),
                                  marked);
}

namespace {

ControlFrame Painted(RgbTriple colour, std::string text = {}) {
    ControlFrame control;
    control.text = std::move(text);
    control.painted = true;
    control.colour = ShownColour(colour);
    // The ink is chosen from the colour as shown, not the raw triple, so the text contrasts with
    // what is actually drawn.
    control.blackInk = BlackReadsOn(control.colour);
    return control;
}

} // namespace

LessonFrame Lesson::Frame() const {
    LessonFrame frame;
    frame.startValue = std::to_string(startValue_);
    frame.startValueLine = StartValueLine(startValue_);
    frame.target = ShownColour(search_.Target());
    frame.generation = search_.Generation();
    frame.distance = search_.ParentDistance();
    frame.found = search_.IsFound();
    frame.chosen = chosen_;
    frame.bredUnder = bredUnder_;
    frame.scoresShown = scoresShown_;
    frame.noneCanWin = NoneCanWin();
    // This is the same test Step uses for its return value.
    frame.stepsOn = !frame.found && !IsStuck();
    frame.announcement = announcement_;
    frame.faceChanged = faceChanged_;
    // Where the next step is: "Neustart" once found, else "Nächste Generation".
    frame.focus = frame.found ? "Command1" : "Command3";
    if (scoresShown_)
        frame.ruleNote = RuleNoteText(bredUnder_, chosen_, frame.noneCanWin);
    if (IsStuck())
        frame.stuckNote = StuckNote(search_.Member(0), search_.Target());

    const int next = search_.NextParent();
    // Each member's panel shows its last score. Only the next parent is marked, and it is noted as
    // staying when its score cannot win.
    for (int k = 0; k < ColourSearch::MemberCount; ++k) {
        MemberFrame& member = frame.members[k];
        member.score = search_.LastScore(k);
        member.scoreText = experiment::ShownWhole(member.score);
        member.canWin = ColourSearch::CanWin(member.score);
        member.marked = k == next;
        if (member.marked && !member.canWin)
            // TRANSLATORS: written on the parent's panel where no score can win.
            member.note = Tr("bleibt");
    }

    // frame.controls is filled index for index with Form1Controls.
    for (std::size_t i = 0; i < Form1Controls.size(); ++i)
        frame.controls[i] = ControlShown(Form1Controls[i], frame.found);
    return frame;
}

ControlFrame Lesson::ControlShown(const ControlLayout& layout, bool found) const {
    const std::string_view name = layout.name;
    const int member = layout.member;
    ControlFrame control;
    // Member panels are painted in their member's colour and carry its description. Labels 1, 2
    // and 6 are painted in the target colour under their caption, while the others carry texts of
    // the target, of member 0 or of the generation.
    if (member != NoMember) {
        control = Painted(search_.Member(member));
        control.description = ColourDescription(search_.Member(member));
    } else if (name == "Label1" || name == "Label2" || name == "Label6") {
        control = Painted(search_.Target(), Tr(layout.caption));
    } else if (name == "Label3") {
        control.text = ColourText(search_.Target());
    } else if (name == "Label4") {
        control.text = ColourText(search_.Member(0));
    } else if (name == "Label7") {
        control.text = std::to_string(search_.Generation());
    } else {
        control.text = Tr(layout.caption);
    }
    // "Neustart" takes the focus on the found face: said as the focus arrives,
    // the message cannot be drowned by another announcement.
    if (name == "Command1" && found) {
        // The description carries the found message without a marked member, so the message is
        // heard as the focus arrives.
        control.description =
            GenerationAnnouncement(search_.Generation(), search_.ParentDistance(), true, {});
    }
    // Only controls that MeasureOfOption maps to a measure get a checked state, true for the
    // chosen one.
    if (const auto measure = MeasureOfOption(name))
        control.checked = *measure == chosen_;
    control.visible = ShowsOnFace(layout.face, found);
    return control;
}

} // namespace farbsuche
