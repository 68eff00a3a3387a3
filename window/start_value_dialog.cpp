// SPDX-FileCopyrightText: 2026 Farbsuche contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/start_value_dialog.h"

#include "experiment/start_value.h"
#include "lesson/lesson_texts.h"
#include "search/colour_search.h"

#include <QApplication>
#include <QClipboard>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>

#include <string>

namespace farbsuche {

StartValueDialog::StartValueDialog(std::uint64_t current, QWidget* parent)
    : QDialog(parent), field_(new QLineEdit(QString::number(current), this)) {
    setWindowTitle(QStringLiteral("Startwert – Farbsuche"));
    field_->setValidator(StartValueValidator(field_));
    field_->selectAll();

    auto* explanation = new QLabel(QString::fromStdString(StartValueExplanation()), this);
    explanation->setWordWrap(true);
    // Why the value cannot begin a search, while it cannot.
    auto* problem = new QLabel(this);
    problem->setWordWrap(true);
    problem->setAccessibleName(QStringLiteral("Problem"));
    problem->hide();
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Ok)
        ->setText(QStringLiteral("Mit diesem Startwert &beginnen"));
    QPushButton* copy =
        buttons->addButton(QStringLiteral("&Kopieren"), QDialogButtonBox::ActionRole);
    connect(copy, &QPushButton::clicked, this,
            [this] { QApplication::clipboard()->setText(field_->text()); });
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(field_, &QLineEdit::textChanged, this, [this, buttons, problem] {
        buttons->button(QDialogButtonBox::Ok)->setEnabled(Entered().has_value());
        problem->setText(
            QString::fromStdString(experiment::StartValueProblem(field_->text().toStdString())));
        problem->setVisible(!problem->text().isEmpty());
    });

    auto* layout = new QFormLayout(this);
    layout->addRow(explanation);
    layout->addRow(QStringLiteral("&Startwert:"), field_);
    layout->addRow(problem);
    layout->addRow(buttons);
}

QValidator* StartValueValidator(QObject* parent) {
    const auto digits = std::to_string(ColourSearch::MaxStartValue).size();
    return new QRegularExpressionValidator(
        QRegularExpression(QStringLiteral("[0-9]{1,%1}").arg(digits)), parent);
}

std::optional<std::uint64_t> StartValueDialog::Entered() const {
    return experiment::ReadStartValue(field_->text().toStdString());
}

} // namespace farbsuche
