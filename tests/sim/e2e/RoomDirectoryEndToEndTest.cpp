// The room directory through the real gateway and room browser against the simulated service:
// the category tree, a subcategory's rooms and their records in chunks, a search, count refreshes.

#include "core/rooms/IFilter.h"
#include "core/rooms/IInfo.h"
#include "core/rooms/RoomBrowser.h"
#include "core/router/Router.h"
#include "data/rooms/RoomDirectoryGateway.h"
#include "domain/UrlProcessor.h"
#include "duzi/base/Reply.h"
#include "tests/support/sim/SimFixture.h"

#include <gtest/gtest.h>

#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QSignalSpy>
#include <QTest>

#include <algorithm>
#include <limits>
#include <optional>

namespace {

using brevont::domain::RoomId;

// Queries a room browser that has only a router and a directory gateway, with no session, user or
// room manager. The tests turn each asynchronous reply into an optional value by running the event
// loop, then compare it with the simulated directory. The service's request log shows what was
// cached and how look-ups were split. Addresses pass through unchanged, since the router is
// pointed straight at the simulated service.
class DirectoryUrlsAsGiven : public brevont::domain::UrlProcessor
{
public:
    QUrl process(const QUrl& url) const override { return url; }
};

template <typename T> std::optional<T> directoryAwait(duzi::base::Reply<T>* reply)
{
    QObject context;
    bool done = false;
    std::optional<T> value;
    reply->subscribe(&context, [&](duzi::base::Reply<T>* r) {
        done = true;
        // A failed reply also ends the wait but leaves the value empty, so callers see no value. A
        // reply that does not come within 15 seconds adds a test failure too.
        if (r->hasValue())
            value = r->value();
    });
    if (!QTest::qWaitFor([&] { return done; }, 15000))
        ADD_FAILURE() << "no answer";
    return value;
}

class RoomDirectoryEndToEnd : public sim::testing::SimFixture
{
protected:
    void SetUp() override
    {
        SimFixture::SetUp();
        if (HasFatalFailure())
            return;
        router = std::make_shared<core::Router>(nullptr, nullptr, nullptr, std::make_shared<DirectoryUrlsAsGiven>());
        router->setRuntimeOverride(QJsonObject {
            { "client", QJsonObject { { "rooms_browser_paginator_chunk_size", 25 } } },
            { "bootstrap", QJsonObject { { "livesearch_url", sim().baseUrl() } } },
        });
        directory = std::make_shared<brevont::data::RoomDirectoryGateway>(router, nullptr, nullptr);
        directory->setNetworkAccessManager(std::make_shared<QNetworkAccessManager>());
        browser = std::make_unique<core::rooms::RoomBrowser>(nullptr, nullptr, nullptr, router.get());
        browser->setDirectoryGateway(directory);
    }

    void TearDown() override
    {
        // The browser goes first because it holds a bare pointer to the router.
        browser.reset();
        directory.reset();
        router.reset();
        SimFixture::TearDown();
    }

    // The ids asked per look-up, smallest first (requests are recorded as they are answered).
    QVector<int> lookUpSizes()
    {
        QVector<int> sizes;
        for (const sim::RecordedRequest& r : sim().recorder().requests()) {
            // The ids follow the prefix, separated by commas, so a request ending in "1,2,3"
            // counts as 3.
            if (r.name.startsWith(QLatin1String("GET /brevont/groups/v1/ids/")))
                sizes << r.name.mid(int(strlen("GET /brevont/groups/v1/ids/"))).split(QLatin1Char(',')).size();
        }
        // Look-ups can be answered in a varying order; sorting makes the comparison independent of
        // it.
        std::sort(sizes.begin(), sizes.end());
        return sizes;
    }

    int treeRequests()
    {
        int count = 0;
        for (const sim::RecordedRequest& r : sim().recorder().requests())
            count += r.name == QLatin1String("GET /brevont/groups/categories");
        return count;
    }

    std::shared_ptr<core::Router> router;
    std::shared_ptr<brevont::data::RoomDirectoryGateway> directory;
    std::unique_ptr<core::rooms::RoomBrowser> browser;
};

TEST_F(RoomDirectoryEndToEnd, NewUserFindsTheLobbysRoomsPageByPage)
{
    const auto tree = directoryAwait(browser->categories());
    ASSERT_TRUE(tree.has_value());
    QVector<int> ids;
    for (const auto& c : tree->categories)
        ids << c->id;
    EXPECT_TRUE(ids.contains(2250));
    EXPECT_FALSE(ids.contains(2400)) << "a virtual category reached the tree";
    const auto lobby = directoryAwait(browser->subcategory(2250, 400));
    ASSERT_TRUE(lobby.has_value());
    EXPECT_EQ(lobby->name, QStringLiteral("Lobby"));
    EXPECT_EQ(lobby->roomCount, 60);
    // Answered from the cache.
    directoryAwait(browser->categories());
    // One request has served both calls for the categories and the subcategory look-up between
    // them.
    EXPECT_EQ(treeRequests(), 1);

    // Everything, adult rooms too, then with the default filters (adult rooms hidden).
    browser->adultFilter()->setEnabled(false);
    // With the filter off this is the full set of 60, the same number as the subcategory's room
    // count, and the measure for the filtered list below.
    const auto all = directoryAwait(browser->subcategoryRooms(2250, 400, 0, false));
    ASSERT_TRUE(all.has_value());
    EXPECT_EQ(all->size(), 60u);
    browser->adultFilter()->setEnabled(true);
    // This list, asked for with 1 and true, is the one whose order and contents are checked at the
    // end of the test.
    const auto shown = directoryAwait(browser->subcategoryRooms(2250, 400, 1, true));
    ASSERT_TRUE(shown.has_value());
    EXPECT_LT(shown->size(), all->size());

    QVector<RoomId> asked(all->begin(), all->end());
    const auto infos = directoryAwait(browser->roomInfos(asked));
    ASSERT_TRUE(infos.has_value());
    // 60 ids in chunks of 25 make look-ups of 25, 25 and 10, which sort to 10, 25, 25.
    EXPECT_EQ(lookUpSizes(), (QVector<int> { 10, 25, 25 }));
    ASSERT_EQ(infos->size(), 60);
    QStringList names;
    for (const auto& info : *infos)
        names << info->name();
    // Names come as plain text, markup and all.
    EXPECT_TRUE(names.contains(QStringLiteral("<b>X</b><a href=\"brevont://exit\">y</a>")));
    EXPECT_TRUE(names.contains(QStringLiteral("Lobby Room 1")));
    EXPECT_TRUE(names.contains(QStringLiteral("Lobby Room 56")));

    // Members descending, without empty rooms and without adult ones.
    int previous = std::numeric_limits<int>::max();
    for (const RoomId& id : *shown) {
        // Needs no wait, because the records of all 60 rooms were fetched above.
        const auto info = browser->roomInfo(id);
        ASSERT_TRUE(info);
        EXPECT_LE(info->memberCount(), previous);
        EXPECT_GT(info->memberCount(), 0);
        EXPECT_NE(info->rating(), 2);
        previous = info->memberCount();
    }
}

TEST_F(RoomDirectoryEndToEnd, SearchMatchesNamesAndCountsRefresh)
{
    // The spaces around the word and its capitals must not affect the match.
    const auto found = directoryAwait(browser->searchRooms(QStringLiteral("  QUIET   "), 0, false));
    ASSERT_TRUE(found.has_value());
    QVector<int> tables;
    for (const RoomId& id : *found)
        tables << id.tableId();
    EXPECT_EQ(tables, (QVector<int> { 6911, 6912, 6913 }));
    const auto quoted = directoryAwait(browser->searchRooms(QStringLiteral("say \"hi\""), 2, true));
    // Quotation marks in the search must still give a proper answer. An empty list has a value,
    // whereas a failed request would have none.
    ASSERT_TRUE(quoted.has_value());
    EXPECT_TRUE(quoted->empty());

    // Loads the tree first, so that the browser has the old count of 60 to compare with the
    // refreshed one.
    directoryAwait(browser->categories());
    // Set up before the refresh so that the signal cannot be missed.
    QSignalSpy counts(browser.get(), &core::rooms::RoomBrowser::roomCountChanged);
    EXPECT_EQ(sim().control(QStringLiteral("roomcount"), QStringLiteral("2250 400 61")).left(6), QStringLiteral("subcat"));
    browser->refreshRoomCounts(2250);
    ASSERT_TRUE(counts.wait(15000));
    // The signal carries category, subcategory and new count, here 61 after the control command
    // raised it from 60.
    EXPECT_EQ(counts.at(0), (QList<QVariant> { 2250, 400, 61 }));
}

} // namespace
