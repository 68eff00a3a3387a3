// SPDX-FileCopyrightText: 2026 Farbsuche contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

#include <string>
#include <string_view>

class QWidget;

namespace farbsuche {

// Writes content to path whole or not at all, as farbsuche-statistik does; on
// failure it leaves any old file as it was, tells why in a German message box
// over parent, and returns false.
bool SaveReport(QWidget* parent, const QString& path, std::string_view content);

// Where the user chose to save, and which of the offered filters was chosen;
// an empty path when the user cancels.
struct SaveChoice {
    QString path;
    int filter = 0;
};

// Asks where to save, offering the given filters (such as "CSV (*.csv)"). The
// chosen filter's suffix is added when none is given.
SaveChoice AskWhereToSave(QWidget* parent, const QString& title, const QStringList& filters);

// An SVG document drawn on white at its own size, encoded as PNG.
std::string PngOfSvg(const std::string& svg);

} // namespace farbsuche
