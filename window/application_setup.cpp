// SPDX-FileCopyrightText: 2026 Farbsuche contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/application_setup.h"

#include "window/accessibility.h"
#include "window/deferred_icon_style.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace farbsuche {

void SetUpApplication(QApplication& app) {
    const QLocale german(QLocale::German, QLocale::Germany);
    QLocale::setDefault(german);
    // Without Qt's translation (qt6-translations-l10n), its own texts stay English.
    auto* translator = new QTranslator(&app);
    if (translator->load(german, QStringLiteral("qtbase"), QStringLiteral("_"),
                         QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(translator);
    // Lets the desktop match the window to its menu entry and icon.
    QGuiApplication::setDesktopFileName(QStringLiteral("de.farbsuche.Farbsuche"));
    QApplication::setStyle(new DeferredIconStyle);
    InstallAccessibility();
}

} // namespace farbsuche
