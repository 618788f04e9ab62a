/*
 * Drives a room's context menu and its status card through real Qt events and checks what they
 * show and emit. The menu blocks in its own event loop, so a helper queues a zero timer first, and
 * the timer's callback reads the entries, triggers one and closes the menu from inside that loop.
 * The card tests find its parts by object name, then click, enter, leave or delete the card and
 * count its signals. They rely on the order of those steps, since the card may schedule its own
 * deletion or start a close timer.
 */
#include "ui/contact_list/RoomBroadcastStatusPopup.h"
#include "ui/contact_list/RoomContextMenu.h"

#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QMenu>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

using namespace ui::contact_list;

namespace {

// Runs the menu; inside its loop reads the entries' texts and triggers the one named, if any.
QStringList roomMenuEntries(
    RoomContextMenu& menu, const brevont::domain::RoomId& roomId, const QString& choose = {})
{
    QStringList entries;
    // Has to be queued before exec(), which does not return while the menu is open. The callback
    // captures locals by reference, which works because it runs while this function is still
    // waiting in exec().
    QTimer::singleShot(0, [&] {
        auto* popup = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (!popup)
            return;
        QAction* chosen = nullptr;
        for (QAction* action : popup->actions()) {
            entries << (action->isSeparator() ? QStringLiteral("-") : action->text());
            if (action->text() == choose)
                chosen = action;
        }
        // Triggered only after the loop, so the list of entries is complete whatever the choice
        // does.
        if (chosen)
            chosen->trigger();
        // Ends the menu's loop; without it exec() would keep the test waiting.
        popup->close();
    });
    menu.exec(roomId, QPoint(10, 10));
    return entries;
}

// Private rooms come in two kinds, one with an id and a transient one, and the menu treats them
// differently: only the former can be followed.
brevont::domain::RoomId roomMenuPrivateRoom(bool transient)
{
    return transient ? brevont::domain::RoomId::transientPrivate()
                     : brevont::domain::RoomId::fromPrivateId(9);
}

TEST(RoomContextMenuTest, EntriesFollowTheRoomKindFavouriteAndStaff)
{
    struct Case
    {
        const char* name;
        brevont::domain::RoomId room;
        bool favourite;
        bool staff;
        QStringList entries;
    };
    // The favourite flag swaps Follow for Unfollow, staff adds a separator and Copy GID, and a
    // private room loses the details entry together with its separator. Exact list comparison also
    // catches a stray separator at the end.
    const QVector<Case> cases {
        { "public room", brevont::domain::RoomId::fromTableId(5001), false, false,
            { "Leave Chat Room", "Follow Chat Room", "-", "View Chat Room's Details" } },
        { "followed, staff", brevont::domain::RoomId::fromTableId(5001), true, true,
            { "Leave Chat Room", "Unfollow Chat Room", "-", "View Chat Room's Details", "-", "Copy GID" } },
        { "private room", roomMenuPrivateRoom(false), false, false,
            { "Leave Chat Room", "Follow Chat Room" } },
        { "transient private room", roomMenuPrivateRoom(true), false, false, { "Leave Chat Room" } },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QWidget parent;
        // The menu gets two callbacks, one asking whether a room is a favourite and one whether
        // the user is staff. Both refer to the current row, which outlives the menu.
        RoomContextMenu menu(&parent,
            { [&c](const brevont::domain::RoomId&) { return c.favourite; }, [&c] { return c.staff; } });
        EXPECT_EQ(roomMenuEntries(menu, c.room), c.entries);
    }
}

TEST(RoomContextMenuTest, EntriesEmitWithTheRoomAndCopyGidTakesTheGroupId)
{
    QWidget parent;
    RoomContextMenu menu(
        &parent, { [](const brevont::domain::RoomId&) { return false; }, [] { return true; } });
    QSignalSpy leave(&menu, &RoomContextMenu::leaveRoomActionTriggered);
    auto room = brevont::domain::RoomId::fromTableId(5001);
    roomMenuEntries(menu, room, QStringLiteral("Leave Chat Room"));
    ASSERT_EQ(leave.count(), 1);
    EXPECT_EQ(leave.at(0).at(0).value<brevont::domain::RoomId>(), room);

    // A room whose group id was not set copies as "0", not as an empty text.
    roomMenuEntries(menu, room, QStringLiteral("Copy GID"));
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("0"));
    // The room is handed over anew on each run, so the id set here shows in the next copy: 77
    // instead of 0.
    room.setGroupId(77);
    roomMenuEntries(menu, room, QStringLiteral("Copy GID"));
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("77"));
}

TEST(RoomBroadcastStatusPopupTest, JoinEmitsTheRoomThenClosesAndGoes)
{
    QWidget parent;
    const auto room = brevont::domain::RoomId::fromTableId(5001);
    // Guarded, because the card deletes itself after the join and the test must see that without
    // touching a dangling pointer.
    QPointer<RoomBroadcastStatusPopup> popup = new RoomBroadcastStatusPopup(false, room, &parent);
    // Page 0 is shown as long as no room details have been set; setRoom() switches to page 1.
    EXPECT_EQ(popup->content()->currentPage(), 0);
    QStringList events;
    QObject::connect(popup, &RoomBroadcastStatusPopup::joinButtonClicked, &parent,
        [&events](brevont::domain::RoomId id) { events << QStringLiteral("join %1").arg(id.tableId()); });
    QObject::connect(popup, &RoomBroadcastStatusPopup::closed, &parent, [&events] { events << "closed"; });
    auto* join = popup->content()->findChild<QWidget*>(QStringLiteral("RoomBroadcastStatusPopup_JoinButton"));
    ASSERT_TRUE(join);
    QTest::mouseClick(join, Qt::LeftButton);
    // The room is emitted before the closing, so a listener to the join still has the card open.
    EXPECT_EQ(events, QStringList({ "join 5001", "closed" }));
    // A deferred delete is not carried out by the click itself, so it is flushed here by hand
    // before the guarded pointer is checked.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(popup.isNull());
}

// Deleting a shown card deactivates its window while the card is half destroyed: nothing may be told
// about it then.
TEST(RoomBroadcastStatusPopupTest, DeletingAShownCardTellsNothing)
{
    QWidget parent;
    auto* popup = new RoomBroadcastStatusPopup(false, brevont::domain::RoomId::fromTableId(5001), &parent);
    int closedCount = 0;
    QObject::connect(popup, &RoomBroadcastStatusPopup::closed, &parent, [&closedCount] { ++closedCount; });
    // The card has to be shown and its window made active, otherwise deleting it would cause no
    // deactivation and the test would prove nothing.
    popup->showAt(QPoint(300, 200));
    QApplication::setActiveWindow(popup->content()->window());
    QCoreApplication::processEvents();
    delete popup;
    EXPECT_EQ(closedCount, 0);
}

TEST(RoomBroadcastStatusPopupTest, TheCloseTimerStopsWhenThePointerEntersAndLeavingCloses)
{
    QWidget parent;
    QPointer<RoomBroadcastStatusPopup> popup
        = new RoomBroadcastStatusPopup(false, brevont::domain::RoomId::fromTableId(5001), &parent);
    QSignalSpy closed(popup.data(), &RoomBroadcastStatusPopup::closed);
    popup->startCloseTimer();
    QEvent enter(QEvent::Enter);
    // Sent straight to the content, so the result does not depend on where the real pointer is.
    QApplication::sendEvent(popup->content(), &enter);
    QTest::qWait(500); // it may not close: only a wait past the close delay shows that
    EXPECT_EQ(closed.count(), 0);
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(popup->content(), &leave);
    // No event loop runs between the leave and this check, so leaving has to close the card at
    // once and not through the timer.
    EXPECT_EQ(closed.count(), 1);
}

TEST(RoomBroadcastStatusPopupTest, ALockedRoomIndentsItsNameAndTheHeightIsBounded)
{
    QWidget parent;
    auto* popup = new RoomBroadcastStatusPopup(false, brevont::domain::RoomId::fromTableId(5002), &parent);
    auto* name = popup->content()->findChild<QLabel*>(QStringLiteral("RoomBroadcastStatusPopup_Name"));
    popup->content()->setRoom(QStringLiteral("Lounge"), false, 0);
    EXPECT_EQ(popup->content()->currentPage(), 1);
    EXPECT_EQ(name->text(), QStringLiteral("Lounge"));
    EXPECT_FALSE(popup->content()->findChild<QWidget*>(QStringLiteral("RoomBroadcastStatusPopup_Lock")));
    popup->content()->setRoom(QStringLiteral("<b>Vault</b>"), true, 2);
    // The indent is made of leading spaces in the label's text, so the name is found at the end of
    // the text, not at its start.
    EXPECT_TRUE(name->text().startsWith(QLatin1Char(' ')));
    EXPECT_TRUE(name->text().endsWith(QStringLiteral("<b>Vault</b>")));
    // Room names come from users: as plain text the tags are shown literally instead of turning
    // the name bold.
    EXPECT_EQ(name->textFormat(), Qt::PlainText);
    popup->content()->setRoom(QString(5000, QLatin1Char('w')) + QStringLiteral(" end"), false, 0);
    // A name of 5000 letters may not stretch the card beyond 158 pixels.
    EXPECT_LE(popup->content()->height(), 80 + 78);
    delete popup;
}

} // namespace
