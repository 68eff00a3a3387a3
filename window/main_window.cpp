// SPDX-FileCopyrightText: 2026 Farbsuche contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/main_window.h"
#include "window/translated.h"

#include "layout/form1_layout.h"
#include "lesson/answer.h"
#include "lesson/lesson_texts.h"
#include "lesson/tool_captions.h"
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
#include <QTimer>

namespace farbsuche {

MainWindow::MainWindow(Form1::StartValueSource startValues,
                       std::optional<std::uint64_t> chosenStart)
    : form_(new Form1(std::move(startValues), chosenStart)), overlay_(new ScoreOverlay(*form_)),
      stepper_(new AutoStepper(*form_)), announcer_(new Announcer(form_)),
      projector_(new Projector(*this, *form_, [this]() -> StatusLine& { return Status(); })) {
    setWindowTitle(Translated(WindowTitle));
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
    OfferNextGeneration();
}

void MainWindow::CreateSearchMenu() {
    QMenu* menu = menuBar()->addMenu(Translated(SearchMenuCaption));
    nextGeneration_ = menu->addAction(Translated(NextGenerationCaption), form_, [this] {
        stepper_->SetRunning(false);
        form_->NextGeneration();
    });
    menu->addAction(Translated(NewColourCaption), QKeySequence::New, form_, [this] {
        stepper_->SetRunning(false);
        form_->NewColour();
    });
    menu->addAction(Translated(SameColourCaption), QKeySequence(Qt::CTRL | Qt::Key_R), form_,
                    [this] {
                        stepper_->SetRunning(false);
                        form_->RestartSameColour();
                    });
    // One measure tried on the colour from its first generation.
    QMenu* under = menu->addMenu(Translated(SameColourUnderCaption));
    for (std::size_t i = 0; i < AllMeasures.size(); ++i) {
        const ScoreMeasure measure = AllMeasures[i];
        under->addAction(QStringLiteral("&%1  %2").arg(i + 1).arg(MeasureCaptionText(measure)),
                         form_, [this, measure] {
                             stepper_->SetRunning(false);
                             form_->RestartSameColourUnder(measure);
                         });
    }
    menu->addAction(Translated(StartValueCaption), this, [this] { AskStartValue(); });
    menu->addSeparator();
    automatic_ = menu->addAction(Translated(AutomaticCaption));
    automatic_->setShortcut(Qt::Key_F5);
    automatic_->setCheckable(true);
    connect(automatic_, &QAction::toggled, stepper_, &AutoStepper::SetRunning);
    connect(stepper_, &AutoStepper::RunningChanged, this, [this](bool running) {
        if (running)
            Status().Update();
    });
    connect(stepper_, &AutoStepper::RunningChanged, automatic_, &QAction::setChecked);

    QMenu* pace = menu->addMenu(Translated(PaceCaption));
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
    QAction* quit = menu->addAction(Translated(QuitCaption), QKeySequence(Qt::CTRL | Qt::Key_Q),
                                    qApp, &QApplication::quit);
    quit->setShortcutContext(Qt::ApplicationShortcut);
}

void MainWindow::CreateViewMenu() {
    QMenu* menu = menuBar()->addMenu(Translated(ViewMenuCaption));
    QAction* scores = menu->addAction(Translated(ShowScoresCaption));
    scores->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_B));
    scores->setCheckable(true);
    connect(scores, &QAction::toggled, overlay_, &ScoreOverlay::SetShown);
    connect(scores, &QAction::toggled, this, [this] { Status().Update(); });
    QAction* statusLine = menu->addAction(Translated(StatusLineCaption));
    statusLine->setCheckable(true);
    connect(statusLine, &QAction::toggled, this,
            [this](bool wanted) { Status().SetWanted(wanted); });
    menu->addSeparator();
    projector_->AddActions(*menu);
}

void MainWindow::CreateEvaluationMenu() {
    QMenu* menu = menuBar()->addMenu(Translated(EvaluationMenuCaption));
    menu->addAction(Translated(HistoryCaption), QKeySequence(Qt::CTRL | Qt::Key_H), this,
                    [this] { OpenHistory(); });
    menu->addAction(Translated(ComparisonCaption), QKeySequence(Qt::CTRL | Qt::Key_M), this,
                    [this] { OpenComparison(); });
    menu->addAction(Translated(AnswerCaption), QKeySequence(Qt::CTRL | Qt::Key_G), this,
                    [this] { OpenAnswer(); });
    WorkEverywhere(*menu);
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
        projector_->Track(historyWindow_, HistoryWindow::DesignedSize);
    }
    return Raised(*historyWindow_);
}

CompareWindow& MainWindow::OpenComparison() {
    if (!compareWindow_) {
        compareWindow_ = new CompareWindow(this);
        projector_->Track(compareWindow_, CompareWindow::DesignedSize);
        // The answer's evidence compares the pupil's runs with the last result.
        connect(compareWindow_, &CompareWindow::Finished, this, [this] {
            const ComparisonResult& result = compareWindow_->Result();
            form_->NoteComparison(SharesOf(result.report, result.experiment.runs));
            if (answerWindow_)
                answerWindow_->ShowAnswer();
        });
    }
    // Every face compares on the lesson's start value unless told otherwise.
    compareWindow_->OfferStartValue(form_->StartValue());
    return Raised(*compareWindow_);
}

AnswerWindow& MainWindow::OpenAnswer() {
    if (!answerWindow_) {
        answerWindow_ = new AnswerWindow(*form_, this);
        projector_->Track(answerWindow_, AnswerWindow::DesignedSize);
    }
    return Raised(*answerWindow_);
}

// The keys of the evaluation's windows and of the guide open them from every
// window of the program, as Ctrl+Q quits from every one.
void MainWindow::WorkEverywhere(QMenu& menu) {
    for (QAction* action : menu.actions())
        action->setShortcutContext(Qt::ApplicationShortcut);
}

void MainWindow::CreateHelpMenu() {
    QMenu* menu = menuBar()->addMenu(Translated(HelpMenuCaption));
    menu->addAction(Translated(GuideCaption), QKeySequence::HelpContents, this, [this] {
        if (!guide_) {
            guide_ = CreateGuide(this);
            projector_->Track(guide_, GuideSize);
        }
        guide_->show();
        guide_->raise();
        guide_->activateWindow();
    });
    menu->addAction(Translated("Ü&ber Farbsuche"), this, [this] {
        auto* box = new QMessageBox(QMessageBox::NoIcon, Translated("Über Farbsuche"), AboutText(),
                                    QMessageBox::Ok, this);
        box->setIconPixmap(windowIcon().pixmap(64, 64));
        box->setAttribute(Qt::WA_DeleteOnClose);
        box->open();
    });
    menu->addAction(Translated("Über &Qt"), qApp, &QApplication::aboutQt);
    WorkEverywhere(*menu);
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
            projector_->FitZoomToScreen();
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
        projector_->WatchStatusLine(*statusLine_);
    }
    return *statusLine_;
}

// The menu offers "Nächste Generation", and stepping by itself, where the
// window's button does.
void MainWindow::OfferNextGeneration() {
    nextGeneration_->setEnabled(!form_->Frame().found);
    automatic_->setEnabled(!form_->Frame().found);
}

} // namespace farbsuche
