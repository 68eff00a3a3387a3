// SPDX-FileCopyrightText: 2026 Farbsuche contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/lesson_announcer.h"

#include "window/announcer.h"
#include "window/form1.h"

namespace farbsuche {

// The announcer becomes the Qt parent and owns this object; announcing at once also says the frame
// that is already shown.
LessonAnnouncer::LessonAnnouncer(const Form1& form, Announcer& announcer)
    : QObject(&announcer), form_(form), announcer_(announcer) {
    connect(&form, &Form1::FrameShown, this, &LessonAnnouncer::Announce);
    Announce();
}

void LessonAnnouncer::Announce() {
    // An empty announcement is skipped, so frames with nothing to say stay silent instead of
    // sending an empty message.
    const std::string& announcement = form_.Frame().announcement;
    if (!announcement.empty())
        announcer_.Say(QString::fromStdString(announcement));
}

} // namespace farbsuche
