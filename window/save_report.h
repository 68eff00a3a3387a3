// SPDX-FileCopyrightText: 2026 Farbsuche contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

#include <cstddef>
#include <functional>
#include <span>
#include <string>
#include <string_view>

class QWidget;

namespace farbsuche {

// Writes content to path whole or not at all, as farbsuche-statistik does; on
// failure it leaves any old file as it was, tells why in a German message box
// over parent, and returns false.
bool SaveReport(QWidget* parent, const QString& path, std::string_view content);

// One kind of file a window can save: its entry in the save dialog, such as
// "Grafik, PNG (*.png)", and its content.
struct SaveOffer {
    QString filter;
    std::function<std::string()> content;
};

// The offer a path is saved as when the user chose offers[chosen]: the file's own
// suffix wins, so that "grafik.png" is a PNG whatever type was selected; among
// offers of that suffix the chosen one comes first, then the first offered.
std::size_t OfferForPath(std::span<const SaveOffer> offers, std::size_t chosen,
                         const QString& path);

// Saves offers[OfferForPath(offers, chosen, path)] to path.
bool SaveOffered(QWidget* parent, std::span<const SaveOffer> offers, std::size_t chosen,
                 const QString& path);

// Asks where to save, offering the offers' filters and name, without suffix, in
// the documents folder; the chosen filter's suffix is added when none is typed.
// Saves there unless the user cancels.
void AskAndSave(QWidget* parent, const QString& title, std::span<const SaveOffer> offers,
                const QString& name);

// The documents folder, where files are offered to be saved; the home folder
// where a desktop has none.
QString DocumentsFolder();

// An SVG document drawn on white at its own size, encoded as PNG.
std::string PngOfSvg(const std::string& svg);

} // namespace farbsuche
