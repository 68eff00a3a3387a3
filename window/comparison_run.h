// SPDX-FileCopyrightText: 2026 Farbsuche contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "experiment/comparison_report.h"
#include "experiment/experiment.h"

#include <QObject>
#include <QTimer>

#include <atomic>
#include <future>
#include <thread>
#include <vector>

namespace farbsuche {

// A finished comparison: its settings, every search's outcome and the report.
struct ComparisonResult {
    experiment::Experiment experiment;
    std::vector<experiment::SearchOutcome> outcomes;
    experiment::ComparisonReport report;
};

// Runs an experiment on a thread of its own, on every core, and hands its
// result over on the event thread. One run at a time; destroying it cancels
// the run under way.
class ComparisonRun : public QObject {
    Q_OBJECT

public:
    explicit ComparisonRun(QObject* parent);
    ~ComparisonRun() override;

    // REQUIRES: !IsRunning().
    void Start(const experiment::Experiment& experiment);
    // Ends the run under way within the searches it is doing; no result comes.
    void Cancel();
    bool IsRunning() const { return worker_.joinable(); }

    // Searches finished so far, and in all.
    long Done() const { return done_.load(); }
    long Total() const;

signals:
    void Progressed();
    void Finished(const farbsuche::ComparisonResult& result);

private:
    void Poll();
    void Join();

    QTimer poll_;
    experiment::Experiment experiment_;
    std::atomic<long> done_ = 0;
    std::atomic<bool> stop_ = false;
    std::future<ComparisonResult> pending_;
    std::jthread worker_; // last: stopped and joined before the rest goes
};

} // namespace farbsuche
