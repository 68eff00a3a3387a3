// SPDX-FileCopyrightText: 2026 Farbsuche contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/print_chart.h"

#include "window/save_report.h"
#include "window/translated.h"

#include <QAbstractButton>
#include <QDate>
#include <QDir>
#include <QFont>
#include <QLineEdit>
#include <QLocale>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QShortcut>
#include <QSvgRenderer>

namespace farbsuche {

// The page is filled from top to bottom, with y as the running position: the title at 18 pt, the
// lines at 11 pt, the date, the table at 8 pt if there is one, and then the chart in whatever
// height is left.
bool PrintChart(QPrinter& printer, const QString& title, const QStringList& lines,
                const std::string& svg, const QString& table) {
    QPainter painter;
    if (!painter.begin(&printer))
        return false;
    // Only the size of the printable area is taken, in device pixels, so that text and chart sizes
    // agree with the high-resolution printer's coordinates.
    const QRectF page(QPointF(0, 0), printer.pageRect(QPrinter::DevicePixel).size());
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPointSizeF(18);
    painter.setFont(font);
    qreal y = 0;
    // The text is measured word-wrapped across the full width from y, drawn into exactly that
    // rectangle, and y moves below it by a third of a line as a gap; a font 30 pixels high leaves
    // a gap of 10.
    const auto write = [&](const QString& text) {
        const QRectF used =
            painter.boundingRect(QRectF(0, y, page.width(), page.height()), Qt::TextWordWrap, text);
        painter.drawText(used, Qt::TextWordWrap, text);
        y = used.bottom() + painter.fontMetrics().height() / 3.0;
    };
    write(Translated("Farbsuche: %1").arg(title));
    // Only the title is large; everything after it uses the smaller size.
    font.setPointSizeF(11);
    painter.setFont(font);
    for (const QString& line : lines)
        write(line);
    // With this pattern the output is the day, a dot, the full month name in the default locale's
    // language and the year.
    write(QLocale().toString(QDate::currentDate(), QStringLiteral("d. MMMM yyyy")));
    if (!table.isEmpty()) {
        // The flags are 0 rather than word wrap, so the table's rows stay whole and its
        // fixed-width columns stay aligned.
        QFont fixed(QStringLiteral("Liberation Mono"));
        fixed.setPointSizeF(8);
        painter.setFont(fixed);
        const QRectF used =
            painter.boundingRect(QRectF(0, y, page.width(), page.height()), 0, table);
        painter.drawText(used, 0, table);
        y = used.bottom() + painter.fontMetrics().height();
    }

    QSvgRenderer chart(QByteArray::fromStdString(svg));
    const QSizeF size = chart.defaultSize();
    // The chart is scaled by the same factor both ways, so it fills the width or the remaining
    // height, whichever runs out first. For a page 1000 × 1400 with y at 300 and a chart of 500 ×
    // 400, the scale is min(2, 2.75) = 2 and the chart is drawn 1000 × 800.
    const qreal scale = std::min(page.width() / size.width(), (page.height() - y) / size.height());
    chart.render(&painter, QRectF(0, y, size.width() * scale, size.height() * scale));
    return painter.end();
}

// The shortcut is a child of the button and is deleted with it; firing it clicks the button, so
// the button's own handlers run.
void PrintAlsoWithCtrlP(QAbstractButton& button) {
    auto* keys = new QShortcut(QKeySequence::Print, &button);
    QObject::connect(keys, &QShortcut::activated, &button, &QAbstractButton::click);
}

void PrintWithDialog(QWidget* parent, const QString& name, const QString& title,
                     const QStringList& lines, const std::string& svg, const QString& table) {
    QPrinter printer(QPrinter::HighResolution);
    // The dialog proposes the document's name for printing to a file.
    printer.setDocName(name);
    QPrintDialog dialog(&printer, parent);
    dialog.setWindowTitle(Translated("%1 drucken").arg(title));
    // Qt proposes a file in the home or working folder; files go to the
    // documents folder, as the save dialogs offer them. Setting the printer's
    // file instead would make printing to a file the dialog's first choice.
    if (auto* file = dialog.findChild<QLineEdit*>(QStringLiteral("filename")))
        file->setText(QDir(DocumentsFolder()).filePath(name + QStringLiteral(".pdf")));
    // Printing happens only when the user accepts; cancelling prints nothing.
    if (dialog.exec() == QDialog::Accepted)
        PrintChart(printer, title, lines, svg, table);
}

} // namespace farbsuche
