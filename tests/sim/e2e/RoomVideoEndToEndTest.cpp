// A room's webcams through the room video core as start-up wires it: the room video controller,
// its logic per room, the repository and the video viewer manager over the real chat, audio and
// video engine libraries, against the simulated service.

#include "EndToEndFixture.h"

#include "core/rooms/Info.h"
#include "core/Core.h"
#include "core/rooms/IMember.h"
#include "core/rooms/IgnoreList.h"
#include "core/rooms/Manager.h"
#include "core/rooms/Session.h"
#include "core/session/MyUserInfo.h"
#include "core/session/SessionState.h"
#include "core/video/DeviceManager.h"
#include "core/video/GridVideoBarModel.h"
#include "core/video/RoomVideoController.h"
#include "core/video/RoomVideoRepository.h"
#include "core/video/RoomVideoViewerSlot.h"
#include "core/video/VideoRestrictionsController.h"
#include "core/video/VideoViewerManager.h"
#include "core/video/Viewer.h"
#include "data/gateway/BvlibGateway.h"
#include "data/rooms/RoomAdminConsoleFactoryImpl.h"
#include "diduda/BaseButton.h"
#include "diduda/base/ScreenArea.h"
#include "diduda/IconedButton.h"
#include "diduda/PlainText.h"
#include "data/media/ZulxmediaGateway.h"
#include "testkit/EnginePump.h"
#include "tests/support/Shots.h"
#include "tests/support/XvfbRerun.h"
#include "tests/ui/rooms/RecordingRoomHost.h"
#include "core/rooms/RoomMicHotkey.h"
#include "ui/rooms/RoomWidget.h"
#include "ui/rooms/RoomWidgetController.h"
#include "ui/rooms/RoomWidgetManager.h"
#include "ui/rooms/menus/RoomMemberContextMenuController.h"
#include "ui/rooms/member_list/RoomMemberListWidget.h"
#include "ui/rooms/microphone/MicButtonWidget.h"
#include "ui/rooms/microphone/TalkingNowWidget.h"
#include "ui/chatlog/Button.h"
#include "ui/rooms/webcam/AutoPublishWidget.h"
#include "diduda/CheckBox.h"
#include "diduda/FlatButton.h"
#include "ui/video/VideoOverlays.h"
#include "ui/video/VideoRestrictionsUpsellWidget.h"
#include "ui/video/CellGroup.h"
#include <algorithm>
#include <QStackedWidget>
#include <QApplication>
#include <QScreen>
#include <QMenu>
#include <QMouseEvent>
#include <QTimer>
#include "ui/rooms/top_panel/RoomTopPanelWidget.h"
#include "ui/rooms/chatlog/ChatlogAreaWidget.h"
#include <iostream>
#include "ui/rooms/video/DetachedSingleViewersManager.h"
#include "ui/rooms/video/GridVideoBarWidgetController.h"
#include "ui/video/UpgradePlaceholderWidget.h"
#include "ui/video/DetachedRoomVideoSlotWidget.h"
#include "ui/widgets/DetachedWindow.h"
#include "ui/rooms/video/PrivateRoomVideoBarWidgetController.h"
#include "ui/rooms/video/SelectUserVideoMenu.h"
#include "ui/rooms/presenter/SelectMemberMenuWidget.h"
#include "ui/video/PrivateRoomGalleryViewArea.h"
#include "ui/video/PrivateRoomMemberWidget.h"
#include "sim/core/PrivateRooms.h"
#include "sim/core/World.h"
#include "ui/video/CommonRoomVideoSlotWidget.h"
#include "ui/video/CommonVideoOverlayWidget.h"
#include "ui/video/GridSlotWrapper.h"
#include "ui/video/Grid.h"
#include "ui/video/CellGroup.h"
#include "ui/helpers/WindowFront.h"
#include "ui/rooms/edit_box/RoomEditMessageWidget.h"
#include "ui/video/GridVideoBarHeader.h"
#include "ui/video/GridVideoBarWidget.h"
#include "ui/video/MinimizedVideoBarButtonPanel.h"
#include "ui/video/SelfRoomVideoSlotWidget.h"
#include "ui/video/VideoViewerWidget.h"
#include "ui/video/ViewerWidget.h"
#include "tests/support/WorldIds.h"
#include "vesk/video/ZulxvideoWrapper.h"

#include "support/NullSettingsRepository.h"
#include "support/RecordingAnalytics.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QSignalSpy>
#include <QPointer>
#include <QTest>
#include <QVBoxLayout>

#include <functional>
#include <memory>

namespace {

using brevont::domain::RoomId;
using core::rooms::Session;

// Webcams open by themselves in rooms, as many as there are.
class AutoOpeningSettings : public testsupport::NullSettingsRepository
{
public:
    // Rooms joined in these tests open webcams by themselves because of this; how many is decided
    // by autoOpened below, and a test that wants none sets that to 0.
    bool autoOpenVideosInChatRoom() const override { return true; }
    // Reads a plain field, so a test can choose the count until the room is joined. The default of
    // -1 opens every camera that is on, 2 opens two of four.
    int autoOpenedVideosInChatRoomCount() const override { return autoOpened; }
    // The flag lives in memory for one test. It begins as false, so the first broadcast counts as
    // the first ever, and a second one in the same test finds it set and reports nothing.
    bool isH264Published() const override { return published; }
    void setH264Published() override { published = true; }
    bool h264ViewedCounts(bool free) const override { return free ? viewedFree : viewedPaid; }
    // The conditional picks the field to assign to, so free and paid viewing are remembered apart:
    // a call with true sets viewedFree and leaves viewedPaid as it was.
    void setH264ViewedCounts(bool free) override { (free ? viewedFree : viewedPaid) = true; }

    int autoOpened = -1; // as many as there are
    bool published = false;
    bool viewedFree = false;
    bool viewedPaid = false;
};

template <typename T> std::shared_ptr<T> borrowed(T* object)
{
    // The deleter does nothing: the object still belongs to the unique_ptr or the base fixture it
    // came from. A copy of this pointer does not keep the object alive, so whatever holds one has
    // to be dropped, or stop using it, before the owner is reset.
    return std::shared_ptr<T>(object, [](T*) {});
}

// Builds the chain a room webcam runs through and lets tests look at each link. Tests steer the
// service with sim().control, act through videos or the widgets, and read three places for the
// result: the room session's members, the viewers manager and the requests the service recorded.
// Most of these objects hold raw or borrowed pointers to the ones made before them, so SetUp and
// TearDown run in opposite orders.
class RoomVideoEndToEnd : public e2etest::EndToEndRoomClient
{
protected:
    void SetUp() override
    {
        EndToEndRoomClient::SetUp();
        // A fatal failure in the base SetUp returns from that function only. Without this check
        // the code below would go on with a gateway or state that was not made.
        if (HasFatalFailure())
            return;
        // The pump is made before the wrapper loads the video engine and is dropped after the
        // media gateway in TearDown.
        videoPump = std::make_unique<testkit::VideoEnginePump>();
        const QDir bin(QCoreApplication::applicationDirPath());
        ASSERT_TRUE(brevont::vesk::video::ZulxvideoWrapper::instance()->loadEngine(
            bin.filePath("zulxmedia_protobuf.dll")));
        // A media gateway that hears the video engine too, which exists only now.
        media_ = std::make_shared<brevont::data::ZulxmediaGateway>();
        // The camera list is given the gateway made just above, not the one the base SetUp left in
        // media_; an object that kept the earlier one would not hear the video engine.
        cameras = std::make_unique<core::video::DeviceManager>(nullptr, nullptr, state_.get(), media_);
        core::video::VideoViewerManager::Services s;
        s.devices = cameras.get();
        s.gateway = gateway_;
        s.session = borrowed(state_.get());
        s.media = media_;
        // The user info is captured as a pointer and asked for the id at each call, because nobody
        // is signed in yet while SetUp runs.
        s.ownUserId = [info = myInfo_.get()] { return info->uid(); };
        viewers = std::make_unique<core::video::VideoViewerManager>(std::move(s));
        // Takes media_ after it was replaced, so the rooms and the viewers share one gateway.
        core::rooms::ManagerServices services = e2etest::roomManagerServices(media_, myInfo_.get());
        // Alice administers the Lounge: her session has its console, as in the program.
        services.session.adminConsoleFactory = std::make_shared<brevont::data::RoomAdminConsoleFactoryImpl>(gateway_);
        // A callback rather than a pointer: it reads the unique_ptr when asked, so it gives null
        // once TearDown has reset viewers.
        services.session.videoViewers = [this] { return viewers.get(); };
        // QHash::value returns an empty string for a room without an entry. Tests with a private
        // room therefore insert its token before they join.
        services.session.joinToken = [this](int privateId) { return privateTokens.value(privateId); };
        manager = std::make_unique<core::rooms::Manager>(
            state_.get(), gateway_, QSharedPointer<core::rooms::IgnoreList>::create(nullptr), services);
        // The controller comes last of the chain because it is given the viewers and the manager
        // as raw pointers. It also gets the settings object that tests change through the fixture.
        controller = std::make_unique<core::video::RoomVideoController>(viewers.get(), manager.get(), settings,
            gateway_, borrowed(myInfo_.get()), nullptr, analytics);
        // A raw shortcut to the repository for the tests; it is not cleared in TearDown and must
        // not be used after the controller has gone.
        videos = controller->repository().get();
        // Starts from the services startCore returns and adds the three the video widgets need.
        // They are borrowed, so the core must be destroyed before the fixture's members are.
        core::Core::Services published = startCore(nullptr, myInfo_.get());
        published.roomManager = borrowed(manager.get());
        published.videoViewerManager = borrowed(viewers.get());
        // The video widgets reach the repository through the core, as in the program.
        published.roomVideoRepository = controller->repository();
        core::Core::instance()->publish(std::move(published));
    }

    void TearDown() override
    {
        // The program's quit steps run while the whole chain still stands. Then each object goes
        // before the ones it points to: the controller before the manager and viewers, the viewers
        // before the cameras and the media gateway. The video pump goes after the gateway, and the
        // base fixture last. Resetting the manager or viewers first would leave the controller
        // with dangling pointers.
        quitAsTheProgramDoes();
        controller.reset();
        manager.reset();
        viewers.reset();
        cameras.reset();
        core::Core::destroy();
        media_.reset();
        videoPump.reset();
        EndToEndRoomClient::TearDown();
    }

    // `beforeJoin` runs once she is signed in: a control word for her session.
    QSharedPointer<Session> aliceInTheLounge(const std::function<void()>& beforeJoin = {})
    {
        // Signs in, waits for the user info and the camera list, and only then joins, so that
        // webcams opened on joining find both ready. The result is null when the manager has no
        // session for the Lounge. Failures on the way are noted with EXPECT, since ASSERT needs a
        // function without a return value; callers assert on the pointer.
        signInAsAlice();
        EXPECT_TRUE(QTest::qWaitFor([this] { return myInfo_->isLoaded() && !cameras->captureDevices().isEmpty(); }, kWaitMs));
        // An empty function is the default and is skipped. The place matters: the signed-in user
        // exists by now, and nothing about the room has been decided yet.
        if (beforeJoin)
            beforeJoin();
        manager->joinRoom(RoomId::fromTableId(world::loungeTable), 1);
        const QSharedPointer<Session> s = manager->findSession(RoomId::fromTableId(world::loungeTable));
        // A complete member list is the point from which tests may ask for members by id and read
        // whether they publish.
        if (s) {
            EXPECT_TRUE(QTest::qWaitFor([&] { return s->isMemberListCompleted(); }, kWaitMs));
        }
        return s;
    }

    int recorded(const QString& name, const QString& summary)
    {
        // Counts exact matches of both the request name and its summary, such as "group 12 uid 34"
        // for one viewer. A request for another user, or with another text, is not counted, so
        // tests can demand exactly one.
        int n = 0;
        for (const auto& r : sim().recorder().requests()) {
            if (r.name == name && r.summary == summary)
                ++n;
        }
        return n;
    }

    int recordedNamed(const QString& name)
    {
        // For requests where it matters how often they were sent and not what they carried.
        int n = 0;
        for (const auto& r : sim().recorder().requests()) {
            if (r.name == name)
                ++n;
        }
        return n;
    }

    static bool hasValidFrame(core::video::Viewer& viewer)
    {
        // The frame may be read only between lockFrame and unlockFrame, so its validity is copied
        // into a bool first. The unlock also runs when no frame came back, which keeps the two
        // calls paired on every path. Polled through qWaitFor, this holds the lock for a moment at
        // a time.
        const core::video::YuvFrame* frame = viewer.lockFrame();
        const bool valid = frame && frame->isValid();
        viewer.unlockFrame();
        return valid;
    }

    // The owning members stand in the order SetUp fills them, and TearDown resets them explicitly
    // instead of leaving it to the destructor, because the core and the base fixture have to be
    // taken down in between and after.
    std::unique_ptr<testkit::VideoEnginePump> videoPump;
    std::unique_ptr<core::video::DeviceManager> cameras;
    std::unique_ptr<core::video::VideoViewerManager> viewers;
    std::unique_ptr<core::rooms::Manager> manager;
    // Made with the fixture, before SetUp runs, so the controller and the test share this one
    // object and a test changes a field without going through an interface.
    std::shared_ptr<AutoOpeningSettings> settings = std::make_shared<AutoOpeningSettings>();
    std::unique_ptr<core::video::RoomVideoController> controller;
    core::video::RoomVideoRepository* videos = nullptr;
    QHash<int, QString> privateTokens;
    // What the views report, with the place the user asked from.
    QStringList reports;
    // Writes into reports, whose address it keeps. The list is declared above it and so is
    // constructed earlier and destroyed later.
    std::shared_ptr<testsupport::RecordingAnalytics> analytics = std::make_shared<testsupport::RecordingAnalytics>(&reports);
};

TEST_F(RoomVideoEndToEnd, ThePublishersWebcamOpensShowsFramesAndClosesWhenHeStops)
{
    // He is on camera before Alice signs in, so his webcam is one of those opened on joining. A
    // camera that starts later opens nothing by itself.
    sim().control(QStringLiteral("publish"), QStringLiteral("%1 on h264").arg(world::loungebot));
    const QSharedPointer<Session> lounge = aliceInTheLounge();
    ASSERT_TRUE(lounge);
    const core::rooms::Id room = lounge->info()->id();
    ASSERT_TRUE(lounge->member(world::loungebot) && lounge->member(world::loungebot)->isPublishing());

    // Opened by itself, into the grid, with the engine's pictures.
    ASSERT_TRUE(QTest::qWaitFor([&] { return viewers->viewer(world::loungebot) != nullptr; }, kWaitMs));
    const auto grid = videos->gridVideoBarModel(room);
    ASSERT_TRUE(grid);
    EXPECT_TRUE(grid->hasViewerOf(world::loungebot));
    // The shared pointer keeps the viewer object usable for this test while the manager decides on
    // its own when to drop its entry.
    const std::shared_ptr<core::video::Viewer> bot = viewers->viewer(world::loungebot);
    EXPECT_TRUE(QTest::qWaitFor([&] { return hasValidFrame(*bot); }, kWaitMs));
    EXPECT_TRUE(lounge->member(world::loungebot)->isViewedNow());
    // Exactly one request proves that showing his webcam in the grid did not ask the service for
    // the stream twice.
    EXPECT_EQ(recorded(QStringLiteral("CliStartVideoViewing"),
                  QStringLiteral("group %1 uid %2").arg(world::loungeGroup).arg(world::loungebot)),
        1);
    // An h264 camera seen for the first time is reported once.
    EXPECT_TRUE(QTest::qWaitFor([&] { return recordedNamed(QStringLiteral("CliVideoH264Viewed")) == 1; }, kWaitMs));

    // He stops: the room closes his webcam and the tile goes.
    sim().control(QStringLiteral("publish"), QStringLiteral("%1 off").arg(world::loungebot));
    // The viewer going away is the client's side of the stop. The request that tells the service
    // is waited for separately below, since it arrives there later.
    ASSERT_TRUE(QTest::qWaitFor([&] { return viewers->viewer(world::loungebot) == nullptr; }, kWaitMs));
    EXPECT_FALSE(grid->hasViewerOf(world::loungebot));
    EXPECT_TRUE(QTest::qWaitFor(
        [&] {
            return recorded(QStringLiteral("CliStopVideoViewing"),
                       QStringLiteral("group %1 uid %2").arg(world::loungeGroup).arg(world::loungebot))
                == 1;
        },
        kWaitMs));
    // The simulated service notes requests that break its rules. An empty list at the end covers
    // the whole run, and the text is printed when it is not empty.
    EXPECT_TRUE(sim().recorder().violations().isEmpty()) << sim().recorder().violationsText().toStdString();
}

struct AutoOpenRow
{
    const char* label;
    // Kept apart from the expected count because -1 cannot be compared with a number of viewers:
    // configured -1 opens 4 here, configured 2 opens 2.
    int configured; // -1: all
    int opened;
};

// Combines the fixture with a parameter and adds nothing of its own; the room set-up stays the
// same for both rows.
class AutoOpenedWebcams : public RoomVideoEndToEnd, public ::testing::WithParamInterface<AutoOpenRow>
{
};

TEST_P(AutoOpenedWebcams, OpenTheConfiguredCountOneHundredMillisecondsApart)
{
    // Four cameras: the bot's and three guests'.
    constexpr int kGuests = 3;
    // The crowd has to be in the room before its members can be told to publish. The made-up
    // guests have the ids 5000001 to 5000003.
    ASSERT_TRUE(sim().setRoomCrowd(world::loungeGroup, kGuests));
    QVector<int> publishers { world::loungebot };
    for (int i = 1; i <= kGuests; ++i)
        publishers << 5000000 + i;
    // Each reply is checked, because a refused publish would leave fewer cameras than the row
    // expects and the failure would then look like one of the client.
    for (int uid : publishers)
        ASSERT_FALSE(sim().control(QStringLiteral("publish"), QStringLiteral("%1 on").arg(uid)).startsWith("error"));
    // Set before the join, which is when the room reads how many webcams to open.
    settings->autoOpened = GetParam().configured;
    const QSharedPointer<Session> lounge = aliceInTheLounge();
    ASSERT_TRUE(lounge);

    // Collects the arrival times of the viewing requests in the order the service recorded them.
    // It is called again for each look, so a request that came late shows up in the next call.
    const auto starts = [this] {
        std::vector<qint64> at;
        for (const auto& r : sim().recorder().requests())
            if (r.name == QLatin1String("CliStartVideoViewing"))
                at.push_back(r.atMs);
        return at;
    };
    const int opened = GetParam().opened;
    // Waits for at least the expected number, so too many starts do not hide behind a timeout; the
    // exact count is checked below.
    ASSERT_TRUE(QTest::qWaitFor([&] { return int(starts().size()) >= opened; }, kWaitMs));
    int viewing = 0;
    for (int uid : publishers)
        viewing += viewers->viewer(uid) != nullptr;
    EXPECT_EQ(viewing, opened);
    // Seen where the service receives them: the way there may hold one back and let the next catch
    // up a little, so each gap is clearly a pause (not a burst) and together they are 100 ms each.
    const std::vector<qint64> at = starts();
    // Starts at the second entry because each step compares with the one before it. 50 ms is half
    // of the intended pause, which still tells a pause from requests sent in one go.
    for (size_t i = 1; i < at.size(); ++i)
        EXPECT_GE(at[i] - at[i - 1], 50) << "start " << i;
    // For four starts there are three gaps, so the first and the last must lie at least 270 ms
    // apart. The condition keeps the calculation away from an empty or single-entry list, where
    // front and back tell nothing.
    if (at.size() > 1)
        EXPECT_GE(at.back() - at.front(), qint64(90 * (at.size() - 1)));
    // Every opened webcam shows its pictures.
    for (int uid : publishers) {
        // Publishers left closed give null here and are passed over, which is what the row that
        // opens two of four needs.
        if (const std::shared_ptr<core::video::Viewer> viewer = viewers->viewer(uid)) {
            EXPECT_TRUE(QTest::qWaitFor([&] { return hasValidFrame(*viewer); }, kWaitMs)) << uid;
        }
    }
    // Counted again after the waits for pictures, so a start that came later than the expected
    // ones is noticed too.
    EXPECT_EQ(int(starts().size()), opened) << "no more than configured";
}

// The label becomes the last part of the test's name, so it may hold only letters, digits and
// underscores, and the two must differ.
INSTANTIATE_TEST_SUITE_P(Rows, AutoOpenedWebcams,
    ::testing::Values(AutoOpenRow { "all", -1, 4 }, AutoOpenRow { "two", 2, 2 }),
    [](const ::testing::TestParamInfo<AutoOpenRow>& info) { return std::string(info.param.label); });

TEST_F(RoomVideoEndToEnd, AlicesOwnCameraIsPublishedMarkedAndStopped)
{
    const QSharedPointer<Session> lounge = aliceInTheLounge();
    ASSERT_TRUE(lounge);
    const core::rooms::Id room = lounge->info()->id();
    videos->startMyBroadcast(room);
    // Looks the member up again at each call, because the entry can be missing or replaced while
    // the test waits. The first wait therefore also checks for null.
    const auto own = [&] { return lounge->member(world::alice); };
    ASSERT_TRUE(QTest::qWaitFor([&] { return own() && own()->isPublishing(); }, kWaitMs))
        << "the room marks her camera";
    ASSERT_NE(viewers->myBroadcastViewer(), nullptr);
    // The grid's model has her viewer as soon as the service has marked her as publishing. After
    // the stop the weaker question is asked, whether she has a slot at all.
    EXPECT_TRUE(videos->gridVideoBarModel(room)->hasOwnViewer());
    EXPECT_TRUE(settings->published);
    EXPECT_TRUE(QTest::qWaitFor([&] { return recordedNamed(QStringLiteral("CliVideoH264Published")) == 1; }, kWaitMs))
        << "the first publishing is reported";
    // The viewer is fetched on each poll rather than once; it was checked for null just above, and
    // nothing here stops the broadcast during the wait.
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return hasValidFrame(*viewers->myBroadcastViewer()); }, kWaitMs))
        << "the own camera's pictures";

    videos->stopMyBroadcast(room);
    // Waits for the service to take her mark away before the local state is looked at, so the
    // second start below begins from a finished stop.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !own()->isPublishing(); }, kWaitMs));
    EXPECT_EQ(viewers->myBroadcastViewer(), nullptr);
    EXPECT_FALSE(videos->gridVideoBarModel(room)->hasOwnSlot());
    // And again.
    videos->startMyBroadcast(room);
    ASSERT_TRUE(QTest::qWaitFor([&] { return own()->isPublishing(); }, kWaitMs));
    // Two broadcasts give two publishing requests, while the report about the first h264
    // publishing stays at one, because the settings object remembered it in between.
    EXPECT_EQ(recorded(QStringLiteral("CliStartVideoPublishing"), QStringLiteral("group %1").arg(world::loungeGroup)), 2);
    EXPECT_EQ(recordedNamed(QStringLiteral("CliVideoH264Published")), 1) << "only the first time";
    EXPECT_TRUE(sim().recorder().violations().isEmpty()) << sim().recorder().violationsText().toStdString();
}


// A room's video bar on a real display, alone in a window: the webcam tiles are OpenGL surfaces.
class VideoBarShots : public RoomVideoEndToEnd
{
protected:
    void SetUp() override
    {
        // GTEST_SKIP returns from this function before the fixture is built, so all of its
        // pointers stay null. The same tests run for real when they are started again under a
        // virtual display.
        if (!testsupport::onXDisplay())
            GTEST_SKIP() << "needs a display (run again under Xvfb by RoomVideoGrid.UnderXvfb)";
        RoomVideoEndToEnd::SetUp();
    }

    void TearDown() override
    {
        // TearDown runs for skipped tests as well. The window goes first and takes the bar widget
        // inside it along, then the derived class drops the controller.
        quitAsTheProgramDoes();
        window.reset();
        dropBar();
        // Objects given to deleteLater wait for an event loop that will not run again in this
        // test. Delivering the posted deletions here destroys them while the core and the viewers
        // they may use still exist.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // For a skipped test SetUp never reached the base fixture, so its TearDown must not run
        // either.
        if (!testsupport::onXDisplay())
            return;
        RoomVideoEndToEnd::TearDown();
    }

    // The bar's controller, dropped after its window.
    virtual void dropBar() = 0;

    // Shows `bar` filling a window of `size`.
    void showBar(QWidget* bar, const QSize& size)
    {
        // Adding the bar to the layout makes the window its parent, so the window owns it from
        // then on and resetting the window deletes it. The margins are zero so that the bar gets
        // exactly the requested size; the tile sizes the tests compare are worked out from it.
        window = std::make_unique<QWidget>();
        auto* layout = new QVBoxLayout(window.get());
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addWidget(bar);
        window->resize(size);
        window->show();
    }

    std::unique_ptr<QWidget> window;
};

// The room's grid on a real display.
class RoomVideoGridShots : public VideoBarShots
{
protected:
    // Called by the base TearDown after the window and its bar widget are gone.
    void dropBar() override { grid.reset(); }

    // The loungebot publishes, Alice joins with the grid, hovers his tile and detaches it: the
    // room's session, or null with a failure said, once his window is open.
    QSharedPointer<Session> detachTheLoungebotsVideo(ui::video::DetachedSingleViewersManager& detached)
    {
        // Each step that can fail adds a failure with its own text and returns null, because
        // ASSERT cannot be used in a function that returns a pointer. Callers need to assert only
        // on the result. The detaching manager is created by the caller before this runs, so it is
        // there when the overlay asks for a window.
        sim().control(QStringLiteral("publish"), QStringLiteral("%1 on h264").arg(world::loungebot));
        const QSharedPointer<Session> lounge = aliceJoinsTheLoungeWithItsGrid();
        if (!lounge || !QTest::qWaitFor([&] { return tileOf(world::loungebot) != nullptr; }, kWaitMs)) {
            ADD_FAILURE() << "no tile of the loungebot in the grid";
            return nullptr;
        }
        auto* content = qobject_cast<ui::video::CommonRoomVideoSlotWidget*>(tileOf(world::loungebot)->contentWidget());
        if (!content) {
            ADD_FAILURE() << "his tile holds no video";
            return nullptr;
        }
        // A sent event reaches the widget at once and without a real pointer, so the overlay can
        // be read on the next line. A posted event or a moved cursor would need a wait.
        QEvent enter(QEvent::Enter);
        QCoreApplication::sendEvent(content, &enter);
        auto* overlay = qobject_cast<ui::video::CommonVideoOverlayWidget*>(content->overlay());
        if (!overlay) {
            ADD_FAILURE() << "no overlay on his tile";
            return nullptr;
        }
        // The overlay's signal is emitted directly, which tests what follows a click and not the
        // button. The window is opened in answer to it and is waited for through the manager.
        emit overlay->detachButtonClicked();
        if (!QTest::qWaitFor([&] { return detached.videoWindows().size() == 1; }, kWaitMs)) {
            ADD_FAILURE() << "no window of his video";
            return nullptr;
        }
        return lounge;
    }

    // Alice joins with the room's video bar on screen from the start, as the room window has it.
    QSharedPointer<Session> aliceJoinsTheLoungeWithItsGrid(int table = world::loungeTable)
    {
        // Differs from aliceInTheLounge in that the grid is built and shown right after the join,
        // before the member list is complete. The webcams opened on joining then find a visible
        // grid, whose size decides how many tiles there are.
        signInAsAlice();
        EXPECT_TRUE(QTest::qWaitFor([this] { return myInfo_->isLoaded() && !cameras->captureDevices().isEmpty(); }, kWaitMs));
        manager->joinRoom(RoomId::fromTableId(table), 1);
        const QSharedPointer<Session> s = manager->findSession(RoomId::fromTableId(table));
        if (!s)
            return s;
        // The controller is made only for a session that exists and is kept in the fixture, so it
        // outlives this function and is dropped by dropBar.
        grid = std::make_unique<ui::video::GridVideoBarWidgetController>(s);
        // The size is part of the tests' arithmetic: 580 x 480 gives three columns of 188 x 141
        // tiles, and with twelve cameras nine tiles.
        showBar(grid->widget(), QSize(580, 480));
        EXPECT_TRUE(QTest::qWaitForWindowExposed(window.get()));
        EXPECT_TRUE(QTest::qWaitFor([&] { return s->isMemberListCompleted(); }, kWaitMs));
        return s;
    }

    // Twelve guests on camera in the Lounge, alice in with the grid, "View all": nine tiles and
    // three detached windows. Null when a step did not come.
    QSharedPointer<Session> aliceViewsTwelveWebcams(const ui::video::DetachedSingleViewersManager& detached)
    {
        // An error reply gives an empty pointer at once. Going on would only run into the longer
        // wait below and hide the reason.
        if (sim().control(QStringLiteral("webcams"), QStringLiteral("%1 12").arg(world::loungeTable))
                .startsWith(QLatin1String("error")))
            return {};
        const QSharedPointer<Session> s = aliceJoinsTheLoungeWithItsGrid();
        if (!s || !QTest::qWaitFor([&] { return gridWidget()->isInitialized(); }, kWaitMs))
            return {};
        // Called once the grid knows its cells; how many webcams go into tiles and how many into
        // windows is decided from them.
        videos->viewAllWebcams(s->info()->id());
        // Nine tiles and three windows account for the twelve cameras, and both counts must hold
        // at the same moment, so a state on the way there is not taken for the result.
        if (!QTest::qWaitFor(
                [&] { return gridWidget()->wrappers().size() == 9 && detached.videoWindows().size() == 3; },
                kWaitMs))
            return {};
        return s;
    }

    ui::video::GridVideoBarWidget* gridWidget() const
    {
        // The cast is unchecked. It relies on the controller's widget being the grid bar and on
        // grid being set, so it may be called only after Alice has joined with her grid.
        return static_cast<ui::video::GridVideoBarWidget*>(grid->widget());
    }

    // The tile showing the user's camera, or null.
    ui::video::GridSlotWrapper* tileOf(int userId) const
    {
        // Goes through the tiles and compares the user of the viewer in each slot. A tile can lack
        // its content, its slot or its viewer while it is being filled or emptied, so each step is
        // checked for null. The pointer found is valid only until the grid changes, which is why
        // tests call this again after each change.
        for (ui::video::GridSlotWrapper* wrapper : gridWidget()->wrappers()) {
            const auto slot = wrapper->contentWidget() ? wrapper->contentWidget()->slot() : nullptr;
            if (slot && slot->viewer() && slot->viewer()->userId() == userId)
                return wrapper;
        }
        return nullptr;
    }

    static ui::video::VideoViewerWidget* viewerWidgetOf(ui::video::GridSlotWrapper* wrapper)
    {
        // Accepts null so that it can take the result of tileOf directly; the search goes through
        // the whole tree below the tile.
        return wrapper ? wrapper->findChild<ui::video::VideoViewerWidget*>() : nullptr;
    }

    std::unique_ptr<ui::video::GridVideoBarWidgetController> grid;
};

TEST(RoomVideoOverflow, UnderXvfb)
{
    // Starts this program again on a virtual screen of 1920 x 1080 with just the named tests. In a
    // normal run without a display those tests skip themselves, so this one is what makes them
    // count.
    testsupport::expectPassesUnderXvfb({ QStringLiteral("1920x1080x24"), QStringLiteral("RoomWindowVideoFullHdShots.*"),
        1, 300, QStringLiteral("the overflow windows on a full HD screen") });
}

TEST(RoomVideoOverflowScaledTwice, UnderXvfb)
{
    // The screen has the same pixels as in the test above, but with a scale factor of 2 Qt sees
    // 960 x 540, which is the size the scaled tests check for before they run.
    testsupport::XvfbRerun rerun { QStringLiteral("1920x1080x24"), QStringLiteral("RoomWindowVideoScaledShots.*"), 1,
        300, QStringLiteral("the overflow windows on a full HD screen scaled twice") };
    rerun.scaleFactor = QStringLiteral("2");
    testsupport::expectPassesUnderXvfb(rerun);
}

TEST(RoomVideoGrid, UnderXvfb)
{
    // The 28 equals the number of tests the filter picks: fourteen of the grid, two detach rows,
    // two of the private bar and ten in the room window. The filter and that number belong
    // together, so a test added to or taken from one of these groups changes both. The full HD
    // classes have names of their own and are not matched.
    testsupport::XvfbRerun rerun { QStringLiteral("1280x800x24"),
        QStringLiteral("RoomVideoGridShots.*:Detach/"
                       "RoomVideoGridDetachShots.*:PrivateRoomBarShots.*:RoomWindowVideoShots.*"),
        28, 300, QStringLiteral("the webcam grid") };
    rerun.wholeAllocationStacks = false;
    testsupport::expectPassesUnderXvfb(rerun);
}

TEST_F(RoomVideoGridShots, PublishersWebcamFillsAGridTileWithMovingPicturesAndHoverShowsTheOverlay)
{
    sim().control(QStringLiteral("publish"), QStringLiteral("%1 on h264").arg(world::loungebot));
    const QSharedPointer<Session> lounge = aliceJoinsTheLoungeWithItsGrid();
    ASSERT_TRUE(lounge);
    // A 580 x 480 bar holds three columns of 188 x 141 and two rows.
    ASSERT_TRUE(QTest::qWaitFor([&] { return gridWidget()->isInitialized(); }, kWaitMs));
    // Three columns of 188 pixels with two gaps of 2 pixels between them make 568, which fits into
    // the bar's 580.
    EXPECT_EQ(gridWidget()->preferredWidth(), 3 * 188 + 2 * 2);

    ASSERT_TRUE(QTest::qWaitFor([&] { return tileOf(world::loungebot) != nullptr; }, kWaitMs))
        << "the auto-opened webcam gets a tile";
    // Taken once the tile exists and used until the video is closed. With nobody else on camera it
    // grows to two by two cells: 2 * 188 + 2 = 378 wide and 2 * 141 + 2 = 284 high, the extra 2
    // being the gap it covers.
    ui::video::GridSlotWrapper* tile = tileOf(world::loungebot);
    ui::video::VideoViewerWidget* viewer = viewerWidgetOf(tile);
    ASSERT_TRUE(viewer);
    ASSERT_TRUE(QTest::qWaitFor([&] { return viewer->state() == ui::video::VideoViewerWidget::Playing; }, kWaitMs));
    // Counts presented pictures from here on. One could be a still that was already there; three
    // show that the stream is running.
    QSignalSpy presented(viewer->viewerWidget(), &ui::video::ViewerWidget::framePresented);
    ASSERT_TRUE(QTest::qWaitFor([&] { return presented.count() >= 3; }, kWaitMs)) << "frames keep coming";
    // A free-place grid gives an unlimited user a two-by-two tile for the first video.
    EXPECT_EQ(tile->size(), QSize(2 * 188 + 2, 2 * 141 + 2));
    testsupport::saveShot(window.get(), QStringLiteral("grid-one-publisher"));

    // Hovering shows the member overlay; alice administers the Lounge, so she gets its admin row.
    auto* content = qobject_cast<ui::video::CommonRoomVideoSlotWidget*>(tile->contentWidget());
    ASSERT_TRUE(content);
    // The same event object is sent twice in this test, once to show the overlay and once more
    // after the leave event has removed it.
    QEvent enter(QEvent::Enter);
    QCoreApplication::sendEvent(content, &enter);
    auto* overlay = qobject_cast<ui::video::CommonVideoOverlayWidget*>(content->overlay());
    ASSERT_TRUE(overlay);
    EXPECT_EQ(overlay->size(), content->size());
    testsupport::saveShot(window.get(), QStringLiteral("grid-hover-overlay"));
    QEvent leave(QEvent::Leave);
    // The overlay exists only while the pointer is over the tile, so the pointer held above is
    // stale after this line and must be fetched again.
    QCoreApplication::sendEvent(content, &leave);
    EXPECT_EQ(content->overlay(), nullptr);

    // Closing the video from its overlay stops viewing it and frees the cells.
    QCoreApplication::sendEvent(content, &enter);
    overlay = qobject_cast<ui::video::CommonVideoOverlayWidget*>(content->overlay());
    ASSERT_TRUE(overlay);
    emit overlay->closeButtonClicked();
    // The tile disappears first in the test, then the viewer is checked: closing has to end the
    // viewing itself and not just hide the picture.
    ASSERT_TRUE(QTest::qWaitFor([&] { return tileOf(world::loungebot) == nullptr; }, kWaitMs));
    EXPECT_TRUE(QTest::qWaitFor([&] { return viewers->viewer(world::loungebot) == nullptr; }, kWaitMs));
    EXPECT_TRUE(sim().recorder().violations().isEmpty()) << sim().recorder().violationsText().toStdString();
}

TEST_F(RoomVideoGridShots, TheOverlayShrinksATileToOneCellAndExpandsItBack)
{
    sim().control(QStringLiteral("publish"), QStringLiteral("%1 on h264").arg(world::loungebot));
    const QSharedPointer<Session> lounge = aliceJoinsTheLoungeWithItsGrid();
    ASSERT_TRUE(lounge);
    ASSERT_TRUE(QTest::qWaitFor([&] { return tileOf(world::loungebot) != nullptr; }, kWaitMs));
    // A guarded pointer, because the test asks whether resizing keeps this very tile. Had the grid
    // replaced it, the pointer would turn null and the waits would fail instead of reading freed
    // memory.
    QPointer<ui::video::GridSlotWrapper> tile = tileOf(world::loungebot);
    // Two cells and the gap between them: 378 x 284. One cell is 188 x 141, without a gap.
    const QSize big(2 * 188 + 2, 2 * 141 + 2);
    const QSize small(188, 141);
    ASSERT_EQ(tile->size(), big);
    auto* content = qobject_cast<ui::video::CommonRoomVideoSlotWidget*>(tile->contentWidget());
    ASSERT_TRUE(content);
    // Hovers and fetches the overlay in one step, since it goes away when the pointer leaves. Null
    // comes back when the tile shows another kind of overlay or none.
    const auto overlayOf = [&]() -> ui::video::CommonVideoOverlayWidget* {
        QEvent enter(QEvent::Enter);
        QCoreApplication::sendEvent(content, &enter);
        return qobject_cast<ui::video::CommonVideoOverlayWidget*>(content->overlay());
    };
    ui::video::CommonVideoOverlayWidget* overlay = overlayOf();
    ASSERT_TRUE(overlay);
    emit overlay->shrinkButtonClicked();
    // The guard is checked inside the predicate as well, because the tile could be deleted in the
    // middle of the wait.
    EXPECT_TRUE(QTest::qWaitFor([&] { return tile && tile->size() == small; }, kWaitMs)) << "one cell";
    ASSERT_TRUE(tile);
    EXPECT_EQ(tileOf(world::loungebot), tile) << "the same tile, smaller";
    EXPECT_EQ(content->size(), small) << "its tile follows";
    QEvent leave(QEvent::Leave);
    // The overlay is closed before the picture is looked at and photographed.
    QCoreApplication::sendEvent(content, &leave);
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return tile && viewerWidgetOf(tile)->state() == ui::video::VideoViewerWidget::Playing; }, kWaitMs))
        << "the smaller picture plays";
    testsupport::saveShot(window.get(), QStringLiteral("grid-shrunk"));

    // A new overlay has to be asked for: the one used to shrink the tile went with the leave
    // event.
    overlay = overlayOf();
    ASSERT_TRUE(overlay);
    emit overlay->expandButtonClicked();
    EXPECT_TRUE(QTest::qWaitFor([&] { return tile && tile->size() == big; }, kWaitMs)) << "two by two again";
    ASSERT_TRUE(tile);
    // The bigger tile asks for a bigger picture, which plays once it comes.
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return tile && viewerWidgetOf(tile)->state() == ui::video::VideoViewerWidget::Playing; }, kWaitMs))
        << "the video plays on";
    testsupport::saveShot(window.get(), QStringLiteral("grid-expanded"));
    EXPECT_TRUE(sim().recorder().violations().isEmpty()) << sim().recorder().violationsText().toStdString();
}

TEST_F(RoomVideoGridShots, ADetachedVideoOpensInAWindowOfItsOwnAndClosingItStopsViewing)
{
    // Made before the join, so it exists when a tile asks to be detached. It is a local object and
    // goes at the end of the test, before TearDown takes the core and the viewers down.
    ui::video::DetachedSingleViewersManager detached(nullptr, nullptr, [] { return nullptr; });
    const QSharedPointer<Session> lounge = detachTheLoungebotsVideo(detached);
    ASSERT_TRUE(lounge);
    // The video has to leave the grid as well as appear in the window; otherwise the same stream
    // would be shown twice.
    EXPECT_TRUE(QTest::qWaitFor([&] { return tileOf(world::loungebot) == nullptr; }, kWaitMs)) << "out of the grid";
    // Hides the fixture's member of the same name, which is the window around the grid. Everything
    // below means the detached one.
    ui::widgets::DetachedWindow* window = detached.videoWindows().first();
    auto* body = qobject_cast<ui::video::DetachedRoomVideoSlotWidget*>(window->contentWidget());
    ASSERT_TRUE(body);
    EXPECT_EQ(body->title(), lounge->member(world::loungebot)->displayName());
    auto* viewer = body->findChild<ui::video::VideoViewerWidget*>();
    ASSERT_TRUE(viewer);
    ASSERT_TRUE(QTest::qWaitFor([&] { return viewer->state() == ui::video::VideoViewerWidget::Playing; }, kWaitMs))
        << "the same stream goes on in the window";
    // The chosen size (320 x 240 by default) is the picture's, the window's frame comes around it.
    EXPECT_EQ(body->size(), QSize(320, 240 + body->headerHeight()));
    // The header stands on top of the picture, so the body is higher than 240 by the header's
    // height while the picture keeps its full 320 x 240.
    EXPECT_EQ(viewer->size(), QSize(320, 240));
    testsupport::saveShot(window->window(), QStringLiteral("detached-window"));

    emit window->closeButtonClicked();
    // The window's entry and the stream are checked apart: closing the window has to end the
    // viewing too, and not send the video back to the grid.
    ASSERT_TRUE(QTest::qWaitFor([&] { return detached.videoWindows().isEmpty(); }, kWaitMs));
    EXPECT_TRUE(QTest::qWaitFor([&] { return viewers->viewer(world::loungebot) == nullptr; }, kWaitMs));
}

TEST_F(RoomVideoGridShots, ADetachedVideoAttachedAgainGoesBackIntoTheGrid)
{
    ui::video::DetachedSingleViewersManager detached(nullptr, nullptr, [] { return nullptr; });
    sim().control(QStringLiteral("publish"), QStringLiteral("%1 on h264").arg(world::loungebot));
    const QSharedPointer<Session> lounge = aliceJoinsTheLoungeWithItsGrid();
    ASSERT_TRUE(lounge);
    ASSERT_TRUE(QTest::qWaitFor([&] { return tileOf(world::loungebot) != nullptr; }, kWaitMs));
    auto* content = qobject_cast<ui::video::CommonRoomVideoSlotWidget*>(tileOf(world::loungebot)->contentWidget());
    ASSERT_TRUE(content);
    QEvent enter(QEvent::Enter);
    QCoreApplication::sendEvent(content, &enter);
    auto* overlay = qobject_cast<ui::video::CommonVideoOverlayWidget*>(content->overlay());
    ASSERT_TRUE(overlay);
    emit overlay->detachButtonClicked();
    ASSERT_TRUE(QTest::qWaitFor([&] { return detached.videoWindows().size() == 1; }, kWaitMs));
    // Both halves of the detach are waited for. Without the tile being gone, the check after
    // attaching could find the old tile and pass too early.
    ASSERT_TRUE(QTest::qWaitFor([&] { return tileOf(world::loungebot) == nullptr; }, kWaitMs));
    // Keeps the very stream object, so the comparison after attaching shows whether it was carried
    // over or closed and opened again. Holding it also rules out that a new viewer gets the same
    // address.
    const std::shared_ptr<core::video::Viewer> stream = viewers->viewer(world::loungebot);
    ASSERT_NE(stream, nullptr);

    auto* body = qobject_cast<ui::video::DetachedRoomVideoSlotWidget*>(detached.videoWindows().first()->contentWidget());
    ASSERT_TRUE(body);
    // Emitted on the body inside the window, not on the tile's overlay; the way back belongs to
    // the window's header.
    emit body->attachButtonClicked();
    EXPECT_TRUE(QTest::qWaitFor([&] { return detached.videoWindows().isEmpty(); }, kWaitMs)) << "the window goes";
    ASSERT_TRUE(QTest::qWaitFor([&] { return tileOf(world::loungebot) != nullptr; }, kWaitMs)) << "back in the grid";
    EXPECT_EQ(viewers->viewer(world::loungebot), stream) << "the same stream, not asked for again";
    // Looked up in the new tile, because the viewer widget from before the detach went with the
    // old one.
    ui::video::VideoViewerWidget* viewer = viewerWidgetOf(tileOf(world::loungebot));
    ASSERT_TRUE(viewer);
    EXPECT_TRUE(QTest::qWaitFor([&] { return viewer->state() == ui::video::VideoViewerWidget::Playing; }, kWaitMs));
    EXPECT_TRUE(sim().recorder().violations().isEmpty()) << sim().recorder().violationsText().toStdString();
}

// The tool tips of an overlay's shown buttons.
QStringList shownOverlayButtons(QWidget* overlay)
{
    QStringList tips;
    // Collects by tool tip because the overlay's buttons carry no text to compare. A button
    // without a tool tip is left out, and isHidden asks about the button itself, so one that was
    // switched off for this kind of overlay does not count.
    for (auto* button : overlay->findChildren<diduda::BaseButton*>()) {
        if (!button->isHidden() && !button->toolTip().isEmpty())
            tips << button->toolTip();
    }
    return tips;
}

TEST_F(RoomVideoGridShots, ADetachedAdminOverlayActsThroughTheRoomsConsole)
{
    ui::video::DetachedSingleViewersManager detached(nullptr, nullptr, [] { return nullptr; });
    sim().control(QStringLiteral("publish"), QStringLiteral("%1 on h264").arg(world::loungebot));
    const QSharedPointer<Session> lounge = aliceJoinsTheLoungeWithItsGrid();
    ASSERT_TRUE(lounge);
    // Her admin rights arrive on their own after the join, so they are waited for together with
    // the tile. An overlay made earlier would be the one for ordinary members.
    ASSERT_TRUE(QTest::qWaitFor([&] { return tileOf(world::loungebot) != nullptr && lounge->isAdmin(); }, kWaitMs));
    auto* content = qobject_cast<ui::video::CommonRoomVideoSlotWidget*>(tileOf(world::loungebot)->contentWidget());
    ASSERT_TRUE(content);
    QEvent enter(QEvent::Enter);
    QCoreApplication::sendEvent(content, &enter);
    auto* gridOverlay = qobject_cast<ui::video::CommonVideoOverlayWidget*>(content->overlay());
    ASSERT_TRUE(gridOverlay);
    emit gridOverlay->detachButtonClicked();
    ASSERT_TRUE(QTest::qWaitFor([&] { return detached.videoWindows().size() == 1; }, kWaitMs));
    ui::widgets::DetachedWindow* window = detached.videoWindows().first();
    // The window contains a common video tile like the grid's, so the same hover brings up an
    // overlay, but with the set of buttons meant for a window.
    auto* tile = window->contentWidget()->findChild<ui::video::CommonRoomVideoSlotWidget*>();
    ASSERT_TRUE(tile);
    QCoreApplication::sendEvent(tile, &enter);
    auto* overlay = qobject_cast<ui::video::CommonVideoOverlayWidget*>(tile->overlay());
    ASSERT_TRUE(overlay);
    // An admin gets send message, restrict and bounce; no member actions and no window buttons.
    const QStringList shown = shownOverlayButtons(overlay);
    for (const char* tip : { "Send Message", "Restrict User", "Bounce User", "Close this video" })
        EXPECT_TRUE(shown.contains(QLatin1String(tip))) << tip;
    for (const char* tip : { "Unrestrict User", "View next video", "Detach this video", "Make this video larger",
             "Reattach video in the Chat Room" })
        EXPECT_FALSE(shown.contains(QLatin1String(tip))) << tip;
    testsupport::saveShot(window->window(), QStringLiteral("detached-admin-overlay"));

    // The click has to arrive at the service as a request that names both the room and the
    // loungebot. That proves the way through the room's admin console and not just a change in the
    // window.
    emit overlay->restrictButtonClicked();
    const QString target = QStringLiteral("group %1 target %2").arg(world::loungeGroup).arg(world::loungebot);
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return recorded(QStringLiteral("CliGroupVoiceRemoveMikeOwner"), target) == 1; }, kWaitMs));

    // Once the room is left the admin buttons have no console: they do nothing.
    QPointer<ui::video::CommonVideoOverlayWidget> stale(overlay);
    // The session object stays usable after it is closed because the test still holds it; the
    // manager drops its own entry, which is what the next line waits for.
    lounge->close();
    ASSERT_TRUE(QTest::qWaitFor([&] { return manager->findSession(lounge->info()->id()) == nullptr; }, kWaitMs));
    // Leaving the room may already have deleted the overlay. If it is still there its button is
    // pressed, and in both cases no bounce request may have been sent.
    if (stale)
        emit stale->bounceButtonClicked();
    EXPECT_EQ(recordedNamed(QStringLiteral("CliGroupBounceUID")), 0);
    EXPECT_TRUE(sim().recorder().violations().isEmpty()) << sim().recorder().violationsText().toStdString();
}

// A detached video shown blurred: the blurred overlay with the room's name and the close button but
// no window buttons, and its Upgrade asks for the blurred video's offer once.
TEST_F(RoomVideoGridShots, ADetachedBlurredVideoOffersItsOwnUpgrade)
{
    ui::video::DetachedSingleViewersManager detached(nullptr, nullptr, [] { return nullptr; });
    // The helper leaves exactly one detached window open, so first() below is the loungebot's.
    const QSharedPointer<Session> lounge = detachTheLoungebotsVideo(detached);
    ASSERT_TRUE(lounge);
    QEvent enter(QEvent::Enter);
    const std::shared_ptr<core::video::Viewer> bot = viewers->viewer(world::loungebot);
    ASSERT_TRUE(bot);
    // Set on the viewer directly, without the delays a limited account would bring, so the test
    // does not depend on the restriction timers.
    bot->setBlurred(true);
    ui::widgets::DetachedWindow* window = detached.videoWindows().first();
    auto* tile = window->contentWidget()->findChild<ui::video::CommonRoomVideoSlotWidget*>();
    ASSERT_TRUE(tile);
    QCoreApplication::sendEvent(tile, &enter);
    ui::video::BlurredVideoOverlayWidget* overlay = nullptr;
    // The overlay changes its kind when the viewer becomes blurred, and the assignment inside the
    // predicate keeps the pointer of the one that passed.
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return (overlay = qobject_cast<ui::video::BlurredVideoOverlayWidget*>(tile->overlay())) != nullptr; },
        kWaitMs));
    // The blurred overlay gets a hover event of its own, separate from the one sent to the tile,
    // before its buttons are read.
    QCoreApplication::sendEvent(overlay, &enter);
    const QStringList shown = shownOverlayButtons(overlay);
    for (const char* tip : { "Close this video", "More options" })
        EXPECT_TRUE(shown.contains(QLatin1String(tip))) << tip;
    for (const char* tip : { "Detach this video", "Make this video larger", "Make this video smaller",
             "Reattach video in the Chat Room" })
        EXPECT_FALSE(shown.contains(QLatin1String(tip))) << tip;
    bool roomName = false;
    // The room's name is looked for among the text buttons, since it is not a tool tip; one shown
    // button with exactly that text is enough.
    for (auto* button : overlay->findChildren<diduda::FlatButton*>())
        roomName = roomName || (!button->isHidden() && button->text() == lounge->info()->name());
    EXPECT_TRUE(roomName) << "the room's name is offered";
    testsupport::saveShot(window->window(), QStringLiteral("detached-blurred-overlay"));

    // Both upgrade signals are watched, because the two offers differ. Pressing the button once
    // must raise the blurred one once and leave the placeholder's at zero. The signals are direct,
    // so the counts can be read without waiting.
    QSignalSpy blurredUpgrade(&detached, &ui::video::DetachedSingleViewersManager::upgradeButtonOnBlurredVideoClicked);
    QSignalSpy lockedUpgrade(&detached, &ui::video::DetachedSingleViewersManager::upgradeButtonOnPlaceholderWidgetClicked);
    emit overlay->upgradeButtonClicked();
    EXPECT_EQ(blurredUpgrade.count(), 1);
    EXPECT_EQ(lockedUpgrade.count(), 0);
}

TEST_F(RoomVideoGridShots, TwelveWebcamsFillTheGridAndTheRestAreDetached)
{
    ASSERT_FALSE(sim().control(QStringLiteral("webcams"), QStringLiteral("%1 12").arg(world::loungeTable))
                     .startsWith(QLatin1String("error")));
    const QSharedPointer<Session> lounge = aliceJoinsTheLoungeWithItsGrid();
    ASSERT_TRUE(lounge);
    ASSERT_TRUE(QTest::qWaitFor([&] { return gridWidget()->isInitialized(); }, kWaitMs));
    // Counted with at least twelve and not exactly twelve, because other members of the Lounge may
    // be on camera besides the made-up guests.
    int publishing = 0;
    for (const auto& member : lounge->members())
        publishing += member && member->isPublishing() ? 1 : 0;
    EXPECT_GE(publishing, 12);
    videos->viewAllWebcams(lounge->info()->id());
    // Three by three cells, each a tile once the grid is full; the other three are opened detached.
    ASSERT_TRUE(QTest::qWaitFor([&] { return gridWidget()->wrappers().size() == 9; }, kWaitMs));
    EXPECT_TRUE(QTest::qWaitFor(
        [&] {
            // The ids follow one another from the base number plus 1 up to plus 12. The predicate
            // stops at the first camera not yet viewed and is asked again.
            for (int i = 1; i <= 12; ++i) {
                if (!viewers->viewer(sim::kCrowdUidBase + i))
                    return false;
            }
            return true;
        },
        kWaitMs))
        << "every webcam is viewed";
    const int cam1 = sim::kCrowdUidBase + 1;
    ASSERT_TRUE(QTest::qWaitFor([&] { return tileOf(cam1) != nullptr; }, kWaitMs));
    // Waits inside the loop, tile after tile. The limit applies to each tile separately, so nine
    // slow streams do not have to share one.
    for (ui::video::GridSlotWrapper* wrapper : gridWidget()->wrappers()) {
        auto* viewer = viewerWidgetOf(wrapper);
        ASSERT_TRUE(viewer);
        EXPECT_TRUE(QTest::qWaitFor([&] { return viewer->state() == ui::video::VideoViewerWidget::Playing; }, kWaitMs));
    }
    // The frame around the picture follows who talks in the room, which the service reports, so it
    // is waited for and not read at once.
    sim().setTalker(world::loungeGroup, cam1, true);
    auto* content = qobject_cast<ui::video::CommonRoomVideoSlotWidget*>(tileOf(cam1)->contentWidget());
    ASSERT_TRUE(content);
    EXPECT_TRUE(QTest::qWaitFor([&] { return content->isTalkerFrameShown(); }, kWaitMs));
    testsupport::saveShot(window.get(), QStringLiteral("grid-twelve-publishers"));

    // The name that looks like markup shows as it is written.
    QEvent enter(QEvent::Enter);
    QCoreApplication::sendEvent(content, &enter);
    ASSERT_TRUE(content->overlay());
    // One of the guests has a name written like bold markup. If a label interpreted it, no label
    // would hold the text with its brackets and the flag would stay false.
    bool literal = false;
    for (auto* label : content->overlay()->findChildren<diduda::PlainText*>())
        literal = literal || label->text() == QStringLiteral("<b>cam1</b>");
    EXPECT_TRUE(literal);
    testsupport::saveShot(window.get(), QStringLiteral("grid-twelve-hover-markup-name"));
    // The talker is stopped again so that no sound event is left running while the test ends.
    sim().setTalker(world::loungeGroup, cam1, false);
    EXPECT_TRUE(sim().recorder().violations().isEmpty()) << sim().recorder().violationsText().toStdString();
}

// Every place of the grid taken: a detached window's way back is greyed out, not a button that does
// nothing; once a place frees it works again.
TEST_F(RoomVideoGridShots, AFullGridGreysOutTheWayBackOfADetachedVideoUntilAPlaceFrees)
{
    ui::video::DetachedSingleViewersManager detached(nullptr, nullptr, [] { return nullptr; });
    // The helper returns null unless nine tiles and three windows stand at once, which is the full
    // grid this test needs.
    const QSharedPointer<Session> lounge = aliceViewsTwelveWebcams(detached);
    ASSERT_TRUE(lounge) << "nine tiles and three detached windows";
    auto* body = qobject_cast<ui::video::DetachedRoomVideoSlotWidget*>(detached.videoWindows().first()->contentWidget());
    ASSERT_TRUE(body);
    QWidget* arrow = body->attachButton();
    ASSERT_TRUE(arrow);
    QEvent enter(QEvent::Enter);
    // The pointer entering the arrow is what the test relies on to have its state worked out anew,
    // so the event is sent again after a place has become free.
    QCoreApplication::sendEvent(arrow, &enter);
    EXPECT_FALSE(arrow->isEnabled()) << "no place in the grid";

    const int cam1 = sim::kCrowdUidBase + 1;
    ASSERT_TRUE(tileOf(cam1));
    // Stops one watched camera so that exactly its cells come free. The tile has to be gone before
    // the arrow is asked again.
    videos->stopViewWebcam(lounge->info()->id(), cam1);
    ASSERT_TRUE(QTest::qWaitFor([&] { return tileOf(cam1) == nullptr; }, kWaitMs));
    QCoreApplication::sendEvent(arrow, &enter);
    ASSERT_TRUE(arrow->isEnabled()) << "a place is free";
    // Read before the click: attaching closes the window and with it the body and its slot.
    const int userId = body->contentWidget()->slot()->viewer()->userId();
    QTest::mouseClick(arrow, Qt::LeftButton);
    // Three windows become two and the user turns up in a tile, so the video has moved and was not
    // simply closed.
    EXPECT_TRUE(QTest::qWaitFor([&] { return detached.videoWindows().size() == 2; }, kWaitMs)) << "the window goes";
    EXPECT_TRUE(QTest::qWaitFor([&] { return tileOf(userId) != nullptr; }, kWaitMs)) << "back in the grid";
    EXPECT_TRUE(sim().recorder().violations().isEmpty()) << sim().recorder().violationsText().toStdString();
}

// In a full grid a one-cell tile can neither grow nor shrink: both buttons are greyed out and do
// nothing; once places free, "Make this video larger" works again.
TEST_F(RoomVideoGridShots, InAFullGridTheSizeButtonsThatCannotActAreGreyedOut)
{
    ui::video::DetachedSingleViewersManager detached(nullptr, nullptr, [] { return nullptr; });
    const QSharedPointer<Session> lounge = aliceViewsTwelveWebcams(detached);
    ASSERT_TRUE(lounge) << "nine tiles and three detached windows";
    const int cam1 = sim::kCrowdUidBase + 1;
    QPointer<ui::video::GridSlotWrapper> tile = tileOf(cam1);
    ASSERT_TRUE(tile);
    auto* content = qobject_cast<ui::video::CommonRoomVideoSlotWidget*>(tile->contentWidget());
    ASSERT_TRUE(content);
    // Hovers afresh on each call, because the overlay and its buttons are made again. The tool tip
    // is matched in part, so "larger" finds the button whatever the rest of its text says. Null
    // means no overlay or no such button.
    const auto buttonOf = [&](const char* tip) -> QWidget* {
        QEvent enter(QEvent::Enter);
        QCoreApplication::sendEvent(content, &enter);
        QWidget* overlay = content->overlay();
        if (!overlay)
            return nullptr;
        for (QWidget* child : overlay->findChildren<QWidget*>()) {
            if (child->toolTip().contains(QLatin1String(tip)))
                return child;
        }
        return nullptr;
    };
    QWidget* larger = buttonOf("larger");
    QWidget* smaller = buttonOf("smaller");
    ASSERT_TRUE(larger && smaller);
    EXPECT_FALSE(larger->isEnabled()) << "no room to grow";
    EXPECT_FALSE(smaller->isEnabled()) << "one cell already";
    // The fade is a graphics effect on the button; without one it is drawn at full strength, as
    // the second half of the test expects.
    EXPECT_TRUE(larger->graphicsEffect()) << "faded";
    const QSize before = tile->size();
    // A click sent to a disabled button must change nothing, so the size from before is compared
    // directly afterwards.
    QTest::mouseClick(larger, Qt::LeftButton);
    EXPECT_EQ(tile->size(), before);

    // Four places free, around the tile as the grid packs them.
    for (int i = 9; i <= 12; ++i) {
        // Of the last four guests some may sit in detached windows, which hold no cells of the
        // grid. Only those with a tile are stopped here.
        if (tileOf(sim::kCrowdUidBase + i))
            videos->stopViewWebcam(lounge->info()->id(), sim::kCrowdUidBase + i);
    }
    // Goes on with the guests from 2 to 8 until four cells are free, the number a two-by-two tile
    // needs counting its own. It stops early when there are enough, and when the tested tile
    // itself is no longer in the grid.
    for (int i = 2; tileOf(cam1) && i <= 8 && ui::video::GridPacking::freeSquarePositions(1, gridWidget()->grid()->cells()).size() < 4; ++i)
        videos->stopViewWebcam(lounge->info()->id(), sim::kCrowdUidBase + i);
    // Asked for positions of size 1, the packing lists single free cells, so the size of the list
    // is the number of free cells.
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return ui::video::GridPacking::freeSquarePositions(1, gridWidget()->grid()->cells()).size() >= 4; }, kWaitMs));
    // The earlier pointer belonged to an overlay that may be gone, so the button is fetched again
    // before it is used.
    larger = buttonOf("larger");
    ASSERT_TRUE(larger && tile);
    QEvent enter(QEvent::Enter);
    QCoreApplication::sendEvent(larger, &enter);
    ASSERT_TRUE(larger->isEnabled()) << "room to grow";
    EXPECT_FALSE(larger->graphicsEffect());
    QTest::mouseClick(larger, Qt::LeftButton);
    // A size of 2 in the tile's index rectangle means two by two cells.
    EXPECT_TRUE(QTest::qWaitFor([&] { return tile && tile->cellGroup()->indexRect().size == 2; }, kWaitMs));
    smaller = buttonOf("smaller");
    ASSERT_TRUE(smaller);
    EXPECT_TRUE(smaller->isEnabled()) << "two by two now";
    EXPECT_TRUE(sim().recorder().violations().isEmpty()) << sim().recorder().violationsText().toStdString();
}

// Three of twelve webcams opened on joining: a tile taken out of the grid leaves its places to the
// cameras no one shows yet, and the grid is full again.
struct DetachRow
{
    // Becomes the test's name, so it holds letters only.
    const char* name;
    bool viewAll; // else the three the room opens on joining
    int tiles;
    int windows;
};

// Joins the grid fixture, with its helpers for joining and detaching, to a row of parameters; the
// test body is shared by a grid with room to spare and a full one.
class RoomVideoGridDetachShots : public RoomVideoGridShots, public ::testing::WithParamInterface<DetachRow>
{
};

// A tile taken out keeps its cells free and its window's arrow brings it back there, whether the
// grid had room to spare or was full with more cameras on than shown; taking it out starts no
// other camera.
TEST_P(RoomVideoGridDetachShots, ADetachedTileKeepsItsCellsAndItsArrowBringsItBack)
{
    const DetachRow c = GetParam();
    // Must be set before either branch joins. In the row with nine tiles "View all" then opens the
    // rest.
    settings->autoOpened = 3;
    ui::video::DetachedSingleViewersManager detached(nullptr, nullptr, [] { return nullptr; });
    QSharedPointer<Session> lounge;
    if (c.viewAll) {
        lounge = aliceViewsTwelveWebcams(detached);
    } else {
        ASSERT_FALSE(sim()
                         .control(QStringLiteral("webcams"), QStringLiteral("%1 12").arg(world::loungeTable))
                         .startsWith(QLatin1String("error")));
        lounge = aliceJoinsTheLoungeWithItsGrid();
    }
    ASSERT_TRUE(lounge);
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            // Both counts are parameters: three tiles and no window when only the opened ones are
            // shown, nine tiles and three windows after "View all".
            return gridWidget()->wrappers().size() == c.tiles && detached.videoWindows().size() == c.windows;
        },
        kWaitMs))
        << gridWidget()->wrappers().size() << " tiles";
    // Adds a comparison per guest, which counts as 1 when that camera is viewed. It is taken
    // before and after the detach to show that no other camera was started or stopped by it.
    const auto viewedNow = [&] {
        int n = 0;
        for (int i = 1; i <= 12; ++i)
            n += viewers->viewer(sim::kCrowdUidBase + i) != nullptr;
        return n;
    };
    const int viewed = viewedNow();
    // Counts single free cells, whatever the sizes of the tiles around them.
    const auto freeCells = [&] {
        return int(ui::video::GridPacking::freeSquarePositions(1, gridWidget()->grid()->cells()).size());
    };
    const int freeBefore = freeCells();
    // The last tile is taken and the first ones stay where they are. This pointer, its content and
    // its overlay are used up to the detach and not after it.
    ui::video::GridSlotWrapper* taken = gridWidget()->wrappers().last();
    // Both values are read now because the tile goes away. A two-by-two tile has side 2 and gives
    // back 4 cells, a single one gives back 1.
    const int side = taken->cellGroup()->indexRect().size;
    const int takenUser = taken->contentWidget()->slot()->viewer()->userId();
    auto* content = qobject_cast<ui::video::CommonRoomVideoSlotWidget*>(taken->contentWidget());
    ASSERT_TRUE(content);
    QEvent enter(QEvent::Enter);
    QCoreApplication::sendEvent(content, &enter);
    auto* overlay = qobject_cast<ui::video::CommonVideoOverlayWidget*>(content->overlay());
    ASSERT_TRUE(overlay);
    // Attached before the detach, so it also records a camera added immediately. The wait below
    // sees just emissions that come during it, and the checks on cells and tiles cover the rest.
    QSignalSpy added(
        videos->gridVideoBarModel(lounge->info()->id()).data(), &core::video::GridVideoBarModel::slotsAdded);
    emit overlay->detachButtonClicked();
    ASSERT_TRUE(QTest::qWaitFor([&] { return detached.videoWindows().size() == c.windows + 1; }, kWaitMs))
        << "in its own window";
    EXPECT_FALSE(tileOf(takenUser));
    // Long enough for a camera asked for at once to have come.
    EXPECT_FALSE(added.wait(1500)) << "a camera took the freed cells";
    // A full grid has 0 free cells before, so taking out a one-cell tile must leave exactly 1.
    // Fewer would mean that another camera moved in.
    EXPECT_EQ(freeCells(), freeBefore + side * side) << "its cells filled behind her back";
    EXPECT_EQ(gridWidget()->wrappers().size(), c.tiles - 1);
    EXPECT_EQ(viewedNow(), viewed) << "cameras started by the detach";

    // In the full row three windows were open already, and the one just made is at the end of the
    // list.
    ui::widgets::DetachedWindow* window = detached.videoWindows().last();
    auto* body = qobject_cast<ui::video::DetachedRoomVideoSlotWidget*>(window->contentWidget());
    ASSERT_TRUE(body);
    emit body->attachButtonClicked();
    EXPECT_TRUE(QTest::qWaitFor([&] { return tileOf(takenUser) != nullptr; }, kWaitMs))
        << "the arrow did nothing";
    // The number of windows returns to where it began, and so does the number of tiles below: the
    // video went back and nothing else moved.
    EXPECT_TRUE(QTest::qWaitFor([&] { return detached.videoWindows().size() == c.windows; }, kWaitMs));
    EXPECT_EQ(gridWidget()->wrappers().size(), c.tiles);
    EXPECT_TRUE(sim().recorder().violations().isEmpty()) << sim().recorder().violationsText().toStdString();
}

INSTANTIATE_TEST_SUITE_P(Detach, RoomVideoGridDetachShots,
    ::testing::Values(
        DetachRow { "ThreeOpenedOnJoining", false, 3, 0 }, DetachRow { "ViewAllTheGridFull", true, 9, 3 }),
    [](const ::testing::TestParamInfo<DetachRow>& info) { return std::string(info.param.name); });

// Cameras that come on after she joined open nothing by themselves, and a watched camera that
// stops and comes back is not watched again without a click: the grid's free cells stay free.
TEST_F(RoomVideoGridShots, CamerasStartedAfterJoiningOpenNothingByThemselves)
{
    settings->autoOpened = 3;
    // One camera is on before she joins, and the count of three lets the room open it. This gives
    // the test a watched camera to switch off.
    ASSERT_FALSE(sim().control(QStringLiteral("webcams"), QStringLiteral("%1 1").arg(world::loungeTable))
                     .startsWith(QLatin1String("error")));
    const QSharedPointer<Session> lounge = aliceJoinsTheLoungeWithItsGrid();
    ASSERT_TRUE(lounge);
    ASSERT_TRUE(QTest::qWaitFor([&] { return tileOf(sim::kCrowdUidBase + 1) != nullptr; }, kWaitMs));
    // Setting the number of webcams to 0 stops the one she is watching. The wait for an empty grid
    // comes before cameras are started again, so the old tile cannot be mistaken for a new one.
    ASSERT_FALSE(sim()
                     .control(QStringLiteral("webcams"), QStringLiteral("%1 0").arg(world::loungeTable))
                     .startsWith(QLatin1String("error")));
    ASSERT_TRUE(QTest::qWaitFor([&] { return gridWidget()->wrappers().isEmpty(); }, kWaitMs));
    // The first guest comes back together with four new ones. So both cases are covered at once: a
    // camera seen before and cameras never seen.
    ASSERT_FALSE(sim().control(QStringLiteral("webcams"), QStringLiteral("%1 5").arg(world::loungeTable))
                     .startsWith(QLatin1String("error")));
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            // The last guest is taken as the sign that all five have been announced, since the
            // others have lower numbers. Until then an empty grid would prove nothing.
            const auto last = lounge->member(sim::kCrowdUidBase + 5);
            return last && last->isPublishing();
        },
        kWaitMs));
    // Listens for 1.5 seconds after the cameras are known to be on. The empty grid and the missing
    // viewers are checked as well, because the wait alone would not see a slot added before the
    // spy was attached.
    QSignalSpy added(
        videos->gridVideoBarModel(lounge->info()->id()).data(), &core::video::GridVideoBarModel::slotsAdded);
    EXPECT_FALSE(added.wait(1500)) << "a camera opened by itself";
    EXPECT_TRUE(gridWidget()->wrappers().isEmpty());
    for (int i = 1; i <= 5; ++i)
        EXPECT_FALSE(viewers->viewer(sim::kCrowdUidBase + i)) << i;
    EXPECT_TRUE(sim().recorder().violations().isEmpty()) << sim().recorder().violationsText().toStdString();
}

// The detached windows go with their manager, also one whose deletion was only posted.
TEST_F(RoomVideoGridShots, DetachedWindowsGoWithTheirManager)
{
    // Held by a unique_ptr so that the test can end the manager's life in the middle and look at
    // what is left.
    auto detached = std::make_unique<ui::video::DetachedSingleViewersManager>(nullptr, nullptr, [] { return nullptr; });
    ASSERT_TRUE(aliceViewsTwelveWebcams(*detached)) << "nine tiles and three detached windows";
    // Guarded pointers to the outer windows, collected before one is closed, so the list holds all
    // three.
    QList<QPointer<QWidget>> made;
    for (ui::widgets::DetachedWindow* window : detached->videoWindows())
        made.append(window->window());
    // The window is closed by its signal; it leaves the manager's list while the object itself
    // waits for its posted deletion.
    const QPointer<ui::widgets::DetachedWindow> closed = detached->videoWindows().first();
    emit detached->videoWindows().first()->closeButtonClicked();
    ASSERT_TRUE(QTest::qWaitFor([&] { return detached->videoWindows().size() == 2; }, kWaitMs));
    // If the window were already deleted, the test would no longer show that the manager also
    // takes such windows along.
    ASSERT_TRUE(closed) << "its deletion is posted, not done";

    // No events are processed between this line and the checks, so everything has to be gone
    // through the manager's destructor itself.
    detached.reset();
    EXPECT_TRUE(closed.isNull());
    for (const QPointer<QWidget>& window : made)
        EXPECT_TRUE(window.isNull());
}

TEST_F(RoomVideoGridShots, OwnCameraTakesTheTopRightCellWithItsPill)
{
    const QSharedPointer<Session> lounge = aliceJoinsTheLoungeWithItsGrid();
    ASSERT_TRUE(lounge);
    ASSERT_TRUE(QTest::qWaitFor([&] { return gridWidget()->isInitialized(); }, kWaitMs));
    videos->startMyBroadcast(lounge->info()->id());
    ui::video::SelfRoomVideoSlotWidget* own = nullptr;
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            for (ui::video::GridSlotWrapper* wrapper : gridWidget()->wrappers()) {
                // The cast picks out her own tile, since the other tiles hold a different widget
                // class. The pointer is kept across polls, and the state is asked only once it is
                // set.
                if (auto* self = qobject_cast<ui::video::SelfRoomVideoSlotWidget*>(wrapper->contentWidget()))
                    own = self;
            }
            return own && own->state() == ui::video::SelfRoomVideoSlotWidget::VideoShown;
        },
        kWaitMs));
    auto* wrapper = qobject_cast<ui::video::GridSlotWrapper*>(own->parentWidget());
    ASSERT_TRUE(wrapper);
    // Row 0, column 2, one cell: with three columns that is the top right corner. The whole
    // geometry is compared, so position and size are both fixed.
    EXPECT_EQ(wrapper->geometry(), gridWidget()->cellRect({ 0, 2, 1 })) << "the rightmost column, top row";
    EXPECT_TRUE(own->isIndicatorShown());
    ui::video::VideoViewerWidget* viewer = viewerWidgetOf(wrapper);
    ASSERT_TRUE(viewer);
    EXPECT_TRUE(QTest::qWaitFor([&] { return viewer->state() == ui::video::VideoViewerWidget::Playing; }, kWaitMs));
    testsupport::saveShot(window.get(), QStringLiteral("grid-own-camera"));

    // Stopping from the own overlay ends the broadcast and the tile.
    QEvent enter(QEvent::Enter);
    QCoreApplication::sendEvent(own, &enter);
    EXPECT_FALSE(own->isIndicatorShown()) << "the overlay replaces the pill";
    ASSERT_TRUE(own->overlay());
    // Called by name, because overlay() is used here without knowing its class. A misspelt name
    // would fail at run time and show as a wait that ends without the broadcast stopping.
    QMetaObject::invokeMethod(own->overlay(), "stopButtonClicked");
    ASSERT_TRUE(QTest::qWaitFor([&] { return !lounge->member(world::alice)->isPublishing(); }, kWaitMs));
    // The service's mark goes first and the tile is waited for separately; with no other camera in
    // the room the grid ends up empty.
    EXPECT_TRUE(QTest::qWaitFor([&] { return gridWidget()->wrappers().isEmpty(); }, kWaitMs));
}


// Her own camera taken out of the grid: when she turns it off its window goes with it, rather than
// staying as an empty "My video" window that could only be put back.
TEST_F(RoomVideoGridShots, TheOwnCamerasWindowGoesWhenTheCameraIsTurnedOff)
{
    // Lives until the end of the test and is the object asked below whether the window has gone.
    ui::video::DetachedSingleViewersManager detached(nullptr, nullptr, [] { return nullptr; });
    const QSharedPointer<Session> lounge = aliceJoinsTheLoungeWithItsGrid();
    ASSERT_TRUE(lounge);
    ASSERT_TRUE(QTest::qWaitFor([&] { return gridWidget()->isInitialized(); }, kWaitMs));
    videos->startMyBroadcast(lounge->info()->id());
    ui::video::SelfRoomVideoSlotWidget* own = nullptr;
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            for (ui::video::GridSlotWrapper* wrapper : gridWidget()->wrappers()) {
                if (auto* self = qobject_cast<ui::video::SelfRoomVideoSlotWidget*>(wrapper->contentWidget()))
                    own = self;
            }
            // It is enough that her tile exists; whether pictures play already does not matter for
            // taking it out of the grid.
            return own != nullptr;
        },
        kWaitMs));
    QEvent enter(QEvent::Enter);
    QCoreApplication::sendEvent(own, &enter);
    ASSERT_TRUE(own->overlay());
    // Her own tile has another overlay class than a guest's, so the signal is raised by its name.
    QMetaObject::invokeMethod(own->overlay(), "detachButtonClicked");
    ASSERT_TRUE(QTest::qWaitFor([&] { return detached.videoWindows().size() == 1; }, kWaitMs));

    // The camera is turned off through the room and not through the window, so the window has to
    // notice by itself that its video has ended.
    videos->stopMyBroadcast(lounge->info()->id());
    ASSERT_TRUE(QTest::qWaitFor([&] { return !lounge->member(world::alice)->isPublishing(); }, kWaitMs));
    EXPECT_TRUE(QTest::qWaitFor([&] { return detached.videoWindows().isEmpty(); }, kWaitMs))
        << "the camera's window stayed after the camera was turned off";
}

TEST_F(RoomVideoGridShots, HerCameraInASecondRoomLocksThisRoomsWebcamButton)
{
    const QSharedPointer<Session> lounge = aliceJoinsTheLoungeWithItsGrid();
    ASSERT_TRUE(lounge);
    ASSERT_TRUE(QTest::qWaitFor([&] { return gridWidget()->isInitialized(); }, kWaitMs));
    auto* header = gridWidget()->findChild<ui::video::GridVideoBarHeader*>();
    ASSERT_TRUE(header);
    // Checked before the second room is joined, so the disabled state below is known to be a
    // change.
    EXPECT_TRUE(header->webcamButton()->isEnabled());
    manager->joinRoom(RoomId::fromTableId(world::musicCornerTable), 1);
    QSharedPointer<Session> music;
    // The second room has to be fully joined and list Alice as a member before she can start her
    // camera there. The session is looked up on each poll.
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            music = manager->findSession(RoomId::fromTableId(world::musicCornerTable));
            return music && music->isFullyJoined() && music->isMemberListCompleted() && music->ownMember();
        },
        kWaitMs));
    // The second room gets a grid of its own, as it would have with its window. It is local and is
    // never shown.
    ui::video::GridVideoBarWidgetController musicGrid(music);
    videos->startMyBroadcast(music->info()->id());
    // Her camera is marked as on in the other room before the Lounge's header is asked.
    ASSERT_TRUE(QTest::qWaitFor([&] { return music->member(world::alice) && music->member(world::alice)->isPublishing(); }, kWaitMs));
    // Her camera is on in the other room: this room's button is off with where it is shared.
    EXPECT_TRUE(QTest::qWaitFor([&] { return !header->webcamButton()->isEnabled(); }, kWaitMs));
    EXPECT_EQ(header->webcamButton()->toolTip(), QStringLiteral("Your cam is already shared in %1").arg(music->info()->name()));
    EXPECT_TRUE(gridWidget()->wrappers().isEmpty()) << "no own tile here";
    // The pointer over a free cell shows the "View Another Video" tile there.
    QWidget* hover = gridWidget()->hoverTile();
    ASSERT_TRUE(hover);
    // Row 1, column 1 is the middle column of the second row. The grid is empty here, so that cell
    // is free.
    const QPoint freeCell = gridWidget()->cellRect({ 1, 1, 1 }).center();
    // The free cell is known in the grid area's coordinates while the event goes to the hover
    // tile's parent, so the point is taken to the screen and back into that widget.
    QMouseEvent move(QEvent::MouseMove,
        hover->parentWidget()->mapFromGlobal(gridWidget()->gridArea()->mapToGlobal(freeCell)), Qt::NoButton,
        Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(hover->parentWidget(), &move);
    EXPECT_TRUE(hover->isVisible());
    testsupport::saveShot(window.get(), QStringLiteral("grid-cam-shared-elsewhere-hover-tile"));
    // Ending the broadcast in the other room has to give this button back without anything being
    // done in the Lounge.
    videos->stopMyBroadcast(music->info()->id());
    EXPECT_TRUE(QTest::qWaitFor([&] { return header->webcamButton()->isEnabled(); }, kWaitMs));
    EXPECT_TRUE(sim().recorder().violations().isEmpty()) << sim().recorder().violationsText().toStdString();
}


// A private room's bar on a real display: one tile per member, whatever their number.
class PrivateRoomBarShots : public VideoBarShots
{
protected:
    // Run by the base TearDown after the window, and so after the bar widget in it.
    void dropBar() override { bar.reset(); }

    std::unique_ptr<ui::video::PrivateRoomVideoBarWidgetController> bar;
};

TEST_F(PrivateRoomBarShots, EveryMemberGetsATileAsTheyComeAndGo)
{
    // The room is made on the service itself, owned by bob, and comes back with its id and join
    // token. Bob owns it without being in it, so he adds no tile.
    const sim::PrivateRoom den = sim().world().privateRooms().create(world::bob, QStringLiteral("Den"), QString());
    // The manager's join callback looks the token up in this table; without the entry it would
    // join with an empty one.
    privateTokens.insert(den.privateId, den.joinToken);
    // Two guests are in the room before Alice joins, so they arrive with her member list and not
    // one by one.
    sim().control(QStringLiteral("privatecrowd"), QStringLiteral("%1 +2").arg(den.privateId));
    signInAsAlice();
    ASSERT_TRUE(QTest::qWaitFor([this] { return myInfo_->isLoaded(); }, kWaitMs));
    const RoomId id = RoomId::fromPrivateId(den.privateId);
    manager->joinRoom(id, 1);
    const QSharedPointer<Session> s = manager->findSession(id);
    ASSERT_TRUE(s);
    bar = std::make_unique<ui::video::PrivateRoomVideoBarWidgetController>(s);
    showBar(bar->widget(), QSize(640, 540));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    ASSERT_TRUE(QTest::qWaitFor([&] { return s->isFullyJoined() && s->isMemberListCompleted(); }, kWaitMs));
    EXPECT_EQ(bar->tileCount(), 0) << "nothing before the private bar is the room's";
    // As the room window does once the room is joined.
    videos->setActiveVideoBarModel(s->info()->id(), core::video::RoomVideoRepository::Private);
    // Read without waiting: making the private bar the room's active one creates the tiles in the
    // same call. Two guests and Alice give three.
    ASSERT_EQ(bar->tileCount(), 3) << "alice and the two guests";
    auto* gallery = bar->widget()->findChild<ui::video::PrivateRoomGalleryViewArea*>();
    ASSERT_TRUE(gallery);
    EXPECT_EQ(gallery->count(), 3);
    testsupport::saveShot(window.get(), QStringLiteral("private-bar-3"));

    sim().control(QStringLiteral("privatecrowd"), QStringLiteral("%1 +2").arg(den.privateId));
    // The command adds to those already there, so three and two more make five, and eight more
    // make thirteen.
    ASSERT_TRUE(QTest::qWaitFor([&] { return bar->tileCount() == 5; }, kWaitMs));
    testsupport::saveShot(window.get(), QStringLiteral("private-bar-5"));

    sim().control(QStringLiteral("privatecrowd"), QStringLiteral("%1 +8").arg(den.privateId));
    ASSERT_TRUE(QTest::qWaitFor([&] { return bar->tileCount() == 13; }, kWaitMs));
    // The tiles are direct children of the gallery, so their geometry is in its coordinates and
    // can be compared with its rectangle as it is.
    const QRect area = gallery->rect();
    for (auto* tile : gallery->findChildren<ui::video::PrivateRoomMemberWidget*>(QString(), Qt::FindDirectChildrenOnly))
        EXPECT_TRUE(area.contains(tile->geometry())) << "every tile inside the area";
    testsupport::saveShot(window.get(), QStringLiteral("private-bar-13"));

    // Hovering a guest's tile shows the gift, profile and options buttons over the light backdrop.
    auto* guest = gallery->findChildren<ui::video::PrivateRoomMemberWidget*>(QString(), Qt::FindDirectChildrenOnly).value(1);
    ASSERT_TRUE(guest);
    QEvent enter(QEvent::Enter);
    QCoreApplication::sendEvent(guest, &enter);
    EXPECT_TRUE(qobject_cast<ui::video::PrivateMemberVideoOverlay*>(guest->overlay()));
    testsupport::saveShot(window.get(), QStringLiteral("private-bar-hover"));

    sim().control(QStringLiteral("privatecrowd"), QStringLiteral("%1 -12").arg(den.privateId));
    // All twelve guests leave, which takes thirteen down to Alice alone.
    ASSERT_TRUE(QTest::qWaitFor([&] { return bar->tileCount() == 1; }, kWaitMs)) << "alice stays";
    // Removed tiles may still be waiting for their posted deletion, and the gallery is counted
    // after that has been carried out.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(gallery->count(), 1);
    testsupport::saveShot(window.get(), QStringLiteral("private-bar-1"));
    EXPECT_TRUE(sim().recorder().violations().isEmpty()) << sim().recorder().violationsText().toStdString();
}


// Four in a call room, whatever room its window leaves the gallery: no tile over another and each
// wholly inside the gallery.
TEST_F(PrivateRoomBarShots, FourTilesLieSideBySideInsideTheGalleryAtEverySize)
{
    const sim::PrivateRoom den = sim().world().privateRooms().create(world::bob, QStringLiteral("Den"), QString());
    privateTokens.insert(den.privateId, den.joinToken);
    // Three guests and Alice make the four tiles this test is about.
    sim().control(QStringLiteral("privatecrowd"), QStringLiteral("%1 +3").arg(den.privateId));
    signInAsAlice();
    ASSERT_TRUE(QTest::qWaitFor([this] { return myInfo_->isLoaded(); }, kWaitMs));
    const RoomId id = RoomId::fromPrivateId(den.privateId);
    manager->joinRoom(id, 1);
    const QSharedPointer<Session> s = manager->findSession(id);
    ASSERT_TRUE(s);
    bar = std::make_unique<ui::video::PrivateRoomVideoBarWidgetController>(s);
    showBar(bar->widget(), QSize(640, 540));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    ASSERT_TRUE(QTest::qWaitFor([&] { return s->isFullyJoined() && s->isMemberListCompleted(); }, kWaitMs));
    videos->setActiveVideoBarModel(s->info()->id(), core::video::RoomVideoRepository::Private);
    ASSERT_EQ(bar->tileCount(), 4) << "alice and the three guests";
    auto* gallery = bar->widget()->findChild<ui::video::PrivateRoomGalleryViewArea*>();
    ASSERT_TRUE(gallery);
    // From the roomy default down to sizes where four tiles have to become small. The last ones
    // may lie below the least size the window accepts.
    for (const QSize& size : { QSize(640, 540), QSize(420, 320), QSize(300, 240), QSize(220, 200) }) {
        SCOPED_TRACE(testing::Message() << size.width() << "x" << size.height());
        window->resize(size);
        // A window cannot become smaller than its minimum, so the wait accepts the requested size
        // raised to that minimum. With a minimum of 250 x 200, asking for 220 x 200 would end at
        // 250 x 200.
        ASSERT_TRUE(QTest::qWaitFor([&] { return window->size() == size || window->size() == window->minimumSize().expandedTo(size); }, kWaitMs));
        // Lets the layout follow the new window size before the tiles are measured.
        QCoreApplication::processEvents();
        const auto tiles = gallery->findChildren<ui::video::PrivateRoomMemberWidget*>(QString(), Qt::FindDirectChildrenOnly);
        ASSERT_EQ(tiles.size(), 4);
        // The part of the gallery really in sight, which is smaller than its rectangle when the
        // window cuts it. Each tile is checked against both.
        const QRect visible = gallery->rect().intersected(gallery->visibleRegion().boundingRect());
        for (int i = 0; i < tiles.size(); ++i) {
            EXPECT_TRUE(gallery->rect().contains(tiles[i]->geometry()))
                << i << " cut: " << tiles[i]->geometry().x() << "," << tiles[i]->geometry().y() << " "
                << tiles[i]->width() << "x" << tiles[i]->height() << " in " << gallery->width() << "x" << gallery->height();
            EXPECT_TRUE(visible.contains(tiles[i]->geometry())) << i << " cut by the window's edge";
            // Starts after i so that each pair is looked at once: four tiles give six pairs.
            for (int j = i + 1; j < tiles.size(); ++j)
                EXPECT_FALSE(tiles[i]->geometry().intersects(tiles[j]->geometry())) << i << " over " << j;
        }
    }
}

// She watches as a free user would: restricted, with the delays the service gives her.
class RestrictedRoomVideoEndToEnd : public RoomVideoEndToEnd
{
protected:
    QSharedPointer<Session> freeAliceWatchingTheBot(const QString& delays)
    {
        // The bot is on camera before she joins, and her account is changed in the callback
        // between sign-in and join, so his webcam is opened on joining under the restricted
        // account. The delays are passed on as text, and an empty text sets the tier alone.
        sim().control(QStringLiteral("publish"), QStringLiteral("%1 on h264").arg(world::loungebot));
        return aliceInTheLounge([&] {
            // ASSERT leaves just this lambda. The join still goes on, but the failure is recorded
            // and the test is marked as failed.
            ASSERT_FALSE(sim().control(QStringLiteral("myinfo"), QStringLiteral("alice tier=2 ") + delays)
                             .startsWith(QLatin1String("error")));
            // Without delays there is nothing to wait for; waiting would run to the timeout, since
            // the flag stays false.
            if (!delays.isEmpty()) {
                ASSERT_TRUE(QTest::qWaitFor([this] { return myInfo_->hasRestrictedVideoDelays(); }, kWaitMs));
            }
        });
    }

    void SetUp() override
    {
        RoomVideoEndToEnd::SetUp();
        // The controller below needs viewers, which is null when the set-up before it failed.
        if (HasFatalFailure())
            return;
        // As start-up wires it.
        restrictions = std::make_unique<core::video::VideoRestrictionsController>(viewers.get(),
            [info = myInfo_.get()]() -> std::optional<core::video::VideoRestrictionsController::Delays> {
                // Asked at the time a video needs its delays and not when it is wired, because the
                // service sends them after sign-in. An empty result means no delays and so no
                // timers.
                if (!info->hasRestrictedVideoDelays())
                    return std::nullopt;
                return core::video::VideoRestrictionsController::Delays { info->restrictedVideoBlurDelaySec(),
                    info->restrictedVideoStopDelaySec() };
            });
    }

    void TearDown() override
    {
        quitAsTheProgramDoes();
        // Dropped before the base takes the viewers down, since it was given a raw pointer to
        // them.
        restrictions.reset();
        RoomVideoEndToEnd::TearDown();
    }

    std::unique_ptr<core::video::VideoRestrictionsController> restrictions;
};

TEST_F(RestrictedRoomVideoEndToEnd, TheWebcamBlursThenStopsWithTheRestrictionsReason)
{
    // The client takes 10 off each: blurred after 1 s of pictures, stopped 2 s later.
    const QSharedPointer<Session> lounge = freeAliceWatchingTheBot(QStringLiteral("blur=11 stop=12"));
    ASSERT_TRUE(lounge);
    ASSERT_TRUE(QTest::qWaitFor([&] { return viewers->viewer(world::loungebot) != nullptr; }, kWaitMs));
    // Held past the end of viewing, because the stop reason is read from it after the manager has
    // let it go.
    const std::shared_ptr<core::video::Viewer> bot = viewers->viewer(world::loungebot);
    EXPECT_FALSE(bot->isUnrestricted());
    // The delays count from pictures and not from the request, so the clear state is checked once
    // a valid frame is there.
    ASSERT_TRUE(QTest::qWaitFor([&] { return hasValidFrame(*bot); }, kWaitMs));
    EXPECT_FALSE(bot->isBlurred());
    EXPECT_TRUE(QTest::qWaitFor([&] { return bot->isBlurred(); }, kWaitMs));
    // Shows the order of the two steps: at the moment the blur is seen the video is still being
    // viewed.
    EXPECT_NE(viewers->viewer(world::loungebot), nullptr) << "blurred before it stops";
    EXPECT_TRUE(QTest::qWaitFor([&] { return viewers->viewer(world::loungebot) == nullptr; }, kWaitMs));
    // The same reason is expected for a restricted stream that is lost, in the test below.
    EXPECT_EQ(bot->stopReason(), 1);
    EXPECT_TRUE(QTest::qWaitFor(
        [&] {
            return recorded(QStringLiteral("CliStopVideoViewing"),
                       QStringLiteral("group %1 uid %2").arg(world::loungeGroup).arg(world::loungebot))
                == 1;
        },
        kWaitMs));
}

TEST_F(RestrictedRoomVideoEndToEnd, ALostRestrictedStreamStopsAndAnUnrestrictedOneComesBack)
{
    // Free tier but no delays, so nothing except the lost stream can end the viewing here.
    const QSharedPointer<Session> lounge = freeAliceWatchingTheBot(QString());
    ASSERT_TRUE(lounge);
    ASSERT_TRUE(QTest::qWaitFor([&] { return viewers->viewer(world::loungebot) != nullptr; }, kWaitMs));
    const std::shared_ptr<core::video::Viewer> bot = viewers->viewer(world::loungebot);
    ASSERT_TRUE(QTest::qWaitFor([&] { return hasValidFrame(*bot); }, kWaitMs));
    EXPECT_FALSE(bot->isBlurred()) << "no delays from the service: no timers";
    sim().control(QStringLiteral("lose"), QStringLiteral("%1 1").arg(world::loungebot));
    // While she is restricted a lost stream is not asked for again; the viewer is dropped.
    ASSERT_TRUE(QTest::qWaitFor([&] { return viewers->viewer(world::loungebot) == nullptr; }, kWaitMs));
    EXPECT_EQ(bot->stopReason(), 1);

    // Paid again, she opens it once more; now a lost stream is asked for again at once.
    sim().control(QStringLiteral("myinfo"), QStringLiteral("alice tier=3"));
    const core::rooms::Id room = lounge->info()->id();
    // Opened by hand this time, because the room opens webcams by itself only on joining.
    videos->startViewWebcam(room, world::loungebot, 0, 0);
    ASSERT_TRUE(QTest::qWaitFor([&] { return viewers->viewer(world::loungebot) != nullptr; }, kWaitMs));
    // A new viewer object for the same user. The first one is still held by the test, so the two
    // cannot be confused.
    const std::shared_ptr<core::video::Viewer> again = viewers->viewer(world::loungebot);
    ASSERT_TRUE(QTest::qWaitFor([&] { return again->isUnrestricted() && hasValidFrame(*again); }, kWaitMs));
    const QString start = QStringLiteral("group %1 uid %2").arg(world::loungeGroup).arg(world::loungebot);
    // The number of requests so far, from both openings, is taken as the base, so exactly one more
    // has to follow the loss.
    const int starts = recorded(QStringLiteral("CliStartVideoViewing"), start);
    sim().control(QStringLiteral("lose"), QString::number(world::loungebot));
    EXPECT_TRUE(QTest::qWaitFor([&] { return recorded(QStringLiteral("CliStartVideoViewing"), start) == starts + 1; }, kWaitMs));
    EXPECT_TRUE(QTest::qWaitFor([&] { return !again->isReconnecting(); }, kWaitMs)) << "answered: reconnected";
    // The object is the same as before the loss, so the stream was renewed inside the viewer and
    // the tile that shows it did not have to change.
    EXPECT_EQ(viewers->viewer(world::loungebot), again);
}

TEST_F(RoomVideoEndToEnd, AStreamLostForGoodIsAskedForFiveTimesThreeSecondsApartThenClosed)
{
    sim().control(QStringLiteral("publish"), QStringLiteral("%1 on h264").arg(world::loungebot));
    const QSharedPointer<Session> lounge = aliceInTheLounge();
    ASSERT_TRUE(lounge);
    ASSERT_TRUE(QTest::qWaitFor([&] { return viewers->viewer(world::loungebot) != nullptr; }, kWaitMs));
    const std::shared_ptr<core::video::Viewer> bot = viewers->viewer(world::loungebot);
    // Reconnecting is for unrestricted viewers, so that state is waited for before the stream is
    // taken away.
    ASSERT_TRUE(QTest::qWaitFor([&] { return bot->isUnrestricted() && hasValidFrame(*bot); }, kWaitMs));
    const QString request = QStringLiteral("group %1 uid %2").arg(world::loungeGroup).arg(world::loungebot);
    // Counts only the requests for this user in this room and keeps their times, from which the
    // pauses are worked out.
    const auto starts = [&] {
        std::vector<qint64> at;
        for (const auto& r : sim().recorder().requests())
            if (r.name == QLatin1String("CliStartVideoViewing") && r.summary == request)
                at.push_back(r.atMs);
        return at;
    };
    // The opening request is already in the list; the five attempts are the entries from this
    // index on.
    const size_t before = starts().size();

    // The reply is checked for the command's own name, so a refused command fails here and not
    // after the long wait below.
    ASSERT_TRUE(sim().control(QStringLiteral("lose"), QStringLiteral("%1 0 hold").arg(world::loungebot))
                    .startsWith(QLatin1String("lose")));
    EXPECT_TRUE(QTest::qWaitFor([&] { return bot->isReconnecting(); }, kWaitMs));
    // Attempts at 0, 3, 6, 9 and 12 s; at 15 s the viewer is given up.
    ASSERT_TRUE(QTest::qWaitFor([&] { return viewers->viewer(world::loungebot) == nullptr; }, 30000));
    // Read once the viewer has been given up, so the list is complete and its length can be
    // compared exactly.
    const std::vector<qint64> at = starts();
    ASSERT_EQ(at.size(), before + 5);
    // The attempts' clock starts as the loss is heard; the first request reaches the service a
    // relay hop later.
    for (size_t k = 1; k < 5; ++k)
        EXPECT_GE(at[before + k] - at[before], qint64(k) * 3000 - 300) << "attempt " << k;
    EXPECT_FALSE(bot->isReconnecting());
    // One stop goes before each of the five attempts and one follows when the viewer is closed,
    // which makes six.
    EXPECT_GE(recorded(QStringLiteral("CliStopVideoViewing"), request), 6) << "one before each attempt and the last";
}


// Keeps the video bar's minimized state as the settings file would.
struct VideoBarMinimizedSettings : testsupport::NullSettingsRepository
{
    // Empty until the bar is minimized or restored for the first time, so a test can tell an
    // untouched setting from one that was stored as false.
    std::optional<bool> videoBarMinimized() const override { return minimized; }
    void setVideoBarMinimized(bool value) override { minimized = value; }
    // Only the write is kept. The test with the card reads the field to see her answer, and an
    // empty value would mean that nothing was saved.
    void setAutoPublishWebcamInRoom(bool value) override { autoPublish = value; }
    int detachedVideoWindowSize() const override { return windowSize; }
    // Read from a field that a derived fixture sets in its constructor, before the windows are
    // built.
    bool multiWindowMode() const override { return multiWindow; }
    std::optional<bool> minimized;
    bool multiWindow = false;
    std::optional<bool> autoPublish;
    int windowSize = 0;
};

// Videos in the real room window, with its detached video windows.
class RoomWindowVideoShots : public RestrictedRoomVideoEndToEnd
{
protected:
    void SetUp() override
    {
        // The check is made here and not left to a base class: a skip returns from one function
        // only and is no fatal failure, so this SetUp would go on with nothing built.
        if (!testsupport::onXDisplay())
            GTEST_SKIP() << "needs a display (run again under Xvfb by RoomVideoGrid.UnderXvfb)";
        RestrictedRoomVideoEndToEnd::SetUp();
        if (HasFatalFailure())
            return;
        // The services point to the fixture's own manager and settings, both of which outlive the
        // windows.
        ui::rooms::RoomWidgetManagerServices services;
        services.rooms = manager.get();
        services.settings = &roomSettings;
        // Copied at this moment, so a function set later would have no effect. A fixture that
        // wants a main window sets it in its constructor.
        services.mainWindow = mainWindow;
        windows = e2etest::shownRoomWindows(services, hotkey);
    }

    void TearDown() override
    {
        quitAsTheProgramDoes();
        // The room windows go before the managers they show, and their posted deletions are
        // delivered while those still exist. For a skipped test the pointer is null and the reset
        // does nothing.
        windows.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        if (!testsupport::onXDisplay())
            return;
        RestrictedRoomVideoEndToEnd::TearDown();
    }

    // How many of the twenty made-up guests' cameras are watched.
    int viewedWebcams() const
    {
        // Goes through all twenty possible guests, so it works with any smaller crowd too: those
        // not in the room have no viewer and add 0.
        int n = 0;
        for (int i = 1; i <= 20; ++i)
            n += viewers->viewer(sim::kCrowdUidBase + i) != nullptr;
        return n;
    }

    static QVector<ui::upsell::VideoRestrictionsUpsellWidget*> upsellPanels()
    {
        QVector<ui::upsell::VideoRestrictionsUpsellWidget*> panels;
        // Looks through all layered widgets of the program and not below one room's widget, so a
        // second panel would be found wherever it was placed.
        for (ui::zez::LayeredWidget* layered : ui::zez::LayeredWidget::allLayeredWidgets()) {
            if (auto* panel = qobject_cast<ui::upsell::VideoRestrictionsUpsellWidget*>(layered))
                panels << panel;
        }
        return panels;
    }

    VideoBarMinimizedSettings roomSettings;
    // The program's main window, for the room windows; none unless a test sets one before SetUp.
    std::function<QWidget*()> mainWindow;
    std::shared_ptr<core::rooms::RoomMicHotkey> hotkey = std::make_shared<core::rooms::RoomMicHotkey>(nullptr, nullptr);
    std::unique_ptr<ui::rooms::RoomWidgetManager> windows;
};

// A free user with the video limit: single tiles, the picture blurred and then the upgrade
// placeholder in its place, and the upsell panel over the room when the core refuses a video, one at
// a time.
TEST_F(RoomWindowVideoShots, FreeTierSingleTilesBlurThenTheUpgradePlaceholderAndOneUpsellAtATime)
{
    sim().control(QStringLiteral("publish"), QStringLiteral("%1 on h264").arg(world::loungebot));
    signInAsAlice();
    ASSERT_TRUE(QTest::qWaitFor([this] { return myInfo_->isLoaded() && !cameras->captureDevices().isEmpty(); }, kWaitMs));
    // The limits are set and waited for before the join, so that the grid treats her as limited
    // from its first tile.
    ASSERT_FALSE(sim().control(QStringLiteral("myinfo"), QStringLiteral("alice tier=2 videolimit=1 blur=11 stop=12"))
                     .startsWith(QLatin1String("error")));
    ASSERT_TRUE(QTest::qWaitFor(
        [this] { return myInfo_->isFreeTierVideoLimited() && myInfo_->hasRestrictedVideoDelays(); }, kWaitMs));
    testsupport::RecordingRoomHost host;
    // The host records which upgrade page was asked for. It is local to the test and is set before
    // the room opens.
    windows->setMainInteractor(&host);
    const RoomId lounge = RoomId::fromTableId(world::loungeTable);
    manager->joinRoom(lounge, 1);
    ui::rooms::RoomWidgetController* room = nullptr;
    // Assigns inside the condition: the controller can exist a moment before its widget, and both
    // have to be there.
    ASSERT_TRUE(QTest::qWaitFor([&] { return (room = windows->controllerForRoom(lounge)) && room->roomWidget(); }, kWaitMs));
    ui::video::GridVideoBarWidget* grid = nullptr;
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return (grid = room->roomWidget()->findChild<ui::video::GridVideoBarWidget*>()) && grid->isVisible(); },
        kWaitMs));
    // The grid belongs to the room window here and not to the fixture's bar, so tileOf cannot be
    // used. The search itself is the same, with each link checked for null.
    auto botTile = [&]() -> ui::video::GridSlotWrapper* {
        for (ui::video::GridSlotWrapper* wrapper : grid->wrappers()) {
            const auto slot = wrapper->contentWidget() ? wrapper->contentWidget()->slot() : nullptr;
            if (slot && slot->viewer() && slot->viewer()->userId() == world::loungebot)
                return wrapper;
        }
        return nullptr;
    };
    ASSERT_TRUE(QTest::qWaitFor([&] { return botTile() != nullptr; }, kWaitMs)) << "auto-opened for her too";
    ui::video::GridSlotWrapper* tile = botTile();
    EXPECT_FALSE(tile->cellGroup()->isMultiCell()) << "a limited user's tiles take one cell";
    // Kept by value, because the tile is gone when the placeholder is compared with it.
    const QRect tileGeometry = tile->geometry();
    auto* content = qobject_cast<ui::video::CommonRoomVideoSlotWidget*>(tile->contentWidget());
    ASSERT_TRUE(content);
    // Fetched while the video plays, since the manager drops it once the restriction stops the
    // viewing.
    const std::shared_ptr<core::video::Viewer> bot = viewers->viewer(world::loungebot);
    ASSERT_TRUE(bot);
    ASSERT_TRUE(QTest::qWaitFor([&] { return bot->isBlurred(); }, kWaitMs));
    // A blurred video keeps its overlay without the pointer over it.
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return qobject_cast<ui::video::BlurredVideoOverlayWidget*>(content->overlay()) != nullptr; }, kWaitMs));
    testsupport::saveShot(windows->stackedWidget(), QStringLiteral("free-tier-blurred"));
    // The blurred video's own upgrade offer, not the one of a locked video.
    emit qobject_cast<ui::video::BlurredVideoOverlayWidget*>(content->overlay())->upgradeButtonClicked();
    EXPECT_EQ(host.upgradePages, QStringList { QStringLiteral("blurred video") });

    // Stopped for the restriction: the upgrade placeholder takes the same place and size.
    ASSERT_TRUE(QTest::qWaitFor([&] { return grid->upgradePlaceholder() && grid->upgradePlaceholder()->isVisible(); }, kWaitMs));
    EXPECT_EQ(grid->upgradePlaceholder()->geometry().size(), tileGeometry.size());
    EXPECT_EQ(botTile(), nullptr);
    testsupport::saveShot(windows->stackedWidget(), QStringLiteral("free-tier-placeholder"));
    // The placeholder comes back under a more general type, and its own signal is needed for the
    // next step.
    auto* placeholder = qobject_cast<ui::video::UpgradePlaceholderWidget*>(grid->upgradePlaceholder());
    ASSERT_TRUE(placeholder);
    emit placeholder->upgradeButtonClicked();
    EXPECT_EQ(host.upgradePages, (QStringList { QStringLiteral("blurred video"), QStringLiteral("video") }));

    // The core refuses a video twice: one panel over the room, never a second.
    EXPECT_TRUE(upsellPanels().isEmpty());
    // The refusal is raised by hand, as the repository would do it, and twice without events in
    // between. The count right after it shows that the second one finds the first panel.
    emit videos->restrictedActionPrevented();
    emit videos->restrictedActionPrevented();
    ASSERT_EQ(upsellPanels().size(), 1);
    // A guarded pointer: the panel deletes itself after "Maybe Later", and its turning null is
    // what the test waits for.
    QPointer<ui::upsell::VideoRestrictionsUpsellWidget> panel = upsellPanels().first();
    ASSERT_TRUE(QTest::qWaitFor([&] { return panel->isVisible(); }, kWaitMs));
    EXPECT_EQ(panel->window(), room->roomWidget()->window()) << "laid over the room's window";
    EXPECT_EQ(panel->subscriptionBadgeSource(), ui::upsell::subscriptionLevelBadgePath(0)) << "free: the basic badge";
    testsupport::saveShot(windows->stackedWidget(), QStringLiteral("free-tier-upsell"));
    emit panel->maybeLaterClicked();
    ASSERT_TRUE(QTest::qWaitFor([&] { return panel.isNull(); }, kWaitMs));
    // The earlier panel must not block later ones, so a refusal after it has gone opens a new one.
    emit videos->restrictedActionPrevented();
    EXPECT_EQ(upsellPanels().size(), 1) << "a new panel after Maybe Later";
    EXPECT_TRUE(sim().recorder().violations().isEmpty()) << sim().recorder().violationsText().toStdString();
}

// The grid's header hides the video area behind the narrow strip, the strip's button brings it back
// with its tile; the settings keep each state.
TEST_F(RoomWindowVideoShots, TheGridMinimizesToTheStripAndComesBack)
{
    sim().control(QStringLiteral("publish"), QStringLiteral("%1 on h264").arg(world::loungebot));
    signInAsAlice();
    ASSERT_TRUE(QTest::qWaitFor([this] { return myInfo_->isLoaded() && !cameras->captureDevices().isEmpty(); }, kWaitMs));
    const RoomId lounge = RoomId::fromTableId(world::loungeTable);
    manager->joinRoom(lounge, 1);
    ui::rooms::RoomWidgetController* room = nullptr;
    ui::video::GridVideoBarWidget* grid = nullptr;
    // Looks for the controller, its widget and the grid on each poll, because each appears later
    // than the one before. One tile is part of the condition, as the test later checks that it was
    // kept.
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            room = windows->controllerForRoom(lounge);
            grid = room && room->roomWidget() ? room->roomWidget()->findChild<ui::video::GridVideoBarWidget*>() : nullptr;
            return grid && grid->isVisible() && grid->wrappers().size() == 1;
        },
        kWaitMs));
    ui::rooms::RoomWidget* widget = room->roomWidget();
    auto* header = widget->findChild<ui::video::GridVideoBarHeader*>();
    // The strip exists from the start and is hidden; minimizing swaps the visibility of strip and
    // grid.
    auto* strip = widget->findChild<ui::video::MinimizedVideoBarButtonPanel*>();
    ASSERT_TRUE(header);
    ASSERT_TRUE(strip);
    EXPECT_FALSE(strip->isVisible());

    // A real click at the button's centre, so the button has to be shown and enabled for this to
    // work.
    QTest::mouseClick(header->minimizeButton(), Qt::LeftButton, {}, header->minimizeButton()->rect().center());
    ASSERT_TRUE(QTest::qWaitFor([&] { return strip->isVisible() && !grid->isVisible(); }, kWaitMs)) << "the strip only";
    EXPECT_TRUE(widget->isGridVideoBarMinimized());
    // Compared as an optional that holds a value: an empty setting, meaning that nothing was
    // saved, would not be equal.
    EXPECT_EQ(roomSettings.minimized, std::optional<bool>(true));
    testsupport::saveShot(windows->stackedWidget(), QStringLiteral("room-video-minimized"));

    QTest::mouseClick(strip->restoreButton(), Qt::LeftButton, {}, strip->restoreButton()->rect().center());
    ASSERT_TRUE(QTest::qWaitFor([&] { return grid->isVisible() && !strip->isVisible(); }, kWaitMs)) << "the grid again";
    EXPECT_FALSE(widget->isGridVideoBarMinimized());
    EXPECT_EQ(roomSettings.minimized, std::optional<bool>(false));
    ASSERT_EQ(grid->wrappers().size(), 1) << "its tile kept";
    // The viewer widget is looked up again after restoring and has to play, because a tile that
    // was kept could still be without its picture.
    auto* viewer = grid->wrappers().first()->findChild<ui::video::VideoViewerWidget*>();
    ASSERT_TRUE(viewer);
    EXPECT_TRUE(QTest::qWaitFor([&] { return viewer->state() == ui::video::VideoViewerWidget::Playing; }, kWaitMs));

    EXPECT_TRUE(sim().recorder().violations().isEmpty()) << sim().recorder().violationsText().toStdString();
}

// In a room she does not administer, "View next video" on a tile puts the webcam nobody views yet,
// next in the member list, into that tile's slot.
TEST_F(RoomWindowVideoShots, ViewNextVideoFromATileShowsTheNextUnviewedWebcamInThatTile)
{
    // Music Corner and not the Lounge, because she administers the Lounge and would get the
    // admin's buttons there, without the one for the next video.
    ASSERT_FALSE(sim().control(QStringLiteral("webcams"), QStringLiteral("%1 2").arg(world::musicCornerTable))
                     .startsWith(QLatin1String("error")));
    signInAsAlice();
    ASSERT_TRUE(QTest::qWaitFor([this] { return myInfo_->isLoaded() && !cameras->captureDevices().isEmpty(); }, kWaitMs));
    const RoomId corner = RoomId::fromTableId(world::musicCornerTable);
    manager->joinRoom(corner, 1);
    ui::rooms::RoomWidgetController* room = nullptr;
    ui::video::GridVideoBarWidget* grid = nullptr;
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            room = windows->controllerForRoom(corner);
            grid = room && room->roomWidget() ? room->roomWidget()->findChild<ui::video::GridVideoBarWidget*>() : nullptr;
            return grid && grid->isVisible() && !grid->wrappers().isEmpty();
        },
        kWaitMs));
    const QSharedPointer<Session> session = manager->findSession(corner);
    ASSERT_TRUE(session);
    // Only one webcam shown, so the other is left for "next".
    while (grid->wrappers().size() > 1) {
        // The user is read before the stop, since the slot loses its viewer with it.
        const auto extra = grid->wrappers().last()->contentWidget()->slot();
        const int extraUser = extra->viewer()->userId();
        videos->stopViewWebcam(session->info()->id(), extraUser);
        ASSERT_TRUE(QTest::qWaitFor([&] { return viewers->viewer(extraUser) == nullptr && grid->wrappers().size() == 1; }, kWaitMs));
    }
    auto* content = qobject_cast<ui::video::CommonRoomVideoSlotWidget*>(grid->wrappers().first()->contentWidget());
    ASSERT_TRUE(content);
    // The slot is held and not the tile's widget, because the test is about the same slot showing
    // another person.
    const QSharedPointer<core::video::RoomVideoViewerSlot> slot = content->slot();
    ASSERT_TRUE(QTest::qWaitFor([&] { return slot && slot->viewer(); }, kWaitMs));
    const int shown = slot->viewer()->userId();
    // 0 stands for not found. The second guest has to be publishing before "next" is clicked, or
    // there would be nobody to go to.
    int other = 0;
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            for (const auto& member : session->members()) {
                if (member->isPublishing() && member->uid() != shown)
                    other = member->uid();
            }
            return other != 0;
        },
        kWaitMs));

    QEvent enter(QEvent::Enter);
    QCoreApplication::sendEvent(content, &enter);
    auto* overlay = qobject_cast<ui::video::CommonVideoOverlayWidget*>(content->overlay());
    ASSERT_TRUE(overlay);
    diduda::BaseButton* next = nullptr;
    // The button is found by its tool tip among those not hidden, so the case also fails when the
    // overlay is the admin's, where this button is not offered.
    for (auto* button : overlay->findChildren<diduda::BaseButton*>()) {
        if (!button->isHidden() && button->toolTip() == QLatin1String("View next video"))
            next = button;
    }
    ASSERT_TRUE(next) << "a member gets the next button";
    QTest::mouseClick(next, Qt::LeftButton, {}, next->rect().center());
    ASSERT_TRUE(QTest::qWaitFor([&] { return slot->viewer() && slot->viewer()->userId() == other; }, kWaitMs))
        << "the same slot shows the other webcam";
    // The first webcam has to be stopped as well: the slot takes the other one over and does not
    // add it.
    EXPECT_TRUE(QTest::qWaitFor([&] { return viewers->viewer(shown) == nullptr; }, kWaitMs)) << "the first stops";
    EXPECT_TRUE(sim().recorder().violations().isEmpty()) << sim().recorder().violationsText().toStdString();
}

// A chosen member's webcam opens from every place in the room window that offers it, each reporting
// where the user asked; a tile's person menu is the video one.
// "View all" with more webcams than the grid holds: the rest open in windows of their own that leave
// the room's controls clear (its title and the menu that leaves it, the grid's header with "View
// all", the line being written), none exactly over another and all inside the screen; brought
// forward, the room's window keeps them in front.
TEST_F(RoomWindowVideoShots, OverflowWindowsOpenClearOfTheRoomsControlsAndStayInFrontOfIt)
{
    // Nothing opens on joining, so the windows seen below all come from "View all" and are placed
    // after the room's window has been moved.
    settings->autoOpened = 0;
    ASSERT_FALSE(sim().control(QStringLiteral("webcams"), QStringLiteral("%1 20").arg(world::loungeTable))
                     .startsWith(QLatin1String("error")));
    signInAsAlice();
    ASSERT_TRUE(QTest::qWaitFor([this] { return myInfo_->isLoaded() && !cameras->captureDevices().isEmpty(); }, kWaitMs));
    const RoomId lounge = RoomId::fromTableId(world::loungeTable);
    manager->joinRoom(lounge, 1);
    ui::rooms::RoomWidgetController* room = nullptr;
    ASSERT_TRUE(QTest::qWaitFor([&] { return (room = windows->controllerForRoom(lounge)) && room->roomWidget(); }, kWaitMs));
    const QSharedPointer<Session> session = manager->findSession(lounge);
    ASSERT_TRUE(session);
    ASSERT_TRUE(QTest::qWaitFor([&] { return session->isMemberListCompleted(); }, kWaitMs));
    // The room window sits at the screen's top-left corner, where the first row of windows would start,
    // and leaves the screen's right part free.
    QWidget* host = room->window();
    ASSERT_TRUE(host);
    // Asks for the smallest width the window can have and at least 600 in height, so that most of
    // the screen is left free beside it.
    host->resize(host->minimumSizeHint().expandedTo(QSize(0, 600)));
    // The window is to be placed by its outer frame, while pos() may differ from the frame's
    // corner. The distance between the frame's corner and the screen's is therefore taken off the
    // present position.
    host->move(host->pos() - (host->frameGeometry().topLeft() - QGuiApplication::primaryScreen()->availableGeometry().topLeft()));
    ASSERT_TRUE(QTest::qWaitFor([&] { return host->frameGeometry().topLeft() == QGuiApplication::primaryScreen()->availableGeometry().topLeft(); }, kWaitMs));
    // The manager of the detached windows belongs to the room windows' manager here, so it is
    // found as its child.
    auto* detached = windows->findChild<ui::video::DetachedSingleViewersManager*>();
    ASSERT_TRUE(detached);

    videos->viewAllWebcams(lounge);
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            for (int i = 1; i <= 20; ++i) {
                if (!viewers->viewer(sim::kCrowdUidBase + i))
                    return false;
            }
            return true;
        },
        kWaitMs))
        << "every webcam is viewed";
    ASSERT_TRUE(QTest::qWaitFor([&] { return detached->videoWindows().size() >= 2; }, kWaitMs))
        << detached->videoWindows().size() << " windows beside the room";
    // Runs the events already queued once, so that positions set in answer to the last window are
    // in place before they are read.
    QTest::qWait(0);
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    auto* panel = room->roomWidget()->findChild<ui::rooms::RoomTopPanelWidget*>();
    ASSERT_TRUE(panel && panel->isVisible());
    // Positions are compared on the screen, since the detached windows and the room's parts have
    // no common parent.
    const QRect header(panel->mapToGlobal(QPoint(0, 0)), panel->size());
    QVector<QRect> controls { header };
    for (QWidget* control : { static_cast<QWidget*>(room->roomWidget()->findChild<ui::video::GridVideoBarHeader*>()),
             static_cast<QWidget*>(room->roomWidget()->findChild<ui::rooms::RoomEditMessageWidget*>()) }) {
        // A control that is missing or not shown ends the test here: its rectangle would be empty
        // or out of date, and the check for overlap would pass without meaning.
        ASSERT_TRUE(control && control->isVisible());
        controls << QRect(control->mapToGlobal(QPoint(0, 0)), control->size());
    }
    QVector<QRect> opened;
    for (ui::widgets::DetachedWindow* window : detached->videoWindows()) {
        const QRect rect(window->pos(), window->size());
        EXPECT_TRUE(area.contains(rect)) << rect.x() << "," << rect.y() << " " << rect.width() << "x" << rect.height();
        for (const QRect& control : qAsConst(controls))
            EXPECT_FALSE(rect.intersects(control)) << "over the room's controls: " << rect.x() << "," << rect.y();
        // Two windows count as lying on each other when both their x and their y differ by less
        // than 25 pixels. A window shifted by 30 in one direction is fine, since it can still be
        // seen and taken hold of. Each one is compared with those before it.
        for (const QRect& other : qAsConst(opened))
            EXPECT_FALSE(std::abs(other.x() - rect.x()) < 25 && std::abs(other.y() - rect.y()) < 25)
                << rect.x() << "," << rect.y() << " lies over " << other.x() << "," << other.y();
        EXPECT_FALSE(rect.intersects(host->frameGeometry())) << "over the room: " << rect.x() << "," << rect.y();
        opened << rect;
    }
    testsupport::saveScreenShot(QStringLiteral("overflow-windows-twenty"));

    // The room's window brought forward, as a message or a card does: the windows over it stay seen.
    ui::widgets::DetachedWindow* over = nullptr;
    // Looks for a window that already overlaps the room; if there are several, the last one is
    // taken.
    for (ui::widgets::DetachedWindow* window : detached->videoWindows()) {
        if (host->frameGeometry().intersects(QRect(window->pos(), window->size())))
            over = window;
    }
    // None opens over the room: the user moves the last one there.
    if (!over) {
        over = detached->videoWindows().last();
        // Moved so that its middle lies on the middle of the room's window, half of its own size
        // back from that point. The overlap is then certain and has just to be waited for.
        over->move(host->frameGeometry().center() - QPoint(over->size().width(), over->size().height()) / 2);
        ASSERT_TRUE(QTest::qWaitFor(
            [&] { return host->frameGeometry().intersects(QRect(over->pos(), over->size())); }, kWaitMs));
    }
    ASSERT_TRUE(over) << "one window lies over the room";
    ui::helpers::bringWindowToFront(host);
    // The margins around the video window are taken off, so that just its solid part is compared
    // with the screen.
    const QRect shown = QRect(over->pos(), over->size()).marginsRemoved(over->contentsMargins());
    // What the window looks like by itself, drawn from the widget and not from the screen. If the
    // room lay over it, the screen would show something else at that place.
    const QImage own = over->window()->grab(shown.translated(-over->pos())).toImage();
    QImage onScreen;
    int same = 0;
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            QCoreApplication::processEvents();
            // The screen's picture is brought into the same pixel format, so that equal colours
            // have equal values.
            onScreen = QGuiApplication::primaryScreen()
                           ->grabWindow(0, shown.x(), shown.y(), shown.width(), shown.height())
                           .toImage()
                           .convertToFormat(own.format());
            same = 0;
            // Every fourth pixel in both directions is compared, which is one in sixteen. Both
            // images limit the loop, because the picture taken from the screen can be smaller.
            for (int y = 0; y < own.height() && y < onScreen.height(); y += 4) {
                for (int x = 0; x < own.width() && x < onScreen.width(); x += 4)
                    same += own.pixel(x, y) == onScreen.pixel(x, y);
            }
            // At least nine tenths have to agree. For a picture of 320 x 240 that is 76800 pixels
            // and 4800 compared points, of which 4320 must be alike: 4320 * 160 equals 76800 * 9.
            // The tenth left over allows for a video that moves on between the two pictures.
            return same * 16 * 10 >= own.width() * own.height() * 9;
        },
        3000))
        << "the room's window lies over the video window at " << shown.x() << "," << shown.y() << " (" << same
        << " points alike)";
    testsupport::saveScreenShot(QStringLiteral("overflow-windows-room-forward"));
    EXPECT_TRUE(sim().recorder().violations().isEmpty()) << sim().recorder().violationsText().toStdString();
}

// The videos go with the room's window: moved with it by the same step, and, when it grows to fill
// the screen, off its header, its lists and its controls.
TEST_F(RoomWindowVideoShots, DetachedVideosMoveWithTheirWindowAndKeepOffItWhenItGrows)
{
    settings->autoOpened = 0;
    ASSERT_FALSE(sim().control(QStringLiteral("webcams"), QStringLiteral("%1 20").arg(world::loungeTable))
                     .startsWith(QLatin1String("error")));
    signInAsAlice();
    ASSERT_TRUE(QTest::qWaitFor([this] { return myInfo_->isLoaded() && !cameras->captureDevices().isEmpty(); }, kWaitMs));
    const RoomId lounge = RoomId::fromTableId(world::loungeTable);
    manager->joinRoom(lounge, 1);
    ui::rooms::RoomWidgetController* room = nullptr;
    ASSERT_TRUE(QTest::qWaitFor([&] { return (room = windows->controllerForRoom(lounge)) && room->roomWidget(); }, kWaitMs));
    const QSharedPointer<Session> session = manager->findSession(lounge);
    ASSERT_TRUE(session && QTest::qWaitFor([&] { return session->isMemberListCompleted(); }, kWaitMs));
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    QWidget* host = room->window();
    ASSERT_TRUE(host);
    // The window starts in the screen's corner with its least width. That leaves space beside it
    // for windows and below it for the step that follows.
    host->setGeometry(QRect(area.topLeft(), host->minimumSizeHint().expandedTo(QSize(0, 600))));
    ASSERT_TRUE(QTest::qWaitFor([&] { return host->frameGeometry().topLeft() == area.topLeft(); }, kWaitMs));
    auto* detached = windows->findChild<ui::video::DetachedSingleViewersManager*>();
    ASSERT_TRUE(detached);
    videos->viewAllWebcams(lounge);
    ASSERT_TRUE(QTest::qWaitFor([&] { return detached->videoWindows().size() >= 2; }, kWaitMs))
        << "windows beside the room";
    QTest::qWait(0);
    // Positions by window, taken once all have settled. They are compared after the move, so a
    // window opened later would have no entry here.
    QHash<ui::widgets::DetachedWindow*, QPoint> before;
    for (ui::widgets::DetachedWindow* window : detached->videoWindows())
        before.insert(window, window->pos());

    // Straight down, so the windows beside the room can take the same step until they reach the
    // lower edge.
    const QPoint step(0, 40);
    host->move(host->pos() + step);
    ASSERT_TRUE(QTest::qWaitFor([&] { return host->frameGeometry().topLeft() == area.topLeft() + step; }, kWaitMs));
    // The same step where the screen holds it; else inside, off the room and the others, or gone
    // where there is no such place (it came from the grid, which is full).
    int followed = 0;
    // One predicate for two cases, asked again until the windows have come to rest. The counter
    // starts at 0 each time, so it holds the result of the last look and not a sum over several.
    const auto settled = [&] {
        followed = 0;
        for (ui::widgets::DetachedWindow* window : detached->videoWindows()) {
            const QRect rect(window->pos(), window->size());
            // Where the window would be had it followed exactly. If the screen holds that place,
            // the window must be there to the pixel.
            const QRect moved(before.value(window) + step, window->size());
            if (area.contains(moved)) {
                if (rect != moved)
                    return false;
                ++followed;
                continue;
            }
            // The step would have taken this one off the screen. It may then lie anywhere inside
            // it, as long as it is clear of the room and of the other windows' solid parts.
            if (!area.contains(rect) || rect.intersects(host->frameGeometry()))
                return false;
            for (ui::widgets::DetachedWindow* other : detached->videoWindows()) {
                if (other != window
                    && rect.marginsRemoved(window->contentsMargins())
                           .intersects(QRect(other->pos(), other->size()).marginsRemoved(other->contentsMargins())))
                    return false;
            }
        }
        return true;
    };
    EXPECT_TRUE(QTest::qWaitFor(settled, kWaitMs));
    // The second case alone would also be met by windows that did not follow at all, so at least
    // one exact step is required.
    EXPECT_GT(followed, 0);

    // As maximised: the room's window fills the screen.
    host->setGeometry(area);
    // The frame equals the whole available area now, so no place beside the room is left.
    ASSERT_TRUE(QTest::qWaitFor([&] { return host->frameGeometry() == area; }, kWaitMs));
    QTest::qWait(0);
    QVector<QPair<const char*, QWidget*>> parts {
        { "top panel", room->roomWidget()->findChild<ui::rooms::RoomTopPanelWidget*>() },
        { "member list", room->roomWidget()->findChild<ui::rooms::member_list::RoomMemberListWidget*>() },
        { "line being written", room->roomWidget()->findChild<ui::rooms::RoomEditMessageWidget*>() },
    };
    // Those the grown grid has places for go back into it, and the cameras that found no place
    // before take the rest.
    auto* grid = room->roomWidget()->findChild<ui::video::GridVideoBarWidget*>();
    ASSERT_TRUE(grid);
    // Either all twenty cameras are viewed again, or the grid has no free cell. Both ends are
    // accepted, since how many fit depends on the screen.
    EXPECT_TRUE(QTest::qWaitFor(
        [&] {
            return viewedWebcams() == 20
                || ui::video::GridPacking::freeSquarePositions(1, grid->grid()->cells()).isEmpty();
        },
        kWaitMs))
        << "free places in the grid while cameras wait for one";
    // The tiles are added after the grid has settled, as it gains some when the window grows. Each
    // one is then treated like a control that no window may cover.
    for (ui::video::GridSlotWrapper* tile : room->roomWidget()->findChildren<ui::video::GridSlotWrapper*>())
        parts.append({ "grid's pictures", tile });
    // Those the grid handed over and that find no place stop; the others move off.
    const auto clear = [&] {
        for (ui::widgets::DetachedWindow* window : detached->videoWindows()) {
            // A part that is missing is passed over while waiting; the loop after it asserts that
            // it is there.
            for (const auto& part : qAsConst(parts)) {
                if (part.second && QRect(window->pos(), window->size()).intersects(QRect(part.second->mapToGlobal(QPoint(0, 0)), part.second->size())))
                    return false;
            }
        }
        return true;
    };
    EXPECT_TRUE(QTest::qWaitFor(clear, kWaitMs));
    for (ui::widgets::DetachedWindow* window : detached->videoWindows()) {
        const QRect rect(window->pos(), window->size());
        // Names the window's place in each message below, since the windows themselves have no
        // names.
        SCOPED_TRACE(testing::Message() << rect.x() << "," << rect.y());
        EXPECT_TRUE(area.contains(rect));
        for (const auto& [name, part] : qAsConst(parts)) {
            ASSERT_TRUE(part) << name;
            EXPECT_FALSE(rect.intersects(QRect(part->mapToGlobal(QPoint(0, 0)), part->size()))) << "over the " << name;
        }
    }
    EXPECT_TRUE(sim().recorder().violations().isEmpty()) << sim().recorder().violationsText().toStdString();
}

// A call room with four in it, in the room's window at the sizes it takes, down to its least: the
// four tiles lie side by side, each wholly in sight, or none shows where there is no room.
TEST_F(RoomWindowVideoShots, ACallRoomsFourTilesLieSideBySideWhollyInSight)
{
    const sim::PrivateRoom den = sim().world().privateRooms().create(world::bob, QStringLiteral("Den"), QString());
    privateTokens.insert(den.privateId, den.joinToken);
    sim().control(QStringLiteral("privatecrowd"), QStringLiteral("%1 +3").arg(den.privateId));
    signInAsAlice();
    ASSERT_TRUE(QTest::qWaitFor([this] { return myInfo_->isLoaded() && !cameras->captureDevices().isEmpty(); }, kWaitMs));
    // The room's id is made from its private id, and the join finds the token inserted above.
    const RoomId id = RoomId::fromPrivateId(den.privateId);
    manager->joinRoom(id, 1);
    ui::rooms::RoomWidgetController* room = nullptr;
    ASSERT_TRUE(QTest::qWaitFor([&] { return (room = windows->controllerForRoom(id)) && room->roomWidget(); }, kWaitMs));
    ui::video::PrivateRoomGalleryViewArea* gallery = nullptr;
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            // The gallery is looked for again on each poll. Four tiles have to be counted before
            // the sizes are tried, which is Alice and her three guests.
            gallery = room->roomWidget()->findChild<ui::video::PrivateRoomGalleryViewArea*>();
            return gallery && gallery->isVisible() && gallery->count() == 4;
        },
        kWaitMs));
    QWidget* host = room->window();
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    // A usual size, the whole screen, and the least the room's window suggests for itself.
    for (const QSize& size : { QSize(1000, 700), area.size(), host->minimumSizeHint() }) {
        SCOPED_TRACE(testing::Message() << size.width() << "x" << size.height());
        // The request is cut to the screen, and the wait accepts the window's own minimum where
        // that is larger, as the window will not go below it.
        host->setGeometry(QRect(area.topLeft(), size.boundedTo(area.size())));
        ASSERT_TRUE(QTest::qWaitFor([&] { return host->size() == size.boundedTo(area.size()).expandedTo(host->minimumSize()); }, kWaitMs));
        QCoreApplication::processEvents();
        const auto tiles = gallery->findChildren<ui::video::PrivateRoomMemberWidget*>(QString(), Qt::FindDirectChildrenOnly);
        ASSERT_EQ(tiles.size(), 4);
        // The window's inner area on the screen. A tile can lie inside the gallery and still be
        // cut off when the gallery reaches past the window.
        const QRect shown(host->mapToGlobal(QPoint(0, 0)), host->size());
        // Where the window leaves the gallery no room, none shows; else all do.
        const bool room = gallery->height() > 20 && gallery->width() > 20;
        for (int i = 0; i < tiles.size(); ++i) {
            // All four have to agree with the expected state, so a gallery that shows some of its
            // tiles and drops others fails.
            EXPECT_EQ(tiles[i]->isVisible(), room) << i;
            if (!tiles[i]->isVisible())
                continue;
            const QRect tile(tiles[i]->mapToGlobal(QPoint(0, 0)), tiles[i]->size());
            SCOPED_TRACE(testing::Message() << i << " at " << tile.x() << "," << tile.y() << " " << tile.width() << "x" << tile.height());
            EXPECT_TRUE(gallery->rect().contains(tiles[i]->geometry())) << "cut by the gallery";
            EXPECT_TRUE(shown.contains(tile)) << "cut by the window's edge";
            for (int j = i + 1; j < tiles.size(); ++j)
                EXPECT_FALSE(tiles[i]->geometry().intersects(tiles[j]->geometry())) << "over " << j;
        }
    }
    EXPECT_TRUE(sim().recorder().violations().isEmpty()) << sim().recorder().violationsText().toStdString();
}

// Twenty webcams in the Lounge, all viewed: more than the grid holds, so the rest open in windows of
// their own, which must keep off the room's parts.
class RoomWindowVideoOverflowShots : public RoomWindowVideoShots
{
protected:
    using Kept = QVector<QPair<const char*, QRect>>;

    // Alice in the Lounge with twenty webcams on, its member list complete.
    ui::rooms::RoomWidgetController* joinTheLoungeWithTwentyWebcams()
    {
        // Nothing is opened on joining, so "View all" has the whole crowd to place.
        settings->autoOpened = 0;
        roomSettings.windowSize = 1;
        // EXPECT is used because the function returns a pointer. The callers assert on the result,
        // and each wait that fails gives null.
        EXPECT_FALSE(sim()
                         .control(QStringLiteral("webcams"), QStringLiteral("%1 20").arg(world::loungeTable))
                         .startsWith(QLatin1String("error")));
        signInAsAlice();
        if (!QTest::qWaitFor(
                [this] { return myInfo_->isLoaded() && !cameras->captureDevices().isEmpty(); }, kWaitMs))
            return nullptr;
        const RoomId lounge = RoomId::fromTableId(world::loungeTable);
        manager->joinRoom(lounge, 1);
        ui::rooms::RoomWidgetController* room = nullptr;
        if (!QTest::qWaitFor(
                [&] { return (room = windows->controllerForRoom(lounge)) && room->roomWidget(); }, kWaitMs))
            return nullptr;
        const QSharedPointer<Session> session = manager->findSession(lounge);
        if (!session || !QTest::qWaitFor([&] { return session->isMemberListCompleted(); }, kWaitMs))
            return nullptr;
        return room;
    }

    // "View all", until every webcam is shown in the grid or in a window of its own, or no longer
    // viewed where it found no place; at least `windowsAtLeast` in windows.
    ui::video::DetachedSingleViewersManager* viewAllWebcams(int windowsAtLeast, QWidget* room)
    {
        // Null is returned when the manager is missing or the videos do not settle, so callers may
        // use the result without asking again.
        auto* detached = windows->findChild<ui::video::DetachedSingleViewersManager*>();
        if (!detached)
            return nullptr;
        videos->viewAllWebcams(RoomId::fromTableId(world::loungeTable));
        // Checked without a wait: all twenty are asked for in the call itself, and the ones
        // without a place are given up later.
        EXPECT_EQ(viewedWebcams(), 20) << "every webcam is asked for";
        const bool settled = QTest::qWaitFor(
            [&] {
                // Counts the videos that can be seen, in visible tiles with a viewer and in
                // visible windows. When this equals the number of watched cameras, none is still
                // waiting for its place. The least number of windows keeps an early state, before
                // any window opened, from passing.
                int shown = 0;
                for (ui::video::GridSlotWrapper* tile : room->findChildren<ui::video::GridSlotWrapper*>())
                    shown += tile->isVisible() && tile->contentWidget() && tile->contentWidget()->slot()
                        && tile->contentWidget()->slot()->viewer();
                for (ui::widgets::DetachedWindow* window : detached->videoWindows())
                    shown += window->window()->isVisible();
                return shown == viewedWebcams() && detached->videoWindows().size() >= windowsAtLeast;
            },
            kWaitMs);
        EXPECT_TRUE(settled) << viewedWebcams() << " viewed, " << detached->videoWindows().size() << " windows";
        if (!settled)
            return nullptr;
        QTest::qWait(0);
        return detached;
    }

    // Where the room's parts are on the screen, each checked shown.
    static Kept shownParts(const std::vector<std::pair<const char*, QWidget*>>& parts)
    {
        // Takes positions at one moment, so it has to be called after the last move or resize. A
        // part that is missing is reported by name and left out of the list instead of ending the
        // run.
        Kept kept;
        for (const auto& [name, widget] : parts) {
            EXPECT_TRUE(widget && widget->isVisible()) << name;
            if (widget)
                kept.append({ name, QRect(widget->mapToGlobal(QPoint(0, 0)), widget->size()) });
        }
        return kept;
    }

    static std::vector<std::pair<const char*, QWidget*>> listsGridPanelAndLine(QWidget* room)
    {
        // The parts the windows have to keep off, looked up below the room's widget on each call.
        // An entry can be null; shownParts is where that is reported.
        return {
            { "member list", room->findChild<ui::rooms::member_list::RoomMemberListWidget*>() },
            { "grid", room->findChild<ui::video::GridVideoBarWidget*>() },
            { "top panel", room->findChild<ui::rooms::RoomTopPanelWidget*>() },
            { "line being written", room->findChild<ui::rooms::RoomEditMessageWidget*>() },
        };
    }
};

// On a full HD screen the room's window of 1200 x 710 leaves room for the webcams' own windows at
// their usual size: the overflow of twenty webcams takes the free screen beside it, all at one size
// and none over the room; those that find no place there are not watched and wait for the grid.
class RoomWindowVideoFullHdShots : public RoomWindowVideoOverflowShots
{
};

TEST_F(RoomWindowVideoFullHdShots, TwentyWebcamsOverflowBesideTheRoomAndLeaveItsListsClear)
{
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    // Skips before anything is joined: on a smaller screen the room's 1200 x 710 would leave no
    // room beside it, and the counts below would not hold.
    if (area.width() < 1920 || area.height() < 1080)
        GTEST_SKIP() << "needs a 1920 x 1080 screen (run again under Xvfb by RoomVideoOverflow.UnderXvfb)";
    ui::rooms::RoomWidgetController* room = joinTheLoungeWithTwentyWebcams();
    ASSERT_TRUE(room);
    QWidget* host = room->window();
    ASSERT_TRUE(host);
    const QSize frame(1200, 710);
    // The size is meant for the window with its frame, while resize sets the inside. The frame's
    // share is found as the difference of the two sizes and taken off. With a frame 8 wider and 30
    // higher, the inside would be 1192 x 680.
    host->resize(frame - (host->frameGeometry().size() - host->size()));
    // The corner that puts a window of that size into the middle of the screen, which leaves 360
    // pixels on each side when the available width is 1920.
    const QPoint middle = area.center() - QPoint(frame.width() / 2, frame.height() / 2);
    host->move(host->pos() + middle - host->frameGeometry().topLeft());
    ASSERT_TRUE(QTest::qWaitFor([&] { return host->frameGeometry() == QRect(middle, frame); }, kWaitMs));

    // Three down each side of the room.
    auto* detached = viewAllWebcams(6, room->roomWidget());
    ASSERT_TRUE(detached);
    const Kept kept = shownParts(listsGridPanelAndLine(room->roomWidget()));
    // The helpers note problems with EXPECT and go on. This ends the test before the positions are
    // compared with parts that may be missing.
    ASSERT_FALSE(HasFailure());
    // The first window sets the measure and the others are compared with it, so the test asks for
    // one common size and not for a certain one.
    const QSize size = detached->videoWindows().first()->size();
    for (ui::widgets::DetachedWindow* window : detached->videoWindows()) {
        const QRect rect(window->pos(), window->size());
        SCOPED_TRACE(testing::Message() << rect.x() << "," << rect.y());
        EXPECT_TRUE(area.contains(rect));
        EXPECT_EQ(rect.size(), size) << "one size for every video";
        EXPECT_FALSE(rect.intersects(host->frameGeometry())) << "over the room";
        for (const auto& [name, part] : qAsConst(kept))
            EXPECT_FALSE(rect.intersects(part)) << "over the " << name;
    }
    // Shows that the crowd was larger than the screen could take. If all twenty had found a place,
    // the rule for those left out would not have been tried.
    EXPECT_LT(viewedWebcams(), 20) << "more windows than the free screen holds";
    testsupport::saveScreenShot(QStringLiteral("overflow-windows-twenty-full-hd"));
}

// A full HD screen scaled twice holds 960 x 540 and the room's own window fills it as it opens, over
// the main window: the overflow of twenty webcams finds no free place and opens no window over the
// room; the grid stays full and the rest are not watched.
class RoomWindowVideoScaledShots : public RoomWindowVideoOverflowShots
{
protected:
    RoomWindowVideoScaledShots()
    {
        // The constructor runs before SetUp, which is where the function and the mode are read.
        // The function takes the address of main when it is called, and by then that member
        // exists.
        mainWindow = [this] { return &main; };
        roomSettings.multiWindow = true;
    }

    // With a window per room, the main window opens under the room's window.
    QWidget main;
};

TEST_F(RoomWindowVideoScaledShots, TwentyWebcamsThatFindNoFreePlaceOpenNoWindowOverTheRoom)
{
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    // Qt counts in scaled units here, so the full HD screen is seen as 960 x 540. Any other size
    // is skipped.
    if (area.size() != QSize(960, 540))
        GTEST_SKIP() << "needs a 1920 x 1080 screen scaled twice (run again under Xvfb by "
                        "RoomVideoOverflowScaledTwice.UnderXvfb)";
    // The mode was set without telling anyone, so the signal is raised by hand before the room is
    // joined.
    emit roomSettings.multiWindowModeChanged();
    ui::rooms::RoomWidgetController* room = joinTheLoungeWithTwentyWebcams();
    ASSERT_TRUE(room);
    QWidget* host = room->window();
    // If the room had been put into the shared window, the test would not be about a window of its
    // own; the comparison rules that out.
    ASSERT_TRUE(host && host != windows->stackedWidget()->window()) << "the room in a window of its own";
    // Filling the screen, as a room's window of its usual size does here, over the main window.
    main.setGeometry(QRect(357, 0, 245, 540));
    main.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&main));
    host->setGeometry(area);
    // The main window was shown last and would lie on top, so the room is raised and activated and
    // the test waits until it is the active window.
    host->raise();
    host->activateWindow();
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return host->isVisible() && area.contains(host->frameGeometry()); }, kWaitMs));
    ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == host; }, kWaitMs))
        << "the room's window in use";

    // No least number of windows is asked for, as none is expected here.
    auto* detached = viewAllWebcams(0, room->roomWidget());
    ASSERT_TRUE(detached);
    EXPECT_TRUE(detached->videoWindows().isEmpty());
    EXPECT_LT(viewedWebcams(), 20);
    auto* grid = room->roomWidget()->findChild<ui::video::GridVideoBarWidget*>();
    ASSERT_TRUE(grid);
    // The full grid shows that cameras were left out for want of space and not because the grid
    // stopped filling up.
    EXPECT_TRUE(ui::video::GridPacking::freeSquarePositions(1, grid->grid()->cells()).isEmpty())
        << "a free place in the grid";
}

// What the detached videos cover of the room once "View all" has settled: every webcam either in
// the grid, in a window of its own, or not viewed (left for the grid's next free place).
struct CoveredByVideos
{
    qint64 chat = 0; // pixels of the chat's text area under a video window
    int overlapping = 0; // pairs of pictures over each other (windows and the grid's tiles)
    QStringList over; // the headers and lists a window lies over
    int windows = 0;
    int tiles = 0;
};

struct ViewAllRow
{
    const char* name;
    // How many guests are on camera; the viewed ones are counted up to this number.
    int webcams;
    QRect room; // where the room's window lies, in the screen's available area; empty: all of it
};

class RoomWindowVideoViewAllShots : public RoomWindowVideoShots, public ::testing::WithParamInterface<ViewAllRow>
{
protected:
    static qint64 areaOf(const QRegion& region)
    {
        // The rectangles of a region do not overlap, so adding up their areas counts no pixel
        // twice, also where two windows cover the same spot. The sum is kept in 64 bits.
        qint64 total = 0;
        for (const QRect& r : region)
            total += qint64(r.width()) * r.height();
        return total;
    }

    static QRect globalRect(const QWidget* widget)
    {
        // Screen coordinates make widgets of different windows comparable.
        return QRect(widget->mapToGlobal(QPoint(0, 0)), widget->size());
    }

    CoveredByVideos measure(ui::rooms::RoomWidgetController* room, ui::video::DetachedSingleViewersManager* detached)
    {
        // Walks through the visible tiles and windows once and derives every number from those two
        // lists. It changes nothing and reads a single moment, so it is called after the videos
        // have settled.
        CoveredByVideos covered;
        QWidget* roomWidget = room->roomWidget();
        QVector<QRect> pictures;
        for (ui::video::GridSlotWrapper* tile : roomWidget->findChildren<ui::video::GridSlotWrapper*>()) {
            if (tile->isVisible()) {
                pictures << globalRect(tile);
                ++covered.tiles;
            }
        }
        // The windows are joined into one region, so a spot under two of them counts once as
        // covered. The list of pictures keeps them apart, since there each overlap counts.
        QRegion windowsRegion;
        for (ui::widgets::DetachedWindow* window : detached->videoWindows()) {
            if (!window->window()->isVisible())
                continue;
            // The window's margins are not part of the picture and may lie over something without
            // hiding it.
            const QRect shown = QRect(window->pos(), window->size()).marginsRemoved(window->contentsMargins());
            windowsRegion += shown;
            pictures << shown;
            ++covered.windows;
        }
        for (int i = 0; i < pictures.size(); ++i) {
            // Compares each pair once, tiles and windows alike. Adding the bool counts 1 for a
            // pair that touches.
            for (int j = i + 1; j < pictures.size(); ++j)
                covered.overlapping += pictures[i].intersects(pictures[j]);
        }
        for (auto* chat : roomWidget->findChildren<ui::rooms::ChatlogAreaWidget*>()) {
            // Chat areas that are not shown are passed over, because their old position could seem
            // to be covered.
            if (chat->isVisible())
                covered.chat += areaOf(windowsRegion.intersected(globalRect(chat)));
        }
        // Missing or hidden parts are left out of the result without a failure; the test itself
        // asserts that the grid and its header are there.
        const std::pair<const char*, QWidget*> kept[] = {
            { "top panel", roomWidget->findChild<ui::rooms::RoomTopPanelWidget*>() },
            { "grid's header", roomWidget->findChild<ui::video::GridVideoBarHeader*>() },
            { "member list", roomWidget->findChild<ui::rooms::member_list::RoomMemberListWidget*>() },
            { "line being written", roomWidget->findChild<ui::rooms::RoomEditMessageWidget*>() },
        };
        for (const auto& [name, widget] : kept) {
            if (widget && widget->isVisible() && windowsRegion.intersects(globalRect(widget)))
                covered.over << QString::fromLatin1(name);
        }
        return covered;
    }
};

// At scale 2 on a full HD screen: "View all" with twelve and with twenty webcams leaves the chat's
// text, the room's headers and lists and every picture in sight; the webcams that find no free
// place on the screen wait for the grid's.
TEST_P(RoomWindowVideoViewAllShots, NoVideoCoversTheChatAHeaderAListOrAnotherPicture)
{
    const ViewAllRow row = GetParam();
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    if (area.size() != QSize(960, 540))
        GTEST_SKIP() << "needs a 1920 x 1080 screen scaled twice (run again under Xvfb by "
                        "RoomVideoViewAllScaledTwice.UnderXvfb)";
    // Two webcams are opened on joining, so "View all" starts from a grid in which tiles may be
    // larger than one cell.
    settings->autoOpened = 2;
    roomSettings.windowSize = 1;
    ASSERT_FALSE(sim()
                     .control(QStringLiteral("webcams"), QStringLiteral("%1 %2").arg(world::loungeTable).arg(row.webcams))
                     .startsWith(QLatin1String("error")));
    signInAsAlice();
    ASSERT_TRUE(QTest::qWaitFor([this] { return myInfo_->isLoaded() && !cameras->captureDevices().isEmpty(); }, kWaitMs));
    const RoomId lounge = RoomId::fromTableId(world::loungeTable);
    QWidget* host = windows->stackedWidget()->window();
    // An empty rectangle in the row stands for the whole screen. A given one is meant relative to
    // the available area and is moved there.
    host->setGeometry(row.room.isEmpty() ? area : row.room.translated(area.topLeft()));
    manager->joinRoom(lounge, 1);
    ui::rooms::RoomWidgetController* room = nullptr;
    ASSERT_TRUE(QTest::qWaitFor([&] { return (room = windows->controllerForRoom(lounge)) && room->roomWidget(); }, kWaitMs));
    const QSharedPointer<Session> session = manager->findSession(lounge);
    ASSERT_TRUE(session && QTest::qWaitFor([&] { return session->isMemberListCompleted(); }, kWaitMs));
    auto* detached = windows->findChild<ui::video::DetachedSingleViewersManager*>();
    ASSERT_TRUE(detached);
    // Like viewedWebcams, but it goes only as far as the row's number of guests.
    const auto viewed = [&] {
        int n = 0;
        for (int i = 1; i <= row.webcams; ++i)
            n += viewers->viewer(sim::kCrowdUidBase + i) != nullptr;
        return n;
    };
    ASSERT_TRUE(QTest::qWaitFor([&] { return viewed() == 2; }, kWaitMs)) << "the two opened on joining";

    auto* header = room->roomWidget()->findChild<ui::video::GridVideoBarHeader*>();
    ASSERT_TRUE(header);
    // Goes through the header's signal, as a click on "View all" would, and not through the
    // repository like the other overflow tests.
    emit header->viewAllButtonClicked();
    // Every webcam asked for at once, then each shown in the grid or in a window, or no longer viewed.
    ASSERT_EQ(viewed(), row.webcams);
    const auto settled = [&] {
        // A video counts when its tile is visible and has a viewer, or when its window is visible.
        // Asking for more than 0 keeps an empty beginning from passing as settled.
        int shown = 0;
        for (ui::video::GridSlotWrapper* tile : room->roomWidget()->findChildren<ui::video::GridSlotWrapper*>())
            shown += tile->isVisible() && tile->contentWidget() && tile->contentWidget()->slot()
                && tile->contentWidget()->slot()->viewer();
        for (ui::widgets::DetachedWindow* window : detached->videoWindows())
            shown += window->window()->isVisible();
        return shown == viewed() && shown > 0;
    };
    ASSERT_TRUE(QTest::qWaitFor(settled, kWaitMs)) << viewed() << " viewed";
    QTest::qWait(0);
    const CoveredByVideos covered = measure(room, detached);
    // Printed on success too, so the numbers of each row can be read in the test's output.
    std::cout << "[ measure  ] " << row.name << ": " << covered.windows << " windows, " << covered.tiles
              << " tiles, chat covered " << covered.chat << " px, " << covered.overlapping
              << " pairs of pictures over each other, over: " << covered.over.join(QStringLiteral(", ")).toStdString()
              << std::endl;
    // The webcams left out wait for the grid's places, every one of which shows one of them.
    auto* grid = room->roomWidget()->findChild<ui::video::GridVideoBarWidget*>();
    ASSERT_TRUE(grid);
    EXPECT_TRUE(ui::video::GridPacking::freeSquarePositions(1, grid->grid()->cells()).isEmpty()) << "a free place in the grid";
    // When cameras were left out, each tile has to have shrunk to one cell. A tile of two by two
    // would take the place of three more.
    if (viewed() < row.webcams) {
        for (ui::video::GridSlotWrapper* tile : grid->wrappers())
            EXPECT_EQ(tile->cellGroup()->indexRect().size, 1) << "a larger tile where more would fit";
    }
    // She is told how many it could not show.
    const int leftOut = row.webcams - viewed();
    std::cout << "[ measure  ] " << row.name << ": " << viewed() << " of " << row.webcams
              << " shown, the header says \"" << header->leftOutText().toStdString() << "\"" << std::endl;
    // With twenty cameras and fourteen shown, the text would have to end in ": 6". Just the end is
    // compared, as the words before it are not this test's matter. With none left out there must
    // be no text.
    if (leftOut > 0)
        EXPECT_TRUE(header->leftOutText().endsWith(QStringLiteral(": %1").arg(leftOut)))
            << header->leftOutText().toStdString();
    else
        EXPECT_TRUE(header->leftOutText().isEmpty());
    EXPECT_EQ(covered.chat, 0) << "the chat's text is covered";
    EXPECT_EQ(covered.overlapping, 0);
    EXPECT_TRUE(covered.over.isEmpty()) << covered.over.join(QStringLiteral(", ")).toStdString();
    for (ui::widgets::DetachedWindow* window : detached->videoWindows())
        EXPECT_TRUE(area.contains(QRect(window->pos(), window->size())));
    EXPECT_TRUE(sim().recorder().violations().isEmpty()) << sim().recorder().violationsText().toStdString();
}

// The names are joined to the prefix, which is why the filter of the rerun below begins with
// "Webcams/".
INSTANTIATE_TEST_SUITE_P(Webcams, RoomWindowVideoViewAllShots,
    ::testing::Values(ViewAllRow { "TwelveRoomFillingTheScreen", 12, QRect() },
        ViewAllRow { "TwentyRoomFillingTheScreen", 20, QRect() }),
    [](const ::testing::TestParamInfo<ViewAllRow>& info) { return std::string(info.param.name); });

TEST(RoomVideoViewAllScaledTwice, UnderXvfb)
{
    // The filter matches the two rows above, and 2 is that number.
    testsupport::XvfbRerun rerun { QStringLiteral("1920x1080x24"), QStringLiteral("Webcams/RoomWindowVideoViewAllShots.*"), 2,
        300, QStringLiteral("\"View all\" on a full HD screen scaled twice") };
    rerun.scaleFactor = QStringLiteral("2");
    testsupport::expectPassesUnderXvfb(rerun);
}

// The videos of one room lie where they please over its window; the room shown next in that window
// gets its controls back: a video window over its top panel, or over a private room's call gallery,
// moves to a free place.
TEST_F(RoomWindowVideoShots, AVideoWindowOverTheControlsOfTheRoomShownNextMovesAside)
{
    // The windows below come from "View all" alone, so the first in the list is known to belong to
    // the Lounge.
    settings->autoOpened = 0;
    ASSERT_FALSE(sim().control(QStringLiteral("webcams"), QStringLiteral("%1 12").arg(world::loungeTable))
                     .startsWith(QLatin1String("error")));
    const sim::PrivateRoom den = sim().world().privateRooms().create(world::bob, QStringLiteral("Den"), QString());
    privateTokens.insert(den.privateId, den.joinToken);
    sim().control(QStringLiteral("privatecrowd"), QStringLiteral("%1 +2").arg(den.privateId));
    signInAsAlice();
    ASSERT_TRUE(QTest::qWaitFor([this] { return myInfo_->isLoaded() && !cameras->captureDevices().isEmpty(); }, kWaitMs));
    const RoomId lounge = RoomId::fromTableId(world::loungeTable);
    manager->joinRoom(lounge, 1);
    ui::rooms::RoomWidgetController* room = nullptr;
    ASSERT_TRUE(QTest::qWaitFor([&] { return (room = windows->controllerForRoom(lounge)) && room->roomWidget(); }, kWaitMs));
    const QSharedPointer<Session> session = manager->findSession(lounge);
    ASSERT_TRUE(session && QTest::qWaitFor([&] { return session->isMemberListCompleted(); }, kWaitMs));
    auto* detached = windows->findChild<ui::video::DetachedSingleViewersManager*>();
    ASSERT_TRUE(detached);
    videos->viewAllWebcams(lounge);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !detached->videoWindows().isEmpty(); }, kWaitMs));
    // This one window is used for both rooms in turn and has to stay open throughout, so the
    // pointer is kept across the loop.
    ui::widgets::DetachedWindow* moved = detached->videoWindows().first();
    auto* loungePanel = room->roomWidget()->findChild<ui::rooms::RoomTopPanelWidget*>();
    ASSERT_TRUE(loungePanel && loungePanel->isVisible());
    // Where the user dragged it: over the top of the room, its panel and what lies below.
    const QPoint dragged = loungePanel->mapToGlobal(QPoint(loungePanel->width() / 3, 0));

    struct Next
    {
        const char* name;
        RoomId id;
        bool privateRoom;
    };
    // One public and one private room, because they have different things to keep clear: the
    // private one has its call gallery besides the top panel.
    const Next rooms[] = { { "Music Corner", RoomId::fromTableId(world::musicCornerTable), false },
        { "Den", RoomId::fromPrivateId(den.privateId), true } };
    for (const Next& next : rooms) {
        SCOPED_TRACE(next.name);
        // Put back to the same place on each pass, since the pass before has moved it aside.
        moved->move(dragged);
        manager->joinRoom(next.id, 1);
        ui::rooms::RoomWidgetController* shown = nullptr;
        ASSERT_TRUE(QTest::qWaitFor(
            [&] {
                // The new room has to be the one shown in the window; its widget existing is not
                // enough, because its controls are placed when it comes to the front.
                return (shown = windows->controllerForRoom(next.id)) && windows->currentRoomController() == shown
                    && shown->roomWidget();
            },
            kWaitMs));
        QVector<QWidget*> controls;
        auto* panel = shown->roomWidget()->findChild<ui::rooms::RoomTopPanelWidget*>();
        ASSERT_TRUE(panel);
        controls << panel;
        if (next.privateRoom) {
            ui::video::PrivateRoomVideoBarWidget* gallery = nullptr;
            ASSERT_TRUE(QTest::qWaitFor(
                [&] {
                    gallery = shown->roomWidget()->findChild<ui::video::PrivateRoomVideoBarWidget*>();
                    return gallery && gallery->isVisible();
                },
                kWaitMs));
            // Checks the starting position and not the result. Were the gallery somewhere else,
            // the window would be clear of it without having moved, and the case would show
            // nothing.
            ASSERT_TRUE(QRect(dragged, moved->size()).intersects(QRect(gallery->mapToGlobal(QPoint()), gallery->size())))
                << "the case needs the window over the gallery";
            controls << gallery;
        }
        ASSERT_TRUE(QTest::qWaitFor([&] { return panel->isVisible(); }, kWaitMs));
        // Compares screen positions afresh each time, because both the window and the controls may
        // still be moving.
        const auto overControls = [&] {
            for (QWidget* control : controls)
                if (QRect(moved->pos(), moved->size()).intersects(QRect(control->mapToGlobal(QPoint()), control->size())))
                    return true;
            return false;
        };
        EXPECT_TRUE(QTest::qWaitFor([&] { return !overControls(); }, kWaitMs))
            << "still over the room's controls at " << moved->pos().x() << "," << moved->pos().y();
        EXPECT_TRUE(QGuiApplication::primaryScreen()->availableGeometry().contains(QRect(moved->pos(), moved->size())));
        testsupport::saveScreenShot(QStringLiteral("video-window-moved-aside-%1").arg(next.privateRoom ? "private" : "public"));
    }
    EXPECT_TRUE(sim().recorder().violations().isEmpty()) << sim().recorder().violationsText().toStdString();
}

TEST_F(RoomWindowVideoShots, AMembersWebcamOpensFromEveryPlaceThatOffersIt)
{
    // With nothing opened by itself, his webcam can be running only because one of the places
    // below was used.
    settings->autoOpened = 0;
    signInAsAlice();
    ASSERT_TRUE(QTest::qWaitFor([this] { return myInfo_->isLoaded() && !cameras->captureDevices().isEmpty(); }, kWaitMs));
    const RoomId lounge = RoomId::fromTableId(world::loungeTable);
    manager->joinRoom(lounge, 1);
    ui::rooms::RoomWidgetController* room = nullptr;
    // The menu controller is waited for too: the third place needs it, and it can come after the
    // widget.
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return (room = windows->controllerForRoom(lounge)) && room->roomWidget() && room->memberContextMenuController(); },
        kWaitMs));
    const QSharedPointer<Session> session = manager->findSession(lounge);
    ASSERT_TRUE(session);
    ASSERT_TRUE(QTest::qWaitFor([&] { return session->isMemberListCompleted(); }, kWaitMs));
    // He goes live while she is in the room: the chat log says so.
    sim().control(QStringLiteral("publish"), QStringLiteral("%1 on h264").arg(world::loungebot));
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return session->member(world::loungebot) && session->member(world::loungebot)->isPublishing(); }, kWaitMs));
    EXPECT_EQ(viewers->viewer(world::loungebot), nullptr) << "nothing opens by itself here";
    ui::rooms::RoomWidget* widget = room->roomWidget();
    const QString bot = QString::number(world::loungebot);

    // Chooses a row of the person menu once it runs, then closes it.
    auto choose = [&](const QString& text, QStringList* rows = nullptr) {
        // The menu runs its own event loop, so the code that opens it does not return while it is
        // open. The timer is set beforehand and fires inside that loop. The text and the list's
        // address are copied into it, since the caller's arguments are gone by then.
        QTimer::singleShot(50, [&, text, rows] {
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            if (!menu)
                return;
            for (QAction* action : menu->actions()) {
                if (rows && !action->isSeparator())
                    *rows << action->text();
                if (action->text() == text)
                    action->trigger();
            }
            // Asks for the popup again, because triggering a row may already have closed it. An
            // empty text matches no row, so the call only lists the rows and closes the menu.
            if (QWidget* popup = QApplication::activePopupWidget())
                popup->close();
        });
    };
    auto memberListRow = [&](ui::rooms::member_list::RoomMemberListWidget* list) -> QWidget* {
        const auto records = list->rowRecords();
        for (int r = 0; r < records.size(); ++r) {
            if (records[r].userId == world::loungebot) {
                // A row outside the visible part may have no widget, so the list is scrolled to it
                // and laid out before the widget is asked for. Null comes back when he is not in
                // the list.
                list->scrollToItem(r);
                list->updateLayout();
                return list->rowWidget(r);
            }
        }
        return nullptr;
    };
    struct Place
    {
        const char* name;
        int origin;
        std::function<void()> ask;
    };
    // The second value is the place the report has to name: 1 for the chat log, 3 for the member
    // list and 0 for the person menu. The functions use ASSERT, which leaves just the function, so
    // the loop asks for a fatal failure afterwards.
    const std::vector<Place> places {
        { "the now-live row's View Webcam", 1,
            [&] {
                ui::chatlog::Button* button = nullptr;
                ASSERT_TRUE(QTest::qWaitFor(
                    [&] {
                        // He went live after she had joined, so this row is in the chat log; it is
                        // waited for, because the log is filled later than the member's state.
                        for (auto* b : widget->findChildren<ui::chatlog::Button*>())
                            if (b->isVisible() && b->text() == QLatin1String("View Webcam"))
                                button = b;
                        return button != nullptr;
                    },
                    kWaitMs));
                QTest::mouseClick(button, Qt::LeftButton, {}, button->rect().center());
            } },
        { "a click on his member-list row", 3,
            [&] {
                auto* list = widget->findChild<ui::rooms::member_list::RoomMemberListWidget*>();
                ASSERT_TRUE(list);
                QWidget* row = nullptr;
                ASSERT_TRUE(QTest::qWaitFor([&] { return (row = memberListRow(list)) != nullptr; }, kWaitMs));
                // The list handles the mouse on its viewport and not on the row, so press and
                // release are sent there with the row's centre in the viewport's coordinates.
                QWidget* viewport = row->parentWidget();
                const QPoint at = row->geometry().center();
                QMouseEvent press(QEvent::MouseButtonPress, at, viewport->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton, {});
                QMouseEvent release(QEvent::MouseButtonRelease, at, viewport->mapToGlobal(at), Qt::LeftButton, {}, {});
                QCoreApplication::sendEvent(viewport, &press);
                QCoreApplication::sendEvent(viewport, &release);
            } },
        { "View Webcam in his person menu", 0,
            [&] {
                auto* list = widget->findChild<ui::rooms::member_list::RoomMemberListWidget*>();
                ASSERT_TRUE(list);
                QWidget* row = nullptr;
                ASSERT_TRUE(QTest::qWaitFor([&] { return (row = memberListRow(list)) != nullptr; }, kWaitMs));
                const QPoint at = row->mapTo(list, row->rect().center());
                // Set up before the menu is opened: the event sent below may not return until the
                // menu has been closed.
                choose(QStringLiteral("View Webcam"));
                QContextMenuEvent menu(QContextMenuEvent::Mouse, at, list->mapToGlobal(at));
                QCoreApplication::sendEvent(list, &menu);
            } },
    };
    for (const Place& place : places) {
        SCOPED_TRACE(place.name);
        // The list is emptied for each place, so a report from the place before cannot be taken
        // for this one.
        reports.clear();
        place.ask();
        if (HasFatalFailure())
            return;
        ASSERT_TRUE(QTest::qWaitFor([&] { return viewers->viewer(world::loungebot) != nullptr; }, kWaitMs))
            << "his webcam opens";
        // Exactly one video report with the room, the place and the user with his name. Other
        // kinds of reports are filtered out first.
        EXPECT_EQ(reports.filter(QStringLiteral("roomVideoEvent")),
            QStringList { QStringLiteral("roomVideoEvent(%1,src 1,%2,{%3=%4})")
                              .arg(world::loungeTable)
                              .arg(place.origin)
                              .arg(bot, session->member(world::loungebot)->displayName()) });
        // Stopped and waited for, so the next place again starts from a webcam that is closed.
        videos->stopViewWebcam(session->info()->id(), world::loungebot);
        ASSERT_TRUE(QTest::qWaitFor([&] { return viewers->viewer(world::loungebot) == nullptr; }, kWaitMs));
    }

    // The person menu of his tile is the video one.
    videos->startViewWebcam(session->info()->id(), world::loungebot, 0, 0);
    ui::video::GridVideoBarWidget* grid = nullptr;
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return (grid = widget->findChild<ui::video::GridVideoBarWidget*>()) && grid->wrappers().size() == 1; }, kWaitMs));
    auto* content = qobject_cast<ui::video::CommonRoomVideoSlotWidget*>(grid->wrappers().first()->contentWidget());
    ASSERT_TRUE(content);
    QEvent enter(QEvent::Enter);
    QCoreApplication::sendEvent(content, &enter);
    auto* overlay = qobject_cast<ui::video::CommonVideoOverlayWidget*>(content->overlay());
    ASSERT_TRUE(overlay);
    QStringList rows;
    // Passes no row to choose and a list to fill, so the menu is just read and then closed.
    choose(QString(), &rows);
    const QPoint centre = overlay->rect().center();
    QContextMenuEvent menu(QContextMenuEvent::Mouse, centre, overlay->mapToGlobal(centre));
    QCoreApplication::sendEvent(overlay, &menu);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !rows.isEmpty(); }, kWaitMs)) << "the tile's right-click opens a menu";
    EXPECT_TRUE(rows.contains(QStringLiteral("View next video"))) << rows.join('|').toStdString();
    EXPECT_TRUE(rows.contains(QStringLiteral("View Another Video"))) << rows.join('|').toStdString();
    EXPECT_TRUE(sim().recorder().violations().isEmpty()) << sim().recorder().violationsText().toStdString();
}

// The service's default starts her webcam on joining and she never chose: the card asks once, and
// its Ok keeps her answer and closes it.
TEST_F(RoomWindowVideoShots, TheServicesAutoStartAsksWhenHerWebcamStartsAndKeepsTheAnswer)
{
    signInAsAlice();
    ASSERT_TRUE(QTest::qWaitFor([this] { return myInfo_->isLoaded() && !cameras->captureDevices().isEmpty(); }, kWaitMs));
    // Changes her account after sign-in and before the join. The wait makes sure that the change
    // has reached the client, since the room looks at it when she enters.
    ASSERT_FALSE(sim().control(QStringLiteral("myinfo"), QStringLiteral("alice autopublish=1")).startsWith(QLatin1String("error")));
    ASSERT_TRUE(QTest::qWaitFor([this] { return myInfo_->shouldAskAutoPublishWebcam(); }, kWaitMs));
    const RoomId lounge = RoomId::fromTableId(world::loungeTable);
    manager->joinRoom(lounge, 1);
    ui::rooms::RoomWidgetController* room = nullptr;
    ASSERT_TRUE(QTest::qWaitFor([&] { return (room = windows->controllerForRoom(lounge)) && room->roomWidget(); }, kWaitMs));
    ui::rooms::RoomWidget* widget = room->roomWidget();
    // Guarded, because the card is deleted once it has been answered, and that is one half of the
    // proof that it closed.
    QPointer<QWidget> card;
    ASSERT_TRUE(QTest::qWaitFor([&] { return (card = widget->autostartWebcamPopup()) && card->isVisible(); }, kWaitMs))
        << "her webcam started by itself and the card asks";
    testsupport::saveScreenShot(QStringLiteral("auto-publish-card"));
    auto* option = card->findChild<diduda::CheckBox*>();
    ASSERT_TRUE(option);
    EXPECT_TRUE(option->isChecked()) << "the service's default";
    // Unchecking gives an answer that differs from the default. A kept value of false can then
    // come only from her choice.
    QTest::mouseClick(option, Qt::LeftButton, {}, option->rect().center());
    ASSERT_FALSE(option->isChecked());
    diduda::FlatButton* ok = nullptr;
    for (auto* b : card->findChildren<diduda::FlatButton*>())
        if (b->text() == QLatin1String("Ok"))
            ok = b;
    ASSERT_TRUE(ok);
    QTest::mouseClick(ok, Qt::LeftButton, {}, ok->rect().center());
    ASSERT_TRUE(QTest::qWaitFor([&] { return card.isNull() && !widget->autostartWebcamPopup(); }, kWaitMs)) << "closed";
    // Held in an optional: a card that closed without saving would leave it empty, which is not
    // equal to false.
    EXPECT_EQ(roomSettings.autoPublish, std::optional<bool>(false)) << "her answer kept";
    EXPECT_TRUE(sim().recorder().violations().isEmpty()) << sim().recorder().violationsText().toStdString();
}

// The person menu of a detached video closes when the video's slot changes while it is open, and
// its entries reach that video no more once it has closed.
TEST_F(RoomWindowVideoShots, ADetachedVideosPersonMenuClosesWhenItsSlotChanges)
{
    sim().control(QStringLiteral("publish"), QStringLiteral("%1 on h264").arg(world::loungebot));
    signInAsAlice();
    ASSERT_TRUE(QTest::qWaitFor([this] { return myInfo_->isLoaded() && !cameras->captureDevices().isEmpty(); }, kWaitMs));
    const RoomId lounge = RoomId::fromTableId(world::loungeTable);
    manager->joinRoom(lounge, 1);
    ui::rooms::RoomWidgetController* room = nullptr;
    ui::video::GridVideoBarWidget* grid = nullptr;
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            room = windows->controllerForRoom(lounge);
            grid = room && room->roomWidget() ? room->roomWidget()->findChild<ui::video::GridVideoBarWidget*>() : nullptr;
            return grid && !grid->wrappers().isEmpty() && room->memberContextMenuController();
        },
        kWaitMs));
    auto* content = qobject_cast<ui::video::CommonRoomVideoSlotWidget*>(grid->wrappers().first()->contentWidget());
    ASSERT_TRUE(content);
    QEvent enter(QEvent::Enter);
    QCoreApplication::sendEvent(content, &enter);
    auto* gridOverlay = qobject_cast<ui::video::CommonVideoOverlayWidget*>(content->overlay());
    ASSERT_TRUE(gridOverlay);
    // Only the window this detach opens: windows of earlier tests may still wait for deletion.
    QList<QPointer<QWidget>> before;
    // Guarded pointers, so a window deleted during the test turns null in the list and cannot be
    // confused with a new one at the same address.
    for (QWidget* top : QApplication::topLevelWidgets())
        before.append(top);
    emit gridOverlay->detachButtonClicked();
    ui::video::DetachedRoomVideoSlotWidget* body = nullptr;
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            for (QWidget* top : QApplication::topLevelWidgets()) {
                // Skips windows that are hidden or were there before the detach; what is left and
                // holds a detached video is the new one.
                if (!top->isVisible() || std::any_of(before.cbegin(), before.cend(), [top](const auto& old) { return old == top; }))
                    continue;
                if (auto* found = top->findChild<ui::video::DetachedRoomVideoSlotWidget*>())
                    body = found;
            }
            return body != nullptr;
        },
        kWaitMs));
    auto* tile = body->findChild<ui::video::CommonRoomVideoSlotWidget*>();
    ASSERT_TRUE(tile);
    // The slot is held here, since its change signal is raised from a timer while the menu is
    // open.
    const auto slot = tile->slot();
    // The overlay comes on hover once the window's slot holds the video.
    ui::video::CommonVideoOverlayWidget* overlay = nullptr;
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            // Hovers again on each poll. At the first tries the window's slot may have no video
            // yet, and then no common overlay comes.
            QCoreApplication::sendEvent(tile, &enter);
            overlay = qobject_cast<ui::video::CommonVideoOverlayWidget*>(tile->overlay());
            return overlay != nullptr;
        },
        kWaitMs));

    bool menuSeen = false;
    bool closedByTest = false;
    QTimer probe;
    // Fires every 20 ms, also inside the menu's own event loop, which is the only code running
    // while the menu is open.
    probe.setInterval(20);
    QObject::connect(&probe, &QTimer::timeout, [&] {
        // The flag makes the change happen once, at the first look at an open menu; later ticks do
        // nothing.
        if (!menuSeen && qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
            menuSeen = true;
            emit slot->changed();
        }
    });
    // Should the menu stay, the test ends it so that it fails instead of hanging.
    QTimer stuck;
    stuck.setSingleShot(true);
    QObject::connect(&stuck, &QTimer::timeout, [&] {
        if (QWidget* popup = QApplication::activePopupWidget()) {
            closedByTest = true;
            popup->close();
        }
    });
    probe.start();
    stuck.start(kWaitMs);
    // Returns when the menu has been closed, by the slot's change or by the guard. Both timers are
    // stopped right after, and the two flags tell which of them it was.
    emit overlay->optionsButtonClicked();
    probe.stop();
    stuck.stop();
    EXPECT_TRUE(menuSeen) << "the person menu opened";
    EXPECT_FALSE(closedByTest) << "the slot change closed it";
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);

    const int starts = recordedNamed(QStringLiteral("CliStartVideoViewing"));
    // Raised after the menu has gone, as a late choice would be. Posted events are delivered as
    // well before the count is compared, so an answer that was only queued is noticed too.
    emit room->memberContextMenuController()->viewNextVideoActionTriggered();
    QCoreApplication::sendPostedEvents();
    EXPECT_EQ(recordedNamed(QStringLiteral("CliStartVideoViewing")), starts) << "no pick after the menu closed";
    EXPECT_TRUE(sim().recorder().violations().isEmpty()) << sim().recorder().violationsText().toStdString();
}

} // namespace

// A tile's "Select a Video" popup, opened just under the screen's top: it is kept on the screen,
// lists the broadcaster nobody views yet, and picking him starts his webcam in that tile's slot.
TEST_F(RoomVideoEndToEnd, PickingAMemberInTheSelectVideoPopupViewsHimInTheTile)
{
    constexpr int guest = 5000001;
    ASSERT_TRUE(sim().setRoomCrowd(world::loungeGroup, 1));
    sim().control(QStringLiteral("publish"), QStringLiteral("%1 on h264").arg(world::loungebot));
    sim().control(QStringLiteral("publish"), QStringLiteral("%1 on").arg(guest));
    // One of the two cameras opens on joining and the other stays free to be picked.
    settings->autoOpened = 1;
    const QSharedPointer<Session> lounge = aliceInTheLounge();
    ASSERT_TRUE(lounge);
    const core::rooms::Id room = lounge->info()->id();
    const auto grid = videos->gridVideoBarModel(room);
    ASSERT_TRUE(grid);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !grid->viewerSlots().isEmpty() && !grid->viewerSlots().first()->isEmpty(); }, kWaitMs));
    // Held as a shared slot, since the test follows one place in the grid while the person in it
    // changes.
    const QSharedPointer<core::video::RoomVideoViewerSlot> tile = grid->viewerSlots().first();
    const int shown = tile->viewer()->userId();
    // Which of the two was opened is not fixed, so the other one is worked out from it.
    const int other = shown == world::loungebot ? guest : world::loungebot;
    ASSERT_TRUE(QTest::qWaitFor([&] { return lounge->member(other) && lounge->member(other)->isPublishing(); }, kWaitMs));
    EXPECT_EQ(viewers->viewer(other), nullptr) << "one webcam opened by itself";

    // Serves as the parent of the popup's controller, which is found below as its child. Being
    // local, it is destroyed at the end of the test with all its children.
    QObject opener;
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    ui::rooms::showSelectUserVideoMenuForRoom(tile, room, QPoint(screen.center().x(), screen.top() + 10), &opener);
    auto* controller = opener.findChild<ui::rooms::SelectUserVideoMenuController*>();
    ASSERT_TRUE(controller);
    auto* menu = qobject_cast<ui::rooms::SelectMemberMenuWidget*>(controller->widget());
    ASSERT_TRUE(menu);
    // The popup was asked for 10 pixels below the upper edge of the screen and has to begin
    // exactly at that edge.
    EXPECT_EQ(menu->geometry().top(), screen.top()) << "moved down onto the screen";
    // The whole list is compared: the one who is already viewed must not be offered, and neither
    // must Alice, who is not on camera.
    EXPECT_EQ(menu->listedUserIds(), QVector<int> { other });

    // The number of requests before the choice, so that exactly one more is demanded.
    const int starts = recorded(QStringLiteral("CliStartVideoViewing"),
        QStringLiteral("group %1 uid %2").arg(world::loungeGroup).arg(other));
    menu->chooseMember(other);
    EXPECT_TRUE(QTest::qWaitFor(
        [&] {
            return recorded(QStringLiteral("CliStartVideoViewing"),
                       QStringLiteral("group %1 uid %2").arg(world::loungeGroup).arg(other))
                == starts + 1;
        },
        kWaitMs))
        << "the picked member's webcam is asked for";
    // Asks the slot held since the beginning, which shows that the picked webcam replaced the one
    // in that tile and did not take a new place.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !tile->isEmpty() && tile->viewer()->userId() == other; }, kWaitMs))
        << "and shown in the tile it was picked for";
    EXPECT_TRUE(QTest::qWaitFor([&] { return hasValidFrame(*tile->viewer()); }, kWaitMs));
    EXPECT_TRUE(sim().recorder().violations().isEmpty()) << sim().recorder().violationsText().toStdString();
}
