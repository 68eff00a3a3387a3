// SPDX-FileCopyrightText: 2026 Farbsuche contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "lesson/guide_text.h"

#include "experiment/number_format.h"
#include "experiment/start_value.h"
#include "lesson/lesson_texts.h"
#include "lesson/tool_captions.h"
#include "search/colour_search.h"

namespace farbsuche {

namespace {

// The guide as it is written: one piece a line, consecutive items forming one list.
enum class Kind { Title, Heading, Paragraph, ListItem };

struct Piece {
    Kind kind;
    std::vector<GuideRun> runs;
};

GuideRun Strong(std::string text) {
    return {std::move(text), true};
}

GuideRun Plain(std::string text) {
    return {std::move(text), false};
}

std::string Caption(ScoreMeasure measure) {
    return std::string(MeasureCaption(measure));
}

void AddSearch(std::vector<Piece>& guide, GuideFace face) {
    const bool window = face == GuideFace::Window;
    guide.push_back({Kind::Title, {Plain("Farbsuche: Suche durch Mutation und Auslese")}});
    guide.push_back(
        {Kind::Paragraph,
         {Plain("Der "), Strong("Hintergrund"), Plain(window ? " des Fensters" : " der Seite"),
          Plain(" zeigt die Zielfarbe, die gesucht wird. Das Feld in der Mitte des Rasters ist "
                "die "),
          Strong("Mittelfarbe"),
          Plain("; sie beginnt als Mittelgrau. Die acht Felder ringsum sind ihre "),
          Strong("Nachkommen"),
          Plain(": Jeder ist eine Kopie der Mittelfarbe, deren Rot, Grün und Blau um je einen "
                "kleinen Zufallsschritt verändert sind. Die Mittelfarbe selbst bleibt dabei, wie "
                "sie ist.")}});
    guide.push_back(
        {Kind::Paragraph,
         {Plain("Die drei runden Knöpfe wählen das "), Strong("Maß"),
          Plain(", mit dem die Farben bewertet werden ("),
          Plain(window ? "der Fenstertitel" : "die Titelzeile über dem Raster"),
          Plain(" nennt die Maße Strategien). dr, dg und db sind die Abstände einer Farbe vom "
                "Hintergrund in Rot, Grün und Blau. Eine kleinere Bewertung ist besser:")}});
    guide.push_back({Kind::ListItem,
                     {Strong(Caption(ScoreMeasure::SumOfDifferences)),
                      Plain(": die Summe der drei Abstände.")}});
    guide.push_back({Kind::ListItem,
                     {Strong(Caption(ScoreMeasure::SumOfSquares)),
                      Plain(": die Summe ihrer Quadrate; große Abstände zählen mehr.")}});
    guide.push_back(
        {Kind::ListItem,
         {Strong(Caption(ScoreMeasure::ProductOfDifferences)), Plain(": ihr Produkt.")}});
    guide.push_back(
        {Kind::Paragraph,
         {Plain("„Nächste Generation“ macht die am besten bewertete der neun Farben zur neuen "
                "Mittelfarbe, und die bekommt acht neue Nachkommen. Ist die Summe der drei "
                "Abstände der Mittelfarbe kleiner als " +
                experiment::GermanWhole(ColourSearch::FoundBelow) +
                ", ist die Farbe genügend genau gefunden.")}});
}

void AddRules(std::vector<Piece>& guide) {
    const std::string limit = experiment::GermanWhole(ColourSearch::WinsBelow);
    guide.push_back({Kind::Heading, {Plain("Drei Regeln, die überraschen")}});
    guide.push_back(
        {Kind::ListItem,
         {Strong("Ein neues Maß wirkt einen Schritt später."),
          Plain(" Die Farben werden bewertet, wenn eine Generation entsteht. Wählst du danach "
                "ein anderes Maß, sucht der nächste Druck auf „Nächste Generation“ die "
                "Mittelfarbe noch nach den alten Bewertungen aus. Erst die neuen Nachkommen "
                "werden mit dem neuen Maß bewertet. Willst du ein Maß von der ersten "
                "Generation an prüfen, beginne mit „Gleiche Farbe mit …“ neu.")}});
    guide.push_back(
        {Kind::ListItem,
         {Strong("Bewertungen ab " + limit + " zählen nicht."),
          Plain(" Eine Farbe mit " + limit +
                " oder mehr kann nie gewinnen; wenn die Bewertungen gezeigt werden, ist ihre "
                "Zahl durchgestrichen. Liegt keine der neun Bewertungen darunter, bleibt die "
                "Mittelfarbe, wie sie ist, und in ihrem Feld steht „bleibt“.")}});
    guide.push_back(
        {Kind::ListItem,
         {Strong("Bei Gleichstand gewinnt die Mittelfarbe."),
          Plain(" Haben mehrere Farben die gleiche beste Bewertung und ist die Mittelfarbe "
                "darunter, bleibt sie. Sonst gewinnt der Nachkomme, der zuerst kommt: oben links "
                "ist der erste, dann geht es Zeile für Zeile von links nach rechts weiter.")}});
    guide.push_back({Kind::Heading, {Plain("Die Aufgabe")}});
    guide.push_back(
        {Kind::Paragraph,
         {Plain("Finde das "), Strong("schlechteste"),
          Plain(" der drei Maße. Probiere jedes Maß mehrmals aus. Achte darauf, ob die "
                "Mittelfarbe dem Hintergrund näher kommt oder stehen bleibt, und wie viele "
                "Generationen es braucht.")}});
}

// The answer step, where a face offers it.
Piece GiveAnswer(std::string where) {
    return {Kind::ListItem,
            {Strong(std::move(where)),
             Plain(" nimmt deine Antwort: welches Maß das schlechteste ist und warum, in ein "
                   "oder zwei Sätzen. Bis du sie abschickst, kannst du sie ändern; danach zeigt "
                   "es, was deine Läufe und „Maße vergleichen“ sagen.")}};
}

// The helper that tries one measure on the colour, where a face offers it.
Piece SameColourUnder(std::string where) {
    return {Kind::ListItem,
            {Strong(std::move(where)),
             Plain(" beginnt dieselbe Farbe noch einmal bei Mittelgrau, ganz mit dem gewählten "
                   "Maß: so lassen sich die Maße an einer Farbe vergleichen.")}};
}

// Where the window's menu offers an action: "Suche → Neue Farbe (Strg+N)".
std::string MenuEntry(const char* menu, const char* caption, std::string_view keys = {}) {
    std::string entry = WithoutAccessKey(Tr(menu)) + " → " + WithoutAccessKey(Tr(caption));
    if (!keys.empty())
        entry += " (" + std::string(keys) + ")";
    return entry;
}

void AddWindowHelpers(std::vector<Piece>& guide) {
    guide.push_back({Kind::Heading, {Plain("Hilfen im Menü")}});
    guide.push_back({Kind::ListItem,
                     {Strong(MenuEntry(SearchMenuCaption, AutomaticCaption)),
                      Plain(" (F5) drückt „Nächste Generation“ von selbst, bis die Farbe "
                            "gefunden ist, die Suche nicht mehr vorankommt oder du klickst.")}});
    guide.push_back(SameColourUnder(MenuEntry(SearchMenuCaption, SameColourUnderCaption)));
    guide.push_back({Kind::ListItem,
                     {Strong(MenuEntry(ViewMenuCaption, ShowScoresCaption)),
                      Plain(" (Strg+B) schreibt auf jedes Feld seine Bewertung und umrahmt die "
                            "Farbe, welche die nächste Mittelfarbe wird. Eine Zeile unter dem "
                            "Fenster erklärt die Zeichen.")}});
    guide.push_back({Kind::ListItem,
                     {Strong(MenuEntry(ViewMenuCaption, LargerCaption)),
                      Plain(" (Strg++) vergrößert das Fenster, etwa für einen Beamer.")}});
    guide.push_back({Kind::ListItem,
                     {Strong(MenuEntry(EvaluationMenuCaption, HistoryCaption)),
                      Plain(" (Strg+H) zeigt, wie weit die Mittelfarbe in jeder Generation vom "
                            "Hintergrund entfernt war.")}});
    guide.push_back({Kind::ListItem,
                     {Strong(MenuEntry(EvaluationMenuCaption, ComparisonCaption)),
                      Plain(" (Strg+M) lässt jedes Maß viele Suchen machen und zeigt, wie oft "
                            "und wie schnell es die Farbe findet.")}});
    guide.push_back(GiveAnswer(MenuEntry(EvaluationMenuCaption, AnswerCaption, "Strg+G")));
}

void AddPageHelpers(std::vector<Piece>& guide) {
    guide.push_back({Kind::Heading, {Plain("Hilfen über dem Raster")}});
    guide.push_back({Kind::ListItem,
                     {Strong(WithoutAccessKey(Tr(AutomaticCaption))),
                      Plain(" drückt „Nächste Generation“ von selbst, bis die Farbe gefunden "
                            "ist, die Suche nicht mehr vorankommt oder du im Raster klickst oder "
                            "eine Taste drückst.")}});
    guide.push_back(SameColourUnder(WithoutAccessKey(Tr(SameColourUnderCaption))));
    guide.push_back({Kind::ListItem,
                     {Strong(WithoutAccessKey(Tr(ShowScoresCaption))),
                      Plain(" schreibt auf jedes Feld seine Bewertung und umrahmt die Farbe, "
                            "welche die nächste Mittelfarbe wird. Eine Zeile unter dem Raster "
                            "erklärt die Zeichen.")}});
    guide.push_back({Kind::ListItem,
                     {Strong(WithoutAccessKey(Tr(StartValueCaption))),
                      Plain(" beginnt mit einem Startwert, den die ganze Klasse teilt: Der Link "
                            "mit ?startwert= gibt allen die gleiche Farbe.")}});
    guide.push_back({Kind::ListItem,
                     {Strong(WithoutAccessKey(Tr(HistoryCaption))),
                      Plain(" zeigt, wie weit die Mittelfarbe in jeder Generation vom "
                            "Hintergrund entfernt war.")}});
    guide.push_back({Kind::ListItem,
                     {Strong(WithoutAccessKey(Tr(ComparisonCaption))),
                      Plain(" lässt jedes Maß viele Suchen machen und zeigt, wie oft und wie "
                            "schnell es die Farbe findet.")}});
    guide.push_back(GiveAnswer(WithoutAccessKey(Tr(AnswerCaption))));
}

// Where each face offers an action: the window's menu entry with its keys, or
// the page's button; the page has no new colour besides „Neustart“.
struct Places {
    std::string newColour, sameColour, sameColourUnder, startValue, fullScreen, comparison;
};

Places PlacesOn(GuideFace face) {
    if (face == GuideFace::Window)
        return {MenuEntry(SearchMenuCaption, NewColourCaption, "Strg+N"),
                MenuEntry(SearchMenuCaption, SameColourCaption, "Strg+R"),
                MenuEntry(SearchMenuCaption, SameColourUnderCaption),
                MenuEntry(SearchMenuCaption, StartValueCaption),
                MenuEntry(ViewMenuCaption, FullScreenCaption, "F11"),
                MenuEntry(EvaluationMenuCaption, ComparisonCaption)};
    return {WithoutAccessKey(Tr(NewColourCaption)),       WithoutAccessKey(Tr(SameColourCaption)),
            WithoutAccessKey(Tr(SameColourUnderCaption)), WithoutAccessKey(Tr(StartValueCaption)),
            WithoutAccessKey(Tr(FullScreenCaption)),      WithoutAccessKey(Tr(ComparisonCaption))};
}

void AddBeginningAgain(std::vector<Piece>& guide, const Places& places) {
    guide.push_back({Kind::Heading, {Plain("Drei Wege, neu zu beginnen")}});
    guide.push_back(
        {Kind::ListItem,
         {Strong("„Neustart“"),
          Plain(" erscheint, wenn die Farbe gefunden ist, und beginnt wie am Anfang bei "
                "Mittelgrau: mit derselben Zielfarbe, wenn die Suche mit einem gewählten "
                "Startwert begann (so bleibt die ganze Klasse bei ihrer Farbe), sonst mit "
                "einer neuen. Eine neue Zielfarbe gibt es jederzeit mit "),
          Strong(places.newColour), Plain(".")}});
    guide.push_back({Kind::ListItem,
                     {Strong(places.sameColour),
                      Plain(" beginnt dieselbe Zielfarbe noch einmal bei Mittelgrau, mit dem "
                            "Maß, das gerade gewählt ist.")}});
    guide.push_back({Kind::ListItem,
                     {Strong(places.sameColourUnder),
                      Plain(" wählt ein Maß und beginnt dieselbe Zielfarbe damit neu; "
                            "der Verlauf zeigt die Läufe nebeneinander.")}});
}

void AddClassHelpers(std::vector<Piece>& guide, const Places& places) {
    guide.push_back({Kind::Heading, {Plain("Startwert und Vollbild für die Klasse")}});
    guide.push_back({Kind::ListItem,
                     {Strong(places.startValue),
                      Plain(" beginnt mit einer Zahl, die alle in der Klasse teilen. " +
                            StartValueExplanation() + " " + experiment::StartValueRule())}});
    guide.push_back({Kind::ListItem,
                     {Strong(places.fullScreen),
                      Plain(" zeigt die Suche so groß wie der Bildschirm, etwa für einen Beamer; "
                            "Esc beendet das Vollbild. Alle Tasten wirken weiter.")}});
}

void AddReadingTheComparison(std::vector<Piece>& guide, const Places& places) {
    guide.push_back({Kind::Heading, {Plain("Den Vergleich lesen")}});
    guide.push_back(
        {Kind::Paragraph,
         {Strong(places.comparison),
          Plain(" lässt jedes Maß viele Suchen machen, jede mit eigener Zielfarbe. Die Tabelle "
                "beginnt mit dem "),
          Strong("Anteil gefunden"),
          Plain(": Er sagt, wie oft ein Maß überhaupt ans Ziel kommt, und zählt am meisten. "
                "Mittel, Median und 90 % sagen, wie viele Generationen die gefundenen Suchen "
                "brauchten; ist weniger als die Hälfte gefunden, gelten sie nur für die wenigen "
                "Glücksfälle und sind mit ² markiert. In der Grafik steigt jede Linie, sobald "
                "Suchen gefunden sind; je höher und je weiter links, desto besser.")}});
}

// The pieces as headings, paragraphs and lists.
std::vector<GuideBlock> Structured(const std::vector<Piece>& pieces) {
    std::vector<GuideBlock> blocks;
    for (const Piece& piece : pieces) {
        switch (piece.kind) {
        case Kind::Title:
            blocks.push_back({GuideBlockKind::Heading, piece.runs, 1, {}});
            break;
        case Kind::Heading:
            blocks.push_back({GuideBlockKind::Heading, piece.runs, 2, {}});
            break;
        case Kind::Paragraph:
            blocks.push_back({GuideBlockKind::Paragraph, piece.runs, 0, {}});
            break;
        case Kind::ListItem:
            if (blocks.empty() || blocks.back().kind != GuideBlockKind::List)
                blocks.push_back({GuideBlockKind::List, {}, 0, {}});
            blocks.back().items.push_back(piece.runs);
            break;
        }
    }
    return blocks;
}

} // namespace

std::vector<GuideBlock> GuideText(GuideFace face) {
    std::vector<Piece> guide;
    AddSearch(guide, face);
    AddRules(guide);
    if (face == GuideFace::Window)
        AddWindowHelpers(guide);
    else
        AddPageHelpers(guide);
    const Places places = PlacesOn(face);
    AddBeginningAgain(guide, places);
    AddClassHelpers(guide, places);
    AddReadingTheComparison(guide, places);
    return Structured(guide);
}

} // namespace farbsuche
