// SPDX-FileCopyrightText: 2026 Farbsuche contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QStringList>

#include <string>

class QAbstractButton;
class QPrinter;
class QWidget;

namespace farbsuche {

// Prints a chart on one page, for the classroom wall or a worksheet: its title,
// lines of text (settings, target, start value), today's date, a table in
// columns of fixed width if there is one, and the SVG scaled to the rest of the
// page. False when the printer cannot start.
bool PrintChart(QPrinter& printer, const QString& title, const QStringList& lines,
                const std::string& svg, const QString& table = {});

// Asks with Qt's print dialog where and how to print, then prints.
// Ctrl+P presses button too, beside the letter its caption underlines.
void PrintAlsoWithCtrlP(QAbstractButton& button);

void PrintWithDialog(QWidget* parent, const QString& name, const QString& title,
                     const QStringList& lines, const std::string& svg, const QString& table = {});

} // namespace farbsuche
