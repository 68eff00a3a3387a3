// SPDX-FileCopyrightText: 2026 Farbsuche contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// farbsuche's command line: a start value, help and version, and one German line
// with status 2 for anything else, before any display is needed.
#include "app/program_options.h"
#include "tests/support/run_program.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace farbsuche {
namespace {

// An empty argument list gives no start value. The separated and the "=" forms parse alike.
// 9007199254740991, that is 2^53 - 1, is the largest value accepted. Qt's "-platform offscreen"
// pair is passed over without an error.
TEST(ParseProgramOptions, AStartValueInEitherFormAndQtsOwnOptionsLeftAlone) {
    struct Case {
        std::vector<std::string_view> arguments;
        std::optional<std::uint64_t> seed;
    };
    const Case cases[] = {
        {{}, std::nullopt},
        {{"--seed", "4711"}, 4711},
        {{"--seed=0"}, 0},
        {{"--seed", "9007199254740991"}, 9007199254740991ULL},
        {{"-platform", "offscreen", "--seed", "7"}, 7},
    };
    for (const Case& c : cases) {
        const ParsedProgramOptions parsed = ParseProgramOptions(c.arguments);
        // gtest streams the message only when the expectation fails, that is only when an error is
        // set, so the dereference always has a value to read.
        EXPECT_FALSE(parsed.error) << *parsed.error;
        EXPECT_EQ(parsed.options.seed, c.seed);
    }
}

// Starts the built program as its own process, so the test sees the real exit status and both
// streams. Every case expects status 2 and an empty standard output.
TEST(FarbsucheProgram, ABadArgumentGetsOneGermanLineAndStatus2WithoutADisplay) {
    struct Case {
        std::vector<std::string> arguments;
        const char* line;
    };
    // The sentence shared by the cases whose value is malformed. It follows the echoed value on
    // standard error.
    const std::string allowed =
        " ist kein Startwert. Ein Startwert ist eine ganze Zahl von 0 bis 9007199254740991.\n";
    // The rejected values are non-digits, a sign, 2^53 and 2^64 (each one past an accepted limit),
    // a fraction and an empty value. A 5000-digit value is echoed shortened and ends in an
    // ellipsis.
    const Case cases[] = {
        {{"--seed", "abc"}, "farbsuche: --seed: „abc“"},
        {{"--seed", "-1"}, "farbsuche: --seed: „-1“"},
        {{"--seed", "9007199254740992"}, "farbsuche: --seed: „9007199254740992“"},
        {{"--seed", "18446744073709551616"}, "farbsuche: --seed: „18446744073709551616“"},
        {{"--seed", "4711.5"}, "farbsuche: --seed: „4711.5“"},
        {{"--seed="}, "farbsuche: --seed: „“"},
        {{"--seed", std::string(5000, '9')},
         "farbsuche: --seed: „9999999999999999999999999999999999999999…“"},
        {{"--seed"}, "farbsuche: --seed: der Wert fehlt (siehe --help)\n"},
        {{"--sed", "5"}, "farbsuche: unbekannte Option „--sed“ (siehe --help)\n"},
        {{"--seed", "4711", "hallo"}, "farbsuche: unerwartetes Argument „hallo“ (siehe --help)\n"},
    };
    for (const Case& c : cases) {
        // Names the case in any failure reported from the rest of this iteration.
        SCOPED_TRACE(c.line);
        const testing::ProgramResult result = testing::RunProgram(FARBSUCHE_PROGRAM, c.arguments);
        EXPECT_EQ(result.status, 2);
        const std::string line = c.line;
        // A line that already ends in a newline is a whole message (missing value, unknown option,
        // stray word). Every other line gets the allowed-range sentence appended.
        const std::string expected = line.back() == '\n' ? line : line + allowed;
        EXPECT_EQ(result.err, expected);
        EXPECT_EQ(result.out, "");
    }
}

// A word that belongs to no option is named in the error, even a bare number. "-style" takes the
// next word as its value, while "-reverse" takes none, so a "hallo" after it is still a stray
// argument.
TEST(ParseProgramOptions, AStrayWordIsNamedAndQtsOptionsKeepTheirValues) {
    struct Case {
        std::vector<std::string_view> arguments;
        const char* error; // none: accepted
    };
    const Case cases[] = {
        {{"-style", "fusion", "--seed", "4711"}, nullptr},
        {{"-platform", "offscreen", "-reverse"}, nullptr},
        {{"hallo"}, "unerwartetes Argument „hallo“ (siehe --help)"},
        {{"4711"}, "unerwartetes Argument „4711“ (siehe --help)"},
        {{"-reverse", "hallo"}, "unerwartetes Argument „hallo“ (siehe --help)"},
        {{"--seed", "7", "hallo"}, "unerwartetes Argument „hallo“ (siehe --help)"},
    };
    for (const Case& c : cases) {
        const ParsedProgramOptions parsed = ParseProgramOptions(c.arguments);
        // value_or("") turns "no error" into an empty string, so accepted and rejected cases share
        // one expectation. The first argument labels a failure.
        EXPECT_EQ(parsed.error.value_or(""), c.error ? c.error : "") << c.arguments.front();
    }
}

TEST(FarbsucheProgram, HelpAndVersionNeedNoDisplay) {
    // Help helps whatever follows it, a wrong value included.
    for (const std::vector<std::string>& arguments : std::vector<std::vector<std::string>>{
             {"--help"}, {"-h"}, {"--help", "--seed", "abc"}, {"--help", "--sed=5"}}) {
        SCOPED_TRACE(arguments.back());
        const testing::ProgramResult help = testing::RunProgram(FARBSUCHE_PROGRAM, arguments);
        EXPECT_EQ(help.status, 0);
        EXPECT_EQ(help.err, "");
        // Help goes to standard output with status 0. The usage line comes first, and each option
        // and the seed's range appear somewhere below it.
        EXPECT_TRUE(help.out.starts_with("Aufruf: farbsuche [--seed S]\n")) << help.out;
        for (const char* option : {"--seed S", "--help", "--version"})
            EXPECT_NE(help.out.find(option), std::string::npos) << option;
        EXPECT_NE(help.out.find("(0 bis 9007199254740991)"), std::string::npos) << help.out;
    }
    // The first line names the program, the package and the version.
    const testing::ProgramResult version = testing::RunProgram(FARBSUCHE_PROGRAM, {"--version"});
    EXPECT_EQ(version.status, 0);
    EXPECT_TRUE(version.out.starts_with("farbsuche (Farbsuche) 1.0.0\n")) << version.out;
}

} // namespace
} // namespace farbsuche
