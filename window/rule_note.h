// SPDX-FileCopyrightText: 2026 Farbsuche contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QLabel>

namespace farbsuche {

class Form1;

// The line of text beside the shown scores, as the lesson words it, kept up to
// date with the window.
class RuleNote : public QLabel {
    Q_OBJECT

public:
    explicit RuleNote(const Form1& form);

private:
    void Update();

    const Form1& form_;
};

} // namespace farbsuche
