// The presenter card's controller on a real room session: the member's looks while the presenter is
// in the room, "DISCONNECTED" when not, and late or foreign answers left out.

#include "ui/rooms/presenter/PresenterInfoWidgetController.h"

#include "core/Core.h"
#include "core/helpers/UserInfoQuery.h"
#include "core/managers/ZulManager.h"
#include "core/rooms/IgnoreList.h"
#include "core/rooms/Info.h"
#include "core/rooms/Session.h"
#include "core/rooms/SessionServices.h"
#include "diduda/PlainText.h"
#include "domain/ProfilePictureRepositories.h"
#include "ui/widgets/PixmapWidget.h"
#include "ui/widgets/AchievementWidget.h"
#include "ui/widgets/UsernameWidget.h"

#include "support/FakeAchievementsManager.h"
#include "support/RecordingMediaGateway.h"
#include "support/RecordingServerGateway.h"
#include "support/Shots.h"

#include <gtest/gtest.h>

namespace {

using brevont::domain::MemberData;
using brevont::domain::RoomId;
using core::rooms::Session;

constexpr int kPicGroup = 91;
constexpr int kPicPresenter = 42;

MemberData picMember(int uid, int giftId = 0, int achievement = 0)
{
    MemberData m;
    m.uid = uid;
    m.nickname = QStringLiteral("now%1").arg(uid);
    m.nameColor = QColor(Qt::darkRed);
    m.giftId = giftId;
    m.achievement = achievement;
    return m;
}

// Every user's picture in one colour.
class PicPictures : public brevont::domain::UserProfilePictureRepository
{
public:
    std::optional<QUrl> profilePictureUrl(brevont::domain::UserId) override { return std::nullopt; }
    brevont::domain::ProfilePicture profilePicture(brevont::domain::UserId, const QString&, const QSize& size) override
    {
        QPixmap picture(size);
        picture.fill(color);
        return { picture, false, false };
    }

    QColor color = QColor(200, 30, 30);
};

class PresenterInfoWidgetControllerTest : public ::testing::Test
{
protected:
    PresenterInfoWidgetControllerTest()
        : core_(coreServices())
    {
    }

    core::Core::Services coreServices()
    {
        core::Core::Services s;
        s.userInfoQuery = userInfo;
        s.zulManager = zuls;
        s.userProfilePictureRepository = pictures;
        return s;
    }

    QSharedPointer<Session> joinedSession(const QVector<MemberData>& members, std::optional<int> presenter,
        std::optional<QString> presenterName)
    {
        core::rooms::SessionServices services;
        services.mediaGateway = media;
        services.audio.ownUserId = [] { return 10; };
        services.audio.lateReconnectDelayMs = [] { return 1000; };
        services.ownUserId = [] { return 10; };
        services.isAdministeredRoom = [](int) { return false; };
        services.joinToken = [](int) { return QString(); };
        services.muteSpeakerOnRoomJoin = [] { return false; };
        services.privateRoomsMuteMic = [] { return false; };
        auto s = QSharedPointer<Session>::create(
            QSharedPointer<core::rooms::Info>::create(RoomId::fromTableId(9)), gateway,
            QSharedPointer<core::rooms::IgnoreList>::create(nullptr), false, 0, services);
        s->join();
        brevont::domain::RoomJoinData data;
        data.roomId = RoomId::fromTableId(9);
        data.roomId.setGroupId(kPicGroup);
        data.name = QStringLiteral("Stage");
        data.audioChannelCount = 2;
        data.featuredMode = 1;
        data.presenterId = presenter;
        data.presenterName = presenterName;
        s->onJoined(data);
        s->onMemberListReceived({ RoomId::fromGroupId(kPicGroup), members, true });
        return s;
    }

    struct Shown
    {
        QString name;
        QString status;
        bool achievementShown;
    };
    static Shown shown(QWidget* card)
    {
        Shown out;
        out.name = card->findChild<ui::widgets::UsernameWidget*>()->username();
        out.status = card->findChild<diduda::PlainText*>()->text();
        out.achievementShown = !card->findChild<ui::widgets::AchievementWidget*>()->isHidden();
        return out;
    }

    std::shared_ptr<testsupport::RecordingServerGateway> gateway
        = std::make_shared<testsupport::RecordingServerGateway>();
    std::shared_ptr<testsupport::RecordingMediaGateway> media
        = std::make_shared<testsupport::RecordingMediaGateway>(&gateway->calls);
    std::shared_ptr<core::helpers::UserInfoQuery> userInfo
        = std::make_shared<core::helpers::UserInfoQuery>(nullptr, gateway);
    std::shared_ptr<core::managers::ZulManager> zuls
        = std::make_shared<core::managers::ZulManager>(gateway, userInfo.get());
    std::shared_ptr<PicPictures> pictures = std::make_shared<PicPictures>();
    testsupport::PublishedCore core_;
};

// The colour in the middle of the card's picture; invalid without one.
QColor pictureColour(QWidget* card)
{
    const QImage image = card->findChild<ui::widgets::PixmapWidget*>()->pixmap().toImage();
    return image.isNull() ? QColor() : image.pixelColor(image.width() / 2, image.height() / 2);
}

bool isGrey(const QColor& colour)
{
    return colour.isValid() && colour.red() == colour.green() && colour.green() == colour.blue();
}

TEST_F(PresenterInfoWidgetControllerTest, CardFollowsThePresenterInAndOutOfTheRoom)
{
    auto s = joinedSession(
        { picMember(10), picMember(kPicPresenter, 0, 3) }, kPicPresenter, QStringLiteral("Host"));
    ui::rooms::PresenterInfoWidgetController controller(s);
    QWidget* card = controller.widget();
    ASSERT_TRUE(card);
    // The name delivered with the presenter id, not the member's.
    EXPECT_EQ(shown(card).name, "Host");
    EXPECT_EQ(shown(card).status, "PRESENTER");
    EXPECT_TRUE(shown(card).achievementShown);
    EXPECT_EQ(pictureColour(card), QColor(200, 30, 30)) << "in colour while in the room";

    s->onMemberLeft({ RoomId::fromGroupId(kPicGroup), kPicPresenter });
    EXPECT_EQ(shown(card).status, "DISCONNECTED");
    EXPECT_EQ(shown(card).name, "Host");
    EXPECT_TRUE(isGrey(pictureColour(card))) << "grey once gone";

    // A new picture of the presenter replaces the old one.
    pictures->color = QColor(20, 40, 220);
    emit pictures->profilePictureChanged(kPicPresenter);
    EXPECT_TRUE(isGrey(pictureColour(card)));

    // Back with a gift: the gift icon wins over the achievement.
    s->onMemberJoined({ RoomId::fromGroupId(kPicGroup), picMember(kPicPresenter, 7, 3) });
    EXPECT_EQ(shown(card).status, "PRESENTER");
    EXPECT_FALSE(shown(card).achievementShown);
    EXPECT_EQ(pictureColour(card), QColor(20, 40, 220));
}

TEST_F(PresenterInfoWidgetControllerTest, AnAbsentPresenterComesFromAContactOrIsLeftAlone)
{
    struct Case
    {
        const char* name;
        std::optional<int> id;
        std::optional<QString> presenterName;
        bool contact;
        QString expectedName;
        QString expectedStatus;
    };
    const Case cases[] = {
        { "contact", kPicPresenter, QStringLiteral("Host"), true, "hostfriend", "DISCONNECTED" },
        { "id without name", kPicPresenter, std::nullopt, true, "", "" },
        { "no presenter", std::nullopt, std::nullopt, true, "", "" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.contact)
            zuls->addUser(kPicPresenter, QStringLiteral("hostfriend"), core::IZul::ZulRole);
        auto s = joinedSession({ picMember(10) }, c.id, c.presenterName);
        ui::rooms::PresenterInfoWidgetController controller(s);
        EXPECT_EQ(shown(controller.widget()).name, c.expectedName);
        EXPECT_EQ(shown(controller.widget()).status, c.expectedStatus);
        // A presenter not in the room is shown in grey.
        if (!c.expectedName.isEmpty()) {
            EXPECT_TRUE(isGrey(pictureColour(controller.widget())));
        }
    }
}

} // namespace

namespace {

using PresenterInfoWidgetControllerShots = PresenterInfoWidgetControllerTest;

TEST_F(PresenterInfoWidgetControllerShots, PresentAndGone)
{
    auto s = joinedSession(
        { picMember(10), picMember(kPicPresenter, 0, 3) }, kPicPresenter, QStringLiteral("Host"));
    ui::rooms::PresenterInfoWidgetController controller(s);
    QWidget* card = controller.widget();
    card->show();
    testsupport::saveShot(card, QStringLiteral("presenter_present"));
    s->onMemberLeft({ RoomId::fromGroupId(kPicGroup), kPicPresenter });
    // The new status line is laid out on the next pass of the event loop.
    QCoreApplication::sendPostedEvents();
    testsupport::saveShot(card, QStringLiteral("presenter_gone"));
}

} // namespace
