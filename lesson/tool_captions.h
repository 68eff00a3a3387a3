// SPDX-FileCopyrightText: 2026 Farbsuche contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>
#include <string_view>

namespace farbsuche {

// The captions of the tools around the client area, the same in every face.
// "&" marks the letter that a window's menu underlines; the page, which
// underlines none, shows them WithoutAccessKey.
inline constexpr char SearchMenuCaption[] = "&Suche";
inline constexpr char ViewMenuCaption[] = "&Ansicht";
inline constexpr char EvaluationMenuCaption[] = "A&uswertung";
inline constexpr char HelpMenuCaption[] = "&Hilfe";
inline constexpr char NextGenerationCaption[] = "&Nächste Generation";
inline constexpr char NewColourCaption[] = "Neue &Farbe";
inline constexpr char SameColourCaption[] = "&Gleiche Farbe, neu beginnen";
inline constexpr char SameColourUnderCaption[] = "Gleiche Farbe &mit";
inline constexpr char StartValueCaption[] = "Start&wert …";
inline constexpr char AutomaticCaption[] = "&Automatisch weiter";
inline constexpr char PaceCaption[] = "&Tempo";
inline constexpr char QuitCaption[] = "&Beenden";
inline constexpr char ShowScoresCaption[] = "&Bewertungen zeigen";
inline constexpr char StatusLineCaption[] = "&Statuszeile";
inline constexpr char LargerCaption[] = "&Größer";
inline constexpr char SmallerCaption[] = "&Kleiner";
inline constexpr char OriginalSizeCaption[] = "&Originalgröße";
inline constexpr char FullScreenCaption[] = "&Vollbild";
inline constexpr char HistoryCaption[] = "&Verlauf";
inline constexpr char ComparisonCaption[] = "&Maße vergleichen";
inline constexpr char AnswerCaption[] = "&Antwort geben";
inline constexpr char GuideCaption[] = "&Anleitung";

// The buttons that do what their dialogs are for.
inline constexpr char CompareCaption[] = "&Vergleichen";
inline constexpr char BeginWithStartValueCaption[] = "Mit diesem Startwert &beginnen";
// The choice where every search, one per line, is too long for a spreadsheet.
inline constexpr char SaveSummaryCaption[] = "&Zusammenfassung speichern";
inline constexpr char SaveEverySearchCaption[] = "&Trotzdem jede Suche speichern";

// A caption as a face without access keys shows it: "&Verlauf" as "Verlauf".
inline std::string WithoutAccessKey(std::string_view caption) {
    std::string shown;
    for (const char c : caption) {
        if (c != '&')
            shown += c;
    }
    return shown;
}

} // namespace farbsuche
