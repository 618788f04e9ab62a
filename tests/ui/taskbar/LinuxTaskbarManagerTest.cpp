// The taskbar on Linux: the unread count as a launcher-entry update on the session bus, the flash
// as the window's urgency hint, and the desktop entry's tasks with the program's own deep links.

#include "ui/taskbar/LinuxTaskbarManager.h"
#include "data/deeplinks/DeepLinkUtilsImpl.h"
#include "tests/support/LauncherEntryWatcher.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusMetaType>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSignalSpy>
#include <QTextStream>
#include <QVariantMap>
#include <QWidget>

#include <memory>

namespace {

class AlertRecordingTaskbarManager : public ui::LinuxTaskbarManager
{
public:
    using ui::LinuxTaskbarManager::LinuxTaskbarManager;
    QVector<QWidget*> alerted;

protected:
    void alertWindow(QWidget* window) override
    {
        alerted << window;
        ui::LinuxTaskbarManager::alertWindow(window);
    }
};

TEST(LinuxTaskbarManagerTest, CountGoesOutAsALauncherEntryUpdate)
{
    if (!QDBusConnection::sessionBus().isConnected())
        GTEST_SKIP() << "needs a session bus (./dev test runs one)";
    testsupport::LauncherEntryWatcher watcher;
    ASSERT_TRUE(watcher.isListening());

    QWidget window;
    auto* manager = new ui::LinuxTaskbarManager(&window);
    EXPECT_EQ(manager->parent(), &window);
    const struct
    {
        int count;
        qint64 sent;
        bool visible;
    } cases[] = { { 3, 3, true }, { 12, 12, true }, { 0, 0, false }, { -1, 0, false }, { 1, 1, true } };
    for (const auto& c : cases) {
        QSignalSpy received(&watcher, &testsupport::LauncherEntryWatcher::received);
        manager->setOverlayCount(c.count);
        ASSERT_TRUE(received.wait(5000)) << c.count;
        const auto& update = watcher.updates.last();
        EXPECT_EQ(update.application, QStringLiteral("application://brevont-kv.desktop"));
        EXPECT_EQ(update.count(), c.sent) << c.count;
        EXPECT_EQ(update.countVisible(), c.visible) << c.count;
    }
}

TEST(LinuxTaskbarManagerTest, FlashAlertsTheGivenWidgetsWindowOrTheManagersOwn)
{
    QWidget mainWindow;
    QWidget conversationWindow;
    auto* field = new QWidget(&conversationWindow);
    auto* manager = new AlertRecordingTaskbarManager(&mainWindow);
    manager->flash(nullptr);
    manager->flash(field);
    manager->flash(&conversationWindow);
    EXPECT_EQ(manager->alerted, QVector<QWidget*>({ &mainWindow, &conversationWindow, &conversationWindow }));

    // Without a window of its own a null widget flashes nothing.
    AlertRecordingTaskbarManager orphan(nullptr);
    orphan.flash(nullptr);
    EXPECT_TRUE(orphan.alerted.isEmpty());
    orphan.setOverlayCount(2); // no window, no bus needed: nothing breaks
}

// The desktop entry's tasks, in the jump list's order, each starting the program with the deep
// link the running program's own builder makes.
TEST(LinuxTaskbarManagerTest, DesktopEntryTasksCarryTheProgramsDeepLinks)
{
    QFile file(
        QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral(BREVONT_DESKTOP_FILE_FROM_BIN)));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly | QIODevice::Text)) << qPrintable(file.fileName());
    EXPECT_EQ(QFileInfo(file.fileName()).fileName(), ui::LinuxTaskbarManager::desktopFileName());

    QMap<QString, QMap<QString, QString>> groups;
    QString group;
    QTextStream in(&file);
    while (!in.atEnd()) {
        const QString line = in.readLine().trimmed();
        if (line.isEmpty() || line.startsWith(QLatin1Char('#')))
            continue;
        if (line.startsWith(QLatin1Char('[')) && line.endsWith(QLatin1Char(']'))) {
            group = line.mid(1, line.size() - 2);
            continue;
        }
        const int equals = line.indexOf(QLatin1Char('='));
        ASSERT_GT(equals, 0) << qPrintable(line);
        groups[group].insert(line.left(equals), line.mid(equals + 1));
    }

    const QMap<QString, QString> entry = groups.value(QStringLiteral("Desktop Entry"));
    EXPECT_EQ(entry.value(QStringLiteral("Type")), QStringLiteral("Application"));
    // The launcher also takes the scheme's links from the desktop's URL opener, which fills in
    // only a field code that is an argument of its own.
    EXPECT_EQ(entry.value(QStringLiteral("Exec")), QStringLiteral("brevont %u"));
    EXPECT_EQ(entry.value(QStringLiteral("MimeType")), QStringLiteral("x-scheme-handler/brevont;"));

    brevont::data::DeepLinkUtilsImpl links([](int) { return QString(); }, [] { return QString(); });
    const struct
    {
        const char* title;
        QUrl link;
    } tasks[] = {
        { "Upgrade Account", links.subscriptionLink() },
        { "My Rooms", links.myRoomsLink() },
        { "All Rooms", links.allRoomsLink() },
        { "Featured", links.discoverLink() },
        { "Home", links.homeLink() },
        { "Open my Room", links.openMyRoomLink() },
        { "Exit Brevont", links.exitLink() },
    };
    const QStringList actions
        = entry.value(QStringLiteral("Actions")).split(QLatin1Char(';'), Qt::SkipEmptyParts);
    ASSERT_EQ(actions.size(), int(std::size(tasks)));
    for (int i = 0; i < actions.size(); ++i) {
        const auto action = groups.value(QStringLiteral("Desktop Action ") + actions[i]);
        EXPECT_EQ(action.value(QStringLiteral("Name")), QString::fromLatin1(tasks[i].title)) << i;
        EXPECT_EQ(action.value(QStringLiteral("Exec")),
            QStringLiteral("brevont -url=") + tasks[i].link.toString(QUrl::FullyEncoded))
            << tasks[i].title;
    }
    EXPECT_EQ(tasks[3].link.toString(), QStringLiteral("brevont://discover"));
}

} // namespace

