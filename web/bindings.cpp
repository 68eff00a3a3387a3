// SPDX-FileCopyrightText: 2026 Farbsuche contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// What the page's JavaScript sees of the C++ core: the lesson and its frame,
// the comparison of the measures, the designed client area and the shared
// texts. Only binding lives here; web/page/core_types.js describes it for the
// page's scripts.
#include "experiment/experiment.h"
#include "experiment/history.h"
#include "experiment/measures.h"
#include "experiment/number_format.h"
#include "experiment/start_value.h"
#include "layout/form1_layout.h"
#include "layout/narrow_arrangement.h"
#include "lesson/guide_text.h"
#include "lesson/kept_lesson.h"
#include "lesson/lesson.h"
#include "lesson/lesson_texts.h"
#include "web/comparison.h"

#include <emscripten/bind.h>

#include <array>
#include <utility>

namespace farbsuche::web {
namespace {

using emscripten::val;

const char* KindName(ControlKind kind) {
    switch (kind) {
    case ControlKind::OptionButton:
        return "option";
    case ControlKind::PushButton:
        return "button";
    case ControlKind::ColourPanel:
        return "panel";
    case ControlKind::Label:
        return "label";
    case ControlKind::ValueLabel:
        return "value";
    }
    return "";
}

val Place(TwipsRect place) {
    val rect = val::object();
    rect.set("left", place.left);
    rect.set("top", place.top);
    rect.set("width", place.width);
    rect.set("height", place.height);
    return rect;
}

val Control(const ControlLayout& layout) {
    val control = val::object();
    control.set("name", std::string(layout.name));
    control.set("kind", std::string(KindName(layout.kind)));
    control.set("caption", std::string(layout.caption));
    control.set("place", Place(layout.place));
    control.set("narrowPlace", Place(NarrowPlace(layout)));
    control.set("border", layout.border);
    control.set("windowGround", layout.ground == Ground::WindowBackground);
    control.set("accessibleName",
                std::string(layout.accessibleName ? layout.accessibleName : layout.caption));
    if (const auto measure = MeasureOfOption(layout.name))
        control.set("measure", *measure);
    if (layout.caption == EnglishCaption)
        control.set("lang", std::string("en"));
    return control;
}

// The designed client area, every control in the order the window creates them.
val Form1Layout() {
    val layout = val::object();
    layout.set("title", std::string(WindowTitle));
    layout.set("clientArea", Place(ClientArea));
    layout.set("narrowClientArea", Place(NarrowClientArea));
    layout.set("twipsPerPixel", TwipsPerPixel);
    layout.set("fontFamily", std::string(WindowFontFamily));
    layout.set("pointSize", WindowPointSize);
    layout.set("optionPointSize", OptionPointSize);
    val controls = val::array();
    for (const ControlLayout& control : Form1Controls)
        controls.call<void>("push", Control(control));
    layout.set("controls", controls);
    return layout;
}

// The comparison's settings and their limits.
val Limits() {
    val limits = val::object();
    limits.set("defaultRuns", experiment::DefaultRuns);
    limits.set("maxRuns", experiment::MaxRuns);
    limits.set("defaultMaxGenerations", experiment::DefaultMaxGenerations);
    limits.set("maxGenerationCap", experiment::MaxGenerationCap);
    return limits;
}

// The paces of automatic stepping, the starting one first marked.
val PaceChoices() {
    val paces = val::array();
    for (const int perSecond : Paces) {
        val pace = val::object();
        pace.set("perSecond", perSecond);
        pace.set("text", PaceText(perSecond));
        pace.set("starting", perSecond == StartingPace);
        paces.call<void>("push", pace);
    }
    return paces;
}

// Milliseconds since the found face appeared, Infinity when it never did.
bool TakesFoundFaceKey(bool repeated, double sinceFound) {
    return FoundFaceTakesKey(repeated, std::chrono::duration<double, std::milli>(sinceFound));
}

// The sentences the page's own markup shows.
val Texts() {
    val texts = val::object();
    texts.set("startValueExplanation", StartValueExplanation());
    texts.set("startValueRule", experiment::StartValueRule());
    texts.set("comparisonIntro", ComparisonIntroText());
    texts.set("comparisonRunning", ComparisonRunningText());
    texts.set("comparisonCancelled", ComparisonCancelledText());
    texts.set("comparisonFailed", ComparisonFailedText());
    texts.set("answerTitle", std::string(AnswerTitle));
    texts.set("answerQuestion", std::string(AnswerQuestion));
    texts.set("reasonLabel", std::string(ReasonLabel));
    texts.set("sendLabel", std::string(SendLabel));
    texts.set("answerSent", std::string(AnswerSentText));
    texts.set("maxReasonCharacters", MaxReasonCharacters);
    return texts;
}

const char* BlockKindName(GuideBlockKind kind) {
    switch (kind) {
    case GuideBlockKind::Title:
        return "title";
    case GuideBlockKind::Heading:
        return "heading";
    case GuideBlockKind::Paragraph:
        return "paragraph";
    case GuideBlockKind::ListItem:
        return "item";
    }
    return "";
}

// The Anleitung as the page shows it: blocks of runs of text, some strong.
val Guide() {
    val blocks = val::array();
    for (const GuideBlock& block : GuideText(GuideFace::Page)) {
        val runs = val::array();
        for (const GuideRun& run : block.runs) {
            val part = val::object();
            part.set("text", run.text);
            part.set("strong", run.strong);
            runs.call<void>("push", part);
        }
        val element = val::object();
        element.set("kind", std::string(BlockKindName(block.kind)));
        element.set("runs", runs);
        blocks.call<void>("push", element);
    }
    return blocks;
}

std::string StartValueProblem(const std::string& text) {
    return experiment::StartValueProblem(text);
}

std::string GermanWhole(int number) {
    return experiment::GermanWhole(number);
}

// Every colour of the lesson, the current one last: how Verlauf names it, and
// its start value.
val HistoryColours(const Lesson& lesson) {
    val colours = val::array();
    for (const experiment::ColourHistory& colour : lesson.History().Colours()) {
        val named = val::object();
        named.set("text", experiment::TargetText(colour.target));
        named.set("startValue", std::to_string(colour.target.startValue));
        colours.call<void>("push", named);
    }
    return colours;
}

// The chart of the colour at index of HistoryColours; an empty chart for none.
std::string HistorySvg(const Lesson& lesson, int index) {
    const auto& colours = lesson.History().Colours();
    if (index < 0 || static_cast<std::size_t>(index) >= colours.size())
        return experiment::PlotHistory({}, {});
    const experiment::ColourHistory& colour = colours[static_cast<std::size_t>(index)];
    return experiment::PlotHistory(colour.points, colour.target);
}

// A file's bytes as they are: a JavaScript string would lose the byte order
// mark of the German CSV, which the decoder of UTF-8 takes away.
val Bytes(const std::string& content) {
    return val::global("Uint8Array")
        .new_(emscripten::typed_memory_view(
            content.size(), reinterpret_cast<const unsigned char*>(content.data())));
}

// The page offers each CSV for spreadsheets (German) or for programs.
experiment::CsvForm CsvFormFor(bool forSpreadsheets) {
    return forSpreadsheets ? experiment::CsvForm::German : experiment::CsvForm::Machine;
}

val HistoryCsv(const Lesson& lesson, bool forSpreadsheets) {
    return Bytes(
        experiment::FormatHistoryCsv(lesson.History().Colours(), CsvFormFor(forSpreadsheets)));
}

// A worker's share of the outcomes, as an Int32Array the worker can hand over.
val PackedOutcomes(const Comparison& comparison) {
    const std::vector<int> packed = comparison.Packed();
    return val::global("Int32Array")
        .new_(emscripten::typed_memory_view(packed.size(), packed.data()));
}

long TakeShare(Comparison& comparison, long first, const val& packed) {
    return comparison.Take(first, emscripten::convertJSArrayToNumberVector<int>(packed));
}

val SearchesCsv(const Comparison& comparison, bool forSpreadsheets) {
    return Bytes(comparison.SearchesCsv(CsvFormFor(forSpreadsheets)));
}

val Strings(const std::vector<std::string>& texts) {
    val array = val::array();
    for (const std::string& text : texts)
        array.call<void>("push", text);
    return array;
}

val TableCells(const experiment::SummaryTable& table) {
    val cells = val::object();
    cells.set("headings", Strings(table.headings));
    val rows = val::array();
    for (const auto& row : table.rows)
        rows.call<void>("push", Strings(row));
    cells.set("rows", rows);
    cells.set("worstMark", table.worstMark);
    cells.set("notes", Strings(table.notes));
    return cells;
}

// A finished comparison as the page shows it and saves its smaller files; each
// search as CSV is long and made only when asked for.
val Result(const Comparison& comparison) {
    val result = val::object();
    result.set("startValue", comparison.StartValueText());
    result.set("settingsLine", comparison.SettingsLine());
    result.set("tableCells", TableCells(comparison.TableCells()));
    result.set("plot", comparison.PlotSvg());
    result.set("summaryCsv", Bytes(comparison.SummaryCsv(experiment::CsvForm::German)));
    result.set("summaryCsvForPrograms", Bytes(comparison.SummaryCsv(experiment::CsvForm::Machine)));
    result.set("finished", comparison.FinishedText());
    return result;
}

// The answer step as the page shows it and hands it to a learning platform:
// the measures as its choices, and the score.
val Answer(const Lesson& lesson) {
    const AnswerFrame frame = lesson.Answer();
    val answer = val::object();
    if (frame.answer) {
        val given = val::object();
        given.set("worst", frame.answer->worst);
        given.set("worstKey", std::string(1, ChoiceKey(frame.answer->worst)));
        given.set("reason", frame.answer->reason);
        given.set("sent", frame.answer->sent);
        answer.set("answer", given);
    } else {
        answer.set("answer", val::null());
    }
    answer.set("correctKey", std::string(1, ChoiceKey(WorstMeasure)));
    answer.set("correct", frame.correct);
    answer.set("score", frame.correct ? 100 : 0);
    answer.set("workedThrough", frame.workedThrough);
    answer.set("progress", frame.progress);
    answer.set("evidence", Strings(frame.evidence));
    return answer;
}

// The measure checked in the page, or null while none is.
std::optional<ScoreMeasure> MeasureOrNone(const val& measure) {
    if (measure.isNull())
        return std::nullopt;
    return measure.as<ScoreMeasure>();
}

std::string DraftAnswer(Lesson& lesson, const val& worst, const std::string& reason) {
    return lesson.DraftAnswer(MeasureOrNone(worst), reason);
}

std::string SendAnswer(Lesson& lesson, const val& worst, const std::string& reason) {
    return lesson.SendAnswer(MeasureOrNone(worst), reason);
}

void NoteComparison(Lesson& lesson, const Comparison& comparison) {
    if (const auto shares = comparison.Shares())
        lesson.NoteComparison(*shares);
}

std::string Kept(const Lesson& lesson, int maxBytes) {
    return KeepLesson(lesson, static_cast<std::size_t>(maxBytes));
}

bool Resume(Lesson& lesson, const std::string& kept) {
    return ResumeLesson(lesson, kept);
}

// A std::array as a JavaScript array of its elements.
template <class Element, std::size_t Size> void BindArray(const char* name) {
    emscripten::value_array<std::array<Element, Size>> array(name);
    [&array]<std::size_t... Index>(std::index_sequence<Index...>) {
        (array.element(emscripten::index<Index>()), ...);
    }
    (std::make_index_sequence<Size>());
}

} // namespace
} // namespace farbsuche::web

EMSCRIPTEN_BINDINGS(farbsuche) {
    using namespace emscripten;
    using namespace farbsuche;
    using namespace farbsuche::web;

    enum_<ScoreMeasure>("Measure")
        .value("SumOfDifferences", ScoreMeasure::SumOfDifferences)
        .value("SumOfSquares", ScoreMeasure::SumOfSquares)
        .value("ProductOfDifferences", ScoreMeasure::ProductOfDifferences);

    value_object<Arrangement>("Arrangement")
        .field("narrow", &Arrangement::narrow)
        .field("factor", &Arrangement::factor);
    value_object<RgbTriple>("RgbTriple")
        .field("red", &RgbTriple::Red)
        .field("green", &RgbTriple::Green)
        .field("blue", &RgbTriple::Blue);
    value_object<ControlFrame>("ControlFrame")
        .field("visible", &ControlFrame::visible)
        .field("text", &ControlFrame::text)
        .field("painted", &ControlFrame::painted)
        .field("colour", &ControlFrame::colour)
        .field("blackInk", &ControlFrame::blackInk)
        .field("description", &ControlFrame::description)
        .field("checked", &ControlFrame::checked);
    value_object<MemberFrame>("MemberFrame")
        .field("score", &MemberFrame::score)
        .field("scoreText", &MemberFrame::scoreText)
        .field("canWin", &MemberFrame::canWin)
        .field("marked", &MemberFrame::marked)
        .field("note", &MemberFrame::note);
    BindArray<ControlFrame, Form1Controls.size()>("ControlFrames");
    BindArray<MemberFrame, ColourSearch::MemberCount>("MemberFrames");
    value_object<LessonFrame>("LessonFrame")
        .field("startValue", &LessonFrame::startValue)
        .field("target", &LessonFrame::target)
        .field("generation", &LessonFrame::generation)
        .field("distance", &LessonFrame::distance)
        .field("found", &LessonFrame::found)
        .field("chosen", &LessonFrame::chosen)
        .field("bredUnder", &LessonFrame::bredUnder)
        .field("scoresShown", &LessonFrame::scoresShown)
        .field("noneCanWin", &LessonFrame::noneCanWin)
        .field("stepsOn", &LessonFrame::stepsOn)
        .field("controls", &LessonFrame::controls)
        .field("members", &LessonFrame::members)
        .field("ruleNote", &LessonFrame::ruleNote)
        .field("stuckNote", &LessonFrame::stuckNote)
        .field("announcement", &LessonFrame::announcement);

    function("form1Layout", &Form1Layout);
    function("limits", &Limits);
    function("paces", &PaceChoices);
    function("foundFaceTakesKey", &TakesFoundFaceKey);
    function("texts", &Texts);
    function("startValueProblem", &StartValueProblem);
    function("germanWhole", &GermanWhole);
    function("reasonCount", &ReasonCountText);
    function("arrangementFor", &ArrangementFor);
    function("guide", &Guide);

    class_<Lesson>("Lesson")
        .constructor<>()
        .function("newColour", &Lesson::NewColour)
        .function("startWithText", &Lesson::StartWithText)
        .function("restartSameColour", &Lesson::RestartSameColour)
        .function("restartSameColourUnder", &Lesson::RestartSameColourUnder)
        .function("nextGeneration", &Lesson::NextGeneration)
        .function("step", &Lesson::Step)
        .function("choose", &Lesson::Choose)
        .function("showScores", &Lesson::ShowScores)
        .function("frame", &Lesson::Frame)
        .function("historyColours", &HistoryColours)
        .function("historySvg", &HistorySvg)
        .function("historyCsv", &HistoryCsv)
        .function("draftAnswer", &DraftAnswer)
        .function("sendAnswer", &SendAnswer)
        .function("answer", &Answer)
        .function("noteComparison", &NoteComparison)
        .function("kept", &Kept)
        .function("resume", &Resume);

    class_<Comparison>("Comparison")
        .constructor<int, int, std::string>()
        .constructor<int, int, std::string, long, long>()
        .function("startValue", &Comparison::StartValueText)
        .function("packed", &PackedOutcomes)
        .function("take", &TakeShare)
        .function("advance", &Comparison::Advance)
        .function("done", &Comparison::Done)
        .function("total", &Comparison::Total)
        .function("result", &Result)
        .function("searchesCsv", &SearchesCsv);
}
