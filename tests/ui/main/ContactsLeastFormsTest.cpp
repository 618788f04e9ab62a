// The contact manager and the contact list as the main window uses them: users learned from the
// user-information service, roles dropped one by one, the contact requests, and the list filtered
// by the own-user panel's pattern.

#include "MainShellFixture.h"

#include "domain/UserGeneralInfo.h"
#include "ui/contact_list/ContactListWidgetController.h"

#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QTest>

#include <optional>

namespace {

TEST(ZulManagerLeastForm, LearnsUsersAndDropsThemWhenNoRoleIsLeft)
{
    mainshelltest::MainShellServices fixture;
    auto& zuls = *fixture.zuls;
    // The spies live through the whole test, so their counts add up: buddyRemoved must still be 0
    // after user 43 leaves the recent list and becomes 1 with user 42.
    QSignalSpy added(&zuls, &core::managers::ZulManager::buddiesAdded);
    QSignalSpy removedFromRecents(&zuls, &core::managers::ZulManager::contactRemovedFromRecents);
    QSignalSpy removed(&zuls, &core::managers::ZulManager::buddyRemoved);

    // Stays empty until the reply arrives, which keeps "no answer yet" apart from an answer
    // without a value.
    std::optional<bool> known;
    QObject context;
    zuls.queryUser(42)->subscribe(&context, [&](duzi::base::Reply<int>* r) { known = r->hasValue(); });
    brevont::domain::UserGeneralInfo info;
    info.userId = 42;
    info.nickname = QStringLiteral("dora");
    // Plays the service's answer. The query was subscribed before this, so its reply can finish
    // with the user who arrives here.
    emit fixture.gateway->multiUsersGeneralInfoReceived({ info });
    QTRY_VERIFY(known.has_value());
    EXPECT_TRUE(*known);
    ASSERT_TRUE(zuls.findZul(42));
    EXPECT_EQ(zuls.findZul(42)->nickname(), "dora");
    EXPECT_TRUE(zuls.findZul(42)->isRecent());
    EXPECT_EQ(added.count(), 1);

    // A contact that is also a recent conversation stays after leaving the recent list.
    zuls.addUser(43, QStringLiteral("eve"), core::IZul::ZulRole | core::IZul::RecentRole);
    zuls.removeFromRecents(43);
    EXPECT_EQ(removedFromRecents.count(), 1);
    EXPECT_EQ(removed.count(), 0);
    EXPECT_TRUE(zuls.findZul(43)->isZul());
    // User 42 was learned as a recent conversation only. Taking that role away leaves none, so the
    // user is dropped altogether, unlike 43, who is still a contact.
    zuls.removeFromRecents(42);
    EXPECT_EQ(removed.count(), 1);
    EXPECT_EQ(removed.last().at(0).toInt(), 42);
    EXPECT_FALSE(zuls.findZul(42));

    zuls.watchUser(7);
    zuls.removeZul(7);
    zuls.addZulByInviteCode(QString()); // nothing to send
    zuls.searchUsers(QStringLiteral("  do "));
    // The filter keeps the order of the calls and leaves out others such as the query's. The list
    // has no addBuddyByInviteCode, which shows that the empty code was not sent.
    EXPECT_EQ(fixture.gateway->calls.filter(
                  QRegularExpression("watchUID|forgetUID|addBuddyByInviteCode|searchForUser")),
        (QStringList { "watchUID", "forgetUID", "searchForUser" }));
}

TEST(ContactListLeastForm, FiltersByThePatternAndSearchesTheDirectory)
{
    mainshelltest::MainShellServices fixture;
    // Both users exist before the list is built, so the first check covers its initial filling.
    // User 3 further down covers the update of a living list.
    fixture.zuls->addUser(1, QStringLiteral("Alice"), core::IZul::ZulRole);
    fixture.zuls->addUser(2, QStringLiteral("bob"), core::IZul::ZulRole);
    ui::contact_list::ContactListWidgetController list(nullptr, nullptr);
    EXPECT_EQ(list.shownNames(), (QStringList { "Alice", "bob" }));
    // The pattern ignores case: "AL" finds "Alice" and leaves out "bob".
    list.setSearchText(QStringLiteral("AL"));
    EXPECT_EQ(list.shownNames(), QStringList { "Alice" });

    QSignalSpy started(&list, &ui::contact_list::ContactListWidgetController::searchBrevontDirectoryStarted);
    list.startDirectorySearch();
    EXPECT_EQ(started.count(), 1);
    EXPECT_TRUE(list.isSearchingDirectory());
    EXPECT_TRUE(fixture.gateway->calls.contains(QStringLiteral("searchForUser")));
    // Clearing the pattern does two things: it ends the directory search and brings both contacts
    // back.
    list.setSearchText(QString());
    EXPECT_FALSE(list.isSearchingDirectory());
    EXPECT_EQ(list.shownNames().size(), 2);

    fixture.zuls->addUser(3, QStringLiteral("carl"), core::IZul::ZulRole);
    // The list may take in a new user only on the next pass of the event loop, so the events are
    // run before counting.
    QCoreApplication::processEvents();
    EXPECT_EQ(list.shownNames().size(), 3) << "new users appear";
}

} // namespace
