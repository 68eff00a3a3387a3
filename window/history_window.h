// SPDX-FileCopyrightText: 2026 Farbsuche contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "experiment/history.h"
#include "window/save_report.h"

#include <QWidget>

#include <vector>

class QComboBox;
class QPrinter;
class QSvgWidget;

namespace farbsuche {

class Form1;

// "Verlauf": a live chart of the searches on the current target, the parent's
// distance from the target by generation, redrawn after every generation; the
// colours searched earlier in the lesson can be chosen instead. It saves the
// history of every colour as CSV and the chart as SVG or PNG, and prints the chart.
class HistoryWindow : public QWidget {
    Q_OBJECT

public:
    // Its size at 100 %; the program's zoom grows it.
    static constexpr QSize DesignedSize{820, 560};

    HistoryWindow(const Form1& form, QWidget* parent);

    // Saves by the path's suffix: .csv the history for spreadsheets, .svg or .png
    // the chart. Returns false, after telling the user why, when nothing was saved.
    bool SaveTo(const QString& path);

    // The chart as it is shown, an SVG document.
    QByteArray Chart() const;

    // The chart with its target and start value, as "Drucken…" prints it.
    bool PrintTo(QPrinter& printer) const;

    // The name its files are offered under, without suffix.
    QString FileName() const;

private:
    const experiment::HistoryLog& History() const;
    // The colour chosen to be shown, by default the current one.
    const experiment::ColourHistory& Shown() const;
    void ShowChart();
    std::vector<SaveOffer> SaveOffers() const;
    void Redraw();
    QStringList PrintedLines() const;

    const Form1& form_;
    QSvgWidget* chart_;
    QComboBox* colours_;
};

} // namespace farbsuche
