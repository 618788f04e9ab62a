// Many contacts leaving a section at once, as the sign-in's starting states bring them: the list ends
// as it does when the same contacts change one by one, in order, selection, held rows and the place
// the list is scrolled to.
#include "tests/core/session/FakeSessionSettings.h"
#include "tests/ui/contact_list/ContactListTestDoubles.h"

#include "core/session/MyUserInfo.h"
#include "core/session/SessionController.h"
#include "core/session/SessionState.h"
#include "support/QtPrinters.h"
#include "ui/contact_list/ContactListItemDelegate.h"
#include "ui/contact_list/ContactListItems.h"
#include "ui/contact_list/ContactListModel.h"
#include "ui/contact_list/ContactListSortFilterModel.h"
#include "ui/contact_list/ContactListWidget.h"
#include "ui/contact_list/ZulManagerAdapter.h"

#include <QAbstractItemModelTester>
#include <QPersistentModelIndex>
#include <QTest>
#include <QWheelEvent>

#include <gtest/gtest.h>

#include <functional>

using namespace ui::contact_list;
using brevont::domain::UserOnlineStatus;

namespace {

// The numbered contacts take ids 100 to 259; amy and Amy follow with 260 and 261.
constexpr int kBuddies = 160;
constexpr int kFirstId = 100;

// The contact list over the real contact manager, signed in; with `held` the starting states stay
// held until the service ends them, so they reach the list together.
struct SignedInList
{
    // The two modes differ in when loginRelatedStatusChangesCompleted is sent: here, before any
    // status change, or in comeOnline, after all of them. Everything else is the same, so a
    // difference between two lists comes from the batching.
    explicit SignedInList(bool held)
        : held(held)
    {
        list.setItemDelegate(delegate);
        list.setModel(proxy);
        list.resize(250, 300);
        list.show();
        proxy->setSourceModel(&model);
        emit session.loggedIn(false, QStringLiteral("alice"));
        std::vector<std::pair<brevont::domain::UserId, QString>> buddies;
        // 37 and 160 share no factor, so each number from 0 to 159 is used once and the names
        // arrive out of order: 0, 37, 74, 111, 148, then 185 - 160 = 25. Padding to three digits
        // makes text order equal number order.
        for (int i = 0; i < kBuddies; ++i)
            buddies.emplace_back(
                kFirstId + i, QStringLiteral("zul%1").arg((i * 37) % kBuddies, 3, 10, QLatin1Char('0')));
        // Two that compare as equal, the second coming later: their order is the one they came in.
        buddies.emplace_back(kFirstId + kBuddies, QStringLiteral("amy"));
        emit gateway->zulsAdded(buddies);
        emit gateway->zulsAdded({ { kFirstId + kBuddies + 1, QStringLiteral("Amy") } });
        if (!held)
            emit gateway->loginRelatedStatusChangesCompleted();
        QCoreApplication::processEvents();
    }

    // One notch is 120 units, as Qt counts wheel angles; a negative number scrolls down. The event
    // goes straight to the list, whatever the real pointer is doing.
    void wheel(int notches)
    {
        QWheelEvent event(QPointF(10, 10), list.mapToGlobal(QPoint(10, 10)), QPoint(),
            QPoint(0, 120 * notches), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(&list, &event);
    }

    // Sends one signal for each contact, in the given order. A held list lets them all go at once
    // at the end, so the comparison of the two ways belongs to the first call on a list.
    void comeOnline(const QVector<int>& userIds)
    {
        static const UserOnlineStatus statuses[]
            = { UserOnlineStatus::Online, UserOnlineStatus::Away, UserOnlineStatus::Busy };
        for (int i = 0; i < userIds.size(); ++i) {
            brevont::domain::ZulOnlineState state;
            state.userId = userIds.at(i);
            // The status follows the position, Online, Away, Busy and round again, so both lists
            // give a contact the same status when called with the same ids.
            state.status = statuses[i % 3];
            emit gateway->zulOnlineStateChanged(state);
        }
        if (held)
            emit gateway->loginRelatedStatusChangesCompleted();
        QCoreApplication::processEvents();
    }

    // Rows that are not contacts are named by their title text, so section titles take part in the
    // comparisons too.
    QString nicknameAt(int row) const
    {
        const QModelIndex index = proxy->index(row, 0);
        return itemTypeOf(index.data(ItemTypeRole)) == UserItem ? index.data(UserNicknameRole).toString()
                                                                : index.data(TitleTextRole).toString();
    }
    int userIdAt(int row) const { return proxy->index(row, 0).data(UserIdRole).toInt(); }
    // Checks the row's kind first because userIdAt gives 0 for a row without an id. Returns the
    // first matching row of the proxy, or -1 when the contact is not shown.
    int rowOfUser(int userId) const
    {
        for (int row = 0; row < proxy->rowCount(); ++row) {
            if (itemTypeOf(proxy->index(row, 0).data(ItemTypeRole)) == UserItem && userIdAt(row) == userId)
                return row;
        }
        return -1;
    }
    // Every shown row, the selected one marked.
    QStringList rows() const
    {
        QStringList words;
        for (int row = 0; row < proxy->rowCount(); ++row) {
            const bool selected = proxy->index(row, 0).data(UserSelectedRole).toBool();
            words << (selected ? QStringLiteral("*") : QString()) + nicknameAt(row);
        }
        return words;
    }
    QStringList liveRows() const
    {
        QStringList names;
        for (int row : list.liveRows())
            names << nicknameAt(row);
        return names;
    }
    // Names the anchor row instead of numbering it, so equal strings mean the same contact or
    // title at the same offset. Without an anchor row the name is empty.
    QString anchor() const
    {
        const QString row = list.anchorRow() >= 0 ? nicknameAt(list.anchorRow()) : QString();
        return QStringLiteral("%1 %2 +%3").arg(list.anchorMode()).arg(row).arg(list.anchorOffset());
    }

    bool held;
    // The order of these members matters: later ones are built from pointers to earlier ones, and
    // destruction runs backwards, so the list goes first and the settings and gateway stay until
    // their users are gone.
    sessiontest::FakeSessionSettings sessionSettings;
    std::shared_ptr<testsupport::RecordingServerGateway> gateway
        = std::make_shared<testsupport::RecordingServerGateway>();
    core::SessionController session { &sessionSettings, nullptr, gateway, nullptr };
    core::SessionState sessionState { &session };
    core::MyUserInfo myUserInfo { gateway, std::make_shared<sessiontest::FakeSessionSettings>() };
    core::managers::ZulManager zuls { &myUserInfo, &sessionState, gateway, nullptr };
    std::shared_ptr<ZulManagerAdapter> adapter = std::make_shared<ZulManagerAdapter>(&zuls);
    ContactListModel model { adapter, nullptr, std::make_shared<contactlisttest::CountingUserPictures>(),
        nullptr, nullptr };
    std::shared_ptr<ContactListSortFilterModel> proxy = std::make_shared<ContactListSortFilterModel>();
    // Both models are watched from construction on. In Fatal mode the first inconsistent row
    // signal or index aborts the program, so a faulty batch is caught where it happens and not in
    // the final comparison.
    QAbstractItemModelTester modelTester { &model, QAbstractItemModelTester::FailureReportingMode::Fatal };
    QAbstractItemModelTester proxyTester { proxy.get(),
        QAbstractItemModelTester::FailureReportingMode::Fatal };
    std::shared_ptr<ContactListItemDelegate> delegate = std::make_shared<ContactListItemDelegate>();
    ContactListWidget list;
};

TEST(ContactListManyAtOnceTest, ContactsLeavingTogetherEndAsWhenTheyLeaveOneByOne)
{
    struct Case
    {
        const char* name;
        // Rows above the first shown one that come online with it; -1: it stays offline.
        int aboveTheFirstShown;
        bool selectOneThatLeaves;
    };
    const QVector<Case> cases {
        { "the first shown row stays", -1, true },
        { "the first shown row goes", 0, false },
        { "it goes with the four rows above it", 4, true },
    };
    for (const auto& testCase : cases) {
        SCOPED_TRACE(testCase.name);
        SignedInList together(true);
        SignedInList oneByOne(false);
        // Scrolling well down first puts a row, not the top of the list, in charge of the
        // position, which is what the cases are about.
        for (SignedInList* list : { &together, &oneByOne })
            list->wheel(-40);
        ASSERT_EQ(together.list.anchorMode(), ContactListWidget::Row);
        ASSERT_EQ(together.anchor(), oneByOne.anchor());
        ASSERT_EQ(together.rows(), oneByOne.rows());

        // Every other contact, and around the first shown row as the case says.
        const int first = together.list.anchorRow();
        QVector<int> leaving;
        for (int row = 0; row < together.proxy->rowCount(); ++row) {
            if (itemTypeOf(together.proxy->index(row, 0).data(ItemTypeRole)) != UserItem)
                continue;
            // With the first shown row at 20, a value of 4 takes rows 16 to 20, 0 takes row 20
            // alone, and -1 turns this off.
            const bool aroundFirst = testCase.aboveTheFirstShown >= 0 && row <= first
                && row >= first - testCase.aboveTheFirstShown;
            // The first shown row is left out here even when its number is odd, so that the case
            // alone decides whether it leaves.
            const bool everyOther = row % 2 == 1 && row != first;
            // The two that compare as equal stay.
            const bool tie = together.userIdAt(row) >= kFirstId + kBuddies;
            if ((aroundFirst || everyOther) && !tie)
                leaving << together.userIdAt(row);
        }
        // Guards the setup: with only a few contacts leaving, the batch would show little.
        ASSERT_GT(leaving.size(), 70);
        const int selected
            = testCase.selectOneThatLeaves ? leaving.at(leaving.size() / 2) : together.userIdAt(first + 2);
        const int staying = kFirstId + kBuddies + 1;
        ASSERT_FALSE(leaving.contains(staying));

        // Indexes into the proxy held across the change, entry 0 for the list that changes at once
        // and entry 1 for the other.
        QVector<QPersistentModelIndex> heldStaying, heldLeaving;
        for (SignedInList* list : { &together, &oneByOne }) {
            list->model.selectUser(selected);
            heldStaying << QPersistentModelIndex(list->proxy->index(list->rowOfUser(staying), 0));
            heldLeaving << QPersistentModelIndex(list->proxy->index(list->rowOfUser(leaving.first()), 0));
            // Selection and held indexes must be in place before this call, since it carries out
            // the whole change before returning.
            list->comeOnline(leaving);
        }

        EXPECT_EQ(together.rows(), oneByOne.rows());
        EXPECT_EQ(together.anchor(), oneByOne.anchor());
        EXPECT_EQ(together.liveRows(), oneByOne.liveRows());
        // The selection belongs to the contact and not to the row, so the mark must be found
        // wherever that contact now stands.
        EXPECT_TRUE(together.rows().contains(
            QStringLiteral("*") + together.nicknameAt(together.rowOfUser(selected))));
        for (int i = 0; i < 2; ++i) {
            EXPECT_TRUE(heldStaying.at(i).isValid());
            EXPECT_EQ(heldStaying.at(i).data(UserIdRole).toInt(), staying);
            // A contact that changes section is taken out and put in anew, not moved, so an index
            // held on its old row must become invalid in both lists.
            EXPECT_FALSE(heldLeaving.at(i).isValid());
        }
        const QStringList shown = together.rows();
        // The names differ in case alone and compare as equal, so the order of arrival has to
        // survive the change.
        EXPECT_LT(shown.indexOf(QStringLiteral("amy")), shown.indexOf(QStringLiteral("Amy")));
    }
}

} // namespace
