// SPDX-FileCopyrightText: 2026 Farbsuche contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// What the page's JavaScript sees of the C++ core: the search as a lesson, the
// comparison of the measures, the designed client area and the shared texts.
#include "experiment/arguments.h"
#include "experiment/experiment.h"
#include "experiment/number_format.h"
#include "layout/contrast.h"
#include "layout/form1_layout.h"
#include "layout/guide_text.h"
#include "layout/lesson_texts.h"
#include "web/comparison.h"
#include "web/lesson.h"

#include <emscripten/bind.h>

#include <algorithm>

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
    control.set("border", layout.border);
    control.set("windowGround", layout.ground == Ground::WindowBackground);
    control.set("accessibleName",
                std::string(layout.accessibleName ? layout.accessibleName : layout.caption));
    return control;
}

// The designed client area, every control in the order the window creates them.
val Form1Layout() {
    val layout = val::object();
    layout.set("title", std::string(WindowTitle));
    layout.set("clientArea", Place(ClientArea));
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

// The rules' figures, as the page's texts state them.
val Limits() {
    val limits = val::object();
    limits.set("foundBelow", ColourSearch::FoundBelow);
    limits.set("winsBelow", ColourSearch::WinsBelow);
    limits.set("defaultRuns", experiment::DefaultRuns);
    limits.set("maxRuns", experiment::MaxRuns);
    limits.set("defaultMaxGenerations", experiment::DefaultMaxGenerations);
    limits.set("maxGenerationCap", experiment::MaxGenerationCap);
    return limits;
}

std::string StartValueProblem(const std::string& text) {
    return experiment::ReadSeed("Startwert", text).problem;
}

std::string GermanWhole(int number) {
    return experiment::GermanWhole(number);
}

std::string TargetColourText(const Lesson& lesson) {
    return ColourText(lesson.Search().Target());
}

std::string MemberColourText(const Lesson& lesson, int k) {
    return ColourText(lesson.Search().Member(k));
}

std::string MemberDescription(const Lesson& lesson, int k) {
    return ColourDescription(lesson.Search().Member(k));
}

// A colour as CSS takes it: a channel of 256 shows as 255.
std::string Css(RgbTriple c) {
    const auto channel = [](int value) { return std::to_string(std::min(value, 255)); };
    return "rgb(" + channel(c.Red) + ", " + channel(c.Green) + ", " + channel(c.Blue) + ")";
}

std::string TargetCss(const Lesson& lesson) {
    return Css(lesson.Search().Target());
}

std::string MemberCss(const Lesson& lesson, int k) {
    return Css(lesson.Search().Member(k));
}

// The text colour that reads on member k: black or white.
std::string MemberInk(const Lesson& lesson, int k) {
    return BlackReadsOn(lesson.Search().Member(k)) ? "black" : "white";
}

std::string TargetInk(const Lesson& lesson) {
    return BlackReadsOn(lesson.Search().Target()) ? "black" : "white";
}

val Channels(RgbTriple c) {
    val channels = val::array();
    for (int value : {c.Red, c.Green, c.Blue})
        channels.call<void>("push", value);
    return channels;
}

val Target(const Lesson& lesson) {
    return Channels(lesson.Search().Target());
}

val Member(const Lesson& lesson, int k) {
    return Channels(lesson.Search().Member(k));
}

int Score(const Lesson& lesson, int k) {
    return lesson.Search().LastScore(k);
}

int NextParent(const Lesson& lesson) {
    return lesson.Search().NextParent();
}

int Generation(const Lesson& lesson) {
    return lesson.Search().Generation();
}

int Distance(const Lesson& lesson) {
    return lesson.Search().ParentDistance();
}

bool IsFound(const Lesson& lesson) {
    return lesson.Search().IsFound();
}

bool CanWin(int score) {
    return ColourSearch::CanWin(score);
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

// A finished comparison as the page shows it and saves its smaller files; each
// search as CSV is long and made only when asked for.
val Result(const Comparison& comparison) {
    val result = val::object();
    result.set("startValue", comparison.StartValueText());
    result.set("settingsLine", comparison.SettingsLine());
    result.set("table", comparison.Table());
    result.set("plot", comparison.PlotSvg());
    result.set("summaryCsv", comparison.SummaryCsv());
    result.set("finished", comparison.FinishedText());
    return result;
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

    function("form1Layout", &Form1Layout);
    function("limits", &Limits);
    function("startValueProblem", &StartValueProblem);
    function("germanWhole", &GermanWhole);
    function("canWin", &CanWin);
    function("fitFactor", &FitFactor);
    function("comparisonIntro", &ComparisonIntroText);
    function("guide", &Guide);

    class_<Lesson>("Lesson")
        .constructor<>()
        .function("startWithText", &Lesson::StartWithText)
        .function("startFromClock", &Lesson::StartFromClock)
        .function("restartSameColour", &Lesson::RestartSameColour)
        .function("nextGeneration", &Lesson::NextGeneration)
        .function("startValue", &Lesson::StartValueText)
        .function("bredUnder", &Lesson::BredUnder)
        .function("isStuck", &Lesson::IsStuck)
        .function("ruleNote", &Lesson::RuleNote)
        .function("announcement", &Lesson::Announcement)
        .function("stuckReason", &Lesson::StuckReason)
        .function("historySvg", &Lesson::HistorySvg)
        .function("historyCsv", &Lesson::HistoryCsv)
        .function("target", &Target)
        .function("member", &Member)
        .function("targetText", &TargetColourText)
        .function("memberText", &MemberColourText)
        .function("memberDescription", &MemberDescription)
        .function("targetCss", &TargetCss)
        .function("memberCss", &MemberCss)
        .function("targetInk", &TargetInk)
        .function("memberInk", &MemberInk)
        .function("score", &Score)
        .function("nextParent", &NextParent)
        .function("generation", &Generation)
        .function("distance", &Distance)
        .function("isFound", &IsFound);

    class_<Comparison>("Comparison")
        .constructor<int, int, std::string>()
        .function("advance", &Comparison::Advance)
        .function("done", &Comparison::Done)
        .function("total", &Comparison::Total)
        .function("result", &Result)
        .function("searchesCsv", &Comparison::SearchesCsv);
}
