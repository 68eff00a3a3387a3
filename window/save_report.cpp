// SPDX-FileCopyrightText: 2026 Farbsuche contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/save_report.h"

#include "experiment/report_file.h"
#include "window/translated.h"

#include <QBuffer>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QImage>
#include <QMessageBox>
#include <QPainter>
#include <QStandardPaths>
#include <QSvgRenderer>

#include <algorithm>

namespace farbsuche {

bool SaveReport(QWidget* parent, const QString& path, std::string_view content) {
    const experiment::WriteResult result = experiment::WriteReport(path.toStdString(), content);
    if (!result.ok)
        TellNotSaved(parent, path, result.why);
    return result.ok;
}

// The box is created on the heap, deletes itself when closed, and is opened without blocking, so
// the caller returns at once.
void TellNotSaved(QWidget* parent, const QString& path, const std::string& why) {
    auto* box = new QMessageBox(
        QMessageBox::Warning, Translated("Nicht gespeichert"),
        Translated("„%1“ wurde nicht gespeichert: %2.").arg(path, QString::fromStdString(why)),
        QMessageBox::Ok, parent);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->open();
}

namespace {

// "png" of "Grafik, PNG (*.png)".
QString Suffix(const QString& filter) {
    // The text after the first "*." loses its last character, the closing parenthesis: "Grafik,
    // PNG (*.png)" gives "png)", then "png".
    return filter.section(QStringLiteral("*."), 1).chopped(1);
}

} // namespace

// For offers SVG (0) and PNG (1), with 0 chosen and the path "a.PNG", the chosen offer does not
// fit, so 1 is returned; the comparison ignores case. A path with no matching suffix keeps the
// chosen offer.
std::size_t OfferForPath(std::span<const SaveOffer> offers, std::size_t chosen,
                         const QString& path) {
    const QString suffix = QFileInfo(path).suffix();
    const auto fits = [&](std::size_t i) {
        return Suffix(offers[i].filter).compare(suffix, Qt::CaseInsensitive) == 0;
    };
    if (fits(chosen))
        return chosen;
    for (std::size_t i = 0; i < offers.size(); ++i) {
        if (fits(i))
            return i;
    }
    return chosen;
}

bool SaveOffered(QWidget* parent, std::span<const SaveOffer> offers, std::size_t chosen,
                 const QString& path) {
    // content is called directly, so the offer picked for the path must have it set.
    return SaveReport(parent, path, offers[OfferForPath(offers, chosen, path)].content());
}

QString DocumentsFolder() {
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return QFileInfo(documents).isDir() ? documents : QDir::homePath();
}

// The filters are listed in the same order as the offers, so a filter's index is the index of its
// offer.
std::optional<SavePlace> AskWhereToSave(QWidget* parent, const QString& title,
                                        std::span<const SaveOffer> offers, const QString& name) {
    QStringList filters;
    for (const SaveOffer& offer : offers)
        filters << offer.filter;
    QFileDialog dialog(parent, title);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setNameFilters(filters);
    // Until the user picks another type, a missing suffix is taken from the first offer.
    dialog.setDefaultSuffix(Suffix(filters.value(0)));
    dialog.setDirectory(DocumentsFolder());
    dialog.selectFile(name);
    QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog,
                     [&dialog](const QString& filter) { dialog.setDefaultSuffix(Suffix(filter)); });
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    const auto chosen = static_cast<std::size_t>(
        std::max<qsizetype>(0, filters.indexOf(dialog.selectedNameFilter())));
    return SavePlace{dialog.selectedFiles().value(0), chosen};
}

void AskAndSave(QWidget* parent, const QString& title, std::span<const SaveOffer> offers,
                const QString& name) {
    if (const std::optional<SavePlace> place = AskWhereToSave(parent, title, offers, name))
        SaveOffered(parent, offers, place->offer, place->path);
}

std::string PngOfSvg(const std::string& svg) {
    QSvgRenderer renderer(QByteArray::fromStdString(svg));
    // RGB32 has no alpha, so the image is filled white first; transparent parts of the chart come
    // out white.
    QImage image(renderer.defaultSize(), QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    renderer.render(&painter);
    // The painter is ended before saving, so all drawing is finished before the image is encoded
    // into the buffer.
    painter.end();
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return png.toStdString();
}

} // namespace farbsuche
