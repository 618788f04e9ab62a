// The directory's category tree, room lists and content filters as the room browser keeps them:
// answers in the order the fake directory gives them, never inside the call.
#include "core/rooms/IFilter.h"
#include "core/rooms/IInfo.h"
#include "core/rooms/Info.h"
#include "core/rooms/RoomBrowser.h"
#include "core/router/Router.h"
#include "core/session/MyUserInfo.h"
#include "core/session/SessionState.h"
#include "domain/session/MyUserInfoData.h"
#include "tests/core/rooms/FakeRoomDirectoryGateway.h"
#include "tests/core/router/RouterFakes.h"
#include "tests/core/session/FakeServerGateway.h"
#include "tests/core/session/FakeSessionSettings.h"
#include "tests/support/LogCapture.h"

#include <QJsonObject>
#include <QPointer>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <optional>

using brevont::domain::RoomCategoryTree;
using brevont::domain::RoomId;

namespace {

// Waits for a reply; its value, or nothing when it completed without one.
template <typename T> std::optional<T> browserOutcome(duzi::base::Reply<T>* reply)
{
    std::optional<T> value;
    bool done = false;
    QObject context;
    // The callback writes to locals of this function, so its context object is a local too and
    // ends with the call.
    reply->subscribe(&context, [&](duzi::base::Reply<T>* r) {
        done = true;
        if (r->hasValue())
            value = r->value();
    });
    // Holds for cached answers as well: a caller must be able to subscribe after the call returns
    // without missing the result.
    EXPECT_FALSE(done) << "completed inside the call";
    EXPECT_TRUE(QTest::qWaitFor([&] { return done; }, 5000));
    return value;
}

// Installer options enter through the environment at construction, so they are fixed for the
// router's lifetime, unlike values given later through setRuntimeOverride.
std::unique_ptr<core::Router> routerWithInstallerWords(const QStringList& words)
{
    core::RouterEnvironment env;
    env.installerOptions = core::InstallerOptions(words);
    return std::make_unique<core::Router>(std::make_shared<routertest::FakeLocalConfig>(),
        std::make_shared<routertest::FakeGateway>(), std::make_shared<routertest::FakeSettings>(),
        std::make_shared<routertest::FakeUrlProcessor>(), env);
}

class RoomBrowserCategoriesTest : public ::testing::Test
{
protected:
    // Comes first in a test, as router and browser are null until then. The browser takes whatever
    // directory is current, so a test wanting a fresh one replaces it before calling this.
    void makeBrowser(const QStringList& installerWords = {})
    {
        router = routerWithInstallerWords(installerWords);
        browser = std::make_unique<core::rooms::RoomBrowser>(nullptr, &sessionState, &myUserInfo, router.get());
        browser->setDirectoryGateway(directory);
    }

    // Plays the server reporting the user's own record. std::nullopt leaves a flag unset, which
    // differs from false: false denies the rooms.
    void userFlags(std::optional<bool> adult, std::optional<bool> restricted)
    {
        brevont::domain::MyUserInfoData data;
        data.adultRoomsAllowed = adult;
        data.restrictedRoomsAllowed = restricted;
        emit userGateway->myInfoChanged(data);
    }

    std::shared_ptr<sessiontest::FakeServerGateway> userGateway = std::make_shared<sessiontest::FakeServerGateway>();
    core::MyUserInfo myUserInfo { userGateway, std::make_shared<sessiontest::FakeSessionSettings>() };
    core::SessionState sessionState { nullptr };
    std::shared_ptr<FakeRoomDirectoryGateway> directory = std::make_shared<FakeRoomDirectoryGateway>();
    std::unique_ptr<core::Router> router;
    // Declared last so that it is destroyed first, while the router, session state and user info
    // it was given still exist.
    std::unique_ptr<core::rooms::RoomBrowser> browser;
};

// Lists top-level categories only, in tree order; subcategories are not visited.
std::vector<int> idsOf(const RoomCategoryTree& tree)
{
    std::vector<int> ids;
    for (const auto& c : tree.categories)
        ids.push_back(c->id);
    return ids;
}

TEST_F(RoomBrowserCategoriesTest, TreeIsFetchedOnceThenAnsweredFromTheCache)
{
    makeBrowser();
    auto* first = browser->categories();
    auto* second = browser->categories();
    ASSERT_EQ(directory->pendingTrees.size(), 2); // overlapping first calls each ask
    // The later request answers first; the earlier answer arriving afterwards does not replace it.
    directory->answerTree(1, makeDirectoryTree({ 2, 3 }));
    EXPECT_EQ(idsOf(*browserOutcome(second)), (std::vector<int> { 2, 3 }));
    directory->answerTree(0, makeDirectoryTree({ 1 }));
    // The first caller gets the tree that was cached in the meantime, not the { 1 } its own
    // request brought back, so both callers see the same categories.
    EXPECT_EQ(idsOf(*browserOutcome(first)), (std::vector<int> { 2, 3 }));

    const auto cached = browserOutcome(browser->categories());
    // No new request is pending, which shows that the third call was served from the cache.
    EXPECT_TRUE(directory->pendingTrees.isEmpty());
    EXPECT_EQ(idsOf(*cached), (std::vector<int> { 2, 3 }));
}

TEST_F(RoomBrowserCategoriesTest, AnswersStillWaitingFailWhenTheBrowserGoes)
{
    makeBrowser();
    QObject receiver;
    QStringList outcomes;
    auto record = [&outcomes](const char* name) {
        // The name is captured by value because the outer parameter is gone once record returns;
        // outcomes is shared by reference so all callbacks fill one list.
        return [&outcomes, name](duzi::base::BaseReply* r) {
            outcomes << QStringLiteral("%1:%2").arg(QLatin1String(name), r->hasValue() ? "value" : "failed");
        };
    };
    // This reply gets no subscriber. QPointer turns null when the object is deleted, which is how
    // the test sees that it is not leaked.
    QPointer<duzi::base::BaseReply> tree = browser->categories();
    browser->categories()->subscribe(&receiver, record("tree"));
    browser->category(2)->subscribe(&receiver, record("category"));
    browser->subcategory(2, 21)->subscribe(&receiver, record("subcategory"));
    // All four replies are still waiting for a tree here. The three with a subscriber must report
    // failure, and they do so from the event loop, after the browser has gone.
    browser.reset();
    QTRY_COMPARE(outcomes.size(), 3);
    // Sorted because the order in which waiting replies fail is not part of what is checked.
    outcomes.sort();
    EXPECT_EQ(outcomes, (QStringList { "category:failed", "subcategory:failed", "tree:failed" }));
    // Nobody listened to the first one: it still goes.
    QTRY_VERIFY(tree.isNull());
    // The directory answering afterwards reaches no one.
    while (!directory->pendingTrees.isEmpty())
        directory->answerTree(0, makeDirectoryTree({ 2 }));
    // Runs the events already queued, so an outcome delivered by mistake would show up in the
    // count.
    QTest::qWait(0);
    EXPECT_EQ(outcomes.size(), 3);
}

TEST_F(RoomBrowserCategoriesTest, EmptyTreeIsNotCachedAndIsAskedAgain)
{
    makeBrowser();
    auto* reply = browser->categories();
    directory->answerTree(0, RoomCategoryTree());
    // An empty tree is still a value for the caller; it is only kept out of the cache.
    EXPECT_TRUE(browserOutcome(reply)->categories.empty());
    browser->categories();
    // With the first request answered, one pending request means the second call asked again.
    EXPECT_EQ(directory->pendingTrees.size(), 1);
    directory->answerTree(0, RoomCategoryTree());
}

TEST_F(RoomBrowserCategoriesTest, AnswerFromBeforeASignOutIsNotCached)
{
    makeBrowser();
    auto* early = browser->categories();
    // The sign-out falls between the request and its answer, the moment at which a tree of the old
    // session could slip into the cache.
    emit sessionState.loggedOut(QString());
    directory->answerTree(0, makeDirectoryTree({ 1 }));
    // Only waits until the reply has settled; whether it carries a value does not matter here.
    browserOutcome(early);
    browser->categories();
    EXPECT_EQ(directory->pendingTrees.size(), 1) << "the old account's tree was cached";
    directory->answerTree(0, RoomCategoryTree());
}

TEST_F(RoomBrowserCategoriesTest, CategoryAndSubcategoryLookups)
{
    makeBrowser();
    // Nothing is cached yet, so the lookup has to fetch the tree before it can search it.
    auto* seven = browser->category(7);
    ASSERT_EQ(directory->pendingTrees.size(), 1); // fetched first
    directory->answerTree(0, makeDirectoryTree({ 5, 7 }));
    EXPECT_EQ(browserOutcome(seven)->id, 7);

    // An empty subcategory selects category(), otherwise subcategory() is called. An expectedId of
    // 0 marks an id that is not found, and a null warning means that nothing may be logged.
    struct Case
    {
        int category;
        std::optional<int> subcategory;
        int expectedId;
        const char* warning;
    };
    // Category 51 fails because category() searches the top level only, which holds 5 and 7. The
    // last case asks for 51 below 7, whereas 72 below 7 is found.
    const Case cases[] = {
        { 5, std::nullopt, 5, nullptr },
        { 51, std::nullopt, 0, "Category 51  does not exist." },
        { 7, 72, 72, nullptr },
        { 7, 51, 0, "Subcategory ( 7   51 ) does not exist." },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expectedId);
        // A new capture for each case, so a warning from the case before cannot satisfy or spoil
        // this one.
        testsupport::LogCapture log;
        const auto found = c.subcategory ? browserOutcome(browser->subcategory(c.category, *c.subcategory))
                                         : browserOutcome(browser->category(c.category));
        // An unknown id is no failed reply: it completes with a value whose id is 0, so callers
        // must look at the id.
        ASSERT_TRUE(found.has_value());
        EXPECT_EQ(found->id, c.expectedId);
        if (c.warning)
            EXPECT_TRUE(log.contains(QString::fromLatin1(c.warning))) << log.text().toStdString();
        else
            EXPECT_FALSE(log.contains(QStringLiteral("does not exist")));
    }
}

TEST_F(RoomBrowserCategoriesTest, RefreshedCountsSignalOncePerChangeAndShowThroughOlderTrees)
{
    makeBrowser();
    QSignalSpy counts(browser.get(), &core::rooms::RoomBrowser::roomCountChanged);
    auto* reply = browser->categories();
    directory->answerTree(0, makeDirectoryTree({ 4 }));
    // Copying the tree copies shared pointers, not categories. Later count updates therefore show
    // in this copy too.
    const RoomCategoryTree held = *browserOutcome(reply);

    using Category = RoomCategoryTree::Category;
    // Three kinds of answer for category 4: subcategory 41 with the count it already has, 42 with
    // a new count of 9, and 99, which the tree does not contain. Only 42 may signal.
    auto same = QSharedPointer<Category>::create();
    same->id = 41;
    same->roomCount = 1;
    auto changed = QSharedPointer<Category>::create();
    changed->id = 42;
    changed->roomCount = 9;
    auto unknown = QSharedPointer<Category>::create();
    unknown->id = 99;
    unknown->roomCount = 3;
    browser->refreshRoomCounts(4);
    EXPECT_EQ(directory->categoryAsked, QVector<int> { 4 });
    directory->answerCategory(0, { same, changed, unknown });
    ASSERT_TRUE(QTest::qWaitFor([&] { return counts.count() > 0; }, 5000));
    // The wait above ends at the first signal; one more pass of the event loop lets a surplus one
    // arrive before the count is checked.
    QTest::qWait(0);
    ASSERT_EQ(counts.count(), 1);
    // The arguments are the parent category, the subcategory and its new count.
    EXPECT_EQ(counts.at(0), (QList<QVariant> { 4, 42, 9 }));
    EXPECT_EQ(held.categories[0]->subcategories[1]->roomCount, 9);

    // After a lost connection the cache is gone and a late count changes nothing.
    browser->refreshRoomCounts(4);
    // This comes while the refresh is in flight. The second refresh below is asked when no tree is
    // cached, so both orders are covered.
    emit sessionState.connectionLost();
    changed->roomCount = 10;
    directory->answerCategory(0, { changed });
    browser->refreshRoomCounts(4);
    directory->answerCategory(0, { changed });
    // No signal is expected, so there is nothing to wait for but time.
    QTest::qWait(20);
    EXPECT_EQ(counts.count(), 1);
}

TEST_F(RoomBrowserCategoriesTest, RoomListsCarryTheFiltersRatingExclusion)
{
    struct Case
    {
        bool adultAllowed;
        bool adultSwitch;
        bool restrictedSwitch;
        bool hideEmpty;
        const char* exclusion;
    };
    // N is sent while the adult filter is in force and R while the restricted one is, joined as
    // "NR" when both are. In the last row the adult switch is off, yet N remains because the user
    // is not allowed those rooms.
    const Case cases[] = {
        { true, true, true, false, "NR" },
        { true, true, false, true, "N" },
        { true, false, false, false, "" },
        { false, false, false, false, "N" }, // not allowed: in force whatever the switch says
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.exclusion);
        // Gives each case an empty request list, so exactly two requests can be expected below.
        directory = std::make_shared<FakeRoomDirectoryGateway>();
        makeBrowser();
        userFlags(c.adultAllowed, true);
        browser->adultFilter()->setEnabled(c.adultSwitch);
        browser->restrictedFilter()->setEnabled(c.restrictedSwitch);
        auto* search = browser->searchRooms(QStringLiteral("  Night "), 2, c.hideEmpty);
        auto* lobby = browser->subcategoryRooms(2250, 400, 1, c.hideEmpty);
        ASSERT_EQ(directory->listRequests.size(), 2);
        for (const auto& request : directory->listRequests) {
            EXPECT_EQ(request.excludeRating, QString::fromLatin1(c.exclusion));
            // The request says whether to include empty rooms, the opposite of the hideEmpty
            // argument.
            EXPECT_EQ(request.empty, !c.hideEmpty);
        }
        // The search term travels as typed, with its outer spaces.
        EXPECT_EQ(directory->listRequests[0].term, QStringLiteral("  Night "));
        EXPECT_EQ(directory->listRequests[0].sort, 2);
        EXPECT_EQ(directory->listRequests[1].categoryId, 2250);
        EXPECT_EQ(directory->listRequests[1].subCategoryId, 400);
        directory->answerList(0, { RoomId::fromTableId(5001) });
        EXPECT_EQ(browserOutcome(search)->size(), 1u);
        // Index 0 again: the search request left the list when it was answered, so the lobby
        // request has moved up.
        directory->answerList(0, {});
        // A list without rooms is a valid answer, not a failure.
        EXPECT_TRUE(browserOutcome(lobby)->empty());
    }
}

TEST_F(RoomBrowserCategoriesTest, AdultFilterDecisions)
{
    makeBrowser();
    core::rooms::IFilter* adult = browser->adultFilter();
    userFlags(true, true);
    adult->setEnabled(true);
    // While the user is allowed adult rooms, category 9999 stays visible even with the filter on;
    // it is refused further down, once the permission is gone.
    EXPECT_TRUE(adult->acceptsCategory(9999));
    // The decision rests on the pair: subcategory 800 is refused below 2900 and 2910 but accepted
    // below 2250.
    EXPECT_FALSE(adult->acceptsSubcategory(2900, 800));
    EXPECT_FALSE(adult->acceptsSubcategory(2910, 800));
    EXPECT_TRUE(adult->acceptsSubcategory(2250, 800));
    // Same category and subcategory as in the next check, so the third argument alone decides: 2
    // is refused, 1 passes.
    EXPECT_FALSE(adult->accepts(2250, 400, 2));
    EXPECT_TRUE(adult->accepts(2250, 400, 1));
    adult->setEnabled(false);
    EXPECT_TRUE(adult->accepts(2250, 400, 2));
    EXPECT_TRUE(adult->acceptsSubcategory(2900, 800));

    QSignalSpy changed(adult, &core::rooms::IFilter::changed);
    // The switch was turned off just before. Losing the permission overrides it and puts the
    // filter back in force, which is one change and one signal.
    userFlags(false, std::nullopt);
    EXPECT_EQ(changed.count(), 1);
    EXPECT_FALSE(adult->acceptsCategory(9999));
    EXPECT_FALSE(adult->accepts(9999, 1, 0));
    // In force but not available: the filter applies and the user has no say over it.
    EXPECT_TRUE(adult->isEnabled());
    EXPECT_FALSE(adult->isAvailable());
    userFlags(false, std::nullopt); // unchanged: no signal
    EXPECT_EQ(changed.count(), 1);
}

TEST_F(RoomBrowserCategoriesTest, AdultContentDisabledByTheInstallationStaysInForce)
{
    makeBrowser({ QStringLiteral("disable_adult_content") });
    core::rooms::IFilter* adult = browser->adultFilter();
    QSignalSpy changed(adult, &core::rooms::IFilter::changed);
    // Three attempts to lift the filter follow: a user record that allows adult rooms, a sign-out,
    // and the switch itself. None of them may win over the installer option.
    userFlags(true, true);
    emit sessionState.loggedOut(QString());
    adult->setEnabled(false);
    EXPECT_FALSE(adult->isAvailable());
    EXPECT_TRUE(adult->isEnabled());
    EXPECT_FALSE(adult->acceptsCategory(9999));
    EXPECT_FALSE(adult->accepts(1, 1, 2));
}

TEST_F(RoomBrowserCategoriesTest, RestrictedFilterFollowsTheUsersFlagAndSignOut)
{
    makeBrowser();
    userFlags(true, true);
    core::rooms::IFilter* restricted = browser->restrictedFilter();
    core::rooms::IFilter* adult = browser->adultFilter();
    EXPECT_TRUE(restricted->accepts(1, 1, 1));
    QSignalSpy changed(restricted, &core::rooms::IFilter::changed);
    // Only the restricted permission is withdrawn, which brings that filter into force with a
    // single signal.
    userFlags(std::nullopt, false);
    EXPECT_EQ(changed.count(), 1);
    EXPECT_FALSE(restricted->accepts(1, 1, 1));
    // The restricted filter judges by its own criterion and lets this room through, although its
    // third value, 2, is one the adult filter refuses.
    EXPECT_TRUE(restricted->accepts(9999, 800, 2));

    // Sign-out: the adult filter in force, the restricted one not; each signals only if it moved.
    adult->setEnabled(true);
    QSignalSpy adultChanged(adult, &core::rooms::IFilter::changed);
    emit sessionState.loggedOut(QString());
    EXPECT_EQ(adultChanged.count(), 0);
    // One signal came from the withdrawn flag, the second from the sign-out that lifts the filter.
    EXPECT_EQ(changed.count(), 2);
    EXPECT_FALSE(restricted->isEnabled());
    EXPECT_TRUE(adult->isEnabled());
}

TEST_F(RoomBrowserCategoriesTest, RoomInfosAskInChunksOfTheConfiguredSize)
{
    struct Case
    {
        std::optional<int> configured;
        QStringList sizes;
    };
    // Sixty rooms split as 25 + 25 + 10 by default. Zero and negative sizes fall back to that
    // default, while 40 gives 40 + 20.
    const Case cases[] = {
        { std::nullopt, { "25", "25", "10" } }, // nothing configured
        { 25, { "25", "25", "10" } },
        { 0, { "25", "25", "10" } },
        { -3, { "25", "25", "10" } },
        { 40, { "40", "20" } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.configured.value_or(-999));
        directory = std::make_shared<FakeRoomDirectoryGateway>();
        makeBrowser();
        // Set after the browser was built, so the size has to be read when rooms are asked for and
        // not in the constructor.
        if (c.configured)
            router->setRuntimeOverride(QJsonObject { { "client",
                QJsonObject { { "rooms_browser_paginator_chunk_size", *c.configured } } } });
        QVector<RoomId> ids;
        for (int n = 1; n <= 60; ++n) {
            ids.append(RoomId::fromTableId(6000 + n));
            brevont::domain::RoomInfoModel record;
            record.id = ids.back();
            record.name = QStringLiteral("Room %1").arg(n);
            directory->rooms.insert(6000 + n, record);
        }
        ids.append(RoomId::fromTableId(0)); // names no room: never asked
        testsupport::LogCapture log;
        const auto infos = browserOutcome(browser->roomInfos(ids));
        // Each request holds its ids joined by commas, so counting the parts gives the chunk sizes
        // in the order they were sent.
        QStringList sizes;
        for (const QString& asked : directory->asked)
            sizes << QString::number(asked.split(QLatin1Char(',')).size());
        EXPECT_EQ(sizes, c.sizes);
        // Split into whole ids first, as a plain text search for "0" would also hit ids such as
        // 6010.
        EXPECT_FALSE(directory->asked.join(QLatin1Char(',')).split(QLatin1Char(',')).contains(QStringLiteral("0")));
        ASSERT_TRUE(infos.has_value());
        // Sixty-one ids went in; the one that names no room has no entry in the result either.
        ASSERT_EQ(infos->size(), 60);
        // The first and last entries show that joining the chunks keeps the order of the request.
        EXPECT_EQ(infos->at(0)->name(), QStringLiteral("Room 1"));
        EXPECT_EQ(infos->at(59)->name(), QStringLiteral("Room 60"));
    }
}

TEST_F(RoomBrowserCategoriesTest, RoomRecordsArrivingAfterASignOutAreDropped)
{
    makeBrowser();
    brevont::domain::RoomInfoModel record;
    record.id = RoomId::fromTableId(5001);
    record.name = QStringLiteral("Lounge");
    directory->rooms.insert(5001, record);
    auto* reply = browser->roomInfos({ RoomId::fromTableId(5001) });
    // Signs out while the room request is still unanswered.
    emit sessionState.loggedOut(QString());
    EXPECT_FALSE(browserOutcome(reply).has_value());
    // Asking for the room again gives an info without a name, so the late record was not stored.
    EXPECT_TRUE(browser->roomInfo(RoomId::fromTableId(5001))->name().isEmpty()) << "the old account's room came back";
}

} // namespace

#include "tests/support/RecordingServerGateway.h"

namespace {

// Builds one visited-room record. The time is in milliseconds since the epoch, so small numbers
// such as 1000 and 2000 are enough to set the order.
brevont::domain::RoomInfoModel visitedRoom(const RoomId& id, const QString& name, qint64 atMs)
{
    brevont::domain::RoomInfoModel room;
    room.id = id;
    room.name = name;
    room.ownerNick = QStringLiteral("carol");
    room.ownerUid = 1003;
    room.lastVisited = QDateTime::fromMSecsSinceEpoch(atMs, Qt::UTC);
    return room;
}

TEST(RoomBrowserRecentlyVisited, ListFromTheServerNewestFirstAndCleared)
{
    auto gateway = std::make_shared<testsupport::RecordingServerGateway>();
    core::SessionState sessionState { nullptr };
    core::rooms::RoomBrowser browser(gateway, &sessionState);
    // Signing in is what makes the browser request the list; the test makes no call for it.
    emit sessionState.loggedIn(false);
    EXPECT_TRUE(gateway->calls.contains(QStringLiteral("getRoomsRecentlyVisited")));

    // An existing private room keeps its name; a new one takes the record's name and token.
    auto known = browser.sharedRoomInfo(RoomId::fromPrivateId(77));
    // Named before the server's list arrives, so "Renamed" in that list has something to overwrite
    // if the rule for private rooms breaks.
    known->setName(QStringLiteral("Kept"));
    QSignalSpy changed(&browser, &core::rooms::RoomBrowser::recentlyVisitedChanged);
    auto privateNew = visitedRoom(RoomId::fromPrivateId(78), QStringLiteral("Fresh"), 3000);
    privateNew.joinToken = QStringLiteral("token-78");
    // Deliberately not in time order: 1000, 2000, 3000, 2000. Sorting newest first puts room 78 in
    // front and the first table room last, with 77 ahead of 5002 at equal times.
    emit gateway->recentlyVisitedRoomsReceived({ visitedRoom(RoomId::fromTableId(5001), "Lounge", 1000),
        visitedRoom(RoomId::fromPrivateId(77), "Renamed", 2000), privateNew,
        visitedRoom(RoomId::fromTableId(5002), "Music", 2000) });
    // Four rooms in one answer give one signal, not one for each room.
    EXPECT_EQ(changed.count(), 1);
    QStringList names;
    for (const auto& info : browser.recentlyVisitedRooms())
        names << info->name();
    // Equal times keep the order the rooms were met in.
    EXPECT_EQ(names, (QStringList { "Fresh", "Kept", "Music", "Lounge" }));
    EXPECT_EQ(browser.joinToken(78), QStringLiteral("token-78"));
    EXPECT_TRUE(browser.roomInfo(RoomId::fromPrivateId(78))->isOnline());

    browser.clearRecentlyVisited();
    // Clearing takes effect locally at once, without waiting for an answer, and the server is told
    // as well.
    EXPECT_EQ(changed.count(), 2);
    EXPECT_TRUE(browser.recentlyVisitedRooms().isEmpty());
    EXPECT_TRUE(gateway->calls.contains(QStringLiteral("clearGroupsRecentlyVisited")));
}

} // namespace

namespace {

TEST(RoomBrowserSession, SignOutForgetsTheAccountsRoomsAndTokensConnectionLossOnlyItsLists)
{
    auto gateway = std::make_shared<testsupport::RecordingServerGateway>();
    core::SessionState sessionState { nullptr };
    core::rooms::RoomBrowser browser(gateway, &sessionState);
    auto lounge = browser.sharedRoomInfo(RoomId::fromTableId(5001));
    lounge->setFollowedByMe(true);
    lounge->setLastJoinedTimestamp(QDateTime::currentDateTimeUtc());
    browser.setJoinToken(78, QStringLiteral("token-78"));

    // Created after the room was marked as followed, so it counts only the reset caused by the
    // lost connection.
    QSignalSpy followed(lounge.data(), &core::rooms::IInfo::followedByMeChanged);
    emit sessionState.connectionLost();
    EXPECT_EQ(followed.count(), 1);
    EXPECT_FALSE(lounge->isFollowedByMe());
    EXPECT_TRUE(browser.recentlyVisitedRooms().isEmpty());
    // A lost connection resets the flag on the existing object, so whoever holds it keeps a live
    // room; the join token survives too.
    EXPECT_EQ(browser.roomInfo(RoomId::fromTableId(5001)), lounge);
    EXPECT_EQ(browser.joinToken(78), QStringLiteral("token-78"));

    emit sessionState.loggedOut(QString());
    EXPECT_TRUE(browser.favoriteRooms().isEmpty());
    EXPECT_TRUE(browser.joinToken(78).isEmpty());
    const QSharedPointer<core::rooms::IInfo> after = browser.roomInfo(RoomId::fromTableId(5001));
    // The test still holds the old object, so its address cannot be reused and a different pointer
    // proves that a new room was made.
    EXPECT_NE(after, lounge);
    // Both lookups return the same new object, so there is still one info per room after the
    // sign-out.
    EXPECT_EQ(browser.sharedRoomInfo(RoomId::fromTableId(5001)), after);
}

} // namespace
