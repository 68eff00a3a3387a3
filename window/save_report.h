// SPDX-FileCopyrightText: 2026 Farbsuche contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

#include <string_view>

class QWidget;

namespace farbsuche {

// Writes content to path whole or not at all, as farbsuche-statistik does; on
// failure it leaves any old file as it was, tells why in a German message box
// over parent, and returns false.
bool SaveReport(QWidget* parent, const QString& path, std::string_view content);

// Asks where to save, offering the given filters (such as "CSV (*.csv)"); empty
// when the user cancels. The first filter's suffix is added when none is given.
QString AskWhereToSave(QWidget* parent, const QString& title, const QStringList& filters);

} // namespace farbsuche
