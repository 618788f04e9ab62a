// The add-contact window against the simulated service, opened through the main window's
// interactor: alice finds erin by nickname, adds her, then blocks and unblocks her from the row
// menu; each confirmation of the service flips the entry the menu offers next.

#include "ProgramClient.h"
#include "data/media/ZulxmediaGateway.h"

#include "ClientRequests.pb.h"
#include "ServerEvents.pb.h"
#include "core/BlockedUsers.h"
#include "core/Core.h"
#include "core/events/Bus.h"
#include "core/managers/ZulManager.h"
#include "core/rooms/Info.h"
#include "core/rooms/Manager.h"
#include "core/router/Router.h"
#include "core/session/MyUserInfo.h"
#include "core/session/SessionController.h"
#include "core/session/SessionState.h"
#include "data/gateway/BvlibGateway.h"
#include "diduda/FlatButton.h"
#include "diduda/List.h"
#include "sim/core/Recorder.h"
#include "tests/core/session/FakeSessionSettings.h"
#include "tests/sim/service/RelayTestClient.h"
#include "tests/support/WorldIds.h"
#include "tests/ui/shell/ShellSettings.h"
#include "ui/Application.h"
#include "ui/MainWindowController.h"
#include "ui/main/MainInteractor.h"
#include "ui/main/MainWidgetController.h"
#include "ui/widgets/AddZulItemWidget.h"
#include "ui/widgets/InviteCodeWidget.h"
#include "ui/zez/LayeredWidget.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QTest>
#include <QTimer>

#include <functional>
#include <memory>

namespace {

// Drives the real window through its widgets and checks both ends: what the window and the
// client's lists show, and what the service recorded. The helpers look the window and its rows up
// anew on each call, so they can be polled while either is still to come.
class AddZulEndToEnd : public e2etest::ProgramClient
{
protected:
    // Null while the window is absent or hidden, so callers wait for it before they look for its
    // children.
    static QWidget* addZulWindow()
    {
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (w->objectName() == QLatin1String("AddZulWidget") && w->isVisible())
                return w;
        }
        return nullptr;
    }

    static ui::widgets::AddZulItemWidget* row(const QString& nickname)
    {
        QWidget* window = addZulWindow();
        auto* list
            = window ? window->findChild<diduda::List*>(QStringLiteral("AddZulWidget_Results")) : nullptr;
        // A missing window or list ends the loop before its first round, which makes null the
        // answer for "not there yet" too. Items of another type are skipped, and the nickname has
        // to match exactly.
        for (int i = 0; list && i < list->count(); ++i) {
            auto* item = qobject_cast<ui::widgets::AddZulItemWidget*>(list->item(i));
            if (item && item->nickname() == nickname)
                return item;
        }
        return nullptr;
    }

    // Right-clicks the row, notes the entries offered, chooses `entry` and lets the confirmation
    // that follows be accepted.
    QStringList chooseFromRowMenu(ui::widgets::AddZulItemWidget* item, const QString& entry)
    {
        QStringList offered;
        bool done = false;
        // The timer is started before the click is sent. It therefore also fires if the menu runs
        // an event loop of its own and sendEvent() does not return until the menu closes.
        auto* poll = new QTimer();
        poll->setInterval(5);
        QObject::connect(poll, &QTimer::timeout, [poll, &offered, &done, entry] {
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            if (!menu || !menu->isVisible())
                return;
            // Stopped before anything else, so no second tick can note the entries twice.
            poll->stop();
            poll->deleteLater();
            QAction* chosen = nullptr;
            for (QAction* action : menu->actions()) {
                if (!action->isVisible())
                    continue;
                // Hidden entries are left out and the order is kept, so the tests compare exactly
                // what a user would read from top to bottom.
                offered << action->text();
                if (action->text() == entry)
                    chosen = action;
            }
            // The popup is closed before the entry acts. An `entry` that no action carries, like
            // the QString() at the end of the first test, leaves `chosen` null: the menu is then
            // only read and closed.
            menu->close();
            if (chosen)
                chosen->trigger();
            // Set after trigger() has returned, so whatever the entry does directly has happened
            // by the time the caller goes on.
            done = true;
        });
        poll->start();
        QContextMenuEvent click(QContextMenuEvent::Mouse, QPoint(100, 10));
        QApplication::sendEvent(item, &click);
        EXPECT_TRUE(QTest::qWaitFor([&] { return done; }, kWaitMs));
        return offered;
    }

    static bool acceptConfirmation()
    {
        return QTest::qWaitFor(
            [] {
                // Takes the first visible layered widget, whichever it is, so no other one may be
                // open when this is called. True means only that accept() was called; the
                // service's answer has to be waited for separately.
                for (auto* box : ui::zez::LayeredWidget::allLayeredWidgets()) {
                    if (box->isVisible()) {
                        box->accept();
                        return true;
                    }
                }
                return false;
            },
            kWaitMs);
    }

    bool sent(int type, const QString& summary)
    {
        // Searches everything recorded so far and does not wait. The tests call it after the
        // effect of the service's answer is seen, when the request must already be recorded.
        for (const sim::RecordedRequest& r : sim().recorder().requests()) {
            if (r.type == type && r.summary == summary)
                return true;
        }
        return false;
    }
};

TEST_F(AddZulEndToEnd, FindAddBlockAndUnblockFromTheWindow)
{
    signInAsAlice();
    // A known contact and a known blocked user show that both lists have arrived, so the rows and
    // menus below are built on complete data.
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return zuls()->findZul(1002) && blocked()->isBlocked(1004); }, kWaitMs));

    main_->interactor()->openAddZul();
    ASSERT_TRUE(QTest::qWaitFor([] { return addZulWindow() != nullptr; }, kWaitMs));
    auto* edit = addZulWindow()->findChild<QLineEdit*>(QStringLiteral("AddZulSearchWidget_Edit"));
    ASSERT_TRUE(edit);
    QTest::keyClicks(edit, QStringLiteral("erin"));
    QTest::keyClick(edit, Qt::Key_Return);
    ASSERT_TRUE(QTest::qWaitFor([] { return row(QStringLiteral("erin")) != nullptr; }, kWaitMs));
    EXPECT_TRUE(sent(Cli_SearchForUser, QStringLiteral("\"erin\"")));
    // The pointer turns null if the row is destroyed. The later assertions on `erin` thus prove
    // that the same row lived through the changes and was not replaced by a new one.
    QPointer<ui::widgets::AddZulItemWidget> erin = row(QStringLiteral("erin"));
    EXPECT_FALSE(erin->isZul());

    // Add: the service's new list entry turns the row into a Zul's.
    diduda::FlatButton* add = nullptr;
    // The row may hold several buttons, so the right one is found by the name a screen reader
    // gets.
    for (auto* button : erin->findChildren<diduda::FlatButton*>()) {
        if (button->accessibleName() == QLatin1String("+ Add"))
            add = button;
    }
    ASSERT_TRUE(add);
    QTest::mouseClick(add, Qt::LeftButton);
    // Waits for the change of the row, not for the click: the row becomes a Zul's only with the
    // service's list entry.
    ASSERT_TRUE(QTest::qWaitFor([&] { return erin && erin->isZul(); }, kWaitMs));
    EXPECT_TRUE(sent(Cli_WatchUID, QStringLiteral("target %1").arg(world::erin)));

    // Block, confirmed; the service's answer makes the menu offer Unblock.
    EXPECT_EQ(chooseFromRowMenu(erin, QStringLiteral("Block this Member")),
        QStringList({ "Open IM", "View Profile", "Remove from Zul List", "Block this Member" }));
    ASSERT_TRUE(acceptConfirmation());
    ASSERT_TRUE(QTest::qWaitFor([&] { return blocked()->isBlocked(world::erin); }, kWaitMs));
    EXPECT_TRUE(sent(Cli_AdminBlockUID, QStringLiteral("target %1").arg(world::erin)));
    ASSERT_TRUE(erin);

    // The menu is opened again on the same row; only the last entry has changed, because erin is
    // now blocked.
    EXPECT_EQ(chooseFromRowMenu(erin, QStringLiteral("Unblock this Member")),
        QStringList({ "Open IM", "View Profile", "Remove from Zul List", "Unblock this Member" }));
    ASSERT_TRUE(acceptConfirmation());
    ASSERT_TRUE(QTest::qWaitFor([&] { return !blocked()->isBlocked(world::erin); }, kWaitMs));
    EXPECT_TRUE(sent(Cli_RemoveBlock, QStringLiteral("target %1").arg(world::erin)));

    ASSERT_TRUE(erin);
    // No entry is chosen this time. The menu is read once more to see that it is back to offering
    // the block.
    EXPECT_EQ(chooseFromRowMenu(erin, QString()),
        QStringList({ "Open IM", "View Profile", "Remove from Zul List", "Block this Member" }));
}

// Users who are no contacts are blocked and unblocked from the window too: dave, blocked by the
// fixture, is unblocked and blocked again.
TEST_F(AddZulEndToEnd, ANonContactIsUnblockedAndBlockedFromTheWindow)
{
    constexpr int dave = 1004;
    signInAsAlice();
    ASSERT_TRUE(QTest::qWaitFor([&] { return blocked()->isBlocked(dave); }, kWaitMs));
    main_->interactor()->openAddZul();
    ASSERT_TRUE(QTest::qWaitFor([] { return addZulWindow() != nullptr; }, kWaitMs));
    auto* edit = addZulWindow()->findChild<QLineEdit*>(QStringLiteral("AddZulSearchWidget_Edit"));
    ASSERT_TRUE(edit);
    QTest::keyClicks(edit, QStringLiteral("dave"));
    QTest::keyClick(edit, Qt::Key_Return);
    ASSERT_TRUE(QTest::qWaitFor([] { return row(QStringLiteral("dave")) != nullptr; }, kWaitMs));
    QPointer<ui::widgets::AddZulItemWidget> item = row(QStringLiteral("dave"));
    EXPECT_FALSE(zuls()->findZul(dave));

    // dave is no contact, so the third entry offers to add him where erin's menu offers to remove
    // her.
    EXPECT_EQ(chooseFromRowMenu(item, QStringLiteral("Unblock this Member")),
        QStringList({ "Open IM", "View Profile", "Add to Zul List", "Unblock this Member" }));
    ASSERT_TRUE(acceptConfirmation());
    ASSERT_TRUE(QTest::qWaitFor([&] { return !blocked()->isBlocked(dave); }, kWaitMs));
    EXPECT_TRUE(sent(Cli_RemoveBlock, QStringLiteral("target %1").arg(dave)));

    ASSERT_TRUE(item);
    EXPECT_EQ(chooseFromRowMenu(item, QStringLiteral("Block this Member")),
        QStringList({ "Open IM", "View Profile", "Add to Zul List", "Block this Member" }));
    ASSERT_TRUE(acceptConfirmation());
    ASSERT_TRUE(QTest::qWaitFor([&] { return blocked()->isBlocked(dave); }, kWaitMs));
    // The list keeps the nickname beside the id, so blocking him again has to bring back the name
    // as well as the number.
    EXPECT_EQ(blocked()->users().at(dave), QStringLiteral("dave"));
}

// Two searches overlap with the service's answers held: both are answered in order and the window
// shows the newer one's hits.
TEST_F(AddZulEndToEnd, OverlappingSearchesShowTheNewerOnesHits)
{
    signInAsAlice();
    main_->interactor()->openAddZul();
    ASSERT_TRUE(QTest::qWaitFor([] { return addZulWindow() != nullptr; }, kWaitMs));
    auto* edit = addZulWindow()->findChild<QLineEdit*>(QStringLiteral("AddZulSearchWidget_Edit"));
    ASSERT_TRUE(edit);
    // The hold must be set before the first search is typed, or the answer for "bob" could arrive
    // before the second search is sent.
    sim().control(QStringLiteral("search-hold"), QString());
    QTest::keyClicks(edit, QStringLiteral("bob"));
    QTest::keyClick(edit, Qt::Key_Return);
    // Without clearing the field the second search would ask for "bobfrank".
    edit->clear();
    QTest::keyClicks(edit, QStringLiteral("frank"));
    QTest::keyClick(edit, Qt::Key_Return);
    // Both requests must have reached the service before an answer is released, or the searches
    // would not overlap.
    ASSERT_TRUE(sim().recorder().waitForRequest(Cli_SearchForUser, kWaitMs, 2));
    // The older search's answer alone changes nothing.
    EXPECT_EQ(sim().control(QStringLiteral("search-release"), QStringLiteral("1")),
        QStringLiteral("1 search answer(s) sent"));
    QTest::qWait(300); // no row may come: only a wait shows that
    EXPECT_EQ(row(QStringLiteral("bob")), nullptr);
    // The list must be empty altogether: bob's hit is out of date and frank's answer has not been
    // sent.
    EXPECT_EQ(addZulWindow()->findChild<diduda::List*>(QStringLiteral("AddZulWidget_Results"))->count(), 0);
    EXPECT_EQ(sim().control(QStringLiteral("search-release"), QString()),
        QStringLiteral("1 search answer(s) sent"));
    ASSERT_TRUE(QTest::qWaitFor([] { return row(QStringLiteral("frank")) != nullptr; }, kWaitMs));
    QTest::qWait(100); // no row may come: only a wait shows that
    EXPECT_EQ(row(QStringLiteral("bob")), nullptr);
}

// The window offers the link that carries the user's own invite code, which the service gives at
// sign-in, and closes from its title bar, which keeps its close button.
TEST_F(AddZulEndToEnd, OffersTheOwnInvitationLinkAndClosesFromItsTitleBar)
{
    signInAsAlice();
    // The code arrives some time after sign-in, and the expected link below is built from it.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !me_->inviteCode().isEmpty(); }, kWaitMs));
    main_->interactor()->openAddZul();
    QWidget* window = nullptr;
    ASSERT_TRUE(QTest::qWaitFor([&] { return (window = addZulWindow()) != nullptr; }, kWaitMs));
    auto* box = window->findChild<ui::widgets::InviteCodeWidget*>();
    ASSERT_NE(box, nullptr);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !box->shownLink().isEmpty(); }, kWaitMs));
    EXPECT_EQ(box->shownLink(), QStringLiteral("brevont://invitation/?invitecode=") + me_->inviteCode());

    const Qt::WindowFlags flags = window->windowFlags();
    EXPECT_TRUE(flags.testFlag(Qt::WindowTitleHint));
    EXPECT_TRUE(flags.testFlag(Qt::WindowCloseButtonHint));
    EXPECT_FALSE(flags.testFlag(Qt::WindowMaximizeButtonHint));
    // The pointer turns null only when the window is destroyed, so a window that merely hides on
    // closing would fail the wait.
    QPointer<QWidget> closing(window);
    window->close();
    EXPECT_TRUE(QTest::qWaitFor([&] { return closing.isNull(); }, kWaitMs));

    // sam opens the link on his client: the two are each other's contacts.
    ASSERT_FALSE(zuls()->findZul(world::sam) && zuls()->findZul(world::sam)->isBuddy());
    // A second client on the same relay, signed in with sam's account. Connecting, starting up and
    // signing in each depend on the step before, so each is asserted.
    sim::testing::RelayTestClient sam;
    ASSERT_TRUE(sam.connectTo(sim().relayPort()));
    ASSERT_TRUE(sam.startUp());
    ASSERT_TRUE(sam.signIn(QStringLiteral("sam"), QStringLiteral("sam-staff")));
    CliAddBuddyByInviteCode invited;
    invited.set_type(Cli_AddBuddyByInviteCode);
    invited.set_invite_code(me_->inviteCode().toStdString());
    sam.send(invited);
    // alice does nothing here: her own contact list has to change by what the service sends her.
    // The line after it checks that sam got his answer too.
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return zuls()->findZul(world::sam) && zuls()->findZul(world::sam)->isBuddy(); }, kWaitMs));
    EXPECT_FALSE(sam.until(Svr_AddBuddyByInviteCodeOut).empty());
    // Each violation the recorder holds fails the test, even when the windows showed the right
    // thing.
    for (const sim::Violation& v : sim().recorder().violations())
        ADD_FAILURE() << v.detail.toStdString();
}

} // namespace
