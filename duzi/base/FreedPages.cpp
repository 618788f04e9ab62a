/*
 * Returns freed heap memory to the system in two passes, one on the next event-loop turn and one
 * after a delay.
 */
#include "duzi/base/FreedPages.h"

#include <QCoreApplication>
#include <QObject>
#include <QPointer>
#include <QTimer>

#include <vector>

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace duzi::base {

namespace {

std::vector<std::function<void()>>& releasers()
{
    static std::vector<std::function<void()>> list;
    return list;
}

void handBackNow()
{
    // A release must not register another, since push_back could move the list during this loop.
    for (const std::function<void()>& release : releasers())
        release();
#ifdef __GLIBC__
    malloc_trim(0);
#endif
}

} // namespace

void releaseWhenHandingBack(std::function<void()> release)
{
    releasers().push_back(std::move(release));
}

void handBackFreedPages()
{
    QCoreApplication* application = QCoreApplication::instance();
    if (!application)
        return;
    QTimer::singleShot(0, application, handBackNow);
    static QPointer<QTimer> later;
    if (!later) {
        later = new QTimer(application);
        later->setSingleShot(true);
        later->setInterval(laterHandBackMs);
        QObject::connect(later, &QTimer::timeout, handBackNow);
    }
    // Restarts a running wait: calls at 0 and 3000 ms give one late pass at 8000 ms.
    later->start();
}

} // namespace duzi::base
