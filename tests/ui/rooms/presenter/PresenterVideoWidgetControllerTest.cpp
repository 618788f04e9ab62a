// The presenter's area of a room window on a real room session and presenter model: when it exists,
// video or "disconnected", its size rule, its overlays and the select-presenter menu's place; and the
// room video repository keeping the presenter's camera in the model.

#include "ui/rooms/presenter/PresenterVideoWidgetController.h"

#include "core/rooms/IgnoreList.h"
#include "core/rooms/Info.h"
#include "core/rooms/Session.h"
#include "core/rooms/SessionServices.h"
#include "core/video/PresenterVideoModel.h"
#include "core/video/RoomVideoLogic.h"
#include "core/video/RoomVideoRepositoryImpl.h"
#include "core/video/RoomVideoViewerSlot.h"
#include "core/video/Viewer.h"
#include "diduda/FlatButton.h"
#include "domain/gateway/RoomVoiceRecords.h"
#include "tests/support/WorldIds.h"
#include "ui/rooms/RoomInteractor.h"
#include "ui/rooms/presenter/PresenterWidgets.h"
#include "ui/rooms/presenter/SelectPresenterMenuController.h"
#include "ui/video/VideoOverlays.h"

#include "core/Core.h"
#include "support/FakeAchievementsManager.h"
#include "support/PublishingVideo.h"
#include "support/RecordingMediaGateway.h"
#include "support/RecordingServerGateway.h"
#include "support/Shots.h"
#include "support/TestRoomsManager.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QPointer>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>

namespace {

using brevont::domain::MemberData;
using brevont::domain::RoomId;
using core::rooms::Session;
using core::video::PresenterVideoModelImpl;
using ui::rooms::PresenterVideoWidgetController;

class PresenterVideoWidgetControllerTest : public ::testing::Test
{
protected:
    // Slots find the member whose camera they show through the locator's rooms manager: the room
    // is joined there too, with the members of the sessions below.
    void SetUp() override
    {
        ASSERT_TRUE(rooms.startJoin(room().tableId()));
        rooms.answer(room().tableId(), false);
        ASSERT_TRUE(rooms.session(room().tableId()));
        rooms.session(room().tableId())
            ->onMemberListReceived({ room(), { member(1001), member(world::carol), member(1002), member(1004) }, true });
    }

    QSharedPointer<Session> session(bool admin, bool presenterPublishing = false, bool join = true)
    {
        core::rooms::SessionServices services;
        services.mediaGateway = media;
        services.audio.ownUserId = [] { return 1001; };
        services.audio.lateReconnectDelayMs = [] { return 1000; };
        services.ownUserId = [] { return 1001; };
        services.isAdministeredRoom = [](int) { return false; };
        services.joinToken = [](int) { return QString(); };
        services.muteSpeakerOnRoomJoin = [] { return false; };
        services.privateRoomsMuteMic = [] { return false; };
        services.videoViewers = [this] { return sessionViewers; };
        auto s = QSharedPointer<Session>::create(QSharedPointer<core::rooms::Info>::create(room()), gateway,
            QSharedPointer<core::rooms::IgnoreList>::create(nullptr), false, 0, services);
        s->join();
        if (!join)
            return s;
        brevont::domain::RoomJoinData data;
        data.roomId = room();
        data.name = QStringLiteral("Stage");
        data.audioChannelCount = 2;
        data.featuredMode = 1;
        data.isAdmin = admin;
        data.presenterId = world::carol;
        data.presenterName = QStringLiteral("carol");
        s->onJoined(data);
        s->onMemberListReceived(
            { room(), { member(1001), member(world::carol, presenterPublishing), member(1002) }, true });
        return s;
    }
    static RoomId room()
    {
        RoomId id = RoomId::fromTableId(5001);
        id.setGroupId(world::loungeGroup);
        return id;
    }
    static MemberData member(int uid, bool publishing = false)
    {
        MemberData m;
        m.uid = uid;
        m.nickname = QStringLiteral("u%1").arg(uid);
        m.isPublishing = publishing;
        return m;
    }
    static void leaves(Session& s, int uid)
    {
        brevont::domain::MemberLeftData left;
        left.roomId = room();
        left.userId = uid;
        s.onMemberLeft(left);
    }
    static void joins(Session& s, int uid)
    {
        brevont::domain::MemberJoinedData joined;
        joined.roomId = room();
        joined.member = member(uid);
        s.onMemberJoined(joined);
    }

    std::shared_ptr<testsupport::RecordingServerGateway> gateway
        = std::make_shared<testsupport::RecordingServerGateway>();
    std::shared_ptr<testsupport::RecordingMediaGateway> media
        = std::make_shared<testsupport::RecordingMediaGateway>(&gateway->calls);
    QSharedPointer<PresenterVideoModelImpl> model = QSharedPointer<PresenterVideoModelImpl>::create(room());
    // Sessions made while it is set mark their members' viewed webcams.
    core::video::VideoViewerManager* sessionViewers = nullptr;
    testsupport::TestRoomsManager rooms;
    testsupport::PublishedCore core_ { [this] {
        core::Core::Services services;
        services.roomManager
            = std::shared_ptr<core::rooms::Manager>(rooms.manager.get(), [](core::rooms::Manager*) {});
        return services;
    }() };
};

TEST_F(PresenterVideoWidgetControllerTest, TheAreaFollowsThePresentersVideoAndPresence)
{
    model->addViewer(std::make_shared<core::video::Viewer>(room(), world::carol));
    auto s = session(true);
    PresenterVideoWidgetController controller(s, model);
    QSignalSpy created(&controller, &PresenterVideoWidgetController::widgetCreated);
    const QPointer<QWidget> area = controller.widget();
    ASSERT_NE(area, nullptr) << "a joined room with the presenter on camera has it at once";
    auto* video = controller.widget()->findChild<ui::rooms::PresenterVideoWidget*>();
    auto* placeholder = controller.widget()->findChild<ui::rooms::PresenterDisconnectedPlaceholder*>();
    controller.widget()->resize(640, 480);
    controller.widget()->show();
    EXPECT_FALSE(video->isHidden());
    EXPECT_TRUE(placeholder->isHidden());
    QEvent enter(QEvent::Enter);
    QCoreApplication::sendEvent(video, &enter);
    ASSERT_NE(qobject_cast<ui::video::PresenterVideoOverlayWidget*>(video->overlay()), nullptr)
        << "the presenter's overlay while the pointer is over the video";
    testsupport::saveShot(controller.widget(), "presenter-overlay-admin");
    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(video, &leave);

    joins(*s, 1004);
    EXPECT_EQ(created.count(), 0) << "someone else joining changes nothing";
    EXPECT_EQ(controller.widget(), area);

    leaves(*s, world::carol);
    EXPECT_FALSE(video->isHidden()) << "the video stays while its slot does";
    model->removeSlot();
    ASSERT_NE(controller.widget(), nullptr) << "the presenter left: the area stays";
    EXPECT_TRUE(video->isHidden());
    EXPECT_FALSE(placeholder->isHidden());
    QCoreApplication::processEvents();
    testsupport::saveShot(controller.widget(), "disconnected-admin");

    joins(*s, world::carol);
    EXPECT_TRUE(area.isNull()) << "back without a camera: the area is gone";
    EXPECT_EQ(controller.widget(), nullptr);

    model->addViewer(std::make_shared<core::video::Viewer>(room(), world::carol));
    EXPECT_EQ(created.count(), 1);
    const QPointer<QWidget> again = controller.widget();
    ASSERT_NE(again, nullptr);
    model->removeSlot();
    EXPECT_TRUE(again.isNull()) << "the presenter stopped the camera";
    EXPECT_EQ(controller.widget(), nullptr);
}

TEST_F(PresenterVideoWidgetControllerTest, SizeRuleOverlaysAndTheSelectMenuOnScreen)
{
    auto member = session(false);
    leaves(*member, world::carol);
    PresenterVideoWidgetController plain(member, model);
    ASSERT_NE(plain.widget(), nullptr);
    auto* placeholder = plain.widget()->findChild<ui::rooms::PresenterDisconnectedPlaceholder*>();
    plain.widget()->show();
    ASSERT_NE(placeholder->findChild<diduda::FlatButton*>(), nullptr);
    EXPECT_TRUE(placeholder->findChild<diduda::FlatButton*>()->isHidden()) << "only admins pick presenters";
    plain.widget()->resize(400, 500);
    QCoreApplication::processEvents();
    EXPECT_EQ(plain.widget()->maximumHeight(), 300);
    EXPECT_EQ(plain.widget()->minimumHeight(), 141);
    testsupport::saveShot(plain.widget(), "disconnected-member");

    auto blurredModel = QSharedPointer<PresenterVideoModelImpl>::create(room());
    auto viewer = std::make_shared<core::video::Viewer>(room(), world::carol);
    viewer->setBlurred(true);
    blurredModel->addViewer(viewer);
    PresenterVideoWidgetController blurred(session(true), blurredModel);
    ASSERT_NE(blurred.widget(), nullptr);
    blurred.widget()->resize(400, 300);
    blurred.widget()->show();
    QCoreApplication::processEvents();
    auto* video = blurred.widget()->findChild<ui::rooms::PresenterVideoWidget*>();
    EXPECT_NE(qobject_cast<ui::video::BlurredVideoOverlayWidget*>(video->overlay()), nullptr)
        << "a blurred presenter offers the upgrade instead of the gift";
    testsupport::saveShot(blurred.widget(), "blurred");
    viewer->setBlurred(false);
    QCoreApplication::processEvents();
}

TEST_F(PresenterVideoWidgetControllerTest, TheSelectPresenterMenuStaysOnScreenAndPicksThroughTheInteractor)
{
    auto s = session(true);
    leaves(*s, world::carol);
    PresenterVideoWidgetController controller(s, model);
    ASSERT_NE(controller.widget(), nullptr);
    QWidget* area = controller.widget();
    area->setGeometry(0, 0, 400, 300);
    area->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(area));
    auto* button
        = area->findChild<ui::rooms::PresenterDisconnectedPlaceholder*>()->findChild<diduda::FlatButton*>();
    ASSERT_FALSE(button->isHidden()) << "admins pick presenters";
    button->click();
    for (QWidget* top : QApplication::topLevelWidgets())
        EXPECT_FALSE(top != area && top->isVisible()) << "nothing without a room interactor";

    ui::rooms::RoomInteractor interactor(s, {}, nullptr, nullptr, nullptr, nullptr, nullptr);
    controller.setRoomInteractor(&interactor);
    button->click();
    QWidget* menu = nullptr;
    for (QWidget* top : QApplication::topLevelWidgets()) {
        if (top->isVisible() && top != area && top->objectName() != QStringLiteral("PresenterWidget"))
            menu = top;
    }
    ASSERT_NE(menu, nullptr);
    const QRect available = QGuiApplication::primaryScreen()->availableGeometry();
    EXPECT_GE(menu->geometry().top(), available.top()) << "moved down into the screen";
    EXPECT_GE(menu->geometry().left(), available.left());
    testsupport::saveShot(menu, "select-menu");
    menu->close();
}

TEST_F(PresenterVideoWidgetControllerTest, TheRoomLogicKeepsThePresentersCameraInTheModel)
{
    testsupport::PublishingVideo video(gateway, 1001);
    sessionViewers = video.viewers.get();
    auto s = session(true, false, false);
    video.follow(s);
    core::video::RoomVideoLogic logic(s, video.repository, nullptr, nullptr, nullptr);
    const auto roomModel = video.repository->presenterVideoModel(room());
    brevont::domain::RoomJoinData data;
    data.roomId = room();
    data.name = QStringLiteral("Stage");
    data.audioChannelCount = 2;
    data.featuredMode = 1;
    data.presenterId = world::carol;
    data.presenterName = QStringLiteral("carol");
    s->onJoined(data);
    s->onMemberListReceived({ room(), { member(1001), member(world::carol), member(1002) }, true });
    EXPECT_EQ(roomModel->presenterSlot(), nullptr) << "the presenter has no camera on";

    brevont::domain::RoomPublisherChangedData publishing;
    publishing.roomId = room();
    publishing.userId = world::carol;
    publishing.isPublishing = true;
    s->onPublisherChanged(publishing);
    EXPECT_EQ(gateway->calls.count(QStringLiteral("startVideoViewing")), 1);
    ASSERT_NE(roomModel->presenterSlot(), nullptr);
    EXPECT_EQ(roomModel->presenterSlot()->viewer()->userId(), world::carol);

    PresenterVideoWidgetController controller(s, roomModel);
    ASSERT_NE(controller.widget(), nullptr);
    controller.widget()->resize(480, 360);
    testsupport::saveShot(controller.widget(), "waiting-for-frames");

    publishing.isPublishing = false;
    s->onPublisherChanged(publishing);
    EXPECT_EQ(gateway->calls.count(QStringLiteral("stopVideoViewing")), 1);
    EXPECT_EQ(roomModel->presenterSlot(), nullptr);
    EXPECT_EQ(controller.widget(), nullptr);
    video.repository->onRoomExited(room());
}

} // namespace
