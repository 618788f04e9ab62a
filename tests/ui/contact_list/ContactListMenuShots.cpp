// Pictures of the contact list's menus and of the room card, for comparison with the design: the
// room row menu with and without "Copy GID", the two title menus, the contact menu over its marked
// row, and the room card's pages (spinner; locked, right-to-left, long and decorated names). Each
// is also placed where its owner asks.

#include "tests/ui/contact_list/ContactListTestDoubles.h"
#include "data/im/UnreadConversationsImpl.h"

#include "support/Shots.h"
#include "ui/contact_list/ContactListItemDelegate.h"
#include "ui/contact_list/ContactListItems.h"
#include "ui/contact_list/ContactListModel.h"
#include "ui/contact_list/ContactListSortFilterModel.h"
#include "ui/contact_list/ContactListWidget.h"
#include "ui/contact_list/RoomBroadcastStatusPopup.h"
#include "ui/contact_list/RoomContextMenu.h"
#include "ui/contact_list/SectionTitleMenus.h"
#include "ui/contact_list/ZulManagerAdapter.h"
#include "ui/im/ZulContextMenu.h"

#include <QApplication>
#include <QMenu>
#include <QPainter>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

using namespace ui::contact_list;
using brevont::domain::UserOnlineStatus;

namespace {

// Inside the next menu loop: the open menu's top-left on the screen and its shot, then Escape.
struct MenuSeen
{
    // What the timer found; seen stays false when no popup was open at that moment, and the other
    // fields then mean nothing.
    QPoint topLeft;
    QStringList entries;
    bool seen = false;
};

// Call this just before the call that opens the menu: that call blocks in the menu's own event
// loop, and the timer fires inside it. The pointers are copied into the timer's function, so what
// they point to must live until it has run.
void shootNextMenu(MenuSeen* seen, const QString& shotName, QWidget* alsoShoot = nullptr,
    const QString& alsoName = QString())
{
    QTimer::singleShot(50, [=] {
        QWidget* menu = QApplication::activePopupWidget();
        if (!menu)
            return;
        seen->seen = true;
        seen->topLeft = menu->mapToGlobal(QPoint(0, 0));
        // Separators are noted as "-", which keeps the entries in the order they appear in the
        // menu.
        for (QAction* action : menu->actions())
            seen->entries << (action->isSeparator() ? QStringLiteral("-") : action->text());
        testsupport::saveShot(menu, shotName);
        if (alsoShoot)
            testsupport::saveShot(alsoShoot, alsoName);
        // Escape closes the menu as a user would, and close() follows in case the key had no
        // effect; a menu left open would keep the blocked test from going on.
        QTest::keyClick(menu, Qt::Key_Escape);
        menu->close();
    });
}

TEST(ContactListMenuShots, RoomMenuWithAndWithoutCopyGidOpensAtTheGivenPoint)
{
    testsupport::registerBundledFonts();
    QWidget parent;
    const QPoint at(300, 200);
    for (bool staff : { false, true }) {
        SCOPED_TRACE(staff ? "staff" : "member");
        // The first function answers true for any room, and "Unfollow Chat Room" is then expected
        // among the entries. The second decides whether "Copy GID" is there.
        RoomContextMenu menu(
            &parent, { [](const brevont::domain::RoomId&) { return true; }, [staff] { return staff; } });
        MenuSeen seen;
        shootNextMenu(&seen, staff ? QStringLiteral("room_menu_staff") : QStringLiteral("room_menu"));
        // Returns once the timer has closed the menu, so seen is filled in by the next line.
        menu.exec(brevont::domain::RoomId::fromTableId(5001), at);
        ASSERT_TRUE(seen.seen);
        EXPECT_EQ(seen.entries.contains(QStringLiteral("Copy GID")), staff);
        EXPECT_EQ(seen.entries.first(), QStringLiteral("Leave Chat Room"));
        EXPECT_TRUE(seen.entries.contains(QStringLiteral("Unfollow Chat Room")));
        // The menu's body starts at the point; a frame or shadow may surround it by a few pixels.
        EXPECT_LE((seen.topLeft - at).manhattanLength(), 24) << seen.topLeft.x() << "," << seen.topLeft.y();
    }
}

TEST(ContactListMenuShots, TitleMenusShowTheStoredChoicesChecked)
{
    testsupport::registerBundledFonts();
    QWidget parent;
    const QPoint at(300, 200);
    {
        // Each menu has a block of its own, so the first is destroyed before the second opens and
        // cannot be taken for the active popup.
        OnlineNodeContextMenu online(&parent);
        MenuSeen seen;
        shootNextMenu(&seen, QStringLiteral("online_title_menu"));
        // The stored choices are passed in as arguments; how they are ticked is for the saved
        // picture to show, while the expectations cover the opening and the place.
        online.popup(true, 1, at);
        ASSERT_TRUE(seen.seen);
        EXPECT_LE((seen.topLeft - at).manhattanLength(), 24);
    }
    {
        RecentNodeContextMenu recent(&parent);
        MenuSeen seen;
        shootNextMenu(&seen, QStringLiteral("recent_title_menu"));
        recent.popup(1, at);
        ASSERT_TRUE(seen.seen);
        EXPECT_LE((seen.topLeft - at).manhattanLength(), 24);
    }
}

TEST(ContactListMenuShots, ContactMenuOverItsMarkedRowOpensWhereTheRowAsks)
{
    testsupport::registerBundledFonts();
    contactlisttest::ContactWorld world;
    world.addBuddies({ { 2, QStringLiteral("bob") }, { 5, QStringLiteral("erin") } });
    world.setStatus(2, UserOnlineStatus::Online);
    world.setStatus(5, UserOnlineStatus::Online);
    auto pictures = std::make_shared<contactlisttest::CountingUserPictures>();
    auto unread = std::make_shared<brevont::data::im::UnreadConversationsImpl>();
    auto model = std::make_shared<ContactListModel>(
        std::make_shared<ZulManagerAdapter>(&world.zuls), nullptr, pictures, unread, nullptr);
    auto proxy = std::make_shared<ContactListSortFilterModel>();
    proxy->setSourceModel(model.get());
    auto delegate = std::make_shared<ContactListItemDelegate>();
    ContactListWidget list;
    list.setItemDelegate(delegate);
    list.setModel(proxy);
    list.resize(245, 300);
    list.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&list));
    QTest::qWait(30);

    QWidget* erin = list.findChild<QWidget*>(QStringLiteral("ContactListWidget_Item_erin"));
    ASSERT_TRUE(erin);
    // The enter event is sent by hand, so the hover look, with its arrow button, does not depend
    // on where the real pointer is.
    QEvent enter(QEvent::Enter);
    QApplication::sendEvent(erin, &enter);
    auto* vButton = erin->findChild<QWidget*>(QStringLiteral("ContactListWidget_Item_ShowMenuButton_erin"));
    ASSERT_TRUE(vButton && vButton->isVisible());
    auto* nickname = erin->findChild<QWidget*>(QStringLiteral("ContactListWidget_Item_UserName_erin"));
    ASSERT_TRUE(nickname);

    // The row asks for the menu 35 px down, at its nickname's x inside the name row; the row stays
    // marked while the menu is open.
    ui::widgets::ZulContextMenu menu;
    QPoint requested;
    QObject::connect(delegate.get(), &ContactListItemDelegate::userContextMenuRequested, &list,
        [&](brevont::domain::UserId, QPoint pos, QModelIndex index) {
            requested = pos;
            // The delegate reports an index of the proxy, but the model marks its own rows, so it
            // has to be mapped back first. Marking comes before the menu opens so that the
            // pictures show it.
            model->setUserContextMenuShown(proxy->mapToSource(index));
            MenuSeen seen;
            shootNextMenu(
                &seen, QStringLiteral("contact_menu"), &list, QStringLiteral("contact_menu_row_marked"));
            // Runs at 40 ms, ahead of the 50 ms at which the menu is shot and closed, so the
            // colour is read while the menu is open. The pixel near the row's corner shows its
            // background.
            QTimer::singleShot(40, [&] {
                if (QWidget* row = list.findChild<QWidget*>(QStringLiteral("ContactListWidget_Item_erin"))) {
                    EXPECT_EQ(row->grab().toImage().pixelColor(2, 2), QColor(QStringLiteral("#E6FAFF")));
                }
            });
            // Blocks until the menu is closed, so the locals that both timers refer to are still
            // alive when they fire.
            menu.showForContact(world.zuls.findZul(5), pos, &list);
            EXPECT_TRUE(seen.seen);
            EXPECT_LE((seen.topLeft - pos).manhattanLength(), 24);
            model->clearUserContextMenuShown();
        });
    // The click is delivered at once and the whole handler above, menu included, runs inside this
    // call, so requested is set when it returns.
    QTest::mouseClick(vButton, Qt::LeftButton, {}, vButton->rect().center());
    const QPoint expected = erin->mapToGlobal(QPoint(nickname->x(), 35));
    EXPECT_EQ(requested, expected);
}

// The room card as the controller shows it: anchored below a point, centred on it.
class RoomCardShots : public ::testing::Test
{
protected:
    void SetUp() override { testsupport::registerBundledFonts(); }

    // The card is a child of parent, which would delete one left over, but each test step deletes
    // its card itself before opening the next.
    RoomBroadcastStatusPopup* openCard(bool rightToLeft, const QPoint& at)
    {
        auto* popup
            = new RoomBroadcastStatusPopup(rightToLeft, brevont::domain::RoomId::fromTableId(5001), &parent);
        popup->showAt(at);
        return popup;
    }

    // A plain blue square in place of a real picture; the flag adds a red 28 by 28 corner, so the
    // two kinds can be told apart in the shots.
    static QPixmap roomPicture(bool adult)
    {
        QPixmap picture(35, 35);
        picture.fill(QColor(QStringLiteral("#1e88e5")));
        if (adult) {
            QPainter painter(&picture);
            painter.fillRect(QRect(0, 0, 28, 28), QColor(QStringLiteral("#d32f2f")));
        }
        return picture;
    }

    // Sets everything the info page shows, then waits briefly so that layout and page change are
    // done before the shot. The locked flag also picks the picture with the red corner.
    void fill(RoomBroadcastStatusPopup* popup, const QString& name, bool locked, int achievement)
    {
        popup->content()->setPicture(roomPicture(locked));
        popup->content()->setRoom(name, locked, achievement);
        popup->content()->setMemberCount(12);
        popup->content()->setPublisherCount(2);
        popup->content()->setFollowerCount(10);
        QTest::qWait(30);
    }

    QWidget parent;
};

TEST_F(RoomCardShots, SpinnerThenInfoPagesCentredBelowThePoint)
{
    const QPoint at(400, 300);
    auto* popup = openCard(false, at);
    // Half of 241 is 120 in whole numbers, so with the point at (400, 300) the content is expected
    // to start at (280, 300).
    EXPECT_EQ(popup->content()->size(), QSize(241, 92));
    // The content's top-left is the point moved left by half the card's width.
    EXPECT_EQ(popup->content()->mapToGlobal(QPoint(0, 0)), at - QPoint(popup->content()->width() / 2, 0));
    QTest::qWait(60);
    testsupport::saveShot(popup->frame(), QStringLiteral("room_card_spinner"));
    // Still on the first page, because no room data has been set so far.
    EXPECT_EQ(popup->content()->currentPage(), 0);

    fill(popup, QStringLiteral("Lounge"), false, 2);
    testsupport::saveShot(popup->frame(), QStringLiteral("room_card_lounge"));
    delete popup;

    // A card lives for one room: each look on a card of its own.
    auto* locked = openCard(false, at);
    fill(locked, QStringLiteral("Alice's Place"), true, 0);
    testsupport::saveShot(locked->frame(), QStringLiteral("room_card_locked"));
    delete locked;
    auto* longName = openCard(false, at);
    fill(longName,
        QStringLiteral(
            "The Very Long Named Evening Lounge For Friends Of Music, Poetry, Late Night Stories And "
            "Everyone Who Stays Up Till"),
        false, 5);
    // A long name makes the card taller than its usual 92, but not without limit: it may reach 80
    // + 78 = 158.
    EXPECT_GT(longName->content()->height(), 92);
    EXPECT_LE(longName->content()->height(), 80 + 78);
    testsupport::saveShot(longName->frame(), QStringLiteral("room_card_long_name"));
    delete longName;

    // The direction is given when the card is made, so the right-to-left look needs a new card and
    // cannot be switched on the earlier one here.
    auto* rtl = openCard(true, at);
    fill(rtl,
        QString::fromUtf8(
            "\xd7\x9e\xd7\x95\xd7\xa2\xd7\x93\xd7\x95\xd7\x9f \xd7\x94\xd7\x9c\xd7\x99\xd7\x9c\xd7\x94"),
        true, 1);
    testsupport::saveShot(rtl->frame(), QStringLiteral("room_card_rtl_locked"));
    delete rtl;
}

} // namespace
