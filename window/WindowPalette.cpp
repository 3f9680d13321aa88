/*
 * Builds the window's fixed palette from the Colours table: the backgrounds, the text, the
 * selection, five bevel shades, and greyed text for disabled widgets.
 */
#include "WindowPalette.h"

#include "Colours.h"

QPalette WindowPalette()
{
    QPalette palette;
    // Setting a role without a colour group sets it for every group at once, active, inactive and
    // disabled alike.
    const auto set = [&palette](QPalette::ColorRole role, const QColor& colour) { palette.setColor(role, colour); };
    set(QPalette::Window, Colours::WindowBackground);
    set(QPalette::Button, Colours::ButtonFace);
    set(QPalette::Base, Colours::FieldBackground);
    set(QPalette::AlternateBase, Colours::FieldBackground);
    // The three text roles share one colour.
    for (QPalette::ColorRole text : {QPalette::WindowText, QPalette::ButtonText, QPalette::Text})
        set(text, Colours::Text);
    set(QPalette::PlaceholderText, Colours::DisabledText);
    set(QPalette::Highlight, Colours::SelectionBackground);
    set(QPalette::HighlightedText, Colours::SelectedText);
    // The bevel shades of a style's frames, as the window's own bevels.
    set(QPalette::Light, QColor(255, 255, 255));
    set(QPalette::Midlight, QColor(223, 223, 223));
    set(QPalette::Mid, QColor(160, 160, 160));
    set(QPalette::Dark, QColor(128, 128, 128));
    set(QPalette::Shadow, QColor(0, 0, 0));
    // This must run after the loop above, which also wrote the Disabled group; in the other order
    // the disabled text would be overwritten with the normal text colour.
    for (QPalette::ColorRole text : {QPalette::WindowText, QPalette::ButtonText, QPalette::Text})
        palette.setColor(QPalette::Disabled, text, Colours::DisabledText);
    return palette;
}
