// Shots of the console's DevTools page (its whole column) and of the Rooms tab with a room page.

#include "ui/devconsole/DeveloperConsoleRoomsWidget.h"
#include "ui/devconsole/DeveloperConsoleToolsWidget.h"

#include "core/Core.h"
#include "support/FakeAchievementsManager.h"
#include "support/FakeDeveloperRepository.h"
#include "support/Shots.h"
#include "support/TestRoomsManager.h"

#include <gtest/gtest.h>

#include <QScrollArea>
#include <QTabWidget>

namespace {

// Saves pictures of the DevTools page, both its full column and the page as a whole, and of the
// Rooms tab before and after switching to a joined room's page. The members build in declaration
// order: the rooms and the repository come first because the initializer of core_ publishes them,
// and core_ is destroyed before them.
class DeveloperConsoleTabsShots : public ::testing::Test
{
protected:
    testsupport::TestRoomsManager rooms;
    std::shared_ptr<testsupport::FakeDeveloperRepository> repository = [] {
        auto r = std::make_shared<testsupport::FakeDeveloperRepository>();
        r->uid = 1001;
        r->lk = QStringLiteral("4f1c2a9e7b");
        r->ua = QStringLiteral("Brevont KV/1.0.0.0 (Linux)");
        r->port = 18778;
        r->endpointSets = { { "sim", { "http://127.0.0.1:18480/sim/bootstrap" } },
            { "sim-alt", { "http://127.0.0.1:18480/sim/bootstrap?set=alt" } } };
        r->currentEndpointSet = QStringLiteral("sim");
        r->textColor = QColor(QStringLiteral("#008080"));
        r->runtimeOverride = QJsonObject { { "client", QJsonObject { { "room_chatlog_max_messages_count", 500 } } },
            { "bootstrap", QJsonObject { { "aup_check_interval_minutes", 1440 } } } };
        return r;
    }();
    testsupport::PublishedCore core_ { [this] {
        core::Core::Services services;
        // rooms.manager stays the owner; the empty deleter lets the services hold the pointer as a
        // shared one without deleting it a second time.
        services.roomManager
            = std::shared_ptr<core::rooms::Manager>(rooms.manager.get(), [](core::rooms::Manager*) {});
        services.developerRepository = repository;
        return services;
    }() };
};

TEST_F(DeveloperConsoleTabsShots, ToolsPageAndARoomPage)
{
    ui::widgets::DeveloperConsoleToolsWidget tools;
    tools.resize(760, 700);
    tools.show();
    auto* scroll = tools.findChild<QScrollArea*>("toolsScrollArea");
    ASSERT_TRUE(scroll && scroll->widget());
    QWidget* column = scroll->widget();
    // Grown to its full hint height so that the picture takes in what a 700 pixel high page would
    // leave scrolled out of sight.
    column->resize(column->width(), column->sizeHint().height());
    EXPECT_FALSE(testsupport::saveShot(column, QStringLiteral("devtools-column")).isEmpty());
    EXPECT_FALSE(testsupport::saveShot(&tools, QStringLiteral("devtools")).isEmpty());

    // The room is joined before the tab widget is built, so its page is there at index 1, behind
    // the common page at index 0.
    ASSERT_TRUE(rooms.startJoin(5001));
    rooms.answer(5001, false);
    ui::widgets::DeveloperConsoleRoomsWidget roomsTab;
    roomsTab.resize(760, 700);
    roomsTab.show();
    EXPECT_FALSE(testsupport::saveShot(&roomsTab, QStringLiteral("rooms-common")).isEmpty());
    roomsTab.findChild<QTabWidget*>("roomsTabs")->setCurrentIndex(1);
    EXPECT_FALSE(testsupport::saveShot(&roomsTab, QStringLiteral("rooms-room")).isEmpty());
}

} // namespace
