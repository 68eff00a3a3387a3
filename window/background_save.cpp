// SPDX-FileCopyrightText: 2026 Farbsuche contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/background_save.h"

#include "window/save_report.h"

#include <QProgressDialog>
#include <QPromise>
#include <QtConcurrent/QtConcurrentRun>

namespace farbsuche {

namespace {

// Long enough that a quick save shows no dialog that flashes and goes.
constexpr int ShowProgressAfterMilliseconds = 500;

experiment::WriteResult MakeAndWrite(const BackgroundSave::Make& make, const std::string& path,
                                     QPromise<experiment::WriteResult>& promise) {
    const std::optional<std::string> content = make([&promise](long done, long total) {
        promise.setProgressRange(0, static_cast<int>(total));
        promise.setProgressValue(static_cast<int>(done));
        return !promise.isCanceled();
    });
    return content ? experiment::WriteReport(path, *content) : experiment::WriteResult{};
}

} // namespace

BackgroundSave::BackgroundSave(QWidget* parent, const QString& path, Make make, Describe describe)
    : QObject(parent), path_(path), describe_(std::move(describe)),
      progress_(new QProgressDialog(parent)) {
    progress_->setWindowModality(Qt::NonModal);
    progress_->setMinimumDuration(ShowProgressAfterMilliseconds);
    progress_->setAutoClose(false);
    progress_->setAutoReset(false);
    progress_->setCancelButtonText(QStringLiteral("Abbrechen"));
    progress_->setLabelText(describe_(0, 0));
    progress_->setValue(0); // starts the clock after which it shows
    connect(progress_, &QProgressDialog::canceled, &watcher_,
            &QFutureWatcher<experiment::WriteResult>::cancel);
    connect(&watcher_, &QFutureWatcher<experiment::WriteResult>::progressValueChanged, this,
            &BackgroundSave::ShowProgress);
    connect(&watcher_, &QFutureWatcher<experiment::WriteResult>::finished, this,
            &BackgroundSave::Finish);
    watcher_.setFuture(QtConcurrent::run([make = std::move(make), path = path.toStdString()](
                                             QPromise<experiment::WriteResult>& promise) {
        promise.addResult(MakeAndWrite(make, path, promise));
    }));
}

BackgroundSave::~BackgroundSave() {
    watcher_.disconnect(this);
    watcher_.cancel();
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
    const bool stopped = watcher_.isCanceled() || watcher_.future().resultCount() == 0;
    const experiment::WriteResult result =
        stopped ? experiment::WriteResult{} : watcher_.future().result();
    if (!stopped && !result.ok)
        TellNotSaved(qobject_cast<QWidget*>(parent()), path_, result.why);
    emit Done(!stopped && result.ok);
}

} // namespace farbsuche
