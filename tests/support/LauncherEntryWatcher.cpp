/*
 * Subscribes to one D-Bus signal as sent by this process's own bus connection. Each arrival is
 * stored before received() is emitted, so a slot on that signal already finds the new entry at the
 * end of updates.
 */
#include "tests/support/LauncherEntryWatcher.h"

#include <QDBusConnection>

namespace testsupport {

namespace {
const QString path = QStringLiteral("/");
const QString interface = QStringLiteral("com.canonical.Unity.LauncherEntry");
const QString member = QStringLiteral("Update");
} // namespace

LauncherEntryWatcher::LauncherEntryWatcher()
{
    QDBusConnection bus = QDBusConnection::sessionBus();
    // Only this process's own updates: other test programs on the same bus send theirs too.
    sender_ = bus.isConnected() ? bus.baseService() : QString();
    // The sender is tested first because connect() takes an empty service name as a match for
    // every sender.
    listening_ = !sender_.isEmpty()
        && bus.connect(sender_, path, interface, member, this, SLOT(onUpdate(QString, QVariantMap)));
}

LauncherEntryWatcher::~LauncherEntryWatcher()
{
    if (listening_)
        QDBusConnection::sessionBus().disconnect(
            sender_, path, interface, member, this, SLOT(onUpdate(QString, QVariantMap)));
}

void LauncherEntryWatcher::onUpdate(const QString& application, const QVariantMap& properties)
{
    updates.append({ application, properties });
    emit received();
}

} // namespace testsupport
