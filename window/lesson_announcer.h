// SPDX-FileCopyrightText: 2026 Farbsuche contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QObject>

namespace farbsuche {

class Announcer;
class Form1;

// Says what the lesson announces after each change the form shows: the new
// generation, a switch of the measure while the scores are shown, why stepping
// stopped.
class LessonAnnouncer : public QObject {
    Q_OBJECT

public:
    LessonAnnouncer(const Form1& form, Announcer& announcer);

private:
    void Announce();

    const Form1& form_;
    Announcer& announcer_;
};

} // namespace farbsuche
