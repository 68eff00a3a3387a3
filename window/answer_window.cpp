// SPDX-FileCopyrightText: 2026 Farbsuche contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/answer_window.h"
#include "window/translated.h"

#include "lesson/answer.h"
#include "lesson/tool_captions.h"
#include "window/announcer.h"
#include "window/focus_ring.h"
#include "window/form1.h"
#include "window/measure_caption.h"
#include "window/window_keys.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include <optional>
#include <string>

namespace farbsuche {

namespace {

QLabel* WrappedLine(QWidget* parent) {
    auto* line = new QLabel(parent);
    line->setWordWrap(true);
    return line;
}

void ShowLine(QLabel* line, const std::string& text) {
    line->setText(QString::fromStdString(text));
    line->setVisible(!text.empty());
}

} // namespace

AnswerWindow::AnswerWindow(Form1& form, QWidget* parent)
    : QWidget(parent, Qt::Window), form_(form), reason_(new QPlainTextEdit(this)),
      count_(new QLabel(this)), problem_(WrappedLine(this)), progress_(WrappedLine(this)),
      evidence_(WrappedLine(this)),
      send_(new QPushButton(QLatin1Char('&') + Translated(SendLabel), this)),
      announcer_(new Announcer(this)) {
    setWindowTitle(
        Translated("%1 – Farbsuche").arg(QString::fromStdString(WithoutAccessKey(AnswerCaption))));
    auto* question = new QGroupBox(Translated(AnswerQuestion), this);
    auto* choices = new QVBoxLayout(question);
    for (std::size_t i = 0; i < AllMeasures.size(); ++i) {
        measures_[i] = new QRadioButton(
            QStringLiteral("&%1  %2").arg(i + 1).arg(MeasureCaptionText(AllMeasures[i])), question);
        choices->addWidget(measures_[i]);
        connect(measures_[i], &QRadioButton::toggled, this, [this](bool on) {
            if (on)
                Draft();
        });
    }
    auto* reasonLabel = new QLabel(QStringLiteral("&%1:").arg(Translated(ReasonLabel)), this);
    reasonLabel->setBuddy(reason_);
    reason_->setTabChangesFocus(true);
    reason_->setAccessibleName(Translated(ReasonLabel));
    connect(reason_, &QPlainTextEdit::textChanged, this, &AnswerWindow::Draft);
    problem_->setAccessibleName(Translated("Problem"));
    evidence_->setTextInteractionFlags(Qt::TextSelectableByKeyboard | Qt::TextSelectableByMouse);
    evidence_->setFocusPolicy(Qt::StrongFocus);
    evidence_->setAlignment(Qt::AlignTop | Qt::AlignLeft);
    auto* close = new QPushButton(Translated("&Schließen"), this);
    connect(send_, &QPushButton::clicked, this, &AnswerWindow::Send);
    connect(close, &QPushButton::clicked, this, &QWidget::close);
    send_->setDefault(true);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(send_);
    buttons->addStretch();
    buttons->addWidget(close);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(question);
    layout->addWidget(reasonLabel);
    layout->addWidget(reason_, 1);
    layout->addWidget(count_);
    layout->addWidget(problem_);
    layout->addLayout(buttons);
    layout->addWidget(progress_);
    layout->addWidget(evidence_, 1);
    connect(&form_, &Form1::FrameShown, this, &AnswerWindow::ShowAnswer);
    ShowAnswer();
    new FocusRing(*this);
    CloseWithKeys(*this);
    KeepAltLettersOutOfFields(*this);
}

std::optional<ScoreMeasure> AnswerWindow::Chosen() const {
    for (std::size_t i = 0; i < AllMeasures.size(); ++i) {
        if (measures_[i]->isChecked())
            return AllMeasures[i];
    }
    return std::nullopt;
}

// Every change is the lesson's draft at once.
void AnswerWindow::Draft() {
    const std::string reason = reason_->toPlainText().toStdString();
    count_->setText(QString::fromStdString(ReasonCountText(reason)));
    ShowLine(problem_, form_.DraftAnswer(Chosen(), reason).why);
}

void AnswerWindow::Send() {
    const Outcome sent = form_.SendAnswer(Chosen(), reason_->toPlainText().toStdString());
    ShowLine(problem_, sent.why);
    if (!sent.accepted) {
        announcer_->Say(problem_->text());
        return;
    }
    ShowAnswer();
    // The progress says that it is sent; the evidence follows.
    announcer_->Say(progress_->text() + QLatin1Char(' ') + evidence_->text());
    evidence_->setFocus();
}

void AnswerWindow::ShowAnswer() {
    const AnswerFrame frame = form_.CurrentLesson().Answer();
    const bool sent = frame.answer && frame.answer->sent;
    if (sent) {
        const QString kept = QString::fromStdString(frame.answer->reason);
        if (reason_->toPlainText() != kept)
            reason_->setPlainText(kept);
        measures_[static_cast<std::size_t>(frame.answer->worst)]->setChecked(true);
    }
    for (QRadioButton* measure : measures_)
        measure->setEnabled(!sent);
    reason_->setReadOnly(sent);
    send_->setEnabled(frame.canSend);
    ShowLine(progress_, frame.progress);
    std::string evidence;
    for (const std::string& line : frame.evidence)
        evidence += (evidence.empty() ? "" : "\n") + line;
    ShowLine(evidence_, evidence);
    count_->setText(QString::fromStdString(ReasonCountText(reason_->toPlainText().toStdString())));
}

void AnswerWindow::Choose(ScoreMeasure measure) {
    measures_[static_cast<std::size_t>(measure)]->setChecked(true);
}

void AnswerWindow::SetReason(const QString& reason) {
    reason_->setPlainText(reason);
}

QString AnswerWindow::Shown() const {
    QStringList lines;
    for (const QLabel* line : {problem_, progress_, evidence_}) {
        if (!line->text().isEmpty() && !line->isHidden())
            lines << line->text();
    }
    return lines.join(QLatin1Char('\n'));
}

} // namespace farbsuche
