// SPDX-FileCopyrightText: 2026 Farbsuche contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/application_setup.h"

#include "translation/translation.h"
#include "window/accessibility.h"
#include "window/deferred_icon_style.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace farbsuche {

std::vector<std::string> DesktopLanguages() {
    std::string locale;
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        locale = qEnvironmentVariable(variable).toStdString();
        if (!locale.empty())
            break;
    }
    // Where the locale is C, gettext reads no LANGUAGE, and neither do we.
    if (locale.empty() || locale == "C" || locale.starts_with("C.") || locale == "POSIX")
        return {};
    std::vector<std::string> languages;
    for (const QString& language :
         qEnvironmentVariable("LANGUAGE").split(QLatin1Char(':'), Qt::SkipEmptyParts))
        languages.push_back(language.toStdString());
    languages.push_back(locale);
    return languages;
}

void SetUpApplication(QApplication& app) {
    const std::string code = ChooseLanguage(DesktopLanguages());
    UseLanguage(code);
    const QLocale locale = code == "de" ? QLocale(QLocale::German, QLocale::Germany)
                                        : QLocale(QString::fromStdString(code));
    QLocale::setDefault(locale);
    QGuiApplication::setLayoutDirection(WrittenRightToLeft(code) ? Qt::RightToLeft
                                                                 : Qt::LeftToRight);
    // Qt's own texts in the language (qt6-translations-l10n); English needs none.
    auto* translator = new QTranslator(&app);
    if (translator->load(locale, QStringLiteral("qtbase"), QStringLiteral("_"),
                         QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(translator);
    // Lets the desktop match the window to its menu entry and icon.
    QGuiApplication::setDesktopFileName(QStringLiteral("de.farbsuche.Farbsuche"));
    QApplication::setStyle(new DeferredIconStyle);
    InstallAccessibility();
}

} // namespace farbsuche
