// SPDX-FileCopyrightText: 2026 Farbsuche contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/compare_window.h"

#include "experiment/csv_report.h"
#include "experiment/number_format.h"
#include "window/announcer.h"
#include "window/comparison_run.h"
#include "window/measure_caption.h"
#include "window/save_report.h"

#include <QCloseEvent>
#include <QFontDatabase>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QSpinBox>
#include <QSvgWidget>
#include <QTime>
#include <QVBoxLayout>

namespace farbsuche {

namespace {

QSpinBox* SettingBox(int value, int largest, QWidget* parent) {
    auto* box = new QSpinBox(parent);
    box->setRange(1, largest);
    box->setValue(value);
    box->setGroupSeparatorShown(false);
    return box;
}

} // namespace

CompareWindow::CompareWindow(QWidget* parent)
    : QWidget(parent, Qt::Window),
      runs_(SettingBox(experiment::DefaultRuns, experiment::MaxRuns, this)),
      maxGenerations_(
          SettingBox(experiment::DefaultMaxGenerations, experiment::MaxGenerationCap, this)),
      seed_(new QLineEdit(QString::number(experiment::SeedFromClock()), this)),
      start_(new QPushButton(QStringLiteral("&Starten"), this)),
      cancel_(new QPushButton(QStringLiteral("&Abbrechen"), this)),
      save_(new QPushButton(QStringLiteral("S&peichern…"), this)),
      progress_(new QProgressBar(this)), status_(new QLabel(this)),
      table_(new QPlainTextEdit(this)), plot_(new QSvgWidget(this)),
      announcer_(new Announcer(this)), run_(new ComparisonRun(this)) {
    setWindowTitle(QStringLiteral("Maße vergleichen – Farbsuche"));
    // Digits only, no more than the largest seed of farbsuche-statistik has.
    const auto seedDigits = std::to_string(experiment::MaxSeed).size();
    seed_->setValidator(new QRegularExpressionValidator(
        QRegularExpression(QStringLiteral("[0-9]{1,%1}").arg(seedDigits)), seed_));
    auto* settings = new QFormLayout;
    settings->addRow(QStringLiteral("Suchen je &Maß:"), runs_);
    settings->addRow(QStringLiteral("&Höchstzahl der Generationen je Suche:"), maxGenerations_);
    settings->addRow(QStringLiteral("Start&wert:"), seed_);
    auto* buttons = new QHBoxLayout;
    for (QPushButton* button : {start_, cancel_, save_})
        buttons->addWidget(button);
    buttons->addStretch();

    table_->setReadOnly(true);
    table_->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    table_->setLineWrapMode(QPlainTextEdit::NoWrap);
    table_->setAccessibleName(QStringLiteral("Ergebnis"));
    table_->setMinimumHeight(110);
    plot_->setAccessibleName(QStringLiteral("Gefunden bis Generation g, je Maß"));
    plot_->setMinimumSize(640, 400);
    progress_->setAccessibleName(QStringLiteral("Fortschritt"));
    status_->setTextInteractionFlags(Qt::TextSelectableByKeyboard | Qt::TextSelectableByMouse);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(settings);
    layout->addLayout(buttons);
    layout->addWidget(progress_);
    layout->addWidget(status_);
    layout->addWidget(table_);
    layout->addWidget(plot_, 1);

    connect(start_, &QPushButton::clicked, this, &CompareWindow::Start);
    connect(cancel_, &QPushButton::clicked, this, &CompareWindow::Cancel);
    connect(save_, &QPushButton::clicked, this, [this] {
        const QString path =
            AskWhereToSave(this, QStringLiteral("Vergleich speichern"),
                           {QStringLiteral("CSV (*.csv)"), QStringLiteral("SVG (*.svg)")});
        if (!path.isEmpty())
            SaveTo(path);
    });
    connect(run_, &ComparisonRun::Progressed, this,
            [this] { progress_->setValue(static_cast<int>(run_->Done())); });
    connect(run_, &ComparisonRun::Finished, this, &CompareWindow::ShowResult);
    SetRunningLook(false);
    save_->setEnabled(false);
    resize(860, 760);
}

void CompareWindow::SetSettings(int runs, int maxGenerations, std::uint64_t seed) {
    runs_->setValue(runs);
    maxGenerations_->setValue(maxGenerations);
    seed_->setText(QString::number(seed));
}

void CompareWindow::Start() {
    if (IsRunning())
        return;
    bool seedValid = false;
    const std::uint64_t seed = seed_->text().toULongLong(&seedValid);
    if (!seedValid) {
        Tell(QStringLiteral("Der Startwert muss eine ganze Zahl von 0 bis %1 sein.")
                 .arg(QString::fromStdString(experiment::GermanWhole(experiment::MaxSeed))));
        return;
    }
    run_->Start(
        {{AllMeasures.begin(), AllMeasures.end()}, runs_->value(), maxGenerations_->value(), seed});
    progress_->setRange(0, static_cast<int>(run_->Total()));
    progress_->setValue(0);
    Tell(QStringLiteral("Die Suchen laufen …"));
    SetRunningLook(true);
}

void CompareWindow::Cancel() {
    if (!IsRunning())
        return;
    run_->Cancel();
    SetRunningLook(false);
    Tell(QStringLiteral("Abgebrochen."));
}

bool CompareWindow::IsRunning() const {
    return run_->IsRunning();
}

// A run goes with the window that shows it.
void CompareWindow::closeEvent(QCloseEvent* event) {
    Cancel();
    QWidget::closeEvent(event);
}

void CompareWindow::ShowResult(const ComparisonResult& result) {
    result_ = result;
    SetRunningLook(false);
    table_->setPlainText(QString::fromStdString(result_.report.table));
    plot_->load(QByteArray::fromStdString(result_.report.plot));
    Tell(QStringLiteral("Fertig mit Startwert %1. Am schlechtesten schneidet %2 ab.")
             .arg(result_.experiment.seed)
             .arg(MeasureCaptionText(result_.report.worst)));
    save_->setEnabled(true);
    emit Finished();
}

void CompareWindow::SetRunningLook(bool running) {
    start_->setEnabled(!running);
    cancel_->setEnabled(running);
    for (QWidget* field : std::initializer_list<QWidget*>{runs_, maxGenerations_, seed_})
        field->setEnabled(!running);
}

// Shows the status and tells it to screen readers.
void CompareWindow::Tell(const QString& status) {
    status_->setText(status);
    announcer_->Say(status);
}

QString CompareWindow::Table() const {
    return table_->toPlainText();
}

bool CompareWindow::SaveTo(const QString& path) {
    if (path.endsWith(QStringLiteral(".csv"), Qt::CaseInsensitive))
        return SaveReport(this, path, experiment::FormatCsv(result_.outcomes));
    return SaveReport(this, path, result_.report.plot);
}

} // namespace farbsuche
