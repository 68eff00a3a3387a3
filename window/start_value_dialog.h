// SPDX-FileCopyrightText: 2026 Farbsuche contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QDialog>

#include <cstdint>
#include <optional>

class QLabel;
class QLineEdit;

namespace farbsuche {

// "Startwert": shows the start value of the current search, to read out or copy,
// and takes another to begin a search with.
class StartValueDialog : public QDialog {
    Q_OBJECT

public:
    StartValueDialog(std::uint64_t current, QWidget* parent);

    // The value entered, if it is a whole number within the allowed range.
    std::optional<std::uint64_t> Entered() const;

private:
    QLineEdit* field_;
};

// A line for below field that says why its text is no start value as soon as it
// is none, and is hidden while it is one. Nothing typed is dropped unseen.
QLabel* StartValueProblemLine(QLineEdit* field, QWidget* parent);

} // namespace farbsuche
