// SPDX-FileCopyrightText: 2026 Farbsuche contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "window/background_save.h"

#include <QString>

#include <cstddef>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>

class QWidget;

namespace farbsuche {

// Writes content to path whole or not at all, as farbsuche-statistik does; on
// failure it leaves any old file as it was, tells why in a German message box
// over parent, and returns false.
bool SaveReport(QWidget* parent, const QString& path, std::string_view content);

// Tells in a German message box over parent that path was not saved, and why.
void TellNotSaved(QWidget* parent, const QString& path, const std::string& why);

// One kind of file a window can save: its entry in the save dialog, such as
// "Grafik, PNG (*.png)", and its content, made at once or, for a file that
// takes a while, in the background.
struct SaveOffer {
    QString filter;
    std::function<std::string()> content;
    BackgroundSave::Make contentInBackground;
};

// The offer a path is saved as when the user chose offers[chosen]: the file's own
// suffix wins, so that "grafik.png" is a PNG whatever type was selected; among
// offers of that suffix the chosen one comes first, then the first offered.
std::size_t OfferForPath(std::span<const SaveOffer> offers, std::size_t chosen,
                         const QString& path);

// Saves offers[OfferForPath(offers, chosen, path)] to path.
// REQUIRES: that offer's content is made at once.
bool SaveOffered(QWidget* parent, std::span<const SaveOffer> offers, std::size_t chosen,
                 const QString& path);

// Where to save, and the offer chosen for it.
struct SavePlace {
    QString path;
    std::size_t offer;
};

// Asks where to save, offering the offers' filters and name, without suffix, in
// the documents folder; the chosen filter's suffix is added when none is typed.
// Nothing when the user cancels.
std::optional<SavePlace> AskWhereToSave(QWidget* parent, const QString& title,
                                        std::span<const SaveOffer> offers, const QString& name);

// Asks where to save, and saves there unless the user cancels.
void AskAndSave(QWidget* parent, const QString& title, std::span<const SaveOffer> offers,
                const QString& name);

// The documents folder, where files are offered to be saved; the home folder
// where a desktop has none.
QString DocumentsFolder();

// An SVG document drawn on white at its own size, encoded as PNG.
std::string PngOfSvg(const std::string& svg);

} // namespace farbsuche
