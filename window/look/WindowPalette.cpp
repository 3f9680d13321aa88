/*
 * Builds the window's palette from the fixed colours and bevel shades, then greys the text roles
 * in the disabled group only.
 */
#include "look/WindowPalette.h"

#include "look/Bevel.h"
#include "look/Colours.h"

QPalette WindowPalette()
{
    QPalette palette;
    // setColor without a group sets the role for the active, inactive and disabled groups alike,
    // so each call here covers all three.
    const auto set = [&palette](QPalette::ColorRole role, const QColor& colour) { palette.setColor(role, colour); };
    set(QPalette::Window, Colours::WindowBackground);
    set(QPalette::Button, Colours::ButtonFace);
    set(QPalette::Base, Colours::FieldBackground);
    set(QPalette::AlternateBase, Colours::FieldBackground);
    for (QPalette::ColorRole text : {QPalette::WindowText, QPalette::ButtonText, QPalette::Text})
        set(text, Colours::Text);
    set(QPalette::PlaceholderText, Colours::DisabledText);
    set(QPalette::Highlight, Colours::SelectionBackground);
    set(QPalette::HighlightedText, Colours::SelectedText);
    // The bevel shades of a style's frames, as the window's own bevels.
    set(QPalette::Light, BevelColours::Highlight);
    set(QPalette::Midlight, BevelColours::Light);
    set(QPalette::Mid, QColor(160, 160, 160));
    set(QPalette::Dark, BevelColours::Shadow);
    set(QPalette::Shadow, BevelColours::Dark);
    // This must run after the shared text colour is set: the earlier loop writes every group, and
    // in the other order it would overwrite the disabled text colour.
    for (QPalette::ColorRole text : {QPalette::WindowText, QPalette::ButtonText, QPalette::Text})
        palette.setColor(QPalette::Disabled, text, Colours::DisabledText);
    return palette;
}
