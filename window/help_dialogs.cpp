// SPDX-FileCopyrightText: 2026 Farbsuche contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/help_dialogs.h"

#include "lesson/guide_text.h"
#include "window/focus_ring.h"
#include "window/translated.h"
#include "window/window_keys.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QTextBrowser>
#include <QVBoxLayout>

namespace farbsuche {

namespace {

// Escapes each run's text as HTML before joining the runs, so a '<' or '&' in the guide shows
// literally; strong runs are wrapped in <b>. No runs give an empty string.
QString RunsHtml(const std::vector<GuideRun>& runs) {
    QString html;
    for (const GuideRun& run : runs) {
        const QString text = QString::fromStdString(run.text).toHtmlEscaped();
        html += run.strong ? QStringLiteral("<b>%1</b>").arg(text) : text;
    }
    return html;
}

// The guide as rich text: its title as h2, its parts' headings as h3.
QString GuideHtml() {
    QString html;
    for (const GuideBlock& block : GuideText(GuideFace::Window)) {
        switch (block.kind) {
        case GuideBlockKind::Heading:
            // The level is raised by one, so a level-1 heading becomes <h2> and a level-2 heading
            // becomes <h3>.
            html += QStringLiteral("<h%1>%2</h%1>").arg(block.level + 1).arg(RunsHtml(block.runs));
            break;
        case GuideBlockKind::Paragraph:
            html += QStringLiteral("<p>%1</p>").arg(RunsHtml(block.runs));
            break;
        case GuideBlockKind::List:
            html += QStringLiteral("<ul>");
            // Each item is its own sequence of runs and becomes one <li>; a list with no items
            // still gives an empty <ul></ul>.
            for (const std::vector<GuideRun>& item : block.items)
                html += QStringLiteral("<li>%1</li>").arg(RunsHtml(item));
            html += QStringLiteral("</ul>");
            break;
        }
    }
    return html;
}

} // namespace

// The dialog has a parent but is not modal and is not deleted on close, so the caller can keep the
// pointer and show it again.
QDialog* CreateGuide(QWidget* parent) {
    auto* dialog = new QDialog(parent);
    dialog->setWindowTitle(Translated("Anleitung – Farbsuche"));
    auto* text = new QTextBrowser(dialog);
    text->setHtml(GuideHtml());
    text->setAccessibleName(Translated("Anleitung"));
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, dialog);
    // The Close button emits rejected, which is wired to close, so the dialog only hides and keeps
    // its text.
    QObject::connect(buttons, &QDialogButtonBox::rejected, dialog, &QDialog::close);
    auto* layout = new QVBoxLayout(dialog);
    layout->addWidget(text);
    layout->addWidget(buttons);
    dialog->resize(GuideSize);
    new FocusRing(*dialog);
    CloseWithKeys(*dialog);
    return dialog;
}

QString AboutText() {
    // %1 takes the build's version macro and %2 the running Qt's version; the two-string arg fills
    // both in one pass, so a '%' inside a version is not substituted again.
    return Translated("<h3>Farbsuche %1</h3>"
                      "<p>Suche durch Mutation und Auslese, gespielt mit Farben.</p>"
                      "<p>Freie Software unter der GNU General Public License, Version 3 "
                      "oder später (GPL-3.0-or-later). Es gibt keine Garantie.</p>"
                      "<p>Mit Qt %2.</p>")
        .arg(QStringLiteral(FARBSUCHE_VERSION), QString::fromLatin1(qVersion()));
}

} // namespace farbsuche
