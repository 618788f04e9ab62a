// The room's microphone button controller on a real room session fed by recording gateways: what
// the button shows, what its clicks, the hotkey and the menu ask of the session, and the stored mode.

#include "tests/ui/rooms/RoomSessionFixture.h"
#include "ui/rooms/microphone/RoomMicButtonWidgetController.h"
#include "ui/rooms/devices/MicMenuController.h"
#include "ui/rooms/devices/MicMenuWidget.h"
#include "ui/rooms/microphone/MicButtonPopup.h"
#include "ui/rooms/microphone/MicButtonPopupController.h"
#include "ui/rooms/microphone/MicButtonWidget.h"
#include "ui/rooms/tooltips/InfoTooltipController.h"
#include "ui/rooms/tooltips/InfoTooltipWidget.h"

#include "core/Core.h"
#include "core/audio/DeviceManager.h"
#include "core/rooms/IgnoreList.h"
#include "core/rooms/Info.h"
#include "core/rooms/Session.h"
#include "core/rooms/SessionServices.h"
#include "core/session/MyUserInfo.h"
#include "diduda/PlainText.h"
#include "domain/session/MyUserInfoData.h"

#include "support/FakeAchievementsManager.h"
#include "support/NullSessionSettings.h"
#include "support/NullSettingsRepository.h"
#include "support/QtPrinters.h"
#include "support/RecordingMediaGateway.h"
#include "support/RecordingServerGateway.h"

#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>

namespace {

using brevont::domain::MemberData;
using brevont::domain::RoomId;
using brevont::domain::RoomMicButtonMode;
using core::rooms::Session;
using ui::rooms::RoomMicButtonWidgetController;

// The uid of the signed-in user in these tests. The other members made in join() are 1 and 2, so a
// restriction or microphone request aimed at 10 concerns the own user and one aimed at 1 does not.
constexpr int kMicCtlOwnUid = 10;
// Appears as the second argument of the recorded media calls, as in "audioToggleMic(1,77)". The
// expected strings spell it out, so a new value here means editing them too.
constexpr int kMicCtlGroup = 77;

// Keeps the stored button mode in memory. Each call of the setter counts and signals, even when
// the value stays the same, which is how a test can tell "written again" from "left alone". A test
// that assigns stored directly raises neither the count nor the signal.
class MicModeSettings : public testsupport::NullSettingsRepository
{
public:
    std::optional<RoomMicButtonMode> roomMicButtonMode() const override { return stored; }
    void setRoomMicButtonMode(std::optional<RoomMicButtonMode> mode) override
    {
        // Stored before the signal goes out, so a slot that reads the mode back gets the new
        // value.
        stored = mode;
        ++writes;
        emit roomMicButtonModeChanged();
    }
    // No value means that no default mode is stored, which differs from any of the modes being
    // stored.
    std::optional<RoomMicButtonMode> stored;
    int writes = 0;
};

MemberData micCtlMember(int uid, qint64 micRequestTime = 0)
{
    MemberData m;
    m.uid = uid;
    m.nickname = QStringLiteral("user%1").arg(uid);
    m.micRequestTime = micRequestTime;
    return m;
}

// Holds one set of gateways, settings and devices per test, while sessions and controllers are
// made inside the tests. Input reaches the session as signals of the gateways or direct calls of
// its on... methods; output is read from the shared call log and from the controller's widget. The
// members are built in the order of their declaration, and several need an earlier one, so they
// can't be reordered freely.
class RoomMicButtonWidgetControllerTest : public ::testing::Test
{
protected:
    // The own user info is emitted only here, once myUserInfo exists, because a signal reaches
    // only receivers that are already connected. The host is shown because some tests ask for real
    // visibility, which a child of a hidden window never has.
    RoomMicButtonWidgetControllerTest()
        : core_(coreServices())
    {
        brevont::domain::MyUserInfoData me;
        me.uid = kMicCtlOwnUid;
        emit gateway->myInfoChanged(me);
        host.resize(200, 120);
        // Given the host as parent, the layout installs itself on it and is owned by it;
        // makeController() then finds it through host.layout().
        new QVBoxLayout(&host);
        host.show();
    }

    // A microphone is chosen unless a test says otherwise.
    void SetUp() override { chooseMicrophone(); }

    // The list goes first, so that id 1 is a listed device by the time it is chosen.
    void chooseMicrophone()
    {
        emit deviceMedia->audioInputDeviceListReceived({ { 1, QStringLiteral("Mic"), QStringLiteral("mic-1") } });
        devices->setInputDeviceId(1);
    }

    // Runs in the constructor's initializer list while core_ is being built, so it may use only
    // members declared above core_. It hands out plain pointers to settings and myUserInfo, which
    // stay valid because members are destroyed in reverse order, core_ before them.
    core::Core::Services coreServices()
    {
        core::Core::Services s;
        s.applicationSettingsRepository = &settings;
        s.audioDeviceManager = devices;
        s.myUserInfo = &myUserInfo;
        return s;
    }

    // Each call gives a new session on the same gateways, so calls of successive sessions land in
    // one log. The room type comes from the id: a table by default, a private room in the test
    // that passes a private id.
    QSharedPointer<Session> makeSession(RoomId id = RoomId::fromTableId(5))
    {
        core::rooms::SessionServices services = roomstest::sessionServices(media, kMicCtlOwnUid, QStringLiteral("token"));
        return QSharedPointer<Session>::create(
            QSharedPointer<core::rooms::Info>::create(id), gateway, ignoreList, false, 0, services);
    }

    // Plays the server's side of a join in sequence: joined data, which brings in the group, then
    // the member list with the own user in it, then the audio address. With connectAudio false it
    // stops there, leaving the session waiting for its audio. The channel count matters to the
    // stored mode: with 3 voice activation is kept, with 1 it is not.
    void join(Session& s, int channels = 2, bool connectAudio = true)
    {
        s.join();
        s.onJoined(roomstest::loungeJoinData(s.info()->id(), kMicCtlGroup, channels));
        s.onMemberListReceived({ RoomId::fromGroupId(kMicCtlGroup),
            { micCtlMember(kMicCtlOwnUid), micCtlMember(1), micCtlMember(2) }, true });
        s.onAudioConnectAddress({ RoomId::fromGroupId(kMicCtlGroup), QStringLiteral("voice.test"), 30077 });
        if (connectAudio)
            emit media->audioConnected(RoomId::fromGroupId(kMicCtlGroup));
    }

    // Adding the widget to the layout makes the host its parent. The tests then ask isHidden(),
    // which tells whether the widget itself was hidden, whatever the state of the host.
    std::unique_ptr<RoomMicButtonWidgetController> makeController(const QSharedPointer<Session>& s)
    {
        auto c = std::make_unique<RoomMicButtonWidgetController>(tooltip, s);
        host.layout()->addWidget(c->widget());
        return c;
    }

    // Plays the media engine's report that the own microphone opened or closed. The recording
    // gateway only notes a toggle and reports nothing back, so a test that needs the session to be
    // talking has to call this itself.
    void ownTalks(bool talking)
    {
        if (talking)
            emit media->iStartedTalking(RoomId::fromGroupId(kMicCtlGroup));
        else
            emit media->iStoppedTalking(RoomId::fromGroupId(kMicCtlGroup));
    }

    // Toggles come first and voice activation calls after them, each kind in its own order. The
    // order between the two kinds is lost, so index 0 is the first toggle if there was one, even
    // if voice activation was set earlier.
    QStringList micCalls() const
    {
        QStringList out = log.filter(QStringLiteral("audioToggleMic"));
        out << log.filter(QStringLiteral("audioSetVoiceActivation"));
        return out;
    }

    // Also false while the widget has no current button, so a false result does not prove that a
    // disabled button is shown.
    bool buttonEnabled(RoomMicButtonWidgetController& c) const
    {
        return c.widget()->currentButton() && c.widget()->currentButton()->isEnabled();
    }

    // Uses the tool tip to tell the looks apart: "Unmute" while the microphone is closed, "Mute"
    // while it is open, and an empty string when there is no current button.
    QString buttonLook(RoomMicButtonWidgetController& c) const
    {
        return c.widget()->currentButton() ? c.widget()->currentButton()->toolTip() : QString();
    }

    std::shared_ptr<testsupport::RecordingServerGateway> gateway
        = std::make_shared<testsupport::RecordingServerGateway>();
    // A reference to the server gateway's own list, which the media gateway below writes to as
    // well. Clearing it drops the calls of both.
    QStringList& log = gateway->calls;
    std::shared_ptr<testsupport::RecordingMediaGateway> media
        = std::make_shared<testsupport::RecordingMediaGateway>(&gateway->calls);
    QSharedPointer<core::rooms::IgnoreList> ignoreList
        = QSharedPointer<core::rooms::IgnoreList>::create(nullptr);
    MicModeSettings settings;
    // The device manager's own engine commands stay out of the shared log.
    std::shared_ptr<testsupport::RecordingMediaGateway> deviceMedia
        = std::make_shared<testsupport::RecordingMediaGateway>();
    // Listens to deviceMedia, so device lists have to be emitted there and not on media, which
    // serves the sessions.
    std::shared_ptr<core::audio::DeviceManager> devices
        = std::make_shared<core::audio::DeviceManager>(deviceMedia, nullptr, nullptr);
    core::MyUserInfo myUserInfo { gateway, std::make_shared<testsupport::NullSessionSettings>() };
    // Has to stay below settings, devices and myUserInfo, since its initializer calls
    // coreServices(), which reads them.
    testsupport::PublishedCore core_;
    std::shared_ptr<ui::rooms::InfoTooltipController> tooltip
        = std::make_shared<ui::rooms::InfoTooltipController>();
    QWidget host;
};

TEST_F(RoomMicButtonWidgetControllerTest, FollowsJoinAudioAndInputDevice)
{
    auto s = makeSession();
    auto c = makeController(s);
    EXPECT_TRUE(c->widget()->isHidden());
    EXPECT_FALSE(buttonEnabled(*c));

    // Joined but without audio: the widget appears with its connecting part until the media
    // gateway reports the connection.
    join(*s, 2, false);
    EXPECT_FALSE(c->widget()->isHidden());
    EXPECT_TRUE(c->widget()->connectingWidget()->isVisibleTo(c->widget()));

    emit media->audioConnected(RoomId::fromGroupId(kMicCtlGroup));
    EXPECT_FALSE(c->widget()->connectingWidget()->isVisibleTo(c->widget()));
    EXPECT_TRUE(buttonEnabled(*c));

    // The button's look follows the talkers list, not the click.
    emit c->menuController()->micBehaviourButtonClicked(RoomMicButtonMode::LockMic);
    EXPECT_EQ(buttonLook(*c), QStringLiteral("Unmute"));
    log.clear();
    emit c->widget()->micButtonActivated();
    // The first argument is 1 to open the microphone and 0 to close it; the second is the group.
    // The log was cleared just before, so the list holds nothing from the join or the mode change.
    EXPECT_EQ(micCalls(), QStringList { QStringLiteral("audioToggleMic(1,77)") });
    EXPECT_EQ(buttonLook(*c), QStringLiteral("Unmute"));
    ownTalks(true);
    EXPECT_EQ(buttonLook(*c), QStringLiteral("Mute"));
    log.clear();
    emit c->widget()->micButtonDeactivated();
    EXPECT_EQ(micCalls(), QStringList { QStringLiteral("audioToggleMic(0,77)") });
    ownTalks(false);
    EXPECT_EQ(buttonLook(*c), QStringLiteral("Unmute"));

    // The chosen microphone unplugged: it stays the chosen one, so the button stays usable.
    emit deviceMedia->audioInputDeviceListReceived({});
    emit media->audioDisconnected(RoomId::fromGroupId(kMicCtlGroup));
    EXPECT_TRUE(c->widget()->connectingWidget()->isVisibleTo(c->widget()));

    s->close();
    EXPECT_TRUE(c->widget()->isHidden());
}

// Replaces the SetUp() that picks a microphone with an empty one, so its tests start with no
// device listed and none chosen.
class RoomMicButtonWithoutMicrophoneTest : public RoomMicButtonWidgetControllerTest
{
protected:
    void SetUp() override { }
};

TEST_F(RoomMicButtonWithoutMicrophoneTest, OnlyASelectedMicrophoneEnablesTheButtonAndAtOnce)
{
    auto s = makeSession();
    auto c = makeController(s);
    join(*s);
    EXPECT_FALSE(buttonEnabled(*c)) << "no microphone listed yet";
    emit deviceMedia->audioInputDeviceListReceived(
        { { 2, QStringLiteral("Headset"), QStringLiteral("mic-2") }, { 3, QStringLiteral("Desk"), QStringLiteral("mic-3") } });
    EXPECT_TRUE(buttonEnabled(*c)) << "a fresh user talks with the engine's first microphone";
    // Nothing was chosen before the list arrived, so the first entry is taken: of the ids 2 and 3
    // it is 2.
    EXPECT_EQ(devices->inputDeviceId(), 2);
    devices->setInputDeviceId(3);
    EXPECT_TRUE(buttonEnabled(*c)) << "the chosen microphone can be used right away";
    emit deviceMedia->audioInputDeviceListReceived({});
    EXPECT_TRUE(buttonEnabled(*c)) << "unplugged, it stays the chosen one";
}

TEST_F(RoomMicButtonWidgetControllerTest, PrivateRoomShowsNoButton)
{
    auto s = makeSession(RoomId::fromPrivateId(30));
    auto c = makeController(s);
    join(*s);
    // Checked first, so that the hidden button below can't be explained by a join that never
    // finished.
    EXPECT_TRUE(s->isFullyJoined());
    EXPECT_TRUE(c->widget()->isHidden());
}

// Each row presses and releases the hotkey twice and compares the toggles. In the push to talk row
// no talking report is ever sent, yet only one (1,77) and one (0,77) are recorded, so the
// controller itself has to remember that the hotkey opened the microphone. In the last row the
// microphone is already open, the hotkey opens nothing, and its release must not cut the user off.
TEST_F(RoomMicButtonWidgetControllerTest, HotkeyOpensOnlyWhatItOpened)
{
    struct Row
    {
        const char* name;
        RoomMicButtonMode mode;
        bool talkingByClick;
        QStringList expected;
    };
    const Row rows[] = {
        { "push to talk", RoomMicButtonMode::PushToTalk, false,
            { "audioToggleMic(1,77)", "audioToggleMic(0,77)" } },
        { "lock mode ignores the hotkey", RoomMicButtonMode::LockMic, false, {} },
        { "already talking by a click", RoomMicButtonMode::PushToTalk, true, {} },
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // A fresh session and controller for each row, as talking left over from one row would
        // change the next. The settings are shared, but the mode is chosen anew before the hotkey
        // is used.
        auto s = makeSession();
        auto c = makeController(s);
        join(*s);
        emit c->menuController()->micBehaviourButtonClicked(row.mode);
        if (row.talkingByClick)
            ownTalks(true);
        log.clear();
        c->startPushToTalk();
        c->startPushToTalk(); // held: once
        c->stopPushToTalk();
        c->stopPushToTalk();
        EXPECT_EQ(micCalls(), row.expected);
        log.clear();
    }
}

TEST_F(RoomMicButtonWidgetControllerTest, ModesFromTheMenuAndTheStoredDefault)
{
    // Set before the controller is made, so that the mode is already stored when the join
    // completes.
    settings.stored = RoomMicButtonMode::VoiceActivated;
    auto s = makeSession();
    auto c = makeController(s);
    join(*s, 3);
    // Applied, but voice activation is not switched on by the stored value alone.
    EXPECT_EQ(c->widget()->mode(), RoomMicButtonMode::VoiceActivated);
    EXPECT_FALSE(s->isVoiceActivationModeOn());

    // Leaving lock mode while talking closes the microphone first.
    emit c->menuController()->micBehaviourButtonClicked(RoomMicButtonMode::LockMic);
    EXPECT_EQ(settings.stored, RoomMicButtonMode::LockMic);
    emit c->widget()->micButtonActivated();
    ownTalks(true);
    log.clear();
    const int writes = settings.writes;
    emit c->menuController()->micBehaviourButtonClicked(RoomMicButtonMode::LockMic);
    EXPECT_TRUE(micCalls().isEmpty()); // same mode: still talking
    EXPECT_EQ(settings.writes, writes + 1); // the default is written again
    emit c->menuController()->micBehaviourButtonClicked(RoomMicButtonMode::VoiceActivated);
    // value(0) yields an empty string for an empty list, so a missing toggle fails the check
    // instead of reading out of range.
    EXPECT_EQ(micCalls().value(0), QStringLiteral("audioToggleMic(0,77)"));
    EXPECT_TRUE(s->isVoiceActivationModeOn());

    // Unchecking the default removes the stored value; choices are no longer stored.
    emit c->menuController()->defaultPreferencesCheckBoxClicked(false);
    EXPECT_FALSE(settings.stored.has_value());
    emit c->menuController()->micBehaviourButtonClicked(RoomMicButtonMode::PushToTalk);
    EXPECT_FALSE(settings.stored.has_value());

    // A rejoin keeps the user's choice.
    settings.stored = RoomMicButtonMode::LockMic;
    // The signal alone stands for the rejoin. The store now says LockMic, so a controller that
    // read it again would leave PushToTalk, the last choice from the menu.
    emit s->fullyJoined();
    EXPECT_EQ(c->widget()->mode(), RoomMicButtonMode::PushToTalk);
}

// With one channel the widget falls back to PushToTalk, but only for this room: the stored
// VoiceActivated is not overwritten and can still apply in a room that allows it.
TEST_F(RoomMicButtonWidgetControllerTest, StoredVoiceActivationFallsBackWhereItCannotBeUsed)
{
    settings.stored = RoomMicButtonMode::VoiceActivated;
    auto s = makeSession();
    auto c = makeController(s);
    join(*s, 1);
    EXPECT_EQ(c->widget()->mode(), RoomMicButtonMode::PushToTalk);
    EXPECT_EQ(settings.stored, RoomMicButtonMode::VoiceActivated);
}

TEST_F(RoomMicButtonWidgetControllerTest, HoverShowsQueueOrRestriction)
{
    auto s = makeSession();
    auto c = makeController(s);
    join(*s);
    auto popupShown
        = [&] { return c->popupController()->popup() && c->popupController()->popup()->isVisible(); };

    // Nobody is queued and the own user is not restricted, so hovering has nothing to tell:
    // neither popup nor bubble.
    emit c->widget()->micButtonMouseEntered();
    EXPECT_FALSE(popupShown());
    EXPECT_EQ(tooltip->bubble(), nullptr);

    s->onMemberMicRequest({ RoomId::fromGroupId(kMicCtlGroup), 1, 5 });
    emit c->widget()->micButtonMouseEntered();
    EXPECT_TRUE(popupShown());
    emit c->widget()->micButtonMouseLeaved();
    EXPECT_TRUE(popupShown()); // hides only later
    EXPECT_TRUE(QTest::qWaitFor([&] { return !popupShown(); }, 2000));

    // While talking: nothing.
    ownTalks(true);
    // Member 1 is still in the queue here, so it is the talking alone that keeps the popup away.
    emit c->widget()->micButtonMouseEntered();
    EXPECT_FALSE(popupShown());
    ownTalks(false);

    // Restricted: the explanation instead, and the button disabled.
    s->onMemberRestrict({ RoomId::fromGroupId(kMicCtlGroup), kMicCtlOwnUid });
    EXPECT_FALSE(buttonEnabled(*c));
    emit c->widget()->micButtonMouseEntered();
    // Stops the test on a null bubble, since the next check dereferences it.
    ASSERT_NE(tooltip->bubble(), nullptr);
    EXPECT_EQ(tooltip->bubble()->findChild<diduda::PlainText*>()->text(),
        QStringLiteral("You can't turn on your mic - a room admin has restricted your voice access"));
    EXPECT_FALSE(popupShown());
    emit c->widget()->micButtonMouseLeaved();
    // Deferred deletions normally wait for the event loop, which does not run here, so they are
    // carried out by hand before the bubble is expected to be gone.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(tooltip->bubble(), nullptr);

    // Rejoined member lists keep one watch of the own restriction.
    s->onMemberListReceived({ RoomId::fromGroupId(kMicCtlGroup), {}, true });
    s->onMemberListReceived({ RoomId::fromGroupId(kMicCtlGroup), {}, true });
    s->onMemberUnrestrict({ RoomId::fromGroupId(kMicCtlGroup), kMicCtlOwnUid });
    // One lifting of the restriction has to be enough after two more member lists, neither of
    // which names the own user.
    EXPECT_TRUE(buttonEnabled(*c));
}

TEST_F(RoomMicButtonWidgetControllerTest, MenuOpensWithTheCurrentChoiceAndAnchor)
{
    auto s = makeSession();
    auto c = makeController(s);
    join(*s, 2);
    QSignalSpy audioSettings(c.get(), &RoomMicButtonWidgetController::audioSettingsClicked);
    emit c->widget()->menuButtonClicked();
    ASSERT_NE(c->menuController()->menu(), nullptr);
    EXPECT_TRUE(c->menuController()->menu()->isVisible());
    // The menu's signal has to come out of the controller exactly once; the spy was set up
    // beforehand because it counts only what is emitted after its creation.
    emit c->menuController()->audioSettingsClicked();
    EXPECT_EQ(audioSettings.count(), 1);

    const ui::CoachPopupAnchor anchor = c->coachPopupAnchor();
    EXPECT_EQ(anchor.type, core::CoachPopupType::MicButton);
    EXPECT_EQ(anchor.widget, c->widget());
    // The anchor is the middle of the widget's width, by integer division, and the negative y
    // below puts it above the widget's top edge.
    EXPECT_EQ(anchor.x, c->widget()->width() / 2);
    EXPECT_LT(anchor.y, 0);
}

} // namespace
