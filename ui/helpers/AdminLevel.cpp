/*
 * Maps a room admin level to its badge pixmap and to its translated tooltip text. The icon side is
 * a path lookup followed by a cached SVG render. The text side reads a process-wide table that is
 * filled on the first request and refilled after a language change. An event filter on the
 * application object only raises a flag; the next description request does the retranslating while
 * it holds the table's mutex.
 */
#include "ui/helpers/AdminLevel.h"

#include "duzi/svg/CachedSvgPixmap.h"
#include "ui/helpers/Dpi.h"

#include <QCoreApplication>
#include <QEvent>
#include <QHash>
#include <QMutex>
#include <QMutexLocker>
#include <QPointer>
#include <QThread>

#include <atomic>

namespace ui::helpers {

namespace {

QString adminLevelBadgePath(int level)
{
    switch (level) {
    case 1:
        return QStringLiteral(":/resources/images/common/room_member_admin_level_icon.svg");
    case 2:
        return QStringLiteral(":/resources/images/common/room_member_super_admin_level_icon.svg");
    case 3:
    case 4:
        return QStringLiteral(":/resources/images/common/room_member_brevont_level_icon.svg");
    case 10:
        return QStringLiteral(":/resources/images/common/room_member_owner_level_icon.svg");
    default:
        return {};
    }
}

// Marks the description table stale whenever the application's language changes, so tooltips made
// after a switch use the new language.
class AdminLevelLanguageWatch : public QObject
{
public:
    // Atomic because the event filter sets it without taking the table's mutex, while
    // adminLevelDescription() may clear it on another thread.
    std::atomic<bool> stale { false };

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::LanguageChange && watched == QCoreApplication::instance())
            stale = true;
        // False lets the event travel on to the application; the filter only observes.
        return false;
    }
};

struct AdminLevelTable
{
    QMutex mutex;
    QHash<int, QString> texts;
    bool filled = false;
    // Turns null when the application object deletes the watch as its child, so the next
    // description request can install a new one.
    QPointer<AdminLevelLanguageWatch> watch;
};

AdminLevelTable& adminLevelTable()
{
    static AdminLevelTable table;
    return table;
}

QHash<int, QString> translatedAdminLevelTexts()
{
    const QString staff = QCoreApplication::translate(
        "General", "Brevont Admin: Part of the Brevont team; oversees all chat rooms across the platform");
    return {
        { 1, QCoreApplication::translate("General", "Admin: Helps manage users and moderate the chat") },
        { 2,
            QCoreApplication::translate(
                "General", "Super Admin: Leads the moderation team in this chat room") },
        { 3, staff },
        { 4, staff },
        { 10, QCoreApplication::translate("General", "Room Owner: Owns and manages this chat room") },
    };
}

} // namespace

QPixmap adminLevelIcon(int level)
{
    const QString path = adminLevelBadgePath(level);
    if (path.isEmpty())
        return {};
    return cachedSvgPixmap(path, helpers::dpiScaledSize(QSize(16, 16)), Qt::transparent);
}

QString adminLevelDescription(int level)
{
    AdminLevelTable& table = adminLevelTable();
    QMutexLocker lock(&table.mutex);
    QCoreApplication* app = QCoreApplication::instance();
    // The watch is made only on the application's thread, because a parent and an event filter
    // must live in the same thread as the object they serve. A first call from another thread
    // still fills the table and leaves the watch to a later call.
    if (!table.watch && app && app->thread() == QThread::currentThread()) {
        table.watch = new AdminLevelLanguageWatch;
        table.watch->setParent(app);
        app->installEventFilter(table.watch);
    }
    // The exchange reads and clears the flag in one step, so a change that arrives during the
    // refill sets it again and causes another refill on the next call.
    const bool languageChanged = table.watch && table.watch->stale.exchange(false);
    if (!table.filled || languageChanged) {
        table.texts = translatedAdminLevelTexts();
        table.filled = true;
    }
    return table.texts.value(level);
}

} // namespace ui::helpers
