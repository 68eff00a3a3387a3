// SPDX-FileCopyrightText: 2026 Farbsuche contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/history_window.h"

#include "lesson/lesson_texts.h"
#include "window/focus_ring.h"
#include "window/form1.h"
#include "window/print_chart.h"
#include "window/save_report.h"
#include "window/translated.h"
#include "window/window_keys.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSvgWidget>
#include <QVBoxLayout>

namespace farbsuche {

// Qt::Window makes it a separate top-level window even though it has a parent; the parent still
// owns it.
HistoryWindow::HistoryWindow(const Form1& form, QWidget* parent)
    : QWidget(parent, Qt::Window), form_(form), chart_(new QSvgWidget(this)),
      colours_(new QComboBox(this)) {
    setWindowTitle(Translated("Verlauf – Farbsuche"));
    chart_->setAccessibleName(Translated("Verlauf der Suche"));
    chart_->setMinimumSize(320, 200);
    auto* colourLabel = new QLabel(Translated("&Farbe:"), this);
    // The buddy lets the label's access key, Alt+F, move the focus to the colour box.
    colourLabel->setBuddy(colours_);
    colours_->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    // Every change of the chosen colour reloads the chart; Redraw blocks this signal while it
    // refills the list.
    connect(colours_, &QComboBox::currentIndexChanged, this, &HistoryWindow::ShowChart);
    auto* save = new QPushButton(Translated("&Speichern…"), this);
    // The offers are built anew on each click, so they read the history as it is at saving time.
    connect(save, &QPushButton::clicked, this, [this] {
        AskAndSave(this, Translated("Verlauf speichern"), SaveOffers(), FileName());
    });
    auto* print = new QPushButton(Translated("&Drucken…"), this);
    PrintAlsoWithCtrlP(*print);
    connect(print, &QPushButton::clicked, this, [this] {
        PrintWithDialog(this, FileName(), Translated("Verlauf der Suche"), PrintedLines(),
                        Chart().toStdString());
    });
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(colourLabel);
    buttons->addWidget(colours_);
    buttons->addStretch();
    buttons->addWidget(save);
    buttons->addWidget(print);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(chart_, 1);
    layout->addLayout(buttons);
    resize(DesignedSize);
    new FocusRing(*this);
    CloseWithKeys(*this);
    // Redraws after each generation the form shows; the call just below fills the list and the
    // chart for the state at opening.
    connect(&form, &Form1::GenerationShown, this, &HistoryWindow::Redraw);
    Redraw();
}

const experiment::HistoryLog& HistoryWindow::History() const {
    return form_.CurrentLesson().History();
}

// An out-of-range index yields a static empty history. This covers the index -1 of an empty box,
// which becomes huge when cast to size_t and so fails the bound check.
const experiment::ColourHistory& HistoryWindow::Shown() const {
    static const experiment::ColourHistory none{};
    const auto& colours = History().Colours();
    const auto index = static_cast<std::size_t>(colours_->currentIndex());
    return index < colours.size() ? colours[index] : none;
}

QByteArray HistoryWindow::Chart() const {
    // PlotColour receives every colour and the chosen index, which is -1 when nothing is listed.
    return QByteArray::fromStdString(
        experiment::PlotColour(History().Colours(), colours_->currentIndex()));
}

// Lists every colour of the lesson; the choice stays on an earlier colour when
// the user chose one, and else follows the current colour.
void HistoryWindow::Redraw() {
    QStringList names;
    for (const experiment::ColourHistory& colour : History().Colours())
        names << QString::fromStdString(experiment::TargetText(colour.target));
    QStringList listed;
    for (int i = 0; i < colours_->count(); ++i)
        listed << colours_->itemText(i);
    // The list is rebuilt only when the names differ, so across unchanged generations the user's
    // choice is left alone.
    if (names != listed) {
        // Choosing the last entry means following the current colour. An empty box also counts as
        // following, because then -1 equals 0 - 1.
        const bool followsCurrent = colours_->currentIndex() == colours_->count() - 1;
        const QString chosen = colours_->currentText();
        // With signals blocked, clear and addItems do not trigger ShowChart in between; it runs
        // once at the end.
        const QSignalBlocker quiet(colours_);
        colours_->clear();
        colours_->addItems(names);
        const int earlier = names.indexOf(chosen);
        // Example: with A, B, C listed and B chosen, the new list A, B, C, D keeps B; had C been
        // chosen, D is chosen. A chosen name that is gone falls back to the last entry, and an
        // empty list gives index -1.
        colours_->setCurrentIndex(followsCurrent || earlier < 0 ? names.size() - 1 : earlier);
    }
    // Reloads even when the list is unchanged, because the current colour gains points with every
    // generation.
    ShowChart();
}

void HistoryWindow::ShowChart() {
    chart_->load(Chart());
    const auto& points = Shown().points;
    // With no points the description is not touched, so the previous description stays.
    if (!points.empty()) {
        chart_->setAccessibleDescription(Translated("Generation %1, Abstand %2")
                                             .arg(points.back().generation)
                                             .arg(points.back().distance));
    }
}

// Prints the same title, lines and chart as "Drucken…", but without a dialog, on a printer that
// the caller has set up.
bool HistoryWindow::PrintTo(QPrinter& printer) const {
    return PrintChart(printer, Translated("Verlauf der Suche"), PrintedLines(),
                      Chart().toStdString());
}

QStringList HistoryWindow::PrintedLines() const {
    // The printed lines are the shown target's text, then its run count in singular or plural as
    // TrCount picks.
    const int runs = Shown().runs;
    return {QString::fromStdString(experiment::TargetText(Shown().target)),
            QString::fromStdString(TrCount("%1 Lauf", "%1 Läufe", runs))};
}

std::vector<SaveOffer> HistoryWindow::SaveOffers() const {
    // Returns a producer for one CSV form; the text is built only when the producer runs, from the
    // history as it is then.
    const auto csv = [this](experiment::CsvForm form) {
        return [this, form] { return experiment::FormatHistoryCsv(History().Colours(), form); };
    };
    // The order matters, since SaveTo passes index 0, the spreadsheet CSV, to SaveOffered.
    return {
        {Translated("CSV für Tabellen (*.csv)"), csv(experiment::CsvForm::German), {}},
        {Translated("CSV für Programme (*.csv)"), csv(experiment::CsvForm::Machine), {}},
        {Translated("Grafik, SVG (*.svg)"), [this] { return Chart().toStdString(); }, {}},
        {Translated("Grafik, PNG (*.png)"), [this] { return PngOfSvg(Chart().toStdString()); }, {}},
    };
}

bool HistoryWindow::SaveTo(const QString& path) {
    return SaveOffered(this, SaveOffers(), 0, path);
}

// The name comes from the shown colour's start value, so the files of different colours are
// offered under different names.
QString HistoryWindow::FileName() const {
    return QString::fromStdString(HistoryFileName(Shown().target.startValue));
}

} // namespace farbsuche
