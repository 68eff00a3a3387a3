// SPDX-FileCopyrightText: 2026 Farbsuche contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/score_badge.h"

#include "window/colour_display.h"
#include "window/translated.h"

#include <QEvent>
#include <QPainter>

#include <algorithm>

namespace farbsuche {

// The badge covers the whole panel but lets mouse events through, so clicks reach the panel. The
// filter on the panel keeps its size in step.
ScoreBadge::ScoreBadge(QWidget* panel) : QWidget(panel) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setGeometry(panel->rect());
    panel->installEventFilter(this);
}

void ScoreBadge::Show(const MemberFrame& member) {
    member_ = member;
    // Screen readers hear the score, plus a note when it is too high to win; the description is
    // set only for the marked member and stays empty otherwise.
    setAccessibleName(Translated("Bewertung %1%2")
                          .arg(QString::fromStdString(member.scoreText),
                               member.canWin ? QString() : Translated(", zu hoch zum Gewinnen")));
    QString role;
    if (member.marked)
        role = member.canWin ? Translated("wird die nächste Mittelfarbe")
                             : Translated("bleibt Mittelfarbe, weil keine Bewertung gewinnen kann");
    setAccessibleDescription(role);
    update();
}

bool ScoreBadge::eventFilter(QObject* watched, QEvent* event) {
    if (watched == parentWidget() && event->type() == QEvent::Resize)
        setGeometry(parentWidget()->rect());
    // Returning false lets the panel still handle its own resize.
    return false;
}

void ScoreBadge::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    // The ink is chosen against the panel's own background, not the badge's.
    const QColor ink = ReadableOn(parentWidget()->palette().color(QPalette::Window));
    // Sizes follow the panel, so the badge grows with the window's zoom.
    QFont font = this->font();
    // The score's size is 2/7 of the panel height, but at least 9 pixels; a panel 70 high gives
    // 20.
    font.setPixelSize(std::max(9, height() * 2 / 7));
    painter.setPen(ink);
    font.setStrikeOut(!member_.canWin);
    painter.setFont(font);
    // A note such as „bleibt“ takes the lower half, nearly as large as the score,
    // so that it reads from the back of a classroom.
    const bool noted = !member_.note.empty();
    // With a note, the score keeps the top 3/5. The note sits from half the height down to 9/10 of
    // it at a quarter of the height, at least 10 pixels: for 70, that is pixels 35 to 63 at size
    // 17.
    const QRect scoreArea = noted ? rect().adjusted(0, 0, 0, -height() * 2 / 5) : rect();
    painter.drawText(scoreArea, Qt::AlignCenter, QString::fromStdString(member_.scoreText));
    if (noted) {
        font.setStrikeOut(false);
        font.setPixelSize(std::max(10, height() / 4));
        painter.setFont(font);
        painter.drawText(rect().adjusted(0, height() / 2, 0, -height() / 10), Qt::AlignCenter,
                         QString::fromStdString(member_.note));
    }
    if (member_.marked) {
        // The pen is a fourteenth of the height, at least 3. The rectangle is inset by half the
        // pen, so the stroke stays inside the badge; a 5-pixel frame is inset 2 at the top left
        // and 3 at the bottom right.
        const int frame = std::max(3, height() / 14);
        painter.setPen(QPen(ink, frame, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(rect().adjusted(frame / 2, frame / 2, -(frame + 1) / 2, -(frame + 1) / 2));
    }
}

} // namespace farbsuche
