#pragma once

#include <QString>

// Where the windows keep their recovery files: the user's state folder
// ($XDG_STATE_HOME, else ~/.local/state; a relative one counts as unset)
// and in it the program's own, Zelvan/zelvan, as Qt names the program's
// other folders. Elsewhere than on a freedesktop system, the program's
// local data folder.
QString RecoveryFolder();
