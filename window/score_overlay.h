// SPDX-FileCopyrightText: 2026 Farbsuche contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "search/colour_search.h"

#include <QObject>

#include <array>

namespace farbsuche {

class Form1;
class ScoreBadge;

// Shows on every panel of a Form1 the score that the next selection compares,
// and marks the member it will make the parent, both as the lesson's frame
// tells them. Hidden until switched on.
class ScoreOverlay : public QObject {
    Q_OBJECT

public:
    explicit ScoreOverlay(Form1& form);

    void SetShown(bool shown);
    bool IsShown() const;

private:
    void Update();

    Form1& form_;
    std::array<ScoreBadge*, ColourSearch::MemberCount> badges_{};
};

} // namespace farbsuche
