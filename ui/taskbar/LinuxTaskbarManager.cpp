/*
 * Shows the unread count and the attention hint on Linux desktops. setOverlayCount() clamps the
 * count and hands it to the private class, which broadcasts it as a D-Bus signal; flash() finds a
 * top-level window and passes it to the overridable alertWindow().
 */
#include "ui/taskbar/LinuxTaskbarManager.h"
#include "ui/taskbar/LinuxTaskbarManager_p.h"

#include <QApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDebug>
#include <QVariantMap>

namespace ui {

namespace {

const QString launcherEntryInterface = QStringLiteral("com.canonical.Unity.LauncherEntry");

} // namespace

LinuxTaskbarManagerPrivate::LinuxTaskbarManagerPrivate(LinuxTaskbarManager* q, QWidget* managedWindow)
    : q(q)
    , window(managedWindow)
{
}

void LinuxTaskbarManagerPrivate::sendLauncherEntry(int count, bool visible)
{
    // Without a session bus the update is dropped silently.
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected())
        return;
    QDBusMessage update
        = QDBusMessage::createSignal(QStringLiteral("/"), launcherEntryInterface, QStringLiteral("Update"));
    QVariantMap properties;
    // Sent as a 64-bit integer, because QtDBus derives the wire type from the C++ type.
    properties.insert(QStringLiteral("count"), qint64(count));
    properties.insert(QStringLiteral("count-visible"), visible);
    update << QStringLiteral("application://") + LinuxTaskbarManager::desktopFileName() << properties;
    if (!bus.send(update))
        qDebug() << "Taskbar: the launcher entry update could not be sent";
}

QString LinuxTaskbarManager::desktopFileName()
{
    return QStringLiteral("brevont-kv.desktop");
}

LinuxTaskbarManager::LinuxTaskbarManager(QWidget* window)
    : TaskbarManager(window)
    , d(std::make_unique<LinuxTaskbarManagerPrivate>(this, window))
{
}

LinuxTaskbarManager::~LinuxTaskbarManager() = default;

void LinuxTaskbarManager::setOverlayCount(int count)
{
    // A count of 5 is sent as 5 and visible; 0 or -3 is sent as 0 and hidden.
    const int shown = qMax(count, 0);
    d->sendLauncherEntry(shown, shown > 0);
}

void LinuxTaskbarManager::flash(QWidget* widget)
{
    // Null means the managed window, whose guarded pointer may itself be null by now.
    QWidget* target = widget ? widget->window() : d->window.data();
    if (target)
        alertWindow(target);
}

void LinuxTaskbarManager::alertWindow(QWidget* window)
{
    // No timeout: the hint stays until the window is activated.
    QApplication::alert(window, 0);
}

} // namespace ui
