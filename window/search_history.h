// SPDX-FileCopyrightText: 2026 Farbsuche contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "experiment/history.h"
#include "search/score_measure.h"

#include <QObject>

#include <vector>

namespace farbsuche {

class Form1;

// The history of the window's searches for the current target, one point per
// generation: a search begun again on the same target (the same start value)
// adds a run, a new target begins the history anew. It only reads the window.
class SearchHistory : public QObject {
    Q_OBJECT

public:
    explicit SearchHistory(Form1& form);

    const std::vector<experiment::HistoryPoint>& Points() const { return points_; }
    experiment::HistoryTarget Target() const { return target_; }

signals:
    void Changed();

private:
    void Record(ScoreMeasure measure);
    void BeginRun();

    Form1& form_;
    std::vector<experiment::HistoryPoint> points_;
    experiment::HistoryTarget target_{};
    int run_ = 1;
};

} // namespace farbsuche
