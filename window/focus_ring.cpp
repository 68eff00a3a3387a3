// SPDX-FileCopyrightText: 2026 Farbsuche contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/focus_ring.h"

#include "window/colour_display.h"

#include <QAbstractButton>
#include <QApplication>
#include <QEvent>
#include <QLabel>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace farbsuche {

namespace {

// Where a widget other than the control shows its words: a label's text, a
// button whole.
QRect WordsOf(const QWidget& widget) {
    // For a label only the rectangle its text takes inside the contents, laid out with its own
    // alignment and wrapping, so a wide label with short text hides the ring only behind its text.
    if (const auto* label = qobject_cast<const QLabel*>(&widget)) {
        const int flags = static_cast<int>(label->alignment()) | Qt::TextShowMnemonic |
                          (label->wordWrap() ? Qt::TextWordWrap : 0);
        return label->fontMetrics().boundingRect(label->contentsRect(), flags, label->text());
    }
    return widget.rect();
}

} // namespace

int FocusRing::Band() const {
    // With a 20-pixel line, 20 / 8 is 2 by integer division, giving 2; a 32-pixel line gives 4.
    return std::max(2, fontMetrics().height() / 8);
}

FocusRing::FocusRing(QWidget& area) : QWidget(&area), area_(area) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    connect(qApp, &QApplication::focusChanged, this,
            [this](QWidget*, QWidget* now) { Follow(now); });
    area.installEventFilter(this);
    Follow(area.focusWidget());
}

void FocusRing::Follow(QWidget* focused) {
    // The old target's filter goes first, so only one watched control moves the ring.
    if (target_)
        target_->removeEventFilter(this);
    // The area itself never gets the ring, only widgets inside it.
    const bool ours = focused && focused != &area_ && area_.isAncestorOf(focused);
    target_ = ours ? focused : nullptr;
    if (target_)
        target_->installEventFilter(this);
    Place();
}

void FocusRing::Place() {
    if (!target_ || !target_->isVisible()) {
        hide();
        return;
    }
    const int band = Band();
    const QRect place(target_->mapTo(&area_, QPoint(0, 0)), target_->size());
    // The widget reaches two bands beyond the control on each side; with a band of 2 that is 4
    // pixels, room for both bands.
    setGeometry(place.adjusted(-2 * band, -2 * band, 2 * band, 2 * band));
    // A region of the two bands only, so the control inside shows through,
    // and none of the words beside it.
    QRegion ring = QRegion(rect()).subtracted(
        QRegion(rect().adjusted(2 * band, 2 * band, -2 * band, -2 * band)));
    // Each visible label or button outside the target has its words cut from the mask, moved from
    // area coordinates into the ring's own.
    for (const QWidget* other : area_.findChildren<QWidget*>()) {
        const bool hasWords =
            qobject_cast<const QLabel*>(other) || qobject_cast<const QAbstractButton*>(other);
        if (hasWords && other != target_ && !target_->isAncestorOf(other) &&
            other->isVisibleTo(&area_))
            ring -= WordsOf(*other).translated(other->mapTo(&area_, QPoint(0, 0)) - pos());
    }
    setMask(ring);
    raise();
    show();
    update();
}

bool FocusRing::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
    case QEvent::Move:
    case QEvent::Resize:
    case QEvent::Show:
    case QEvent::Hide:
    case QEvent::PaletteChange:
    case QEvent::FontChange:
        // The area's events count too: a font change there changes the band, and a move or resize
        // changes the target's place in it.
        if (watched == target_ || watched == &area_)
            Place();
        break;
    default:
        break;
    }
    // Returning false lets every watched widget handle each event as usual.
    return false;
}

void FocusRing::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    // The outer colour fills the whole rectangle, then black is painted one band in, leaving the
    // outer band; the mask hides everything inside the two bands.
    const QColor outer = ReadableOn(area_.palette().color(QPalette::Window));
    painter.fillRect(rect(), outer);
    const int band = Band();
    painter.fillRect(rect().adjusted(band, band, -band, -band), Qt::black);
}

} // namespace farbsuche
