// SPDX-FileCopyrightText: 2026 Farbsuche contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "display_guard.h"

#include <QString>

#include <cstdio>
#include <cstring>
#include <unistd.h>

namespace farbsuche {

namespace {

void ReportMissingDisplay(QtMsgType type, const QMessageLogContext& context,
                          const QString& message) {
    if (type == QtFatalMsg) {
        std::fputs("farbsuche: keine grafische Oberfläche erreichbar (DISPLAY oder "
                   "WAYLAND_DISPLAY fehlt oder antwortet nicht).\n",
                   stderr);
        ::_exit(1);
    }
    const bool aboutTheDisplay =
        (context.category && std::strncmp(context.category, "qt.qpa", 6) == 0) ||
        message.contains(QStringLiteral("display"), Qt::CaseInsensitive);
    if (!aboutTheDisplay)
        std::fprintf(stderr, "%s\n", qPrintable(qFormatLogMessage(type, context, message)));
}

} // namespace

DisplayGuard::DisplayGuard() : previous_(qInstallMessageHandler(ReportMissingDisplay)) {}

DisplayGuard::~DisplayGuard() {
    qInstallMessageHandler(previous_);
}

} // namespace farbsuche
