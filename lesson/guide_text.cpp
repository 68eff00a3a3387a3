// SPDX-FileCopyrightText: 2026 Farbsuche contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "lesson/guide_text.h"

#include "experiment/number_format.h"
#include "experiment/start_value.h"
#include "lesson/lesson_texts.h"
#include "lesson/tool_captions.h"
#include "search/colour_search.h"
#include "translation/translation.h"

#include <string_view>

namespace farbsuche {

namespace {

// The guide as it is written: one piece a line, consecutive items forming one list.
enum class Kind { Title, Heading, Paragraph, ListItem };

// One line of the guide: its kind and its text as runs of plain and strong words.
struct Piece {
    Kind kind;
    std::vector<GuideRun> runs;
};

// The runs of a message whose strong parts stand between "**":
// "Der **Hintergrund** zeigt …".
std::vector<GuideRun> Marked(std::string_view text) {
    // Each "**" flips strong. "Der **Hintergrund** zeigt" gives "Der " plain, "Hintergrund" strong
    // and " zeigt" plain.
    std::vector<GuideRun> runs;
    for (bool strong = false;; strong = !strong) {
        const std::size_t mark = text.find("**");
        // A mark at the very start, or an empty tail, adds no empty run. The last pass, with no
        // mark left, takes the whole rest of the text.
        if (mark != 0 && !text.empty())
            runs.push_back({std::string(text.substr(0, mark)), strong});
        // If the text holds an odd number of marks, the text after the last one stays strong.
        if (mark == std::string_view::npos)
            return runs;
        text.remove_prefix(mark + 2);
    }
}

Piece Heading(std::string_view text) {
    return {Kind::Heading, Marked(text)};
}

Piece Item(std::string_view text) {
    return {Kind::ListItem, Marked(text)};
}

// Copies the caption into a std::string so it can go into Fill's arguments.
std::string Caption(ScoreMeasure measure) {
    return std::string(MeasureCaption(measure));
}

// Adds the title and the search's basics. The window and the page differ only in where the target
// colour and the measures' names are shown.
void AddSearch(std::vector<Piece>& guide, GuideFace face) {
    const bool window = face == GuideFace::Window;
    guide.push_back({Kind::Title, Marked(Tr("Farbsuche: Suche durch Mutation und Auslese"))});
    // TRANSLATORS: in the guide, "**" marks the words shown in bold; keep each
    // pair around the words that mean the same in your language.
    const std::string background =
        window ? Tr("Der **Hintergrund** des Fensters zeigt die Zielfarbe, die gesucht wird. Das "
                    "Feld in der Mitte des Rasters ist die **Mittelfarbe**; sie beginnt als "
                    "Mittelgrau. Die acht Felder ringsum sind ihre **Nachkommen**: Jeder ist eine "
                    "Kopie der Mittelfarbe, deren Rot, Grün und Blau um je einen kleinen "
                    "Zufallsschritt verändert sind. Die Mittelfarbe selbst bleibt dabei, wie sie "
                    "ist.")
               : Tr("Der **Hintergrund** der Seite zeigt die Zielfarbe, die gesucht wird. Das Feld "
                    "in der Mitte des Rasters ist die **Mittelfarbe**; sie beginnt als Mittelgrau. "
                    "Die acht Felder ringsum sind ihre **Nachkommen**: Jeder ist eine Kopie der "
                    "Mittelfarbe, deren Rot, Grün und Blau um je einen kleinen Zufallsschritt "
                    "verändert sind. Die Mittelfarbe selbst bleibt dabei, wie sie ist.");
    guide.push_back({Kind::Paragraph, Marked(background)});
    const std::string measures =
        window ? Tr("Die drei runden Knöpfe wählen das **Maß**, mit dem die Farben bewertet werden "
                    "(der Fenstertitel nennt die Maße Strategien). dr, dg und db sind die Abstände "
                    "einer Farbe vom Hintergrund in Rot, Grün und Blau. Eine kleinere Bewertung "
                    "ist besser:")
               : Tr("Die drei runden Knöpfe wählen das **Maß**, mit dem die Farben bewertet werden "
                    "(die Titelzeile über dem Raster nennt die Maße Strategien). dr, dg und db "
                    "sind die Abstände einer Farbe vom Hintergrund in Rot, Grün und Blau. Eine "
                    "kleinere Bewertung ist besser:");
    guide.push_back({Kind::Paragraph, Marked(measures)});
    // These three items come one after another, so Structured joins them into one list.
    guide.push_back(Item(Fill(Tr("**%1**: die Summe der drei Abstände."),
                              {Caption(ScoreMeasure::SumOfDifferences)})));
    guide.push_back(Item(Fill(Tr("**%1**: die Summe ihrer Quadrate; große Abstände zählen mehr."),
                              {Caption(ScoreMeasure::SumOfSquares)})));
    guide.push_back(
        Item(Fill(Tr("**%1**: ihr Produkt."), {Caption(ScoreMeasure::ProductOfDifferences)})));
    // The threshold is taken from ColourSearch::FoundBelow, so the guide always states the number
    // the search tests.
    guide.push_back(
        {Kind::Paragraph,
         Marked(Fill(Tr("„Nächste Generation“ macht die am besten bewertete der neun Farben zur "
                        "neuen Mittelfarbe, und die bekommt acht neue Nachkommen. Ist die Summe "
                        "der drei Abstände der Mittelfarbe kleiner als %1, ist die Farbe "
                        "genügend genau gefunden."),
                     {experiment::ShownWhole(ColourSearch::FoundBelow)}))});
}

// Adds the three rules and the task. The limit comes from ColourSearch::WinsBelow and fills both
// places where the message uses %1.
void AddRules(std::vector<Piece>& guide) {
    const std::string limit = experiment::ShownWhole(ColourSearch::WinsBelow);
    // A heading ends any list before it, so the rules start a new list.
    guide.push_back(Heading(Tr("Drei Regeln, die überraschen")));
    guide.push_back(
        Item(Tr("**Ein neues Maß wirkt einen Schritt später.** Die Farben werden bewertet, wenn "
                "eine Generation entsteht. Wählst du danach ein anderes Maß, sucht der nächste "
                "Druck auf „Nächste Generation“ die Mittelfarbe noch nach den alten Bewertungen "
                "aus. Erst die neuen Nachkommen werden mit dem neuen Maß bewertet. Willst du ein "
                "Maß von der ersten Generation an prüfen, beginne mit „Gleiche Farbe mit …“ "
                "neu.")));
    guide.push_back(
        Item(Fill(Tr("**Bewertungen ab %1 zählen nicht.** Eine Farbe mit %1 oder mehr kann nie "
                     "gewinnen; wenn die Bewertungen gezeigt werden, ist ihre Zahl "
                     "durchgestrichen. Liegt keine der neun Bewertungen darunter, bleibt die "
                     "Mittelfarbe, wie sie ist, und in ihrem Feld steht „bleibt“."),
                  {limit})));
    guide.push_back(
        Item(Tr("**Bei Gleichstand gewinnt die Mittelfarbe.** Haben mehrere Farben die gleiche "
                "beste Bewertung und ist die Mittelfarbe darunter, bleibt sie. Sonst gewinnt der "
                "Nachkomme, der zuerst kommt: oben links ist der erste, dann geht es Zeile für "
                "Zeile von links nach rechts weiter.")));
    guide.push_back(Heading(Tr("Die Aufgabe")));
    guide.push_back(
        {Kind::Paragraph,
         Marked(Tr("Finde das **schlechteste** der drei Maße. Probiere jedes Maß mehrmals aus. "
                   "Achte darauf, ob die Mittelfarbe dem Hintergrund näher kommt oder stehen "
                   "bleibt, und wie viele Generationen es braucht."))});
}

// The answer step, where a face offers it.
Piece GiveAnswer(const std::string& where) {
    // Only where the step is offered differs by face: a menu entry in the window, a button caption
    // on the page.
    return Item(Fill(Tr("**%1** nimmt deine Antwort: welches Maß das schlechteste ist und warum, "
                        "in ein oder zwei Sätzen. Bis du sie abschickst, kannst du sie ändern; "
                        "danach zeigt es, was deine Läufe und „Maße vergleichen“ sagen."),
                     {where}));
}

// The helper that tries one measure on the colour, where a face offers it.
Piece SameColourUnder(const std::string& where) {
    return Item(Fill(Tr("**%1** beginnt dieselbe Farbe noch einmal bei Mittelgrau, ganz mit dem "
                        "gewählten Maß: so lassen sich die Maße an einer Farbe vergleichen."),
                     {where}));
}

// Where the window's menu offers an action: "Suche → Neue Farbe (Strg+N)".
std::string MenuEntry(const char* menu, const char* caption, const char* keys = nullptr) {
    // Keys are given untranslated by TrNoop and translated here. Without keys, the part in
    // brackets is left out.
    std::string entry = WithoutAccessKey(menu) + " → " + WithoutAccessKey(caption);
    if (keys)
        entry += " (" + Tr(keys) + ")";
    return entry;
}

// The keys for most entries are written into the messages themselves. Only the answer's keys go
// through MenuEntry.
void AddWindowHelpers(std::vector<Piece>& guide) {
    guide.push_back(Heading(Tr("Hilfen im Menü")));
    // The menu path gets no keys here, since the message already names F5.
    guide.push_back(Item(Fill(Tr("**%1** (F5) drückt „Nächste Generation“ von selbst, bis die "
                                 "Farbe gefunden ist, die Suche nicht mehr vorankommt oder du "
                                 "klickst."),
                              {MenuEntry(SearchMenuCaption, AutomaticCaption)})));
    guide.push_back(SameColourUnder(MenuEntry(SearchMenuCaption, SameColourUnderCaption)));
    guide.push_back(Item(Fill(Tr("**%1** (Strg+B) schreibt auf jedes Feld seine Bewertung und "
                                 "umrahmt die Farbe, welche die nächste Mittelfarbe wird. Eine "
                                 "Zeile unter dem Fenster erklärt die Zeichen."),
                              {MenuEntry(ViewMenuCaption, ShowScoresCaption)})));
    guide.push_back(Item(Fill(Tr("**%1** (Strg++) vergrößert das Fenster, etwa für einen Beamer."),
                              {MenuEntry(ViewMenuCaption, LargerCaption)})));
    guide.push_back(Item(Fill(Tr("**%1** (Strg+H) zeigt, wie weit die Mittelfarbe in jeder "
                                 "Generation vom Hintergrund entfernt war."),
                              {MenuEntry(EvaluationMenuCaption, HistoryCaption)})));
    guide.push_back(Item(Fill(Tr("**%1** (Strg+M) lässt jedes Maß viele Suchen machen und zeigt, "
                                 "wie oft und wie schnell es die Farbe findet."),
                              {MenuEntry(EvaluationMenuCaption, ComparisonCaption)})));
    guide.push_back(GiveAnswer(MenuEntry(EvaluationMenuCaption, AnswerCaption, TrNoop("Strg+G"))));
}

// The page lists the start value among its helpers and has no larger-window item. Its automatic
// run also stops on a click in the grid or a key press.
void AddPageHelpers(std::vector<Piece>& guide) {
    guide.push_back(Heading(Tr("Hilfen über dem Raster")));
    guide.push_back(Item(Fill(Tr("**%1** drückt „Nächste Generation“ von selbst, bis die Farbe "
                                 "gefunden ist, die Suche nicht mehr vorankommt oder du im Raster "
                                 "klickst oder eine Taste drückst."),
                              {WithoutAccessKey(AutomaticCaption)})));
    guide.push_back(SameColourUnder(WithoutAccessKey(SameColourUnderCaption)));
    guide.push_back(Item(Fill(Tr("**%1** schreibt auf jedes Feld seine Bewertung und umrahmt die "
                                 "Farbe, welche die nächste Mittelfarbe wird. Eine Zeile unter dem "
                                 "Raster erklärt die Zeichen."),
                              {WithoutAccessKey(ShowScoresCaption)})));
    // Only the page's helpers mention sharing the start value through the ?startwert= link.
    guide.push_back(Item(Fill(Tr("**%1** beginnt mit einem Startwert, den die ganze Klasse teilt: "
                                 "Der Link mit ?startwert= gibt allen die gleiche Farbe."),
                              {WithoutAccessKey(StartValueCaption)})));
    guide.push_back(Item(Fill(Tr("**%1** zeigt, wie weit die Mittelfarbe in jeder Generation vom "
                                 "Hintergrund entfernt war."),
                              {WithoutAccessKey(HistoryCaption)})));
    guide.push_back(Item(Fill(Tr("**%1** lässt jedes Maß viele Suchen machen und zeigt, wie oft "
                                 "und wie schnell es die Farbe findet."),
                              {WithoutAccessKey(ComparisonCaption)})));
    guide.push_back(GiveAnswer(WithoutAccessKey(AnswerCaption)));
}

// Where each face offers an action: the window's menu entry with its keys, or
// the page's button; the page has no new colour besides „Neustart“.
struct Places {
    // Filled by position in PlacesOn, so the order of these fields must match the order of the
    // values given there.
    std::string newColour, sameColour, sameColourUnder, startValue, fullScreen, comparison;
};

// The window names a menu path, some with keys; the page names the bare button caption.
Places PlacesOn(GuideFace face) {
    if (face == GuideFace::Window)
        return {MenuEntry(SearchMenuCaption, NewColourCaption, TrNoop("Strg+N")),
                MenuEntry(SearchMenuCaption, SameColourCaption, TrNoop("Strg+R")),
                MenuEntry(SearchMenuCaption, SameColourUnderCaption),
                MenuEntry(SearchMenuCaption, StartValueCaption),
                MenuEntry(ViewMenuCaption, FullScreenCaption, TrNoop("F11")),
                MenuEntry(EvaluationMenuCaption, ComparisonCaption)};
    return {WithoutAccessKey(NewColourCaption),       WithoutAccessKey(SameColourCaption),
            WithoutAccessKey(SameColourUnderCaption), WithoutAccessKey(StartValueCaption),
            WithoutAccessKey(FullScreenCaption),      WithoutAccessKey(ComparisonCaption)};
}

// The first item's %1 is where a new target colour can be chosen on the given face.
void AddBeginningAgain(std::vector<Piece>& guide, const Places& places) {
    guide.push_back(Heading(Tr("Drei Wege, neu zu beginnen")));
    guide.push_back(Item(Fill(
        Tr("**„Neustart“** erscheint, wenn die Farbe gefunden ist, und beginnt wie am Anfang bei "
           "Mittelgrau: mit derselben Zielfarbe, wenn die Suche mit einem gewählten Startwert "
           "begann (so bleibt die ganze Klasse bei ihrer Farbe), sonst mit einer neuen. Eine neue "
           "Zielfarbe gibt es jederzeit mit **%1**."),
        {places.newColour})));
    guide.push_back(Item(Fill(Tr("**%1** beginnt dieselbe Zielfarbe noch einmal bei Mittelgrau, "
                                 "mit dem Maß, das gerade gewählt ist."),
                              {places.sameColour})));
    guide.push_back(Item(Fill(Tr("**%1** wählt ein Maß und beginnt dieselbe Zielfarbe damit neu; "
                                 "der Verlauf zeigt die Läufe nebeneinander."),
                              {places.sameColourUnder})));
}

// Fills three places: where the start value is found, its explanation and the start-value rule
// from experiment.
void AddClassHelpers(std::vector<Piece>& guide, const Places& places) {
    guide.push_back(Heading(Tr("Startwert und Vollbild für die Klasse")));
    guide.push_back(
        Item(Fill(Tr("**%1** beginnt mit einer Zahl, die alle in der Klasse teilen. %2 %3"),
                  {places.startValue, StartValueExplanation(), experiment::StartValueRule()})));
    guide.push_back(Item(Fill(Tr("**%1** zeigt die Suche so groß wie der Bildschirm, etwa für "
                                 "einen Beamer; Esc beendet das Vollbild. Alle Tasten wirken "
                                 "weiter."),
                              {places.fullScreen})));
}

// The table and graph text is the same for both faces; only where the comparison is found changes.
void AddReadingTheComparison(std::vector<Piece>& guide, const Places& places) {
    guide.push_back(Heading(Tr("Den Vergleich lesen")));
    guide.push_back(
        {Kind::Paragraph,
         Marked(Fill(
             Tr("**%1** lässt jedes Maß viele Suchen machen, jede mit eigener Zielfarbe. Die "
                "Tabelle beginnt mit dem **Anteil gefunden**: Er sagt, wie oft ein Maß überhaupt "
                "ans Ziel kommt, und zählt am meisten. Mittel, Median und 90 % sagen, wie viele "
                "Generationen die gefundenen Suchen brauchten; ist weniger als die Hälfte "
                "gefunden, gelten sie nur für die wenigen Glücksfälle und sind mit ² markiert. In "
                "der Grafik steigt jede Linie, sobald Suchen gefunden sind; je höher und je weiter "
                "links, desto besser."),
             {places.comparison}))});
}

// The pieces as headings, paragraphs and lists.
std::vector<GuideBlock> Structured(const std::vector<Piece>& pieces) {
    // Title becomes a heading with 1 and Heading a heading with 2; paragraphs and lists get 0.
    // Consecutive list items share the last block while it is a list; anything else in between
    // starts a new one.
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
            // The first item after a heading or paragraph opens a new list block with no runs of
            // its own.
            if (blocks.empty() || blocks.back().kind != GuideBlockKind::List)
                blocks.push_back({GuideBlockKind::List, {}, 0, {}});
            blocks.back().items.push_back(piece.runs);
            break;
        }
    }
    return blocks;
}

} // namespace

// Builds the sections in a fixed order, with only the helpers section chosen by face. The places
// are worked out once and shared by the last three sections.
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
