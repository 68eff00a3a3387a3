// SPDX-FileCopyrightText: 2026 Farbsuche contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "colour_search.h"

#include <QWidget>

#include <array>

class QFrame;
class QLabel;
class QPushButton;
class QRadioButton;

namespace farbsuche {

// The program's one window: the target colour as its background, the parent and
// its eight offspring as a 3 x 3 grid of panels, and the controls that step the
// search. It owns the search and shows nothing that it does not read from it.
class Form1 : public QWidget {
    Q_OBJECT

public:
    explicit Form1(QWidget* parent = nullptr);

    const ColourSearch& Search() const { return search_; }

private:
    void CreateControls();
    template <class Control> Control* Find(const char* name) const;

    void Load();
    void NextGeneration();
    void ShowTarget();
    void Darstellen();
    void ShowMember(int k);
    ScoreMeasure SelectedMeasure() const;

    ColourSearch search_;

    QLabel* Label1;
    QLabel* Label2;
    QLabel* Label3;
    QLabel* Label4;
    QLabel* Label5;
    QLabel* Label6;
    QLabel* Label7;
    QPushButton* Command1;
    QPushButton* Command2;
    QPushButton* Command3;
    QRadioButton* Option1;
    QRadioButton* Option2;
    QRadioButton* Option3;
    std::array<QFrame*, ColourSearch::MemberCount> Picture1;
};

} // namespace farbsuche
