// SPDX-FileCopyrightText: 2026 Farbsuche contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QLabel>

namespace farbsuche {

// A label that shows a value of the search, such as the generation count. Its
// caption is the label whose buddy it is; assistive tools get the caption as its
// name and the value as its text.
class ValueLabel : public QLabel {
    Q_OBJECT

public:
    using QLabel::QLabel;

    // The label that says what this value is; nullptr until one names it buddy.
    QLabel* CaptionLabel() const;
};

} // namespace farbsuche
