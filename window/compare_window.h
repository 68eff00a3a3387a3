// SPDX-FileCopyrightText: 2026 Farbsuche contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "experiment/experiment.h"

#include <QTimer>
#include <QWidget>

#include <atomic>
#include <future>
#include <thread>
#include <vector>

class QLabel;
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
// settings give the same figures as the command line.
class CompareWindow : public QWidget {
    Q_OBJECT

public:
    explicit CompareWindow(QWidget* parent);
    ~CompareWindow() override;

    // The settings as the fields show them; the seed field starts from the clock.
    void SetSettings(int runs, int maxGenerations, std::uint64_t seed);
    void Start();
    void Cancel();
    bool IsRunning() const { return worker_.joinable(); }

    // The table as farbsuche-statistik prints it; empty before the first result.
    QString Table() const;

    // Saves by the path's suffix: .csv one line per search, .svg the plot.
    bool SaveTo(const QString& path);

signals:
    void Finished();

private:
    // What a finished run shows, all made off the event thread.
    struct Result {
        std::vector<experiment::SearchOutcome> outcomes;
        ScoreMeasure worst;
        std::string table;
        std::string plot;
    };
    static Result Compute(const experiment::Experiment& experiment, int threads,
                          std::atomic<long>& done, std::stop_token stop);

    void Poll();
    void ShowResult(Result result);
    void SetRunningLook(bool running);
    void Tell(const QString& status);

    QSpinBox* runs_;
    QSpinBox* maxGenerations_;
    QLineEdit* seed_;
    QPushButton* start_;
    QPushButton* cancel_;
    QPushButton* save_;
    QProgressBar* progress_;
    QLabel* status_;
    QPlainTextEdit* table_;
    QSvgWidget* plot_;
    Announcer* announcer_;
    QTimer poll_;

    experiment::Experiment running_; // the settings of the run under way
    experiment::Experiment shown_;   // the settings of the result shown
    Result result_;
    std::atomic<long> done_ = 0;
    std::future<Result> pending_;
    std::jthread worker_; // last: stopped and joined before the rest goes
};

} // namespace farbsuche
