// SPDX-FileCopyrightText: 2026 Farbsuche contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

class QDialog;
class QWidget;

namespace farbsuche {

// A window with a short German guide to the lesson, readable by keyboard and
// screen reader; it does not block the main window.
QDialog* CreateGuide(QWidget* parent);

// Name, version, purpose, licence and Qt version, as rich text.
QString AboutText();

} // namespace farbsuche
