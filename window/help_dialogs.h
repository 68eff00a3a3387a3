// SPDX-FileCopyrightText: 2026 Farbsuche contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QSize>
#include <QString>

class QDialog;
class QWidget;

namespace farbsuche {

// A window with a short German guide to the lesson, readable by keyboard and
// screen reader; it does not block the main window. GuideSize is its size at
// 100 %; the program's zoom grows it.
inline constexpr QSize GuideSize{560, 520};
QDialog* CreateGuide(QWidget* parent);

// Name, version, purpose, licence and Qt version, as rich text.
QString AboutText();

} // namespace farbsuche
