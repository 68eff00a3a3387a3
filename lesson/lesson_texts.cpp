// SPDX-FileCopyrightText: 2026 Farbsuche contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "lesson/lesson_texts.h"

#include "experiment/comparison_report.h"
#include "experiment/csv_report.h"
#include "experiment/number_format.h"
#include "search/colour_search.h"
#include "translation/translation.h"

#include <algorithm>
#include <cstdlib>

namespace farbsuche {

namespace {

// The win threshold as experiment::ShownWhole writes it. The rule note, the announcement and the
// stuck note all quote it through here, so they show the same number.
std::string Limit() {
    return experiment::ShownWhole(ColourSearch::WinsBelow);
}

} // namespace

std::string ColourText(RgbTriple c) {
    // Each channel gets a sign place, "-" or a space, and then its absolute digits. So 128 becomes
    // " 128" and -3 becomes "-3". Joined by " / ", this gives the double spaces of " 128 /  128 /
    // 128".
    const auto signedText = [](int value) {
        return (value < 0 ? "-" : " ") + std::to_string(std::abs(value));
    };
    return signedText(c.Red) + " / " + signedText(c.Green) + " / " + signedText(c.Blue);
}

std::string ColourDescription(RgbTriple c) {
    // Channels go in as plain std::to_string digits, each filling one placeholder in red, green,
    // blue order.
    return Fill(Tr("Rot %1, Grün %2, Blau %3"),
                {std::to_string(c.Red), std::to_string(c.Green), std::to_string(c.Blue)});
}

// Sentences are added in a fixed order. First comes the measure the scores were bred under, when
// that differs from the option chosen now. Then comes the parent-stays rule, after a single space
// only if a sentence is already there. The explanation of the marks appears only when neither
// applies. A switched measure together with no winner gives both sentences on one line.
std::string RuleNoteText(ScoreMeasure scoredWith, ScoreMeasure chosen, bool noneCanWin) {
    std::string note;
    if (scoredWith != chosen) {
        note = Fill(Tr("Bewertet mit %1 – das gewählte Maß gilt ab der nächsten Generation."),
                    {MeasureCaption(scoredWith)});
    }
    if (noneCanWin) {
        note += (note.empty() ? "" : " ") +
                Fill(Tr("Keine Bewertung liegt unter %1: die Mittelfarbe bleibt."), {Limit()});
    }
    if (note.empty()) {
        note = Fill(Tr("Umrahmt: die nächste Mittelfarbe. Durchgestrichen: %1 oder mehr, kann "
                       "nicht gewinnen."),
                    {Limit()});
    }
    return note;
}

// Walks every pair of measures with both flags and keeps the first copy of each distinct text, in
// order of first appearance. Equal measures give a text that does not depend on which measure it
// is, so the find drops those repeats.
std::vector<std::string> AllRuleNoteTexts() {
    std::vector<std::string> notes;
    for (ScoreMeasure scoredWith : AllMeasures)
        for (ScoreMeasure chosen : AllMeasures)
            for (bool noneCanWin : {false, true}) {
                std::string note = RuleNoteText(scoredWith, chosen, noneCanWin);
                if (std::find(notes.begin(), notes.end(), note) == notes.end())
                    notes.push_back(std::move(note));
            }
    return notes;
}

std::string GenerationAnnouncement(int generation, int distance, bool found,
                                   std::optional<MarkedMember> marked) {
    // The found sentence is put in front of this one. Without a marked member, when the scores are
    // hidden, the message ends here.
    std::string message = Fill(Tr("Generation %1, Abstand %2."),
                               {std::to_string(generation), std::to_string(distance)});
    if (found)
        message = Tr("Die Farbe ist genügend genau gefunden.") + " " + message;
    if (!marked)
        return message;
    // A marked member that cannot win means the parent stays, so no best score is named.
    if (!marked->canWin)
        return message + " " +
               Fill(Tr("Keine Bewertung unter %1, die Mittelfarbe bleibt."), {Limit()});
    const std::string score = experiment::ShownWhole(marked->score);
    // Member 0 is the parent and is named as the Mittelfarbe; offspring 1 to 8 are named by their
    // number.
    if (marked->member == 0)
        return message + " " + Fill(Tr("Beste Bewertung %1 bei der Mittelfarbe."), {score});
    return message + " " +
           Fill(Tr("Beste Bewertung %1 bei Nachkomme %2."),
                {score, std::to_string(marked->member)});
}

std::string ComparisonIntroText() {
    return Tr("Hier macht jedes Maß viele Suchen, jede wie im Fenster: bei Mittelgrau beginnen und "
              "„Nächste Generation“ drücken, bis die Farbe gefunden ist oder die Höchstzahl "
              "erreicht ist. Danach zeigen Tabelle und Grafik, wie oft und wie schnell jedes Maß "
              "die Farbe findet.");
}

std::string ComparisonRunningText() {
    return Tr("Die Suchen laufen …");
}

std::string ComparisonCancelledText() {
    return Tr("Abgebrochen.");
}

std::string ComparisonFailedText() {
    return Tr("Maße vergleichen ist gescheitert. Die Suche im Raster geht weiter; ein neuer "
              "Versuch mit „Vergleichen“ ist möglich.");
}

// Ten seconds of elapsed time, in milliseconds, before any time left is guessed.
std::string ComparisonProgressText(long done, long total, long elapsedMilliseconds) {
    constexpr long estimateAfter = 10'000;
    // In 64 bits: a WebAssembly long has 32, too few for the products.
    const long long whole = total, part = done, elapsed = elapsedMilliseconds;
    // The percentage truncates: 1110 of 3000 gives 111000 / 3000 = 37.
    std::string text = Fill(Tr("%1 von %2 Suchen, %3 %"),
                            {experiment::ShownWhole(done), experiment::ShownWhole(total),
                             std::to_string(part * 100 / whole)});
    // No estimate before ten seconds, at 0 done (the estimate divides by part), or when all are
    // done (nothing is left).
    if (elapsed >= estimateAfter && part > 0 && part < whole) {
        // The time left scales elapsed by remaining over done. Then it truncates to seconds and
        // adds 1, so it never shows 0. Take 1110 of 3000 after 12000 ms: 1890 * 12000 / 1110 =
        // 20432 ms, / 1000 = 20, + 1 = 21 s.
        text += Fill(Tr(", noch etwa %1 s"),
                     {std::to_string((whole - part) * elapsed / part / 1000 + 1)});
    }
    return text;
}

std::string HistoryFileName(std::uint64_t startValue) {
    // std::to_string keeps the start value as bare digits, so the name has no grouping marks.
    return "farbsuche-verlauf-" + std::to_string(startValue);
}

std::string ComparisonFileName(std::uint64_t startValue) {
    return "farbsuche-vergleich-" + std::to_string(startValue);
}

std::string TooLongForSpreadsheetsTitle() {
    return Tr("Zu viele Zeilen für eine Tabelle");
}

std::string TooLongForSpreadsheetsText(long searches) {
    return Fill(Tr("%1 Suchen sind, jede auf einer Zeile, mehr als LibreOffice Calc und Excel "
                   "öffnen: höchstens %2 Zeilen und die Kopfzeile; den Rest ließen sie weg. Die "
                   "Zusammenfassung je Maß hat alle Zahlen des Vergleichs auf wenigen Zeilen."),
                {experiment::ShownWhole(searches),
                 experiment::ShownWhole(experiment::SpreadsheetLines - 1)});
}

std::string SavingSearchesText(long done, long total) {
    return Fill(Tr("Jede Suche wird gespeichert: %1 von %2"),
                {experiment::ShownWhole(done), experiment::ShownWhole(total)});
}

std::string SavedText(const std::string& fileName) {
    return Fill(Tr("Gespeichert: %1"), {fileName});
}

std::string ClassLinkUnavailableText() {
    return Tr("Diese Seite läuft nur auf diesem Gerät; ein Link darauf öffnet sich bei der Klasse "
              "nicht. Sag der Klasse den Startwert: Mit „Startwert …“ beginnt jedes Gerät "
              "dieselbe Farbe.");
}

namespace {

// What the learning platform did not keep or give back.
std::string PartName(PlatformPart part) {
    // State has no case of its own and falls through to the text after the switch.
    switch (part) {
    case PlatformPart::State:
        break; // as any part not named
    case PlatformPart::Completion:
        // TRANSLATORS: this and the next four: what the learning platform did not
        // keep or give back, the %1 of "Die Lernplattform hat %1 nicht gespeichert".
        return Tr("den Abschluss");
    case PlatformPart::Score:
        return Tr("die Bewertung");
    case PlatformPart::Answer:
        return Tr("die Antwort");
    case PlatformPart::End:
        return Tr("das Ende der Stunde");
    case PlatformPart::StartValue:
        return Tr("den Startwert des Pakets");
    }
    // This is also reached for a value outside the enum, so every call returns a phrase.
    return Tr("den Stand");
}

} // namespace

std::string PlatformRefusalText(PlatformPart part, bool reading, const std::string& code) {
    // An empty code adds nothing. Otherwise the leading space sets the number off right after the
    // verb, as in "nicht gespeichert (Fehlernummer 405).".
    const std::string number = code.empty() ? "" : Fill(Tr(" (Fehlernummer %1)"), {code});
    // Reading and writing differ in the verb, and only a refused save adds that the data stays on
    // this page.
    if (reading) {
        return Fill(Tr("Die Lernplattform hat %1 nicht herausgegeben%2. Die Farbsuche läuft "
                       "weiter."),
                    {PartName(part), number});
    }
    return Fill(Tr("Die Lernplattform hat %1 nicht gespeichert%2. Die Farbsuche läuft weiter; was "
                   "die Lernplattform nicht annimmt, bleibt nur auf dieser Seite."),
                {PartName(part), number});
}

std::string KeptLessonUnreadableText() {
    return Tr("Der Stand vom letzten Mal ließ sich nicht lesen; die Suche beginnt neu.");
}

std::string PlatformNotJoinedText() {
    return Tr("Die Lernplattform hat die Farbsuche nicht angemeldet. Die Farbsuche läuft, aber "
              "die Lernplattform erfährt nichts von ihr.");
}

std::string PlotScrollsText() {
    return Tr("Die Grafik ist breiter als der Bildschirm: zur Seite wischen, um sie ganz zu "
              "sehen.");
}

std::string RunsOutOfRangeText() {
    return Fill(Tr("Die Zahl der Suchen je Maß muss eine ganze Zahl von 1 bis %1 sein."),
                {experiment::ShownWhole(experiment::MaxRuns)});
}

std::string GenerationsOutOfRangeText() {
    return Fill(Tr("Die Höchstzahl der Generationen muss eine ganze Zahl von 1 bis %1 sein."),
                {experiment::ShownWhole(experiment::MaxGenerationCap)});
}

std::string PackageSavedText(const std::string& startValue) {
    return Fill(Tr("Das Moodle-Paket mit Startwert %1 ist gespeichert."), {startValue});
}

std::string PackageUnavailableText() {
    return Tr("Das Moodle-Paket ließ sich nicht holen. Ist die Seite ohne Verbindung zum Server, "
              "lade sie neu, sobald sie wieder eine hat.");
}

std::string StartValueLine(std::uint64_t startValue) {
    // Unlike the file names, the value goes through a translated template, so a language can place
    // the word around the number.
    return Fill(Tr("Startwert %1"), {std::to_string(startValue)});
}

std::string ComparisonFinishedText(const experiment::Experiment& experiment, ScoreMeasure worst) {
    return Fill(Tr("Fertig mit %1. Am schlechtesten schneidet %2 ab."),
                {experiment::SettingsLine(experiment), MeasureCaption(worst)});
}

std::string StuckNote(RgbTriple parent, RgbTriple target) {
    // The precondition leaves two cases. A product of 0 means some channel difference is 0, which
    // cannot also be FarEnoughToStay() or more. So this test separates them exactly.
    if (ScoreOf(ScoreMeasure::ProductOfDifferences, parent, target) == 0) {
        return Tr("Die Suche kommt nicht mehr voran: Die Mittelfarbe hat in einer der Grundfarben "
                  "Rot, Grün oder Blau genau den Wert des Hintergrunds. Darum ist dr * dg * db "
                  "für sie 0, und kein Nachkomme kann weniger als 0 bekommen.");
    }
    // The remaining case is a parent that is far in every channel. The distance quoted is the one
    // IsStuck tests, so the note and the stop agree.
    return Fill(Tr("Die Suche kommt nicht mehr voran: Die Mittelfarbe ist in jeder Grundfarbe, "
                   "Rot, Grün und Blau, %1 oder mehr vom Hintergrund entfernt. Darum hat jede der "
                   "neun Farben eine Bewertung von %2 oder mehr, und keine kann gewinnen."),
                {std::to_string(FarEnoughToStay()), Limit()});
}

std::string StartValueExplanation() {
    return Tr("Mit demselben Startwert bekommt jeder dieselbe Zielfarbe und, wenn alle gleich "
              "drücken, dieselben Generationen.");
}

std::string PaceText(int pressesPerSecond) {
    // TrCount chooses the singular or the plural template by pressesPerSecond, then puts the count
    // in place of %1.
    return TrCount("%1 Schritt je Sekunde", "%1 Schritte je Sekunde", pressesPerSecond);
}

} // namespace farbsuche
