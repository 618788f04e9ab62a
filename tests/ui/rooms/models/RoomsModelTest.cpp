// The directory's room list model over the real room browser and a scripted directory: lists in
// chunks, filters, stale answers, row roles and row changes.
#include "ui/rooms/models/ModelItem.h"
#include "ui/rooms/models/Paginator.h"
#include "ui/rooms/models/RoomsModel.h"

#include "core/Core.h"
#include "core/rooms/IFilter.h"
#include "core/rooms/Info.h"
#include "core/rooms/RoomBrowser.h"
#include "core/router/Router.h"
#include "domain/ProfilePictureRepositories.h"
#include "tests/core/rooms/FakeRoomDirectoryGateway.h"
#include "tests/core/router/RouterFakes.h"
#include "tests/support/LogCapture.h"
#include "tests/support/RecordingAnalytics.h"

#include <QAbstractItemModelTester>
#include <QJsonObject>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

using brevont::domain::RoomId;
using ui::rooms::models::ModelItem;
using ui::rooms::models::RoomsModel;
namespace roles = ui::rooms::models;

namespace {

// The tests drive a RoomsModel over a real RoomBrowser whose directory gateway records each list
// request and answers when a test calls answerList. The ids of an answer are then turned into rows
// chunk by chunk from the event loop, so tests wait with settled() and a row or request count
// before they look at rows. SetUp publishes the services through Core before it makes the model,
// and TearDown takes the model down before Core. The last test runs the Paginator alone, without
// the fixture.
class RoomsModelPictures : public brevont::domain::RoomProfilePictureRepository
{
public:
    std::optional<QUrl> profilePictureUrl(const brevont::domain::RoomId&) override { return std::nullopt; }
    QColor defaultImageColor(const brevont::domain::RoomId&) override { return {}; }
    // The pixmap takes the requested size and is filled because a new QPixmap has undefined
    // content. The picture role check needs a pixmap that is not null.
    brevont::domain::ProfilePicture profilePicture(const RoomId&, const QSize& size) override
    {
        QPixmap pixmap(size);
        pixmap.fill(Qt::darkCyan);
        return { pixmap, true, false };
    }
};

class RoomsModelTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Chunks of two make short lists span several chunks: five ids are fetched as 2, 2 and 1.
        router.setRuntimeOverride(
            QJsonObject { { "client", QJsonObject { { "rooms_browser_paginator_chunk_size", 2 } } } });
        browser = std::make_shared<core::rooms::RoomBrowser>();
        browser->setDirectoryGateway(directory);
        core::Core::init();
        core::Core::Services services;
        services.router = &router;
        services.roomBrowser = browser;
        services.analytics = analytics;
        services.roomProfilePictureRepository = pictures;
        // The services are published before the model is made, so whatever the model looks up
        // through Core is in place from its first call.
        core::Core::instance()->publish(services);
        model = std::make_unique<RoomsModel>(pictures);
        // Warning mode logs a contract violation instead of aborting the run. The log capture
        // keeps the text and TearDown turns it into a test failure.
        tester = std::make_unique<QAbstractItemModelTester>(
            model.get(), QAbstractItemModelTester::FailureReportingMode::Warning);
        // Five rooms in the directory; 7003 is adult.
        for (int n = 1; n <= 5; ++n) {
            // The member count equals the room's number, so 7001 has one member, and room 7003
            // alone gets a non-zero rating. Tests rely on both when they name expected rows.
            brevont::domain::RoomInfoModel record;
            record.id = RoomId::fromTableId(7000 + n);
            record.name = QStringLiteral("Room %1").arg(n);
            record.rating = n == 3 ? 2 : 0;
            record.memberCount = n;
            directory->rooms.insert(7000 + n, record);
        }
    }

    void TearDown() override
    {
        // The model tester reports a broken model contract as a warning.
        EXPECT_FALSE(log.contains(QStringLiteral("FAIL!"))) << log.text().toStdString();
        // The tester watches the model, so it goes first, and the model goes before the services
        // it was built on. A test that has already reset either one leaves nothing for these
        // resets to do.
        tester.reset();
        model.reset();
        core::Core::destroy();
    }

    static std::vector<RoomId> tables(std::initializer_list<int> ids)
    {
        std::vector<RoomId> out;
        for (int id : ids)
            out.push_back(RoomId::fromTableId(id));
        return out;
    }

    // A loading placeholder adds an entry of its own here, so the list equals the room titles only
    // once settled() holds.
    QStringList titles() const
    {
        QStringList out;
        for (int row = 0; row < model->rowCount(); ++row)
            out << model->index(row, 0).data(roles::TitleRole).toString();
        return out;
    }

    // Rows that are rooms once no chunk is loading.
    bool settled() const
    {
        // Only the last row is examined, since the placeholder stands at the end while a chunk
        // loads. An empty model also counts as settled, for instance just after a list is answered
        // and before its first chunk starts, so waits that expect rows pair this with a count.
        const int rows = model->rowCount();
        return rows == 0 || model->index(rows - 1, 0).data(roles::TypeRole).toInt() == ModelItem::Room;
    }

    // Declared first and therefore destroyed last, so the capture outlives the other members.
    testsupport::LogCapture log;
    // Core is given this router by plain pointer. As a fixture member it is still alive when
    // TearDown destroys Core.
    core::Router router { nullptr, nullptr, nullptr, std::make_shared<routertest::FakeUrlProcessor>() };
    std::shared_ptr<FakeRoomDirectoryGateway> directory = std::make_shared<FakeRoomDirectoryGateway>();
    std::shared_ptr<core::rooms::RoomBrowser> browser;
    // The analytics recorder writes through a pointer to this list, so the list must be declared
    // before it and outlive it.
    QStringList analyticsLog;
    std::shared_ptr<testsupport::RecordingAnalytics> analytics
        = std::make_shared<testsupport::RecordingAnalytics>(&analyticsLog);
    std::shared_ptr<RoomsModelPictures> pictures = std::make_shared<RoomsModelPictures>();
    std::unique_ptr<RoomsModel> model;
    std::unique_ptr<QAbstractItemModelTester> tester;
};

TEST_F(RoomsModelTest, ListsChunkByChunkAndLeavesOutFilteredRooms)
{
    // The spies are set up before the first load so that their counts cover the whole life of this
    // list.
    QSignalSpy started(model.get(), &RoomsModel::loadingStarted);
    QSignalSpy finished(model.get(), &RoomsModel::loadingFinished);
    QSignalSpy errors(model.get(), &RoomsModel::loadError);
    model->setSortCriteria(brevont::domain::RoomSortCriteria::MemberCount); // nothing listed yet
    EXPECT_TRUE(directory->listRequests.isEmpty());
    model->loadCategory(2250, 400);
    ASSERT_EQ(directory->listRequests.size(), 1);
    EXPECT_EQ(directory->listRequests[0].sort, 1);
    EXPECT_EQ(directory->listRequests[0].excludeRating, QStringLiteral("N"));
    EXPECT_TRUE(directory->listRequests[0].empty);
    // The argument is the position among the requests still unanswered, not an index into
    // listRequests. The two agree here because nothing has been answered yet.
    directory->answerList(0, tables({ 7001, 7002, 7003, 7004, 7005 }));

    // The first chunk comes by itself, with its placeholder row while it loads.
    ASSERT_TRUE(QTest::qWaitFor([&] { return model->rowCount() == 1; }, 5000));
    EXPECT_EQ(model->index(0, 0).data(roles::TypeRole).toInt(), ModelItem::LoadingIndicator);
    EXPECT_EQ(model->index(0, 0).data(Qt::DisplayRole).toString(), QStringLiteral(" type: 1"));
    // The placeholder has no room behind it, so its picture role gives an invalid variant rather
    // than an empty pixmap.
    EXPECT_FALSE(model->index(0, 0).data(roles::PictureRole).isValid());
    ASSERT_TRUE(QTest::qWaitFor([&] { return settled() && model->rowCount() == 2; }, 5000));
    EXPECT_EQ(titles(), (QStringList { "Room 1", "Room 2" }));
    // The directory notes one entry per chunk, with the ids joined by commas, so the size of this
    // list is the number of chunks requested.
    EXPECT_EQ(directory->asked, (QStringList { "7001,7002" }));

    // A second fetchMore while a chunk loads asks nothing more.
    ASSERT_TRUE(model->canFetchMore(QModelIndex()));
    // Both calls run before control returns to the event loop, so the second one meets a chunk
    // that is still loading.
    model->fetchMore(QModelIndex());
    model->fetchMore(QModelIndex());
    ASSERT_TRUE(QTest::qWaitFor([&] { return settled() && directory->asked.size() == 2; }, 5000));
    // A wrongly started third request would need the event loop to show up, so it gets a moment
    // before the count is checked again.
    QTest::qWait(10);
    EXPECT_EQ(directory->asked.size(), 2);
    EXPECT_EQ(titles(), (QStringList { "Room 1", "Room 2", "Room 4" })); // Room 3 is adult
    // The last chunk holds 7005 alone. Rooms 1, 2, 4 and 5 make four titles, yet canFetchMore
    // turns false because all five ids are used up: the position counts ids, not rows.
    model->fetchMore(QModelIndex());
    ASSERT_TRUE(QTest::qWaitFor([&] { return settled() && titles().size() == 4; }, 5000));
    EXPECT_FALSE(model->canFetchMore(QModelIndex()));
    // The start is signalled once for the list and the finish once per chunk, here three times for
    // 2, 2 and 1 ids.
    EXPECT_EQ(started.count(), 1);
    EXPECT_EQ(finished.count(), 3);
    EXPECT_EQ(errors.count(), 0);
}

TEST_F(RoomsModelTest, ChunkFilteredAwayWhollyFetchesTheNextOne)
{
    model->loadCategory(1, 2);
    // The chunks are {7003, 7003} and {7001}. The first leaves no row after the rating filter, and
    // the test makes no fetchMore call itself, so Room 1 can appear only if the model goes on to
    // the next chunk.
    directory->answerList(0, tables({ 7003, 7003, 7001 }));
    // The placeholder alone also gives a row count of 1; settled() tells it from the room.
    ASSERT_TRUE(QTest::qWaitFor([&] { return settled() && model->rowCount() == 1; }, 5000));
    EXPECT_EQ(titles(), (QStringList { "Room 1" }));
}

TEST_F(RoomsModelTest, LaterListWinsOverAnEarlierOneAnsweringLast)
{
    // Both requests stay open. The search replaces the category as the current list even though
    // neither has been answered.
    model->loadCategory(1, 1);
    model->search(QStringLiteral("room"), 26);
    ASSERT_EQ(directory->listRequests.size(), 2);
    // Position 1 is the search. Answering it first leaves the category's request as the late one.
    directory->answerList(1, tables({ 7005 }));
    ASSERT_TRUE(QTest::qWaitFor([&] { return settled() && model->rowCount() == 1; }, 5000));
    directory->answerList(0, tables({ 7001, 7002 }));
    // The stale answer gets time to do its work through the event loop, so an unchanged list here
    // means that it was dropped.
    QTest::qWait(20);
    EXPECT_EQ(titles(), (QStringList { "Room 5" }));
    // The source 26 and the term are the arguments of search. This is the only entry, so neither
    // the category load nor its late answer is reported as a search.
    EXPECT_EQ(analyticsLog, (QStringList { "roomSearchCompleted(26,room,1)" }));

    // reload repeats the search without a report.
    model->reload();
    ASSERT_EQ(directory->listRequests.size(), 3);
    EXPECT_EQ(directory->listRequests[2].term, QStringLiteral("room"));
    // Both earlier requests are answered, so the third entry of listRequests is now the first one
    // open.
    directory->answerList(0, tables({ 7005 }));
    ASSERT_TRUE(QTest::qWaitFor([&] { return settled() && model->rowCount() == 1; }, 5000));
    EXPECT_EQ(analyticsLog.size(), 1);
}

TEST_F(RoomsModelTest, EmptyOrFailedListClearsAndReportsTheError)
{
    model->loadCategory(1, 1);
    directory->answerList(0, tables({ 7001 }));
    ASSERT_TRUE(QTest::qWaitFor([&] { return settled() && model->rowCount() == 1; }, 5000));
    // Created after the first list has settled, so these count only what the search and the later
    // load cause.
    QSignalSpy finished(model.get(), &RoomsModel::loadingFinished);
    QSignalSpy errors(model.get(), &RoomsModel::loadError);
    model->search(QStringLiteral("nothing"), RoomsModel::kUnreportedSearchSource);
    // An empty answer is treated as an error: the old row goes, loadError and one loadingFinished
    // are sent, and there is nothing more to fetch.
    directory->answerList(0, {});
    ASSERT_TRUE(errors.wait(5000));
    EXPECT_EQ(model->rowCount(), 0);
    EXPECT_EQ(finished.count(), 1);
    EXPECT_FALSE(model->canFetchMore(QModelIndex()));
    EXPECT_TRUE(analyticsLog.isEmpty());

    // A failed chunk keeps the position: the next fetch asks for the same rooms.
    model->loadCategory(1, 1);
    // Set before the answer so that the list itself arrives and the request for its first chunk,
    // 7004 and 7005, is what fails.
    directory->fails = true;
    directory->answerList(0, tables({ 7004, 7005, 7002 }));
    ASSERT_TRUE(errors.wait(5000));
    ASSERT_TRUE(QTest::qWaitFor([&] { return settled(); }, 5000));
    EXPECT_EQ(model->rowCount(), 0);
    directory->fails = false;
    model->fetchMore(QModelIndex());
    ASSERT_TRUE(QTest::qWaitFor([&] { return settled() && model->rowCount() == 2; }, 5000));
    // The first entry is the 7001 chunk of the opening list and is skipped. The empty search asked
    // for no chunk, so the failed request and its repeat follow directly with the same ids.
    EXPECT_EQ(directory->asked.mid(1), (QStringList { "7004,7005", "7004,7005" }));
}

TEST_F(RoomsModelTest, RowRolesAndRowChanges)
{
    // The browser hands out shared room information. A change made through this pointer therefore
    // reaches the row that shows the same room.
    auto info = browser->sharedRoomInfo(RoomId::fromTableId(7001));
    model->loadCategory(1, 1);
    directory->answerList(0, tables({ 7001 }));
    ASSERT_TRUE(QTest::qWaitFor([&] { return settled() && model->rowCount() == 1; }, 5000));
    const QModelIndex row = model->index(0, 0);
    EXPECT_EQ(row.data(roles::MemberCountRole).toInt(), 1);
    EXPECT_EQ(row.data(roles::RoomIdRole).value<RoomId>(), RoomId::fromTableId(7001));
    EXPECT_FALSE(row.data(roles::PictureRole).value<QPixmap>().isNull());
    // A known number gives a name, while 7 gives an empty string rather than an error.
    EXPECT_EQ(ModelItem::subscriptionName(3), QStringLiteral("Anvera"));
    EXPECT_EQ(ModelItem::subscriptionName(7), QString());

    QSignalSpy changes(model.get(), &QAbstractItemModel::dataChanged);
    info->setMemberCount(40);
    ASSERT_EQ(changes.count(), 1);
    EXPECT_EQ(changes.at(0).at(0).toModelIndex().row(), 0);
    // In Qt an empty role list means that any role may have changed, so views reread the whole
    // row.
    EXPECT_TRUE(changes.at(0).at(2).value<QVector<int>>().isEmpty());
    // Room 9999 has no row, so its picture change must leave the count at 1.
    emit pictures->profilePictureChanged(RoomId::fromTableId(9999));
    EXPECT_EQ(changes.count(), 1);

    // With the option on, the title shows the ids.
    router.setRuntimeOverride(QJsonObject { { "client",
        QJsonObject { { "rooms_browser_paginator_chunk_size", 2 }, { "need_to_show_table_id_in_room_browser", true } } } });
    // The list is not loaded again: the same index gives the new title because the option takes
    // effect on rows that already exist.
    EXPECT_EQ(row.data(roles::TitleRole).toString(), QStringLiteral("TID: 7001 GID: unknown Room 1"));
}

TEST_F(RoomsModelTest, AChangeReachesEveryRowOfItsRoomInTheCurrentListOnly)
{
    auto twice = browser->sharedRoomInfo(RoomId::fromTableId(7002));
    auto gone = browser->sharedRoomInfo(RoomId::fromTableId(7004));
    model->loadCategory(1, 1);
    // The chunks are {7002, 7004} and {7002}, so the second row of 7002 exists only after the
    // fetchMore below.
    directory->answerList(0, tables({ 7002, 7004, 7002 }));
    ASSERT_TRUE(QTest::qWaitFor([&] { return settled() && model->rowCount() == 2; }, 5000));
    model->fetchMore(QModelIndex());
    ASSERT_TRUE(QTest::qWaitFor([&] { return settled() && model->rowCount() == 3; }, 5000));

    // (room, new member count) -> rows told, in the first list and then in a list without 7004
    // where 7002 sits at row 1.
    QSignalSpy changes(model.get(), &QAbstractItemModel::dataChanged);
    // Clearing the spy first limits the result to this one change. The rows are read straight
    // after the setter, without waiting, so the signals must be sent during the call, and they are
    // listed in the order sent.
    const auto rowsTold = [&](const QSharedPointer<core::rooms::Info>& info, int count) {
        changes.clear();
        info->setMemberCount(count);
        QList<int> rows;
        for (const auto& change : changes)
            rows << change.at(0).toModelIndex().row();
        return rows;
    };
    EXPECT_EQ(rowsTold(twice, 50), (QList<int> { 0, 2 }));
    EXPECT_EQ(rowsTold(gone, 51), (QList<int> { 1 }));

    // The new list drops 7004, but the test still holds its information. The change to 61 below
    // therefore really happens and must find no row.
    model->search(QStringLiteral("room"), RoomsModel::kUnreportedSearchSource);
    directory->answerList(0, tables({ 7001, 7002 }));
    ASSERT_TRUE(QTest::qWaitFor([&] { return settled() && model->rowCount() == 2; }, 5000));
    EXPECT_EQ(rowsTold(twice, 60), (QList<int> { 1 }));
    EXPECT_TRUE(rowsTold(gone, 61).isEmpty());
}

// At quit the room browser may go first: the model's rows then hold the last references to the
// room information, which go with the model (the sanitizer run sees any touch of a dead member).
TEST_F(RoomsModelTest, RoomsWhoseLastReferenceIsARowGoWithTheModel)
{
    // A weak pointer watches the object without keeping it alive; the shared pointer returned by
    // the browser is gone after this statement.
    const QWeakPointer<core::rooms::Info> room = browser->sharedRoomInfo(RoomId::fromTableId(7002));
    model->loadCategory(1, 1);
    directory->answerList(0, tables({ 7001, 7002, 7002 }));
    ASSERT_TRUE(QTest::qWaitFor([&] { return settled() && model->rowCount() == 2; }, 5000));
    model->fetchMore(QModelIndex());
    ASSERT_TRUE(QTest::qWaitFor([&] { return settled() && model->rowCount() == 3; }, 5000));
    tester.reset();
    // Core was given the browser as well, so it is destroyed before the fixture lets go of its own
    // pointer.
    core::Core::destroy();
    browser.reset();
    ASSERT_FALSE(room.isNull());
    // Room 7002 sits in two rows, and both references must go for the weak pointer to turn null.
    model.reset();
    EXPECT_TRUE(room.isNull());
}

TEST(RoomsPaginator, ChunkBoundsAndSizesBelowOne)
{
    struct Case
    {
        int configured;
        int ids;
        QVector<int> ends;
    };
    // A size below one falls back to 25: 0 with 30 ids ends at 25 and 30. With 7 ids in chunks of
    // 7 there is one end, so no empty chunk follows an exact fit.
    const Case cases[] = {
        { 25, 60, { 25, 50, 60 } },
        { 0, 30, { 25, 30 } },
        { -3, 26, { 25, 26 } },
        { 7, 7, { 7 } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.configured);
        ui::rooms::models::Paginator paginator(c.configured, nullptr);
        std::vector<RoomId> ids;
        for (int n = 0; n < c.ids; ++n)
            ids.push_back(RoomId::fromTableId(n + 1));
        paginator.setRoomIds(ids);
        QVector<int> ends;
        while (paginator.hasMore()) {
            // nextChunk does not move the position; advance does, and returns the new one. For 60
            // ids the sizes are 25, 25 and 60 - 50 = 10.
            EXPECT_EQ(int(paginator.nextChunk().size()), paginator.chunkEnd() - paginator.position());
            ends << paginator.advance();
        }
        EXPECT_EQ(ends, c.ends);
    }
}

} // namespace
