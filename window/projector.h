// SPDX-FileCopyrightText: 2026 Farbsuche contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "window/zoom_steps.h"

#include <QApplication>
#include <QFont>
#include <QObject>
#include <QPointer>
#include <QRect>
#include <QSize>

#include <functional>
#include <utility>
#include <vector>

class QAction;
class QMainWindow;
class QMenu;

namespace farbsuche {

class Form1;
class StatusLine;

// The largest factor at which the designed client area fits into a screen
// area of the given size (device-independent pixels), as "Vollbild" shows it.
double FitFactor(QSize available);

// The size of a window designed at designed for 100 %, at factor: grown with
// its text, but never beyond the screen's free area less a window frame.
QSize SizeOnScreen(QSize designed, double factor, QSize available);

// The program for a projector: its zoom, which grows the client area and,
// through the application's font, menus, status line, dialogs and the other
// windows with it; and "Vollbild", the screen in the target colour with the
// client area in its middle as large as fits. A step that would not fit on the
// screen is not offered, and the status line says why.
class Projector : public QObject {
    Q_OBJECT

public:
    // status makes the status line when first asked for.
    Projector(QMainWindow& window, Form1& form, std::function<StatusLine&()> status);
    // The application's font goes back to what it was before the zoom.
    ~Projector() override;

    // Adds "Größer", "Kleiner", "Originalgröße" and "Vollbild" to menu, and
    // Esc, which leaves "Vollbild", to the window.
    void AddActions(QMenu& menu);
    // A window designed at designed for 100 % that grows with the text from now on.
    void Track(QWidget* window, QSize designed);
    // Once the first frame is shown: a screen too small for the design gets it
    // smaller at once.
    void FitZoomToScreen();
    // The line below the window, which "Vollbild" keeps the client area above.
    void WatchStatusLine(QWidget& line);

    int ZoomPercent() const { return zoom_.Percent(); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    int StatusLineRoom() const;
    void ApplyZoom();
    double TextFactor() const;
    void ApplyTextFactor();
    void SizeToText(QWidget* window, QSize designed) const;
    bool FitsOnScreen(double factor) const;
    void SetFullScreen(bool on);
    void PlaceOnStage();

    QMainWindow& window_;
    Form1& form_;
    std::function<StatusLine&()> status_;
    ZoomSteps zoom_;
    QAction* larger_ = nullptr;
    QAction* smaller_ = nullptr;
    QAction* fullScreen_ = nullptr;
    QWidget* stage_ = nullptr; // behind the client area in "Vollbild"
    QRect geometryBeforeFullScreen_;
    QWidget* statusLine_ = nullptr;
    bool placing_ = false;        // placing on the stage resizes the status line
    double fullScreenFactor_ = 1; // of the text in "Vollbild"
    QFont baseFont_ = QApplication::font();
    std::vector<std::pair<QPointer<QWidget>, QSize>> tracked_;
    bool screenMeasured_ = false; // once the first frame is shown
};

} // namespace farbsuche
