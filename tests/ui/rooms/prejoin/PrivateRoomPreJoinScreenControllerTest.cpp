// The private room's preview screen controller: the options stored as the user sets them (the
// "don't show" box inverted), one decision per screen, the own picture, the member count, the
// notice while the own camera is published elsewhere, and settings changed elsewhere.

#include "ui/rooms/prejoin/PrivateRoomPreJoinScreenController.h"

#include "core/Core.h"
#include "core/rooms/IgnoreList.h"
#include "core/rooms/Info.h"
#include "core/rooms/Session.h"
#include "core/rooms/SessionServices.h"
#include "core/session/MyUserInfo.h"
#include "core/video/VideoViewerManager.h"
#include "diduda/CheckBox.h"
#include "diduda/FlatButton.h"
#include "diduda/PlainText.h"
#include "domain/ProfilePictureRepositories.h"
#include "domain/session/MyUserInfoData.h"
#include "ui/rooms/prejoin/PrivateRoomPreJoinScreen.h"

#include "support/FakeAchievementsManager.h"
#include "support/NullSessionSettings.h"
#include "support/NullSettingsRepository.h"
#include "support/RecordingMediaGateway.h"
#include "support/RecordingServerGateway.h"
#include "support/TestRoomsManager.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QSignalSpy>

namespace {

using brevont::domain::RoomId;

// Keeps the three options and, like the real store, announces a value only when it changes.
class PjsSettings : public testsupport::NullSettingsRepository
{
public:
    bool privateRoomsJoinWithVideo() const override { return joinWithVideo; }
    void setPrivateRoomsJoinWithVideo(bool v) override
    {
        // The write is logged before the value is compared, so a repeated write of the same value
        // shows up in the list although it is not announced. A bool prints as 1 or 0, as in "video
        // 1".
        writes << QStringLiteral("video %1").arg(v);
        if (v == joinWithVideo)
            return;
        joinWithVideo = v;
        emit privateRoomsJoinWithVideoChanged(v);
    }
    bool privateRoomsMuteMic() const override { return muteMic; }
    void setPrivateRoomsMuteMic(bool v) override
    {
        writes << QStringLiteral("mute %1").arg(v);
        if (v == muteMic)
            return;
        muteMic = v;
        emit privateRoomsMuteMicChanged(v);
    }
    bool privateRoomsAlwaysShowVideoPreview() const override { return alwaysShow; }
    // This option has the opposite sense to the screen's box: ticking "don't show again" has to
    // arrive here as false and is logged as "alwaysShow 0".
    void setPrivateRoomsAlwaysShowVideoPreview(bool v) override
    {
        writes << QStringLiteral("alwaysShow %1").arg(v);
        if (v == alwaysShow)
            return;
        alwaysShow = v;
        emit privateRoomsAlwaysShowVideoPreviewChanged(v);
    }
    // The values are public so that a test can set a starting value without a log entry or a
    // signal. Going through the setter instead plays a change made on the settings page.
    bool joinWithVideo = false;
    bool muteMic = false;
    bool alwaysShow = true;
    QStringList writes;
};

// A flat square of one colour for every user, recording what was asked.
class PjsPictures : public brevont::domain::UserProfilePictureRepository
{
public:
    brevont::domain::ProfilePicture profilePicture(
        brevont::domain::UserId userId, const QString& nickname, const QSize& size) override
    {
        // The whole request is kept as one string, user, nickname and size, for example "10 alice
        // 65x65" for a square of 65, so a test can check all three in one comparison.
        asked << QStringLiteral("%1 %2 %3x%4").arg(userId).arg(nickname).arg(size.width()).arg(size.height());
        QPixmap picture(size);
        // A solid fill makes the later cut visible: whatever is not red in the shown picture was
        // taken away by the screen's side and not missing from the source.
        picture.fill(Qt::red);
        return { picture, false, false };
    }
    std::optional<QUrl> profilePictureUrl(brevont::domain::UserId) override { return std::nullopt; }
    QStringList asked;
};

// The session's callbacks in the fixture return the same number as a literal, so the two must be
// changed together.
constexpr int kPjsOwnUid = 10;
constexpr int kPjsOtherRoomTable = 21;

// The fixture joins the controller's surroundings together: settings and pictures reach it through
// the published core, and private room 40 is handed over as the session under test. A second room,
// really joined through the rooms manager, is there as the place where the camera can be busy.
class PrivateRoomPreJoinScreenControllerTest : public ::testing::Test
{
protected:
    PrivateRoomPreJoinScreenControllerTest()
        : core_(coreServices())
    {
        brevont::domain::MyUserInfoData mine;
        mine.uid = kPjsOwnUid;
        mine.nickname = QStringLiteral("alice");
        // The own user is announced through the gateway that `me` was built on, as a server would
        // do it, and not set directly. The nickname and user id are what the picture test later
        // finds on the screen.
        emit gateway->myInfoChanged(mine);
        core::rooms::SessionServices services;
        services.mediaGateway = media;
        // The session asks for these through callbacks. Those given here return fixed, neutral
        // answers, so nothing but the stored settings and the signals of a test changes what the
        // screen shows.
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

    // This runs while core_ is being initialised, before the constructor's body, so it may only
    // use members declared above core_. The join is checked with EXPECT because gtest's ASSERT
    // macros cannot be used in a function that returns a value.
    core::Core::Services coreServices()
    {
        // Another room, joined here, where the own camera may be published.
        EXPECT_TRUE(rooms.startJoin(kPjsOtherRoomTable));
        rooms.answer(kPjsOtherRoomTable, false);
        // The session has to be fetched first, as the next line moves the manager out of `rooms`
        // and later code must use the `manager` member instead.
        otherRoom = rooms.session(kPjsOtherRoomTable);
        manager = std::shared_ptr<core::rooms::Manager>(std::move(rooms.manager));
        core::Core::Services s;
        // The core gets the addresses of fixture members here. They are declared before core_ and
        // are therefore destroyed after it, which keeps the pointers good for as long as the core
        // is published.
        s.applicationSettingsRepository = &settings;
        s.myUserInfo = &me;
        s.userProfilePictureRepository = pictures;
        s.roomManager = manager;
        s.videoViewerManager = viewers;
        return s;
    }

    // Boxes are looked up by accessible name, which differs from the visible label. The result is
    // null when there is none, so tests assert it before the first use.
    static diduda::CheckBox* option(ui::rooms::PrivateRoomPreJoinScreen* screen, const char* accessibleName)
    {
        for (auto* box : screen->findChildren<diduda::CheckBox*>())
            if (box->accessibleName() == QLatin1String(accessibleName))
                return box;
        return nullptr;
    }
    static diduda::CheckBox* joinWithVideo(ui::rooms::PrivateRoomPreJoinScreen* screen)
    {
        return option(screen, "Join with Video (pre-join screen)");
    }
    // Only the start of the line is compared, which lets a test find a text whose end varies, such
    // as a notice that goes on with a room's name.
    static diduda::PlainText* lineStartingWith(
        ui::rooms::PrivateRoomPreJoinScreen* screen, const QString& start)
    {
        for (auto* label : screen->findChildren<diduda::PlainText*>())
            if (label->text().startsWith(start))
                return label;
        return nullptr;
    }
    // The label may exist and be hidden, so finding it is not enough. isVisible() also needs the
    // screen itself to be shown; without that this is false even when the notice is turned on.
    static bool noticeShown(ui::rooms::PrivateRoomPreJoinScreen* screen)
    {
        const diduda::PlainText* notice
            = lineStartingWith(screen, QStringLiteral("You are already publishing"));
        return notice && notice->isVisible();
    }

    PjsSettings settings;
    std::shared_ptr<testsupport::RecordingServerGateway> gateway
        = std::make_shared<testsupport::RecordingServerGateway>();
    // The media gateway writes into the call list of the server gateway, so the gateway must be
    // declared before it, and both kinds of calls end up in one order.
    std::shared_ptr<testsupport::RecordingMediaGateway> media
        = std::make_shared<testsupport::RecordingMediaGateway>(&gateway->calls);
    core::MyUserInfo me { gateway, std::make_shared<testsupport::NullSessionSettings>() };
    std::shared_ptr<PjsPictures> pictures = std::make_shared<PjsPictures>();
    testsupport::TestRoomsManager rooms;
    // Without a server behind it the own camera is published and stopped at once.
    std::shared_ptr<core::video::VideoViewerManager> viewers
        = std::make_shared<core::video::VideoViewerManager>();
    std::shared_ptr<core::rooms::Manager> manager;
    // This session is kept so that tests can name the other room and publish the camera under its
    // id.
    QSharedPointer<core::rooms::Session> otherRoom;
    // The order of the members matters here: core_ is built from coreServices(), which fills or
    // reads most of the members above it. Moving it up would use them before they are constructed.
    testsupport::PublishedCore core_;
    QSharedPointer<core::rooms::Session> session;
};

TEST_F(PrivateRoomPreJoinScreenControllerTest, OptionsAreStoredAsTheUserSetsThem)
{
    ui::rooms::PrivateRoomPreJoinScreenController controller(nullptr, session);
    // The controller makes the screen and keeps it, so the test only borrows the pointer. The cast
    // gives null if widget() returned something of another type.
    auto* screen = qobject_cast<ui::rooms::PrivateRoomPreJoinScreen*>(controller.widget());
    ASSERT_TRUE(screen);
    // The screen's signals are emitted directly, so the boxes themselves do not change and only
    // the controller's reaction is measured.
    emit screen->dontShowAgainClicked(true);
    emit screen->dontShowAgainClicked(false);
    emit screen->muteMyMicClicked(true);
    emit screen->joinWithVideoClicked(true);
    // The list checks values and order at once: "don't show" on and off arrives inverted as 0 and
    // 1, while mute and video are stored as they were clicked.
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
    // Each case gets a controller of its own, since one decision switches the buttons off for good
    // on that screen.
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
        // Both spies are checked in both cases, so a decision that also sent the other signal
        // would be noticed.
        EXPECT_EQ(joins.count(), c.join ? 1 : 0);
        EXPECT_EQ(aborts.count(), c.join ? 0 : 1);
        // With every button disabled the user cannot decide a second time while the first answer
        // is being carried out.
        for (auto* button : screen->findChildren<diduda::FlatButton*>())
            EXPECT_FALSE(button->isEnabled());
        // A screen deleted later is made afresh on the next request.
        QPointer<QWidget> first = screen;
        // The screen is removed by a deferred delete, which only an event loop would carry out.
        // The next line sends those events by hand, and the QPointer turns null once the screen is
        // really gone.
        controller.deleteScreen();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(first.isNull());
        EXPECT_TRUE(controller.widget());
    }
}

// Beside the nickname stands the own picture, asked at the box's size and cut to a circle.
TEST_F(PrivateRoomPreJoinScreenControllerTest, TheOwnPictureStandsBesideTheNicknameCutToACircle)
{
    ui::rooms::PrivateRoomPreJoinScreenController controller(nullptr, session);
    auto* screen = qobject_cast<ui::rooms::PrivateRoomPreJoinScreen*>(controller.widget());
    ASSERT_TRUE(screen);
    const QSize side = ui::rooms::PrivateRoomPreJoinScreen::avatarSize();
    ASSERT_FALSE(pictures->asked.isEmpty());
    // Only the last request is compared, because the picture may have been asked for more than
    // once while the screen was set up.
    EXPECT_EQ(pictures->asked.last(), QStringLiteral("10 alice %1x%2").arg(side.width()).arg(side.height()));
    EXPECT_TRUE(lineStartingWith(screen, QStringLiteral("alice")));
    const QLabel* avatar = nullptr;
    // The picture's label has no name to search for. It is told from the others by its fixed size,
    // with minimum and maximum both equal to the avatar size.
    for (const QLabel* label : screen->findChildren<QLabel*>())
        if (label->minimumSize() == side && label->maximumSize() == side)
            avatar = label;
    ASSERT_TRUE(avatar);
    // ReturnByValue picks the overload that returns a pixmap and not a pointer to one.
    const QPixmap shown = avatar->pixmap(Qt::ReturnByValue);
    ASSERT_FALSE(shown.isNull());
    const QImage image = shown.toImage();
    // The source is red right into its corners, so a red centre together with a transparent corner
    // can only come from the round cut.
    EXPECT_EQ(image.pixelColor(image.width() / 2, image.height() / 2), QColor(Qt::red));
    EXPECT_EQ(image.pixelColor(0, 0).alpha(), 0) << "the corners lie outside the circle";
}

// The count line follows members joining, leaving and the room's own count at once.
TEST_F(PrivateRoomPreJoinScreenControllerTest, TheMemberCountLineFollowsTheRoom)
{
    ui::rooms::PrivateRoomPreJoinScreenController controller(nullptr, session);
    auto* screen = qobject_cast<ui::rooms::PrivateRoomPreJoinScreen*>(controller.widget());
    ASSERT_TRUE(screen);
    const QString line = QStringLiteral("%1 user(s) currently in the room");
    EXPECT_TRUE(lineStartingWith(screen, line.arg(0)));
    // The three signals each bring the room's count of the moment.
    const struct
    {
        const char* name;
        // Each row emits one signal with empty arguments. The line must therefore take its number
        // from the room and not work it out from the members in the signal.
        std::function<void()> emitIt;
    } rows[] = {
        { "memberCountChanged", [&] { emit session->info()->memberCountChanged(); } },
        { "membersJoined", [&] { emit session->membersJoined({}); } },
        { "memberExited", [&] { emit session->memberExited({}); } },
    };
    int count = 3;
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        // The count moves by two per row: the first sets 3 and then 4, the second 5 and 6, the
        // third 7 and 8. No number comes twice, so a line left over from an earlier step cannot
        // pass.
        session->info()->setMemberCount(count);
        ASSERT_TRUE(lineStartingWith(screen, line.arg(count))) << "setMemberCount already announces";
        // While the signals are blocked the new count is stored without being announced. Only the
        // row's own signal can then bring it to the screen, which tests that connection by itself.
        session->info()->blockSignals(true);
        session->info()->setMemberCount(++count);
        session->info()->blockSignals(false);
        row.emitIt();
        EXPECT_TRUE(lineStartingWith(screen, line.arg(count)));
        ++count;
    }
}

// Publishing the own camera in another joined room unchecks and disables "Join with video",
// hides the preview and names that room; stopping gives the stored option back.
TEST_F(PrivateRoomPreJoinScreenControllerTest, PublishingElsewhereTakesTheCameraAndNamesTheRoom)
{
    // The field is set directly and before the controller exists, so the screen starts with video
    // on and nothing is logged or announced.
    settings.joinWithVideo = true;
    otherRoom->info()->setName(QStringLiteral("Book Club"));
    ui::rooms::PrivateRoomPreJoinScreenController controller(nullptr, session);
    auto* screen = qobject_cast<ui::rooms::PrivateRoomPreJoinScreen*>(controller.widget());
    ASSERT_TRUE(screen);
    // The screen must be shown, because the check for the notice depends on real visibility.
    screen->show();
    ASSERT_TRUE(joinWithVideo(screen));
    EXPECT_TRUE(joinWithVideo(screen)->isChecked());
    EXPECT_TRUE(screen->isPreviewShown());
    EXPECT_FALSE(noticeShown(screen));

    // The camera goes to the other room, not to the one being previewed, and the screen has to
    // follow during this call, as no events are handled before the checks.
    viewers->startPublishing(otherRoom->info()->id());
    EXPECT_FALSE(joinWithVideo(screen)->isChecked());
    EXPECT_FALSE(joinWithVideo(screen)->isEnabled());
    EXPECT_FALSE(screen->isPreviewShown());
    EXPECT_TRUE(noticeShown(screen));
    EXPECT_TRUE(
        lineStartingWith(screen, QStringLiteral("You are already publishing your webcam in the Book Club")));
    // Unchecking the box here is only a display matter. If it were stored, stopping the camera
    // could not bring the user's choice back below.
    EXPECT_TRUE(settings.joinWithVideo) << "the stored option is left alone";

    viewers->stopPublishing();
    EXPECT_TRUE(joinWithVideo(screen)->isChecked());
    EXPECT_TRUE(joinWithVideo(screen)->isEnabled());
    EXPECT_TRUE(screen->isPreviewShown());
    EXPECT_FALSE(noticeShown(screen));
}

// What the settings page changes while the screen is open shows on it; what the screen itself
// stores comes back without changing what it shows.
TEST_F(PrivateRoomPreJoinScreenControllerTest, SettingsChangedElsewhereShowOnTheOpenScreen)
{
    ui::rooms::PrivateRoomPreJoinScreenController controller(nullptr, session);
    auto* screen = qobject_cast<ui::rooms::PrivateRoomPreJoinScreen*>(controller.widget());
    ASSERT_TRUE(screen);
    // The boxes are fetched once and used through the following changes, so the controller has to
    // update the open screen in place and not build a new one.
    diduda::CheckBox* mute = option(screen, "Mute My Mic (pre-join screen)");
    diduda::CheckBox* dontShow = option(screen, "Don't Show Again (pre-join screen)");
    ASSERT_TRUE(mute && dontShow && joinWithVideo(screen));
    EXPECT_FALSE(mute->isChecked());
    EXPECT_FALSE(dontShow->isChecked());
    EXPECT_FALSE(joinWithVideo(screen)->isChecked());

    settings.setPrivateRoomsMuteMic(true);
    EXPECT_TRUE(mute->isChecked());
    // Here the inversion works in the other direction: storing false for "always show" must tick
    // the "don't show again" box.
    settings.setPrivateRoomsAlwaysShowVideoPreview(false);
    EXPECT_TRUE(dontShow->isChecked());
    settings.setPrivateRoomsJoinWithVideo(true);
    EXPECT_TRUE(joinWithVideo(screen)->isChecked());
    EXPECT_TRUE(screen->isPreviewShown());

    // The controller stores the click, and the store announces the new value back. The screen must
    // end up off after that round trip, with the preview gone too.
    emit screen->joinWithVideoClicked(false);
    EXPECT_FALSE(joinWithVideo(screen)->isChecked());
    EXPECT_FALSE(screen->isPreviewShown());

    // A deleted screen hears nothing more, and the next one starts from the stored values.
    controller.deleteScreen();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // This change happens while no screen exists. It checks that the controller copes with the
    // signal, and that the next screen reads the stored value and not what the old one showed.
    settings.setPrivateRoomsMuteMic(false);
    auto* next = qobject_cast<ui::rooms::PrivateRoomPreJoinScreen*>(controller.widget());
    ASSERT_TRUE(next);
    EXPECT_FALSE(option(next, "Mute My Mic (pre-join screen)")->isChecked());
    // The false stored for "always show" before the deletion is still in force, so the box of the
    // new screen starts ticked.
    EXPECT_TRUE(option(next, "Don't Show Again (pre-join screen)")->isChecked());
}

} // namespace
