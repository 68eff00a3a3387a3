// SPDX-FileCopyrightText: 2026 Farbsuche contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tools/statistik/options.h"

#include "experiment/measures.h"
#include "experiment/start_value.h"
#include "tools/statistik/messages.h"

#include <algorithm>
#include <charconv>

namespace farbsuche::statistik {

namespace {

// Accepts the text only if from_chars consumes all of it. "12x" stops at x and fails, empty text
// fails, and a value beyond Number's range gives result_out_of_range and fails.
template <class Number> std::optional<Number> WholeNumber(std::string_view text) {
    Number value{};
    const auto [end, status] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || status != std::errc{} || end != text.data() + text.size())
        return std::nullopt;
    return value;
}

// The text is parsed as long long and then compared to 1..limit, so "0" or "5000000000" is
// reported as out of bounds rather than becoming a wrong int. target is left unchanged on any
// problem.
ArgumentProblem BoundedInt(std::string_view option, std::string_view text, int limit, int& target) {
    const std::string allowed = " (erlaubt: 1 bis " + std::to_string(limit) + ")";
    const auto value = WholeNumber<long long>(text);
    if (!value)
        return std::string(option) + ": " + Quoted(text) + " ist keine ganze Zahl" + allowed;
    if (*value < 1 || *value > limit)
        return std::string(option) + ": " + Quoted(text) + " liegt außerhalb der Grenzen" + allowed;
    target = static_cast<int>(*value);
    return std::nullopt;
}

// Joins the names in AllMeasures order with ", ", for the --measure help text and its error
// message.
std::string MeasureNames() {
    std::string names;
    for (ScoreMeasure measure : AllMeasures)
        names += (names.empty() ? "" : ", ") + std::string(experiment::MeasureName(measure));
    return names;
}

// What the arguments have said so far; measures named by --measure replace the
// default set.
struct Reading {
    Options options;
    // Collected apart from options.measures so that the first --measure replaces the default set
    // instead of adding to it, while repeated --measure options add up.
    std::vector<ScoreMeasure> measures;
};

ArgumentProblem ReadRuns(std::string_view option, std::string_view value, Reading& reading) {
    return BoundedInt(option, value, experiment::MaxRuns, reading.options.runs);
}

ArgumentProblem ReadCap(std::string_view option, std::string_view value, Reading& reading) {
    return BoundedInt(option, value, experiment::MaxGenerationCap, reading.options.maxGenerations);
}

ArgumentProblem ReadSeed(std::string_view option, std::string_view value, Reading& reading) {
    // The seed is overwritten either way; when ReadStartValue rejects the text, CheckStartValue
    // supplies the reason shown to the user.
    reading.options.seed = experiment::ReadStartValue(value);
    if (reading.options.seed)
        return std::nullopt;
    return std::string(option) + ": " + experiment::CheckStartValue(value).why;
}

ArgumentProblem ReadMeasures(std::string_view option, std::string_view value, Reading& reading) {
    std::size_t start = 0;
    // The test is <= so the text after the last comma is read too. For "summe,produkt", the comma
    // at 5 gives "summe" and start 6; then find gives npos, clamped to 13, which gives "produkt";
    // start 14 then ends the loop. A trailing comma yields an empty last name.
    while (start <= value.size()) {
        const std::size_t comma = std::min(value.find(',', start), value.size());
        const std::string_view name = value.substr(start, comma - start);
        const auto measure = experiment::MeasureNamed(name);
        if (!measure)
            return std::string(option) + ": unbekanntes Maß " + Quoted(name) +
                   " (erlaubt: " + MeasureNames() + ")";
        // A measure named twice is kept once, at its first position.
        if (std::find(reading.measures.begin(), reading.measures.end(), *measure) ==
            reading.measures.end())
            reading.measures.push_back(*measure);
        start = comma + 1;
    }
    return std::nullopt;
}

ArgumentProblem ReadPath(std::string_view option, std::string_view value,
                         std::optional<std::string>& target) {
    // Only an empty value is rejected here; "-" passes through as a path and stands for standard
    // output later.
    if (value.empty())
        return std::string(option) + ": der Dateiname fehlt (- steht für die Standardausgabe)";
    target = std::string(value);
    return std::nullopt;
}

// One option: its name, the name of its value (empty for an option that takes
// none), its description for --help and the manual page, a line each, and how
// its value is read.
struct OptionRow {
    std::string_view name;
    std::string_view argument;
    std::vector<std::string> help;
    // Gets the option's name as typed before any '=' and its value, which is empty for options
    // that take none. Returns the problem text or nullopt.
    ArgumentProblem (*read)(std::string_view option, std::string_view value, Reading& reading);
};

// Rebuilt on every call. The row order is the order of --help and the manual page, and names must
// be unique because parsing takes the first match.
std::vector<OptionRow> OptionTable() {
    const std::string runs = std::to_string(experiment::DefaultRuns);
    const std::string maxRuns = std::to_string(experiment::MaxRuns);
    const std::string cap = std::to_string(experiment::DefaultMaxGenerations);
    const std::string maxCap = std::to_string(experiment::MaxGenerationCap);
    return {
        {"--runs",
         "N",
         {"Suchen je Maß (Vorgabe " + runs + ", erlaubt 1 bis " + maxRuns + ")"},
         ReadRuns},
        {"--max-generations",
         "N",
         {"höchstens N Generationen je Suche",
          "(Vorgabe " + cap + ", erlaubt 1 bis " + maxCap + ")"},
         ReadCap},
        {"--seed",
         "S",
         {"Startwert, damit ein Lauf genau wiederholbar ist",
          "(" + experiment::StartValueRange() + "; Vorgabe: aus der Uhr, wird ausgegeben)"},
         ReadSeed},
        {"--measure",
         "NAMEN",
         {"nur diese Maße, durch Kommas getrennt: " + MeasureNames(), "(Vorgabe: alle drei)"},
         ReadMeasures},
        {"--csv",
         "DATEI",
         {"jede Suche als eine Zeile CSV in DATEI schreiben"},
         [](std::string_view option, std::string_view value, Reading& reading) {
             return ReadPath(option, value, reading.options.csvPath);
         }},
        {"--csv-deutsch",
         "",
         {"die CSV für deutsche Tabellenkalkulationen schreiben:",
          "Semikolons, Dezimalkommas, deutsche Spaltennamen, UTF-8 mit BOM"},
         [](std::string_view, std::string_view, Reading& reading) -> ArgumentProblem {
             reading.options.csvForm = experiment::CsvForm::German;
             return std::nullopt;
         }},
        {"--svg",
         "DATEI",
         {"eine Grafik der gefundenen Anteile je Generation als SVG schreiben"},
         [](std::string_view option, std::string_view value, Reading& reading) {
             return ReadPath(option, value, reading.options.svgPath);
         }},
        {"--help",
         "",
         {"diese Hilfe zeigen"},
         [](std::string_view, std::string_view, Reading& reading) -> ArgumentProblem {
             reading.options.help = true;
             return std::nullopt;
         }},
        {"--version",
         "",
         {"die Version zeigen"},
         [](std::string_view, std::string_view, Reading& reading) -> ArgumentProblem {
             reading.options.version = true;
             return std::nullopt;
         }},
    };
}

} // namespace

ParsedOptions ParseOptions(std::span<const std::string_view> arguments) {
    const std::vector<OptionRow> table = OptionTable();
    Reading reading;
    ArgumentProblem error;
    // --help wins over everything after it, even arguments it cannot read.
    for (std::size_t i = 0; i < arguments.size() && !error && !reading.options.help; ++i) {
        // Only the whole argument "-h" is an alias; any other single-dash argument is refused
        // below.
        const std::string_view argument = arguments[i] == "-h" ? "--help" : arguments[i];
        if (!argument.starts_with("--")) {
            error = "unerwartetes Argument " + Quoted(argument) + " (siehe --help)";
            break;
        }
        const std::size_t equals = argument.find('=');
        // Without '=', find gives npos and substr keeps the whole argument as the name.
        const std::string_view name = argument.substr(0, equals);
        const auto option = std::find_if(table.begin(), table.end(),
                                         [name](const OptionRow& row) { return row.name == name; });
        if (option == table.end()) {
            error = "unbekannte Option " + Quoted(name) + " (siehe --help)";
            break;
        }
        std::string_view value;
        // An option without a value refuses even an empty one, so "--help=" is an error.
        if (option->argument.empty() && equals != std::string_view::npos) {
            error = std::string(name) + ": nimmt keinen Wert (siehe --help)";
            break;
        }
        // Both "--runs=5" and "--runs 5" work; the second form takes the next argument as the
        // value even when it starts with "--".
        if (equals != std::string_view::npos) {
            value = argument.substr(equals + 1);
        } else if (!option->argument.empty()) {
            if (i + 1 == arguments.size()) {
                error = std::string(name) + ": der Wert fehlt (siehe --help)";
                break;
            }
            value = arguments[++i];
        }
        // A problem from the reader ends the loop at the next condition check.
        error = option->read(name, value, reading);
    }
    // The default measures in Options stay unless some --measure was read.
    if (!reading.measures.empty())
        reading.options.measures = reading.measures;
    // On an error, the options read so far come back with it; the caller checks the error first.
    return {reading.options, error};
}

namespace {

// Escapes the hyphens of an option for roff, so that they print as hyphens.
std::string Roff(std::string_view text) {
    std::string escaped;
    for (char c : text) {
        // Backslash is doubled too, since roff treats it as the escape character.
        if (c == '-' || c == '\\')
            escaped += '\\';
        escaped += c;
    }
    return escaped;
}

} // namespace

std::string UsageText() {
    std::string text = R"(Aufruf: farbsuche-statistik [OPTIONEN]

Vergleicht die drei Bewertungsmaße der Farbsuche über viele Suchen. Jede Suche
läuft wie im Fenster: Start bei Mittelgrau, dann „Nächste Generation“, bis die
Farbe genügend genau gefunden ist oder die Obergrenze an Generationen erreicht ist.

Optionen:
)";
    // This is the width of the option column: "  --runs N" (10 characters) is padded to 23, and
    // the longest head, "  --max-generations N", has 21.
    constexpr std::size_t column = 23;
    for (const OptionRow& option : OptionTable()) {
        std::string head = "  " + std::string(option.name);
        if (!option.argument.empty())
            head += " " + std::string(option.argument);
        // resize pads short heads and would cut off any head longer than the column.
        head.resize(column, ' ');
        for (const std::string& line : option.help) {
            text += head + line + "\n";
            // Lines after the first get blanks instead of the head, so a two-line description
            // stays aligned.
            head.assign(column, ' ');
        }
    }
    return text + R"(
DATEI „-“ steht für die Standardausgabe. Eine Datei wird ganz oder gar nicht
geschrieben. Exit-Status: 0 bei Erfolg, 1 wenn das Schreiben scheitert,
2 bei falschen Argumenten.
)";
}

std::string ManualOptions() {
    std::string roff;
    for (const OptionRow& option : OptionTable()) {
        // .TP starts a tagged paragraph whose first line is the tag; the help lines follow as its
        // body.
        roff += ".TP\n";
        // .B sets the name bold. .BI alternates bold and italic, so the name is bold and the
        // quoted argument, with its leading space, is italic.
        roff += option.argument.empty()
                    ? ".B " + Roff(option.name) + "\n"
                    : ".BI " + Roff(option.name) + " \" " + std::string(option.argument) + "\"\n";
        for (const std::string& line : option.help)
            roff += line + "\n";
    }
    return roff;
}

} // namespace farbsuche::statistik
