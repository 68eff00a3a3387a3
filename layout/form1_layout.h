// SPDX-FileCopyrightText: 2026 Farbsuche contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "search/score_measure.h"
#include "translation/translation.h"

#include <array>
#include <optional>
#include <string_view>

namespace farbsuche {

// The designed client area as data, with no toolkit: every face of the program
// (the Qt window, the web page) builds it from here.
//
// Places and sizes of the window are in twips, 15 to a device-independent pixel.
constexpr int TwipsPerPixel = 15;

struct TwipsRect {
    int left;
    int top;
    int width;
    int height;
};

// A value label shows a value of the search; the caption label beside it says
// what the value is.
enum class ControlKind { OptionButton, PushButton, ColourPanel, Label, ValueLabel };

// Where a control's background comes from before the search paints anything.
enum class Ground {
    ButtonFace,       // the system's colour of buttons and dialog surfaces
    WindowBackground, // the system's colour of content areas such as text fields
};

// The lesson shows two faces: searching, with "Nächste Generation" and the
// whole grid, and found, with the message, "Neustart" and "Quit" in place of
// the button and the grid's last row.
enum class Face { Both, Searching, Found };

constexpr bool ShowsOnFace(Face face, bool found) {
    return face == Face::Both || (face == Face::Found) == found;
}

// No member: a control that is not one of the grid's colour panels.
inline constexpr int NoMember = -1;

struct ControlLayout {
    const char* name; // the object name; members of the panel array carry their index
    ControlKind kind;
    const char* caption; // UTF-8
    TwipsRect place;
    bool border; // a single-line border
    Ground ground;
    const char* accessibleName; // what assistive tools call it; nullptr: the caption
    Face face;                  // on which face of the lesson it shows
    int member;                 // a colour panel's: 0 the parent, 1 to 8 the offspring
};

inline constexpr const char* WindowTitle = TrNoop("Suche die schlechteste STRATEGIE !");

// The one caption in English in a German window, which a screen reader should
// read with English rules.
inline constexpr std::string_view EnglishCaption = "Quit";
inline constexpr TwipsRect ClientArea{0, 0, 8292, 5964};
inline constexpr char WindowFontFamily[] = "Liberation Sans Narrow";
inline constexpr double WindowPointSize = 13.8;
inline constexpr double OptionPointSize = 12.0;

// The largest factor at which area fits into an area of the given size in
// device-independent pixels.
constexpr double FitFactorOf(TwipsRect area, double availableWidth, double availableHeight) {
    const double byWidth = availableWidth / (static_cast<double>(area.width) / TwipsPerPixel);
    const double byHeight = availableHeight / (static_cast<double>(area.height) / TwipsPerPixel);
    return byWidth < byHeight ? byWidth : byHeight;
}

// The largest factor at which the designed client area fits, as a projector shows it.
constexpr double FitFactor(double availableWidth, double availableHeight) {
    return FitFactorOf(ClientArea, availableWidth, availableHeight);
}

// The option buttons carry the captions of the measures they select.
constexpr const char* OptionCaption(ScoreMeasure measure) {
    return MeasureCaption(measure).data();
}

// The option button that selects each measure, in the order of AllMeasures.
inline constexpr std::array<std::string_view, 3> MeasureOptions{"Option1", "Option2", "Option3"};

// The measure that the option button called name selects, if it is one.
constexpr std::optional<ScoreMeasure> MeasureOfOption(std::string_view name) {
    for (std::size_t i = 0; i < MeasureOptions.size(); ++i) {
        if (MeasureOptions[i] == name)
            return AllMeasures[i];
    }
    return std::nullopt;
}

// The controls in the order the window creates them; later ones lie on top.
inline constexpr std::array<ControlLayout, 22> Form1Controls = {{
    // clang-format off
    {"Option3",     ControlKind::OptionButton, OptionCaption(ScoreMeasure::ProductOfDifferences), {5640, 4080, 2292, 372}, false, Ground::ButtonFace, nullptr, Face::Both, NoMember},
    {"Option2",     ControlKind::OptionButton, OptionCaption(ScoreMeasure::SumOfSquares),        {2880, 4080, 2052, 372}, false, Ground::ButtonFace, nullptr, Face::Both, NoMember},
    {"Option1",     ControlKind::OptionButton, OptionCaption(ScoreMeasure::SumOfDifferences),    {480, 4080, 2052, 372},  false, Ground::ButtonFace, nullptr, Face::Both, NoMember},
    {"Command3",    ControlKind::PushButton,   TrNoop("Nächste Generation"), {2400, 4920, 3972, 612}, false, Ground::ButtonFace, nullptr, Face::Searching, NoMember},
    {"Command2",    ControlKind::PushButton,   "Quit",               {6360, 4920, 1932, 492}, false, Ground::ButtonFace, nullptr, Face::Found, NoMember},
    {"Command1",    ControlKind::PushButton,   TrNoop("Neustart"),           {480, 4920, 1932, 492},  false, Ground::ButtonFace, nullptr, Face::Found, NoMember},
    {"Picture1(3)", ControlKind::ColourPanel,  "",                   {6360, 600, 972, 852},   false, Ground::ButtonFace, TrNoop("Nachkomme 3"), Face::Both, 3},
    {"Picture1(2)", ControlKind::ColourPanel,  "",                   {5160, 600, 972, 852},   false, Ground::ButtonFace, TrNoop("Nachkomme 2"), Face::Both, 2},
    {"Picture1(1)", ControlKind::ColourPanel,  "",                   {3960, 600, 972, 852},   false, Ground::ButtonFace, TrNoop("Nachkomme 1"), Face::Both, 1},
    {"Picture1(0)", ControlKind::ColourPanel,  "",                   {5160, 1680, 972, 852},  true,  Ground::ButtonFace, TrNoop("Mittelfarbe"), Face::Both, 0},
    {"Picture1(4)", ControlKind::ColourPanel,  "",                   {3960, 1680, 972, 852},  false, Ground::ButtonFace, TrNoop("Nachkomme 4"), Face::Both, 4},
    {"Picture1(5)", ControlKind::ColourPanel,  "",                   {6360, 1680, 972, 852},  false, Ground::ButtonFace, TrNoop("Nachkomme 5"), Face::Both, 5},
    {"Picture1(6)", ControlKind::ColourPanel,  "",                   {3960, 2760, 972, 852},  false, Ground::ButtonFace, TrNoop("Nachkomme 6"), Face::Searching, 6},
    {"Picture1(7)", ControlKind::ColourPanel,  "",                   {5160, 2760, 972, 852},  false, Ground::ButtonFace, TrNoop("Nachkomme 7"), Face::Searching, 7},
    {"Picture1(8)", ControlKind::ColourPanel,  "",                   {6360, 2760, 972, 852},  false, Ground::ButtonFace, TrNoop("Nachkomme 8"), Face::Searching, 8},
    {"Label5",      ControlKind::Label,        TrNoop("Die Farbe ist genügend genau gefunden"), {4200, 2760, 3252, 852}, true, Ground::WindowBackground, nullptr, Face::Found, NoMember},
    {"Label7",      ControlKind::ValueLabel,   "",                   {2280, 3240, 612, 492},  true,  Ground::WindowBackground, nullptr, Face::Both, NoMember},
    {"Label6",      ControlKind::Label,        TrNoop("Generation:"),        {600, 3240, 1572, 372},  false, Ground::ButtonFace, nullptr, Face::Both, NoMember},
    {"Label4",      ControlKind::ValueLabel,   "",                   {600, 2160, 2292, 492},  true,  Ground::WindowBackground, nullptr, Face::Both, NoMember},
    {"Label1",      ControlKind::Label,        TrNoop("Mittelfarbe RGB"),    {600, 1680, 2292, 492},  false, Ground::ButtonFace, nullptr, Face::Both, NoMember},
    {"Label3",      ControlKind::ValueLabel,   " ",                  {600, 840, 2292, 492},   true,  Ground::WindowBackground, nullptr, Face::Both, NoMember},
    {"Label2",      ControlKind::Label,        TrNoop("Hintergrund RGB"),    {600, 360, 2292, 372},   false, Ground::ButtonFace, nullptr, Face::Both, NoMember},
    // clang-format on
}};

// The control of the table called name, or nullptr.
constexpr const ControlLayout* ControlNamed(std::string_view name) {
    for (const ControlLayout& control : Form1Controls) {
        if (control.name == name)
            return &control;
    }
    return nullptr;
}

} // namespace farbsuche
