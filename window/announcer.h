// SPDX-FileCopyrightText: 2026 Farbsuche contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QWidget>

namespace farbsuche {

// Tells screen readers a short message without moving the focus. It has no size
// and shows nothing; to assistive tools it is a notification whose name is the
// message, and each message is hidden and shown anew so that they speak it.
class Announcer : public QWidget {
    Q_OBJECT

public:
    explicit Announcer(QWidget* parent);

    void Say(const QString& message);
    QString Message() const { return message_; }

private:
    QString message_;
};

} // namespace farbsuche
