// SPDX-FileCopyrightText: 2026 Farbsuche contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/main_window.h"

#include "layout/form1_layout.h"
#include "lesson/answer.h"
#include "lesson/lesson_texts.h"
#include "window/announcer.h"
#include "window/answer_window.h"
#include "window/auto_stepper.h"
#include "window/compare_window.h"
#include "window/focus_ring.h"
#include "window/help_dialogs.h"
#include "window/history_window.h"
#include "window/lesson_announcer.h"
#include "window/measure_caption.h"
#include "window/projector.h"
#include "window/score_overlay.h"
#include "window/start_value_dialog.h"
#include "window/status_line.h"

#include <QActionGroup>
#include <QApplication>
#include <QDialog>
#include <QIcon>
#include <QLayout>
#include <QMenuBar>
#include <QMessageBox>
#include <QPointer>
#include <QScreen>
#include <QStatusBar>
#include <QTimer>

namespace farbsuche {

MainWindow::MainWindow(Form1::StartValueSource startValues)
    : form_(new Form1(std::move(startValues))), overlay_(new ScoreOverlay(*form_)),
      stepper_(new AutoStepper(*form_)), announcer_(new Announcer(form_)) {
    setWindowTitle(QString::fromUtf8(WindowTitle));
    setCentralWidget(form_);
    // The window is as large as the client area and its menu, at every zoom.
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    CreateSearchMenu();
    CreateViewMenu();
    CreateEvaluationMenu();
    CreateHelpMenu();
    // The menus' keys work while the menu bar is hidden in "Vollbild" too.
    for (const QMenu* menu : menuBar()->findChildren<QMenu*>())
        addActions(menu->actions());
    new FocusRing(*form_);
    new LessonAnnouncer(*form_, *announcer_);
    connect(form_, &Form1::GenerationShown, this, &MainWindow::OfferNextGeneration);
    // A new target repaints the stage around the client area in "Vollbild".
    connect(form_, &Form1::GenerationShown, this, [this] {
        if (stage_)
            stage_->setPalette(form_->palette());
    });
    OfferNextGeneration();
}

// The application's font goes back to what it was before this window zoomed it.
MainWindow::~MainWindow() {
    for (const char* menus : {"QMenuBar", "QMenu"})
        QApplication::setFont(baseFont_, menus);
    QApplication::setFont(baseFont_);
}

void MainWindow::CreateSearchMenu() {
    QMenu* menu = menuBar()->addMenu(QStringLiteral("&Suche"));
    nextGeneration_ = menu->addAction(QStringLiteral("&Nächste Generation"), form_, [this] {
        stepper_->SetRunning(false);
        form_->NextGeneration();
    });
    menu->addAction(QStringLiteral("Neue &Farbe"), QKeySequence::New, form_, [this] {
        stepper_->SetRunning(false);
        form_->Load();
    });
    menu->addAction(QStringLiteral("&Gleiche Farbe, neu beginnen"),
                    QKeySequence(Qt::CTRL | Qt::Key_R), form_, [this] {
                        stepper_->SetRunning(false);
                        form_->RestartSameColour();
                    });
    // One measure tried on the colour from its first generation.
    QMenu* under = menu->addMenu(QStringLiteral("Gleiche Farbe &mit"));
    for (std::size_t i = 0; i < AllMeasures.size(); ++i) {
        const ScoreMeasure measure = AllMeasures[i];
        under->addAction(QStringLiteral("&%1  %2").arg(i + 1).arg(MeasureCaptionText(measure)),
                         form_, [this, measure] {
                             stepper_->SetRunning(false);
                             form_->RestartSameColourUnder(measure);
                         });
    }
    menu->addAction(QStringLiteral("Start&wert…"), this, [this] { AskStartValue(); });
    menu->addSeparator();
    automatic_ = menu->addAction(QStringLiteral("&Automatisch weiter"));
    automatic_->setShortcut(Qt::Key_F5);
    automatic_->setCheckable(true);
    connect(automatic_, &QAction::toggled, stepper_, &AutoStepper::SetRunning);
    connect(stepper_, &AutoStepper::RunningChanged, this, [this](bool running) {
        if (running)
            Status().Update();
    });
    connect(stepper_, &AutoStepper::RunningChanged, automatic_, &QAction::setChecked);

    QMenu* pace = menu->addMenu(QStringLiteral("&Tempo"));
    auto* paces = new QActionGroup(pace);
    for (const int perSecond : Paces) {
        // The access key is the number's last digit, so 1 and 10 differ.
        QString text = QString::fromStdString(PaceText(perSecond));
        text.insert(static_cast<int>(std::to_string(perSecond).size()) - 1, QLatin1Char('&'));
        QAction* choice = pace->addAction(text, stepper_, [this, perSecond] {
            stepper_->SetPace(perSecond);
            Status().Update();
        });
        choice->setCheckable(true);
        choice->setChecked(perSecond == stepper_->Pace());
        paces->addAction(choice);
    }
    menu->addSeparator();
    // Quitting works from every window of the program, on every desktop: not
    // every platform theme binds the standard key for quitting.
    QAction* quit = menu->addAction(QStringLiteral("&Beenden"), QKeySequence(Qt::CTRL | Qt::Key_Q),
                                    qApp, &QApplication::quit);
    quit->setShortcutContext(Qt::ApplicationShortcut);
}

void MainWindow::CreateViewMenu() {
    QMenu* menu = menuBar()->addMenu(QStringLiteral("&Ansicht"));
    QAction* scores = menu->addAction(QStringLiteral("&Bewertungen zeigen"));
    scores->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_B));
    scores->setCheckable(true);
    connect(scores, &QAction::toggled, overlay_, &ScoreOverlay::SetShown);
    connect(scores, &QAction::toggled, this, [this] { Status().Update(); });
    QAction* statusLine = menu->addAction(QStringLiteral("&Statuszeile"));
    statusLine->setCheckable(true);
    connect(statusLine, &QAction::toggled, this,
            [this](bool wanted) { Status().SetWanted(wanted); });
    menu->addSeparator();
    larger_ = menu->addAction(QStringLiteral("&Größer"), this, [this] {
        zoom_.Grow();
        ApplyZoom();
    });
    // Ctrl+= is the same key as Ctrl++ on keyboards where + needs Shift.
    larger_->setShortcuts({QKeySequence::ZoomIn, QKeySequence(Qt::CTRL | Qt::Key_Equal)});
    smaller_ = menu->addAction(QStringLiteral("&Kleiner"), QKeySequence::ZoomOut, this, [this] {
        zoom_.Shrink();
        ApplyZoom();
    });
    menu->addAction(QStringLiteral("&Originalgröße"), QKeySequence(Qt::CTRL | Qt::Key_0), this,
                    [this] {
                        zoom_.Reset();
                        ApplyZoom();
                    });
    menu->addSeparator();
    fullScreen_ = menu->addAction(QStringLiteral("&Vollbild"));
    fullScreen_->setShortcut(Qt::Key_F11);
    fullScreen_->setCheckable(true);
    connect(fullScreen_, &QAction::toggled, this, &MainWindow::SetFullScreen);
    auto* leave = new QAction(this);
    leave->setShortcut(Qt::Key_Escape);
    connect(leave, &QAction::triggered, fullScreen_, [this] { fullScreen_->setChecked(false); });
    addAction(leave);
    ApplyZoom();
}

void MainWindow::CreateEvaluationMenu() {
    QMenu* menu = menuBar()->addMenu(QStringLiteral("A&uswertung"));
    menu->addAction(QStringLiteral("&Verlauf"), QKeySequence(Qt::CTRL | Qt::Key_H), this,
                    [this] { OpenHistory(); });
    menu->addAction(QStringLiteral("&Maße vergleichen"), QKeySequence(Qt::CTRL | Qt::Key_M), this,
                    [this] { OpenComparison(); });
    menu->addAction(QLatin1Char('&') + QString::fromUtf8(AnswerTitle),
                    QKeySequence(Qt::CTRL | Qt::Key_G), this, [this] { OpenAnswer(); });
}

namespace {

template <class Window> Window& Raised(Window& window) {
    window.show();
    window.raise();
    window.activateWindow();
    return window;
}

} // namespace

HistoryWindow& MainWindow::OpenHistory() {
    if (!historyWindow_) {
        historyWindow_ = new HistoryWindow(*form_, this);
        SizeToText(historyWindow_, HistoryWindow::DesignedSize);
    }
    return Raised(*historyWindow_);
}

CompareWindow& MainWindow::OpenComparison() {
    if (!compareWindow_) {
        compareWindow_ = new CompareWindow(this);
        SizeToText(compareWindow_, CompareWindow::DesignedSize);
        // The answer's evidence compares the pupil's runs with the last result.
        connect(compareWindow_, &CompareWindow::Finished, this, [this] {
            const ComparisonResult& result = compareWindow_->Result();
            form_->NoteComparison(SharesOf(result.report, result.experiment.runs));
            if (answerWindow_)
                answerWindow_->ShowAnswer();
        });
    }
    return Raised(*compareWindow_);
}

AnswerWindow& MainWindow::OpenAnswer() {
    if (!answerWindow_) {
        answerWindow_ = new AnswerWindow(*form_, this);
        SizeToText(answerWindow_, AnswerWindow::DesignedSize);
    }
    return Raised(*answerWindow_);
}

// The program's text grows by the zoom, and in "Vollbild" by the factor the
// client area is shown at.
double MainWindow::TextFactor() const {
    return stage_ ? fullScreenFactor_ : zoom_.Factor();
}

void MainWindow::SizeToText(QWidget* window, QSize designed) const {
    if (window)
        window->resize(SizeOnScreen(designed, TextFactor(), screen()->availableGeometry().size()));
}

// Menus, status line, dialogs and the other windows grow with the application's
// font; the windows this one opened grow to match.
void MainWindow::ApplyTextFactor() {
    QFont font = baseFont_;
    font.setPointSizeF(baseFont_.pointSizeF() * TextFactor());
    // Menus take their fonts from the desktop's theme unless told otherwise.
    if (font != QApplication::font()) {
        for (const char* menus : {"QMenuBar", "QMenu"})
            QApplication::setFont(font, menus);
        QApplication::setFont(font);
    }
    SizeToText(historyWindow_, HistoryWindow::DesignedSize);
    SizeToText(compareWindow_, CompareWindow::DesignedSize);
    SizeToText(answerWindow_, AnswerWindow::DesignedSize);
    SizeToText(guide_, GuideSize);
}

void MainWindow::CreateHelpMenu() {
    QMenu* menu = menuBar()->addMenu(QStringLiteral("&Hilfe"));
    menu->addAction(QStringLiteral("&Anleitung"), QKeySequence::HelpContents, this, [this] {
        if (!guide_) {
            guide_ = CreateGuide(this);
            SizeToText(guide_, GuideSize);
        }
        guide_->show();
        guide_->raise();
        guide_->activateWindow();
    });
    menu->addAction(QStringLiteral("Ü&ber Farbsuche"), this, [this] {
        auto* box = new QMessageBox(QMessageBox::NoIcon, QStringLiteral("Über Farbsuche"),
                                    AboutText(), QMessageBox::Ok, this);
        box->setIconPixmap(windowIcon().pixmap(64, 64));
        box->setAttribute(Qt::WA_DeleteOnClose);
        box->open();
    });
    menu->addAction(QStringLiteral("Über &Qt"), qApp, &QApplication::aboutQt);
}

void MainWindow::paintEvent(QPaintEvent* event) {
    QMainWindow::paintEvent(event);
    // The icon, for this window and those it opens, once the first frame is on
    // the screen: its SVG engine takes milliseconds that the frame need not wait
    // for. Measuring the screen waits as well.
    if (!iconRequested_) {
        iconRequested_ = true;
        QTimer::singleShot(0, this, [this] {
            setWindowIcon(QIcon(QStringLiteral(":/icons/de.farbsuche.Farbsuche.svg")));
            FitZoomToScreen();
        });
    }
}

void MainWindow::AskStartValue() {
    stepper_->SetRunning(false);
    StartValueDialog dialog(form_->StartValue(), this);
    if (dialog.exec() == QDialog::Accepted && dialog.Entered())
        form_->StartWith(*dialog.Entered());
}

// The status line is made when first needed, which spares the first frame its
// work; from then on it shows and hides itself.
StatusLine& MainWindow::Status() {
    if (!statusLine_) {
        statusLine_ = new StatusLine(*form_, *stepper_, *announcer_, this);
        setStatusBar(statusLine_);
    }
    return *statusLine_;
}

// The whole program grows with the window, its menus, status line, dialogs and
// other windows through the application's font; a step that would not fit on
// the screen is not offered, and the status line says why.
void MainWindow::ApplyZoom() {
    // In "Vollbild" the screen decides; the zoom applies again after it.
    if (stage_)
        return;
    form_->SetScale(zoom_.Factor());
    ApplyTextFactor();
    // Until the first frame is shown, 125 % is taken to fit, as it does on any
    // screen of 800 x 600 or more at a desktop scale of 100 %: asking the screen
    // and the menu bar for their sizes would only delay the frame.
    const bool assumed = !screenMeasured_ && zoom_.Percent() == 100;
    const bool nextFits = zoom_.CanGrow() && (assumed || FitsOnScreen(zoom_.NextFactor()));
    larger_->setEnabled(nextFits);
    smaller_->setEnabled(zoom_.CanShrink());
    if (zoom_.CanGrow() && !nextFits) {
        const QSize screen = this->screen()->availableGeometry().size();
        Status().ShowNote(QStringLiteral("Größer als %1 % passt das Fenster nicht auf den "
                                         "Bildschirm (%2 × %3); „Vollbild“ (F11) nutzt ihn ganz.")
                              .arg(zoom_.Percent())
                              .arg(screen.width())
                              .arg(screen.height()));
    }
}

// A screen too small for the window as designed, such as 1920 x 1080 at a
// desktop scale of 250 %, gets it smaller at once.
void MainWindow::FitZoomToScreen() {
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
bool MainWindow::FitsOnScreen(double factor) const {
    constexpr int frame = 40; // a window manager's title bar and borders, roughly
    const QSize available = screen()->availableGeometry().size();
    const int menu = static_cast<int>(menuBar()->sizeHint().height() * factor / zoom_.Factor());
    return FitFactor(available - QSize(frame, frame + 2 * menu)) >= factor;
}

// "Vollbild": the screen filled with the target colour, the client area in its
// middle at the largest factor that fits; the menu waits behind F11 and Esc.
void MainWindow::SetFullScreen(bool on) {
    if (on == (stage_ != nullptr))
        return;
    // Moving the client area takes the focus from it; it comes back where it was.
    const QPointer<QWidget> focused = QApplication::focusWidget();
    if (on) {
        placeBeforeFullScreen_ = pos();
        // The fixed size of the window as designed gives way to the screen's.
        layout()->setSizeConstraint(QLayout::SetDefaultConstraint);
        setMinimumSize(0, 0);
        setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
        takeCentralWidget();
        stage_ = new QWidget;
        stage_->setAutoFillBackground(true);
        form_->setParent(stage_);
        setCentralWidget(stage_);
        menuBar()->hide();
        showFullScreen();
        // Also where no window manager carries the request out.
        setGeometry(screen()->geometry());
        PlaceOnStage();
    } else {
        takeCentralWidget();
        form_->setParent(this);
        setCentralWidget(form_);
        delete stage_;
        stage_ = nullptr;
        menuBar()->show();
        showNormal();
        layout()->setSizeConstraint(QLayout::SetFixedSize);
        ApplyZoom();
        move(placeBeforeFullScreen_);
    }
    form_->show();
    if (focused)
        focused->setFocus();
}

// The client area as large as fits above the status line, whose text grows
// along with it.
void MainWindow::PlaceOnStage() {
    const QSize screen = this->screen()->geometry().size();
    fullScreenFactor_ = FitFactor(screen);
    ApplyTextFactor();
    const int status =
        statusLine_ && statusLine_->isVisible() ? statusLine_->sizeHint().height() : 0;
    const QSize stage = screen - QSize(0, status);
    form_->SetScale(FitFactor(stage));
    form_->move((stage.width() - form_->width()) / 2, (stage.height() - form_->height()) / 2);
    stage_->setPalette(form_->palette());
}

// The menu offers "Nächste Generation", and stepping by itself, where the
// window's button does.
void MainWindow::OfferNextGeneration() {
    nextGeneration_->setEnabled(!form_->Frame().found);
    automatic_->setEnabled(!form_->Frame().found);
}

} // namespace farbsuche
