/*
 * Drives ContactListSearchModel with search texts, directory-search calls and contact changes, and
 * compares the rows and signals that come out. Contacts enter through ContactWorld, whose manager
 * the model reads. The fixture turns the visible rows into short words, so a test can compare the
 * whole list at once. QSignalSpy objects count what the model announces. A model tester watches
 * the same model through the whole test. Text, directory state and results are separate inputs,
 * and the order in which a test gives them decides which rows are expected.
 */
#include "tests/ui/contact_list/ContactListTestDoubles.h"
#include "data/im/UnreadConversationsImpl.h"

#include "ui/contact_list/ContactListItems.h"
#include "ui/contact_list/ContactListSearchModel.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>

#include <gtest/gtest.h>

using namespace ui::contact_list;

namespace {

class ContactListSearchModelTest : public ::testing::Test
{
protected:
    // Alice, alan and Bob are contacts. Alex has just the recent role, so his name fits "al" while
    // he must stay out of the matches.
    ContactListSearchModelTest()
    {
        world.addBuddies(
            { { 2, QStringLiteral("Alice") }, { 3, QStringLiteral("alan") }, { 4, QStringLiteral("Bob") } });
        world.addRecent(5, QStringLiteral("Alex"));
        model = std::make_unique<ContactListSearchModel>(&world.zuls, nullptr, userPictures, unread);
        // In Warning mode a broken model rule is logged and does not fail the test.
        tester = std::make_unique<QAbstractItemModelTester>(
            model.get(), QAbstractItemModelTester::FailureReportingMode::Warning);
    }

    // The shown rows, one word each: title texts, "user:NICK", button texts, "loading", "none", "spacer".
    QStringList shownRows() const
    {
        QStringList words;
        for (int row = 0; row < model->rowCount(); ++row) {
            const QModelIndex index = model->index(row);
            // The model can keep a row and flag it hidden, so a row's place in this list may
            // differ from its model row.
            if (index.data(HiddenRole).toBool())
                continue;
            switch (itemTypeOf(index.data(ItemTypeRole))) {
            case TitleItem:
                words << index.data(TitleTextRole).toString();
                break;
            case UserItem:
                words << QStringLiteral("user:") + index.data(UserNicknameRole).toString();
                break;
            case ButtonItem:
                words << index.data(ButtonTextRole).toString();
                break;
            case LoadingItem:
                words << QStringLiteral("loading");
                break;
            case NoResultsItem:
                words << QStringLiteral("none");
                break;
            default:
                words << QStringLiteral("spacer");
                break;
            }
        }
        return words;
    }

    // The section is part of the key because one user can have a row among the contacts and
    // another among the directory results. Returns -1 when there is no such row; index(-1) is then
    // invalid and its data reads as false or empty.
    int rowOf(const QString& nickname, int section) const
    {
        for (int row = 0; row < model->rowCount(); ++row) {
            const QModelIndex index = model->index(row);
            if (index.data(UserNicknameRole).toString() == nickname
                && userSectionOf(index.data(UserSectionRole)) == section)
                return row;
        }
        return -1;
    }

    contactlisttest::ContactWorld world;
    std::shared_ptr<contactlisttest::CountingUserPictures> userPictures
        = std::make_shared<contactlisttest::CountingUserPictures>();
    std::shared_ptr<brevont::domain::im::UnreadConversations> unread
        = std::make_shared<brevont::data::im::UnreadConversationsImpl>();
    std::unique_ptr<ContactListSearchModel> model;
    // Members are destroyed in reverse order, so the tester goes before the model it watches, and
    // the model before the world whose manager it points to.
    std::unique_ptr<QAbstractItemModelTester> tester;
};

TEST_F(ContactListSearchModelTest, LocalMatchesAreContactsWhoseNicknameStartsWithTheText)
{
    model->setSearchText(QStringLiteral("al"));
    QStringList shown = shownRows();
    // The order of the two matches is left open here: they are sorted before comparing. QString
    // compares by character code, so "user:Alice" comes before "user:alan".
    std::sort(shown.begin() + 1, shown.begin() + 3);
    EXPECT_EQ(shown,
        QStringList(
            { "Your Zuls", "user:Alice", "user:alan", "spacer", "Search Brevont", "Search Chat Room" }));
    EXPECT_EQ(model->index(0).data(SearchTextRole), QVariant("al"));

    // The rows must be updated by difference. Going from "al" to "ali" drops alan alone, which is
    // one removal and no insertion; going on to "a" brings him back with one insertion while
    // Alice's row stays.
    QSignalSpy inserted(model.get(), &QAbstractItemModel::rowsInserted);
    QSignalSpy removed(model.get(), &QAbstractItemModel::rowsRemoved);
    model->setSearchText(QStringLiteral("ali"));
    EXPECT_EQ(inserted.count(), 0);
    EXPECT_EQ(removed.count(), 1);
    EXPECT_EQ(shownRows().mid(0, 2), QStringList({ "Your Zuls", "user:Alice" }));
    model->setSearchText(QStringLiteral("a"));
    EXPECT_EQ(inserted.count(), 1);
    EXPECT_NE(rowOf(QStringLiteral("alan"), ContactSearchSection), -1);

    // An empty text matches no contact, although every nickname starts with it; the title
    // disappears with the matches.
    model->setSearchText(QString());
    EXPECT_EQ(shownRows(), QStringList({ "spacer", "Search Brevont", "Search Chat Room" }));
}

TEST_F(ContactListSearchModelTest, TheDirectoryRowsFollowTheSearchStates)
{
    model->setSearchText(QStringLiteral("zz"));
    EXPECT_EQ(shownRows(), QStringList({ "spacer", "Search Brevont", "Search Chat Room" }));
    // Starting the search replaces the spacer and both buttons with the busy row. Finishing
    // without results turns that into the no-results row.
    model->onDirectorySearchStarted();
    EXPECT_EQ(shownRows(), QStringList({ "loading" }));
    model->onDirectorySearchFinished();
    EXPECT_EQ(shownRows(), QStringList({ "none" }));
    world.zuls.addUser(9, QStringLiteral("zztop"), core::IZul::SearchResultRole);
    // User 77 is unknown to the manager and gets no row. User 9 must be added to the manager
    // first, because the model is given ids alone.
    model->addGlobalSearchResults({ 9, 77 });
    EXPECT_EQ(shownRows(), QStringList({ "Brevont Directory", "user:zztop" }));
    EXPECT_EQ(userSectionOf(
                  model->index(rowOf(QStringLiteral("zztop"), DirectorySearchSection)).data(UserSectionRole)),
        DirectorySearchSection);

    // Another keystroke restarts the search: busy again at once.
    model->setSearchText(QStringLiteral("zzt"));
    EXPECT_EQ(shownRows(), QStringList({ "loading", "Brevont Directory", "user:zztop" }));
    // A new text does not drop the old results by itself: zztop stays until its id is removed, and
    // after that the finished search counts as empty.
    model->removeGlobalSearchResults({ 9 });
    model->onDirectorySearchFinished();
    EXPECT_EQ(shownRows(), QStringList({ "none" }));
    EXPECT_EQ(model->index(model->rowCount() - 1).data(SearchTextRole), QVariant("zzt"));
}

TEST_F(ContactListSearchModelTest, ButtonToolTipsCarryTheSearchText)
{
    QSignalSpy changed(model.get(), &QAbstractItemModel::dataChanged);
    model->setSearchText(QStringLiteral("bo"));
    // A spy record holds the signal's arguments, so the inner at(2) is the role list of
    // dataChanged. The outer index is the position of the signal: the tooltip is announced first
    // and the search text third.
    EXPECT_EQ(changed.at(0).at(2).value<QVector<int>>(), QVector<int>({ ButtonToolTipRole }));
    EXPECT_EQ(changed.at(2).at(2).value<QVector<int>>(), QVector<int>({ SearchTextRole }));
    for (int row = 0; row < model->rowCount(); ++row) {
        const QModelIndex index = model->index(row);
        // A row without a button type converts to the enum's zero value, so the item type is
        // checked as well.
        if (index.data(ButtonTypeRole).value<ContactListModelButtonType>() == SearchRoomsButton
            && itemTypeOf(index.data(ItemTypeRole)) == ButtonItem) {
            EXPECT_EQ(index.data(ButtonToolTipRole), QVariant("Find Brevont chat rooms matching 'bo'"));
        }
    }
}

TEST_F(ContactListSearchModelTest, ASelectionMadeBeforeTheRowExistsMarksTheLaterRow)
{
    // User 4 has no row yet. The model has to remember the id and apply it when "b" creates Bob's
    // row.
    model->selectUser(4);
    model->setSearchText(QStringLiteral("b"));
    EXPECT_TRUE(
        model->index(rowOf(QStringLiteral("Bob"), ContactSearchSection)).data(UserSelectedRole).toBool());
    model->clearSelection();
    EXPECT_FALSE(
        model->index(rowOf(QStringLiteral("Bob"), ContactSearchSection)).data(UserSelectedRole).toBool());

    // The mark is set twice with no clearing in between; the second call must still reach Bob's
    // row.
    model->setContextMenuShown(model->index(0));
    model->setContextMenuShown(model->index(rowOf(QStringLiteral("Bob"), ContactSearchSection)));
    EXPECT_TRUE(model->index(rowOf(QStringLiteral("Bob"), ContactSearchSection))
                    .data(UserContextMenuShownRole)
                    .toBool());
    model->clearContextMenuShown();
    EXPECT_FALSE(model->index(rowOf(QStringLiteral("Bob"), ContactSearchSection))
                     .data(UserContextMenuShownRole)
                     .toBool());
}

TEST_F(ContactListSearchModelTest, AUserInBothGroupsIsFollowedOnceUntilItsLastRowGoes)
{
    model->setSearchText(QStringLiteral("bo"));
    model->onDirectorySearchStarted();
    // Bob now matches "bo" as a contact and is a directory result too, so he has two rows.
    model->addGlobalSearchResults({ 4 });
    QSignalSpy changed(model.get(), &QAbstractItemModel::dataChanged);
    const auto bob = world.zuls.findZul(4);
    emit bob->changed(4);
    // One change gives one signal per row. If the model were connected to Bob once for each row,
    // this would be four.
    ASSERT_EQ(changed.count(), 2);
    EXPECT_EQ(changed.at(0).at(0).toModelIndex().row(), rowOf(QStringLiteral("Bob"), ContactSearchSection));
    EXPECT_EQ(changed.at(1).at(0).toModelIndex().row(), rowOf(QStringLiteral("Bob"), DirectorySearchSection));
    // An empty role list means in Qt that any role may have changed.
    EXPECT_TRUE(changed.at(0).at(2).value<QVector<int>>().isEmpty());

    model->setSearchText(QStringLiteral("x"));
    // Changing the text emits dataChanged itself, so the spy is emptied before Bob changes again.
    // His contact row is gone but the directory row still needs the signal.
    changed.clear();
    emit bob->changed(4);
    EXPECT_EQ(changed.count(), 1);
    model->removeGlobalSearchResults({ 4 });
    changed.clear();
    emit bob->changed(4);
    EXPECT_EQ(changed.count(), 0);
}

TEST_F(ContactListSearchModelTest, UnreadAndPictureChangesAnnounceTheirOneRole)
{
    model->setSearchText(QStringLiteral("bo"));
    QSignalSpy changed(model.get(), &QAbstractItemModel::dataChanged);
    unread->setUnreadMessageCount(4, 2);
    emit userPictures->profilePictureChanged(4);
    ASSERT_EQ(changed.count(), 2);
    EXPECT_EQ(changed.at(0).at(2).value<QVector<int>>(), QVector<int>({ UserUnreadCountRole }));
    EXPECT_EQ(changed.at(1).at(2).value<QVector<int>>(), QVector<int>({ UserPictureRole }));

    QSignalSpy resets(model.get(), &QAbstractItemModel::modelReset);
    // Compact mode is already off, so setting it to false must not reset the model; a reset would
    // make the views rebuild for nothing.
    model->setCompactMode(false);
    EXPECT_EQ(resets.count(), 0);
    model->setCompactMode(true);
    EXPECT_EQ(resets.count(), 1);
    EXPECT_EQ(model->index(0).data(CompactModeRole), QVariant(true));
}

TEST_F(ContactListSearchModelTest, ContactsFollowRoleChangesAndRemovals)
{
    model->setSearchText(QStringLiteral("al"));
    // The recent-only Alex becomes a contact: it matches now.
    world.addBuddy(5, QStringLiteral("Alex"));
    // No new search text is set: the model has to take up the role change from the manager by
    // itself.
    EXPECT_NE(rowOf(QStringLiteral("Alex"), ContactSearchSection), -1);
    world.removeBuddy(3);
    EXPECT_EQ(rowOf(QStringLiteral("alan"), ContactSearchSection), -1);
}

} // namespace
