// SPDX-FileCopyrightText: 2026 Farbsuche contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/help_dialogs.h"

#include "experiment/number_format.h"
#include "search/colour_search.h"
#include "window/measure_caption.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QTextBrowser>
#include <QVBoxLayout>

namespace farbsuche {

namespace {

QString GuideText() {
    const auto german = [](int number) {
        return QString::fromStdString(experiment::GermanWhole(number));
    };
    return QStringLiteral(
               "<h2>Farbsuche: Suche durch Mutation und Auslese</h2>"
               "<p>Der <b>Hintergrund</b> des Fensters zeigt die Zielfarbe, die gesucht wird. "
               "Das Feld in der Mitte des Rasters ist die <b>Mittelfarbe</b>; sie beginnt als "
               "Mittelgrau. Die acht Felder ringsum sind ihre <b>Nachkommen</b>: Jeder ändert "
               "Rot, Grün und Blau der Mittelfarbe um einen kleinen Zufallsschritt.</p>"
               "<p>Die drei runden Knöpfe wählen das <b>Maß</b>, mit dem die Farben bewertet "
               "werden (der Fenstertitel nennt die Maße Strategien). dr, dg und db sind die "
               "Abstände einer Farbe vom Hintergrund in Rot, Grün und Blau. Eine kleinere "
               "Bewertung ist besser:</p><ul>"
               "<li><b>%1</b>: die Summe der drei Abstände.</li>"
               "<li><b>%2</b>: die Summe ihrer Quadrate; große Abstände zählen mehr.</li>"
               "<li><b>%3</b>: ihr Produkt.</li></ul>"
               "<p>„Nächste Generation“ macht die am besten bewertete der neun Farben zur neuen "
               "Mittelfarbe, und die bekommt acht neue Nachkommen. Ist die Summe der drei "
               "Abstände der Mittelfarbe kleiner als %4, ist die Farbe genügend genau "
               "gefunden.</p>"
               "<h3>Drei Regeln, die überraschen</h3><ul>"
               "<li><b>Ein neues Maß wirkt einen Schritt später.</b> Die Farben werden bewertet, "
               "wenn eine Generation entsteht. Wählst du danach ein anderes Maß, sucht der "
               "nächste Druck auf „Nächste Generation“ die Mittelfarbe noch nach den alten "
               "Bewertungen aus. Erst die neuen Nachkommen werden mit dem neuen Maß "
               "bewertet.</li>"
               "<li><b>Bewertungen ab %5 zählen nicht.</b> Eine Farbe mit %5 oder mehr kann "
               "nie gewinnen; wenn die Bewertungen gezeigt werden, ist ihre Zahl "
               "durchgestrichen. Liegt keine der neun Bewertungen darunter, bleibt die "
               "Mittelfarbe, wie sie ist, und in ihrem Feld steht „bleibt“.</li>"
               "<li><b>Bei Gleichstand gewinnt die Mittelfarbe.</b> Haben mehrere Farben die "
               "gleiche beste Bewertung und ist die Mittelfarbe darunter, bleibt sie. Sonst "
               "gewinnt der Nachkomme, der zuerst kommt: oben links ist der erste, dann geht "
               "es Zeile für Zeile von links nach rechts weiter.</li></ul>"
               "<h3>Die Aufgabe</h3>"
               "<p>Finde das <b>schlechteste</b> der drei Maße. Probiere jedes Maß mehrmals "
               "aus. Achte darauf, ob die Mittelfarbe dem Hintergrund näher kommt oder stehen "
               "bleibt, und wie viele Generationen es braucht.</p>"
               "<h3>Hilfen im Menü</h3><ul>"
               "<li><b>Suche → Automatisch weiter</b> (F5) drückt „Nächste Generation“ von "
               "selbst, bis die Farbe gefunden ist oder du klickst.</li>"
               "<li><b>Ansicht → Bewertungen zeigen</b> (Strg+B) schreibt auf jedes Feld seine "
               "Bewertung und umrahmt die Farbe, die die nächste Mittelfarbe wird. Eine Zeile "
               "unter dem Fenster erklärt die Zeichen.</li>"
               "<li><b>Ansicht → Größer</b> (Strg++) vergrößert das Fenster, etwa für einen "
               "Beamer.</li>"
               "<li><b>Auswertung → Verlauf</b> (Strg+H) zeigt, wie weit die Mittelfarbe in "
               "jeder Generation vom Hintergrund entfernt war.</li>"
               "<li><b>Auswertung → Maße vergleichen</b> (Strg+M) lässt jedes Maß viele Suchen "
               "machen und zeigt, wie oft und wie schnell es die Farbe findet.</li></ul>")
        .arg(MeasureCaptionText(ScoreMeasure::SumOfDifferences),
             MeasureCaptionText(ScoreMeasure::SumOfSquares),
             MeasureCaptionText(ScoreMeasure::ProductOfDifferences),
             german(ColourSearch::FoundBelow), german(ColourSearch::WinsBelow));
}

} // namespace

QDialog* CreateGuide(QWidget* parent) {
    auto* dialog = new QDialog(parent);
    dialog->setWindowTitle(QStringLiteral("Anleitung – Farbsuche"));
    auto* text = new QTextBrowser(dialog);
    text->setHtml(GuideText());
    text->setAccessibleName(QStringLiteral("Anleitung"));
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, dialog);
    QObject::connect(buttons, &QDialogButtonBox::rejected, dialog, &QDialog::close);
    auto* layout = new QVBoxLayout(dialog);
    layout->addWidget(text);
    layout->addWidget(buttons);
    dialog->resize(560, 520);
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
