// SPDX-FileCopyrightText: 2026 Farbsuche contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/focus_ring.h"

#include "window/colour_display.h"

#include <QApplication>
#include <QEvent>
#include <QPainter>

namespace farbsuche {

namespace {

constexpr int Band = 2; // each of the two bands, in device-independent pixels

} // namespace

FocusRing::FocusRing(QWidget& area) : QWidget(&area), area_(area) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    connect(qApp, &QApplication::focusChanged, this,
            [this](QWidget*, QWidget* now) { Follow(now); });
    area.installEventFilter(this);
    Follow(area.focusWidget());
}

void FocusRing::Follow(QWidget* focused) {
    if (target_)
        target_->removeEventFilter(this);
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
    const QRect place(target_->mapTo(&area_, QPoint(0, 0)), target_->size());
    const QRect around = place.adjusted(-2 * Band, -2 * Band, 2 * Band, 2 * Band);
    setGeometry(around);
    // A region of the two bands only, so the control inside shows through.
    setMask(QRegion(rect()).subtracted(
        QRegion(rect().adjusted(2 * Band, 2 * Band, -2 * Band, -2 * Band))));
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
        if (watched == target_ || watched == &area_)
            Place();
        break;
    default:
        break;
    }
    return false;
}

void FocusRing::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QColor outer = ReadableOn(area_.palette().color(QPalette::Window));
    painter.fillRect(rect(), outer);
    painter.fillRect(rect().adjusted(Band, Band, -Band, -Band), Qt::black);
}

} // namespace farbsuche
