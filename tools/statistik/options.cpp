// SPDX-FileCopyrightText: 2026 Farbsuche contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "options.h"

#include "measures.h"
#include "messages.h"

#include <algorithm>
#include <charconv>

namespace farbsuche::statistik {

namespace {

template <class Number> std::optional<Number> WholeNumber(std::string_view text) {
    Number value{};
    const auto [end, status] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || status != std::errc{} || end != text.data() + text.size())
        return std::nullopt;
    return value;
}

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

ArgumentProblem Seed(std::string_view text, std::optional<std::uint64_t>& target) {
    target = WholeNumber<std::uint64_t>(text);
    if (!target)
        return "--seed: " + Quoted(text) +
               " ist keine ganze Zahl (erlaubt: 0 bis 18446744073709551615)";
    return std::nullopt;
}

ArgumentProblem Measures(std::string_view text, bool first, std::vector<ScoreMeasure>& target) {
    if (first)
        target.clear();
    std::size_t start = 0;
    while (start <= text.size()) {
        const std::size_t comma = std::min(text.find(',', start), text.size());
        const std::string_view name = text.substr(start, comma - start);
        const auto measure = experiment::MeasureNamed(name);
        if (!measure)
            return "--measure: unbekanntes Maß " + Quoted(name) +
                   " (erlaubt: summe, quadrate, produkt)";
        if (std::find(target.begin(), target.end(), *measure) == target.end())
            target.push_back(*measure);
        start = comma + 1;
    }
    return std::nullopt;
}

ArgumentProblem Path(std::string_view option, std::string_view text,
                     std::optional<std::string>& target) {
    if (text.empty())
        return std::string(option) + ": der Dateiname fehlt (- steht für die Standardausgabe)";
    target = std::string(text);
    return std::nullopt;
}

} // namespace

ParsedOptions ParseOptions(std::span<const std::string_view> arguments) {
    ParsedOptions parsed;
    Options& options = parsed.options;
    bool measuresGiven = false;
    for (std::size_t i = 0; i < arguments.size() && !parsed.error; ++i) {
        const std::string_view argument = arguments[i];
        if (argument == "--help" || argument == "-h") {
            options.help = true;
            return parsed;
        }
        if (argument == "--version") {
            options.version = true;
            continue;
        }
        if (!argument.starts_with("--")) {
            parsed.error = "unerwartetes Argument " + Quoted(argument) + " (siehe --help)";
            break;
        }
        const std::size_t equals = argument.find('=');
        const std::string_view name = argument.substr(0, equals);
        const bool known = name == "--runs" || name == "--max-generations" || name == "--seed" ||
                           name == "--measure" || name == "--csv" || name == "--svg";
        if (!known) {
            parsed.error = "unbekannte Option " + Quoted(name) + " (siehe --help)";
            break;
        }
        std::string_view value;
        if (equals != std::string_view::npos) {
            value = argument.substr(equals + 1);
        } else if (i + 1 < arguments.size()) {
            value = arguments[++i];
        } else {
            parsed.error = std::string(name) + ": der Wert fehlt (siehe --help)";
            break;
        }
        if (name == "--runs") {
            parsed.error = BoundedInt(name, value, MaxRuns, options.runs);
        } else if (name == "--max-generations") {
            parsed.error = BoundedInt(name, value, MaxGenerationsLimit, options.maxGenerations);
        } else if (name == "--seed") {
            parsed.error = Seed(value, options.seed);
        } else if (name == "--measure") {
            parsed.error = Measures(value, !measuresGiven, options.measures);
            measuresGiven = true;
        } else if (name == "--csv") {
            parsed.error = Path(name, value, options.csvPath);
        } else {
            parsed.error = Path(name, value, options.svgPath);
        }
    }
    return parsed;
}

namespace {

// One option as --help and the manual page describe it; each line of text is
// one line of --help.
struct OptionHelp {
    std::string_view name;
    std::string_view argument;
    std::vector<std::string> text;
};

std::vector<OptionHelp> OptionHelps() {
    const std::string runs = std::to_string(experiment::DefaultRuns);
    const std::string cap = std::to_string(experiment::DefaultMaxGenerations);
    return {
        {"--runs", "N", {"Suchen je Maß (Vorgabe " + runs + ", erlaubt 1 bis 1000000)"}},
        {"--max-generations",
         "N",
         {"höchstens N Generationen je Suche", "(Vorgabe " + cap + ", erlaubt 1 bis 1000000)"}},
        {"--seed",
         "S",
         {"Startwert, damit ein Lauf genau wiederholbar ist",
          "(0 bis 18446744073709551615; Vorgabe: aus der Uhr, wird ausgegeben)"}},
        {"--measure",
         "NAMEN",
         {"nur diese Maße, durch Kommas getrennt: summe, quadrate, produkt",
          "(Vorgabe: alle drei)"}},
        {"--csv", "DATEI", {"jede Suche als eine Zeile CSV in DATEI schreiben"}},
        {"--svg", "DATEI", {"eine Grafik der gefundenen Anteile je Generation als SVG schreiben"}},
        {"--help", "", {"diese Hilfe zeigen"}},
        {"--version", "", {"die Version zeigen"}},
    };
}

// Escapes the hyphens of an option for roff, so that they print as hyphens.
std::string Roff(std::string_view text) {
    std::string escaped;
    for (char c : text) {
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
    constexpr std::size_t column = 23;
    for (const OptionHelp& option : OptionHelps()) {
        std::string head = "  " + std::string(option.name);
        if (!option.argument.empty())
            head += " " + std::string(option.argument);
        head.resize(column, ' ');
        for (const std::string& line : option.text) {
            text += head + line + "\n";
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
    for (const OptionHelp& option : OptionHelps()) {
        roff += ".TP\n";
        roff += option.argument.empty()
                    ? ".B " + Roff(option.name) + "\n"
                    : ".BI " + Roff(option.name) + " \" " + std::string(option.argument) + "\"\n";
        for (const std::string& line : option.text)
            roff += line + "\n";
    }
    return roff;
}

} // namespace farbsuche::statistik
