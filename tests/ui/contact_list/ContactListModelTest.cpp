/*
 * Drives ContactListModel through its public surface: each test fills a contact world, builds the
 * model over it, changes something, and reads back rows, roles and signals. Contacts, conversation
 * times and online states travel from the world through ZulManagerAdapter to the model, while
 * unread counts, pictures and rooms come from collaborators of their own. What is added before
 * build() forms the starting rows; what changes afterwards has to arrive as inserts, removals or
 * dataChanged reports. Filters are checked as hidden flags on rows that stay in place, and the
 * later tests put the sorting proxy and the real list widget on top.
 */
#include "tests/ui/contact_list/ContactListTestDoubles.h"
#include "data/im/UnreadConversationsImpl.h"

#include "support/QtPrinters.h"
#include "support/TestRoomsManager.h"
#include "diduda/PlainText.h"
#include "ui/contact_list/ContactListClock.h"
#include "ui/contact_list/ContactListItemDelegate.h"
#include "ui/contact_list/ContactListModel.h"
#include "ui/contact_list/ContactListWidget.h"
#include "ui/contact_list/ZulRightPartWidget.h"
#include "ui/contact_list/ContactListSortFilterModel.h"
#include "ui/contact_list/ZulManagerAdapter.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QTimer>

#include <gtest/gtest.h>

using namespace ui::contact_list;
using brevont::domain::UserOnlineStatus;

namespace {

// Holds the model and what feeds it. Members are destroyed in reverse order, so the tester goes
// before the model it watches, and the world, whose contacts the adapter points into, goes last.
class ContactListModelTest : public ::testing::Test
{
protected:
    // Called by each test itself instead of in SetUp, so that a test can choose which contacts
    // exist before the model reads its starting state. Until then adapter, model and tester are
    // null, and rowsText() or rowOfUser() must not be called.
    void build()
    {
        adapter = std::make_shared<ZulManagerAdapter>(&world.zuls);
        model = std::make_unique<ContactListModel>(
            adapter, roomPictures, userPictures, unread, rooms.manager.get());
        // Checks the model's signals and indexes on every later change. In Warning mode a broken
        // rule is logged and does not fail the test by itself.
        tester = std::make_unique<QAbstractItemModelTester>(
            model.get(), QAbstractItemModelTester::FailureReportingMode::Warning);
    }

    // One word per row: the title text, "room:NAME", "user:NICK", the button text, "info"; hidden rows
    // in brackets.
    QStringList rowsText() const
    {
        // Reads the source model, so rows stand in the model's own order and hidden ones are
        // included. A contact in two sections gives two words, as with a Recent row and an Offline
        // row for the same nickname.
        QStringList words;
        for (int row = 0; row < model->rowCount(); ++row) {
            const QModelIndex index = model->index(row);
            QString word;
            switch (itemTypeOf(index.data(ItemTypeRole))) {
            case TitleItem:
                word = index.data(TitleTextRole).toString();
                break;
            case RoomItem:
                word = QStringLiteral("room:") + index.data(RoomNameRole).toString();
                break;
            case UserItem:
                word = QStringLiteral("user:") + index.data(UserNicknameRole).toString();
                break;
            case ButtonItem:
                word = index.data(ButtonTextRole).toString();
                break;
            default:
                word = QStringLiteral("info");
                break;
            }
            words << (index.data(HiddenRole).toBool() ? QStringLiteral("[%1]").arg(word) : word);
        }
        return words;
    }

    // The section is needed because one nickname can stand both under Recent and under Online or
    // Offline. The result is -1 when there is no such row; model->index(-1) is then invalid and
    // its flags read as false, so an EXPECT_FALSE on a flag does not prove that the row exists.
    int rowOfUser(const QString& nickname, int section) const
    {
        for (int row = 0; row < model->rowCount(); ++row) {
            const QModelIndex index = model->index(row);
            if (index.data(UserNicknameRole).toString() == nickname
                && userSectionOf(index.data(UserSectionRole)) == section)
                return row;
        }
        return -1;
    }

    // Plays both sides of a join: the request, then the server's answer. The session appears
    // through the event loop, so this waits up to two seconds for it and returns false if the join
    // does not start or no session comes.
    bool joinRoom(int table)
    {
        if (!rooms.startJoin(table))
            return false;
        rooms.answer(table, false);
        return QTest::qWaitFor([&] { return rooms.session(table) != nullptr; }, 2000);
    }

    // Stands first because the adapter keeps a pointer to its contacts.
    contactlisttest::ContactWorld world;
    testsupport::TestRoomsManager rooms;
    std::shared_ptr<contactlisttest::CountingRoomPictures> roomPictures
        = std::make_shared<contactlisttest::CountingRoomPictures>();
    std::shared_ptr<contactlisttest::CountingUserPictures> userPictures
        = std::make_shared<contactlisttest::CountingUserPictures>();
    std::shared_ptr<brevont::domain::im::UnreadConversations> unread
        = std::make_shared<brevont::data::im::UnreadConversationsImpl>();
    std::shared_ptr<ZulManagerAdapter> adapter;
    std::unique_ptr<ContactListModel> model;
    std::unique_ptr<QAbstractItemModelTester> tester;
};

// Without contacts, the line about adding one and its button close the list.
TEST_F(ContactListModelTest, AFreshModelHasItsEightFixedRowsShown)
{
    build();
    EXPECT_EQ(rowsText(),
        QStringList({ "Active Rooms", "Browse Chat Rooms", "Recent", "info", "Online", "Offline", "info",
            "Add a Zul" }));
    EXPECT_EQ(model->index(3).data(TextTypeRole).value<ContactListModelTextType>(), RecentInfoText);
    EXPECT_EQ(model->index(6).data(TextTypeRole).value<ContactListModelTextType>(), NoZulsInfoText);
    EXPECT_EQ(model->index(7).data(ButtonTypeRole).value<ContactListModelButtonType>(), AddZulButton);
    // The compact flag is a valid false on every row, whatever its type, while the search text is
    // an invalid value, not an empty string.
    for (int row = 0; row < model->rowCount(); ++row) {
        EXPECT_EQ(model->index(row).data(CompactModeRole), QVariant(false));
        EXPECT_FALSE(model->index(row).data(SearchTextRole).isValid());
    }
    // With eight rows, 99 is out of range: the index is invalid and so is the data read through
    // it.
    EXPECT_FALSE(model->index(99).data(ItemTypeRole).isValid());
}

// The line about adding contacts and its button follow whether there is any contact, online or
// offline; a recent conversation with someone who is none is no contact.
TEST_F(ContactListModelTest, TheAddAZulRowsShowExactlyWhileThereIsNoContact)
{
    world.addRecent(5, QStringLiteral("stranger"));
    build();
    // The two rows are the last ones of the list, so they are found by counting from the end,
    // whatever number of contacts stands above them.
    const auto noZulsRows = [this] { return rowsText().mid(rowsText().size() - 2); };
    EXPECT_EQ(noZulsRows(), QStringList({ "info", "Add a Zul" }));
    world.addBuddy(2, QStringLiteral("bob"));
    EXPECT_EQ(noZulsRows(), QStringList({ "[info]", "[Add a Zul]" }));
    // Going online takes bob out of the Offline section. The two rows must stay hidden, since the
    // question is whether there is any contact and not whether the Offline section has one.
    world.setStatus(2, UserOnlineStatus::Online);
    EXPECT_EQ(noZulsRows(), QStringList({ "[info]", "[Add a Zul]" }));
    world.removeBuddy(2);
    EXPECT_EQ(noZulsRows(), QStringList({ "info", "Add a Zul" }));
}

// The first half proves that contacts known before build() are sorted into their sections; the
// second that several contacts added together make one insert signal and not one per contact.
TEST_F(ContactListModelTest, StartsFromTheAdapterAndInsertsABatchUnderItsTitle)
{
    world.addBuddies({ { 2, QStringLiteral("bob") }, { 3, QStringLiteral("carol") } });
    world.setStatus(2, UserOnlineStatus::Online);
    build();
    EXPECT_EQ(rowsText(),
        QStringList({ "Active Rooms", "Browse Chat Rooms", "Recent", "info", "Online", "user:bob", "Offline",
            "user:carol", "[info]", "[Add a Zul]" }));

    QSignalSpy inserted(model.get(), &QAbstractItemModel::rowsInserted);
    world.addBuddies(
        { { 4, QStringLiteral("dave") }, { 5, QStringLiteral("erin") }, { 6, QStringLiteral("finn") } });
    ASSERT_EQ(inserted.count(), 1);
    // The Offline title is at row 6, so the batch takes rows 7 to 9 directly below it and pushes
    // carol from row 7 to row 10. The slice of rows 6 to 10 therefore ends with her.
    EXPECT_EQ(inserted.at(0).at(1).toInt(), 7);
    EXPECT_EQ(inserted.at(0).at(2).toInt(), 9);
    EXPECT_EQ(rowsText().mid(6, 5).last(), QStringLiteral("user:carol"));
    EXPECT_EQ(model->index(8).data(UserSectionRole).value<ContactListModelUserSection>(), OfflineSection);

    // An empty change announces nothing.
    QSignalSpy removed(model.get(), &QAbstractItemModel::rowsRemoved);
    // Emitted on the adapter directly, to give the model an empty list and an id, 77, that it has
    // no row for. Neither may start an insert or a removal, since Qt does not allow a row range
    // that is empty.
    emit adapter->onlineUsersAdded({});
    emit adapter->onlineUsersRemoved({ 77 });
    EXPECT_EQ(inserted.count(), 1);
    EXPECT_EQ(removed.count(), 0);
}

// Online and Away belong to the same section, so the first status change moves the row while the
// second only reports it in place.
TEST_F(ContactListModelTest, ComingOnlineMovesTheRowAndAChangeReportsAllRoles)
{
    world.addBuddy(2, QStringLiteral("bob"));
    build();
    QSignalSpy changed(model.get(), &QAbstractItemModel::dataChanged);
    world.setStatus(2, UserOnlineStatus::Online);
    EXPECT_EQ(rowsText(),
        QStringList({ "Active Rooms", "Browse Chat Rooms", "Recent", "info", "Online", "user:bob", "Offline",
            "[info]", "[Add a Zul]" }));
    // Drops the reports that came with the move, so that the ones checked below belong to the
    // change to Away.
    changed.clear();
    world.setStatus(2, UserOnlineStatus::Away);
    // The contact object says "changed" once per field it stores; each time the one row, all roles.
    ASSERT_GE(changed.count(), 1);
    for (const auto& report : changed) {
        EXPECT_EQ(report.at(0).toModelIndex().row(), 5);
        // In Qt an empty role list on dataChanged means that any role may have changed.
        EXPECT_TRUE(report.at(2).value<QVector<int>>().isEmpty());
    }
}

// Contacts moving back and forth between the sections in mixed order: each removal takes the row of
// the contact that moves, and every report names a row of that contact.
TEST_F(ContactListModelTest, MovesInAnyOrderRemoveAndReportTheMovingContactsRows)
{
    world.addBuddies({ { 2, QStringLiteral("ann") }, { 3, QStringLiteral("ben") },
        { 4, QStringLiteral("cy") }, { 5, QStringLiteral("dot") }, { 6, QStringLiteral("eve") } });
    build();
    QStringList removedNames;
    QStringList reportedNames;
    // Serves as the context of both connections. It is declared after the two lists the lambdas
    // write to, so it is destroyed first and takes the connections with it before the lists are
    // gone.
    QObject probe;
    // Listens to the signal sent before the removal, while the rows can still be asked for their
    // nicknames; after it, the same row numbers would name other contacts.
    QObject::connect(model.get(), &QAbstractItemModel::rowsAboutToBeRemoved, &probe,
        [&](const QModelIndex&, int first, int last) {
            for (int row = first; row <= last; ++row)
                removedNames << model->index(row).data(UserNicknameRole).toString();
        });
    QObject::connect(model.get(), &QAbstractItemModel::dataChanged, &probe,
        [&](const QModelIndex& first, const QModelIndex& last) {
            for (int row = first.row(); row <= last.row(); ++row)
                reportedNames << model->index(row).data(UserNicknameRole).toString();
        });
    const struct
    {
        int userId;
        const char* nickname;
        UserOnlineStatus status;
    } moves[] = {
        { 4, "cy", UserOnlineStatus::Online },
        { 2, "ann", UserOnlineStatus::Online },
        { 6, "eve", UserOnlineStatus::Away },
        { 4, "cy", UserOnlineStatus::Offline },
        { 3, "ben", UserOnlineStatus::Busy },
        { 2, "ann", UserOnlineStatus::Offline },
        { 6, "eve", UserOnlineStatus::Offline },
    };
    for (const auto& move : moves) {
        SCOPED_TRACE(move.nickname);
        const QString nickname = QString::fromLatin1(move.nickname);
        const bool toOnline = move.status != UserOnlineStatus::Offline;
        removedNames.clear();
        reportedNames.clear();
        world.setStatus(move.userId, move.status);
        // Exactly one name proves that a single row was taken out, and that it was the moving
        // contact's.
        EXPECT_EQ(removedNames, QStringList { nickname });
        ASSERT_FALSE(reportedNames.isEmpty());
        // The number of reports is left open, but each reported row has to carry this nickname.
        EXPECT_EQ(reportedNames.count(nickname), reportedNames.size())
            << reportedNames.join(',').toStdString();
        EXPECT_GE(rowOfUser(nickname, toOnline ? OnlineSection : OfflineSection), 0);
        EXPECT_EQ(rowOfUser(nickname, toOnline ? OfflineSection : OnlineSection), -1);
    }
    // A contact that arrives goes directly under its section title. The returns to Offline were
    // cy, ann, eve, so they read eve, ann, cy from the top, followed by dot, who never moved. Only
    // ben is left online.
    EXPECT_EQ(rowsText(),
        QStringList({ "Active Rooms", "Browse Chat Rooms", "Recent", "info", "Online", "user:ben", "Offline",
            "user:eve", "user:ann", "user:cy", "user:dot", "[info]", "[Add a Zul]" }));
}

// bob has a Recent row and an Offline row, so a signal that names only his user id has to reach
// both of them.
TEST_F(ContactListModelTest, ThePictureAndUnreadSignalsReportTheirOneRole)
{
    world.addBuddy(2, QStringLiteral("bob"));
    world.addRecent(2, QStringLiteral("bob"));
    build();
    QSignalSpy changed(model.get(), &QAbstractItemModel::dataChanged);
    emit userPictures->profilePictureChanged(2);
    // Two reports, one per row, although the Recent row is still hidden at this point: hidden rows
    // are kept up to date as well.
    ASSERT_EQ(changed.count(), 2);
    for (const auto& report : changed)
        EXPECT_EQ(report.at(2).value<QVector<int>>(), QVector<int>({ UserPictureRole }));

    changed.clear();
    unread->setUnreadMessageCount(2, 3);
    // The Recent row's hidden flag first, then the info text that now hides, then each row's count.
    QVector<QVector<int>> roles;
    QVector<int> rows;
    for (const auto& report : changed) {
        rows << report.at(0).toModelIndex().row();
        roles << report.at(2).value<QVector<int>>();
    }
    const int recentRow = rowOfUser(QStringLiteral("bob"), RecentSection);
    const int offlineRow = rowOfUser(QStringLiteral("bob"), OfflineSection);
    // With bob at row 3 under Recent and at row 7 under Offline, the expected order is 3, 4, 3, 7.
    // The visibility of the Recent section is settled before any count is reported.
    EXPECT_EQ(rows, QVector<int>({ recentRow, recentRow + 1, recentRow, offlineRow }));
    EXPECT_EQ(roles,
        QVector<QVector<int>>(
            { { HiddenRole }, { HiddenRole }, { UserUnreadCountRole }, { UserUnreadCountRole } }));
    EXPECT_EQ(rowsText(),
        QStringList({ "Active Rooms", "Browse Chat Rooms", "Recent", "user:bob", "[info]", "Online",
            "Offline", "user:bob", "[info]", "[Add a Zul]" }));
}

// Without a conversation time there is no date to compare, so only filter 4 shows the row by
// itself. Unread messages or being selected show it under filters that would hide it, and a filter
// number outside the others, 9, hides it like the rest.
TEST_F(ContactListModelTest, RecentRowsWithoutAConversationTimeFollowTheFilter)
{
    world.addRecent(2, QStringLiteral("bob"));
    build();
    struct Row
    {
        int filter;
        bool unreadMessages;
        bool selected;
        bool shown;
    };
    const QVector<Row> table {
        { 0, false, false, false },
        { 1, false, false, false },
        { 2, false, false, false },
        { 3, false, false, false },
        { 4, false, false, true },
        { 9, false, false, false },
        { 0, true, false, true },
        { 3, true, false, true },
        { 0, false, true, true },
        { 3, false, true, true },
    };
    for (const auto& row : table) {
        SCOPED_TRACE(QStringLiteral("filter %1 unread %2 selected %3")
                         .arg(row.filter)
                         .arg(row.unreadMessages)
                         .arg(row.selected)
                         .toStdString());
        // All three inputs are set anew for each line of the table, so no line depends on what the
        // one before it left behind.
        model->setRecentsFilter(row.filter);
        unread->setUnreadMessageCount(2, row.unreadMessages ? 3 : 0);
        if (row.selected)
            model->selectUser(2);
        else
            model->clearUserSelection();
        // bob is the only recent conversation, so the row right after his is the section's info
        // text.
        const int recent = rowOfUser(QStringLiteral("bob"), RecentSection);
        EXPECT_EQ(!model->index(recent).data(HiddenRole).toBool(), row.shown);
        // The info text shows exactly while no recent row does.
        EXPECT_EQ(model->index(recent + 1).data(HiddenRole).toBool(), row.shown);
    }
}

TEST_F(ContactListModelTest, FiltersOnlyFlipHiddenFlagsAndReportEachRow)
{
    world.addBuddies({ { 2, QStringLiteral("bob") }, { 3, QStringLiteral("carol") } });
    build();
    QSignalSpy changed(model.get(), &QAbstractItemModel::dataChanged);
    QSignalSpy inserted(model.get(), &QAbstractItemModel::rowsInserted);
    model->setOfflineVisible(false);
    // Three reports: the Offline title and the two contacts below it, one report per row and none
    // for a row whose flag stays the same.
    EXPECT_EQ(changed.count(), 3);
    for (const auto& report : changed)
        EXPECT_EQ(report.at(2).value<QVector<int>>(), QVector<int>({ HiddenRole }));
    QStringList offlineRows = rowsText().mid(5, 3);
    // Sorts only the contacts and leaves the title in front, because the order of two contacts
    // added together is not what this test is about.
    std::sort(offlineRows.begin() + 1, offlineRows.end());
    EXPECT_EQ(offlineRows, QStringList({ "[Offline]", "[user:bob]", "[user:carol]" }));
    changed.clear();
    // Setting the value it already has must stay silent, otherwise views would refresh for
    // nothing.
    model->setOfflineVisible(false);
    EXPECT_EQ(changed.count(), 0);
    EXPECT_FALSE(model->offlineVisible());

    QSignalSpy resets(model.get(), &QAbstractItemModel::modelReset);
    // Compact mode touches every row at once, so a real change is announced as one model reset and
    // a repeated value as nothing.
    model->setCompactMode(false);
    EXPECT_EQ(resets.count(), 0);
    model->setCompactMode(true);
    EXPECT_EQ(resets.count(), 1);
    EXPECT_EQ(model->index(0).data(CompactModeRole), QVariant(true));
    EXPECT_EQ(inserted.count(), 0);
}

// Changing section removes one row and inserts another, so a selection kept in the row would be
// lost. It is kept for the user id and applied to whichever row that user gets.
TEST_F(ContactListModelTest, SelectionFollowsAContactFromOnlineToOffline)
{
    world.addBuddy(2, QStringLiteral("bob"));
    world.setStatus(2, UserOnlineStatus::Online);
    build();
    model->selectUser(2);
    EXPECT_TRUE(
        model->index(rowOfUser(QStringLiteral("bob"), OnlineSection)).data(UserSelectedRole).toBool());
    world.setStatus(2, UserOnlineStatus::Offline);
    EXPECT_TRUE(
        model->index(rowOfUser(QStringLiteral("bob"), OfflineSection)).data(UserSelectedRole).toBool());
    world.setStatus(2, UserOnlineStatus::Online);
    EXPECT_TRUE(
        model->index(rowOfUser(QStringLiteral("bob"), OnlineSection)).data(UserSelectedRole).toBool());

    // A selection made before the row exists waits for it.
    model->selectUser(3);
    EXPECT_FALSE(
        model->index(rowOfUser(QStringLiteral("bob"), OnlineSection)).data(UserSelectedRole).toBool());
    world.addBuddy(3, QStringLiteral("carol"));
    EXPECT_TRUE(
        model->index(rowOfUser(QStringLiteral("carol"), OfflineSection)).data(UserSelectedRole).toBool());

    // Selecting by index takes only user rows.
    model->selectUserAt(model->index(0));
    // The title row at index 0 is not a user, and asking to select it leaves no user selected:
    // carol loses her selection.
    EXPECT_FALSE(
        model->index(rowOfUser(QStringLiteral("carol"), OfflineSection)).data(UserSelectedRole).toBool());
}

// When a user has both a Recent and an Offline row, only the Recent one is marked. It is hidden by
// filter 3 until then, so selecting has to show it too, and clearing the selection hides it again
// and brings back the info text.
TEST_F(ContactListModelTest, TheRecentRowIsSelectedFirstAndShowsWhileSelected)
{
    world.addBuddy(2, QStringLiteral("bob"));
    world.addRecent(2, QStringLiteral("bob"));
    build();
    model->setRecentsFilter(3);
    // Stays valid through the whole test, since hiding and showing a row does not move it.
    const int recent = rowOfUser(QStringLiteral("bob"), RecentSection);
    EXPECT_TRUE(model->index(recent).data(HiddenRole).toBool());
    QSignalSpy changed(model.get(), &QAbstractItemModel::dataChanged);
    model->selectUser(2);
    EXPECT_FALSE(model->index(recent).data(HiddenRole).toBool());
    EXPECT_TRUE(model->index(recent).data(UserSelectedRole).toBool());
    EXPECT_FALSE(
        model->index(rowOfUser(QStringLiteral("bob"), OfflineSection)).data(UserSelectedRole).toBool());
    // The selected flag is reported last, after the change that makes the row visible.
    EXPECT_EQ(changed.last().at(2).value<QVector<int>>(), QVector<int>({ UserSelectedRole }));
    model->clearUserSelection();
    EXPECT_TRUE(model->index(recent).data(HiddenRole).toBool());
    EXPECT_FALSE(model->index(recent + 1).data(HiddenRole).toBool());
}

TEST_F(ContactListModelTest, ARemovedUsersChangesReachNoRow)
{
    world.addBuddy(2, QStringLiteral("bob"));
    build();
    // Fetched before the removal, so that the contact object can still be made to emit its signal
    // once the model has dropped its row.
    const auto bob = world.zuls.findZul(2);
    world.removeBuddy(2);
    EXPECT_EQ(rowOfUser(QStringLiteral("bob"), OfflineSection), -1);
    QSignalSpy changed(model.get(), &QAbstractItemModel::dataChanged);
    emit bob->changed(2);
    EXPECT_EQ(changed.count(), 0);
}

// The model remembers one marked user row at a time. Marking carol makes it forget bob's row
// without changing that row's flag, so the clear that follows reaches carol only.
TEST_F(ContactListModelTest, ContextMenuMarksAreOnePerKind)
{
    world.addBuddies({ { 2, QStringLiteral("bob") }, { 3, QStringLiteral("carol") } });
    build();
    const int bob = rowOfUser(QStringLiteral("bob"), OfflineSection);
    const int carol = rowOfUser(QStringLiteral("carol"), OfflineSection);
    model->setUserContextMenuShown(model->index(0));
    model->setUserContextMenuShown(model->index(bob));
    EXPECT_TRUE(model->index(bob).data(UserContextMenuShownRole).toBool());
    model->setUserContextMenuShown(model->index(carol));
    model->clearUserContextMenuShown();
    EXPECT_FALSE(model->index(carol).data(UserContextMenuShownRole).toBool());
    // The earlier mark is replaced without being touched.
    EXPECT_TRUE(model->index(bob).data(UserContextMenuShownRole).toBool());
}

// Room 5002 is joined last and stands at row 1, above 5001 at row 2. The browse button hides as
// long as there is a room row and returns when the last one is gone.
TEST_F(ContactListModelTest, RoomsStandNewestFirstAndHideTheBrowseButton)
{
    build();
    ASSERT_TRUE(joinRoom(5001));
    ASSERT_TRUE(joinRoom(5002));
    EXPECT_EQ(rowsText().mid(0, 4),
        QStringList({ "Active Rooms", "room:Room 5002", "room:Room 5001", "[Browse Chat Rooms]" }));

    QSignalSpy changed(model.get(), &QAbstractItemModel::dataChanged);
    // The new name arrives through the session's own info object, and only that room's row and the
    // name role are reported.
    rooms.session(5001)->info()->setName(QStringLiteral("Lounge"));
    ASSERT_EQ(changed.count(), 1);
    EXPECT_EQ(changed.at(0).at(0).toModelIndex().row(), 2);
    EXPECT_EQ(changed.at(0).at(2).value<QVector<int>>(), QVector<int>({ RoomNameRole }));

    model->selectRoom(brevont::domain::RoomId::fromTableId(5001));
    EXPECT_TRUE(model->index(2).data(RoomSelectedRole).toBool());
    model->setRoomContextMenuShown(brevont::domain::RoomId::fromTableId(5002));
    EXPECT_TRUE(model->index(1).data(RoomContextMenuShownRole).toBool());
    EXPECT_EQ(model->index(1).data(RoomIdRole).value<brevont::domain::RoomId>(),
        brevont::domain::RoomId::fromTableId(5002));

    // Hiding the section covers its title and its rooms. The browse button was hidden already
    // because of the rooms, so all four rows are in brackets.
    model->setActiveRoomsVisible(false);
    EXPECT_EQ(rowsText().mid(0, 4),
        QStringList({ "[Active Rooms]", "[room:Room 5002]", "[room:Lounge]", "[Browse Chat Rooms]" }));
    model->setActiveRoomsVisible(true);

    emit rooms.manager->roomExited(brevont::domain::RoomId::fromTableId(5002));
    emit rooms.manager->roomExited(brevont::domain::RoomId::fromTableId(5001));
    EXPECT_EQ(rowsText().mid(0, 2), QStringList({ "Active Rooms", "Browse Chat Rooms" }));
}

// Sorting ignores case: by character code "Carol" would come before "alice". Bob drops out with
// the hidden Offline section, and the two closing rows are hidden because there are contacts.
TEST_F(ContactListModelTest, TheProxyShowsSectionsSortedWithoutHiddenRows)
{
    world.addBuddies(
        { { 2, QStringLiteral("Carol") }, { 3, QStringLiteral("alice") }, { 4, QStringLiteral("Bob") } });
    world.setStatus(2, UserOnlineStatus::Online);
    world.setStatus(3, UserOnlineStatus::Online);
    build();
    model->setOfflineVisible(false);
    ContactListSortFilterModel proxy;
    // Attached before the source model is set, so that the proxy's switch to its source is checked
    // as well.
    QAbstractItemModelTester proxyTester(&proxy, QAbstractItemModelTester::FailureReportingMode::Warning);
    proxy.setSourceModel(model.get());
    QStringList shown;
    for (int row = 0; row < proxy.rowCount(); ++row) {
        const QModelIndex index = proxy.index(row, 0);
        // A title row has no button text and a button row no title, so joining the two gives the
        // one that exists; the info row gives an empty string, the fourth entry below.
        shown << (itemTypeOf(index.data(ItemTypeRole)) == UserItem
                ? index.data(UserNicknameRole).toString()
                : index.data(TitleTextRole).toString() + index.data(ButtonTextRole).toString());
    }
    EXPECT_EQ(shown,
        QStringList({ "Active Rooms", "Browse Chat Rooms", "Recent", "", "Online", "alice", "Carol" }));
}

} // namespace

namespace {

// The filters count calendar days, not elapsed hours. At half past midnight a message from 23:59
// the evening before is 31 minutes old, yet it counts as one day ago and filter 0 hides it.
TEST_F(ContactListModelTest, RecentsFilterByDateOfTheLastConversation)
{
    const QDateTime now(QDate(2026, 12, 17), QTime(0, 30));
    contactlisttest::FixedContactListClock clock(now);
    // The values stand on both sides of each limit: filter 1 takes day 6 but not day 7, filter 2
    // takes day 29 but not day 30. The entry -1 marks a contact that is given no conversation
    // time.
    const QVector<int> daysAgo { 0, 1, 6, 7, 29, 30, -1 };
    for (int i = 0; i < daysAgo.size(); ++i) {
        world.addRecent(100 + i, QStringLiteral("r%1").arg(i));
        if (daysAgo[i] >= 0)
            world.setLastMessageTime(100 + i, QDateTime(now.date().addDays(-daysAgo[i]), QTime(23, 59)));
    }
    build();
    // Shown per filter, in the order of daysAgo (the last one has no conversation time).
    const QVector<QPair<int, QString>> table {
        { 0, "1000000" },
        { 1, "1110000" },
        { 2, "1111100" },
        { 3, "0000000" },
        { 4, "1111111" },
    };
    for (const auto& [filter, expected] : table) {
        model->setRecentsFilter(filter);
        QString shown;
        for (int i = 0; i < daysAgo.size(); ++i) {
            // Looked up by nickname, since the position of a row does not have to follow the order
            // of daysAgo.
            const int row = rowOfUser(QStringLiteral("r%1").arg(i), RecentSection);
            shown += model->index(row).data(HiddenRole).toBool() ? QLatin1Char('0') : QLatin1Char('1');
        }
        EXPECT_EQ(shown, expected) << filter;
    }
}

} // namespace

namespace {

// A Recent row's age moves on with the clock while it is shown, by the model's own tick.
TEST_F(ContactListModelTest, ARecentRowsAgeMovesOnWhileShown)
{
    const QDateTime talked(QDate(2026, 12, 17), QTime(12, 0));
    QDateTime now = talked.addSecs(90);
    // The clock reads the local variable by reference, so each later assignment to now moves the
    // time that the list sees. Ninety seconds after the talk the age reads "1m", rounded down.
    setContactListClock([&now] { return now; });
    world.addRecent(7, QStringLiteral("dora"));
    world.setLastMessageTime(7, talked);
    world.addRecent(8, QStringLiteral("emil"));
    world.setLastMessageTime(8, talked.addSecs(-30));
    world.addBuddy(2, QStringLiteral("bob"));
    world.setStatus(2, UserOnlineStatus::Online);
    build();
    auto proxy = std::make_shared<ContactListSortFilterModel>();
    proxy->setSourceModel(model.get());
    ContactListWidget list;
    list.setItemDelegate(std::make_shared<ContactListItemDelegate>());
    list.resize(250, 600);
    list.show();
    list.setModel(proxy);
    QCoreApplication::processEvents();
    // The timer is found by its object name. A minute is the smallest step an age shows here, so
    // it must tick at least once every 60000 milliseconds.
    auto* tick = model->findChild<QTimer*>(QStringLiteral("ContactListModel_AgeTimer"));
    ASSERT_NE(tick, nullptr);
    EXPECT_TRUE(tick->isActive());
    EXPECT_LE(tick->interval(), 60000);

    // Goes from the list to the row widget named after the nickname, then to its right part and
    // the text in it. If any of them is missing it returns a readable marker, so the comparison
    // fails with a message instead of a null access.
    const auto shownAge = [&list](const QString& nickname = QStringLiteral("dora")) {
        auto* row = list.findChild<QWidget*>(QStringLiteral("ContactListWidget_Item_") + nickname);
        auto* part = row ? row->findChild<ZulRightPartWidget*>() : nullptr;
        auto* text = part ? part->findChild<diduda::PlainText*>() : nullptr;
        return text ? text->text() : QStringLiteral("<no row>");
    };
    EXPECT_EQ(shownAge(), QStringLiteral("1m"));
    // One sample for each unit, a little past the full value: 605 seconds give "10m", 7201 give
    // "2h" and 259201 give "3d".
    const QVector<QPair<qint64, QString>> table { { 10 * 60 + 5, "10m" }, { 2 * 3600 + 1, "2h" },
        { 3 * 86400 + 1, "3d" } };
    for (const auto& [seconds, age] : table) {
        now = talked.addSecs(seconds);
        // Fires the timer by signal name instead of waiting for it, since code outside QTimer
        // cannot emit timeout directly. The event loop then runs so that the widget can take over
        // the new text.
        ASSERT_TRUE(QMetaObject::invokeMethod(tick, "timeout"));
        QCoreApplication::processEvents();
        EXPECT_EQ(shownAge(), age) << seconds;
        // emil talked 30 seconds before dora, and his row is checked too, to prove that one tick
        // refreshes every shown Recent row and not just the first.
        EXPECT_EQ(shownAge(QStringLiteral("emil")), contactListTimeText(talked.addSecs(-30), now)) << seconds;
    }
    setContactListClock({});
}

} // namespace
