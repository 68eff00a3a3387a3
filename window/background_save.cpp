// SPDX-FileCopyrightText: 2026 Farbsuche contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/background_save.h"

#include "window/save_report.h"
#include "window/translated.h"

#include <QProgressDialog>
#include <QPromise>
#include <QtConcurrent/QtConcurrentRun>

namespace farbsuche {

namespace {

// Long enough that a quick save shows no dialog that flashes and goes.
constexpr int ShowProgressAfterMilliseconds = 500;

} // namespace

BackgroundSave::BackgroundSave(QWidget* parent, const QString& path, Make make, Describe describe)
    : QObject(parent), path_(path), describe_(std::move(describe)),
      progress_(new QProgressDialog(parent)) {
    progress_->setWindowModality(Qt::NonModal);
    progress_->setMinimumDuration(ShowProgressAfterMilliseconds);
    progress_->setAutoClose(false);
    progress_->setAutoReset(false);
    progress_->setCancelButtonText(Translated("Abbrechen"));
    progress_->setLabelText(describe_(0, 0));
    progress_->setValue(0); // starts the clock after which it shows
    // Once the content is made, the file is written whole: "Abbrechen" stops
    // only the making.
    connect(progress_, &QProgressDialog::canceled, this, [this] { stop_ = true; });
    connect(&watcher_, &QFutureWatcher<Outcome>::progressValueChanged, this,
            &BackgroundSave::ShowProgress);
    connect(&watcher_, &QFutureWatcher<Outcome>::finished, this, &BackgroundSave::Finish);
    watcher_.setFuture(QtConcurrent::run([make = std::move(make), path = path.toStdString(),
                                          stop = &stop_](QPromise<Outcome>& promise) {
        const std::optional<std::string> content = make([&](long done, long total) {
            promise.setProgressRange(0, static_cast<int>(total));
            promise.setProgressValue(static_cast<int>(done));
            return !*stop;
        });
        promise.addResult(content ? Outcome(experiment::WriteReport(path, *content))
                                  : std::nullopt);
    }));
}

BackgroundSave::~BackgroundSave() {
    watcher_.disconnect(this);
    stop_ = true;
    watcher_.waitForFinished();
    delete progress_;
}

void BackgroundSave::ShowProgress(int done) {
    progress_->setMaximum(watcher_.progressMaximum());
    progress_->setValue(done);
    progress_->setLabelText(describe_(done, watcher_.progressMaximum()));
}

void BackgroundSave::Finish() {
    progress_->hide();
    const Outcome written = watcher_.future().result();
    if (written && !written->ok)
        TellNotSaved(qobject_cast<QWidget*>(parent()), path_, written->why);
    emit Done(written && written->ok);
}

} // namespace farbsuche
