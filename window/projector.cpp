// SPDX-FileCopyrightText: 2026 Farbsuche contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/projector.h"
#include "window/translated.h"

#include "layout/form1_layout.h"
#include "lesson/tool_captions.h"
#include "window/form1.h"
#include "window/status_line.h"

#include <QAction>
#include <QLayout>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>

#include <algorithm>

namespace farbsuche {

double FitFactor(QSize available) {
    return FitFactor(static_cast<double>(available.width()),
                     static_cast<double>(available.height()));
}

QSize SizeOnScreen(QSize designed, double factor, QSize available) {
    constexpr int frameWidth = 40, frameHeight = 80; // borders, title bar, a panel
    return (QSizeF(designed) * factor)
        .toSize()
        .boundedTo(available - QSize(frameWidth, frameHeight));
}

Projector::Projector(QMainWindow& window, Form1& form, std::function<StatusLine&()> status)
    : QObject(&window), window_(window), form_(form), status_(std::move(status)) {
    // A new target repaints the stage around the client area in "Vollbild".
    connect(&form_, &Form1::GenerationShown, this, [this] {
        if (stage_)
            stage_->setPalette(form_.palette());
    });
}

Projector::~Projector() {
    for (const char* menus : {"QMenuBar", "QMenu"})
        QApplication::setFont(baseFont_, menus);
    QApplication::setFont(baseFont_);
}

void Projector::AddActions(QMenu& menu) {
    larger_ = menu.addAction(Translated(LargerCaption), this, [this] {
        zoom_.Grow();
        ApplyZoom();
    });
    // Ctrl+= is the same key as Ctrl++ on keyboards where + needs Shift.
    larger_->setShortcuts({QKeySequence::ZoomIn, QKeySequence(Qt::CTRL | Qt::Key_Equal)});
    smaller_ = menu.addAction(Translated(SmallerCaption), QKeySequence::ZoomOut, this, [this] {
        zoom_.Shrink();
        ApplyZoom();
    });
    menu.addAction(Translated(OriginalSizeCaption), QKeySequence(Qt::CTRL | Qt::Key_0), this,
                   [this] {
                       zoom_.Reset();
                       ApplyZoom();
                   });
    menu.addSeparator();
    fullScreen_ = menu.addAction(Translated(FullScreenCaption));
    fullScreen_->setShortcut(Qt::Key_F11);
    fullScreen_->setCheckable(true);
    connect(fullScreen_, &QAction::toggled, this, &Projector::SetFullScreen);
    auto* leave = new QAction(&window_);
    leave->setShortcut(Qt::Key_Escape);
    connect(leave, &QAction::triggered, fullScreen_, [this] { fullScreen_->setChecked(false); });
    window_.addAction(leave);
    ApplyZoom();
}

void Projector::WatchStatusLine(QWidget& line) {
    statusLine_ = &line;
    line.installEventFilter(this);
}

// In "Vollbild" the client area moves up or down as the status line shows,
// hides or grows.
bool Projector::eventFilter(QObject* watched, QEvent* event) {
    const bool changed = event->type() == QEvent::Show || event->type() == QEvent::Hide ||
                         event->type() == QEvent::Resize;
    if (watched == statusLine_ && stage_ && changed && !placing_)
        PlaceOnStage();
    return QObject::eventFilter(watched, event);
}

void Projector::Track(QWidget* window, QSize designed) {
    tracked_.emplace_back(window, designed);
    SizeToText(window, designed);
}

// The program's text grows by the zoom, and in "Vollbild" by the factor the
// client area is shown at.
double Projector::TextFactor() const {
    return stage_ ? fullScreenFactor_ : zoom_.Factor();
}

void Projector::SizeToText(QWidget* window, QSize designed) const {
    if (window) {
        window->resize(
            SizeOnScreen(designed, TextFactor(), window_.screen()->availableGeometry().size()));
    }
}

// Menus, status line, dialogs and the other windows grow with the application's
// font; the windows tracked grow to match.
void Projector::ApplyTextFactor() {
    QFont font = baseFont_;
    font.setPointSizeF(baseFont_.pointSizeF() * TextFactor());
    // Menus take their fonts from the desktop's theme unless told otherwise.
    if (font != QApplication::font()) {
        for (const char* menus : {"QMenuBar", "QMenu"})
            QApplication::setFont(font, menus);
        QApplication::setFont(font);
    }
    for (const auto& [window, designed] : tracked_)
        SizeToText(window, designed);
}

void Projector::ApplyZoom() {
    // In "Vollbild" the screen decides; the zoom applies again after it.
    if (stage_)
        return;
    form_.SetScale(zoom_.Factor());
    ApplyTextFactor();
    // Until the first frame is shown, 125 % is taken to fit, as it does on any
    // screen of 800 x 600 or more at a desktop scale of 100 %: asking the screen
    // and the menu bar for their sizes would only delay the frame.
    const bool assumed = !screenMeasured_ && zoom_.Percent() == 100;
    const bool nextFits = zoom_.CanGrow() && (assumed || FitsOnScreen(zoom_.NextFactor()));
    larger_->setEnabled(nextFits);
    smaller_->setEnabled(zoom_.CanShrink());
    if (zoom_.CanGrow() && !nextFits) {
        const QSize screen = window_.screen()->availableGeometry().size();
        status_().ShowNote(Translated("Größer als %1 % passt das Fenster nicht auf den "
                                      "Bildschirm (%2 × %3); „Vollbild“ (F11) nutzt ihn ganz.")
                               .arg(zoom_.Percent())
                               .arg(screen.width())
                               .arg(screen.height()));
    }
}

void Projector::FitZoomToScreen() {
    screenMeasured_ = true;
    // FitsOnScreen measures the menu bar at the zoom applied, so each step is.
    while (zoom_.CanShrink() && !FitsOnScreen(zoom_.Factor())) {
        zoom_.Shrink();
        ApplyZoom();
    }
    ApplyZoom(); // offers "Größer" only where it fits
}

// Whether the window, client area, menu and status line, fits the screen's
// free area at factor; the status line is as high as the menu bar.
bool Projector::FitsOnScreen(double factor) const {
    constexpr int frame = 40; // a window manager's title bar and borders, roughly
    const QSize available = window_.screen()->availableGeometry().size();
    const int menu =
        static_cast<int>(window_.menuBar()->sizeHint().height() * factor / zoom_.Factor());
    return FitFactor(available - QSize(frame, frame + 2 * menu)) >= factor;
}

// The menu waits behind F11 and Esc in "Vollbild".
void Projector::SetFullScreen(bool on) {
    if (on == (stage_ != nullptr))
        return;
    // Moving the client area takes the focus from it; it comes back where it was.
    const QPointer<QWidget> focused = QApplication::focusWidget();
    if (on) {
        geometryBeforeFullScreen_ = window_.geometry();
        // The fixed size of the window as designed gives way to the screen's.
        window_.layout()->setSizeConstraint(QLayout::SetDefaultConstraint);
        window_.setMinimumSize(0, 0);
        window_.setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
        window_.takeCentralWidget();
        stage_ = new QWidget;
        stage_->setAutoFillBackground(true);
        form_.setParent(stage_);
        window_.setCentralWidget(stage_);
        window_.menuBar()->hide();
        window_.showFullScreen();
        // Also where no window manager carries the request out.
        window_.setGeometry(window_.screen()->geometry());
        PlaceOnStage();
    } else {
        window_.takeCentralWidget();
        form_.setParent(&window_);
        window_.setCentralWidget(&form_);
        delete stage_;
        stage_ = nullptr;
        window_.menuBar()->show();
        window_.showNormal();
        window_.layout()->setSizeConstraint(QLayout::SetFixedSize);
        ApplyZoom();
        // The size full screen left behind gives way to the window's own, and
        // the window goes back where it was.
        window_.adjustSize();
        window_.move(geometryBeforeFullScreen_.topLeft());
    }
    form_.show();
    if (focused)
        focused->setFocus();
}

// While the status line shows, the room it takes at its largest: two lines, as
// while stepping, or more where its text wraps further.
int Projector::StatusLineRoom() const {
    if (!statusLine_ || !statusLine_->isVisible())
        return 0;
    const int oneLine = statusLine_->fontMetrics().lineSpacing();
    return std::max(statusLine_->sizeHint().height() + oneLine, 3 * oneLine);
}

// The client area as large as fits above the status line, whose text grows
// along with it.
void Projector::PlaceOnStage() {
    placing_ = true;
    const QSize screen = window_.screen()->geometry().size();
    fullScreenFactor_ = FitFactor(screen);
    ApplyTextFactor();
    const QSize stage = screen - QSize(0, StatusLineRoom());
    form_.SetScale(FitFactor(stage));
    form_.move((stage.width() - form_.width()) / 2, (stage.height() - form_.height()) / 2);
    stage_->setPalette(form_.palette());
    placing_ = false;
}

} // namespace farbsuche
