// The top panel controller on a real room session: what each kind of room shows before and after
// the full join, the staff name prefix, the hidden microphone toggle, and the buttons' actions.

#include "ui/rooms/top_panel/RoomTopPanelController.h"

#include "core/Core.h"
#include "core/rooms/IgnoreList.h"
#include "core/rooms/Info.h"
#include "core/rooms/RoomBrowser.h"
#include "core/rooms/Session.h"
#include "core/rooms/SessionServices.h"
#include "core/session/MyUserInfo.h"
#include "diduda/PlainText.h"
#include "domain/ProfilePictureRepositories.h"
#include "domain/gateway/RoomListRecords.h"
#include "support/FakeAchievementsManager.h"
#include "support/NullSessionSettings.h"
#include "support/RecordingMediaGateway.h"
#include "support/RecordingServerGateway.h"
#include "ui/gifts/GiftStoreController.h"
#include "ui/rooms/RoomHost.h"
#include "ui/rooms/RoomInteractor.h"
#include "ui/rooms/gifts/SendGiftRoomWidget.h"
#include "ui/rooms/gifts/SendGiftRoomWidgetController.h"
#include "ui/rooms/top_panel/RoomTopPanelWidget.h"
#include "ui/widgets/DetachedWindow.h"
#include "ui/widgets/PixmapWidget.h"

#include <gtest/gtest.h>

#include <QSignalSpy>

#include <memory>

namespace {

using brevont::domain::RoomId;
using core::rooms::Session;
using ui::rooms::RoomTopPanelController;

// Builds a real room session on recording gateways, puts a top panel controller on it and checks
// the resulting widgets. The fixture publishes the core services first; a test then signs in,
// makes a joining session and, where needed, completes the join with fullyJoin(). Input arrives as
// gateway, picture or widget signals, and results are read from named child widgets, signal spies,
// the session and the recorded gateway calls. A controller may be built before or after the full
// join, and the tests cover both orders.
constexpr int kTopOwnUid = 10;
constexpr int kTopGroup = 93;

// Hands out a plain picture of the colour set, none while the colour is invalid.
class ColourRoomPictures : public brevont::domain::RoomProfilePictureRepository
{
public:
    // Reads the colour at each call, so a test can change it and then emit profilePictureChanged
    // to play a late arrival. With an invalid colour the returned pixmap stays null.
    brevont::domain::ProfilePicture profilePicture(const RoomId&, const QSize& size) override
    {
        brevont::domain::ProfilePicture picture;
        if (colour.isValid()) {
            picture.pixmap = QPixmap(size);
            picture.pixmap.fill(colour);
        }
        return picture;
    }
    std::optional<QUrl> profilePictureUrl(const RoomId&) override { return std::nullopt; }
    // Gray is neither of the colours the picture test sets, so a fallback drawn in it could not
    // pass for the room's picture.
    QColor defaultImageColor(const RoomId&) override { return Qt::gray; }

    // A default-constructed QColor is invalid, so tests that leave this alone run without a room
    // picture.
    QColor colour;
};

class RoomTopPanelControllerTest : public ::testing::Test
{
protected:
    RoomTopPanelControllerTest()
        : core_(topPanelCoreServices())
    {
    }

    // Called while core_ is being initialised, so each member it reads must already be
    // constructed. It passes the address of myUserInfo, which therefore has to outlive the
    // published core.
    core::Core::Services topPanelCoreServices()
    {
        core::Core::Services s;
        s.myUserInfo = &myUserInfo;
        s.roomBrowser = browser;
        s.roomProfilePictureRepository = pictures;
        return s;
    }

    // Publishes the user's data through the gateway that myUserInfo was built on. The tests call
    // it before they create a controller; level 0 stands for an ordinary user, and level 3 makes
    // isServiceStaff() true.
    void signIn(int adminLevel)
    {
        brevont::domain::MyUserInfoData me;
        me.uid = kTopOwnUid;
        me.adminLevel = adminLevel;
        emit gateway->myInfoChanged(me);
    }

    // Returns a session that has asked to join but has had no answer yet, so a controller built on
    // it shows the state before the full join. The service callbacks return fixed values, which
    // keeps the session independent of any stored settings.
    QSharedPointer<Session> makeSession(const RoomId& id)
    {
        core::rooms::SessionServices services;
        services.mediaGateway = media;
        services.audio.ownUserId = [] { return kTopOwnUid; };
        services.audio.lateReconnectDelayMs = [] { return 1000; };
        services.ownUserId = [] { return kTopOwnUid; };
        services.isAdministeredRoom = [](int) { return false; };
        services.joinToken = [](int) { return QString(); };
        services.muteSpeakerOnRoomJoin = [] { return false; };
        services.privateRoomsMuteMic = [] { return false; };
        auto s = QSharedPointer<Session>::create(QSharedPointer<core::rooms::Info>::create(id), gateway,
            QSharedPointer<core::rooms::IgnoreList>::create(nullptr), false, 0, services);
        s->join();
        return s;
    }

    // Plays the server's side of a join: first the join answer, then a member list holding only
    // the own user. The answered id may carry more than the session was created with, such as a
    // group id beside the table id.
    void fullyJoin(const QSharedPointer<Session>& s, RoomId answered)
    {
        brevont::domain::RoomJoinData data;
        data.roomId = answered;
        data.name = QStringLiteral("Lounge");
        data.audioChannelCount = 2;
        s->onJoined(data);
        brevont::domain::MemberData own;
        own.uid = kTopOwnUid;
        own.nickname = QStringLiteral("carol");
        s->onMemberListReceived({ answered, { own }, true });
    }

    // Looks the widget up by object name and gives null when there is none; shown() and enabled()
    // then both report false.
    static QWidget* part(const RoomTopPanelController& c, const char* name)
    {
        return c.widget()->findChild<QWidget*>(QString::fromLatin1(name));
    }
    // Uses isHidden() because the panel is never put on screen here: isVisible() would be false
    // for every child, while isHidden() tells whether the child itself was hidden.
    static bool shown(const RoomTopPanelController& c, const char* name)
    {
        QWidget* w = part(c, name);
        return w && !w->isHidden();
    }
    // isEnabled() is also false when a parent widget is disabled, so this reports the effective
    // state.
    static bool enabled(const RoomTopPanelController& c, const char* name)
    {
        QWidget* w = part(c, name);
        return w && w->isEnabled();
    }

    std::shared_ptr<testsupport::RecordingServerGateway> gateway
        = std::make_shared<testsupport::RecordingServerGateway>();
    // Writes into the server gateway's call list, so gateway has to be declared, and thus
    // constructed, before it.
    std::shared_ptr<testsupport::RecordingMediaGateway> media
        = std::make_shared<testsupport::RecordingMediaGateway>(&gateway->calls);
    std::shared_ptr<core::rooms::RoomBrowser> browser = std::make_shared<core::rooms::RoomBrowser>(gateway);
    core::MyUserInfo myUserInfo { gateway, std::make_shared<testsupport::NullSessionSettings>() };
    std::shared_ptr<ColourRoomPictures> pictures = std::make_shared<ColourRoomPictures>();
    // Declared last because its initialiser reads the members above; it is also destroyed first,
    // while they still exist.
    testsupport::PublishedCore core_;
};

// The header's picture slot shows the room's picture, and a picture that arrives later replaces
// what it showed; another room's picture leaves it alone.
TEST_F(RoomTopPanelControllerTest, TheHeaderShowsTheRoomsPictureAndFollowsItsArrival)
{
    signIn(0);
    RoomId id = RoomId::fromTableId(7);
    pictures->colour = QColor(Qt::darkMagenta);
    auto s = makeSession(id);
    RoomTopPanelController c(s);
    auto* avatar = qobject_cast<ui::widgets::PixmapWidget*>(part(c, "Room_Top_AvatarIcon"));
    ASSERT_TRUE(avatar);
    // Fetches the pixmap anew at each call, so the same lambda sees later replacements. A null
    // image gives an invalid colour, which equals neither expected one.
    const auto centre = [avatar] {
        const QImage image = avatar->pixmap().toImage();
        return image.isNull() ? QColor() : image.pixelColor(image.rect().center());
    };
    EXPECT_EQ(centre(), QColor(Qt::darkMagenta));

    pictures->colour = QColor(Qt::darkCyan);
    // The repository already answers with dark cyan at this point, so reloading on another room's
    // signal would show up as a changed centre.
    emit pictures->profilePictureChanged(RoomId::fromTableId(8));
    EXPECT_EQ(centre(), QColor(Qt::darkMagenta)) << "another room's picture";
    emit pictures->profilePictureChanged(id);
    EXPECT_EQ(centre(), QColor(Qt::darkCyan));
}

TEST_F(RoomTopPanelControllerTest, APublicRoomEnablesItsButtonsOnceFullyJoined)
{
    signIn(0);
    RoomId id = RoomId::fromTableId(7);
    auto s = makeSession(id);
    RoomTopPanelController c(s);
    // Before the join is answered the buttons are present but disabled.
    EXPECT_TRUE(shown(c, "Room_Top_ShareButton"));
    EXPECT_FALSE(enabled(c, "Room_Top_ShareButton"));
    EXPECT_FALSE(enabled(c, "Room_Top_GiftButton"));
    EXPECT_FALSE(enabled(c, "Room_Top_MenuButton"));
    EXPECT_FALSE(enabled(c, "Room_Top_AudioButton"));
    EXPECT_FALSE(enabled(c, "Room_Top_FollowButton"));

    // The session was created with table id 7 alone; the join answer brings group id 93 as well.
    id.setGroupId(kTopGroup);
    fullyJoin(s, id);
    ASSERT_TRUE(s->isFullyJoined());
    for (const char* name : { "Room_Top_ShareButton", "Room_Top_GiftButton", "Room_Top_MenuButton",
             "Room_Top_AudioButton", "Room_Top_FollowButton" }) {
        EXPECT_TRUE(shown(c, name)) << name;
        EXPECT_TRUE(enabled(c, name)) << name;
    }
    auto* name = qobject_cast<diduda::PlainText*>(part(c, "Room_Top_RoomName"));
    ASSERT_TRUE(name);
    EXPECT_EQ(name->text(), QStringLiteral("Lounge"));
}

// One kind of private room: the suffix of the test's name, whether the room is transient, and
// whether the follow button is expected to show.
struct TopPanelPrivateRow
{
    const char* name;
    bool transient;
    bool followShown;
};

class RoomTopPanelPrivateRooms : public RoomTopPanelControllerTest,
                                 public ::testing::WithParamInterface<TopPanelPrivateRow>
{
};

TEST_P(RoomTopPanelPrivateRooms, PrivateRoomsHideTheRoomButtons)
{
    const TopPanelPrivateRow& row = GetParam();
    signIn(0);
    RoomId id = RoomId::fromPrivateId(300);
    if (row.transient)
        id.setTransientPrivate(true);
    auto s = makeSession(id);
    // Confirms that the id produced the intended kind of room, so the checks below cannot pass on
    // an ordinary one.
    ASSERT_TRUE(s->isPrivateRoom());
    ASSERT_EQ(s->isTransientPrivateRoom(), row.transient);
    RoomTopPanelController c(s);
    for (const char* name : { "Room_Top_ShareButton", "Room_Top_GiftButton", "Room_Top_MenuButton",
             "Room_Top_AudioButton", "Room_Top_WebcamButton" })
        EXPECT_FALSE(shown(c, name)) << name;
    // This button alone differs between the rows: shown for a lasting private room, hidden for a
    // transient one.
    EXPECT_EQ(shown(c, "Room_Top_FollowButton"), row.followShown);
    // Followable before the join completes.
    EXPECT_TRUE(enabled(c, "Room_Top_FollowButton"));
    QSignalSpy profile(c.widget(), &ui::rooms::RoomTopPanelWidget::roomNameClicked);
    emit c.widget()->roomNameClicked();
    EXPECT_EQ(profile.count(), 1);
}

// The last argument names the cases after the row, ending in "/private" and "/transient"; such
// names must be unique and hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Rows, RoomTopPanelPrivateRooms,
    ::testing::Values(
        TopPanelPrivateRow { "private", false, true }, TopPanelPrivateRow { "transient", true, false }),
    [](const ::testing::TestParamInfo<TopPanelPrivateRow>& info) { return std::string(info.param.name); });

TEST_F(RoomTopPanelControllerTest, StaffSeeTheGroupIdBeforeTheName)
{
    signIn(3);
    ASSERT_TRUE(myUserInfo.isServiceStaff());
    RoomId id = RoomId::fromTableId(7);
    auto s = makeSession(id);
    {
        // The first controller lives only in this block. The one built after the join therefore
        // has to take the name from the session's current state, not from a signal it received.
        RoomTopPanelController c(s);
        auto* name = qobject_cast<diduda::PlainText*>(part(c, "Room_Top_RoomName"));
        ASSERT_TRUE(name);
        // No group id is known before the join, so the prefix says "unknown"; only the start of
        // the text is compared.
        EXPECT_TRUE(name->text().startsWith(QStringLiteral("GID: unknown "))) << name->text().toStdString();
    }
    id.setGroupId(kTopGroup);
    fullyJoin(s, id);
    RoomTopPanelController c(s);
    auto* name = qobject_cast<diduda::PlainText*>(part(c, "Room_Top_RoomName"));
    // 93 is kTopGroup from the answered id and "Lounge" is the name set in fullyJoin().
    EXPECT_EQ(name->text(), QStringLiteral("GID: 93 Lounge"));
}

TEST_F(RoomTopPanelControllerTest, ButtonsActOnTheRoomAndReportTheirClicks)
{
    signIn(0);
    RoomId id = RoomId::fromTableId(7);
    auto s = makeSession(id);
    id.setGroupId(kTopGroup);
    fullyJoin(s, id);
    RoomTopPanelController c(s);
    QWidget parentWindow;
    // A real send-gift controller, so that the gift click can be checked by the panel it opens and
    // not just by a signal.
    auto sendGift = std::make_shared<ui::rooms::SendGiftRoomWidgetController>(
        s, std::make_shared<ui::gifts::GiftStoreController>(), &parentWindow);
    auto interactor = std::make_unique<ui::rooms::RoomInteractor>(
        s, nullptr, nullptr, sendGift, nullptr, nullptr, nullptr);
    c.setRoomInteractor(interactor.get());
    // The spies listen to the controller while the clicks below are emitted by its widget, so each
    // count of 1 shows that a click was passed on exactly once.
    QSignalSpy speaker(&c, &RoomTopPanelController::speakerButtonClicked);
    QSignalSpy gift(&c, &RoomTopPanelController::giftButtonClicked);
    QSignalSpy invite(&c, &RoomTopPanelController::inviteButtonClicked);
    QSignalSpy menu(&c, &RoomTopPanelController::menuButtonClicked);
    QSignalSpy webcam(&c, &RoomTopPanelController::webcamButtonClicked);

    // The speaker is on only while the room's audio is connected.
    emit media->audioConnected(RoomId::fromGroupId(kTopGroup));
    // Only the change matters, so the test does not depend on whether the speaker starts on or
    // off.
    const bool speakerBefore = s->isSpeakerOn();
    emit c.widget()->speakerButtonClicked();
    EXPECT_NE(s->isSpeakerOn(), speakerBefore);
    emit c.widget()->giftButtonClicked();
    // The top panel opens the send-gift panel with source 0.
    EXPECT_TRUE(sendGift->window()->window()->isVisible());
    EXPECT_EQ(sendGift->panel()->source(), 0);
    emit c.widget()->inviteButtonClicked();
    emit c.widget()->menuButtonClicked();
    emit c.widget()->camButtonClicked();
    EXPECT_EQ(speaker.count(), 1);
    EXPECT_EQ(gift.count(), 1);
    EXPECT_EQ(invite.count(), 1);
    EXPECT_EQ(menu.count(), 1);
    EXPECT_EQ(webcam.count(), 1);

    // Following goes to the service; the button follows its list. A list without the room never
    // unfollows it; the user's unfollow does, at once.
    gateway->calls.clear();
    // The click only sends the request: the room does not count as followed until a list from the
    // service contains it.
    emit c.widget()->roomFollowButtonClicked(true);
    EXPECT_TRUE(gateway->calls.contains(QStringLiteral("groupFavoriteAdd")));
    EXPECT_FALSE(s->info()->isFollowedByMe());
    brevont::domain::RoomInfoModel followed;
    // The entry has table id 7 without the group id the join added, and it must still match this
    // room.
    followed.id = RoomId::fromTableId(7);
    emit gateway->followedRoomsReceived({ followed });
    EXPECT_TRUE(s->info()->isFollowedByMe());
    // An empty list leaves the followed state as it was.
    emit gateway->followedRoomsReceived({});
    EXPECT_TRUE(s->info()->isFollowedByMe());
    // Unlike following, this takes effect without waiting for a new list.
    emit c.widget()->roomFollowButtonClicked(false);
    EXPECT_TRUE(gateway->calls.contains(QStringLiteral("groupFavoriteRemove")));
    EXPECT_FALSE(s->info()->isFollowedByMe());
}

TEST_F(RoomTopPanelControllerTest, TheMicrophoneToggleStaysHidden)
{
    signIn(0);
    RoomId id = RoomId::fromTableId(7);
    auto s = makeSession(id);
    RoomTopPanelController c(s);
    id.setGroupId(kTopGroup);
    fullyJoin(s, id);
    // Changes the voice activation mode in both directions after the join, so the panel has had
    // every chance to bring the toggle back before the check.
    s->setVoiceActivationMode(true);
    s->setVoiceActivationMode(false);
    // Searches by part of the object name, so each child with "Mic" in its name must be hidden,
    // however deeply it is nested.
    for (QWidget* child : c.widget()->findChildren<QWidget*>()) {
        if (child->objectName().contains(QLatin1String("Mic"))) {
            EXPECT_TRUE(child->isHidden()) << child->objectName().toStdString();
        }
    }
}

} // namespace
