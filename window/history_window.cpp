// SPDX-FileCopyrightText: 2026 Farbsuche contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/history_window.h"

#include "window/form1.h"
#include "window/print_chart.h"
#include "window/save_report.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QSvgWidget>
#include <QVBoxLayout>

namespace farbsuche {

HistoryWindow::HistoryWindow(const Form1& form, QWidget* parent)
    : QWidget(parent, Qt::Window), form_(form), chart_(new QSvgWidget(this)) {
    setWindowTitle(QStringLiteral("Verlauf – Farbsuche"));
    chart_->setAccessibleName(QStringLiteral("Verlauf der Suche"));
    chart_->setMinimumSize(640, 400);
    auto* save = new QPushButton(QStringLiteral("&Speichern…"), this);
    connect(save, &QPushButton::clicked, this, [this] {
        const SaveChoice choice =
            AskWhereToSave(this, QStringLiteral("Verlauf speichern"),
                           {QStringLiteral("CSV (*.csv)"), QStringLiteral("SVG (*.svg)"),
                            QStringLiteral("PNG (*.png)")});
        if (!choice.path.isEmpty())
            SaveTo(choice.path);
    });
    auto* print = new QPushButton(QStringLiteral("&Drucken…"), this);
    print->setShortcut(QKeySequence::Print);
    connect(print, &QPushButton::clicked, this, [this] {
        PrintWithDialog(this, QStringLiteral("Verlauf der Suche"), PrintedLines(),
                        Chart().toStdString());
    });
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(save);
    buttons->addWidget(print);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(chart_, 1);
    layout->addLayout(buttons);
    resize(820, 560);
    connect(&form, &Form1::GenerationShown, this, &HistoryWindow::Redraw);
    Redraw();
}

const experiment::HistoryLog& HistoryWindow::History() const {
    return form_.CurrentLesson().History();
}

QByteArray HistoryWindow::Chart() const {
    return QByteArray::fromStdString(
        experiment::PlotHistory(History().Points(), History().Target()));
}

void HistoryWindow::Redraw() {
    chart_->load(Chart());
    const auto& points = History().Points();
    if (!points.empty()) {
        chart_->setAccessibleDescription(QStringLiteral("Generation %1, Abstand %2")
                                             .arg(points.back().generation)
                                             .arg(points.back().distance));
    }
}

bool HistoryWindow::PrintTo(QPrinter& printer) const {
    return PrintChart(printer, QStringLiteral("Verlauf der Suche"), PrintedLines(),
                      Chart().toStdString());
}

QStringList HistoryWindow::PrintedLines() const {
    const int runs = History().Points().empty() ? 0 : History().Points().back().run;
    return {QString::fromStdString(experiment::TargetText(History().Target())),
            runs == 1 ? QStringLiteral("1 Lauf") : QStringLiteral("%1 Läufe").arg(runs)};
}

bool HistoryWindow::SaveTo(const QString& path) {
    if (path.endsWith(QStringLiteral(".csv"), Qt::CaseInsensitive))
        return SaveReport(this, path,
                          experiment::FormatHistoryCsv(History().Points(), History().Target()));
    if (path.endsWith(QStringLiteral(".png"), Qt::CaseInsensitive))
        return SaveReport(this, path, PngOfSvg(Chart().toStdString()));
    return SaveReport(this, path, Chart().toStdString());
}

} // namespace farbsuche
