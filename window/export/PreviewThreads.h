#pragma once

class QThreadPool;

// The one thread that makes the export dialog's previews, apart from the
// threads that Qt draws with: a preview never holds up a repaint, and only
// the newest preview is worth a thread.
QThreadPool& PreviewThreads();
