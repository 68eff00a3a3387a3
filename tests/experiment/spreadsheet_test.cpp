// SPDX-FileCopyrightText: 2026 Farbsuche contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// The saved CSV files opened by a real spreadsheet under German settings:
// LibreOffice Calc converts them to a flat OpenDocument file, whose cells say
// whether Calc took each figure as a number or as text.
#include "experiment/comparison_report.h"
#include "experiment/csv_report.h"
#include "experiment/history.h"
#include "tests/experiment/hand_made.h"
#include "tests/support/run_program.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace farbsuche::experiment {
namespace {

using namespace testing;
using farbsuche::testing::ProgramResult;
using farbsuche::testing::ReadFile;
using farbsuche::testing::RunProgram;
using farbsuche::testing::TemporaryFolder;

constexpr const char* Calc = "/usr/bin/soffice";

// A cell as Calc read it: "float 0.25", or "string Maß" for text.
using Row = std::vector<std::string>;

// The value of a tag's attribute, empty when it has none.
std::string Attribute(const std::string& tag, const std::string& name) {
    const std::size_t at = tag.find(" " + name + "=\"");
    if (at == std::string::npos)
        return {};
    const std::size_t start = at + name.size() + 3;
    return tag.substr(start, tag.find('"', start) - start);
}

// The rows of the first sheet of a flat OpenDocument spreadsheet, each cell as
// its type and its value, or its text for a string.
std::vector<Row> Cells(const std::string& fods) {
    std::vector<Row> rows;
    for (std::size_t row = fods.find("<table:table-row"); row != std::string::npos;
         row = fods.find("<table:table-row", row + 1)) {
        const std::size_t rowEnd = fods.find("</table:table-row>", row);
        Row cells;
        for (std::size_t cell = fods.find("<table:table-cell", row); cell < rowEnd;
             cell = fods.find("<table:table-cell", cell + 1)) {
            const std::string tag = fods.substr(cell, fods.find('>', cell) - cell);
            const std::string type = Attribute(tag, "office:value-type");
            if (type.empty())
                continue;
            const std::size_t text = fods.find("<text:p>", cell) + 8;
            const std::string value = type == "string"
                                          ? fods.substr(text, fods.find('<', text) - text)
                                          : Attribute(tag, "office:value");
            const std::string repeated = Attribute(tag, "table:number-columns-repeated");
            cells.insert(cells.end(), repeated.empty() ? 1 : std::stoi(repeated),
                         type + " " + value);
        }
        rows.push_back(cells);
    }
    return rows;
}

class GermanSpreadsheet : public ::testing::Test {
protected:
    void SetUp() override {
        if (!std::filesystem::exists(Calc))
            GTEST_SKIP() << "LibreOffice Calc is not installed (scripts/setup test installs "
                            "libreoffice-calc-nogui)";
    }

    // Opens the CSV with separators (character codes, "59" the semicolon alone),
    // as a teacher's Calc offers for this file, under the German locale, which
    // decides how figures are read.
    std::vector<Row> Open(const std::string& name, const std::string& csv,
                          const std::string& separators = "59") {
        const std::filesystem::path path = folder_.Path() / (name + ".csv");
        std::ofstream(path, std::ios::binary) << csv;
        const ProgramResult result =
            RunProgram("/usr/bin/env",
                       {"LANG=de_DE.UTF-8", "LC_ALL=de_DE.UTF-8", Calc,
                        "-env:UserInstallation=file://" + (folder_.Path() / "profil").string(),
                        "--headless", "--infilter=CSV:" + separators + ",34,76,1", "--convert-to",
                        "fods", "--outdir", folder_.Path().string(), path.string()});
        EXPECT_EQ(result.status, 0) << result.err;
        return Cells(ReadFile(folder_.Path() / (name + ".fods")));
    }

private:
    TemporaryFolder folder_;
};

// Calc's import dialog ticks Tab, comma and semicolon together by default: a
// decimal comma must not split a figure there, nor with the semicolon alone.
TEST_F(GermanSpreadsheet, EveryFigureOfTheGermanFormIsANumber) {
    const Experiment experiment{{Sum, Product}, 4, 1000, 4711};
    const auto outcomes = Joined({Runs(Sum, {8, 2, 6, 4}), Runs(Product, {0, 0, 0, 3})});
    for (const std::string separators : {"59", "9/44/59"}) {
        SCOPED_TRACE(separators);
        const std::vector<Row> summary =
            Open("zusammenfassung",
                 FormatSummaryCsv(BuildReport(experiment, outcomes), experiment, CsvForm::German),
                 separators);
        ASSERT_EQ(summary.size(), 3u);
        EXPECT_EQ(summary[0].front(), "string Maß");
        EXPECT_EQ(summary[1], (Row{"string Min: dr * dg * db", "float 4", "float 1", "float 0.25",
                                   "float 3", "float 3", "float 3", "float 1000", "float 4711"}));
        EXPECT_EQ(summary[2], (Row{"string Min: dr+dg+db", "float 4", "float 4", "float 1",
                                   "float 5", "float 5", "float 8", "float 1000", "float 4711"}));
    }

    const ColourHistory colours[] = {
        {{{120, 130, 126}, 4711}, {{1, Squares, {128, 128, 128}, 10, 1}}, 1}};
    const std::vector<Row> verlauf = Open("verlauf", FormatHistoryCsv(colours, CsvForm::German));
    ASSERT_EQ(verlauf.size(), 2u);
    EXPECT_EQ(verlauf[0][1], "string Generation");
    EXPECT_EQ(verlauf[1],
              (Row{"float 1", "float 1", "string Min: dr²+dg²+db²", "float 128", "float 128",
                   "float 128", "float 10", "float 120", "float 130", "float 126", "float 4711"}));
}

TEST_F(GermanSpreadsheet, TheMachineFormsDecimalsAreNotNumbersThere) {
    const Experiment experiment{{Sum}, 4, 1000, 4711};
    const std::vector<Row> summary =
        Open("maschine", FormatSummaryCsv(BuildReport(experiment, Runs(Sum, {8, 2, 6, 0})),
                                          experiment, CsvForm::Machine));
    ASSERT_EQ(summary.size(), 2u);
    // One field per line: the commas are no separators here, and nothing is a number.
    EXPECT_EQ(summary[1], Row{"string summe,4,3,0.7500,5.33,6.0,8,1000,4711"});
}

} // namespace
} // namespace farbsuche::experiment
