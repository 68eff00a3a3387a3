// SPDX-FileCopyrightText: 2026 Farbsuche contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// The menu "Auswertung": the history of the search as the window stepped it, and
// the comparison of the measures, which must give what farbsuche-statistik gives.
#include "form1_driver.h"
#include "main_window_driver.h"
#include "tests/support/run_program.h"
#include "window/answer_window.h"
#include "window/auto_stepper.h"
#include "window/compare_window.h"
#include "window/comparison_run.h"
#include "window/history_window.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QProgressBar>
#include <QProgressDialog>
#include <QPushButton>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTimer>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>

namespace farbsuche {
namespace {

using experiment::HistoryPoint;
using testing::Click;

// The fixture shows a main window whose form is reached as form and whose keys are pressed through
// Press. Seen and Message read what the window shows without going through its own history.
class Evaluation : public testing::ShownMainWindow<7200> {
protected:
    // What the test saw of the parent after the press, written down by itself.
    HistoryPoint Seen(ScoreMeasure measure) const {
        // The measure comes from the caller, since the test knows which option it clicked. The
        // distance is the sum of the channel differences; for example, parent 128/128/128 against
        // target 61/94/123 gives 67 + 34 + 5 = 106.
        const ColourSearch& search = form.Search();
        const RgbTriple p = search.Member(0), t = search.Target();
        return {search.Generation(), measure, p,
                std::abs(p.Red - t.Red) + std::abs(p.Green - t.Green) + std::abs(p.Blue - t.Blue)};
    }

    // The message box a failed save left open, closed after reading its text.
    QString Message() {
        // Every visible box is read and closed, so the next failing save must open a new one. When
        // no box is visible the text stays empty, and the caller's contains checks fail.
        QString text;
        for (QMessageBox* box : window.findChildren<QMessageBox*>()) {
            if (box->isVisible()) {
                text = box->text();
                box->close();
            }
        }
        return text;
    }
};

// What print put into a PDF, read back by poppler's tools.
struct PrintedPdf {
    // The text that pdftotext printed from the file.
    std::string text;
    // Stays 0 when pdfinfo's output has no "Pages:" line.
    int pages = 0;
};

// Saves what through the comparison and waits until it is saved or not.
bool SaveComparison(CompareWindow& comparison, const std::filesystem::path& path,
                    CompareWindow::CompareFile what) {
    // The spy is made before SaveTo, so that a Saved signal sent during the call is not missed.
    // The spy is waited on only if nothing has arrived yet.
    QSignalSpy saved(&comparison, &CompareWindow::Saved);
    comparison.SaveTo(QString::fromStdString(path.string()), what);
    if (saved.isEmpty() && !saved.wait(60000))
        return false;
    // The first argument of the first emission tells whether the file was saved.
    return saved.front().front().toBool();
}

PrintedPdf PrintToPdf(const std::function<bool(QPrinter&)>& print) {
    testing::TemporaryFolder folder;
    const std::string pdf = (folder.Path() / "gedruckt.pdf").string();
    {
        // The printer lives only inside this block, so it is gone before the tools read the file.
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(QString::fromStdString(pdf));
        EXPECT_TRUE(print(printer));
    }
    // The "-" makes pdftotext print the text instead of writing it to a file.
    PrintedPdf printed{testing::RunProgram("/usr/bin/pdftotext", {pdf, "-"}).out};
    const std::string info = testing::RunProgram("/usr/bin/pdfinfo", {pdf}).out;
    const std::size_t pages = info.find("\nPages:");
    if (pages != std::string::npos)
        printed.pages = std::stoi(info.substr(pages + 7));
    return printed;
}

TEST_F(Evaluation, TheHistoryHoldsEveryParentAsTheWindowSteppedIt) {
    // Ctrl+H opens the history.
    Press(QKeySequence(Qt::CTRL | Qt::Key_H));
    HistoryWindow* shown = window.findChild<HistoryWindow*>();
    ASSERT_NE(shown, nullptr);
    EXPECT_TRUE(shown->isVisible());
    EXPECT_TRUE(shown->windowTitle().startsWith(QStringLiteral("Verlauf")));

    // The first point is the search as the fixture started it, under the sum measure, before any
    // press.
    std::vector<HistoryPoint> seen = {Seen(ScoreMeasure::SumOfDifferences)};
    const std::pair<const char*, ScoreMeasure> steps[] = {
        {testing::SumOption, ScoreMeasure::SumOfDifferences},
        {testing::SumOption, ScoreMeasure::SumOfDifferences},
        {testing::ProductOption, ScoreMeasure::ProductOfDifferences},
        {testing::SquaresOption, ScoreMeasure::SumOfSquares},
        {testing::SquaresOption, ScoreMeasure::SumOfSquares},
    };
    // Each step clicks an option and then "Nächste Generation", so the measure recorded for a
    // point is the one chosen just before that press.
    for (const auto& [option, measure] : steps) {
        // Every press must add one generation for the points to line up with seen.
        ASSERT_FALSE(form.Search().IsFound()) << "the fixture's search runs for these steps";
        Click(form, option);
        Click(form, testing::NextGenerationButton);
        seen.push_back(Seen(measure));
    }
    EXPECT_EQ(window.History().Points(), seen);
    const std::string chart = shown->Chart().toStdString();
    // The chart is markup: the product measure, used once above, must be marked in it, and so must
    // the threshold of 15 for found.
    EXPECT_NE(chart.find("data-messung=\"produkt\""), std::string::npos);
    EXPECT_NE(chart.find("gefunden unter 15"), std::string::npos);

    // A new search begins a new history. The history window has the focus now,
    // so the search menu's entry is chosen directly.
    for (QAction* action : window.findChildren<QAction*>()) {
        if (action->shortcut() == QKeySequence::New)
            action->trigger();
    }
    // The new history holds only the new search's start, and the measure chosen last, squares,
    // carries over to it.
    ASSERT_EQ(window.History().Points().size(), 1u);
    EXPECT_EQ(window.History().Points().front(), Seen(ScoreMeasure::SumOfSquares));
}

TEST_F(Evaluation, TheHistoryFollowsAutomaticStepping) {
    window.OpenHistory();
    // With an interval of 1 and F5 the window steps by itself until the search is found, here
    // within 20 seconds.
    window.Stepper().SetInterval(1);
    Press(Qt::Key_F5);
    QTRY_VERIFY_WITH_TIMEOUT(form.Search().IsFound(), 20000);
    const auto& points = window.History().Points();
    // There is one point per generation, the starting one included.
    ASSERT_EQ(points.size(), static_cast<std::size_t>(form.Search().Generation()));
    EXPECT_EQ(points.back(), Seen(ScoreMeasure::SumOfDifferences));
    // The search is found once the distance falls below 15.
    EXPECT_LT(points.back().distance, 15);
}

TEST_F(Evaluation, SavingTheHistoryWritesCsvSvgAndPngOrTellsWhyNot) {
    HistoryWindow& history = window.OpenHistory();
    Click(form, testing::NextGenerationButton);
    testing::TemporaryFolder folder;
    const auto csv = folder.Path() / "verlauf.csv";
    // The type follows the suffix: csv, then svg and png below.
    ASSERT_TRUE(history.SaveTo(QString::fromStdString(csv.string())));
    const std::string text = testing::ReadFile(csv);
    // The CSV begins with a UTF-8 byte order mark, uses semicolons and ends its lines with CRLF.
    // Its first row is run 1, generation 1 and the start's grey parent 128/128/128.
    EXPECT_TRUE(text.starts_with("\xEF\xBB\xBFLauf;Generation;Maß;Mittelfarbe Rot;"
                                 "Mittelfarbe Grün;Mittelfarbe Blau;Abstand;Ziel Rot;Ziel Grün;"
                                 "Ziel Blau;Startwert\r\n"
                                 "1;1;Min: dr+dg+db;128;128;128;"))
        << text;
    ASSERT_TRUE(history.SaveTo(QString::fromStdString((folder.Path() / "verlauf.svg").string())));
    EXPECT_TRUE(testing::ReadFile(folder.Path() / "verlauf.svg").starts_with("<?xml"));
    ASSERT_TRUE(history.SaveTo(QString::fromStdString((folder.Path() / "verlauf.png").string())));
    EXPECT_TRUE(testing::ReadFile(folder.Path() / "verlauf.png").starts_with("\x89PNG"));

    struct Failing {
        const char* name;
        std::string path;
        const char* why;
    };
    // Each failing path has its own reason in the message: /dev/full refuses writes for want of
    // space, the folder "fehlt" does not exist, and the third path is the folder itself.
    const Failing failures[] = {
        {"a full device", "/dev/full", "kein Platz mehr auf dem Datenträger"},
        {"a missing folder", (folder.Path() / "fehlt" / "verlauf.csv").string(),
         "den Ordner gibt es nicht"},
        {"a folder", folder.Path().string(), "das ist ein Ordner"},
    };
    // A file beside the failing targets must come through the failed saves unchanged.
    std::ofstream(folder.Path() / "alt.csv") << "alt\n";
    for (const Failing& f : failures) {
        SCOPED_TRACE(f.name);
        EXPECT_FALSE(history.SaveTo(QString::fromStdString(f.path)));
        // Message also closes the box, so each failure is read from its own box.
        const QString message = Message();
        EXPECT_TRUE(message.contains(QString::fromUtf8(f.why))) << message.toStdString();
        EXPECT_TRUE(message.contains(QStringLiteral("wurde nicht gespeichert")));
    }
    EXPECT_EQ(testing::ReadFile(folder.Path() / "alt.csv"), "alt\n");
}

TEST_F(Evaluation, TheComparisonGivesExactlyTheFiguresOfTheCommandLine) {
    // Ctrl+M opens the comparison.
    Press(QKeySequence(Qt::CTRL | Qt::Key_M));
    CompareWindow* comparison = window.findChild<CompareWindow*>();
    ASSERT_NE(comparison, nullptr);
    EXPECT_TRUE(comparison->windowTitle().startsWith(QStringLiteral("Maße vergleichen")));
    // Settings are runs per measure, the most generations per search and the start value, the same
    // order as the tool's options below.
    comparison->SetSettings(300, 200, 11);
    comparison->Start();
    QTRY_VERIFY_WITH_TIMEOUT(!comparison->IsRunning(), 60000);
    // Lets the finished result reach the table before it is read.
    QApplication::processEvents();

    const testing::ProgramResult tool = testing::RunProgram(
        STATISTIK_PROGRAM, {"--runs", "300", "--max-generations", "200", "--seed", "11"});
    ASSERT_EQ(tool.status, 0) << tool.err;
    // The tool prints something before the first blank line; only the part after it is the table.
    const std::string table = tool.out.substr(tool.out.find("\n\n") + 2);
    EXPECT_EQ(comparison->Table().toStdString(), table);

    testing::TemporaryFolder folder;
    const auto csv = folder.Path() / "vergleich.csv";
    const auto svg = folder.Path() / "vergleich.svg";
    // Both files are then compared byte for byte with what the tool writes for --csv and --svg
    // under the same settings.
    ASSERT_TRUE(SaveComparison(*comparison, csv, CompareWindow::CompareFile::SearchesForPrograms));
    ASSERT_TRUE(SaveComparison(*comparison, svg, CompareWindow::CompareFile::PlotSvg));
    const auto toolCsv = folder.Path() / "werkzeug.csv";
    const auto toolSvg = folder.Path() / "werkzeug.svg";
    ASSERT_EQ(testing::RunProgram(STATISTIK_PROGRAM,
                                  {"--runs", "300", "--max-generations", "200", "--seed", "11",
                                   "--csv", toolCsv.string(), "--svg", toolSvg.string()})
                  .status,
              0);
    EXPECT_EQ(testing::ReadFile(csv), testing::ReadFile(toolCsv));
    EXPECT_EQ(testing::ReadFile(svg), testing::ReadFile(toolSvg));
}

TEST_F(Evaluation, AComparisonForPupils) {
    CompareWindow& comparison = window.OpenComparison();
    QPushButton* saveButton = nullptr;
    for (auto* button : comparison.findChildren<QPushButton*>()) {
        // The button is found by its text, the & marking its underlined letter.
        if (button->text() == QStringLiteral("S&peichern…"))
            saveButton = button;
    }
    ASSERT_NE(saveButton, nullptr);
    EXPECT_FALSE(saveButton->isEnabled()) << "nothing to save before the first run";
    EXPECT_TRUE(
        comparison.Status().startsWith(QStringLiteral("Hier macht jedes Maß viele Suchen")));

    comparison.SetSettings(50, 100, 4711);
    comparison.Start();
    QTRY_VERIFY_WITH_TIMEOUT(!comparison.IsRunning(), 60000);
    ASSERT_FALSE(comparison.Table().isEmpty());
    EXPECT_TRUE(saveButton->isEnabled());
    // 50 searches for each of the three measures make 150 in all.
    EXPECT_EQ(comparison.findChild<QProgressBar*>()->text(),
              QStringLiteral("150 von 150 Suchen, 100 %"));

    // A new run takes the old result off the screen at once and cannot save meanwhile.
    comparison.SetSettings(1'000'000, 1000, 1);
    comparison.Start();
    ASSERT_TRUE(comparison.IsRunning());
    EXPECT_TRUE(comparison.Table().isEmpty());
    EXPECT_FALSE(saveButton->isEnabled());
    // After Cancel the old result does not come back.
    comparison.Cancel();
    EXPECT_TRUE(comparison.Table().isEmpty());
    EXPECT_FALSE(saveButton->isEnabled());

    comparison.SetSettings(20, 10, 4711);
    comparison.Start();
    QTRY_VERIFY_WITH_TIMEOUT(!comparison.IsRunning(), 60000);
    testing::TemporaryFolder folder;
    const auto summary = folder.Path() / "zusammenfassung.csv";
    ASSERT_TRUE(SaveComparison(comparison, summary, CompareWindow::CompareFile::Summary));
    const std::string csv = testing::ReadFile(summary);
    EXPECT_TRUE(csv.starts_with("\xEF\xBB\xBFMaß;Suchen;Gefunden;Anteil gefunden;")) << csv;
    // Three measures give three rows under the header.
    EXPECT_EQ(std::count(csv.begin(), csv.end(), '\n'), 4) << "a header and a row per measure";
    EXPECT_NE(csv.find(";20;"), std::string::npos);
    // Maximum generations and start value are the row's last two columns.
    EXPECT_NE(csv.find(";10;4711\r\n"), std::string::npos);

    // Printed to PDF: one page with the title, the settings and the worst measure.
    const PrintedPdf printed =
        PrintToPdf([&](QPrinter& printer) { return comparison.PrintTo(printer); });
    // PrintTo's result is checked inside PrintToPdf.
    EXPECT_EQ(printed.pages, 1);
    EXPECT_NE(printed.text.find("Farbsuche: Maße vergleichen"), std::string::npos) << printed.text;
    EXPECT_NE(
        printed.text.find("20 Suchen je Maß, höchstens 10 Generationen je Suche, Startwert 4711"),
        std::string::npos)
        << printed.text;
    EXPECT_NE(printed.text.find("Am schlechtesten: Min: dr * dg * db"), std::string::npos)
        << printed.text;
    // The table, with its figures and the note on what they count.
    EXPECT_NE(printed.text.find("Anteil gefunden"), std::string::npos) << printed.text;
    EXPECT_NE(printed.text.find("← schlechteste"), std::string::npos) << printed.text;
    EXPECT_NE(printed.text.find("nur über die gefundenen Suchen"), std::string::npos)
        << printed.text;
}

// Answers the question that SaveTo asks before saving more searches than a
// spreadsheet opens, by the button named answer, and keeps the question.
void AnswerTheQuestionWith(const QString& answer, QString& question) {
    // The zero-delay timer fires inside the question's own event loop, once SaveTo has opened it.
    // If no button matches, nothing is clicked. ASSERT_NE here leaves only the lambda.
    QTimer::singleShot(0, [answer, &question] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        question = box->text();
        for (QAbstractButton* button : box->buttons()) {
            if (button->text() == answer)
                button->click();
        }
    });
}

// 349,526 searches per measure are 1,048,578 lines and the header: two more
// than LibreOffice Calc and Excel open.
TEST_F(Evaluation, SavingEverySearchOfALargeComparisonWarnsShowsProgressAndNeverBlocks) {
    CompareWindow& comparison = window.OpenComparison();
    // One generation per search keeps this many searches quick: 349,526 times 3 measures is
    // 1,048,578.
    comparison.SetSettings(349'526, 1, 4711);
    comparison.Start();
    QTRY_VERIFY_WITH_TIMEOUT(!comparison.IsRunning(), 120000);
    testing::TemporaryFolder folder;
    const auto path = folder.Path() / "alle.csv";

    // Asked first; the summary instead, as the default answer offers.
    QString question;
    // Armed before SaveTo, since the question blocks until it is answered.
    AnswerTheQuestionWith(QStringLiteral("&Zusammenfassung speichern"), question);
    ASSERT_TRUE(SaveComparison(comparison, path, CompareWindow::CompareFile::Searches));
    EXPECT_TRUE(question.startsWith(QStringLiteral("1.048.578 Suchen sind, jede auf einer Zeile, "
                                                   "mehr als LibreOffice Calc und Excel öffnen")))
        << question.toStdString();
    std::string csv = testing::ReadFile(path);
    EXPECT_TRUE(csv.starts_with("\xEF\xBB\xBFMaß;Suchen;Gefunden;")) << csv.substr(0, 80);
    // The summary has a header and three rows, not a row per search.
    EXPECT_EQ(std::count(csv.begin(), csv.end(), '\n'), 4);

    // Every search all the same: in the background, with its progress counted
    // in pieces, while no window is blocked.
    AnswerTheQuestionWith(QStringLiteral("&Trotzdem jede Suche speichern"), question);
    QSignalSpy saved(&comparison, &CompareWindow::Saved);
    // The answer given, SaveTo returns while the file is still being written, and no modal window
    // is open meanwhile.
    comparison.SaveTo(QString::fromStdString(path.string()), CompareWindow::CompareFile::Searches);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    // The dialog made last belongs to this save.
    auto* progress = comparison.findChildren<QProgressDialog*>().back();
    QSignalSpy counted(progress->findChild<QProgressBar*>(), &QProgressBar::valueChanged);
    ASSERT_TRUE(saved.wait(120000));
    EXPECT_TRUE(saved.front().front().toBool());
    EXPECT_GE(counted.size(), 2) << "counted on the way, not only at the end";
    // The progress counts lines: one per search, 1,048,578.
    EXPECT_EQ(progress->maximum(), 1'048'578);
    csv = testing::ReadFile(path);
    EXPECT_TRUE(csv.starts_with("\xEF\xBB\xBFMaß;Lauf;Startwert;")) << csv.substr(0, 80);
    // Those lines and the header.
    EXPECT_EQ(std::count(csv.begin(), csv.end(), '\n'), 1'048'579);
    EXPECT_EQ(comparison.Status(), QStringLiteral("Gespeichert: alle.csv"));

    // For programs nothing is asked, and "Abbrechen", pressed at once, leaves
    // nothing behind.
    const auto stopped = folder.Path() / "abgebrochen.csv";
    // Clears the earlier save's emission, so that front() below is this save's.
    saved.clear();
    // No answer is armed here: a question would leave the test waiting.
    comparison.SaveTo(QString::fromStdString(stopped.string()),
                      CompareWindow::CompareFile::SearchesForPrograms);
    progress = comparison.findChildren<QProgressDialog*>().back();
    // The dialog's push button is taken as its "Abbrechen" and pressed before any progress.
    progress->findChild<QPushButton*>()->click();
    ASSERT_TRUE(saved.wait(120000));
    EXPECT_FALSE(saved.front().front().toBool());
    EXPECT_FALSE(std::filesystem::exists(stopped));
    // The status still names the last file that was saved.
    EXPECT_EQ(comparison.Status(), QStringLiteral("Gespeichert: alle.csv"));
}

// Saves through the window's own save dialog: chooses the dialog's first type,
// types the path and accepts.
void SaveThroughTheDialog(QWidget& window, const std::string& path) {
    // The timer fires inside the file dialog's loop, which the clicks below open. It chooses the
    // first type and accepts through the meta-object, because accept is a slot.
    QTimer::singleShot(0, [path] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        dialog->selectNameFilter(dialog->nameFilters().front());
        dialog->selectFile(QString::fromStdString(path));
        QMetaObject::invokeMethod(dialog, "accept");
    });
    // "peichern" matches "Speichern…" with or without the & before its p.
    for (auto* button : window.findChildren<QPushButton*>()) {
        if (button->text().contains(QStringLiteral("peichern")))
            button->click();
    }
}

TEST_F(Evaluation, ATypedSuffixDecidesTheFileTypeInEverySaveDialog) {
    CompareWindow& comparison = window.OpenComparison();
    comparison.SetSettings(20, 10, 4711);
    comparison.Start();
    QTRY_VERIFY_WITH_TIMEOUT(!comparison.IsRunning(), 60000);
    HistoryWindow& history = window.OpenHistory();
    testing::TemporaryFolder folder;
    const auto comparisonPng = folder.Path() / "vergleich_grafik.png";
    const auto historyPng = folder.Path() / "verlauf.png";
    // The comparison's first type is CSV, yet the .png suffix makes both files PNG.
    SaveThroughTheDialog(comparison, comparisonPng.string());
    SaveThroughTheDialog(history, historyPng.string());
    EXPECT_TRUE(testing::ReadFile(comparisonPng).starts_with("\x89PNG\r\n")) << "not a PNG";
    EXPECT_TRUE(testing::ReadFile(historyPng).starts_with("\x89PNG\r\n")) << "not a PNG";

    // Without a suffix the chosen type gives it: the first, CSV for spreadsheets.
    SaveThroughTheDialog(comparison, (folder.Path() / "vergleich").string());
    // With no suffix the chosen type, CSV, adds .csv to the name.
    EXPECT_TRUE(testing::ReadFile(folder.Path() / "vergleich.csv").starts_with("\xEF\xBB\xBFMaß;"));
}

TEST_F(Evaluation, VerlaufPrintsItsChartWithTargetAndStartValue) {
    HistoryWindow& history = window.OpenHistory();
    // Start value 4711 fixes the target to 61/94/123, as the printed line below says.
    form.StartWith(4711);
    Click(form, testing::NextGenerationButton);
    const PrintedPdf single =
        PrintToPdf([&](QPrinter& printer) { return history.PrintTo(printer); });
    EXPECT_NE(single.text.find("1 Lauf\n"), std::string::npos) << single.text;
    // Two more runs on the same colour: three in all.
    form.RestartSameColour();
    Click(form, testing::NextGenerationButton);
    // A restart counts as a run even before any generation is stepped, so three runs are printed.
    form.RestartSameColour();
    const PrintedPdf printed =
        PrintToPdf([&](QPrinter& printer) { return history.PrintTo(printer); });
    EXPECT_EQ(printed.pages, 1);
    for (const char* line :
         {"Farbsuche: Verlauf der Suche", "Zielfarbe 61 / 94 / 123, Startwert 4711", "3 Läufe\n"})
        EXPECT_NE(printed.text.find(line), std::string::npos) << line << " in " << printed.text;
}

// Each underlined letter works: Ctrl+P, beside it, must not take the place of
// Alt+D; and the files are offered under the names the page uses too.
TEST_F(Evaluation, PrintingKeepsItsLetterAndTheFilesTheirNames) {
    form.StartWith(4711);
    HistoryWindow& history = window.OpenHistory();
    CompareWindow& comparison = window.OpenComparison();
    for (QWidget* other : std::initializer_list<QWidget*>{&history, &comparison}) {
        for (const QPushButton* button : other->findChildren<QPushButton*>()) {
            SCOPED_TRACE(button->text().toStdString());
            // Each button's shortcut must be Alt with the letter that & marks in its text.
            EXPECT_EQ(button->shortcut(), QKeySequence::mnemonic(button->text()));
        }
    }
    // The history's file name ends with the start value.
    EXPECT_EQ(history.FileName(), QStringLiteral("farbsuche-verlauf-4711"));

    // Before a result „Drucken…“ and „Speichern…“ are off: their letters type
    // nothing into the start value; a letter alone still does.
    comparison.activateWindow();
    // The keys below must reach this window's start value, so the test waits until the window is
    // active.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&comparison));
    auto* startValue = comparison.findChild<QLineEdit*>();
    startValue->setFocus();
    QTRY_COMPARE(QApplication::focusWidget(), startValue);
    startValue->setText(QStringLiteral("7"));
    // Alt+D and Alt+P belong to the buttons that are still off, and they must not type into the
    // field.
    QTest::keyClick(startValue, Qt::Key_D, Qt::AltModifier);
    QTest::keyClick(startValue, Qt::Key_P, Qt::AltModifier);
    EXPECT_EQ(startValue->text(), QStringLiteral("7"));
    QTest::keyClick(startValue, Qt::Key_1);
    EXPECT_EQ(startValue->text(), QStringLiteral("71"));
    // The settings given here replace the text typed above.
    comparison.SetSettings(5, 10, 7);
    comparison.Start();
    QTRY_VERIFY_WITH_TIMEOUT(!comparison.IsRunning(), 60000);
    EXPECT_EQ(comparison.FileName(), QStringLiteral("farbsuche-vergleich-7"));

    // The print dialog proposes the same name, in the documents folder, which
    // is made for the test where the desktop has none yet.
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    // The folder is removed at the end only if it was empty after mkpath, which holds when this
    // test made it.
    const bool made = QDir().mkpath(documents) && QDir(documents).isEmpty();
    QString proposed;
    // The print dialog is read and rejected inside its own loop; without a field named "filename"
    // proposed stays empty and the check fails.
    QTimer::singleShot(0, [&proposed] {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        if (auto* file = dialog->findChild<QLineEdit*>(QStringLiteral("filename")))
            proposed = file->text();
        dialog->reject();
    });
    for (QPushButton* button : history.findChildren<QPushButton*>()) {
        if (button->text() == QStringLiteral("&Drucken…"))
            button->click();
    }
    EXPECT_EQ(proposed, QDir(documents).filePath(QStringLiteral("farbsuche-verlauf-4711.pdf")));
    if (made)
        QDir(documents).removeRecursively();
}

TEST_F(Evaluation, TheAnswerIsDraftedSentAndThenShowsTheRunsAndTheComparison) {
    // Ctrl+G opens the answer window.
    Press(QKeySequence(Qt::CTRL | Qt::Key_G));
    AnswerWindow* answer = window.findChild<AnswerWindow*>();
    ASSERT_NE(answer, nullptr);
    QTRY_VERIFY(answer->isActiveWindow());
    EXPECT_EQ(answer->windowTitle(), QStringLiteral("Antwort geben – Farbsuche"));
    EXPECT_TRUE(answer->Shown().startsWith(QStringLiteral("Noch offen: ")));

    // Sending before a measure is chosen only shows the request to choose one first.
    answer->Send();
    EXPECT_TRUE(answer->Shown().startsWith(
        QStringLiteral("Wähle zuerst das Maß, das du für das schlechteste hältst.")));
    // Each change is the lesson's draft at once.
    answer->Choose(ScoreMeasure::SumOfSquares);
    answer->SetReason(QStringLiteral("Es dauert lange."));
    ASSERT_TRUE(form.CurrentLesson().Answer().answer.has_value());
    EXPECT_EQ(form.CurrentLesson().Answer().answer->worst, ScoreMeasure::SumOfSquares);
    answer->Choose(ScoreMeasure::ProductOfDifferences);
    answer->SetReason(QStringLiteral("Es bleibt\nstecken."));
    // A line break in the reason becomes a space.
    EXPECT_EQ(form.CurrentLesson().Answer().answer->reason, "Es bleibt stecken.");
    EXPECT_FALSE(form.CurrentLesson().Answer().answer->sent);

    CompareWindow& comparison = window.OpenComparison();
    comparison.SetSettings(50, 100, 4711);
    comparison.Start();
    QTRY_VERIFY_WITH_TIMEOUT(!comparison.IsRunning(), 60000);
    // Brings the answer window back after the comparison.
    window.OpenAnswer();
    // Sent only once every measure was tried to its end on the colour.
    auto* send = answer->findChild<QPushButton*>();
    EXPECT_FALSE(send->isEnabled());
    answer->Send();
    EXPECT_FALSE(form.CurrentLesson().Answer().answer->sent);
    EXPECT_TRUE(answer->Shown().startsWith(QStringLiteral(
        "Abschicken geht, sobald jedes Maß auf einer Farbe bis zum Ende probiert ist.")));
    // Each measure runs on the same colour until it stops stepping; only then is sending enabled.
    for (const ScoreMeasure measure : AllMeasures) {
        form.RestartSameColourUnder(measure);
        while (form.Frame().stepsOn)
            form.NextGeneration();
    }
    EXPECT_TRUE(send->isEnabled());
    answer->Send();
    EXPECT_TRUE(form.CurrentLesson().Answer().answer->sent);
    const QString shown = answer->Shown();
    for (const char* line :
         {"und deine Antwort ist abgeschickt.\nDeine Läufe auf dieser Farbe (Startwert",
          "\nMin: dr * dg * db: 1 Lauf, ",
          "\nMaße vergleichen mit 50 Suchen je Maß hat gefunden: "})
        EXPECT_TRUE(shown.contains(QString::fromUtf8(line)))
            << line << " in " << shown.toStdString();
    EXPECT_FALSE(send->isEnabled());
    // After sending, the focus moves to a label.
    EXPECT_STREQ(answer->focusWidget()->metaObject()->className(), "QLabel");

    // Once sent it stays, as a pupil who types on sees, and the progress
    // follows the runs.
    answer->Choose(ScoreMeasure::SumOfDifferences);
    EXPECT_EQ(form.CurrentLesson().Answer().answer->worst, ScoreMeasure::ProductOfDifferences);
    auto* reason = answer->findChild<QPlainTextEdit*>();
    reason->setFocus();
    QTest::keyClicks(reason, QStringLiteral(" Doch nicht."));
    EXPECT_EQ(reason->toPlainText(), QStringLiteral("Es bleibt stecken."));
    EXPECT_EQ(form.CurrentLesson().Answer().answer->reason, "Es bleibt stecken.");
    form.RestartSameColourUnder(ScoreMeasure::ProductOfDifferences);
    while (form.Frame().stepsOn)
        form.NextGeneration();
    // One more run under product turns its count into 2 runs.
    EXPECT_TRUE(answer->Shown().contains(QStringLiteral("Min: dr * dg * db: 2 Läufe")));
}

TEST_F(Evaluation, CancellingOrClosingDuringARunEndsItCleanly) {
    CompareWindow& comparison = window.OpenComparison();
    // A million searches per measure cannot finish in the moments before Cancel.
    comparison.SetSettings(1'000'000, 1000, 3);
    comparison.Start();
    ASSERT_TRUE(comparison.IsRunning());
    QSignalSpy finished(&comparison, &CompareWindow::Finished);
    comparison.Cancel();
    // Cancel ends the run before it returns.
    EXPECT_FALSE(comparison.IsRunning());
    EXPECT_TRUE(comparison.Table().isEmpty());
    // Waits 100 ms so that a Finished signal sent late would be counted.
    QTest::qWait(100);
    EXPECT_EQ(finished.count(), 0) << "a cancelled run reports nothing";

    // Closing the window cancels its run: nothing goes on unseen.
    comparison.Start();
    ASSERT_TRUE(comparison.IsRunning());
    // Closing the window must end the run as well.
    comparison.close();
    EXPECT_FALSE(comparison.IsRunning());
    QTest::qWait(20);
}

// Ending a run under way stops its searches, joins its thread and reports
// nothing; how long that takes, bench/compare_responsiveness measures.
TEST(EvaluationEnd, ARunCancelledOrDestroyedUnderWayStopsAndReportsNothing) {
    // The run is made with no parent, so only run owns it.
    auto run = std::make_unique<ComparisonRun>(nullptr);
    QSignalSpy finished(run.get(), &ComparisonRun::Finished);
    // Measures, searches per measure, most generations and start value, in the order SetSettings
    // takes them.
    const experiment::Experiment large{
        {AllMeasures.begin(), AllMeasures.end()}, 1'000'000, 1000, 5};
    run->Start(large);
    // Waits until at least one search is done, so that Cancel meets a run truly under way.
    QTRY_VERIFY(run->Done() > 0);
    run->Cancel();
    EXPECT_FALSE(run->IsRunning()) << "its thread has joined";
    const long done = run->Done();
    // Fewer searches were done than the run holds.
    EXPECT_LT(done, run->Total());
    QTest::qWait(100);
    // A count that still grows after 100 ms would mean searches went on after Cancel.
    EXPECT_EQ(run->Done(), done) << "no search goes on";
    EXPECT_EQ(finished.count(), 0);

    run->Start(large);
    ASSERT_TRUE(run->IsRunning());
    run.reset(); // joins the thread, or this test hangs here
}

TEST(EvaluationEnd, QuittingDuringARunEndsCleanly) {
    auto window = std::make_unique<MainWindow>(testing::ReplayedStartValues(100));
    CompareWindow& comparison = window->OpenComparison();
    comparison.SetSettings(1'000'000, 1000, 5);
    comparison.Start();
    ASSERT_TRUE(comparison.IsRunning());
    // The comparison belongs to the window and goes when the window goes.
    window.reset(); // what quitting does: the windows go, the run with them
}

} // namespace
} // namespace farbsuche
