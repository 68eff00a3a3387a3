// SPDX-FileCopyrightText: 2026 Farbsuche contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "experiment/history.h"
#include "search/score_measure.h"

#include <QObject>

#include <vector>

namespace farbsuche {

class Form1;

// The history of the window's searches for the current target (see
// experiment::HistoryLog). It only reads the window.
class SearchHistory : public QObject {
    Q_OBJECT

public:
    explicit SearchHistory(Form1& form);

    const std::vector<experiment::HistoryPoint>& Points() const { return log_.Points(); }
    experiment::HistoryTarget Target() const { return log_.Target(); }

signals:
    void Changed();

private:
    void Record(ScoreMeasure measure);
    void BeginRun();

    Form1& form_;
    experiment::HistoryLog log_;
};

} // namespace farbsuche
