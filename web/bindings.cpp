// SPDX-FileCopyrightText: 2026 Farbsuche contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// What the page's JavaScript sees of the C++ core: the lesson and its changes,
// the comparison of the measures, the designed client area and the shared
// texts. Only binding lives here: every object is a value_object whose fields
// carry the core's values as they are, described for the page's scripts in
// web/page/core_types.js. Arrays of varying length are JavaScript arrays of
// such objects.
#include "experiment/csv_report.h"
#include "experiment/experiment.h"
#include "experiment/history.h"
#include "experiment/number_format.h"
#include "experiment/outcome.h"
#include "experiment/start_value.h"
#include "layout/form1_layout.h"
#include "layout/narrow_arrangement.h"
#include "lesson/guide_text.h"
#include "lesson/kept_lesson.h"
#include "lesson/lesson.h"
#include "lesson/lesson_change.h"
#include "lesson/lesson_texts.h"
#include "lesson/tool_captions.h"
#include "translation/translation.h"
#include "web/comparison.h"

#include <emscripten/bind.h>

#include <array>
#include <utility>

namespace farbsuche::web {
namespace {

using emscripten::val;

// A JavaScript array of the elements, each as its binding makes it.
template <class Range> val ArrayOf(const Range& elements) {
    // Each element is pushed as val(element), so it converts through whatever binding its type
    // has: a string becomes a JavaScript string, and a value_object becomes a plain object.
    val array = val::array();
    for (const auto& element : elements)
        array.call<void>("push", val(element));
    return array;
}

// One level deeper: each inner range becomes its own array, so table rows come out as string[][]
// and guide items as GuideRun[][].
template <class Range> val ArrayOfArrays(const Range& ranges) {
    val array = val::array();
    for (const auto& range : ranges)
        array.call<void>("push", ArrayOf(range));
    return array;
}

// These are the strings the page's scripts use to tell control kinds apart; the empty string after
// the switch is reached only for a value outside the five enumerators.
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

// A ControlLayout made ready for the page: the kind as a string, the captions already translated,
// and the optional parts turned into values JavaScript can read, such as null for measure.
struct BoundControl {
    std::string name;
    std::string kind;
    std::string caption;
    TwipsRect place;
    TwipsRect narrowPlace;
    bool border;
    bool windowGround;
    std::string accessibleName;
    val measure = val::null(); // an option button's Measure, else null
    std::string lang;
    int member;
};

// Caption and accessible name are translated when this is called, so they follow the language
// UseLanguage last set; the accessible name falls back to the caption when the layout has none.
// lang is "en" only for the control whose caption is EnglishCaption and empty for every other, and
// measure is null unless MeasureOfOption knows the name.
BoundControl Bound(const ControlLayout& layout) {
    const auto measure = MeasureOfOption(layout.name);
    return {layout.name,
            KindName(layout.kind),
            Tr(layout.caption),
            layout.place,
            NarrowPlace(layout),
            layout.border,
            layout.ground == Ground::WindowBackground,
            Tr(layout.accessibleName ? layout.accessibleName : layout.caption),
            measure ? val(*measure) : val::null(),
            layout.caption == EnglishCaption ? "en" : "",
            layout.member};
}

// The whole designed window in one object; controls is a fixed std::array of Form1Controls.size()
// elements, which reaches JavaScript through the "ControlLayouts" value_array bound below.
struct BoundLayout {
    std::string title;
    TwipsRect clientArea;
    TwipsRect narrowClientArea;
    int twipsPerPixel;
    std::string fontFamily;
    double pointSize;
    double optionPointSize;
    std::array<BoundControl, Form1Controls.size()> controls;
};

// The designed client area, every control in the order the window creates them.
BoundLayout Form1Layout() {
    // Only the title is translated here; the controls are filled by index, so controls[i]
    // describes Form1Controls[i], in the window's creation order.
    BoundLayout layout{Tr(WindowTitle),  ClientArea,      NarrowClientArea, TwipsPerPixel,
                       WindowFontFamily, WindowPointSize, OptionPointSize,  {}};
    for (std::size_t i = 0; i < Form1Controls.size(); ++i)
        layout.controls[i] = Bound(Form1Controls[i]);
    return layout;
}

// Every field takes its value from its default initializer, so ComparisonLimits returns {} and
// each field carries the core's constant as it is.
struct Limits {
    int defaultRuns = experiment::DefaultRuns;
    int maxRuns = experiment::MaxRuns;
    int defaultMaxGenerations = experiment::DefaultMaxGenerations;
    int maxGenerationCap = experiment::MaxGenerationCap;
    int searchesPerSavedPiece = experiment::SearchesPerSavedPiece;
    int rightAnswerScore = RightAnswerScore;
};

Limits ComparisonLimits() {
    return {};
}

struct Pace {
    int perSecond;
    std::string text;
    bool starting;
};

// One Pace per entry of Paces, in the same order, with its text from PaceText; starting is true
// for each entry equal to StartingPace.
std::array<Pace, Paces.size()> PaceChoices() {
    std::array<Pace, Paces.size()> paces;
    for (std::size_t i = 0; i < Paces.size(); ++i)
        paces[i] = {Paces[i], PaceText(Paces[i]), Paces[i] == StartingPace};
    return paces;
}

// Milliseconds since the found face appeared, Infinity when it never did.
bool TakesFoundFaceKey(KeyKind kind, bool repeated, double sinceFound) {
    // JavaScript passes a plain number of milliseconds; it becomes a double-based chrono duration,
    // so fractions and Infinity reach FoundFaceTakesKey unchanged.
    return FoundFaceTakesKey(kind, repeated, std::chrono::duration<double, std::milli>(sinceFound));
}

// Every caption is computed through WithoutAccessKey by a default initializer when a ToolCaptions
// is made, which happens inside each PageTexts call.
struct ToolCaptions {
    std::string compare = WithoutAccessKey(CompareCaption);
    std::string beginWithStartValue = WithoutAccessKey(BeginWithStartValueCaption);
    std::string newColour = WithoutAccessKey(NewColourCaption);
    std::string sameColour = WithoutAccessKey(SameColourCaption);
    std::string sameColourUnder = WithoutAccessKey(SameColourUnderCaption);
    std::string startValue = WithoutAccessKey(StartValueCaption);
    std::string automatic = WithoutAccessKey(AutomaticCaption);
    std::string pace = WithoutAccessKey(PaceCaption);
    std::string showScores = WithoutAccessKey(ShowScoresCaption);
    std::string fullScreen = WithoutAccessKey(FullScreenCaption);
    std::string history = WithoutAccessKey(HistoryCaption);
    std::string comparison = WithoutAccessKey(ComparisonCaption);
    std::string answer = WithoutAccessKey(AnswerCaption);
    std::string guide = WithoutAccessKey(GuideCaption);
    std::string saveSummary = WithoutAccessKey(SaveSummaryCaption);
    std::string saveEverySearch = WithoutAccessKey(SaveEverySearchCaption);
};

// A new Texts is built by each PageTexts call, so the texts that go through Tr, such as
// answerQuestion, reasonLabel and sendLabel, follow the language spoken at that moment;
// maxReasonCharacters is the only number among them.
struct Texts {
    std::string startValueExplanation = StartValueExplanation();
    std::string startValueRule = experiment::StartValueRule();
    std::string comparisonIntro = ComparisonIntroText();
    std::string comparisonRunning = ComparisonRunningText();
    std::string comparisonCancelled = ComparisonCancelledText();
    std::string comparisonFailed = ComparisonFailedText();
    std::string answerTitle = WithoutAccessKey(AnswerCaption);
    std::string answerQuestion = Tr(AnswerQuestion);
    std::string reasonLabel = Tr(ReasonLabel);
    std::string sendLabel = Tr(SendLabel);
    int maxReasonCharacters = MaxReasonCharacters;
    std::string plotScrolls = PlotScrollsText();
    std::string classLinkUnavailable = ClassLinkUnavailableText();
    std::string keptLessonUnreadable = KeptLessonUnreadableText();
    std::string tooLongForSpreadsheetsTitle = TooLongForSpreadsheetsTitle();
    std::string platformNotJoined = PlatformNotJoinedText();
    std::string runsOutOfRange = RunsOutOfRangeText();
    std::string generationsOutOfRange = GenerationsOutOfRangeText();
    std::string packageUnavailable = PackageUnavailableText();
    // This is a val because its length varies; it holds one JavaScript string per rule note.
    val ruleNotes = ArrayOf(AllRuleNoteTexts()); // string[]
    ToolCaptions captions;
};

// The language the page speaks, chosen by SpeakFirstOf.
struct SpokenLanguage {
    std::string code;
    bool rightToLeft;
};

// Speaks the first of the preferred language tags (the address's ?sprache=,
// the browser's languages) that the program speaks, else German.
SpokenLanguage SpeakFirstOf(val preferred) {
    // vecFromJSArray copies the page's tags into C++ strings, and ChooseLanguage takes the first
    // whose primary language is built in. For example, ["tr-TR", "en"] gives "tr" when a Turkish
    // catalogue exists, otherwise "en" if that one exists, else "de". UseLanguage then switches
    // every later Tr call, and the direction is looked up for the chosen code.
    const std::string code = ChooseLanguage(vecFromJSArray<std::string>(preferred));
    UseLanguage(code);
    return {code, WrittenRightToLeft(code)};
}

// A message of the page's own markup or scripts in the language spoken.
std::string Translate(const std::string& message) {
    // A message with no entry in the spoken catalogue, or any message while German is spoken,
    // comes back unchanged.
    return Tr(message);
}

// The sentences the page's own markup shows.
Texts PageTexts() {
    // Returning {} runs every default initializer of Texts and its ToolCaptions, so each call
    // computes every text afresh, with those made through Tr in the language spoken at that call.
    return {};
}

// The names of the guide's block kinds as the page reads them; the empty string is returned only
// for values outside the three enumerators.
const char* BlockKindName(GuideBlockKind kind) {
    switch (kind) {
    case GuideBlockKind::Heading:
        return "heading";
    case GuideBlockKind::Paragraph:
        return "paragraph";
    case GuideBlockKind::List:
        return "list";
    }
    return "";
}

// runs and items are vals so that one object can carry arrays of any length; Guide fills both for
// every block, so the page never receives their null defaults from it.
struct BoundGuideBlock {
    std::string kind;
    int level;
    val runs = val::null();  // GuideRun[]
    val items = val::null(); // GuideRun[][]
};

// The Anleitung as the page shows it.
val Guide() {
    val blocks = val::array();
    // GuideText is asked for the page's face of the Anleitung, and its blocks are pushed in the
    // order it gives them.
    for (const GuideBlock& block : GuideText(GuideFace::Page)) {
        blocks.call<void>("push",
                          val(BoundGuideBlock{BlockKindName(block.kind), block.level,
                                              ArrayOf(block.runs), ArrayOfArrays(block.items)}));
    }
    return blocks;
}

struct HistoryColour {
    std::string text;
    std::string startValue;
    std::string fileName;
};

// Every colour of the lesson, the current one last: how Verlauf names it, and
// its start value.
val HistoryColours(const Lesson& lesson) {
    // Walks the lesson's colours in History's order; the start value goes out as a decimal string
    // from std::to_string, and HistoryFileName derives the file name from that same start value.
    val colours = val::array();
    for (const experiment::ColourHistory& colour : lesson.History().Colours()) {
        colours.call<void>("push", val(HistoryColour{experiment::TargetText(colour.target),
                                                     std::to_string(colour.target.startValue),
                                                     HistoryFileName(colour.target.startValue)}));
    }
    return colours;
}

// index counts into the same Colours() list that historyColours returns, in the same order.
std::string HistorySvg(const Lesson& lesson, int index) {
    return experiment::PlotColour(lesson.History().Colours(), index);
}

// A file's bytes as they are: a JavaScript string would lose the byte order
// mark of the German CSV, which the decoder of UTF-8 takes away.
val Bytes(const std::string& content) {
    // typed_memory_view only looks into the WebAssembly memory where content lives, and content is
    // gone once this returns. Constructing a new Uint8Array from that view first copies the bytes
    // into memory JavaScript owns, so the page gets a copy that outlives the call.
    return val::global("Uint8Array")
        .new_(emscripten::typed_memory_view(
            content.size(), reinterpret_cast<const unsigned char*>(content.data())));
}

// The page offers each CSV for spreadsheets (German) or for programs.
experiment::CsvForm CsvFormFor(bool forSpreadsheets) {
    return forSpreadsheets ? experiment::CsvForm::German : experiment::CsvForm::Machine;
}

// The lesson's whole history as one CSV in the chosen form, handed over as bytes.
val HistoryCsv(const Lesson& lesson, bool forSpreadsheets) {
    return Bytes(
        experiment::FormatHistoryCsv(lesson.History().Colours(), CsvFormFor(forSpreadsheets)));
}

// The answer part of a change; answer stays null while the frame holds no PupilAnswer, and
// evidence is a string array of varying length.
struct AnswerStep {
    val answer = val::null(); // PupilAnswer, or null
    std::string givenChoice;
    std::string correctChoice;
    bool correct;
    int score;
    bool canSend;
    bool workedThrough;
    std::string progress;
    val evidence = val::null(); // string[]
};

AnswerStep Bound(const AnswerFrame& frame) {
    return {frame.answer ? val(*frame.answer) : val::null(),
            frame.givenChoice,
            frame.correctChoice,
            frame.correct,
            frame.score,
            frame.canSend,
            frame.workedThrough,
            frame.progress,
            ArrayOf(frame.evidence)};
}

struct BoundChange {
    Outcome outcome;
    LessonFrame frame;
    AnswerStep answer;
    std::string kept;
};

// Takes the change by value so that outcome, frame and kept are moved rather than copied; only the
// answer needs its own conversion, through Bound(AnswerFrame).
BoundChange Bound(LessonChange change) {
    return {std::move(change.outcome), std::move(change.frame), Bound(change.answer),
            std::move(change.kept)};
}

// Checks a typed start value without touching any lesson; the Outcome says whether the value is
// accepted and carries why.
Outcome CheckStartValue(const std::string& text) {
    return experiment::CheckStartValue(text);
}

// Each action that changes the lesson returns the whole change, so one click
// crosses into the WebAssembly once.
BoundChange Current(const Lesson& lesson) {
    // Used both as lesson.change(), to read the state without acting, and as the last step of each
    // plain action below.
    return Bound(ChangeOf(lesson));
}

BoundChange NewColour(Lesson& lesson) {
    lesson.NewColour();
    return Current(lesson);
}

// This action and the two answer actions pass their own Outcome into ChangeOf, so a refused start
// value or answer reaches the page together with its reason; the other actions go through Current.
BoundChange StartWithText(Lesson& lesson, const std::string& text) {
    Outcome started = lesson.StartWithText(text);
    return Bound(ChangeOf(lesson, std::move(started)));
}

BoundChange BeginAgain(Lesson& lesson) {
    lesson.BeginAgain();
    return Current(lesson);
}

BoundChange RestartSameColour(Lesson& lesson) {
    lesson.RestartSameColour();
    return Current(lesson);
}

// measure arrives from the page as a value of the bound Measure enum.
BoundChange RestartSameColourUnder(Lesson& lesson, ScoreMeasure measure) {
    lesson.RestartSameColourUnder(measure);
    return Current(lesson);
}

BoundChange NextGeneration(Lesson& lesson) {
    lesson.NextGeneration();
    return Current(lesson);
}

BoundChange Step(Lesson& lesson) {
    lesson.Step();
    return Current(lesson);
}

BoundChange Choose(Lesson& lesson, ScoreMeasure measure) {
    lesson.Choose(measure);
    return Current(lesson);
}

BoundChange ShowScores(Lesson& lesson, bool shown) {
    lesson.ShowScores(shown);
    return Current(lesson);
}

// The measure checked in the page, or null while none is.
std::optional<ScoreMeasure> MeasureOrNone(const val& measure) {
    // A null from the page means no measure is checked; anything else is taken as a value of the
    // bound Measure enum.
    if (measure.isNull())
        return std::nullopt;
    return measure.as<ScoreMeasure>();
}

BoundChange DraftAnswer(Lesson& lesson, const val& worst, const std::string& reason) {
    Outcome drafted = lesson.DraftAnswer(MeasureOrNone(worst), reason);
    return Bound(ChangeOf(lesson, std::move(drafted)));
}

BoundChange SendAnswer(Lesson& lesson, const val& worst, const std::string& reason) {
    Outcome sent = lesson.SendAnswer(MeasureOrNone(worst), reason);
    return Bound(ChangeOf(lesson, std::move(sent)));
}

BoundChange NoteComparison(Lesson& lesson, const Comparison& comparison) {
    // Only comparison.Shares() reaches the lesson; the Comparison itself stays with the page.
    lesson.NoteComparison(comparison.Shares());
    return Current(lesson);
}

// The bool is ResumeLesson's result, so the page learns whether the kept text could be used.
bool Resume(Lesson& lesson, const std::string& kept) {
    return ResumeLesson(lesson, kept);
}

// A worker's share of the outcomes, as an Int32Array the worker can hand over.
val PackedOutcomes(const Comparison& comparison) {
    // packed is a local vector, so, as in Bytes, the Int32Array constructor has to copy from the
    // view before the vector is destroyed; the new array owns its own buffer.
    const std::vector<int> packed = comparison.Packed();
    return val::global("Int32Array")
        .new_(emscripten::typed_memory_view(packed.size(), packed.data()));
}

long TakeShare(Comparison& comparison, long first, const val& packed) {
    // convertJSArrayToNumberVector copies the page's array into a std::vector<int> before Take
    // reads it; first and the result pass through unchanged.
    return comparison.Take(first, emscripten::convertJSArrayToNumberVector<int>(packed));
}

bool TooLongForItsReader(long searches, bool forSpreadsheets) {
    return experiment::TooLongForItsReader(searches, CsvFormFor(forSpreadsheets));
}

val SearchesCsvHeader(const Comparison& comparison, bool forSpreadsheets) {
    return Bytes(comparison.SearchesCsvHeader(CsvFormFor(forSpreadsheets)));
}

// Lets the page ask for the per-search CSV one range at a time, by first and count, instead of
// building it whole; the header comes separately from searchesCsvHeader.
val SearchesCsvLines(const Comparison& comparison, long first, long count, bool forSpreadsheets) {
    return Bytes(comparison.SearchesCsvLines(first, count, CsvFormFor(forSpreadsheets)));
}

// The summary table with its string arrays turned into JavaScript arrays: headings and notes flat,
// rows nested.
struct BoundTable {
    val headings = val::null(); // string[]
    val rows = val::null();     // string[][]
    std::string worstMark;
    val notes = val::null(); // string[]
};

struct ComparisonResult {
    std::string startValue;
    std::string settingsLine;
    BoundTable tableCells;
    std::string plot;
    val summaryCsv = val::null();            // Uint8Array
    val summaryCsvForPrograms = val::null(); // Uint8Array
    std::string finished;
    std::string fileName;
};

// A finished comparison as the page shows it and saves its smaller files; each
// search as CSV is long and made only when asked for.
ComparisonResult Result(const Comparison& comparison) {
    // The table is read once into a local and its parts are then converted; both summary CSVs go
    // through Bytes, so each is copied out of WebAssembly memory.
    const experiment::SummaryTable table = comparison.TableCells();
    return {
        comparison.StartValueText(),
        comparison.SettingsLine(),
        {ArrayOf(table.headings), ArrayOfArrays(table.rows), table.worstMark, ArrayOf(table.notes)},
        comparison.PlotSvg(),
        Bytes(comparison.SummaryCsv(experiment::CsvForm::German)),
        Bytes(comparison.SummaryCsv(experiment::CsvForm::Machine)),
        comparison.FinishedText(),
        comparison.FileName()};
}

// A std::array as a JavaScript array of its elements.
template <class Element, std::size_t Size> void BindArray(const char* name) {
    // value_array needs each index registered one by one. The template lambda expands an
    // index_sequence into a fold of element(index<I>) calls, so Size 3 registers indices 0, 1 and
    // 2, and the std::array converts to and from a JavaScript array of three elements.
    emscripten::value_array<std::array<Element, Size>> array(name);
    [&array]<std::size_t... Index>(std::index_sequence<Index...>) {
        (array.element(emscripten::index<Index>()), ...);
    }
    (std::make_index_sequence<Size>());
}

} // namespace
} // namespace farbsuche::web

// Registers every binding under the module name farbsuche; the names given here are the ones the
// page's scripts use.
EMSCRIPTEN_BINDINGS(farbsuche) {
    using namespace emscripten;
    using namespace farbsuche;
    using namespace farbsuche::web;

    // The page sees Measure.SumOfDifferences and the other values, which MeasureOrNone and the
    // Lesson methods take back.
    enum_<ScoreMeasure>("Measure")
        .value("SumOfDifferences", ScoreMeasure::SumOfDifferences)
        .value("SumOfSquares", ScoreMeasure::SumOfSquares)
        .value("ProductOfDifferences", ScoreMeasure::ProductOfDifferences);
    enum_<PlatformPart>("PlatformPart")
        .value("State", PlatformPart::State)
        .value("Completion", PlatformPart::Completion)
        .value("Score", PlatformPart::Score)
        .value("Answer", PlatformPart::Answer)
        .value("End", PlatformPart::End)
        .value("StartValue", PlatformPart::StartValue);
    enum_<KeyKind>("KeyKind")
        .value("PressesButton", KeyKind::PressesButton)
        .value("Modifier", KeyKind::Modifier)
        .value("Other", KeyKind::Other);

    value_object<TwipsRect>("TwipsRect")
        .field("left", &TwipsRect::left)
        .field("top", &TwipsRect::top)
        .field("width", &TwipsRect::width)
        .field("height", &TwipsRect::height);
    // Several types reach JavaScript under names other than their C++ ones: BoundControl as
    // ControlLayout, BoundChange as LessonChange, PupilAnswer as GivenAnswer and BoundTable as
    // SummaryTable.
    value_object<BoundControl>("ControlLayout")
        .field("name", &BoundControl::name)
        .field("kind", &BoundControl::kind)
        .field("caption", &BoundControl::caption)
        .field("place", &BoundControl::place)
        .field("narrowPlace", &BoundControl::narrowPlace)
        .field("border", &BoundControl::border)
        .field("windowGround", &BoundControl::windowGround)
        .field("accessibleName", &BoundControl::accessibleName)
        .field("measure", &BoundControl::measure)
        .field("lang", &BoundControl::lang)
        .field("member", &BoundControl::member);
    // Registers the std::array type of BoundLayout::controls, which its controls field needs in
    // order to convert.
    BindArray<BoundControl, Form1Controls.size()>("ControlLayouts");
    value_object<BoundLayout>("Form1Layout")
        .field("title", &BoundLayout::title)
        .field("clientArea", &BoundLayout::clientArea)
        .field("narrowClientArea", &BoundLayout::narrowClientArea)
        .field("twipsPerPixel", &BoundLayout::twipsPerPixel)
        .field("fontFamily", &BoundLayout::fontFamily)
        .field("pointSize", &BoundLayout::pointSize)
        .field("optionPointSize", &BoundLayout::optionPointSize)
        .field("controls", &BoundLayout::controls);
    value_object<Arrangement>("Arrangement")
        .field("narrow", &Arrangement::narrow)
        .field("factor", &Arrangement::factor);
    value_object<SpokenLanguage>("SpokenLanguage")
        .field("code", &SpokenLanguage::code)
        .field("rightToLeft", &SpokenLanguage::rightToLeft);
    value_object<Limits>("Limits")
        .field("defaultRuns", &Limits::defaultRuns)
        .field("maxRuns", &Limits::maxRuns)
        .field("defaultMaxGenerations", &Limits::defaultMaxGenerations)
        .field("maxGenerationCap", &Limits::maxGenerationCap)
        .field("searchesPerSavedPiece", &Limits::searchesPerSavedPiece)
        .field("rightAnswerScore", &Limits::rightAnswerScore);
    value_object<Pace>("Pace")
        .field("perSecond", &Pace::perSecond)
        .field("text", &Pace::text)
        .field("starting", &Pace::starting);
    // Does the same for the std::array that PaceChoices returns.
    BindArray<Pace, Paces.size()>("Paces");
    value_object<ToolCaptions>("ToolCaptions")
        .field("newColour", &ToolCaptions::newColour)
        .field("compare", &ToolCaptions::compare)
        .field("beginWithStartValue", &ToolCaptions::beginWithStartValue)
        .field("sameColour", &ToolCaptions::sameColour)
        .field("sameColourUnder", &ToolCaptions::sameColourUnder)
        .field("startValue", &ToolCaptions::startValue)
        .field("automatic", &ToolCaptions::automatic)
        .field("pace", &ToolCaptions::pace)
        .field("showScores", &ToolCaptions::showScores)
        .field("fullScreen", &ToolCaptions::fullScreen)
        .field("history", &ToolCaptions::history)
        .field("comparison", &ToolCaptions::comparison)
        .field("answer", &ToolCaptions::answer)
        .field("guide", &ToolCaptions::guide)
        .field("saveSummary", &ToolCaptions::saveSummary)
        .field("saveEverySearch", &ToolCaptions::saveEverySearch);
    value_object<Texts>("Texts")
        .field("startValueExplanation", &Texts::startValueExplanation)
        .field("startValueRule", &Texts::startValueRule)
        .field("comparisonIntro", &Texts::comparisonIntro)
        .field("comparisonRunning", &Texts::comparisonRunning)
        .field("comparisonCancelled", &Texts::comparisonCancelled)
        .field("comparisonFailed", &Texts::comparisonFailed)
        .field("answerTitle", &Texts::answerTitle)
        .field("answerQuestion", &Texts::answerQuestion)
        .field("reasonLabel", &Texts::reasonLabel)
        .field("sendLabel", &Texts::sendLabel)
        .field("maxReasonCharacters", &Texts::maxReasonCharacters)
        .field("plotScrolls", &Texts::plotScrolls)
        .field("classLinkUnavailable", &Texts::classLinkUnavailable)
        .field("keptLessonUnreadable", &Texts::keptLessonUnreadable)
        .field("tooLongForSpreadsheetsTitle", &Texts::tooLongForSpreadsheetsTitle)
        .field("platformNotJoined", &Texts::platformNotJoined)
        .field("runsOutOfRange", &Texts::runsOutOfRange)
        .field("generationsOutOfRange", &Texts::generationsOutOfRange)
        .field("packageUnavailable", &Texts::packageUnavailable)
        .field("ruleNotes", &Texts::ruleNotes)
        .field("captions", &Texts::captions);
    value_object<GuideRun>("GuideRun")
        .field("text", &GuideRun::text)
        .field("strong", &GuideRun::strong);
    value_object<BoundGuideBlock>("GuideBlock")
        .field("kind", &BoundGuideBlock::kind)
        .field("level", &BoundGuideBlock::level)
        .field("runs", &BoundGuideBlock::runs)
        .field("items", &BoundGuideBlock::items);
    value_object<Outcome>("Outcome")
        .field("accepted", &Outcome::accepted)
        .field("why", &Outcome::why);

    // The struct's capitalised members Red, Green and Blue are exposed under lowercase field
    // names.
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
    // The arrays inside LessonFrame: one ControlFrame per designed control and one MemberFrame for
    // each of ColourSearch::MemberCount members.
    BindArray<ControlFrame, Form1Controls.size()>("ControlFrames");
    BindArray<MemberFrame, ColourSearch::MemberCount>("MemberFrames");
    value_object<LessonFrame>("LessonFrame")
        .field("startValue", &LessonFrame::startValue)
        .field("startValueLine", &LessonFrame::startValueLine)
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
        .field("announcement", &LessonFrame::announcement)
        .field("focus", &LessonFrame::focus)
        .field("faceChanged", &LessonFrame::faceChanged);
    value_object<PupilAnswer>("GivenAnswer")
        .field("worst", &PupilAnswer::worst)
        .field("reason", &PupilAnswer::reason)
        .field("sent", &PupilAnswer::sent);
    value_object<AnswerStep>("AnswerStep")
        .field("answer", &AnswerStep::answer)
        .field("givenChoice", &AnswerStep::givenChoice)
        .field("correctChoice", &AnswerStep::correctChoice)
        .field("correct", &AnswerStep::correct)
        .field("score", &AnswerStep::score)
        .field("canSend", &AnswerStep::canSend)
        .field("workedThrough", &AnswerStep::workedThrough)
        .field("progress", &AnswerStep::progress)
        .field("evidence", &AnswerStep::evidence);
    value_object<BoundChange>("LessonChange")
        .field("outcome", &BoundChange::outcome)
        .field("frame", &BoundChange::frame)
        .field("answer", &BoundChange::answer)
        .field("kept", &BoundChange::kept);
    value_object<HistoryColour>("HistoryColour")
        .field("text", &HistoryColour::text)
        .field("startValue", &HistoryColour::startValue)
        .field("fileName", &HistoryColour::fileName);
    value_object<BoundTable>("SummaryTable")
        .field("headings", &BoundTable::headings)
        .field("rows", &BoundTable::rows)
        .field("worstMark", &BoundTable::worstMark)
        .field("notes", &BoundTable::notes);
    value_object<ComparisonResult>("ComparisonResult")
        .field("startValue", &ComparisonResult::startValue)
        .field("settingsLine", &ComparisonResult::settingsLine)
        .field("tableCells", &ComparisonResult::tableCells)
        .field("plot", &ComparisonResult::plot)
        .field("summaryCsv", &ComparisonResult::summaryCsv)
        .field("summaryCsvForPrograms", &ComparisonResult::summaryCsvForPrograms)
        .field("finished", &ComparisonResult::finished)
        .field("fileName", &ComparisonResult::fileName);

    // The module's free functions; several, such as endsStepping and arrangementFor, are the
    // core's own functions with no wrapper in between.
    function("form1Layout", &Form1Layout);
    function("limits", &ComparisonLimits);
    function("paces", &PaceChoices);
    function("foundFaceTakesKey", &TakesFoundFaceKey);
    function("endsStepping", &EndsStepping);
    function("texts", &PageTexts);
    function("checkStartValue", &CheckStartValue);
    function("reasonCount", &ReasonCountText);
    function("comparisonProgress", &ComparisonProgressText);
    function("platformRefusal", &PlatformRefusalText);
    function("tooLongForItsReader", &TooLongForItsReader);
    function("tooLongForSpreadsheets", &TooLongForSpreadsheetsText);
    function("savingSearches", &SavingSearchesText);
    function("packageSaved", &PackageSavedText);
    function("arrangementFor", &ArrangementFor);
    function("speakFirstOf", &SpeakFirstOf);
    function("translate", &Translate);
    function("guide", &Guide);

    // The wrappers that take Lesson& as their first argument become methods, so lesson.newColour()
    // passes the lesson as that argument. As with any embind class_, the page owns each Lesson it
    // constructs and must free it with delete().
    class_<Lesson>("Lesson")
        .constructor<>()
        .function("change", &Current)
        .function("newColour", &NewColour)
        .function("beginAgain", &BeginAgain)
        .function("startWithText", &StartWithText)
        .function("restartSameColour", &RestartSameColour)
        .function("restartSameColourUnder", &RestartSameColourUnder)
        .function("nextGeneration", &NextGeneration)
        .function("step", &Step)
        .function("choose", &Choose)
        .function("showScores", &ShowScores)
        .function("draftAnswer", &DraftAnswer)
        .function("sendAnswer", &SendAnswer)
        .function("noteComparison", &NoteComparison)
        .function("resume", &Resume)
        .function("historyColours", &HistoryColours)
        .function("historySvg", &HistorySvg)
        .function("historyCsv", &HistoryCsv);

    // The two constructors differ only in their argument count, three or five; embind chooses
    // between them by how many arguments the page passes.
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
        .function("searchesCsvHeader", &SearchesCsvHeader)
        .function("searchesCsvLines", &SearchesCsvLines);
}
