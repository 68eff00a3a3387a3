// SPDX-FileCopyrightText: 2026 Farbsuche contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/history_window.h"

#include "window/save_report.h"
#include "window/search_history.h"

#include <QBuffer>
#include <QHBoxLayout>
#include <QImage>
#include <QPainter>
#include <QPushButton>
#include <QSvgRenderer>
#include <QSvgWidget>
#include <QVBoxLayout>

namespace farbsuche {

namespace {

// The chart drawn on white at its own size, encoded as PNG.
std::string PngOf(const QByteArray& svg) {
    QSvgRenderer renderer(svg);
    QImage image(renderer.defaultSize(), QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    renderer.render(&painter);
    painter.end();
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return png.toStdString();
}

} // namespace

HistoryWindow::HistoryWindow(const SearchHistory& history, QWidget* parent)
    : QWidget(parent, Qt::Window), history_(history), chart_(new QSvgWidget(this)) {
    setWindowTitle(QStringLiteral("Verlauf – Farbsuche"));
    chart_->setAccessibleName(QStringLiteral("Verlauf der Suche"));
    chart_->setMinimumSize(640, 400);
    auto* save = new QPushButton(QStringLiteral("&Speichern…"), this);
    connect(save, &QPushButton::clicked, this, [this] {
        const QString path =
            AskWhereToSave(this, QStringLiteral("Verlauf speichern"),
                           {QStringLiteral("CSV (*.csv)"), QStringLiteral("SVG (*.svg)"),
                            QStringLiteral("PNG (*.png)")});
        if (!path.isEmpty())
            SaveTo(path);
    });
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(save);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(chart_, 1);
    layout->addLayout(buttons);
    resize(820, 560);
    connect(&history, &SearchHistory::Changed, this, &HistoryWindow::Redraw);
    Redraw();
}

QByteArray HistoryWindow::Chart() const {
    return QByteArray::fromStdString(experiment::PlotHistory(history_.Points(), history_.Target()));
}

void HistoryWindow::Redraw() {
    chart_->load(Chart());
    const auto& points = history_.Points();
    if (!points.empty()) {
        chart_->setAccessibleDescription(QStringLiteral("Generation %1, Abstand %2")
                                             .arg(points.back().generation)
                                             .arg(points.back().distance));
    }
}

bool HistoryWindow::SaveTo(const QString& path) {
    if (path.endsWith(QStringLiteral(".csv"), Qt::CaseInsensitive))
        return SaveReport(this, path,
                          experiment::FormatHistoryCsv(history_.Points(), history_.Target()));
    if (path.endsWith(QStringLiteral(".png"), Qt::CaseInsensitive))
        return SaveReport(this, path, PngOf(Chart()));
    return SaveReport(this, path, Chart().toStdString());
}

} // namespace farbsuche
