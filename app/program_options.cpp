// SPDX-FileCopyrightText: 2026 Farbsuche contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/program_options.h"

#include "experiment/command_line.h"
#include "experiment/start_value.h"

#include <algorithm>
#include <iterator>

namespace farbsuche {

namespace {

// Qt's own options that take the next argument as their value: QApplication's,
// QGuiApplication's and those of its X11 platform.
constexpr std::string_view QtOptionsWithValues[] = {
    "-display",
    "-geometry",
    "-name",
    "-platform",
    "-platformpluginpath",
    "-platformtheme",
    "-plugin",
    "-qwindowgeometry",
    "-qwindowicon",
    "-qwindowtitle",
    "-session",
    "-style",
    "-stylesheet",
    "-title",
    "-visual",
};

bool TakesAValue(std::string_view argument) {
    return std::find(std::begin(QtOptionsWithValues), std::end(QtOptionsWithValues), argument) !=
           std::end(QtOptionsWithValues);
}

std::optional<std::string> ReadSeed(std::string_view text, ProgramOptions& options) {
    options.seed = experiment::ReadStartValue(text);
    if (options.seed)
        return std::nullopt;
    return "--seed: " + experiment::CheckStartValue(text).why;
}

} // namespace

ParsedProgramOptions ParseProgramOptions(std::span<const std::string_view> arguments) {
    ParsedProgramOptions parsed;
    for (std::size_t i = 0; i < arguments.size() && !parsed.error; ++i) {
        const std::string_view argument = arguments[i];
        if (argument == "--help" || argument == "-h") {
            parsed.options.help = true;
            return parsed;
        }
        if (argument == "--version") {
            parsed.options.version = true;
        } else if (argument.starts_with("--seed=")) {
            parsed.error = ReadSeed(argument.substr(7), parsed.options);
        } else if (argument == "--seed") {
            if (i + 1 == arguments.size())
                parsed.error = "--seed: der Wert fehlt (siehe --help)";
            else
                parsed.error = ReadSeed(arguments[++i], parsed.options);
        } else if (argument.starts_with("--")) {
            parsed.error = "unbekannte Option " +
                           experiment::Quoted(argument.substr(0, argument.find('='))) +
                           " (siehe --help)";
        } else if (TakesAValue(argument)) {
            ++i; // Qt's option and its value, such as -style fusion
        } else if (!argument.starts_with("-")) {
            parsed.error =
                "unerwartetes Argument " + experiment::Quoted(argument) + " (siehe --help)";
        }
        // Any other option is Qt's (-reverse, -sync …) and goes on to it.
    }
    return parsed;
}

std::string ProgramUsage() {
    return "Aufruf: farbsuche [--seed S]\n"
           "\n"
           "Farbsuche zeigt in einem Fenster die Suche nach einer Farbe durch Mutation\n"
           "und Auslese.\n"
           "\n"
           "Optionen:\n"
           "  --seed S     die erste Suche mit diesem Startwert beginnen (" +
           experiment::StartValueRange() +
           ");\n"
           "               derselbe Startwert gibt dieselbe Zielfarbe\n"
           "  --help       diese Hilfe zeigen\n"
           "  --version    die Version zeigen\n"
           "\n"
           "Exit-Status: 0 bei Erfolg, 1 ohne grafische Oberfläche, 2 bei falschen Argumenten.\n";
}

} // namespace farbsuche
