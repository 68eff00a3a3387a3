// SPDX-FileCopyrightText: 2026 Farbsuche contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "experiment/report_file.h"

#include <QFutureWatcher>
#include <QObject>
#include <QString>

#include <atomic>
#include <functional>
#include <optional>
#include <string>

class QProgressDialog;
class QWidget;

namespace farbsuche {

// Makes and writes a file that takes a while on a thread of its own, so that
// every window stays usable. Once it takes longer than a moment, a progress
// dialog shows how far it is; its "Abbrechen" stops the making, and then
// nothing is written. The file is written whole or not at all, as SaveReport
// writes it.
class BackgroundSave : public QObject {
    Q_OBJECT

public:
    // Tells how far the making is, in what the progress dialog counts; false
    // when the making is to stop.
    using Progress = std::function<bool(long done, long total)>;
    // Makes the content, calling Progress between pieces; nothing once told to
    // stop. It runs on the save's thread: it may only read what no one changes.
    using Make = std::function<std::optional<std::string>(const Progress&)>;
    // What the progress dialog says of done of total.
    using Describe = std::function<QString(long done, long total)>;

    // Starts at once.
    BackgroundSave(QWidget* parent, const QString& path, Make make, Describe describe);
    // Stops the making and waits for its thread.
    ~BackgroundSave() override;

signals:
    // On the event thread, when it is over: saved, or told why not in a message
    // box over the parent, or stopped.
    void Done(bool saved);

private:
    // How the writing went; nothing when it was stopped before.
    using Outcome = std::optional<experiment::WriteResult>;

    void ShowProgress(int done);
    void Finish();

    QString path_;
    Describe describe_;
    QProgressDialog* progress_;
    std::atomic<bool> stop_ = false; // read by the thread, which ends before this object
    QFutureWatcher<Outcome> watcher_;
};

} // namespace farbsuche
