// SPDX-FileCopyrightText: 2026 Farbsuche contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QPointer>
#include <QWidget>

namespace farbsuche {

// A ring around whichever control of area, or of the widgets within it, has
// the keyboard focus, drawn from the first frame on: black next to the
// control, and outside it black or white, whichever stands out more from the
// area's background, so that it contrasts with both at least 4.5:1. Its bands
// grow with the text, so with the zoom; it leaves out the words of labels and
// buttons beside the control. Clicks pass through it.
class FocusRing : public QWidget {
    Q_OBJECT

public:
    explicit FocusRing(QWidget& area);

    // The control the ring is around; nullptr when no control of the area has focus.
    QWidget* Target() const { return target_; }

    // Each of its two bands, in device-independent pixels: 2 at the desktop's
    // usual text, an eighth of a line of text when that is larger.
    int Band() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Follow(QWidget* focused);
    void Place();

    QWidget& area_;
    QPointer<QWidget> target_;
};

} // namespace farbsuche
