#include "duzi/base/FreedPages.h"

#include <QCoreApplication>
#include <QObject>
#include <QPointer>
#include <QTimer>

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace duzi::base {

void handBackFreedPages()
{
#ifdef __GLIBC__
    QCoreApplication* application = QCoreApplication::instance();
    if (!application)
        return;
    QTimer::singleShot(0, application, [] { malloc_trim(0); });
    static QPointer<QTimer> later;
    if (!later) {
        later = new QTimer(application);
        later->setSingleShot(true);
        later->setInterval(laterHandBackMs);
        QObject::connect(later, &QTimer::timeout, [] { malloc_trim(0); });
    }
    later->start();
#endif
}

} // namespace duzi::base
