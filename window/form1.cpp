// SPDX-FileCopyrightText: 2026 Farbsuche contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/form1.h"

#include "layout/form1_layout.h"
#include "window/colour_display.h"
#include "window/found_face_key_guard.h"
#include "window/inset_radio_style.h"
#include "window/translated.h"
#include "window/twips.h"
#include "window/value_label.h"

#include <QCoreApplication>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>

#include <cstring>
#include <initializer_list>

namespace farbsuche {

namespace {

QFont CaptionFont(double pointSize) {
    // The size is fractional, so a scaled size such as 1.5 times the designed one is not rounded
    // to whole points.
    QFont font(QString::fromLatin1(WindowFontFamily));
    font.setPointSizeF(pointSize);
    return font;
}

void SetBackground(QWidget* widget, const QColor& colour) {
    QPalette palette = widget->palette();
    // Only the Window role changes; it shows only where automatic background filling is on, as
    // CreateControl and the constructor set it.
    palette.setColor(QPalette::Window, colour);
    widget->setPalette(palette);
}

// Creates the control that layout describes; option buttons take optionStyle.
QWidget* CreateControl(const ControlLayout& layout, QWidget* parent, QStyle* optionStyle) {
    const QString caption = Translated(layout.caption);
    QWidget* control = nullptr;
    switch (layout.kind) {
    case ControlKind::OptionButton:
        control = new QRadioButton(caption, parent);
        control->setStyle(optionStyle);
        break;
    case ControlKind::PushButton: {
        auto* button = new QPushButton(caption, parent);
        button->setAutoDefault(false);
        control = button;
        break;
    }
    case ControlKind::ColourPanel:
        control = new QFrame(parent);
        break;
    case ControlKind::Label:
    case ControlKind::ValueLabel: {
        // Value rows get the ValueLabel class, other rows a QLabel; both read their text as plain
        // text, so a caption is never taken as markup.
        auto* label = layout.kind == ControlKind::ValueLabel ? new ValueLabel(caption, parent)
                                                             : new QLabel(caption, parent);
        label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        label->setWordWrap(true);
        label->setTextFormat(Qt::PlainText);
        control = label;
        break;
    }
    }
    // The row's name becomes the object name; Created, SelectedMeasure and the frame's focus all
    // find controls by it.
    control->setObjectName(QString::fromLatin1(layout.name));
    control->setAccessibleName(
        Translated(layout.accessibleName ? layout.accessibleName : layout.caption));
    // QLabel is a QFrame too, so a row's border flag takes effect on labels and panels but not on
    // buttons.
    if (auto* frame = qobject_cast<QFrame*>(control); frame && layout.border)
        frame->setFrameStyle(QFrame::Box | QFrame::Plain);
    // A WindowBackground row takes the parent's Base colour, any other its Button colour, read
    // once at creation; Darstellen later overwrites the ground of controls the frame marks
    // painted.
    const auto ground =
        layout.ground == Ground::WindowBackground ? QPalette::Base : QPalette::Button;
    control->setAutoFillBackground(true);
    SetBackground(control, parent->palette().color(ground));
    return control;
}

} // namespace

Form1::Form1(StartValueSource startValues, std::optional<std::uint64_t> chosenStart,
             QWidget* parent)
    : QWidget(parent), lesson_(std::move(startValues)) {
    setWindowTitle(Translated(WindowTitle));
    // Paints the target colour also where the window sits inside another one.
    setAutoFillBackground(true);
    CreateControls();
    SetScale(1.0);
    // Checked here, before the toggled connections below exist, so choosing the first measure
    // tells the lesson nothing.
    Option1->setChecked(true);
    // Tab enters the option group at its checked button, and arrow keys move within
    // it; Qt keeps this up once a button of the group has had the focus.
    for (QRadioButton* option : {Option2, Option3})
        option->setFocusPolicy(Qt::FocusPolicy(option->focusPolicy() & ~Qt::TabFocus));
    // Each caption names the value beside it, for assistive tools.
    Label2->setBuddy(Label3);
    Label1->setBuddy(Label4);
    Label6->setBuddy(Label7);
    // The Tab chain runs Command1, Command2, Command3, then into the option group at Option1.
    setTabOrder(Command1, Command2);
    setTabOrder(Command2, Command3);
    setTabOrder(Command3, Option1);
    setTabOrder(Option1, Option2);
    setTabOrder(Option2, Option3);

    foundFaceKeys_ = new FoundFaceKeyGuard(this);
    foundFaceKeys_->Watch(Command1);
    foundFaceKeys_->Watch(Command2);
    connect(Command1, &QPushButton::clicked, this, &Form1::Load);
    // Command2 ends the whole application, not only this window.
    connect(Command2, &QPushButton::clicked, qApp, &QCoreApplication::quit);
    connect(Command3, &QPushButton::clicked, this, &Form1::NextGeneration);
    for (QRadioButton* option : {Option1, Option2, Option3}) {
        connect(option, &QRadioButton::toggled, this, [this](bool checked) {
            // toggled fires for the button losing the check and for the one gaining it, so this
            // return lets each choice reach the lesson once.
            if (!checked)
                return;
            lesson_.Choose(SelectedMeasure());
            Darstellen();
        });
    }
    // Either way ShowNewSearch runs inside the constructor, so SearchStarted and GenerationShown
    // are emitted before any caller can connect to them.
    if (chosenStart)
        StartWith(*chosenStart);
    else
        NewColour();
}

void Form1::CreateControls() {
    optionStyle_ = new InsetRadioStyle;
    // A widget does not own a style set on it, so the window is made its parent to delete it.
    optionStyle_->setParent(this);
    // Slot i of controls_ always holds the control for row i of Form1Controls; SetScale and
    // Darstellen index both with the same i.
    for (std::size_t i = 0; i < Form1Controls.size(); ++i)
        controls_[i] = CreateControl(Form1Controls[i], this, optionStyle_);
    // The named members are looked up only once every control exists; a row missing or of another
    // kind stops the program.
    Label1 = Created<QLabel>("Label1");
    Label2 = Created<QLabel>("Label2");
    Label3 = Created<QLabel>("Label3");
    Label4 = Created<QLabel>("Label4");
    Label5 = Created<QLabel>("Label5");
    Label6 = Created<QLabel>("Label6");
    Label7 = Created<QLabel>("Label7");
    Command1 = Created<QPushButton>("Command1");
    Command2 = Created<QPushButton>("Command2");
    Command3 = Created<QPushButton>("Command3");
    Option1 = Created<QRadioButton>("Option1");
    Option2 = Created<QRadioButton>("Option2");
    Option3 = Created<QRadioButton>("Option3");
    for (std::size_t i = 0; i < Form1Controls.size(); ++i) {
        // Rows with a member index become grid panels; that index selects the slot of Picture1 the
        // panel goes to.
        if (const int member = Form1Controls[i].member; member != NoMember)
            Picture1[member] = Created<QFrame>(Form1Controls[i].name);
    }
}

// The control created for the table row called name, of the kind that row makes.
template <class Control> Control* Form1::Created(const char* name) const {
    for (std::size_t i = 0; i < Form1Controls.size(); ++i) {
        if (std::strcmp(Form1Controls[i].name, name) == 0) {
            // A row with the right name but the wrong kind is passed over and the search goes on.
            if (auto* control = qobject_cast<Control*>(controls_[i]))
                return control;
        }
    }
    // qFatal ends the program, so no value follows.
    qFatal("Form1: the layout table has no control %s of the expected kind", name);
}

void Form1::SetScale(double factor) {
    // Option buttons then get their own size below instead of the window's font they would
    // inherit.
    setFont(CaptionFont(WindowPointSize * factor));
    optionStyle_->SetScale(factor);
    for (std::size_t i = 0; i < Form1Controls.size(); ++i) {
        // Twips converted at the factor: a factor of 2 doubles each position and size.
        controls_[i]->setGeometry(TwipsToPixels(Form1Controls[i].place, factor));
        if (Form1Controls[i].kind == ControlKind::OptionButton)
            controls_[i]->setFont(CaptionFont(OptionPointSize * factor));
    }
    // The window cannot be resized by hand; only SetScale changes its size.
    setFixedSize(TwipsToPixels(ClientArea, factor).size());
}

// "Neustart": the same steps as at the start.
void Form1::Load() {
    lesson_.BeginAgain();
    ShowNewSearch();
}

void Form1::NewColour() {
    lesson_.NewColour();
    ShowNewSearch();
}

void Form1::StartWith(std::uint64_t startValue) {
    lesson_.StartWith(startValue);
    ShowNewSearch();
}

void Form1::RestartSameColour() {
    lesson_.RestartSameColour();
    ShowNewSearch();
}

void Form1::RestartSameColourUnder(ScoreMeasure measure) {
    lesson_.RestartSameColourUnder(measure);
    ShowNewSearch();
}

void Form1::ShowNewSearch() {
    Darstellen();
    // SearchStarted comes before GenerationShown, so listeners see the new search before its first
    // generation.
    emit SearchStarted();
    emit GenerationShown();
}

void Form1::NextGeneration() {
    lesson_.NextGeneration();
    Darstellen();
    emit GenerationShown();
}

bool Form1::Step() {
    // The frame is shown even when stepping stops, so the last generation bred stays visible.
    const bool stepsOn = lesson_.Step();
    Darstellen();
    emit GenerationShown();
    return stepsOn;
}

void Form1::ShowScores(bool shown) {
    // Only FrameShown follows, through Darstellen; no generation is bred, so GenerationShown stays
    // silent.
    lesson_.ShowScores(shown);
    Darstellen();
}

// Shows the lesson's frame: the target as the window's ground, the members in
// the panels, the values beside them, and the searching or the found face.
void Form1::Darstellen() {
    // Kept in frame_ so Frame() reports exactly what was drawn.
    frame_ = lesson_.Frame();
    SetBackground(this, PanelColour(frame_.target));
    for (std::size_t i = 0; i < Form1Controls.size(); ++i) {
        const ControlFrame& shown = frame_.controls[i];
        QWidget* control = controls_[i];
        // Controls the frame does not mark painted keep the ground they had.
        if (shown.painted)
            SetBackground(control, PanelColour(shown.colour));
        if (Form1Controls[i].kind == ControlKind::ValueLabel)
            static_cast<QLabel*>(control)->setText(QString::fromStdString(shown.text));
        // Checking the option of the chosen measure tells the lesson nothing new.
        if (Form1Controls[i].kind == ControlKind::OptionButton && shown.checked) {
            // Blocking signals keeps the toggled handler from sending the measure back to the
            // lesson through Choose while its own frame is shown.
            const QSignalBlocker quiet(control);
            static_cast<QRadioButton*>(control)->setChecked(true);
        }
        control->setAccessibleDescription(QString::fromStdString(shown.description));
        control->setVisible(shown.visible);
    }
    // Focus moves only when the face changes, so an ordinary generation leaves the focus where the
    // user put it.
    if (frame_.faceChanged) {
        if (frame_.found)
            foundFaceKeys_->Arm();
        // frame_.focus names a table row; a name of no row stops the program in Created.
        Created<QWidget>(frame_.focus.c_str())->setFocus();
    }
    emit FrameShown();
}

ScoreMeasure Form1::SelectedMeasure() const {
    for (const QRadioButton* option : {Option1, Option2, Option3}) {
        if (option->isChecked())
            return *MeasureOfOption(option->objectName().toStdString());
    }
    // With no option checked, the first of all measures is used.
    return AllMeasures.front();
}

} // namespace farbsuche
