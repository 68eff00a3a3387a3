// SPDX-FileCopyrightText: 2026 Farbsuche contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "lesson/lesson_texts.h"

#include "experiment/comparison_report.h"
#include "experiment/csv_report.h"
#include "experiment/number_format.h"
#include "search/colour_search.h"

#include <algorithm>
#include <cstdlib>

namespace farbsuche {

namespace {

std::string Limit() {
    return experiment::GermanWhole(ColourSearch::WinsBelow);
}

} // namespace

std::string ColourText(RgbTriple c) {
    const auto signedText = [](int value) {
        return (value < 0 ? "-" : " ") + std::to_string(std::abs(value));
    };
    return signedText(c.Red) + " / " + signedText(c.Green) + " / " + signedText(c.Blue);
}

std::string ColourDescription(RgbTriple c) {
    return "Rot " + std::to_string(c.Red) + ", Grün " + std::to_string(c.Green) + ", Blau " +
           std::to_string(c.Blue);
}

std::string RuleNoteText(ScoreMeasure scoredWith, ScoreMeasure chosen, bool noneCanWin) {
    std::string note;
    if (scoredWith != chosen) {
        note = "Bewertet mit " + std::string(MeasureCaption(scoredWith)) +
               " – das gewählte Maß gilt ab der nächsten Generation.";
    }
    if (noneCanWin) {
        note += (note.empty() ? "" : " ") + std::string("Keine Bewertung liegt unter ") + Limit() +
                ": die Mittelfarbe bleibt.";
    }
    if (note.empty()) {
        note = "Umrahmt: die nächste Mittelfarbe. Durchgestrichen: " + Limit() +
               " oder mehr, kann nicht gewinnen.";
    }
    return note;
}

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
    std::string message =
        "Generation " + std::to_string(generation) + ", Abstand " + std::to_string(distance) + ".";
    if (found)
        message = "Die Farbe ist genügend genau gefunden. " + message;
    if (!marked)
        return message;
    if (!marked->canWin)
        return message + " Keine Bewertung unter " + Limit() + ", die Mittelfarbe bleibt.";
    const std::string member = marked->member == 0 ? std::string("der Mittelfarbe")
                                                   : "Nachkomme " + std::to_string(marked->member);
    return message + " Beste Bewertung " + experiment::GermanWhole(marked->score) + " bei " +
           member + ".";
}

std::string ComparisonIntroText() {
    return "Hier macht jedes Maß viele Suchen, jede wie im Fenster: bei Mittelgrau beginnen und "
           "„Nächste Generation“ drücken, bis die Farbe gefunden ist oder die Höchstzahl "
           "erreicht ist. Danach zeigen Tabelle und Grafik, wie oft und wie schnell jedes Maß "
           "die Farbe findet.";
}

std::string ComparisonRunningText() {
    return "Die Suchen laufen …";
}

std::string ComparisonCancelledText() {
    return "Abgebrochen.";
}

std::string ComparisonFailedText() {
    return "Maße vergleichen ist gescheitert. Die Suche im Raster geht weiter; ein neuer Versuch "
           "mit „Vergleichen“ ist möglich.";
}

std::string ComparisonProgressText(long done, long total, long elapsedMilliseconds) {
    constexpr long estimateAfter = 10'000;
    // In 64 bits: a WebAssembly long has 32, too few for the products.
    const long long whole = total, part = done, elapsed = elapsedMilliseconds;
    std::string text = experiment::GermanWhole(done) + " von " + experiment::GermanWhole(total) +
                       " Suchen, " + std::to_string(part * 100 / whole) + " %";
    if (elapsed >= estimateAfter && part > 0 && part < whole)
        text += ", noch etwa " + std::to_string((whole - part) * elapsed / part / 1000 + 1) + " s";
    return text;
}

std::string HistoryFileName(std::uint64_t startValue) {
    return "farbsuche-verlauf-" + std::to_string(startValue);
}

std::string ComparisonFileName(std::uint64_t startValue) {
    return "farbsuche-vergleich-" + std::to_string(startValue);
}

std::string TooLongForSpreadsheetsTitle() {
    return "Zu viele Zeilen für eine Tabelle";
}

std::string TooLongForSpreadsheetsText(long searches) {
    return experiment::GermanWhole(searches) + " Suchen sind, jede auf einer Zeile, mehr als " +
           "LibreOffice Calc und Excel öffnen: höchstens " +
           experiment::GermanWhole(experiment::SpreadsheetLines - 1) +
           " Zeilen und die Kopfzeile; den Rest ließen sie weg. Die Zusammenfassung je Maß "
           "hat alle Zahlen des Vergleichs auf wenigen Zeilen.";
}

std::string SavingSearchesText(long done, long total) {
    return "Jede Suche wird gespeichert: " + experiment::GermanWhole(done) + " von " +
           experiment::GermanWhole(total);
}

std::string SavedText(const std::string& fileName) {
    return "Gespeichert: " + fileName;
}

std::string ClassLinkUnavailableText() {
    return "Diese Seite läuft nur auf diesem Gerät; ein Link darauf öffnet sich bei der Klasse "
           "nicht. Sag der Klasse den Startwert: Mit „Startwert …“ beginnt jedes Gerät dieselbe "
           "Farbe.";
}

namespace {

const char* PartName(PlatformPart part) {
    switch (part) {
    case PlatformPart::State:
        return "den Stand";
    case PlatformPart::Completion:
        return "den Abschluss";
    case PlatformPart::Score:
        return "die Bewertung";
    case PlatformPart::Answer:
        return "die Antwort";
    case PlatformPart::End:
        return "das Ende der Stunde";
    case PlatformPart::StartValue:
        return "den Startwert des Pakets";
    }
    return "den Stand";
}

} // namespace

std::string PlatformRefusalText(PlatformPart part, bool reading, const std::string& code) {
    const std::string number = code.empty() ? "" : " (Fehlernummer " + code + ")";
    const std::string said = "Die Lernplattform hat " + std::string(PartName(part));
    if (reading)
        return said + " nicht herausgegeben" + number + ". Die Farbsuche läuft weiter.";
    return said + " nicht gespeichert" + number +
           ". Die Farbsuche läuft weiter; was die Lernplattform nicht annimmt, bleibt nur auf "
           "dieser Seite.";
}

std::string KeptLessonUnreadableText() {
    return "Der Stand vom letzten Mal ließ sich nicht lesen; die Suche beginnt neu.";
}

std::string PlatformNotJoinedText() {
    return "Die Lernplattform hat die Farbsuche nicht angemeldet. Die Farbsuche läuft, aber die "
           "Lernplattform erfährt nichts von ihr.";
}

std::string PlotScrollsText() {
    return "Die Grafik ist breiter als der Bildschirm: zur Seite wischen, um sie ganz zu sehen.";
}

std::string StartValueLine(std::uint64_t startValue) {
    return "Startwert " + std::to_string(startValue);
}

std::string ComparisonFinishedText(const experiment::Experiment& experiment, ScoreMeasure worst) {
    return "Fertig mit " + experiment::SettingsLine(experiment) + ". Am schlechtesten schneidet " +
           std::string(MeasureCaption(worst)) + " ab.";
}

std::string StuckNote(RgbTriple parent, RgbTriple target) {
    const std::string lead = "Die Suche kommt nicht mehr voran: ";
    if (ScoreOf(ScoreMeasure::ProductOfDifferences, parent, target) == 0) {
        return lead +
               "Die Mittelfarbe hat in einer der Grundfarben Rot, Grün oder Blau genau den Wert "
               "des Hintergrunds. Darum ist dr * dg * db für sie 0, und kein Nachkomme kann "
               "weniger als 0 bekommen.";
    }
    return lead + "Die Mittelfarbe ist in jeder Grundfarbe, Rot, Grün und Blau, " +
           std::to_string(FarEnoughToStay()) +
           " oder mehr vom Hintergrund entfernt. Darum hat jede der neun Farben eine Bewertung "
           "von " +
           Limit() + " oder mehr, und keine kann gewinnen.";
}

std::string StartValueExplanation() {
    return "Mit demselben Startwert bekommt jeder dieselbe Zielfarbe und, wenn alle gleich "
           "drücken, dieselben Generationen.";
}

std::string PaceText(int pressesPerSecond) {
    return std::to_string(pressesPerSecond) +
           (pressesPerSecond == 1 ? " Schritt je Sekunde" : " Schritte je Sekunde");
}

} // namespace farbsuche
