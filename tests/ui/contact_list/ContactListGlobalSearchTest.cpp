#include "tests/ui/contact_list/ContactListTestDoubles.h"

#include "support/LogCapture.h"
#include "support/QtPrinters.h"
#include "ui/contact_list/ContactListGlobalSearch.h"

#include <QElapsedTimer>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

using namespace ui::contact_list;

namespace {

struct GlobalSearchFixture
{
    int searches() const { return world.gateway->calls.count(QStringLiteral("searchForUser")); }
    void answer(
        const std::vector<std::tuple<QString, brevont::domain::UserId, brevont::domain::UserOnlineStatus>>&
            hits)
    {
        emit world.gateway->searchForUsersResultReceived(hits);
    }

    contactlisttest::ContactWorld world;
    ContactListGlobalSearch search { &world.zuls };
};

TEST(ContactListGlobalSearchTest, TypingAloneNeverSearchesAndTheButtonSearchesAtOnce)
{
    GlobalSearchFixture f;
    // The one way a search can come later: with no delay running, none will.
    auto* delay = f.search.findChild<QTimer*>(QStringLiteral("directorySearchDelay"));
    ASSERT_TRUE(delay);
    EXPECT_EQ(delay->interval(), 1000);
    QSignalSpy started(&f.search, &ContactListGlobalSearch::searchInBrevontDirectoryStarted);
    f.search.setSearchText(QStringLiteral("al"));
    EXPECT_FALSE(delay->isActive()) << "typing alone waits for nothing";
    EXPECT_EQ(f.searches(), 0);
    f.search.searchInDirectory();
    EXPECT_EQ(started.count(), 1);
    EXPECT_EQ(f.searches(), 1);

    // Later keystrokes search again a second after the last one; the same text does nothing. Time
    // passes between the keystrokes with no event handled, so the first delay cannot run out in
    // between however loaded the machine is; a delay not started again would then run out at once.
    f.search.setSearchText(QStringLiteral("ali"));
    QTest::qSleep(600);
    f.search.setSearchText(QStringLiteral("alic"));
    QElapsedTimer sinceLastKeystroke;
    sinceLastKeystroke.start();
    ASSERT_TRUE(QTest::qWaitFor([&] { return f.searches() > 1; }, 10000));
    // Coarse timers may come up to 5% early.
    EXPECT_GE(sinceLastKeystroke.elapsed(), 900);
    EXPECT_EQ(f.searches(), 2);
    EXPECT_FALSE(delay->isActive()) << "one search for the two keystrokes";
    f.search.setSearchText(QStringLiteral("alic"));
    EXPECT_FALSE(delay->isActive()) << "the same text waits for nothing";
    EXPECT_EQ(f.searches(), 2);

    // Clearing stops the pending search and deactivates.
    f.search.setSearchText(QStringLiteral("alice"));
    EXPECT_TRUE(delay->isActive());
    f.search.setSearchText(QString());
    EXPECT_FALSE(f.search.isActive());
    EXPECT_FALSE(delay->isActive());
    f.search.setSearchText(QStringLiteral("bob"));
    EXPECT_FALSE(delay->isActive()) << "after clearing, typing alone searches nothing";
    EXPECT_EQ(f.searches(), 2);
}

TEST(ContactListGlobalSearchTest, ResultsComeAndGoWithTheManager)
{
    GlobalSearchFixture f;
    f.world.addRecent(5, QStringLiteral("frank"));
    QSignalSpy added(&f.search, &ContactListGlobalSearch::globalSearchResultsAdded);
    QSignalSpy removed(&f.search, &ContactListGlobalSearch::globalSearchResultsRemoved);
    QSignalSpy finished(&f.search, &ContactListGlobalSearch::searchInBrevontDirectoryFinished);
    f.search.setSearchText(QStringLiteral("fr"));
    f.search.searchInDirectory();
    f.answer({ { QStringLiteral("Fred"), 40, brevont::domain::UserOnlineStatus::Online },
        { QStringLiteral("frank"), 5, brevont::domain::UserOnlineStatus::Offline } });
    ASSERT_TRUE(QTest::qWaitFor([&] { return finished.count() > 0; }, 1000));
    EXPECT_EQ(f.search.results(), QSet<brevont::domain::UserId>({ 40, 5 }));
    EXPECT_GE(added.count(), 1);

    // A new text drops the earlier results at once.
    f.search.setSearchText(QStringLiteral("fre"));
    EXPECT_TRUE(f.search.results().isEmpty());
    EXPECT_GE(removed.count(), 1);
}

TEST(ContactListGlobalSearchTest, AFailedSearchEndsLikeAFinishedOneAndIsLogged)
{
    GlobalSearchFixture f;
    testsupport::LogCapture log;
    QSignalSpy finished(&f.search, &ContactListGlobalSearch::searchInBrevontDirectoryFinished);
    emit f.world.zuls.searchFailed();
    emit f.world.zuls.searchFinished();
    EXPECT_EQ(finished.count(), 2);
    EXPECT_TRUE(log.text().contains(QStringLiteral("[ContactList] directory search failed")));
}

} // namespace
