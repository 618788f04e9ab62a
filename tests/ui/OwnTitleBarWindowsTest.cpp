// The windows of their own whose title bar is the window manager's: on a bare X server they draw
// their own, whose close button closes them, and their content keeps its size.

#include "core/Core.h"
#include "diduda/StandInTitleBar.h"
#include "diduda/base/WindowManager.h"
#include "support/QtPrinters.h"
#include "tests/ui/rooms/admin/AdminConsoleFixture.h"
#include "ui/calls/CallWidget.h"
#include "ui/devconsole/DeveloperConsoleWidget.h"
#include "ui/rooms/admin/AdminConsoleWidget.h"
#include "ui/rooms/admin/PrivateAdminConsoleWidget.h"
#include "ui/rooms/invite/RoomInviteWidget.h"
#include "ui/web/BrowserPageWindow.h"
#include "ui/web/WebViewWithStatesWidget.h"
#include "ui/web/WebView.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QPointer>
#include <QTest>
#include <QVBoxLayout>

#include <functional>

namespace {

class OwnTitleBarWindows : public admintest::AdminConsoleFixture
{
protected:
    void SetUp() override { core::Core::init(); }
    void TearDown() override
    {
        // Takes the override away, as it would otherwise still be in force for tests that run
        // later in the same process.
        diduda::base::overrideWindowManagerRunning(std::nullopt);
        // A row that stops early can leave the console open, so it is closed here while Core still
        // exists.
        ui::widgets::closeDeveloperConsoleWindow();
        core::Core::destroy();
    }
};

TEST_F(OwnTitleBarWindows, OnlyWithoutAWindowManagerAndItsCloseButtonClosesTheWindow)
{
    struct Row
    {
        const char* name;
        // Called twice per row, and the caller deletes the result, so each call has to give a
        // window that can be deleted.
        std::function<QWidget*()> open;
    };
    // Captured by reference in the admin console row and used at both openings, so it is declared
    // before the table.
    const QSharedPointer<core::rooms::Session> session = joinedAsAdmin(admintest::kOwnUid);
    const Row rows[] = {
        { "private room's admin console", [] { return new ui::rooms::PrivateAdminConsoleWidget; } },
        { "admin console", [&] { return new ui::rooms::AdminConsoleWidget(session); } },
        { "room invite", [] { return new ui::rooms::RoomInviteWidget(nullptr); } },
        { "developer console",
            [] {
                ui::widgets::showDeveloperConsoleWindow();
                return ui::widgets::developerConsoleWindow();
            } },
        { "incoming call",
            [] {
                return new ui::calls::CallWidget(
                    new ui::calls::CallerWidget, new ui::calls::CallWidgetButtons, true);
            } },
        { "outgoing call",
            [] {
                return new ui::calls::CallWidget(
                    new ui::calls::CallerWidget, new ui::calls::CallWidgetButtons, false);
            } },
        { "gift store window",
            [] {
                auto* store = new ui::widgets::WebViewWithStatesWidget(QStringLiteral("Gift Store"), nullptr);
                // With a fixed size the bar cannot just take space from the content: 590 × 600 has
                // to become 590 × 634.
                store->setFixedSize(590, 600);
                return store;
            } },
        { "browser page",
            [] {
                // The address is on the local machine, so no outside network is needed; window()
                // turns the returned page into the top-level window that is measured.
                return ui::widgets::web::showBrowserPage(
                    QUrl(QStringLiteral("http://127.0.0.1:1/pages/buy_credits_url")))
                    ->window();
            } },
    };
    // A lambda per row: a row's failed assertion leaves the other rows to run.
    const auto check = [](const Row& row) {
        const auto show = [&](bool windowManager) {
            // Set before the row builds its window, so that the answer is already in force both in
            // the constructor and at the first show.
            diduda::base::overrideWindowManagerRunning(windowManager);
            QPointer<QWidget> window = row.open();
            window->move(100, 80);
            window->show();
            // An EXPECT, since ASSERT can only be used in a function that returns void; the caller
            // asserts on the pointer instead.
            EXPECT_TRUE(QTest::qWaitForWindowExposed(window));
            return window;
        };
        QPointer<QWidget> managed = show(true);
        ASSERT_TRUE(managed);
        auto* managedBar = managed->findChild<diduda::StandInTitleBar*>();
        ASSERT_TRUE(managedBar);
        EXPECT_FALSE(managedBar->isVisible());
        const QSize contentSize = managed->size();
        // Removed before the second opening, so that the bare window is built anew under the other
        // answer.
        delete managed.data();

        QPointer<QWidget> bare = show(false);
        ASSERT_TRUE(bare);
        auto* bar = bare->findChild<diduda::StandInTitleBar*>();
        ASSERT_TRUE(bar);
        EXPECT_TRUE(bar->isVisible());
        EXPECT_EQ(bar->geometry(), QRect(0, 0, bare->width(), 34));
        EXPECT_EQ(bare->size(), contentSize + QSize(0, 34));
        auto* close = bare->findChild<QWidget*>(QStringLiteral("StandInTitleBar_Close"));
        ASSERT_TRUE(close);
        ASSERT_TRUE(close->isVisible());
        QTest::mouseClick(close, Qt::LeftButton);
        // Closing may either delete the window or hide it, and both count. QPointer turns null in
        // the first case, and deleting null below does nothing.
        QTRY_VERIFY(bare.isNull() || !bare->isVisible());
        delete bare.data();
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        check(row);
    }
}

// A title holds the names of rooms and people: the bar shows every character of it, as a frame would.
TEST_F(OwnTitleBarWindows, TheTitleShowsTheWindowTitleAsItStands)
{
    const QString name = QStringLiteral("<b>X</b><a href=\"brevont://exit\">y</a>");
    diduda::base::overrideWindowManagerRunning(false);
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    layout->addWidget(new diduda::StandInTitleBar(&window));
    layout->addStretch();
    // Set after the bar was made, so the bar has to follow later changes of the title too.
    window.setWindowTitle(name);
    window.resize(600, 200);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    auto* title = window.findChild<QLabel*>(QStringLiteral("StandInTitleBar_Title"));
    ASSERT_TRUE(title && title->isVisible());
    EXPECT_EQ(title->text(), name);
    // text() returns the raw string even when a label draws it as markup, so the width is checked
    // too: drawn as markup, only "Xy" would be seen and the label would ask for far less room.
    EXPECT_GE(title->sizeHint().width(), title->fontMetrics().horizontalAdvance(name))
        << "the markup is drawn as text, not as a bold letter and a link";
}

} // namespace
