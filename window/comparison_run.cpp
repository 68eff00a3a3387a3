// SPDX-FileCopyrightText: 2026 Farbsuche contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/comparison_run.h"

#include <chrono>

namespace farbsuche {

ComparisonRun::ComparisonRun(QObject* parent) : QObject(parent) {
    // Polls every 30 ms on the event thread; Poll both reports progress and notices the finished
    // future, so Finished is emitted on this object's thread and never on the worker's.
    poll_.setInterval(30);
    connect(&poll_, &QTimer::timeout, this, &ComparisonRun::Poll);
}

ComparisonRun::~ComparisonRun() {
    // Cancel returns at once when nothing runs; otherwise the worker is stopped and joined before
    // experiment_, done_ and stop_, which it reads through this, are destroyed.
    Cancel();
}

long ComparisonRun::Total() const {
    return experiment::SearchCount(experiment_);
}

void ComparisonRun::Start(const experiment::Experiment& experiment) {
    experiment_ = experiment;
    done_ = 0;
    // Cleared before the thread starts, since a stop left over from a cancelled run would end the
    // new run at once.
    stop_ = false;
    std::promise<ComparisonResult> promise;
    pending_ = promise.get_future();
    worker_ = std::jthread([this, promise = std::move(promise)]() mutable {
        ComparisonResult result{experiment_, {}, {}};
        result.outcomes =
            experiment::RunExperiment(experiment_, experiment::DefaultThreads(), done_, &stop_);
        // A cancelled run has too few outcomes to report on.
        if (!stop_)
            result.report = experiment::BuildReport(experiment_, result.outcomes);
        // The result is set even for a cancelled run, with an empty report.
        promise.set_value(std::move(result));
    });
    poll_.start();
}

void ComparisonRun::Cancel() {
    if (!IsRunning())
        return;
    stop_ = true;
    Join(); // quick: the searches under way take microseconds
}

void ComparisonRun::Join() {
    poll_.stop();
    worker_.join();
    worker_ = {};
}

void ComparisonRun::Poll() {
    emit Progressed();
    if (pending_.wait_for(std::chrono::seconds(0)) != std::future_status::ready)
        return;
    // Joining stops the timer first, so Finished is emitted once; the future is ready, so the join
    // does not wait.
    Join();
    emit Finished(pending_.get());
}

} // namespace farbsuche
