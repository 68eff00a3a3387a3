// SPDX-FileCopyrightText: 2026 Farbsuche contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "form1_driver.h"
#include "layout/form1_layout.h"
#include "lesson/lesson_texts.h"
#include "window/colour_display.h"

#include <QAbstractButton>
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

// Checks how the window is built against a design written out independently. It covers the title
// and fixed size; each control's creation order, kind, place, font, caption, frame and background;
// the panel grid; and the opening option. The scaled tests check that captions and the widest
// values fit. Places are given in twips and must come out at fifteen twips to a pixel, rounded.
// SystemColour reads a role from the application palette, which the button-face and
// window-background grounds are compared with. ExpectFits measures a text in the control's own
// font against the room it has.
QColor SystemColour(QPalette::ColorRole role) {
    return QApplication::palette().color(role);
}

TEST(Form1Layout, TheWindowHasItsTitleAndAFixedClientArea) {
    Form1 form;
    EXPECT_EQ(form.windowTitle(), QStringLiteral("Suche die schlechteste STRATEGIE !"));
    // Equal minimum and maximum sizes mean the window cannot be resized.
    EXPECT_EQ(form.size(), QSize(553, 398));
    EXPECT_EQ(form.minimumSize(), form.maximumSize());
}

// Kind names the widget class a control must be. Ground names the colour its background must have:
// a palette role or the target colour.
enum class Kind { Option, Push, Panel, Label };
enum class Ground { ButtonFace, WindowBackground, Target };

// The window's controls as designed, written out here rather than taken from the
// table the window is built from, in the order the window creates them.
struct DesignedControl {
    // The object name the window's control must carry.
    const char* name;
    Kind kind;
    // nullptr for a value label, whose text is filled at load and not checked against the design;
    // panels have an empty caption.
    const char* caption;
    // Converted at fifteen twips to a pixel and rounded, so 2292 wide becomes 153 and 372 high
    // becomes 25.
    int left, top, width, height; // twips
    bool border;
    Ground ground; // after the window has loaded; panels are painted then
};

// clang-format off
constexpr DesignedControl Designed[] = {
    {"Option3",     Kind::Option, "Min: dr * dg * db",  5640, 4080, 2292, 372, false, Ground::ButtonFace},
    {"Option2",     Kind::Option, "Min: dr²+dg²+db²",   2880, 4080, 2052, 372, false, Ground::ButtonFace},
    {"Option1",     Kind::Option, "Min: dr+dg+db",       480, 4080, 2052, 372, false, Ground::ButtonFace},
    {"Command3",    Kind::Push,   "Nächste Generation", 2400, 4920, 3972, 612, false, Ground::ButtonFace},
    {"Command2",    Kind::Push,   "Quit",               6360, 4920, 1932, 492, false, Ground::ButtonFace},
    {"Command1",    Kind::Push,   "Neustart",            480, 4920, 1932, 492, false, Ground::ButtonFace},
    {"Picture1(3)", Kind::Panel,  "",                   6360,  600,  972, 852, false, Ground::Target},
    {"Picture1(2)", Kind::Panel,  "",                   5160,  600,  972, 852, false, Ground::Target},
    {"Picture1(1)", Kind::Panel,  "",                   3960,  600,  972, 852, false, Ground::Target},
    {"Picture1(0)", Kind::Panel,  "",                   5160, 1680,  972, 852, true,  Ground::Target},
    {"Picture1(4)", Kind::Panel,  "",                   3960, 1680,  972, 852, false, Ground::Target},
    {"Picture1(5)", Kind::Panel,  "",                   6360, 1680,  972, 852, false, Ground::Target},
    {"Picture1(6)", Kind::Panel,  "",                   3960, 2760,  972, 852, false, Ground::Target},
    {"Picture1(7)", Kind::Panel,  "",                   5160, 2760,  972, 852, false, Ground::Target},
    {"Picture1(8)", Kind::Panel,  "",                   6360, 2760,  972, 852, false, Ground::Target},
    {"Label5",      Kind::Label,  "Die Farbe ist genügend genau gefunden", 4200, 2760, 3252, 852, true, Ground::WindowBackground},
    {"Label7",      Kind::Label,  nullptr,              2280, 3240,  612, 492, true,  Ground::WindowBackground},
    {"Label6",      Kind::Label,  "Generation:",         600, 3240, 1572, 372, false, Ground::Target},
    {"Label4",      Kind::Label,  nullptr,               600, 2160, 2292, 492, true,  Ground::WindowBackground},
    {"Label1",      Kind::Label,  "Mittelfarbe RGB",     600, 1680, 2292, 492, false, Ground::Target},
    {"Label3",      Kind::Label,  nullptr,               600,  840, 2292, 492, true,  Ground::WindowBackground},
    {"Label2",      Kind::Label,  "Hintergrund RGB",     600,  360, 2292, 372, false, Ground::Target},
};
// clang-format on

QString CaptionOf(const QWidget* control) {
    if (const auto* button = qobject_cast<const QAbstractButton*>(control))
        return button->text();
    if (const auto* label = qobject_cast<const QLabel*>(control))
        return label->text();
    return {};
}

TEST(Form1Layout, EveryControlHasItsKindPlaceCaptionFontBorderAndGround) {
    Form1 form;
    // Only direct children are taken, in the order they were added to the form, so index i must
    // match row i of Designed.
    const QList<QWidget*> created = form.findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    ASSERT_EQ(created.size(), static_cast<qsizetype>(std::size(Designed)));
    const QColor target = PanelColour(form.Search().Target());
    for (std::size_t i = 0; i < std::size(Designed); ++i) {
        const DesignedControl& d = Designed[i];
        SCOPED_TRACE(d.name);
        const QWidget* control = created[static_cast<qsizetype>(i)];
        ASSERT_EQ(control->objectName(), QString::fromLatin1(d.name)) << "created out of order";

        // For Option3: 5640/15 = 376, 4080/15 = 272, 2292/15 = 152.8 → 153 and 372/15 = 24.8 → 25.
        // This is the same place PlacesAreTwipsAtFifteenToAPixel expects.
        EXPECT_EQ(control->geometry(), QRect(qRound(d.left / 15.0), qRound(d.top / 15.0),
                                             qRound(d.width / 15.0), qRound(d.height / 15.0)));
        EXPECT_DOUBLE_EQ(control->font().pointSizeF(), d.kind == Kind::Option ? 12.0 : 13.8);
        // QFontInfo reports the family actually used, which differs from the requested one when
        // that font is not installed.
        EXPECT_EQ(QFontInfo(control->font()).family(), QStringLiteral("Liberation Sans Narrow"))
            << "the font package is missing";
        // Panels are compared with an empty caption. CaptionOf gives an empty string for a frame,
        // and that compares equal.
        if (d.caption) {
            EXPECT_EQ(CaptionOf(control), QString::fromUtf8(d.caption));
        }

        switch (d.kind) {
        case Kind::Option:
            EXPECT_NE(qobject_cast<const QRadioButton*>(control), nullptr);
            break;
        case Kind::Push: {
            const auto* button = qobject_cast<const QPushButton*>(control);
            ASSERT_NE(button, nullptr);
            EXPECT_FALSE(button->isDefault());
            EXPECT_FALSE(button->autoDefault());
            break;
        }
        case Kind::Panel:
            // The class name must be exactly QFrame, so a QLabel, which is also a QFrame, does not
            // pass as a panel.
            EXPECT_STREQ(control->metaObject()->className(), "QFrame");
            break;
        case Kind::Label: {
            const auto* label = qobject_cast<const QLabel*>(control);
            ASSERT_NE(label, nullptr);
            EXPECT_EQ(label->alignment(), Qt::AlignLeft | Qt::AlignTop);
            EXPECT_TRUE(label->wordWrap());
            break;
        }
        }
        // Labels are QFrames too, so this checks the border of labels as well as panels.
        if (const auto* frame = qobject_cast<const QFrame*>(control)) {
            EXPECT_EQ(frame->frameShape(), d.border ? QFrame::Box : QFrame::NoFrame);
        }

        switch (d.ground) {
        case Ground::ButtonFace:
            EXPECT_EQ(Background(control), SystemColour(QPalette::Button));
            break;
        case Ground::WindowBackground:
            EXPECT_EQ(Background(control), SystemColour(QPalette::Base));
            break;
        // Only labels are compared with the target here. Panels are skipped because, once painted,
        // they show their members' colours.
        case Ground::Target:
            if (d.kind == Kind::Label) {
                EXPECT_EQ(Background(control), target);
            }
            break;
        }
    }
}

TEST(Form1Layout, PlacesAreTwipsAtFifteenToAPixel) {
    Form1 form;
    // For Picture1(8): 6360/15 = 424, 2760/15 = 184, 972/15 = 64.8 → 65 and 852/15 = 56.8 → 57.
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
    // Label3 is a value label, so at load it holds the target's text rather than a designed
    // caption.
    EXPECT_EQ(Find<QLabel>(form, "Label3")->text(),
              QString::fromStdString(ColourText(form.Search().Target())));
}

TEST(Form1Layout, TheFirstMeasureIsSelectedAndTheOptionsExcludeEachOther) {
    Form1 form;
    auto* option1 = Find<QRadioButton>(form, "Option1");
    auto* option2 = Find<QRadioButton>(form, "Option2");
    auto* option3 = Find<QRadioButton>(form, "Option3");
    EXPECT_TRUE(option1->isChecked());
    EXPECT_FALSE(option2->isChecked());
    EXPECT_FALSE(option3->isChecked());
    // Clicking the third option must uncheck the first, because the options form one exclusive
    // group.
    option3->click();
    EXPECT_FALSE(option1->isChecked());
    EXPECT_TRUE(option3->isChecked());
}

TEST(Form1Layout, PanelsFormTheGridWithTheBorderedParentInTheMiddle) {
    Form1 form;
    // Panel numbers as they sit on screen, with parent 0 in the centre. Each row shares the top of
    // its first panel, and each column the left of its top panel.
    const int grid[3][3] = {{1, 2, 3}, {4, 0, 5}, {6, 7, 8}};
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            const QRect place = Panel(form, grid[row][column])->geometry();
            EXPECT_EQ(place.left(), Panel(form, grid[0][column])->geometry().left());
            EXPECT_EQ(place.top(), Panel(form, grid[row][0])->geometry().top());
            if (column > 0) {
                // Each panel must start right of its left neighbour's last pixel, so neighbours
                // never overlap. Panel 1 ends at 264 + 65 − 1 = 328, left of panel 2 at 344.
                EXPECT_GT(place.left(), Panel(form, grid[row][column - 1])->geometry().right());
            }
        }
    }
    EXPECT_EQ(Panel(form, 0)->frameShape(), QFrame::Box);
}

// The room a control's text has, and the text's size in the control's font.
void ExpectFits(const QWidget* control, const QString& text, const QRect& room) {
    const QFontMetrics metrics(control->font());
    // Compares the text's width on one line with the room's width, and one line's height with the
    // room's height.
    EXPECT_LE(metrics.horizontalAdvance(text), room.width())
        << control->objectName().toStdString() << ": \"" << text.toStdString() << "\" is cut";
    EXPECT_LE(metrics.height(), room.height()) << control->objectName().toStdString();
}

TEST(ScaledLayout, EveryCaptionShowsWhole) {
    Form1 form;
    for (const ControlLayout& row : Form1Controls) {
        const QString caption = QString::fromUtf8(row.caption);
        const auto* control = Find<QWidget>(form, QString::fromLatin1(row.name));
        SCOPED_TRACE(row.name);
        // A radio button's size hint covers both its indicator and its text, so a hint within the
        // button's size means nothing is cut.
        if (auto* option = qobject_cast<const QRadioButton*>(control)) {
            EXPECT_LE(option->sizeHint().width(), option->width());
            EXPECT_LE(option->sizeHint().height(), option->height());
        } else if (auto* button = qobject_cast<const QPushButton*>(control)) {
            QStyleOptionButton style;
            style.initFrom(button);
            style.text = button->text();
            // The style's contents rectangle is the room left inside the button's frame and
            // margins.
            const QRect room =
                button->style()->subElementRect(QStyle::SE_PushButtonContents, &style, button);
            ExpectFits(button, caption, room);
        } else if (auto* label = qobject_cast<const QLabel*>(control);
                   label && !caption.isEmpty()) {
            // Captions wrap only at word boundaries: every word fits a line, all lines the label.
            for (const QString& word : caption.split(u' ', Qt::SkipEmptyParts))
                ExpectFits(label, word, label->contentsRect());
            // The height the label needs at its own width, with wrapping, must fit its height.
            EXPECT_LE(label->heightForWidth(label->width()), label->height());
        }
    }
}

TEST(ScaledLayout, TheLongestValuesFitOnOneLine) {
    Form1 form;
    // Each text below must fit on one line of its value label in the label's own font.
    const std::pair<const char*, QString> values[] = {
        {"Label3", QString::fromStdString(ColourText({205, 205, 205}))},
        {"Label4", QString::fromStdString(ColourText({256, 256, 256}))},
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
