// SPDX-FileCopyrightText: 2026 Farbsuche contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "window/comparison_run.h"
#include "window/save_report.h"

#include <QElapsedTimer>
#include <QWidget>

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

class QLabel;
class QPrinter;
class QLineEdit;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;
class QSpinBox;
class QSvgWidget;

namespace farbsuche {

class Announcer;

// "Maße vergleichen": runs the experiment of farbsuche-statistik in the
// background on every core while the window stays responsive, then shows its
// table and its plot of the share found by generation. The same seed and
// settings give the same figures as the command line. Closing the window
// cancels a run.
class CompareWindow : public QWidget {
    Q_OBJECT

public:
    // Its size at 100 %; the program's zoom grows it.
    static constexpr QSize DesignedSize{860, 760};

    explicit CompareWindow(QWidget* parent);

    // The settings as the fields show them.
    void SetSettings(int runs, int maxGenerations, std::uint64_t seed);
    // The lesson's start value in the seed field, unless a run is going on.
    void OfferStartValue(std::uint64_t startValue);
    void Start();
    void Cancel();
    bool IsRunning() const;

    // The table as farbsuche-statistik prints it; empty before the first result.
    QString Table() const;
    // What the window says it is doing.
    QString Status() const;

    // What "Speichern…" can write, in the order the save dialog offers it; a
    // path whose suffix names another type is saved as that type.
    enum class CompareFile {
        Summary,
        SummaryForPrograms,
        Searches,
        SearchesForPrograms,
        PlotSvg,
        PlotPng
    };
    // Every search is saved in the background, and in the spreadsheets' form
    // only after asking, when it is more than they open. Saved tells when the
    // saving is over.
    void SaveTo(const QString& path, CompareFile what);

    // The last result; empty before the first.
    const ComparisonResult& Result() const { return *result_; }

    // The result with its settings, as "Drucken…" prints it.
    bool PrintTo(QPrinter& printer) const;

    // The name its files are offered under, without suffix.
    QString FileName() const;

signals:
    void Finished();
    void Saved(bool saved);

protected:
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    std::vector<SaveOffer> SaveOffers() const;
    std::optional<CompareFile> AskForSpreadsheets();
    void ShowTableInFixedFont();

private:
    void ShowResult(const ComparisonResult& result);
    void ShowResultReady(bool ready);
    void ShowProgress();
    QStringList PrintedLines() const;
    void SetRunningLook(bool running);
    void Tell(const QString& status);

    QSpinBox* runs_;
    QSpinBox* maxGenerations_;
    QLineEdit* seed_;
    QPushButton* start_;
    QPushButton* cancel_;
    QPushButton* save_;
    QPushButton* print_;
    QProgressBar* progress_;
    QLabel* status_;
    QPlainTextEdit* table_;
    QSvgWidget* plot_;
    Announcer* announcer_;
    ComparisonRun* run_;
    // Shared with a save that goes on while a new comparison runs.
    std::shared_ptr<const ComparisonResult> result_ = std::make_shared<const ComparisonResult>();
    QElapsedTimer sinceStart_;
};

} // namespace farbsuche
