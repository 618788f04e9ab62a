// The private room's preview screen controller: the options stored as the user sets them (the
// "don't show" box inverted), and one decision per screen.

#include "ui/rooms/prejoin/PrivateRoomPreJoinScreenController.h"

#include "core/Core.h"
#include "core/rooms/IgnoreList.h"
#include "core/rooms/Info.h"
#include "core/rooms/Session.h"
#include "core/rooms/SessionServices.h"
#include "diduda/FlatButton.h"
#include "ui/rooms/prejoin/PrivateRoomPreJoinScreen.h"

#include "support/FakeAchievementsManager.h"
#include "support/NullSettingsRepository.h"
#include "support/RecordingMediaGateway.h"
#include "support/RecordingServerGateway.h"

#include <gtest/gtest.h>

#include <QSignalSpy>

namespace {

using brevont::domain::RoomId;

class PjsSettings : public testsupport::NullSettingsRepository
{
public:
    bool privateRoomsJoinWithVideo() const override { return joinWithVideo; }
    void setPrivateRoomsJoinWithVideo(bool v) override { writes << QStringLiteral("video %1").arg(v); }
    bool privateRoomsMuteMic() const override { return false; }
    void setPrivateRoomsMuteMic(bool v) override { writes << QStringLiteral("mute %1").arg(v); }
    bool privateRoomsAlwaysShowVideoPreview() const override { return true; }
    void setPrivateRoomsAlwaysShowVideoPreview(bool v) override
    {
        writes << QStringLiteral("alwaysShow %1").arg(v);
    }
    bool joinWithVideo = false;
    QStringList writes;
};

class PrivateRoomPreJoinScreenControllerTest : public ::testing::Test
{
protected:
    PrivateRoomPreJoinScreenControllerTest()
        : core_(coreServices())
    {
        core::rooms::SessionServices services;
        services.mediaGateway = media;
        services.audio.ownUserId = [] { return 10; };
        services.ownUserId = [] { return 10; };
        services.isAdministeredRoom = [](int) { return false; };
        services.joinToken = [](int) { return QString(); };
        services.muteSpeakerOnRoomJoin = [] { return false; };
        services.privateRoomsMuteMic = [] { return false; };
        session = QSharedPointer<core::rooms::Session>::create(
            QSharedPointer<core::rooms::Info>::create(RoomId::fromPrivateId(40)), gateway,
            QSharedPointer<core::rooms::IgnoreList>::create(nullptr), false, 0, services);
    }

    core::Core::Services coreServices()
    {
        core::Core::Services s;
        s.applicationSettingsRepository = &settings;
        return s;
    }

    PjsSettings settings;
    std::shared_ptr<testsupport::RecordingServerGateway> gateway
        = std::make_shared<testsupport::RecordingServerGateway>();
    std::shared_ptr<testsupport::RecordingMediaGateway> media
        = std::make_shared<testsupport::RecordingMediaGateway>(&gateway->calls);
    testsupport::PublishedCore core_;
    QSharedPointer<core::rooms::Session> session;
};

TEST_F(PrivateRoomPreJoinScreenControllerTest, OptionsAreStoredAsTheUserSetsThem)
{
    ui::rooms::PrivateRoomPreJoinScreenController controller(nullptr, session);
    auto* screen = qobject_cast<ui::rooms::PrivateRoomPreJoinScreen*>(controller.widget());
    ASSERT_TRUE(screen);
    emit screen->dontShowAgainClicked(true);
    emit screen->dontShowAgainClicked(false);
    emit screen->muteMyMicClicked(true);
    emit screen->joinWithVideoClicked(true);
    EXPECT_EQ(settings.writes, QStringList({ "alwaysShow 0", "alwaysShow 1", "mute 1", "video 1" }));
    // The preview switches at once, before the setting comes back.
    EXPECT_TRUE(screen->isPreviewShown());
}

TEST_F(PrivateRoomPreJoinScreenControllerTest, JoinAndCancelEachDecideOnceAndLeaveTheControlsOff)
{
    struct Case
    {
        const char* name;
        bool join;
    };
    for (const Case& c : { Case { "join", true }, Case { "cancel", false } }) {
        SCOPED_TRACE(c.name);
        ui::rooms::PrivateRoomPreJoinScreenController controller(nullptr, session);
        QSignalSpy joins(&controller, &ui::rooms::PrivateRoomPreJoinScreenController::joinRoomRequested);
        QSignalSpy aborts(&controller, &ui::rooms::PrivateRoomPreJoinScreenController::aborted);
        auto* screen = qobject_cast<ui::rooms::PrivateRoomPreJoinScreen*>(controller.widget());
        if (c.join)
            emit screen->joinClicked();
        else
            emit screen->backClicked();
        EXPECT_EQ(joins.count(), c.join ? 1 : 0);
        EXPECT_EQ(aborts.count(), c.join ? 0 : 1);
        for (auto* button : screen->findChildren<diduda::FlatButton*>())
            EXPECT_FALSE(button->isEnabled());
        // A screen deleted later is made afresh on the next request.
        QPointer<QWidget> first = screen;
        controller.deleteScreen();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(first.isNull());
        EXPECT_TRUE(controller.widget());
    }
}

} // namespace
