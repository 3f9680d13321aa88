#pragma once

// Ctrl+C (SIGINT), a kill (SIGTERM) and a closed terminal (SIGHUP) end a run
// without the window as they always do, with the status the shell expects
// of the signal, but first take away the partial file of a save in
// progress, so that an interrupted export leaves nothing beside the picture.
// A signal that whoever started the program ignores (nohup) stays ignored.
void EndCleanlyOnSignals();
