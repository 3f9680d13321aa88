/*
 * Lets the window close at once when the shown pattern equals the filed one, and otherwise defers
 * to the dialog's answer.
 */
#include "CloseGuard.h"

#include "PatternDialog.h"

bool CloseGuard::MayClose(const LedPattern& shown, PatternDialog& dialog, const std::function<bool()>& save) const
{
    if (shown == filed_)
        return true;
    switch (dialog.AskSaveBeforeClosing()) {
    case PatternDialog::CloseAnswer::Save:
        return save();
    case PatternDialog::CloseAnswer::Discard:
        return true;
    case PatternDialog::CloseAnswer::Cancel:
        break;
    }
    // Cancel, or any value outside the three answers, keeps the window open.
    return false;
}
