// The console's Rooms tab: one page per joined room in the manager's order (titled by the room's
// name as typed, no shortcut from its "&"), pages leaving with their rooms (later, outside the
// session's own signal), a repeated or unknown join changing nothing, and the two switches of the
// "Common" page over the runtime override.

#include "ui/devconsole/DeveloperConsoleRoomsWidget.h"

#include "core/Core.h"
#include "support/FakeAchievementsManager.h"
#include "support/FakeDeveloperRepository.h"
#include "support/MnemonicText.h"
#include "support/TestRoomsManager.h"
#include "ui/devconsole/DeveloperConsoleRoomPage.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QPointer>
#include <QTabWidget>
#include <QTest>

namespace {

using ui::widgets::DeveloperConsoleRoomsWidget;

class RoomsTabTest : public ::testing::Test
{
protected:
    void joinRoom(int table)
    {
        ASSERT_TRUE(rooms.startJoin(table));
        rooms.answer(table, false);
    }

    std::unique_ptr<DeveloperConsoleRoomsWidget> makeTab()
    {
        auto tab = std::make_unique<DeveloperConsoleRoomsWidget>();
        tab->show();
        return tab;
    }

    static QTabWidget* tabsOf(QWidget* tab) { return tab->findChild<QTabWidget*>("roomsTabs"); }
    static QStringList titles(QWidget* tab)
    {
        QStringList list;
        for (int i = 0; i < tabsOf(tab)->count(); ++i)
            list << tabsOf(tab)->tabText(i);
        return list;
    }

    testsupport::TestRoomsManager rooms;
    std::shared_ptr<testsupport::FakeDeveloperRepository> repository
        = std::make_shared<testsupport::FakeDeveloperRepository>();
    testsupport::PublishedCore core_ { [this] {
        core::Core::Services services;
        services.roomManager
            = std::shared_ptr<core::rooms::Manager>(rooms.manager.get(), [](core::rooms::Manager*) {});
        services.developerRepository = repository;
        return services;
    }() };
};

TEST_F(RoomsTabTest, PagesFollowTheRoomsInTheManagersOrder)
{
    joinRoom(5001);
    joinRoom(5002);
    auto tab = makeTab();
    EXPECT_EQ(titles(tab.get()), (QStringList { "Common", "Room 5001", "Room 5002" }));
    EXPECT_EQ(tabsOf(tab.get())->currentIndex(), 0);
    // Announced before the join answer names it; the title follows the name.
    ASSERT_TRUE(rooms.startJoin(5003));
    EXPECT_EQ(titles(tab.get()), (QStringList { "Common", "Room 5001", "Room 5002", "" }));
    rooms.answer(5003, false);
    EXPECT_EQ(titles(tab.get()), (QStringList { "Common", "Room 5001", "Room 5002", "Room 5003" }));
    EXPECT_TRUE(dynamic_cast<ui::widgets::DeveloperConsoleRoomPage*>(tabsOf(tab.get())->widget(3)));

    // A rejoin announces the room again; an announced room without a session has no page.
    emit rooms.manager->roomJoined(brevont::domain::RoomId::fromTableId(5002));
    emit rooms.manager->roomJoined(brevont::domain::RoomId::fromTableId(4242));
    EXPECT_EQ(titles(tab.get()), (QStringList { "Common", "Room 5001", "Room 5002", "Room 5003" }));
}

TEST_F(RoomsTabTest, LeavingTheShownRoomShowsCommonAndThePageGoesAfterTheSignal)
{
    joinRoom(5001);
    joinRoom(5002);
    auto tab = makeTab();
    QTabWidget* tabs = tabsOf(tab.get());
    tabs->setCurrentIndex(2);
    QPointer<QWidget> page = tabs->widget(2);
    QPointer<core::rooms::Session> session = rooms.session(5002).data();
    ASSERT_TRUE(session);

    // The page holds the session's last reference while the manager reports the exit.
    bool pageAliveDuringExit = false;
    QObject::connect(rooms.manager.get(), &core::rooms::Manager::roomExited,
        [&] { pageAliveDuringExit = !page.isNull(); });
    session->close();
    EXPECT_TRUE(pageAliveDuringExit);
    EXPECT_EQ(titles(tab.get()), (QStringList { "Common", "Room 5001" }));
    EXPECT_EQ(tabs->currentIndex(), 0);
    EXPECT_FALSE(rooms.session(5002));
    QTRY_VERIFY(!page);
    QTRY_VERIFY_WITH_TIMEOUT(!session, 2000);

    // An exit without a page changes nothing.
    emit rooms.manager->roomExited(brevont::domain::RoomId::fromTableId(5002));
    emit rooms.manager->roomExited(brevont::domain::RoomId::fromTableId(4242));
    EXPECT_EQ(titles(tab.get()), (QStringList { "Common", "Room 5001" }));
}

TEST_F(RoomsTabTest, RoomNamesShowAsTypedAndMakeNoShortcut)
{
    joinRoom(5001);
    auto tab = makeTab();
    tab->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(tab.get()));
    QTabWidget* tabs = tabsOf(tab.get());
    struct Row
    {
        const char* name;
        Qt::Key shortcut; // the key that the name's "&" would make a shortcut of (with Alt)
    };
    const Row rows[] = { { "a&b", Qt::Key_B }, { "&x", Qt::Key_X }, { "Tom && Jerry", Qt::Key_unknown } };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const QString name = QString::fromUtf8(row.name);
        rooms.session(5001)->info()->setName(name);
        EXPECT_EQ(testsupport::drawnMnemonicText(tabs->tabText(1)).toStdString(), row.name);
        tabs->setCurrentIndex(0);
        if (row.shortcut != Qt::Key_unknown)
            QTest::keyClick(tab.get(), row.shortcut, Qt::AltModifier);
        EXPECT_EQ(tabs->currentIndex(), 0);
    }
    // A room joined with such a name is titled the same way from the start.
    ASSERT_TRUE(rooms.startJoin(5002));
    rooms.session(5002)->info()->setName(QStringLiteral("Q&&A"));
    auto second = makeTab();
    EXPECT_EQ(testsupport::drawnMnemonicText(tabsOf(second.get())->tabText(2)).toStdString(), "Q&&A");
}

TEST_F(RoomsTabTest, TheSwitchesWriteTheOverrideAndFollowIt)
{
    repository->runtimeOverride = QJsonObject { { "client",
        QJsonObject { { "room_member_context_menu_service_tools_enabled", true } } } };
    auto tab = makeTab();
    auto* tableId = tab->findChild<QCheckBox*>("showTableIdInRoomBrowser");
    auto* serviceTools = tab->findChild<QCheckBox*>("serviceToolsInMemberMenu");
    ASSERT_TRUE(tableId && serviceTools);
    EXPECT_EQ(tableId->text(), "Show table id in the room browser");
    EXPECT_EQ(serviceTools->text(), "Show service tools in member menu");
    EXPECT_FALSE(tableId->isChecked());
    EXPECT_TRUE(serviceTools->isChecked());

    QTest::mouseClick(tableId, Qt::LeftButton);
    QTest::mouseClick(serviceTools, Qt::LeftButton);
    EXPECT_EQ(repository->calls,
        (QStringList { "write client/need_to_show_table_id_in_room_browser=true",
            "write client/room_member_context_menu_service_tools_enabled=false" }));
    EXPECT_TRUE(tableId->isChecked());
    EXPECT_FALSE(serviceTools->isChecked());

    // Changed elsewhere (the console's override view): the boxes follow without writing back.
    repository->calls.clear();
    repository->setRuntimeOverride(QJsonObject { { "client",
        QJsonObject { { "need_to_show_table_id_in_room_browser", false },
            { "room_member_context_menu_service_tools_enabled", true } } } });
    EXPECT_FALSE(tableId->isChecked());
    EXPECT_TRUE(serviceTools->isChecked());
    EXPECT_EQ(repository->calls, QStringList { "setRuntimeOverride" });
}

} // namespace
