#pragma once

#include <QRect>
#include <QString>

#include <array>
#include <string_view>

// Where every control of the window stands, in twips (1440 to the inch) as
// the board's documentation gives them, measured from the top-left corner of
// the client area. 15 twips make one device-independent pixel; Qt's high-DPI
// scaling takes it from there.
inline constexpr int TwipsPerPixel = 15;

struct TwipRect {
    int left;
    int top;
    int width;
    int height;
};

enum class FontRole {
    Heading,   // "MS Sans Serif" 9.75 pt bold
    Bold,      // "MS Sans Serif" 8.25 pt bold
    Standard,  // the window's default font, "MS Sans Serif" 8.25 pt
};

struct FixedControl {
    std::string_view name;
    std::string_view textAtStart;  // UTF-8, blanks as they stand
    TwipRect twips;
    FontRole font;
    // For screen readers, where the control has no caption of its own;
    // buttons and labels are known by their text.
    std::string_view accessibleName;
    // UTF-8; what the control does, and its shortcut where it has one.
    std::string_view toolTip;
};

inline constexpr TwipRect ClientAreaTwips{0, 0, 7740, 5580};

// The byte list (List1) is not among them: it is held in memory, never shown.
inline constexpr std::array<FixedControl, 11> FixedControls{{
    {"Label3", "Zelvan für die LEDs der Dravik-Platine", {840, 120, 6375, 255}, FontRole::Heading, "", ""},
    {"Label1", "LED-Anzeige auf der Platine", {360, 600, 2655, 255}, FontRole::Bold, "", ""},
    {"Image1", "", {120, 960, 2955, 2535}, FontRole::Standard, "Bild der Platine", ""},
    {"Text3", "", {720, 840, 1935, 3135}, FontRole::Standard, "Programmzeilen", ""},
    {"Command2", "Programmzeilen und Muster                         löschen", {120, 4200, 2895, 495}, FontRole::Bold, "", "Alle LEDs ausschalten und die Programmzeilen leeren"},
    {"Check121", "Programmzeilen für  Muster anzeigen", {120, 4920, 2895, 495}, FontRole::Bold, "", "Programmzeilen über dem Bild der Platine zeigen oder verbergen"},
    {"Command1", "Programmzeilen aus Muster erstellen", {3360, 4200, 1695, 735}, FontRole::Bold, "", "Die zwölf Programmzeilen aus dem Muster schreiben"},
    {"Command6", "Muster speichern", {3360, 5040, 1695, 375}, FontRole::Bold, "", "Muster speichern (Strg+S)"},
    {"Command7", "Muster laden", {5760, 5040, 1815, 375}, FontRole::Bold, "", "Muster laden (Strg+O)"},
    // Text2 and Label2 start with the pattern folder (PatternFolder.h).
    {"Text2", "", {5280, 4200, 2295, 285}, FontRole::Bold, "Musterordner", "Ordner, in dem die Dialoge zum Speichern und Laden beginnen"},
    {"Label2", "", {5280, 4560, 2295, 255}, FontRole::Bold, "", ""},
}};

// A text of the window's tables (UTF-8) as Qt keeps it.
inline QString Utf8(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// The row of the table for a control; the name must be one of the table's.
const FixedControl& FixedControlNamed(std::string_view name);

// LED toggle n (Check n) and indicator n (Shape n), n = 1 ... 120: twelve
// columns of ten, down the columns.
TwipRect LedToggleTwips(int led);
TwipRect IndicatorTwips(int led);

QRect ToPixels(const TwipRect& twips);
// At a zoom (1.5 for 150 %): each edge on the nearest pixel, so controls
// that touch at 100 % still touch.
QRect ToPixels(const TwipRect& twips, qreal zoom);
// A rectangle of pixels at 100 % at a zoom, by the same rule.
QRect Zoomed(const QRect& pixels, qreal zoom);
