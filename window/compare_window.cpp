// SPDX-FileCopyrightText: 2026 Farbsuche contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/compare_window.h"
#include "window/translated.h"

#include "experiment/csv_report.h"
#include "experiment/number_format.h"
#include "experiment/start_value.h"
#include "lesson/lesson_texts.h"
#include "lesson/tool_captions.h"
#include "window/announcer.h"
#include "window/background_save.h"
#include "window/comparison_run.h"
#include "window/focus_ring.h"
#include "window/measure_caption.h"
#include "window/print_chart.h"
#include "window/save_report.h"
#include "window/start_value_dialog.h"
#include "window/window_keys.h"

#include <QCloseEvent>
#include <QFileInfo>
#include <QFontDatabase>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollArea>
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
      seed_(new QLineEdit(this)), start_(new QPushButton(Translated(CompareCaption), this)),
      cancel_(new QPushButton(Translated("&Abbrechen"), this)),
      save_(new QPushButton(Translated("S&peichern…"), this)),
      print_(new QPushButton(Translated("&Drucken…"), this)), progress_(new QProgressBar(this)),
      status_(new QLabel(this)), table_(new QPlainTextEdit(this)), plot_(new QSvgWidget(this)),
      announcer_(new Announcer(this)), run_(new ComparisonRun(this)) {
    setWindowTitle(Translated("Maße vergleichen – Farbsuche"));
    auto* settings = new QFormLayout;
    settings->addRow(Translated("Suchen je &Maß:"), runs_);
    settings->addRow(Translated("&Höchstzahl der Generationen je Suche:"), maxGenerations_);
    settings->addRow(Translated("Start&wert:"), seed_);
    settings->addRow(StartValueProblemLine(seed_, this));
    auto* buttons = new QHBoxLayout;
    for (QPushButton* button : {start_, cancel_, save_, print_})
        buttons->addWidget(button);
    buttons->addStretch();

    table_->setReadOnly(true);
    ShowTableInFixedFont();
    table_->setLineWrapMode(QPlainTextEdit::NoWrap);
    table_->setAccessibleName(Translated("Ergebnis"));
    table_->setMinimumHeight(110);
    plot_->setAccessibleName(Translated("Gefunden bis Generation g, je Maß"));
    plot_->setMinimumSize(320, 200);
    progress_->setAccessibleName(Translated("Fortschritt"));
    status_->setTextInteractionFlags(Qt::TextSelectableByKeyboard | Qt::TextSelectableByMouse);

    // On a screen smaller than all of it, the window scrolls rather than
    // reaching beyond the screen.
    auto* content = new QWidget;
    auto* layout = new QVBoxLayout(content);
    layout->addLayout(settings);
    layout->addLayout(buttons);
    layout->addWidget(progress_);
    layout->addWidget(status_);
    layout->addWidget(table_);
    layout->addWidget(plot_, 1);
    auto* scroll = new QScrollArea(this);
    scroll->setWidget(content);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setFocusPolicy(Qt::NoFocus); // the keyboard begins at the first setting
    runs_->setFocus();
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(scroll);

    connect(start_, &QPushButton::clicked, this, &CompareWindow::Start);
    connect(cancel_, &QPushButton::clicked, this, &CompareWindow::Cancel);
    connect(save_, &QPushButton::clicked, this, [this] {
        if (const std::optional<SavePlace> place =
                AskWhereToSave(this, Translated("Vergleich speichern"), SaveOffers(), FileName()))
            SaveTo(place->path, static_cast<CompareFile>(place->offer));
    });
    PrintAlsoWithCtrlP(*print_);
    connect(print_, &QPushButton::clicked, this, [this] {
        PrintWithDialog(this, FileName(), Translated("Maße vergleichen"), PrintedLines(),
                        result_->report.plot, Table());
    });
    connect(run_, &ComparisonRun::Progressed, this, &CompareWindow::ShowProgress);
    connect(run_, &ComparisonRun::Finished, this, &CompareWindow::ShowResult);
    SetRunningLook(false);
    ShowResultReady(false);
    status_->setWordWrap(true);
    Tell(QString::fromStdString(ComparisonIntroText()));
    resize(DesignedSize);
    new FocusRing(*this);
    CloseWithKeys(*this);
    KeepAltLettersOutOfFields(*this);
}

void CompareWindow::SetSettings(int runs, int maxGenerations, std::uint64_t seed) {
    runs_->setValue(runs);
    maxGenerations_->setValue(maxGenerations);
    seed_->setText(QString::number(seed));
}

void CompareWindow::OfferStartValue(std::uint64_t startValue) {
    if (!IsRunning())
        seed_->setText(QString::number(startValue));
}

void CompareWindow::Start() {
    if (IsRunning())
        return;
    const std::string seedText = seed_->text().toStdString();
    const std::optional<std::uint64_t> seed = experiment::ReadStartValue(seedText);
    if (!seed) {
        Tell(QString::fromStdString(experiment::CheckStartValue(seedText).why));
        return;
    }
    // The old result goes at once: nothing on screen belongs to other settings.
    result_ = std::make_shared<const ComparisonResult>();
    table_->clear();
    plot_->load(QByteArray());
    ShowResultReady(false);
    run_->Start({{AllMeasures.begin(), AllMeasures.end()},
                 runs_->value(),
                 maxGenerations_->value(),
                 *seed});
    progress_->setRange(0, static_cast<int>(run_->Total()));
    progress_->setValue(0);
    sinceStart_.start();
    ShowProgress();
    Tell(QString::fromStdString(ComparisonRunningText()));
    SetRunningLook(true);
}

void CompareWindow::Cancel() {
    if (!IsRunning())
        return;
    run_->Cancel();
    SetRunningLook(false);
    Tell(QString::fromStdString(ComparisonCancelledText()));
}

bool CompareWindow::IsRunning() const {
    return run_->IsRunning();
}

// The table's columns line up in a font of fixed width, at the size of the
// window's other text, which follows the program's zoom.
void CompareWindow::ShowTableInFixedFont() {
    QFont fixed = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    fixed.setPointSizeF(font().pointSizeF());
    table_->setFont(fixed);
}

void CompareWindow::changeEvent(QEvent* event) {
    if (event->type() == QEvent::FontChange)
        ShowTableInFixedFont();
    QWidget::changeEvent(event);
}

// A run goes with the window that shows it.
void CompareWindow::closeEvent(QCloseEvent* event) {
    Cancel();
    QWidget::closeEvent(event);
}

void CompareWindow::ShowResult(const ComparisonResult& result) {
    result_ = std::make_shared<const ComparisonResult>(result);
    SetRunningLook(false);
    table_->setPlainText(QString::fromStdString(result_->report.table));
    // No estimate of the time left may outlive the run.
    progress_->setValue(progress_->maximum());
    progress_->setFormat(QString::fromStdString(
        ComparisonProgressText(run_->Total(), run_->Total(), sinceStart_.elapsed())));
    plot_->load(QByteArray::fromStdString(result_->report.plot));
    Tell(
        QString::fromStdString(ComparisonFinishedText(result_->experiment, result_->report.worst)));
    ShowResultReady(true);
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

QString CompareWindow::Status() const {
    return status_->text();
}

QString CompareWindow::Table() const {
    return table_->toPlainText();
}

namespace {

// Every search, one per line, a piece at a time between reports of progress.
BackgroundSave::Make SearchesInPieces(std::shared_ptr<const ComparisonResult> result,
                                      experiment::CsvForm form) {
    return [result, form](const BackgroundSave::Progress& progress) -> std::optional<std::string> {
        constexpr auto piece = static_cast<std::size_t>(experiment::SearchesPerSavedPiece);
        const std::span<const experiment::SearchOutcome> all(result->outcomes);
        const auto total = static_cast<long>(all.size());
        std::string csv = experiment::SearchesCsvHeader(form);
        for (std::size_t done = 0; done < all.size(); done += piece) {
            if (!progress(static_cast<long>(done), total))
                return std::nullopt;
            csv += experiment::SearchesCsvLines(
                all.subspan(done, std::min(piece, all.size() - done)), form);
        }
        if (!progress(total, total))
            return std::nullopt;
        return csv;
    };
}

} // namespace

std::vector<SaveOffer> CompareWindow::SaveOffers() const {
    using experiment::CsvForm;
    const auto summary = [result = result_](CsvForm form) {
        return [result, form] {
            return experiment::FormatSummaryCsv(result->report, result->experiment, form);
        };
    };
    const std::shared_ptr<const ComparisonResult> result = result_;
    return {
        {Translated("Zusammenfassung je Maß, CSV für Tabellen (*.csv)"),
         summary(CsvForm::German),
         {}},
        {Translated("Zusammenfassung je Maß, CSV für Programme (*.csv)"),
         summary(CsvForm::Machine),
         {}},
        {Translated("Jede Suche einzeln, CSV für Tabellen (*.csv)"),
         {},
         SearchesInPieces(result, CsvForm::German)},
        {Translated("Jede Suche einzeln, CSV für Programme (*.csv)"),
         {},
         SearchesInPieces(result, CsvForm::Machine)},
        {Translated("Grafik, SVG (*.svg)"), [result] { return result->report.plot; }, {}},
        {Translated("Grafik, PNG (*.png)"), [result] { return PngOfSvg(result->report.plot); }, {}},
    };
}

void CompareWindow::SaveTo(const QString& path, CompareFile what) {
    const std::vector<SaveOffer> offers = SaveOffers();
    auto chosen =
        static_cast<CompareFile>(OfferForPath(offers, static_cast<std::size_t>(what), path));
    if (chosen == CompareFile::Searches &&
        experiment::TooLongForItsReader(static_cast<long>(result_->outcomes.size()),
                                        experiment::CsvForm::German)) {
        const std::optional<CompareFile> instead = AskForSpreadsheets();
        if (!instead)
            return;
        chosen = *instead;
    }
    const SaveOffer& offer = offers[static_cast<std::size_t>(chosen)];
    if (!offer.contentInBackground) {
        emit Saved(SaveReport(this, path, offer.content()));
        return;
    }
    auto* save =
        new BackgroundSave(this, path, offer.contentInBackground, [](long done, long total) {
            return QString::fromStdString(SavingSearchesText(done, total));
        });
    connect(save, &BackgroundSave::Done, this, [this, save, path](bool saved) {
        save->deleteLater();
        if (saved)
            Tell(QString::fromStdString(SavedText(QFileInfo(path).fileName().toStdString())));
        emit Saved(saved);
    });
}

// Before every search goes into more lines than a spreadsheet opens: the
// summary instead, every search all the same, or nothing.
std::optional<CompareWindow::CompareFile> CompareWindow::AskForSpreadsheets() {
    QMessageBox box(QMessageBox::Question, QString::fromStdString(TooLongForSpreadsheetsTitle()),
                    QString::fromStdString(
                        TooLongForSpreadsheetsText(static_cast<long>(result_->outcomes.size()))),
                    QMessageBox::Cancel, this);
    QPushButton* summary = box.addButton(Translated(SaveSummaryCaption), QMessageBox::AcceptRole);
    QPushButton* everySearch =
        box.addButton(Translated(SaveEverySearchCaption), QMessageBox::DestructiveRole);
    box.button(QMessageBox::Cancel)->setText(Translated("Abbrechen"));
    box.setDefaultButton(summary);
    box.exec();
    if (box.clickedButton() == summary)
        return CompareFile::Summary;
    if (box.clickedButton() == everySearch)
        return CompareFile::Searches;
    return std::nullopt;
}

bool CompareWindow::PrintTo(QPrinter& printer) const {
    return PrintChart(printer, Translated("Maße vergleichen"), PrintedLines(), result_->report.plot,
                      Table());
}

QStringList CompareWindow::PrintedLines() const {
    return {QString::fromStdString(experiment::SettingsLine(result_->experiment)),
            Translated("Am schlechtesten: %1").arg(MeasureCaptionText(result_->report.worst))};
}

// Saving and printing need a result; a run under way has none yet.
void CompareWindow::ShowResultReady(bool ready) {
    save_->setEnabled(ready);
    print_->setEnabled(ready);
}

// In the lesson's words, the time left among them.
void CompareWindow::ShowProgress() {
    const long done = run_->Done();
    progress_->setValue(static_cast<int>(done));
    progress_->setFormat(QString::fromStdString(
        ComparisonProgressText(done, run_->Total(), static_cast<long>(sinceStart_.elapsed()))));
}

QString CompareWindow::FileName() const {
    return QString::fromStdString(ComparisonFileName(result_->experiment.seed));
}

} // namespace farbsuche
