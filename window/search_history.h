// SPDX-FileCopyrightText: 2026 Farbsuche contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "experiment/history.h"
#include "search/score_measure.h"

#include <QObject>

#include <vector>

namespace farbsuche {

class Form1;

// The history of the window's current search, one point per generation, begun
// anew with every new search. It only reads the window's search.
class SearchHistory : public QObject {
    Q_OBJECT

public:
    explicit SearchHistory(Form1& form);

    const std::vector<experiment::HistoryPoint>& Points() const { return points_; }

signals:
    void Changed();

private:
    void Record(ScoreMeasure measure);

    Form1& form_;
    std::vector<experiment::HistoryPoint> points_;
};

} // namespace farbsuche
