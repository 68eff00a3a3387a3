// SPDX-FileCopyrightText: 2026 Farbsuche contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tools/statistik/messages.h"
#include "tools/statistik/options.h"

#include <gtest/gtest.h>

#include <cctype>
#include <string>
#include <vector>

namespace farbsuche::statistik {
namespace {

// Taking a vector lets each test write the arguments as a brace list of string literals.
ParsedOptions Parse(std::vector<std::string_view> arguments) {
    return ParseOptions(arguments);
}

TEST(ParseOptions, DefaultsWithoutArguments) {
    // Without arguments the defaults are 1000 searches per measure, at most 1000 generations, no
    // seed, all three measures, no CSV or SVG file, and the machine CSV form.
    const ParsedOptions parsed = Parse({});
    ASSERT_FALSE(parsed.error) << *parsed.error;
    EXPECT_EQ(parsed.options.runs, 1000);
    EXPECT_EQ(parsed.options.maxGenerations, 1000);
    EXPECT_FALSE(parsed.options.seed);
    EXPECT_EQ(parsed.options.measures.size(), 3u);
    EXPECT_FALSE(parsed.options.csvPath);
    EXPECT_FALSE(parsed.options.svgPath);
    EXPECT_EQ(parsed.options.csvForm, experiment::CsvForm::Machine);
}

TEST(ParseOptions, ValuesFollowAsTheNextArgumentOrAfterAnEqualsSign) {
    const ParsedOptions parsed = Parse(
        {"--runs", "5", "--max-generations=1000000", "--seed=9007199254740991", "--measure",
         "produkt,summe", "--measure=produkt", "--csv", "-", "--svg=a b.svg", "--csv-deutsch"});
    ASSERT_FALSE(parsed.error) << *parsed.error;
    EXPECT_EQ(parsed.options.runs, 5);
    EXPECT_EQ(parsed.options.maxGenerations, 1000000);
    EXPECT_EQ(parsed.options.seed, 9007199254740991ULL);
    EXPECT_EQ(parsed.options.measures,
              (std::vector{ScoreMeasure::ProductOfDifferences, ScoreMeasure::SumOfDifferences}));
    EXPECT_EQ(parsed.options.csvPath, "-");
    EXPECT_EQ(parsed.options.svgPath, "a b.svg");
    EXPECT_EQ(parsed.options.csvForm, experiment::CsvForm::German);
}

TEST(ParseOptions, HelpWinsOverEverythingAfterIt) {
    // Only the help flag is checked here, not whether the later bad --runs value is reported.
    EXPECT_TRUE(Parse({"--help", "--runs", "zero"}).options.help);
    EXPECT_TRUE(Parse({"--version"}).options.version);
}

struct BadCase {
    std::vector<std::string_view> arguments;
    const char* message;
};

TEST(ParseOptions, BadArgumentsGetOneMessageNamingTheOptionAndWhatIsAllowed) {
    const std::string huge(100000, 'x');
    // A number too big for an integer type is reported as not a whole number rather than out of
    // range; 18446744073709551616 is 2^64. Messages are matched by their start, and the
    // 100000-character value is cut to 40 characters and an ellipsis.
    const BadCase cases[] = {
        {{"--runs", "abc"}, "--runs: „abc“ ist keine ganze Zahl (erlaubt: 1 bis 1000000)"},
        {{"--runs=0"}, "--runs: „0“ liegt außerhalb der Grenzen (erlaubt: 1 bis 1000000)"},
        {{"--runs", "-5"}, "--runs: „-5“ liegt außerhalb der Grenzen (erlaubt: 1 bis 1000000)"},
        {{"--runs", "1000001"}, "--runs: „1000001“ liegt außerhalb der Grenzen"},
        {{"--runs", "99999999999999999999999"},
         "--runs: „99999999999999999999999“ ist keine ganze Zahl"},
        {{"--runs", "12x"}, "--runs: „12x“ ist keine ganze Zahl"},
        {{"--runs", ""}, "--runs: „“ ist keine ganze Zahl"},
        {{"--max-generations", "0"}, "--max-generations: „0“ liegt außerhalb der Grenzen"},
        {{"--seed", "-1"},
         "--seed: „-1“ ist kein Startwert. Ein Startwert ist eine ganze Zahl von 0 bis "
         "9007199254740991."},
        {{"--seed", "9007199254740992"}, "--seed: „9007199254740992“ ist kein Startwert."},
        {{"--seed", "18446744073709551616"}, "--seed: „18446744073709551616“ ist kein Startwert."},
        {{"--measure", "summe,würfel"},
         "--measure: unbekanntes Maß „würfel“ (erlaubt: summe, quadrate, produkt)"},
        {{"--measure", "summe,"}, "--measure: unbekanntes Maß „“"},
        {{"--runs"}, "--runs: der Wert fehlt"},
        {{"--csv"}, "--csv: der Wert fehlt"},
        {{"--svg="}, "--svg: der Dateiname fehlt"},
        {{"--rnus", "5"}, "unbekannte Option „--rnus“ (siehe --help)"},
        {{"--version=2"}, "--version: nimmt keinen Wert"},
        {{"-r"}, "unerwartetes Argument „-r“"},
        {{"runs"}, "unerwartetes Argument „runs“"},
        {{"--runs", huge},
         "--runs: „xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx…“ ist keine ganze Zahl"},
    };
    for (const auto& c : cases) {
        const ParsedOptions parsed = Parse(c.arguments);
        ASSERT_TRUE(parsed.error);
        EXPECT_TRUE(parsed.error->starts_with(c.message))
            << "got: " << *parsed.error << "\nwanted: " << c.message;
        // Even the huge value must give a message under 200 bytes.
        EXPECT_LT(parsed.error->size(), 200u);
    }
}

// A whole number written out in digits, plus one, in digits: the limits reach
// past what an integer type holds.
std::string OneMore(std::string digits) {
    // Works from the right: each 9 becomes 0 and carries, and the first other digit goes up by one
    // and ends it; all nines, as "999", become "1000".
    for (auto it = digits.rbegin(); it != digits.rend(); ++it) {
        if (*it != '9') {
            ++*it;
            return digits;
        }
        *it = '0';
    }
    return "1" + digits;
}

// The figures --help states for an option, in order: from its name up to the
// next option.
std::vector<std::string> StatedFigures(const std::string& usage, const std::string& option) {
    // Two spaces before and one after the option keep --runs from matching inside a longer name;
    // the section ends where the next indented option line starts.
    const std::size_t start = usage.find("  " + option + " ");
    const std::size_t end = usage.find("\n  --", start + 1);
    std::vector<std::string> figures;
    std::string figure;
    // The appended space flushes a figure at the very end. Figures break at any non-digit, so the
    // help text must write these limits without thousands separators, since "1.000.000" would read
    // as three figures.
    for (char c : usage.substr(start, end - start) + " ") {
        if (std::isdigit(static_cast<unsigned char>(c))) {
            figure += c;
        } else if (!figure.empty()) {
            figures.push_back(figure);
            figure.clear();
        }
    }
    return figures;
}

TEST(UsageText, StatesTheDefaultsAndTheEdgesThatTheParserEnforces) {
    struct Case {
        const char* option;
        // What --help states, in its order: the default (if any), the smallest and
        // the largest value allowed.
        std::vector<std::string> stated;
        const char* smallestRefused;
        int Options::*setting; // the stated default is the parser's; none for the seed
    };
    const Case cases[] = {
        {"--runs", {"1000", "1", "1000000"}, "0", &Options::runs},
        {"--max-generations", {"1000", "1", "1000000"}, "0", &Options::maxGenerations},
        {"--seed", {"0", "9007199254740991"}, "-1", nullptr},
    };
    const std::string usage = UsageText();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.option);
        const std::vector<std::string> stated = StatedFigures(usage, c.option);
        ASSERT_EQ(stated, c.stated) << usage;
        const std::string option = c.option;
        // Smallest and largest are the last two figures, whether or not a default comes first.
        const std::string smallest = stated[stated.size() - 2], largest = stated.back();
        for (const std::string& accepted : {smallest, largest})
            EXPECT_FALSE(Parse({option, accepted}).error) << accepted << " is refused";
        // The value below the smallest is given per option because it may need a sign; the one
        // above the largest is built in digits.
        for (const std::string& refused : {std::string(c.smallestRefused), OneMore(largest)})
            EXPECT_TRUE(Parse({option, refused}).error) << refused << " is accepted";
        if (c.setting) {
            // The default the parser sets must be the first figure --help states for the option.
            EXPECT_EQ(std::to_string(Parse({}).options.*c.setting), stated.front());
        }
    }
}

TEST(Quoted, CutsLongTextWithoutSplittingACharacter) {
    EXPECT_EQ(Quoted("abc"), "„abc“");
    // The ü takes two bytes in UTF-8, bytes 40 and 41. Under the 40-byte cut that the huge case
    // shows, it is dropped whole and the text ends after the 39 a's.
    const std::string text = std::string(39, 'a') + "ü" + "rest";
    EXPECT_EQ(Quoted(text), "„" + std::string(39, 'a') + "…“");
}

} // namespace
} // namespace farbsuche::statistik
