// SPDX-FileCopyrightText: 2026 Farbsuche contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "translation/translation.h"

#include <string>

namespace farbsuche {

// The captions of the tools around the client area, the same in every face.
// "&" marks the letter that a window's menu underlines; the page, which
// underlines none, shows them WithoutAccessKey. Messages of the catalogue: a
// face shows each through Tr.
// TRANSLATORS: "&" marks the letter a menu underlines, which Alt and that
// letter choose; give each entry of a menu a letter of its own.
inline constexpr const char* SearchMenuCaption = TrNoop("&Suche");
inline constexpr const char* ViewMenuCaption = TrNoop("&Ansicht");
inline constexpr const char* EvaluationMenuCaption = TrNoop("A&uswertung");
inline constexpr const char* HelpMenuCaption = TrNoop("&Hilfe");
inline constexpr const char* NextGenerationCaption = TrNoop("&Nächste Generation");
inline constexpr const char* NewColourCaption = TrNoop("Neue &Farbe");
inline constexpr const char* SameColourCaption = TrNoop("&Gleiche Farbe, neu beginnen");
inline constexpr const char* SameColourUnderCaption = TrNoop("Gleiche Farbe &mit");
inline constexpr const char* StartValueCaption = TrNoop("Start&wert …");
inline constexpr const char* AutomaticCaption = TrNoop("&Automatisch weiter");
inline constexpr const char* PaceCaption = TrNoop("&Tempo");
inline constexpr const char* QuitCaption = TrNoop("&Beenden");
inline constexpr const char* ShowScoresCaption = TrNoop("&Bewertungen zeigen");
inline constexpr const char* StatusLineCaption = TrNoop("&Statuszeile");
inline constexpr const char* LargerCaption = TrNoop("&Größer");
inline constexpr const char* SmallerCaption = TrNoop("&Kleiner");
inline constexpr const char* OriginalSizeCaption = TrNoop("&Originalgröße");
inline constexpr const char* FullScreenCaption = TrNoop("&Vollbild");
inline constexpr const char* HistoryCaption = TrNoop("&Verlauf");
inline constexpr const char* ComparisonCaption = TrNoop("&Maße vergleichen");
inline constexpr const char* AnswerCaption = TrNoop("&Antwort geben");
inline constexpr const char* GuideCaption = TrNoop("&Anleitung");

// The buttons that do what their dialogs are for.
inline constexpr const char* CompareCaption = TrNoop("&Vergleichen");
inline constexpr const char* BeginWithStartValueCaption = TrNoop("Mit diesem Startwert &beginnen");
// The choice where every search, one per line, is too long for a spreadsheet.
inline constexpr const char* SaveSummaryCaption = TrNoop("&Zusammenfassung speichern");
inline constexpr const char* SaveEverySearchCaption = TrNoop("&Trotzdem jede Suche speichern");

// A caption as a face without access keys shows it, in the language spoken:
// "&Verlauf" as "Verlauf".
inline std::string WithoutAccessKey(const char* caption) {
    std::string shown;
    for (const char c : Tr(caption)) {
        if (c != '&')
            shown += c;
    }
    return shown;
}

} // namespace farbsuche
