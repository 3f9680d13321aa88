/*
 * A single pool, built on first call, whose one thread runs queued tasks in turn.
 */
#include "export/PreviewThreads.h"

#include <QThreadPool>

namespace {

class OneThread : public QThreadPool {
public:
    OneThread() { setMaxThreadCount(1); }
};

} // namespace

QThreadPool& PreviewThreads()
{
    static OneThread threads;
    return threads;
}
