// SPDX-FileCopyrightText: 2026 Farbsuche contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/help_dialogs.h"

#include "lesson/guide_text.h"
#include "window/focus_ring.h"
#include "window/window_keys.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QTextBrowser>
#include <QVBoxLayout>

namespace farbsuche {

namespace {

QString RunsHtml(const std::vector<GuideRun>& runs) {
    QString html;
    for (const GuideRun& run : runs) {
        const QString text = QString::fromStdString(run.text).toHtmlEscaped();
        html += run.strong ? QStringLiteral("<b>%1</b>").arg(text) : text;
    }
    return html;
}

const char* TagOf(GuideBlockKind kind) {
    switch (kind) {
    case GuideBlockKind::Title:
        return "h2";
    case GuideBlockKind::Heading:
        return "h3";
    case GuideBlockKind::Paragraph:
        return "p";
    case GuideBlockKind::ListItem:
        return "li";
    }
    return "p";
}

// The guide as rich text: a title, headings, paragraphs and lists.
QString GuideHtml() {
    QString html;
    bool inList = false;
    for (const GuideBlock& block : GuideText(GuideFace::Window)) {
        const bool item = block.kind == GuideBlockKind::ListItem;
        if (item != inList)
            html += item ? QStringLiteral("<ul>") : QStringLiteral("</ul>");
        inList = item;
        html += QStringLiteral("<%1>%2</%1>")
                    .arg(QLatin1String(TagOf(block.kind)), RunsHtml(block.runs));
    }
    return inList ? html + QStringLiteral("</ul>") : html;
}

} // namespace

QDialog* CreateGuide(QWidget* parent) {
    auto* dialog = new QDialog(parent);
    dialog->setWindowTitle(QStringLiteral("Anleitung – Farbsuche"));
    auto* text = new QTextBrowser(dialog);
    text->setHtml(GuideHtml());
    text->setAccessibleName(QStringLiteral("Anleitung"));
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, dialog);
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
    return QStringLiteral("<h3>Farbsuche %1</h3>"
                          "<p>Suche durch Mutation und Auslese, gespielt mit Farben.</p>"
                          "<p>Freie Software unter der GNU General Public License, Version 3 "
                          "oder später (GPL-3.0-or-later). Es gibt keine Garantie.</p>"
                          "<p>Mit Qt %2.</p>")
        .arg(QStringLiteral(FARBSUCHE_VERSION), QString::fromLatin1(qVersion()));
}

} // namespace farbsuche
