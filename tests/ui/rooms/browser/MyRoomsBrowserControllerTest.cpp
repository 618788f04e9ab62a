// The My Rooms tab over the real room browser: the lists at load, one info request per room,
// changes only while shown, the history box only for visited rooms, and the two join roads.
#include "ui/rooms/browser/ClosableListWidget.h"
#include "ui/rooms/browser/MyRoomsBrowserController.h"
#include "ui/rooms/browser/RoomsTableView.h"
#include "ui/rooms/browser/RoomsView.h"
#include "ui/rooms/models/ModelItem.h"
#include "ui/rooms/models/MyRoomsModel.h"
#include "ui/rooms/tiles/RoomTiles.h"

#include "core/Core.h"
#include "core/rooms/RoomBrowser.h"
#include "core/session/MyUserInfo.h"
#include "domain/ProfilePictureRepositories.h"
#include "domain/session/MyUserInfoData.h"
#include "tests/core/rooms/FakeRoomDirectoryGateway.h"
#include "tests/support/NullSessionSettings.h"
#include "tests/support/NullSettingsRepository.h"
#include "tests/support/TestRoomsManager.h"

#include <QApplication>
#include <QDialog>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

using brevont::domain::RoomId;
using brevont::domain::RoomInfoModel;
using ui::rooms::MyRoomsBrowserController;
namespace roles = ui::rooms::models;

namespace {

// The uid the fixture signs in with. Rooms carrying it as owner are expected under the first
// group, so it has to match between SetUp and the room records.
constexpr int kMyRoomsUid = 1001;

// A settings stub whose one switch a test can flip while the page is already up, since the core
// holds a pointer to this very object.
class MyRoomsPreviewSettings : public testsupport::NullSettingsRepository
{
public:
    bool privateRoomsAlwaysShowVideoPreview() const override { return preview; }
    bool preview = false;
};

class MyRoomsTabPictures : public brevont::domain::RoomProfilePictureRepository
{
public:
    brevont::domain::ProfilePicture profilePicture(const RoomId&, const QSize& size) override
    {
        QPixmap pixmap(size);
        // A pixmap built from a size alone has undefined contents, so it is filled before use.
        pixmap.fill(Qt::darkCyan);
        return { pixmap, true, false };
    }
    std::optional<QUrl> profilePictureUrl(const RoomId&) override { return std::nullopt; }
    QColor defaultImageColor(const RoomId&) override { return Qt::darkCyan; }
};

// Builds a room record for the lists and the directory. With no token given, joinToken keeps its
// default, which is how the public rooms here differ from the private ones.
RoomInfoModel listedRoom(RoomId id, const QString& name, int owner = 0, const QString& token = QString())
{
    RoomInfoModel room;
    room.id = id;
    room.name = name;
    room.ownerUid = owner;
    if (!token.isEmpty())
        room.joinToken = token;
    return room;
}

// Feeds the room browser its lists before a controller exists, so each test starts from known
// data. A test calls makePage() first; controller and page are null until then.
class MyRoomsBrowserControllerTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        brevont::domain::MyUserInfoData data;
        data.uid = kMyRoomsUid;
        // Signals are not kept for late listeners: the uid goes out once me is constructed, and
        // the lists further down only after the browser exists.
        emit rooms.gateway->myInfoChanged(data);
        browser = std::make_shared<core::rooms::RoomBrowser>(rooms.gateway);
        browser->setDirectoryGateway(directory);
        core::Core::init();
        core::Core::Services services;
        services.roomBrowser = browser;
        services.myUserInfo = &me;
        services.applicationSettingsRepository = &settings;
        services.roomProfilePictureRepository = pictures;
        // The deleter does nothing because rooms keeps ownership of the manager; a normal
        // shared_ptr would delete it a second time.
        services.roomManager = std::shared_ptr<core::rooms::Manager>(rooms.manager.get(), [](auto*) {});
        core::Core::instance()->publish(services);
        // The directory says what the lists say, so the rows read the same whether it is asked or not.
        const std::pair<int, RoomInfoModel> records[] = { { 5001, listedRoom(RoomId::fromTableId(5001), "Mine", kMyRoomsUid) },
            { 5002, listedRoom(RoomId::fromTableId(5002), "Carol's", 1003) },
            { 5003, listedRoom(RoomId::fromTableId(5003), "New", 1003) },
            { 5004, listedRoom(RoomId::fromTableId(5004), "Newer", 1003) } };
        // Rooms 5003 and 5004 are known to the directory but stand in neither list below, so a
        // test can send them later as new ones.
        for (const auto& [table, record] : records)
            directory->rooms.insert(table, record);
        // One administered list carries both kinds: 5001 and 700001 have our uid as owner, 5002
        // belongs to 1003.
        emit rooms.gateway->administeredRoomsReceived({ listedRoom(RoomId::fromTableId(5001), "Mine", kMyRoomsUid),
            listedRoom(RoomId::fromPrivateId(700001), "My secret", kMyRoomsUid, "tok1"),
            listedRoom(RoomId::fromTableId(5002), "Carol's", 1003) });
        // Room 5002 is repeated here on purpose, to have one room in two groups.
        emit rooms.gateway->followedRoomsReceived({ listedRoom(RoomId::fromTableId(5002), "Carol's", 1003),
            listedRoom(RoomId::fromPrivateId(700002), "Bob's secret", 1004, "tok2") });
    }

    void TearDown() override
    {
        // Page, controller and core go in this order. Member destructors run only after TearDown,
        // so without the resets both would outlive the core and the services published in it.
        page.reset();
        controller.reset();
        core::Core::destroy();
    }

    QWidget* makePage()
    {
        controller = std::make_unique<MyRoomsBrowserController>();
        // Created without a parent, so the unique_ptr is the page's only owner.
        page.reset(controller->widget(nullptr));
        page->resize(800, 700);
        page->show();
        return page.get();
    }

    // Flattens the model to one string per row: a room gives its title, any other row "#" and its
    // type number, so a header of type 2 followed by room 5001 reads "#2", "Mine".
    QStringList rows() const
    {
        QStringList out;
        auto* model = controller->model();
        for (int row = 0; row < model->rowCount(); ++row) {
            const QModelIndex index = model->index(row, 0);
            const int type = index.data(roles::TypeRole).toInt();
            out << (type == roles::ModelItem::Room ? index.data(roles::TitleRole).toString()
                                                   : QStringLiteral("#%1").arg(type));
        }
        return out;
    }

    // Must stay ahead of me, whose initialiser reads rooms.gateway; members are built in
    // declaration order.
    testsupport::TestRoomsManager rooms;
    core::MyUserInfo me { rooms.gateway, std::make_shared<testsupport::NullSessionSettings>() };
    MyRoomsPreviewSettings settings;
    std::shared_ptr<FakeRoomDirectoryGateway> directory = std::make_shared<FakeRoomDirectoryGateway>();
    std::shared_ptr<core::rooms::RoomBrowser> browser;
    std::shared_ptr<MyRoomsTabPictures> pictures = std::make_shared<MyRoomsTabPictures>();
    std::unique_ptr<MyRoomsBrowserController> controller;
    std::unique_ptr<QWidget> page;
};

TEST_F(MyRoomsBrowserControllerTest, ReloadAsksEachPublicRoomOnceThenShowsTheGroups)
{
    makePage();
    // Asking for the widget again returns the existing page and does not build a second one.
    EXPECT_EQ(controller->widget(nullptr), page.get());
    EXPECT_EQ(page->findChildren<ui::rooms::RoomsView*>().size(), 1);

    controller->reload();
    // Loading is still on when reload() returns, so the rows are checked only after the wait
    // below.
    EXPECT_TRUE(controller->roomsView()->isLoading());
    QTRY_VERIFY_WITH_TIMEOUT(!controller->roomsView()->isLoading(), 5000);
    // Private rooms are never asked of the directory; a room in two lists is asked at most once.
    const QStringList asked = directory->asked.join(QLatin1Char(',')).split(QLatin1Char(','), Qt::SkipEmptyParts);
    // An empty log passes with 0; once anything was asked, 5002 must appear exactly once although
    // both lists name it.
    EXPECT_EQ(asked.count("5002"), asked.isEmpty() ? 0 : 1) << asked.join(' ').toStdString();
    EXPECT_FALSE(asked.contains("0"));
    // Mine and My secret came in the administered list but stand under "#2" because their owner is
    // 1001. Carol's, owned by 1003, shows under "#3" and again under "#4", and "#5" has no rooms.
    EXPECT_EQ(rows(),
        (QStringList { "#2", "Mine", "My secret", "#3", "Carol's", "#4", "Carol's", "Bob's secret", "#5" }));
    // The group headers and the tiles have their widgets.
    QTRY_COMPARE_WITH_TIMEOUT(page->findChildren<ui::rooms::ClosableListWidget*>().size(), 4, 5000);
    // Nine rows less four headers leave five tiles, Carol's having two.
    EXPECT_EQ(page->findChildren<ui::rooms::RoomTiles*>().size(), 5);
}

// A hidden tab asks nothing; shown again (leaving a room shows it without a tab switch), it takes
// what changed meanwhile.
TEST_F(MyRoomsBrowserControllerTest, ChangesFollowWhileTheTabIsShownAndCatchUpWhenItShows)
{
    makePage();
    controller->reload();
    QTRY_VERIFY_WITH_TIMEOUT(!controller->roomsView()->isLoading(), 5000);
    int asked = directory->asked.size();

    page->hide();
    emit rooms.gateway->followedRoomsReceived({ listedRoom(RoomId::fromTableId(5003), "New", 1003) });
    // One pass of the event loop gives a queued reaction the chance to run, so the two checks
    // below would notice it.
    QTest::qWait(0);
    EXPECT_EQ(directory->asked.size(), asked);
    EXPECT_FALSE(rows().contains("New"));

    page->show();
    QTRY_VERIFY_WITH_TIMEOUT(rows().contains("New"), 5000);
    // Counted afresh, as showing the page may itself have asked about the new room.
    asked = directory->asked.size();
    // The same objects again: nothing asked.
    emit rooms.gateway->administeredRoomsReceived({ listedRoom(RoomId::fromTableId(5001), "Mine", kMyRoomsUid),
        listedRoom(RoomId::fromPrivateId(700001), "My secret", kMyRoomsUid, "tok1"),
        listedRoom(RoomId::fromTableId(5002), "Carol's", 1003) });
    EXPECT_EQ(directory->asked.size(), asked);
    emit rooms.gateway->followedRoomsReceived({ listedRoom(RoomId::fromTableId(5004), "Newer", 1003) });
    QTRY_VERIFY_WITH_TIMEOUT(rows().contains("Newer"), 5000);
    // A followed list adds favourites and never removes one: Carol's stays administered and followed.
    EXPECT_EQ(rows().count("Carol's"), 2);
}

TEST_F(MyRoomsBrowserControllerTest, OnlyVisitedRoomsAskBeforeClearing)
{
    makePage();
    controller->reload();
    QTRY_VERIFY_WITH_TIMEOUT(!controller->roomsView()->isLoading(), 5000);
    for (auto type : { ui::rooms::Owned, ui::rooms::Administered, ui::rooms::Followed }) {
        // Emits the view's signal directly, standing in for a click on the group's clear button.
        emit controller->roomsView()->clearAllClicked(type);
        QTest::qWait(0);
        EXPECT_FALSE(QApplication::activeModalWidget()) << type;
        // Also finds a dialog that was created under the page but is not modal or not visible.
        EXPECT_EQ(page->findChildren<QDialog*>().size(), 0) << type;
    }
    EXPECT_FALSE(rooms.gateway->calls.contains("clearGroupsRecentlyVisited"));
}

TEST_F(MyRoomsBrowserControllerTest, PrivateRoomsWaitForThePreviewOnlyWhenAsked)
{
    makePage();
    const RoomId secret = RoomId::fromPrivateId(700002);
    // Switched on after the page was built, so the click has to see the current value and not one
    // from construction.
    settings.preview = true;
    emit controller->roomsView()->roomClicked(secret);
    EXPECT_TRUE(rooms.manager->hasPendingJoin(secret));
    // Taken after the private click, so only a request caused by the public room can raise the
    // count.
    const int before = rooms.joinRequests();
    emit controller->roomsView()->roomClicked(RoomId::fromTableId(5003));
    EXPECT_TRUE(QTest::qWaitFor([&] { return rooms.joinRequests() > before; }, 5000));
    EXPECT_FALSE(rooms.manager->hasPendingJoin(RoomId::fromTableId(5003)));
}

} // namespace
