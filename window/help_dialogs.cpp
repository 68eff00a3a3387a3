// SPDX-FileCopyrightText: 2026 Farbsuche contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "help_dialogs.h"

#include "score_measure.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QTextBrowser>
#include <QVBoxLayout>

namespace farbsuche {

namespace {

QString Caption(ScoreMeasure measure) {
    return QString::fromUtf8(MeasureCaption(measure).data());
}

QString GuideText() {
    return QStringLiteral(
               "<h2>Farbsuche: Suche durch Mutation und Auslese</h2>"
               "<p>Der Hintergrund des Fensters zeigt die <b>Zielfarbe</b>. Das Feld in der "
               "Mitte des Rasters ist die <b>Elternfarbe</b>; sie beginnt als Mittelgrau. Die "
               "acht Felder ringsum sind ihre <b>Nachkommen</b>: jeder ändert Rot, Grün und "
               "Blau der Eltern um einen kleinen Zufallsschritt.</p>"
               "<p>„Nächste Generation“ bewertet alle neun Farben und macht die am besten "
               "bewertete zur neuen Elternfarbe. Wie bewertet wird, wählen die drei Knöpfe. "
               "dr, dg und db sind die Abstände einer Farbe von der Zielfarbe in Rot, Grün "
               "und Blau; kleiner ist besser:</p><ul>"
               "<li><b>%1</b>: die Summe der drei Abstände.</li>"
               "<li><b>%2</b>: die Summe ihrer Quadrate; große Abstände zählen mehr.</li>"
               "<li><b>%3</b>: ihr Produkt.</li></ul>"
               "<p>Ist die Summe der Abstände der Elternfarbe kleiner als 15, ist die Farbe "
               "genügend genau gefunden.</p>"
               "<h3>Die Aufgabe</h3>"
               "<p>Finde die <b>schlechteste</b> der drei Strategien. Probiere jedes Maß "
               "mehrmals aus. Achte darauf, ob die Elternfarbe der Zielfarbe näher kommt oder "
               "stehen bleibt, und wie viele Generationen es braucht. Tipp: Was ergibt das "
               "Produkt, wenn ein einziger Kanal schon genau stimmt?</p>"
               "<h3>Hilfen im Menü</h3><ul>"
               "<li><b>Suche → Automatisch weiter</b> (F5) drückt „Nächste Generation“ von "
               "selbst, bis die Farbe gefunden ist oder du klickst.</li>"
               "<li><b>Ansicht → Bewertungen zeigen</b> (Strg+B) schreibt auf jedes Feld seine "
               "Bewertung und umrahmt die Farbe, die als Nächstes Elternfarbe wird.</li>"
               "<li><b>Ansicht → Größer</b> (Strg++) vergrößert das Fenster, etwa für einen "
               "Beamer.</li>"
               "<li><b>Auswertung → Verlauf</b> (Strg+H) zeigt, wie nah die Elternfarbe dem "
               "Ziel in jeder Generation war.</li>"
               "<li><b>Auswertung → Maße vergleichen</b> (Strg+M) lässt jedes Maß viele Suchen "
               "machen und zeigt, wie oft und wie schnell es die Farbe findet.</li></ul>")
        .arg(Caption(ScoreMeasure::SumOfDifferences), Caption(ScoreMeasure::SumOfSquares),
             Caption(ScoreMeasure::ProductOfDifferences));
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
