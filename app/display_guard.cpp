// SPDX-FileCopyrightText: 2026 Farbsuche contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/display_guard.h"

#include <QString>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <unistd.h>

namespace farbsuche {

namespace {

// Qt's first message about its platform while the guard lives: why no display
// could be reached. A message handler is a plain function, so it lives here.
QString& FirstPlatformMessage() {
    static QString message;
    return message;
}

bool AboutThePlatform(const QMessageLogContext& context, const QString& message) {
    return (context.category && std::strncmp(context.category, "qt.qpa", 6) == 0) ||
           message.contains(QStringLiteral("display"), Qt::CaseInsensitive) ||
           message.contains(QStringLiteral("platform plugin"), Qt::CaseInsensitive);
}

void ReportMissingDisplay(QtMsgType type, const QMessageLogContext& context,
                          const QString& message) {
    const bool aboutThePlatform = AboutThePlatform(context, message);
    if (type == QtFatalMsg) {
        if (!aboutThePlatform && FirstPlatformMessage().isEmpty()) {
            std::fprintf(stderr, "%s\n", qPrintable(qFormatLogMessage(type, context, message)));
            std::abort();
        }
        const QString reason = FirstPlatformMessage().isEmpty() ? message : FirstPlatformMessage();
        std::fprintf(stderr,
                     "farbsuche: keine grafische Oberfläche erreichbar (DISPLAY oder "
                     "WAYLAND_DISPLAY fehlt oder antwortet nicht).\nQt: %s\n",
                     qPrintable(reason.section(QLatin1Char('\n'), 0, 0)));
        ::_exit(1);
    }
    if (!aboutThePlatform)
        std::fprintf(stderr, "%s\n", qPrintable(qFormatLogMessage(type, context, message)));
    else if (FirstPlatformMessage().isEmpty())
        FirstPlatformMessage() = message;
}

} // namespace

DisplayGuard::DisplayGuard() : previous_(qInstallMessageHandler(ReportMissingDisplay)) {}

DisplayGuard::~DisplayGuard() {
    qInstallMessageHandler(previous_);
    FirstPlatformMessage().clear();
}

} // namespace farbsuche
