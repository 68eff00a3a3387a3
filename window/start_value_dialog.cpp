// SPDX-FileCopyrightText: 2026 Farbsuche contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/start_value_dialog.h"
#include "window/translated.h"

#include "experiment/start_value.h"
#include "lesson/lesson_texts.h"
#include "lesson/tool_captions.h"
#include "window/focus_ring.h"

#include <QApplication>
#include <QClipboard>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <string>

namespace farbsuche {

// The field starts with the current value, all selected, so typing replaces it.
StartValueDialog::StartValueDialog(std::uint64_t current, QWidget* parent)
    : QDialog(parent), field_(new QLineEdit(QString::number(current), this)) {
    setWindowTitle(Translated("Startwert – Farbsuche"));
    field_->selectAll();

    auto* explanation = new QLabel(QString::fromStdString(StartValueExplanation()), this);
    explanation->setWordWrap(true);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Ok)->setText(Translated(BeginWithStartValueCaption));
    // An ActionRole button does not close the dialog. It copies the field's text exactly as typed,
    // whether or not it reads as a start value.
    QPushButton* copy = buttons->addButton(Translated("&Kopieren"), QDialogButtonBox::ActionRole);
    connect(copy, &QPushButton::clicked, this,
            [this] { QApplication::clipboard()->setText(field_->text()); });
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // On each edit the OK button is enabled only while Entered can read the text.
    connect(field_, &QLineEdit::textChanged, this, [this, buttons] {
        buttons->button(QDialogButtonBox::Ok)->setEnabled(Entered().has_value());
    });

    auto* layout = new QFormLayout(this);
    layout->addRow(explanation);
    layout->addRow(Translated("&Startwert:"), field_);
    layout->addRow(StartValueProblemLine(field_, this));
    layout->addRow(buttons);
    new FocusRing(*this);
}

// The label is a child of parent and shows the reason CheckStartValue gives. It is hidden while
// that reason is empty, so a valid value leaves no blank row. The connection uses line as its
// context, so it ends when the label is destroyed.
QLabel* StartValueProblemLine(QLineEdit* field, QWidget* parent) {
    auto* line = new QLabel(parent);
    line->setWordWrap(true);
    line->setAccessibleName(Translated("Problem"));
    const auto update = [field, line] {
        line->setText(
            QString::fromStdString(experiment::CheckStartValue(field->text().toStdString()).why));
        line->setVisible(!line->text().isEmpty());
    };
    QObject::connect(field, &QLineEdit::textChanged, line, update);
    // The text is checked once at creation, before any edit, so a bad initial value is reported at
    // once.
    update();
    return line;
}

// Nothing is returned when the text does not read as a start value; the same check governs the OK
// button.
std::optional<std::uint64_t> StartValueDialog::Entered() const {
    return experiment::ReadStartValue(field_->text().toStdString());
}

} // namespace farbsuche
