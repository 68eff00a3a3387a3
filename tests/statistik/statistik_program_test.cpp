// SPDX-FileCopyrightText: 2026 Farbsuche contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// Runs farbsuche-statistik as a person would and checks what it prints and writes.
#include "experiment/experiment.h"
#include "experiment/measures.h"
#include "search/colour_search.h"
#include "tests/support/run_program.h"
#include "tests/support/search_to_the_end.h"

#include <QXmlStreamReader>

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <map>
#include <sstream>
#include <sys/stat.h>
#include <unistd.h>

namespace farbsuche::experiment {
namespace {

using farbsuche::testing::ProgramResult;
using farbsuche::testing::ReadFile;
using farbsuche::testing::TemporaryFolder;

// Passes no file size limit, so the program may write files of any size.
ProgramResult Statistik(const std::vector<std::string>& arguments) {
    return farbsuche::testing::RunProgram(STATISTIK_PROGRAM, arguments);
}

// std::getline yields no empty part after a final separator, so "a\nb\n" splits into {"a", "b"}.
// Empty parts between two separators are kept. The CSV size check depends on that final newline
// adding no element.
std::vector<std::string> Split(const std::string& text, char separator) {
    std::vector<std::string> parts;
    std::istringstream stream(text);
    for (std::string part; std::getline(stream, part, separator);)
        parts.push_back(part);
    return parts;
}

// The figures of one measure, worked out here from searches run in the test.
struct Expected {
    // runs counts the searches of this measure. foundAt holds the generation at which each found
    // search stopped, in run order until the test sorts it.
    int runs = 0;
    std::vector<int> foundAt;
};

// Writes one fixed decimal and turns the point into a comma, e.g. 12.34 gives "12.3" and then
// "12,3", matching the program's German figures.
std::string German(double value) {
    std::ostringstream text;
    text.setf(std::ios::fixed);
    text.precision(1);
    text << value;
    std::string result = text.str();
    std::replace(result.begin(), result.end(), '.', ',');
    return result;
}

// The table row of a measure, as the words after its caption.
std::vector<std::string> RowOf(const std::string& table, ScoreMeasure measure) {
    // Takes the first line that begins with the caption and splits the rest at whitespace. A share
    // such as "12,3 %" therefore becomes two words, which is why row[1] is the "%" sign and the
    // counts start at row[2].
    for (const std::string& line : Split(table, '\n')) {
        if (line.starts_with(MeasureCaption(measure))) {
            std::istringstream words(line.substr(MeasureCaption(measure).size()));
            std::vector<std::string> row;
            for (std::string word; words >> word;)
                row.push_back(word);
            return row;
        }
    }
    // Records a non-fatal failure and returns an empty row, so the caller's size assertion stops
    // that measure's checks.
    ADD_FAILURE() << "no row for " << MeasureCaption(measure) << " in\n" << table;
    return {};
}

// Runs the program once, then replays every search in-process with the same per-run seed and cap.
// The CSV must match line for line, and each table row must match figures worked out here.
TEST(StatistikProgram, TableAndCsvAgreeWithSearchesRunIndependently) {
    TemporaryFolder folder;
    const std::string csvPath = folder.Path() / "suchen.csv";
    const int runs = 150, cap = 200;
    const ProgramResult result =
        Statistik({"--runs", std::to_string(runs), "--seed", "11", "--max-generations",
                   std::to_string(cap), "--csv", csvPath});
    // Any other status stops the test, with the program's standard error as the message.
    ASSERT_EQ(result.status, 0) << result.err;

    std::map<ScoreMeasure, Expected> expected;
    std::vector<std::string> expectedCsv;
    // Measures are the outer loop and runs the inner one, in AllMeasures order. The CSV is
    // compared by position, so the program must write its lines in exactly this order.
    for (ScoreMeasure measure : AllMeasures) {
        for (int run = 0; run < runs; ++run) {
            // The seed of each run is derived from the base seed 11, the measure and the run
            // index. The CSV records it so that any single search can be replayed.
            const std::uint64_t seed = RunSeed(11, measure, run);
            const ColourSearch search = testing::SearchToTheEnd(measure, seed, cap);
            Expected& e = expected[measure];
            ++e.runs;
            if (search.IsFound())
                e.foundAt.push_back(search.Generation());
            std::ostringstream line;
            // Expected CSV line: measure name, run index, seed, target red, green and blue,
            // generations reached, and 1 if found or 0 if not.
            line << MeasureName(measure) << ',' << run << ',' << seed << ',' << search.Target().Red
                 << ',' << search.Target().Green << ',' << search.Target().Blue << ','
                 << search.Generation() << ',' << (search.IsFound() ? 1 : 0);
            expectedCsv.push_back(line.str());
        }
    }

    const std::vector<std::string> csv = Split(ReadFile(csvPath), '\n');
    // One header line plus one line per search, i.e. 3 measures times 150 runs plus 1 when
    // AllMeasures holds three.
    ASSERT_EQ(csv.size(), expectedCsv.size() + 1);
    EXPECT_EQ(csv[0], "messung,lauf,startwert,ziel_rot,ziel_gruen,ziel_blau,generationen,gefunden");
    for (std::size_t i = 0; i < expectedCsv.size(); ++i)
        ASSERT_EQ(csv[i + 1], expectedCsv[i]) << "line " << i + 2;

    // SCOPED_TRACE labels every failure below with the caption of the measure being checked.
    for (auto& [measure, e] : expected) {
        SCOPED_TRACE(MeasureCaption(measure));
        const std::vector<std::string> row = RowOf(result.out, measure);
        // Share found, "%", searches, found, mean, median, 90 %.
        ASSERT_GE(row.size(), 7u);
        // Sorting is needed before the median and the 90 % rank are taken by index.
        std::sort(e.foundAt.begin(), e.foundAt.end());
        const auto found = static_cast<int>(e.foundAt.size());
        // Share found, e.g. 75 of 150 gives 50.0, printed as "50,0".
        EXPECT_EQ(row[0], German(100.0 * found / runs));
        EXPECT_EQ(row[2], std::to_string(runs));
        EXPECT_EQ(row[3], std::to_string(found));
        // Mean, median and 90 % are only checked when at least one search was found, and every
        // index below stays valid for that reason.
        if (found > 0) {
            // Figures of fewer than half found are marked as such.
            const std::string mark = 2 * found < runs ? "²" : "";
            // e.g. 74 of 150 found: 148 < 150, so every figure carries "²". With 75 found, 150 <
            // 150 fails and no mark is added.
            double sum = 0;
            for (int g : e.foundAt)
                sum += g;
            EXPECT_EQ(row[4], German(sum / found) + mark);
            // An odd count takes the middle value. An even count averages the two middle values,
            // e.g. {3, 5, 8, 10} gives (5 + 8) / 2 = 6.5, printed "6,5".
            const double median = found % 2 == 1
                                      ? e.foundAt[found / 2]
                                      : (e.foundAt[found / 2 - 1] + e.foundAt[found / 2]) / 2.0;
            EXPECT_EQ(row[5], German(median) + mark);
            // Nearest rank: the smallest count that 90 % of the found searches did not exceed.
            int rank = 0;
            // Integer arithmetic finds ceil(0.9 × found) without floating rounding. For found = 10
            // the loop stops at rank 9 (90 ≥ 90). For found = 75 it stops at 68 (680 ≥ 675, while
            // 670 < 675). rank - 1 is then the index in the sorted list.
            while (10 * rank < 9 * found)
                ++rank;
            EXPECT_EQ(row[6], std::to_string(e.foundAt[rank - 1]) + mark);
        }
    }
}

// For 300 runs with seed 3, the first row after the "Maß" header must be the product measure and
// carry "schlechteste", and the next row must not.
TEST(StatistikProgram, TheWorstMeasureComesFirstAndIsMarked) {
    const ProgramResult result = Statistik({"--runs", "300", "--seed", "3"});
    ASSERT_EQ(result.status, 0) << result.err;
    const std::vector<std::string> lines = Split(result.out, '\n');
    const auto header = std::find_if(lines.begin(), lines.end(),
                                     [](const std::string& l) { return l.starts_with("Maß"); });
    ASSERT_NE(header, lines.end());
    EXPECT_TRUE(header[1].starts_with(MeasureCaption(ScoreMeasure::ProductOfDifferences)));
    EXPECT_NE(header[1].find("schlechteste"), std::string::npos);
    EXPECT_EQ(header[2].find("schlechteste"), std::string::npos);
}

// Two runs with the same seed write to the same paths. Standard output plus the CSV, and the SVG,
// must be byte-identical between them.
TEST(StatistikProgram, AnEqualSeedGivesEqualOutputAndAGivenSeedIsPrinted) {
    TemporaryFolder folder;
    // outputs[i][0] holds standard output followed by the CSV of run i, and outputs[i][1] holds
    // its SVG.
    std::string outputs[2][2];
    for (auto& output : outputs) {
        const ProgramResult result =
            Statistik({"--runs", "200", "--seed", "99", "--csv", folder.Path() / "a.csv", "--svg",
                       folder.Path() / "a.svg"});
        ASSERT_EQ(result.status, 0) << result.err;
        // Each file is read before the next run overwrites it.
        output[0] = result.out + ReadFile(folder.Path() / "a.csv");
        output[1] = ReadFile(folder.Path() / "a.svg");
    }
    EXPECT_EQ(outputs[0][0], outputs[1][0]);
    EXPECT_EQ(outputs[0][1], outputs[1][1]);
    // The combined text must mention "--seed 99" so a reader can repeat the run.
    EXPECT_NE(outputs[0][0].find("--seed 99"), std::string::npos);

    // Without --seed, the program picks a seed itself and still prints how to repeat the run.
    const ProgramResult unseeded = Statistik({"--runs", "5"});
    EXPECT_NE(unseeded.out.find("wiederholbar mit --seed "), std::string::npos);
}

// One polyline per measure shown: 3 by default, 1 with "quadrate", and 2 for "summe,produkt" even
// at the extreme of one run capped at one generation.
TEST(StatistikProgram, TheSvgIsWellFormedWithOneLinePerMeasure) {
    struct Case {
        std::vector<std::string> arguments;
        int lines;
    };
    const Case cases[] = {
        {{"--runs", "100", "--seed", "5"}, 3},
        {{"--runs", "100", "--seed", "5", "--measure", "quadrate"}, 1},
        {{"--runs", "1", "--max-generations", "1", "--measure", "summe,produkt"}, 2},
    };
    for (const Case& c : cases) {
        TemporaryFolder folder;
        std::vector<std::string> arguments = c.arguments;
        // Each case writes into its own fresh folder.
        arguments.insert(arguments.end(), {"--svg", folder.Path() / "plot.svg"});
        const ProgramResult result = Statistik(arguments);
        ASSERT_EQ(result.status, 0) << result.err;

        QXmlStreamReader xml(QByteArray::fromStdString(ReadFile(folder.Path() / "plot.svg")));
        int lines = 0, texts = 0;
        // Only start elements are counted. On malformed input readNext stops at an error, atEnd
        // becomes true and the loop ends, leaving hasError set.
        while (!xml.atEnd()) {
            if (xml.readNext() != QXmlStreamReader::StartElement)
                continue;
            lines += xml.name() == u"polyline";
            texts += xml.name() == u"text";
            if (xml.name() == u"polyline") {
                // No coordinate may be printed as "nan".
                EXPECT_FALSE(xml.attributes().value("points").contains(u"nan"));
            }
        }
        EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
        EXPECT_EQ(lines, c.lines);
        // More than five text elements are required, for axis labels and legend entries.
        EXPECT_GT(texts, 5) << "axes and legend are labelled";
    }
}

// message is a substring that the single line on standard error must contain.
struct BadCase {
    std::vector<std::string> arguments;
    const char* message;
};

// Each case must end with status 2, a one-line message and no standard output. The folder must
// stay empty, so no output file may be created when the command line is refused.
TEST(StatistikProgram, BadInputGetsAMessageStatus2AndNoFile) {
    TemporaryFolder folder;
    const std::string csv = folder.Path() / "x.csv";
    // Some bad options come after a valid --csv, so the program must read the whole command line
    // before opening any output. The last two cases name a file in a missing folder and a folder
    // itself.
    const BadCase cases[] = {
        {{"--runs", "zehn", "--csv", csv}, "--runs: „zehn“ ist keine ganze Zahl"},
        {{"--runs", "0", "--csv", csv}, "--runs: „0“ liegt außerhalb der Grenzen"},
        {{"--max-generations", "-3", "--svg", csv}, "--max-generations: „-3“"},
        {{"--measure", "alle", "--csv", csv}, "--measure: unbekanntes Maß „alle“"},
        {{"--csv", csv, "--tempo"}, "unbekannte Option „--tempo“"},
        {{"--csv", csv, "--seed"}, "--seed: der Wert fehlt"},
        {{"--csv", csv, "--svg", folder.Path() / "fehlt" / "x.svg"}, "--svg: „"},
        {{"--csv", folder.Path()}, "das ist ein Ordner"},
    };
    for (const BadCase& c : cases) {
        const ProgramResult result = Statistik(c.arguments);
        EXPECT_EQ(result.status, 2) << c.message;
        EXPECT_NE(result.err.find(c.message), std::string::npos) << result.err;
        // Exactly one newline, i.e. a single message line.
        EXPECT_EQ(std::count(result.err.begin(), result.err.end(), '\n'), 1) << result.err;
        EXPECT_EQ(result.out, "");
        EXPECT_TRUE(folder.Entries().empty()) << c.message;
    }
}

// A 1 MB file of '#' must be fully replaced by a 3-run report, with no '#' left over from a
// shorter write. Only alt.csv may remain, so no temporary file is left beside it.
TEST(StatistikProgram, AnExistingFileIsReplacedWholeAndNothingIsLeftBeside) {
    TemporaryFolder folder;
    const auto csv = folder.Path() / "alt.csv";
    // The temporary stream is flushed and closed at the end of this statement, before the program
    // runs.
    std::ofstream(csv) << std::string(1000000, '#');
    const ProgramResult result = Statistik({"--runs", "3", "--csv", csv});
    ASSERT_EQ(result.status, 0) << result.err;
    EXPECT_TRUE(ReadFile(csv).starts_with("messung,"));
    EXPECT_EQ(ReadFile(csv).find('#'), std::string::npos);
    EXPECT_EQ(folder.Entries(), std::vector<std::string>{"alt.csv"});
}

TEST(StatistikProgram, LinksAreFollowedAndPermissionsKept) {
    TemporaryFolder folder;
    const auto& dir = folder.Path();
    // A umask of 022 makes the expected mode of a new file 0666 & ~022 = 0644. It is restored
    // after the runs.
    const mode_t oldMask = ::umask(022);
    std::ofstream(dir / "ziel.csv") << "alt\n";
    std::filesystem::permissions(dir / "ziel.csv", std::filesystem::perms(0640));
    // A relative link target is resolved from the link's folder, so verweis.csv names ziel.csv
    // beside it.
    std::filesystem::create_symlink("ziel.csv", dir / "verweis.csv");
    std::filesystem::create_directory(dir / "unten");
    // This link dangles: unten/neu.csv does not exist until the program writes through it.
    std::filesystem::create_symlink("unten/neu.csv", dir / "ins-leere.csv");

    // Three cases: writing through a link to an existing file, through a dangling link, and to a
    // new name.
    for (const char* path : {"verweis.csv", "ins-leere.csv", "frisch.csv"}) {
        const ProgramResult result =
            Statistik({"--runs", "2", "--seed", "1", "--csv", (dir / path).string()});
        EXPECT_EQ(result.status, 0) << path << ": " << result.err;
    }
    ::umask(oldMask);
    // lstat reports a link itself, not its target. Its result is not checked, and the zeroed
    // status then gives mode 0, which fails the S_ISLNK checks.
    const auto mode = [](const std::filesystem::path& path) {
        struct stat status {};
        ::lstat(path.c_str(), &status);
        return status.st_mode;
    };
    // Links stay links; the files they name get the report.
    EXPECT_TRUE(S_ISLNK(mode(dir / "verweis.csv")));
    EXPECT_TRUE(S_ISLNK(mode(dir / "ins-leere.csv")));
    EXPECT_TRUE(ReadFile(dir / "ziel.csv").starts_with("messung,"));
    EXPECT_TRUE(ReadFile(dir / "unten/neu.csv").starts_with("messung,"));
    // A replaced file keeps its permissions; a new one gets 0666 less the umask.
    EXPECT_EQ(mode(dir / "ziel.csv") & 07777, 0640u);
    EXPECT_EQ(mode(dir / "frisch.csv") & 07777, 0644u);
}

// Root ignores mode bits, so the refusal can only be checked for other users. A 0444 file must
// give status 2 and keep its old content.
TEST(StatistikProgram, AFileTheUserMayNotWriteIsRefusedAndKept) {
    if (::geteuid() == 0)
        GTEST_SKIP() << "root may write any file";
    TemporaryFolder folder;
    const auto csv = folder.Path() / "geschuetzt.csv";
    std::ofstream(csv) << "alt\n";
    std::filesystem::permissions(csv, std::filesystem::perms(0444));
    const ProgramResult result = Statistik({"--runs", "2", "--csv", csv.string()});
    EXPECT_EQ(result.status, 2);
    EXPECT_NE(result.err.find("keine Schreibrechte"), std::string::npos) << result.err;
    EXPECT_EQ(ReadFile(csv), "alt\n");
}

// A device must be written in place. /dev/null accepts the report, while /dev/full fails with
// status 1, a write failure rather than a bad-input refusal. Both must still be character devices
// afterwards.
TEST(StatistikProgram, DevicesAreWrittenDirectlyAndNeverReplaced) {
    const ProgramResult toNull = Statistik({"--runs", "3", "--csv", "/dev/null"});
    EXPECT_EQ(toNull.status, 0) << toNull.err;

    const ProgramResult toFull = Statistik({"--runs", "3", "--svg", "/dev/full"});
    EXPECT_EQ(toFull.status, 1);
    EXPECT_NE(toFull.err.find("--svg: „/dev/full“ wurde nicht geschrieben"), std::string::npos)
        << toFull.err;

    for (const char* device : {"/dev/null", "/dev/full"}) {
        struct stat status {};
        ASSERT_EQ(::stat(device, &status), 0);
        EXPECT_TRUE(S_ISCHR(status.st_mode)) << device << " was replaced";
    }
}

// "-" sends the CSV to standard output after the table, so its header follows a newline. Standard
// error is a file here, so no progress line may appear.
TEST(StatistikProgram, ADashWritesToStandardOutput) {
    const ProgramResult result = Statistik({"--runs", "2", "--seed", "1", "--csv", "-"});
    ASSERT_EQ(result.status, 0) << result.err;
    EXPECT_NE(result.out.find("\nmessung,lauf,"), std::string::npos);
    EXPECT_EQ(result.err, "") << "no progress line when standard error is not a terminal";
}

// Help must name every option and the "1 bis 1000000" range, and --version must start with the
// program name and a space.
TEST(StatistikProgram, HelpAndVersion) {
    const ProgramResult help = Statistik({"--help"});
    EXPECT_EQ(help.status, 0);
    for (const char* option :
         {"--runs", "--max-generations", "--seed", "--measure", "--csv", "--svg", "1 bis 1000000"})
        EXPECT_NE(help.out.find(option), std::string::npos) << option;
    const ProgramResult version = Statistik({"--version"});
    EXPECT_EQ(version.status, 0);
    EXPECT_TRUE(version.out.starts_with("farbsuche-statistik ")) << version.out;
}

} // namespace
} // namespace farbsuche::experiment
