// SPDX-FileCopyrightText: 2026 Farbsuche contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "colour_display.h"
#include "form1_driver.h"
#include "form1_layout.h"

#include <QApplication>
#include <QFontInfo>
#include <QStyle>
#include <QStyleOptionButton>

#include <gtest/gtest.h>

namespace farbsuche {
namespace {

using testing::Background;
using testing::Find;
using testing::Panel;

QColor SystemColour(QPalette::ColorRole role) {
    return QApplication::palette().color(role);
}

TEST(Form1Layout, TheWindowHasItsTitleAndAFixedClientArea) {
    Form1 form;
    EXPECT_EQ(form.windowTitle(), QStringLiteral("Suche die schlechteste STRATEGIE !"));
    EXPECT_EQ(form.size(), QSize(553, 398));
    EXPECT_EQ(form.minimumSize(), form.maximumSize());
}

TEST(Form1Layout, EveryControlHasItsKindPlaceCaptionFontAndBorder) {
    Form1 form;
    for (const ControlLayout& row : Form1Controls) {
        const QString name = QString::fromLatin1(row.name);
        SCOPED_TRACE(row.name);
        const auto* control = Find<QWidget>(form, name);
        ASSERT_NE(control, nullptr);
        EXPECT_EQ(control->parentWidget(), &form);

        const TwipsRect& t = row.place;
        const QRect expected(qRound(t.left / 15.0), qRound(t.top / 15.0), qRound(t.width / 15.0),
                             qRound(t.height / 15.0));
        EXPECT_EQ(control->geometry(), expected);

        const double pointSize =
            row.kind == ControlKind::OptionButton ? OptionPointSize : WindowPointSize;
        EXPECT_DOUBLE_EQ(control->font().pointSizeF(), pointSize);
        EXPECT_EQ(QFontInfo(control->font()).family(), QStringLiteral("Liberation Sans Narrow"))
            << "the font package is missing";

        const QString caption = QString::fromUtf8(row.caption);
        switch (row.kind) {
        case ControlKind::OptionButton:
            ASSERT_NE(qobject_cast<const QRadioButton*>(control), nullptr);
            EXPECT_EQ(qobject_cast<const QRadioButton*>(control)->text(), caption);
            EXPECT_EQ(Background(control), SystemColour(QPalette::Button));
            break;
        case ControlKind::PushButton:
            ASSERT_NE(qobject_cast<const QPushButton*>(control), nullptr);
            EXPECT_EQ(qobject_cast<const QPushButton*>(control)->text(), caption);
            EXPECT_FALSE(qobject_cast<const QPushButton*>(control)->isDefault());
            EXPECT_FALSE(qobject_cast<const QPushButton*>(control)->autoDefault());
            break;
        case ControlKind::ColourPanel:
            ASSERT_STREQ(control->metaObject()->className(), "QFrame");
            EXPECT_EQ(qobject_cast<const QFrame*>(control)->frameShape(),
                      row.border ? QFrame::Box : QFrame::NoFrame);
            break;
        case ControlKind::Label: {
            const auto* label = qobject_cast<const QLabel*>(control);
            ASSERT_NE(label, nullptr);
            EXPECT_EQ(label->frameShape(), row.border ? QFrame::Box : QFrame::NoFrame);
            EXPECT_EQ(label->alignment(), Qt::AlignLeft | Qt::AlignTop);
            EXPECT_TRUE(label->wordWrap());
            if (row.ground == Ground::WindowBackground) {
                EXPECT_EQ(Background(label), SystemColour(QPalette::Base));
            }
            break;
        }
        }
    }
}

TEST(Form1Layout, PlacesAreTwipsAtFifteenToAPixel) {
    Form1 form;
    const std::pair<const char*, QRect> places[] = {
        {"Option3", {376, 272, 153, 25}},    {"Command3", {160, 328, 265, 41}},
        {"Picture1(0)", {344, 112, 65, 57}}, {"Picture1(8)", {424, 184, 65, 57}},
        {"Label5", {280, 184, 217, 57}},     {"Label7", {152, 216, 41, 33}},
    };
    for (const auto& [name, place] : places)
        EXPECT_EQ(Find<QWidget>(form, name)->geometry(), place) << name;
}

TEST(Form1Layout, FixedCaptionsStandAsGivenAndValueLabelsAreFilledAtLoad) {
    Form1 form;
    const std::pair<const char*, const char*> captions[] = {
        {"Label1", "Mittelfarbe RGB"},
        {"Label2", "Hintergrund RGB"},
        {"Label5", "Die Farbe ist genügend genau gefunden"},
        {"Label6", "Generation:"},
    };
    for (const auto& [name, caption] : captions)
        EXPECT_EQ(Find<QLabel>(form, name)->text(), QString::fromUtf8(caption)) << name;
    EXPECT_EQ(Find<QLabel>(form, "Label3")->text(), ColourText(form.Search().Target()));
}

TEST(Form1Layout, TheFirstMeasureIsSelectedAndTheOptionsExcludeEachOther) {
    Form1 form;
    auto* option1 = Find<QRadioButton>(form, "Option1");
    auto* option2 = Find<QRadioButton>(form, "Option2");
    auto* option3 = Find<QRadioButton>(form, "Option3");
    EXPECT_TRUE(option1->isChecked());
    EXPECT_FALSE(option2->isChecked());
    EXPECT_FALSE(option3->isChecked());
    option3->click();
    EXPECT_FALSE(option1->isChecked());
    EXPECT_TRUE(option3->isChecked());
}

TEST(Form1Layout, PanelsFormTheGridWithTheBorderedParentInTheMiddle) {
    Form1 form;
    const int grid[3][3] = {{1, 2, 3}, {4, 0, 5}, {6, 7, 8}};
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            const QRect place = Panel(form, grid[row][column])->geometry();
            EXPECT_EQ(place.left(), Panel(form, grid[0][column])->geometry().left());
            EXPECT_EQ(place.top(), Panel(form, grid[row][0])->geometry().top());
            if (column > 0) {
                EXPECT_GT(place.left(), Panel(form, grid[row][column - 1])->geometry().right());
            }
        }
    }
    EXPECT_EQ(Panel(form, 0)->frameShape(), QFrame::Box);
}

// The room a control's text has, and the text's size in the control's font.
void ExpectFits(const QWidget* control, const QString& text, const QRect& room) {
    const QFontMetrics metrics(control->font());
    EXPECT_LE(metrics.horizontalAdvance(text), room.width())
        << control->objectName().toStdString() << ": \"" << text.toStdString() << "\" is cut";
    EXPECT_LE(metrics.height(), room.height()) << control->objectName().toStdString();
}

TEST(Form1Layout, EveryCaptionShowsWhole) {
    Form1 form;
    for (const ControlLayout& row : Form1Controls) {
        const QString caption = QString::fromUtf8(row.caption);
        const auto* control = Find<QWidget>(form, QString::fromLatin1(row.name));
        SCOPED_TRACE(row.name);
        if (auto* option = qobject_cast<const QRadioButton*>(control)) {
            EXPECT_LE(option->sizeHint().width(), option->width());
            EXPECT_LE(option->sizeHint().height(), option->height());
        } else if (auto* button = qobject_cast<const QPushButton*>(control)) {
            QStyleOptionButton style;
            style.initFrom(button);
            style.text = button->text();
            const QRect room =
                button->style()->subElementRect(QStyle::SE_PushButtonContents, &style, button);
            ExpectFits(button, caption, room);
        } else if (auto* label = qobject_cast<const QLabel*>(control);
                   label && !caption.isEmpty()) {
            // Captions wrap only at word boundaries: every word fits a line, all lines the label.
            for (const QString& word : caption.split(u' ', Qt::SkipEmptyParts))
                ExpectFits(label, word, label->contentsRect());
            EXPECT_LE(label->heightForWidth(label->width()), label->height());
        }
    }
}

TEST(Form1Layout, TheLongestValuesFitOnOneLine) {
    Form1 form;
    const std::pair<const char*, QString> values[] = {
        {"Label3", ColourText({205, 205, 205})},
        {"Label4", ColourText({256, 256, 256})},
        {"Label7", QStringLiteral("9999")},
    };
    for (const auto& [name, text] : values) {
        const auto* label = Find<QLabel>(form, name);
        ExpectFits(label, text, label->contentsRect());
    }
    // Captions that head a value stay on one line.
    for (const char* name : {"Label1", "Label2", "Label6"}) {
        const auto* label = Find<QLabel>(form, name);
        ExpectFits(label, label->text(), label->contentsRect());
    }
}

} // namespace
} // namespace farbsuche
