#include "platform/idle/XssIdleTimeSource.h"

#include <QDebug>
#include <limits>

// Xlib last: its macros (None, Bool, Status) clash with Qt's names.
#include "platform/idle/XssIdleTimeSource_p.h"

namespace brevont::platform {

void XssIdleTimeSourcePrivate::warnOnce(const char* why)
{
    if (warned)
        return;
    warned = true;
    qWarning() << "Idle time: unavailable," << why << "- the user never counts as idle";
}

XssIdleTimeSource::XssIdleTimeSource(const QByteArray& displayName)
    : d(std::make_unique<XssIdleTimeSourcePrivate>())
{
    d->display = XOpenDisplay(displayName.isEmpty() ? nullptr : displayName.constData());
    if (!d->display) {
        d->warnOnce("cannot open the X display");
        return;
    }
    int eventBase = 0;
    int errorBase = 0;
    if (!XScreenSaverQueryExtension(d->display, &eventBase, &errorBase)) {
        d->warnOnce("the X server lacks MIT-SCREEN-SAVER");
        return;
    }
    d->info = XScreenSaverAllocInfo();
}

XssIdleTimeSource::~XssIdleTimeSource()
{
    if (d->info)
        XFree(d->info);
    if (d->display)
        XCloseDisplay(d->display);
}

bool XssIdleTimeSource::isAvailable() const
{
    return d->display && d->info;
}

std::optional<quint32> XssIdleTimeSource::idleSeconds()
{
    if (!isAvailable())
        return std::nullopt;
    if (!XScreenSaverQueryInfo(d->display, DefaultRootWindow(d->display), d->info)) {
        d->warnOnce("the X server refused the screen saver query");
        return std::nullopt;
    }
    const unsigned long seconds = d->info->idle / 1000;
    return static_cast<quint32>(qMin<unsigned long>(seconds, std::numeric_limits<quint32>::max()));
}

} // namespace brevont::platform
