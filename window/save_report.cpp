// SPDX-FileCopyrightText: 2026 Farbsuche contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/save_report.h"

#include "experiment/report_file.h"

#include <QBuffer>
#include <QFileDialog>
#include <QImage>
#include <QMessageBox>
#include <QPainter>
#include <QSvgRenderer>

namespace farbsuche {

bool SaveReport(QWidget* parent, const QString& path, std::string_view content) {
    const experiment::WriteResult result = experiment::WriteReport(path.toStdString(), content);
    if (result.ok)
        return true;
    auto* box = new QMessageBox(QMessageBox::Warning, QStringLiteral("Nicht gespeichert"),
                                QStringLiteral("„%1“ wurde nicht gespeichert: %2.")
                                    .arg(path, QString::fromStdString(result.why)),
                                QMessageBox::Ok, parent);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->open();
    return false;
}

SaveChoice AskWhereToSave(QWidget* parent, const QString& title, const QStringList& filters) {
    QFileDialog dialog(parent, title);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setNameFilters(filters);
    dialog.setDefaultSuffix(filters.value(0).section(QStringLiteral("*."), 1).chopped(1));
    QObject::connect(
        &dialog, &QFileDialog::filterSelected, &dialog, [&dialog](const QString& filter) {
            dialog.setDefaultSuffix(filter.section(QStringLiteral("*."), 1).chopped(1));
        });
    if (dialog.exec() != QDialog::Accepted)
        return {};
    return {dialog.selectedFiles().value(0),
            static_cast<int>(filters.indexOf(dialog.selectedNameFilter()))};
}

std::string PngOfSvg(const std::string& svg) {
    QSvgRenderer renderer(QByteArray::fromStdString(svg));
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

} // namespace farbsuche
