// The room window controller on a real room session fed by recording gateways: the layout follows
// the join, the server's refusals become overlays, the password prompt, and the push-to-talk key.

#include "ui/rooms/RoomWidgetController.h"
#include "diduda/BaseButton.h"
#include "diduda/base/WindowManager.h"
#include "tests/ui/rooms/RoomSessionFixture.h"

#include "core/Core.h"
#include "core/audio/DeviceManager.h"
#include "core/events/Bus.h"
#include "core/events/MainWindowEvents.h"
#include "core/qos/QosLogger.h"
#include "core/qos/QosUnitCollection.h"
#include "core/rooms/IgnoreList.h"
#include "core/rooms/Info.h"
#include "core/rooms/RoomMicHotkey.h"
#include "core/rooms/Session.h"
#include "core/rooms/SessionServices.h"
#include "core/router/Router.h"
#include "core/session/MyUserInfo.h"
#include "core/session/SessionState.h"
#include "core/video/RoomVideoRepositoryImpl.h"
#include "core/video/VideoViewerManager.h"
#include "data/deeplinks/DeepLinkUtilsImpl.h"
#include "diduda/FlatButton.h"
#include "diduda/FocusFrame.h"
#include "domain/VoiceOfGodInteractor.h"
#include "domain/gateway/RoomVoiceRecords.h"
#include "domain/session/MyUserInfoData.h"
#include "tests/ui/rooms/RecordingRoomHost.h"
#include "ui/ads/ViewWidget.h"
#include "ui/coach/CoachPopupAnchor.h"
#include "ui/coach/CoachPopupManager.h"
#include "ui/coach/CoachPopupWidget.h"
#include "ui/controls/EmojiTextEdit.h"
#include "ui/gifts/GiftStoreController.h"
#include "ui/rooms/RoomHost.h"
#include "ui/rooms/RoomWidget.h"
#include "ui/rooms/chatlog/ChatlogAreaWidget.h"
#include "ui/rooms/gifts/SendGiftRoomWidget.h"
#include "ui/rooms/howto/HowToWidget.h"
#include "ui/rooms/howto/HowToWidgetController.h"
#include "ui/rooms/member_list/RoomMemberListWidgetController.h"
#include "ui/rooms/menus/RoomWidgetContextMenu.h"
#include "ui/rooms/muted/MutedNotificationController.h"
#include "ui/rooms/muted/MutedNotificationWidget.h"
#include "ui/rooms/muted/MutedPopUp.h"
#include "ui/rooms/overlays/RoomOverlays.h"
#include "ui/rooms/prejoin/PrivateRoomPreJoinScreenController.h"
#include "ui/rooms/presenter/PresenterVideoWidgetController.h"
#include "ui/rooms/share/LinkSharingDialog.h"
#include "ui/rooms/top_panel/RoomTopPanelWidget.h"
#include "ui/rooms/video/PrivateRoomButtonsPanel.h"
#include "ui/widgets/DetachedWindow.h"
#include "ui/zez/LayeredBackground.h"
#include "ui/zez/LayeredPresenter.h"
#include "ui/zez/LayeredWidget.h"
#include "ui/zez/UserAttention.h"
#include "ui/zez/VoiceOfGod.h"
#include "ui/zez/ZezInfoMessage.h"

#include "domain/gateway/GiftRecords.h"
#include "domain/gateway/RoomMessageRecords.h"
#include "support/FakeAchievementsManager.h"
#include "support/NullSessionSettings.h"
#include "support/NullSettingsRepository.h"
#include "support/PublishingVideo.h"
#include "support/RecordingMediaGateway.h"
#include "support/RecordingServerGateway.h"
#include "support/Shots.h"
#include "support/TestRoomsManager.h"
#include "support/XvfbRerun.h"
#include "ui/helpers/Dpi.h"

#include "diduda/WindowPlacement.h"
#include "support/DesktopScreenArea.h"
#include "support/PartsInSight.h"
#include "support/QuietFloor.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QElapsedTimer>
#include <QHBoxLayout>
#include <QHash>
#include <QJsonObject>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPointer>
#include <QProcess>
#include <QRandomGenerator>
#include <QScreen>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTest>
#include <QTextEdit>

namespace {

using brevont::domain::MemberData;
using brevont::domain::RoomId;
using core::rooms::Session;
using ui::rooms::RoomWidget;

// Drives real RoomWidgetController objects on real sessions and plays the server, the media
// engine, the settings store and the user by hand. A test makes a session, builds a controller on
// it, feeds the join answers, then emits signals or sends events and reads the result from the
// widgets or from the recorded calls. The fixtures build on each other: the base one publishes the
// core services, later ones add a rooms manager, a host, an enclosing window or a real X display.
// Much of the work ends on a later turn of the event loop, so checks either wait with a time limit
// or flush deferred deletions first. Cards on a window's layer are listed program-wide, so tests
// that open them close them again.
constexpr int kRwcOwnUid = 10;
// The group a join answer assigns, whichever table or private id the room was made with. Records
// sent after the join address the room by it, and microphone calls show it as second argument:
// "audioToggleMic(1,88)".
constexpr int kRwcGroup = 88;

// Settings store that the test controls: password requests stay open until the test answers them,
// splitter and geometry writes are logged, and the on/off settings are plain fields set before the
// controller reads them.
class RwcSettings : public testsupport::NullSettingsRepository
{
public:
    // Hands out a new, unanswered reply for each request and files it three ways: as the newest
    // one, under its table id for answering one room among several, and in the list cleaned up at
    // the end.
    duzi::base::Reply<brevont::domain::SecretResult>* protectedRoomPassword(const RoomId& id) override
    {
        pending = new duzi::base::Reply<brevont::domain::SecretResult>();
        unanswered << pending;
        byTable.insert(id.tableId(), pending);
        return pending;
    }
    // Answers the last request of one room.
    void answerPasswordOf(int tableId, const QString& password)
    {
        // value() gives a null pointer for a table that never asked; the assertion then ends this
        // helper before the answer is written through it.
        pending = byTable.value(tableId);
        ASSERT_TRUE(pending);
        answerPassword(password);
    }
    // Holds the latest request of each table; a second request of the same room replaces the
    // first. QPointer turns null once a reply is deleted.
    QHash<int, QPointer<duzi::base::Reply<brevont::domain::SecretResult>>> byTable;
    // Requests a test never answered would otherwise outlive it.
    ~RwcSettings() override { qDeleteAll(unanswered.begin(), unanswered.end()); }
    // Replies that were answered and deleted meanwhile are null here, and deleting a null pointer
    // does nothing, so the destructor removes just those still alive.
    QList<QPointer<duzi::base::BaseReply>> unanswered;
    // Answers the last request as the secret store would, later.
    void answerPassword(const QString& password)
    {
        brevont::domain::SecretResult result;
        result.status = brevont::domain::SecretStatus::Ok;
        result.secret = password;
        pending->setValue(result);
        // The reply finishes from the event loop, not inside this call, so events are processed
        // right after; when this helper returns, the controller has already seen the answer.
        pending->finishLater();
        QCoreApplication::processEvents();
    }
    // Plain pointer that is not cleared after an answer: answerPassword() needs a fresh request
    // before each call.
    duzi::base::Reply<brevont::domain::SecretResult>* pending = nullptr;

    void setRoomLeftSplitterRightWidgetWidthForVideoCentricLayout(int v) override
    {
        // Each overridden setter logs its key and value in one list, so a test can compare which
        // keys were written, with what, and in which order, in a single check.
        writes << QStringLiteral("videoCentricLeft %1").arg(v);
    }
    void setRoomRightSplitterRightWidgetWidth(int v) override { writes << QStringLiteral("right %1").arg(v); }
    void setRoomLeftSplitterSeparatorPosFromLeftForPresentationMode(int v) override
    {
        writes << QStringLiteral("presentationLeft %1").arg(v);
    }
    void setRoomRightSplitterSeparatorPosFromRightForPresentationMode(int v) override
    {
        writes << QStringLiteral("presentationRight %1").arg(v);
    }
    void setRoomChatlogSplitterSeparatorPosFromBottomForPresentationMode(int v) override
    {
        writes << QStringLiteral("presentationChatlog %1").arg(v);
    }
    QStringList writes;

    bool muteSpeakerOnRoomJoinEnabled() const override { return muteOnJoin; }
    bool mutedSpeakerOnRoomJoinNotificationAllowed() const override { return mutedNoticeAllowed; }
    // Both start as false, so no muted-audio card appears in tests that do not ask for one; the
    // card's tests switch them on before the join.
    bool muteOnJoin = false;
    bool mutedNoticeAllowed = false;

    bool notifyWhenMuted() const override { return notifyMuted; }
    bool notifyMuted = true;
    void setDetachedRoomGeometry(const QByteArray& bytes) override { savedGeometries << bytes; }
    // Raw bytes as the window saved them; a test feeds the last entry to restoreGeometry() to see
    // that they are usable.
    QList<QByteArray> savedGeometries;
    std::optional<bool> videoBarMinimized() const override { return storedVideoBarMinimized; }
    // Empty means that the user has stored nothing, which is different from a stored false: only
    // the empty one lets the server's default decide.
    std::optional<bool> storedVideoBarMinimized;
};

// The nickname follows from the uid, so member 1 shows up as "user1" in the checks.
MemberData rwcMember(int uid)
{
    MemberData m;
    m.uid = uid;
    m.nickname = QStringLiteral("user%1").arg(uid);
    return m;
}

class RoomWidgetControllerTest : public ::testing::Test
{
protected:
    // First member, so it is in place before anything else in the fixture is built and goes last.
    testsupport::NoQuietFloor noQuietFloor;
    // The core is published while the members are built; the body then plays the server's own-user
    // record and a device list, which reach myUserInfo and devices because both exist by now.
    RoomWidgetControllerTest()
        : core_(coreServices())
    {
        brevont::domain::MyUserInfoData me;
        me.uid = kRwcOwnUid;
        emit gateway->myInfoChanged(me);
        emit deviceMedia->audioInputDeviceListReceived(
            { { 1, QStringLiteral("Mic"), QStringLiteral("mic-1") } });
        // Selects the device that was just listed, so the list has to be received before this
        // call.
        devices->setInputDeviceId(1);
    }

    // Also called by a derived fixture, which adds its own services and publishes again. It hands
    // out addresses of this fixture's members, so it must not run before they are built.
    core::Core::Services coreServices()
    {
        core::Core::Services s;
        s.applicationSettingsRepository = &settings;
        s.audioDeviceManager = devices;
        s.myUserInfo = &myUserInfo;
        return s;
    }

    // Gives a session that has not joined yet; the default room is table 5. Every session made
    // here shares the gateway and the ignore list of the fixture.
    QSharedPointer<Session> makeSession(RoomId id = RoomId::fromTableId(5))
    {
        core::rooms::SessionServices services
            = roomstest::sessionServices(media, kRwcOwnUid, QStringLiteral("token"));
        // Logs each level instead of sending it and reports success; the log is shared by the
        // sessions of a test, so a loop over cases clears it.
        services.updateNotificationLevel = [this](const RoomId&, int level) {
            sentLevels << level;
            return true;
        };
        return QSharedPointer<Session>::create(
            QSharedPointer<core::rooms::Info>::create(id), gateway, ignoreList, false, 0, services);
    }

    // Plays a complete join in the order a server gives it: request, join answer, member list,
    // voice address, audio connected. The session counts as fully joined only after the last step,
    // and the controller's reactions to the join depend on that.
    void join(Session& s)
    {
        s.join();
        // The answer keeps the id the session was made with and adds the group, so the same helper
        // joins public and private rooms.
        s.onJoined(roomstest::loungeJoinData(s.info()->id(), kRwcGroup, 2));
        // Two members: the own user and user 1, who later speaks, writes and presents.
        s.onMemberListReceived(
            { RoomId::fromGroupId(kRwcGroup), { rwcMember(kRwcOwnUid), rwcMember(1) }, true });
        s.onAudioConnectAddress({ RoomId::fromGroupId(kRwcGroup), QStringLiteral("voice.test"), 30088 });
        emit media->audioConnected(RoomId::fromGroupId(kRwcGroup));
    }

    // A controller without a host, so links have nowhere to open. The hotkey object is the
    // fixture's, shared by all controllers of a test.
    std::unique_ptr<ui::rooms::RoomWidgetController> makeController(const QSharedPointer<Session>& s)
    {
        return std::make_unique<ui::rooms::RoomWidgetController>(
            s, nullptr, hotkey, QPointer<ui::rooms::RoomHost>(), nullptr, &settings);
    }

    // Picks the microphone commands out of the shared log and keeps their order. The first
    // argument is 1 for open and 0 for closed, so a press and release reads as (1,88), (0,88).
    QStringList micCalls() const { return gateway->calls.filter(QStringLiteral("audioToggleMic")); }

    // Sends the event straight to `target`, whatever has the focus, and returns after it was
    // handled, so results can be checked on the next line. Its text is empty: it can trigger a
    // hotkey but types no letter.
    static void key(QWidget* target, QEvent::Type type, int k, Qt::KeyboardModifiers modifiers, bool repeat)
    {
        QKeyEvent event(type, k, modifiers, QString(), repeat);
        QApplication::sendEvent(target, &event);
    }

    // Holds the common call log. It must be declared before `media`, which is given the log's
    // address.
    std::shared_ptr<testsupport::RecordingServerGateway> gateway
        = std::make_shared<testsupport::RecordingServerGateway>();
    // Writes into the server gateway's log, so commands to both sides stand in one list in the
    // order they were made.
    std::shared_ptr<testsupport::RecordingMediaGateway> media
        = std::make_shared<testsupport::RecordingMediaGateway>(&gateway->calls);
    QSharedPointer<core::rooms::IgnoreList> ignoreList
        = QSharedPointer<core::rooms::IgnoreList>::create(nullptr);
    RwcSettings settings;
    // The device manager's own engine commands stay out of the shared log.
    std::shared_ptr<testsupport::RecordingMediaGateway> deviceMedia
        = std::make_shared<testsupport::RecordingMediaGateway>();
    std::shared_ptr<core::audio::DeviceManager> devices
        = std::make_shared<core::audio::DeviceManager>(deviceMedia, nullptr, nullptr);
    core::MyUserInfo myUserInfo { gateway, std::make_shared<testsupport::NullSessionSettings>() };
    // Declared after settings, devices and myUserInfo, because its initialiser calls
    // coreServices(), which reads them. Members are built in the order of declaration, so moving
    // it up would publish objects that do not exist yet.
    testsupport::PublishedCore core_;
    // Tests set the key here, before or after a controller is built; both must take effect.
    std::shared_ptr<core::rooms::RoomMicHotkey> hotkey
        = std::make_shared<core::rooms::RoomMicHotkey>(nullptr, nullptr);
    QVector<int> sentLevels;
};

TEST_F(RoomWidgetControllerTest, TheLayoutFollowsTheJoinAndRefusalsBecomeOverlays)
{
    // One refusal: `event` is emitted on a joined session, then the layout and the class of the
    // overlay are checked.
    struct Case
    {
        const char* name;
        std::function<void(Session&)> event;
        RoomWidget::Layout layout;
        const char* overlayClass;
    };
    const Case cases[] = {
        { "banned", [](Session& s) { emit s.youWereBanned(QStringLiteral("alice")); },
            RoomWidget::RoomOverlay, "ui::rooms::RoomBannedOverlayWidget" },
        { "bounced", [](Session& s) { emit s.youWereBounced(QStringLiteral("alice")); },
            RoomWidget::RoomOverlay, "ui::rooms::RoomBouncedOverlayWidget" },
        { "kicked", [](Session& s) { emit s.youWereKickedWithMessage(QStringLiteral("<b>bye</b>")); },
            RoomWidget::RoomOverlay, "ui::rooms::JoinRoomFailedMessageOverlayWidget" },
        { "join failed", [](Session& s) { emit s.joinRoomFailedByOtherReason(QStringLiteral("full")); },
            RoomWidget::RoomOverlay, "ui::rooms::JoinRoomFailedMessageOverlayWidget" },
        { "password asked", [](Session& s) { emit s.passwordVerificationRequested(); },
            RoomWidget::RoomOverlay, "ui::rooms::PasswordRequiredOverlayWidget" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new session and window per case, since the overlay of the previous refusal has
        // replaced the layout and would be found again.
        auto s = makeSession();
        auto controller = makeController(s);
        RoomWidget* room = controller->roomWidget();
        // Before the join only the chat shows; after it the standard layout. Checking both first
        // makes the later change to the overlay meaningful.
        EXPECT_EQ(room->currentLayout(), RoomWidget::OnlyChatlog);
        join(*s);
        ASSERT_TRUE(s->isFullyJoined());
        EXPECT_EQ(room->currentLayout(), RoomWidget::Standard);
        c.event(*s);
        EXPECT_EQ(room->currentLayout(), c.layout);
        bool found = false;
        // Looks through all descendants and compares the exact class name from the meta object, so
        // a derived overlay would not count. This lets the table name classes as text.
        for (QWidget* child : room->findChildren<QWidget*>())
            found = found || QLatin1String(child->metaObject()->className()) == QLatin1String(c.overlayClass);
        EXPECT_TRUE(found);
    }
}

TEST_F(RoomWidgetControllerTest, APrivateRoomShowsItsLayoutAndItsChatOnRequest)
{
    auto s = makeSession(RoomId::fromPrivateId(31));
    auto controller = makeController(s);
    // Asked for before the join, so the controller has to remember the wish: the chat stays hidden
    // now and is shown when the join completes.
    controller->showChatWhenJoined();
    EXPECT_FALSE(controller->isChatShown());
    join(*s);
    // The private id alone selects this layout; the join steps are those of a public room.
    EXPECT_EQ(controller->roomWidget()->currentLayout(), RoomWidget::Private);
    EXPECT_TRUE(controller->isChatShown());
}

TEST_F(RoomWidgetControllerTest, PasswordPromptChecksTypedPasswordsAndALateStoreAnswerChangesNoNewerState)
{
    auto s = makeSession();
    auto controller = makeController(s);
    RoomWidget* room = controller->roomWidget();
    // Looked up anew at each use, because a second request may replace the prompt and an old
    // pointer would dangle.
    auto prompt = [room] { return room->findChild<ui::rooms::PasswordRequiredOverlayWidget*>(); };

    emit s->passwordVerificationRequested();
    ASSERT_TRUE(prompt());
    // The stored password arrives while the prompt waits for input, so the prompt stays usable.
    settings.answerPassword(QStringLiteral("S3cr3t"));
    EXPECT_TRUE(prompt()->isEnabled());

    // An empty entry sends nothing; a typed one is being checked when the store answers late.
    emit s->passwordVerificationRequested();
    // Emitted on the room widget as the prompt's button would do. With an empty text no check
    // starts, and the enabled prompt is the sign of it.
    emit room->enterPasswordButtonClicked(QString(), true);
    EXPECT_TRUE(prompt()->isEnabled());
    emit room->enterPasswordButtonClicked(QStringLiteral("right"), false);
    // A disabled prompt means that a typed password is being checked.
    EXPECT_FALSE(prompt()->isEnabled());
    // Answers the request made by the second passwordVerificationRequested(), which has been open
    // since then; by now the typed password has overtaken it.
    settings.answerPassword(QStringLiteral("S3cr3t"));
    EXPECT_FALSE(prompt()->isEnabled()) << "the late answer must not reopen the prompt";
    EXPECT_EQ(room->currentLayout(), RoomWidget::RoomOverlay);
}

TEST_F(RoomWidgetControllerTest, ARememberedPasswordAnswersOnlyItsOwnRoomsPrompt)
{
    auto first = makeSession(RoomId::fromTableId(5));
    auto second = makeSession(RoomId::fromTableId(6));
    auto firstWindow = makeController(first);
    auto secondWindow = makeController(second);
    auto prompt = [](ui::rooms::RoomWidgetController& window) {
        return window.roomWidget()->findChild<ui::rooms::PasswordRequiredOverlayWidget*>();
    };
    // Both requests are open at the same time: `pending` now belongs to the second room, while
    // byTable keeps one for table 5 and one for table 6.
    emit first->passwordVerificationRequested();
    emit second->passwordVerificationRequested();
    ASSERT_TRUE(prompt(*firstWindow) && prompt(*secondWindow));
    // The first room's password is being checked when the store answers for the second room.
    emit firstWindow->roomWidget()->enterPasswordButtonClicked(QStringLiteral("typed"), false);
    ASSERT_FALSE(prompt(*firstWindow)->isEnabled());
    // Picks the request by table id, so the answer goes to room 6 alone. Room 5's request stays
    // open and is deleted with the settings.
    settings.answerPasswordOf(6, QStringLiteral("second-room"));
    EXPECT_FALSE(prompt(*firstWindow)->isEnabled()) << "another room's answer leaves this check alone";
    // Its own answer has come and nothing was typed there, so the second prompt is open for input.
    EXPECT_TRUE(prompt(*secondWindow)->isEnabled());
    EXPECT_EQ(firstWindow->roomWidget()->currentLayout(), RoomWidget::RoomOverlay);
}

TEST_F(RoomWidgetControllerTest, PushToTalkKeyIgnoresAutoRepeatReleasesAndKeepsHeldModifiers)
{
    // One key event as the window receives it; `repeat` marks those that the keyboard makes by
    // itself while a key is held.
    struct Step
    {
        QEvent::Type type;
        int key;
        Qt::KeyboardModifiers modifiers;
        bool repeat;
    };
    struct Case
    {
        const char* name;
        int hotkey;
        QVector<Step> steps;
        QStringList expected;
    };
    // A plain int like the combination below, so both fit the same field. A combination is the
    // modifier's bit joined with the key code in one number.
    const int f5 = Qt::Key_F5;
    const int ctrlF5 = Qt::CTRL | Qt::Key_F5;
    // Held keys repeat as pairs of release and press, both marked as repeats. In the first case
    // five events must therefore lead to a single open command, and a case without any command
    // expects an empty list.
    const Case cases[] = {
        { "F5 held: repeats do not flap", f5,
            { { QEvent::KeyPress, f5, Qt::NoModifier, false },
                { QEvent::KeyRelease, f5, Qt::NoModifier, true },
                { QEvent::KeyPress, f5, Qt::NoModifier, true },
                { QEvent::KeyRelease, f5, Qt::NoModifier, true },
                { QEvent::KeyPress, f5, Qt::NoModifier, true } },
            { "audioToggleMic(1,88)" } },
        { "F5 pressed and let go", f5,
            { { QEvent::KeyPress, f5, Qt::NoModifier, false },
                { QEvent::KeyRelease, f5, Qt::NoModifier, false } },
            { "audioToggleMic(1,88)", "audioToggleMic(0,88)" } },
        { "Ctrl+F5: F5 up with Ctrl held keeps talking", ctrlF5,
            { { QEvent::KeyPress, f5, Qt::ControlModifier, false },
                { QEvent::KeyRelease, f5, Qt::ControlModifier, false } },
            { "audioToggleMic(1,88)" } },
        { "Ctrl+F5: Ctrl up stops", ctrlF5,
            { { QEvent::KeyPress, f5, Qt::ControlModifier, false },
                { QEvent::KeyRelease, f5, Qt::ControlModifier, false },
                // As X11 delivers it: the state before the release (reported as no modifier).
                { QEvent::KeyRelease, Qt::Key_Control, Qt::ControlModifier, false } },
            { "audioToggleMic(1,88)", "audioToggleMic(0,88)" } },
        { "another key does not start", f5, { { QEvent::KeyPress, Qt::Key_F6, Qt::NoModifier, false } }, {} },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        hotkey->setHotkey(c.hotkey);
        auto s = makeSession();
        auto controller = makeController(s);
        join(*s);
        // Whatever the join itself logged is dropped, so the comparison sees the commands caused
        // by the keys.
        gateway->calls.clear();
        for (const Step& step : c.steps)
            key(controller->roomWidget(), step.type, step.key, step.modifiers, step.repeat);
        EXPECT_EQ(micCalls(), c.expected);
    }
}

// The push-to-talk key held in the room as a message of the service comes over it: the message
// shows at once, and letting the key go stops the talking, in the card's first moments or after.
TEST_F(RoomWidgetControllerTest, PushToTalkHeldAsAServiceMessageComesStopsWhenLetGo)
{
    // Implements just what the interface demands. The test plays the service by emitting this
    // object's signals.
    class Interactor : public brevont::domain::VoiceOfGodInteractor
    {
    public:
        void openUrl(const QUrl&, bool, bool) override { }
    } interactor;
    core::SessionState state { nullptr };
    hotkey->setHotkey(Qt::Key_F5);
    auto s = makeSession();
    auto controller = makeController(s);
    join(*s);
    QWidget* room = controller->window();
    // The room has to be the active window: otherwise QApplication::focusWidget() is null and the
    // release below would have no receiver.
    room->resize(1050, 682);
    room->show();
    QApplication::setActiveWindow(room);
    QTRY_COMPARE(QApplication::activeWindow(), room);
    ui::zez::VoiceOfGod voice(&interactor, &state);
    // Main and sign-in window are both the room, so the message comes over the room whichever of
    // the two is chosen.
    voice.setMainWindow(room);
    voice.setAuthWindow(room);
    auto* box = controller->roomWidget()->findChild<QTextEdit*>(QStringLiteral("RoomEditField"));
    ASSERT_TRUE(box);
    // The rows vary the kind of message and the moment of the release: while the card is still
    // fresh, or after it has settled.
    const struct
    {
        const char* name;
        bool inItsFirstMoments;
        std::function<void()> send;
    } cases[] = {
        { "dialog, let go at once", true,
            [&] { emit interactor.messageReceived(QStringLiteral("Restart at noon"), QString()); } },
        { "dialog, let go later", false,
            [&] { emit interactor.messageReceived(QStringLiteral("Restart at noon"), QString()); } },
        { "notice, let go later", false,
            [&] {
                emit interactor.messageReceived(QStringLiteral("Back soon"), QStringLiteral("Maintenance"));
            } },
        { "buttons, let go later", false,
            [&] {
                emit interactor.messageWithButtonsReceived(QStringLiteral("Pick one"),
                    { { QStringLiteral("Offer"), QUrl(QStringLiteral("https://pages.test/offer")), false } },
                    false);
            } },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Set again in each round, as the card of the previous round took the keyboard.
        box->setFocus();
        gateway->calls.clear();
        QTest::keyPress(box, Qt::Key_F5);
        // Talking must have begun before the message arrives; without this the later release would
        // prove nothing.
        ASSERT_EQ(micCalls(), QStringList { "audioToggleMic(1,88)" });
        c.send();
        // Read right after sending, without waiting: the layer must exist at once, since a held
        // key must not delay a message of the service. Exactly one card has to be on it.
        ui::zez::LayeredBackground* layer = ui::zez::LayeredBackground::existingFor(room);
        ASSERT_TRUE(layer && layer->layeredWidgets().size() == 1) << "held back";
        QWidget* card = layer->layeredWidgets().first();
        if (!c.inItsFirstMoments) {
            QTRY_VERIFY(card->isVisible());
            // isFresh() is true for the first moments after a card appears; the later cases pass
            // that time first.
            QTRY_VERIFY(!ui::zez::UserAttention::instance()->isFresh(card));
        }
        // Where the keyboard is now, as the display delivers the release.
        QTest::keyRelease(QApplication::focusWidget(), Qt::Key_F5);
        EXPECT_EQ(micCalls(), (QStringList { "audioToggleMic(1,88)", "audioToggleMic(0,88)" }))
            << "still talking";
        qobject_cast<ui::zez::LayeredWidget*>(card)->reject();
        // The next round expects a layer with one card, so this one has to be gone completely.
        QTRY_VERIFY(!ui::zez::LayeredBackground::existingFor(room));
    }
}

// A hotkey of one modifier: Ctrl held alone a moment talks; Ctrl with another key is a shortcut of
// the message box and never opens the microphone, however the keys are let go.
TEST_F(RoomWidgetControllerTest, ModifierHotkeyTalksOnlyWhenHeldAlone)
{
    // A hotkey of a single modifier is stored as the modifier's bit together with the key code of
    // that same key.
    const int ctrl = Qt::CTRL | Qt::Key_Control;
    // Keys as X11 delivers them: a modifier key's event carries the state before it, which
    // QKeyEvent::modifiers() turns round (Ctrl down reads as Ctrl held, Ctrl up as none).
    struct Step
    {
        QEvent::Type type;
        int key;
        Qt::KeyboardModifiers modifiers;
    };
    const struct
    {
        const char* name;
        // The events of the shortcut, in the three orders a hand lets go: letter first, Ctrl
        // first, or Ctrl kept down.
        QVector<Step> shortcut;
    } cases[] = {
        { "Ctrl+V",
            { { QEvent::KeyPress, Qt::Key_Control, Qt::NoModifier },
                { QEvent::KeyPress, Qt::Key_V, Qt::ControlModifier },
                { QEvent::KeyRelease, Qt::Key_V, Qt::ControlModifier },
                { QEvent::KeyRelease, Qt::Key_Control, Qt::ControlModifier } } },
        { "Ctrl+A, Ctrl let go first",
            { { QEvent::KeyPress, Qt::Key_Control, Qt::NoModifier },
                { QEvent::KeyPress, Qt::Key_A, Qt::ControlModifier },
                { QEvent::KeyRelease, Qt::Key_Control, Qt::ControlModifier },
                { QEvent::KeyRelease, Qt::Key_A, Qt::NoModifier } } },
        { "Ctrl+C, Ctrl kept down",
            { { QEvent::KeyPress, Qt::Key_Control, Qt::NoModifier },
                { QEvent::KeyPress, Qt::Key_C, Qt::ControlModifier },
                { QEvent::KeyRelease, Qt::Key_C, Qt::ControlModifier } } },
    };
    hotkey->setHotkey(ctrl);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto s = makeSession();
        auto controller = makeController(s);
        join(*s);
        gateway->calls.clear();
        // Into the message box, as typed there.
        QWidget* box = controller->roomWidget()->findChild<QTextEdit*>(QStringLiteral("RoomEditField"));
        // Prefers the message box, because it handles Ctrl shortcuts itself and is the harder
        // place for the hotkey.
        QWidget* target = box ? box : controller->roomWidget();
        for (const Step& step : c.shortcut)
            key(target, step.type, step.key, step.modifiers, false);
        // Lets Ctrl go where the steps ended with another key. The second case gets one more Ctrl
        // release this way, which must cause nothing either.
        if (c.shortcut.last().key != Qt::Key_Control)
            key(target, QEvent::KeyRelease, Qt::Key_Control, Qt::ControlModifier, false);
        // Then Ctrl alone: it talks once held, and stops when let go; had the shortcut talked, its
        // own start and stop would stand before these.
        key(target, QEvent::KeyPress, Qt::Key_Control, Qt::NoModifier, false);
        // Waits, since a lone modifier talks only after it was held for a moment. The comparison
        // with a list of one entry also shows that the shortcut before it logged nothing.
        QTRY_COMPARE(micCalls(), QStringList { "audioToggleMic(1,88)" });
        key(target, QEvent::KeyRelease, Qt::Key_Control, Qt::ControlModifier, false);
        // Stopping has no such delay, so it is checked directly after the release.
        EXPECT_EQ(micCalls(), (QStringList { "audioToggleMic(1,88)", "audioToggleMic(0,88)" }));
        // Held long enough to talk, then a letter: a shortcut typed slowly, which ends the talking
        // at the letter, not when Ctrl goes up.
        key(target, QEvent::KeyPress, Qt::Key_Control, Qt::NoModifier, false);
        // Two commands are in the log from the first hold; the third is the new start.
        QTRY_COMPARE(micCalls().size(), 3);
        key(target, QEvent::KeyPress, Qt::Key_S, Qt::ControlModifier, false);
        // The letter turns the held Ctrl into a shortcut: the fourth command closes the microphone
        // at the press of S, with Ctrl still down.
        EXPECT_EQ(micCalls(),
            (QStringList { "audioToggleMic(1,88)", "audioToggleMic(0,88)", "audioToggleMic(1,88)",
                "audioToggleMic(0,88)" }))
            << "the letter ends it";
        key(target, QEvent::KeyRelease, Qt::Key_S, Qt::ControlModifier, false);
        key(target, QEvent::KeyRelease, Qt::Key_Control, Qt::ControlModifier, false);
        EXPECT_EQ(micCalls().size(), 4) << "nothing more when the keys go up";
    }
}

// A letter hotkey typed in the message box, which keeps some Ctrl letters to itself (Ctrl+A selects
// all; on X11 Ctrl+K deletes to the end of the line): the room still sees the press.
TEST_F(RoomWidgetControllerTest, LetterHotkeyTalksFromTheMessageBox)
{
    // Two letters that the box would use itself: one changes the text, the other the selection,
    // and both effects are checked below.
    for (const int letter : { int(Qt::Key_K), int(Qt::Key_A) }) {
        SCOPED_TRACE(letter);
        hotkey->setHotkey(Qt::CTRL | letter);
        auto s = makeSession();
        auto controller = makeController(s);
        join(*s);
        auto* box = controller->roomWidget()->findChild<QTextEdit*>(QStringLiteral("RoomEditField"));
        ASSERT_TRUE(box);
        // Text with the caret at its start: Ctrl+K handled by the box would delete "typed", and
        // Ctrl+A would select it. In an empty box neither would show.
        box->setPlainText(QStringLiteral("typed"));
        QTextCursor start = box->textCursor();
        start.movePosition(QTextCursor::Start);
        box->setTextCursor(start);
        gateway->calls.clear();
        key(box, QEvent::KeyPress, Qt::Key_Control, Qt::NoModifier, false);
        key(box, QEvent::KeyPress, letter, Qt::ControlModifier, false);
        // Without waiting: a combination starts at the press of its letter, unlike a lone
        // modifier.
        EXPECT_EQ(micCalls(), QStringList { "audioToggleMic(1,88)" });
        EXPECT_EQ(box->toPlainText(), QStringLiteral("typed")) << "the hotkey is not also the box's key";
        EXPECT_FALSE(box->textCursor().hasSelection());
        key(box, QEvent::KeyRelease, letter, Qt::ControlModifier, false);
        // Letting the letter go does not end the talking of a combination; the release of Ctrl
        // does.
        EXPECT_EQ(micCalls(), QStringList { "audioToggleMic(1,88)" }) << "Ctrl still down";
        key(box, QEvent::KeyRelease, Qt::Key_Control, Qt::ControlModifier, false);
        EXPECT_EQ(micCalls(), (QStringList { "audioToggleMic(1,88)", "audioToggleMic(0,88)" }));
    }
}

// A combination's main key held on after a modifier went up repeats on its own: it types nothing
// into the message box, and talking stopped with the modifier.
TEST_F(RoomWidgetControllerTest, AHotkeysKeyHeldOnAfterItsModifierTypesNothing)
{
    hotkey->setHotkey(Qt::CTRL | Qt::Key_G);
    auto s = makeSession();
    auto controller = makeController(s);
    join(*s);
    auto* box = controller->roomWidget()->findChild<QTextEdit*>(QStringLiteral("RoomEditField"));
    ASSERT_TRUE(box);
    box->setFocus();
    gateway->calls.clear();
    // Unlike key(), these events carry the text "g", so a press that gets through to the box
    // really types a letter and can be noticed.
    const auto typed = [&](QEvent::Type type, int k, Qt::KeyboardModifiers modifiers, bool repeat) {
        QKeyEvent event(type, k, modifiers, k == Qt::Key_G ? QStringLiteral("g") : QString(), repeat);
        QApplication::sendEvent(box, &event);
    };
    typed(QEvent::KeyPress, Qt::Key_Control, Qt::NoModifier, false);
    typed(QEvent::KeyPress, Qt::Key_G, Qt::ControlModifier, false);
    EXPECT_EQ(micCalls(), QStringList { "audioToggleMic(1,88)" });
    // The modifier goes up while G is still held: talking ends here, and G is now a key without a
    // modifier that keeps repeating.
    typed(QEvent::KeyRelease, Qt::Key_Control, Qt::ControlModifier, false);
    EXPECT_EQ(micCalls(), (QStringList { "audioToggleMic(1,88)", "audioToggleMic(0,88)" })) << "Ctrl up stops";
    // Three pairs of repeat events as a held key gives them, without Ctrl. Taken for ordinary
    // typing they would leave "ggg" in the box.
    for (int i = 0; i < 3; ++i) {
        typed(QEvent::KeyRelease, Qt::Key_G, Qt::NoModifier, true);
        typed(QEvent::KeyPress, Qt::Key_G, Qt::NoModifier, true);
    }
    // The real release, not marked as a repeat, ends the time in which G is swallowed.
    typed(QEvent::KeyRelease, Qt::Key_G, Qt::NoModifier, false);
    EXPECT_EQ(box->toPlainText(), QString()) << "the held key's repeats reached the box";
    EXPECT_EQ(micCalls().size(), 2);
    // Once it is up, the letter is a letter again.
    typed(QEvent::KeyPress, Qt::Key_G, Qt::NoModifier, false);
    // A new press without Ctrl is no hotkey, so one "g" is typed and the count of microphone
    // commands stays at 2.
    typed(QEvent::KeyRelease, Qt::Key_G, Qt::NoModifier, false);
    EXPECT_EQ(box->toPlainText(), QStringLiteral("g"));
    EXPECT_EQ(micCalls().size(), 2);
}

} // namespace

namespace {

// The walkthrough over the room leaves the push-to-talk key to the room: held while it shows, it
// talks, wherever the walkthrough put the focus; a letter typed stays out of the message box.
TEST_F(RoomWidgetControllerTest, TheWalkthroughLeavesThePushToTalkKeyToTheRoom)
{
    hotkey->setHotkey(Qt::Key_F5);
    auto s = makeSession();
    auto controller = makeController(s);
    join(*s);
    QWidget* room = controller->window();
    room->show();
    room->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(room));
    auto* box = controller->roomWidget()->findChild<QTextEdit*>(QStringLiteral("RoomEditField"));
    ASSERT_TRUE(box);
    box->setFocus();
    // Opened directly, without waiting for the controller to offer it after a join.
    controller->howToController()->showHowTo(controller->roomWidget());
    QTRY_VERIFY(ui::zez::UserAttention::cardOrMenuOpen());
    // Finds the card that is visible and armed, or null while there is none. The cast at the end
    // is needed because a lambda without a declared return type must return the same type
    // everywhere, and a bare nullptr has a type of its own.
    const auto howTo = [] {
        for (ui::zez::LayeredWidget* card : ui::zez::LayeredWidget::allLayeredWidgets()) {
            if (card->isVisible() && card->isArmed())
                return card;
        }
        return static_cast<ui::zez::LayeredWidget*>(nullptr);
    };
    QTRY_VERIFY(howTo());
    gateway->calls.clear();
    // The keyboard goes where the walkthrough left the focus, so the key is sent there and not to
    // the room.
    QWidget* keys = QApplication::focusWidget();
    ASSERT_TRUE(keys);
    key(keys, QEvent::KeyPress, Qt::Key_F5, Qt::NoModifier, false);
    EXPECT_EQ(micCalls(), QStringList { "audioToggleMic(1,88)" });
    // The focus is asked for again, since handling the press could have moved it.
    key(QApplication::focusWidget(), QEvent::KeyRelease, Qt::Key_F5, Qt::NoModifier, false);
    EXPECT_EQ(micCalls(), (QStringList { "audioToggleMic(1,88)", "audioToggleMic(0,88)" }));
    // Ctrl held alone, the default key: the press of a modifier reports that modifier as it goes on.
    hotkey->setHotkey(int(Qt::CTRL) | Qt::Key_Control);
    gateway->calls.clear();
    key(QApplication::focusWidget(), QEvent::KeyPress, Qt::Key_Control, Qt::NoModifier, false);
    QTRY_COMPARE(micCalls(), QStringList { "audioToggleMic(1,88)" });
    key(QApplication::focusWidget(), QEvent::KeyRelease, Qt::Key_Control, Qt::ControlModifier, false);
    EXPECT_EQ(micCalls(), (QStringList { "audioToggleMic(1,88)", "audioToggleMic(0,88)" }));
    // Carries text, so it would appear in the message box if the walkthrough let it through.
    QKeyEvent letter(QEvent::KeyPress, Qt::Key_H, Qt::NoModifier, QStringLiteral("h"));
    QApplication::sendEvent(QApplication::focusWidget(), &letter);
    EXPECT_TRUE(box->toPlainText().isEmpty());
    howTo()->reject();
}

TEST_F(RoomWidgetControllerTest, AnotherWindowTakingTheKeyboardEndsPushToTalk)
{
    hotkey->setHotkey(Qt::Key_F5);
    auto s = makeSession();
    auto controller = makeController(s);
    join(*s);
    QWidget* room = controller->window();
    room->show();
    room->activateWindow();
    // The room must be active first, or there would be no loss of the keyboard to react to.
    ASSERT_TRUE(QTest::qWaitForWindowActive(room));
    gateway->calls.clear();
    key(controller->roomWidget(), QEvent::KeyPress, Qt::Key_F5, Qt::NoModifier, false);
    ASSERT_EQ(micCalls(), QStringList { "audioToggleMic(1,88)" });

    // The key's release goes to the other window, never to this one.
    QWidget other;
    other.show();
    other.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
    // The talking has ended although this window saw no release: losing the activation is the
    // signal. Otherwise the microphone would stay open while the user works elsewhere.
    EXPECT_EQ(micCalls(), (QStringList { "audioToggleMic(1,88)", "audioToggleMic(0,88)" }));
    key(controller->roomWidget(), QEvent::KeyRelease, Qt::Key_F5, Qt::NoModifier, false);
    EXPECT_EQ(micCalls().size(), 2) << "the late release changes nothing";
}

TEST_F(RoomWidgetControllerTest, ACreatedRoomsLinkCardComesAQuarterSecondAfterTheFullJoin)
{
    auto s = makeSession(RoomId::fromPrivateId(32));
    auto controller = makeController(s);
    controller->roomWidget()->resize(800, 600);
    controller->roomWidget()->show();
    // Asked for before the join: the wish is kept, and its short delay counts from the full join,
    // not from this call.
    controller->showLinkSharingDialogWhenJoined();
    // Searches the program-wide list of layered cards for the link card and gives null while there
    // is none.
    auto card = []() -> ui::rooms::LinkSharingEntireDialog* {
        for (auto* layered : ui::zez::LayeredWidget::allLayeredWidgets()) {
            if (auto* found = qobject_cast<ui::rooms::LinkSharingEntireDialog*>(layered))
                return found;
        }
        return nullptr;
    };
    QTest::qWait(300); // nothing may show: only a wait shows that
    EXPECT_FALSE(card()) << "not before the join";
    join(*s);
    // No events have run since the join, so a card here would have come without its delay.
    EXPECT_FALSE(card());
    ASSERT_TRUE(QTest::qWaitFor([&] { return card() != nullptr; }, 2000));
    EXPECT_TRUE(card()->isVisible());
    // Removed by hand, so that later searches through the common list do not find it.
    delete card();
}

} // namespace

namespace {

TEST_F(RoomWidgetControllerTest, NotificationLevelsFromTheRoomMenuNeedAFollowedRoom)
{
    // `sent` holds the levels expected in the log, `questions` the number of cards that ask the
    // user to follow the room first.
    struct Case
    {
        const char* name;
        bool followed;
        QVector<int> sent;
        int questions;
    };
    const Case cases[] = {
        { "followed", true, { 0, 1 }, 0 },
        { "not followed: asks to follow, sends nothing", false, {}, 2 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        sentLevels.clear();
        auto s = makeSession();
        auto controller = makeController(s);
        controller->roomWidget()->resize(800, 600);
        controller->roomWidget()->show();
        join(*s);
        s->info()->setFollowedByMe(c.followed);
        // Cards of the whole program are counted, so only the difference tells what this menu
        // opened.
        const int before = ui::zez::LayeredWidget::allLayeredWidgets().size();
        auto* menu = controller->findChild<ui::rooms::RoomWidgetContextMenu*>();
        ASSERT_TRUE(menu);
        // The two menu entries stand for the levels 0 and 1. In a followed room both are sent in
        // this order; otherwise each brings a question, which makes two.
        emit menu->disableNotificationsTriggered();
        emit menu->enableMentionsNotificationsTriggered();
        EXPECT_EQ(sentLevels, c.sent);
        // A copy, because rejecting a card below may change the list it came from.
        const QList<ui::zez::LayeredWidget*> shown = ui::zez::LayeredWidget::allLayeredWidgets();
        EXPECT_EQ(shown.size() - before, c.questions);
        for (int i = before; i < shown.size(); ++i)
            shown.at(i)->reject();
        // Rejected cards are deleted later; flushing that here gives the next case a correct count
        // to start with.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

TEST_F(RoomWidgetControllerTest, SplitterPositionsGoToTheKeyOfTheCurrentModeOnly)
{
    struct Case
    {
        const char* name;
        bool presentation;
        QStringList expected;
    };
    // The widget reports four positions numbered 1 to 4. The standard layout stores 2 and 3, the
    // presentation 1, 3 and 4, under keys of its own; the other reports must be ignored in that
    // mode.
    const Case cases[] = {
        { "standard", false, { "videoCentricLeft 2", "right 3" } },
        { "presentation", true, { "presentationLeft 1", "presentationRight 3", "presentationChatlog 4" } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto s = makeSession();
        auto controller = makeController(s);
        join(*s);
        if (c.presentation) {
            brevont::domain::FeaturedModeChangedData mode;
            // The switch to presentation mode comes as a server record for the joined group, with
            // member 1 as presenter.
            mode.roomId = RoomId::fromGroupId(kRwcGroup);
            mode.featuredMode = 1;
            mode.presenterId = 1;
            mode.presenterName = QStringLiteral("user1");
            s->onFeaturedModeChanged(mode);
            ASSERT_TRUE(s->isPresentationMode());
        }
        // Joining and switching may lay the splitters out, so the log starts empty just before the
        // user's moves.
        settings.writes.clear();
        RoomWidget* room = controller->roomWidget();
        // All four signals are sent in both modes; distinct numbers show which one ended up under
        // which key.
        emit room->standardLayoutLeftSplitterSeparatorPosFromLeftChangedByUser(1);
        emit room->standardLayoutLeftSplitterSeparatorPosFromRightChangedByUser(2);
        emit room->standardLayoutRightSplitterSeparatorPosFromRightChangedByUser(3);
        emit room->standardLayoutChatlogSplitterSeparatorPosFromBottomChangedByUser(4);
        EXPECT_EQ(settings.writes, c.expected);
    }
}

TEST_F(RoomWidgetControllerTest, AGiftStoreAskedForBeforeTheJoinOpensOnceAtTheJoinAndNotAtARejoin)
{
    // The bus is program-wide and may already exist. It is shut down at the end only if it was
    // started here.
    const bool ownsBus = !core::events::Bus::isInitialized();
    if (ownsBus)
        core::events::Bus::init();
    {
        // The inner block ends before the bus is shut down, so store, session and controller are
        // destroyed while the bus still exists.
        auto store = std::make_shared<ui::gifts::GiftStoreController>();
        auto s = makeSession(RoomId::fromTableId(5));
        ui::rooms::RoomWidgetController controller(s, store, hotkey);
        // Another room's request is not this window's.
        core::events::Bus::send(new core::events::OpenVGiftStore(RoomId::fromTableId(6), 3));
        // Comes before the join, so it has to be remembered: the store stays closed on the next
        // line and opens for table 5 once the join is complete.
        core::events::Bus::send(new core::events::OpenVGiftStore(RoomId::fromTableId(5), 3));
        EXPECT_FALSE(store->roomOfGiftStore().has_value());
        join(*s);
        ASSERT_TRUE(store->roomOfGiftStore().has_value());
        EXPECT_EQ(store->roomOfGiftStore()->tableId(), 5);
        // Closed again for the room, so that the repeated signal below could be seen to reopen it.
        store->closeForRoom(*store->roomOfGiftStore());
        if (QWidget* window = store->pageWindow())
            window->close();
        // A rejoin reports the full join once more. The earlier request was used up by the first,
        // so the store stays closed.
        emit s->fullyJoined();
        EXPECT_FALSE(store->roomOfGiftStore().has_value());
    }
    if (ownsBus)
        core::events::Bus::teardown();
}

TEST_F(RoomWidgetControllerTest, TheMutedPopUpComesOnceAtTheJoinOfAPublicRoomWhenBothSettingsAskForIt)
{
    struct Case
    {
        const char* name;
        RoomId room;
        bool muteOnJoin;
        bool allowed;
        bool shown;
    };
    // The first row fulfils all three conditions; each of the others breaks exactly one, so a
    // failing row names the condition that was not respected.
    const Case cases[] = {
        { "public, both on", RoomId::fromTableId(5), true, true, true },
        { "private room", RoomId::fromPrivateId(31), true, true, false },
        { "speaker not muted on join", RoomId::fromTableId(5), false, true, false },
        { "notice not allowed", RoomId::fromTableId(5), true, false, false },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Set before the session and the window are made, as the card is decided at the join.
        settings.muteOnJoin = c.muteOnJoin;
        settings.mutedNoticeAllowed = c.allowed;
        auto s = makeSession(c.room);
        auto controller = makeController(s);
        controller->widget()->resize(ui::helpers::dpiScaledSize(QSize(1050, 682)));
        controller->widget()->show();
        // A screen as wide as the room's default window.
        const testsupport::DesktopScreenArea desktop;
        RoomWidget* room = controller->roomWidget();
        // The window is open but not joined, so nothing may show yet.
        EXPECT_EQ(room->findChild<ui::rooms::MutedPopUp*>(), nullptr);
        join(*s);
        QCoreApplication::processEvents();
        auto* popUp = room->findChild<ui::rooms::MutedPopUp*>();
        // Fatal in both directions: a missing card could not be examined further, and an
        // unexpected one fails its case here.
        ASSERT_EQ(popUp != nullptr, c.shown);
        if (!popUp)
            continue;
        // Below the top panel's speaker button, its beak under the button.
        QWidget* speaker = controller->coachPopupInfo()->toggleAudioButtonAnchor().widget;
        ASSERT_NE(speaker, nullptr);
        // Brought to screen coordinates, because the card has a frame of its own and is placed on
        // the screen.
        const QRect button(speaker->mapToGlobal(QPoint()), speaker->size());
        const QRect shown = popUp->frame()->frameGeometry();
        EXPECT_TRUE(popUp->isVisible());
        // The card starts no higher than the button's last row, and its left and right edges
        // enclose the button's centre, so the beak can point at it.
        EXPECT_GE(shown.top(), button.bottom());
        EXPECT_LE(shown.left(), button.center().x());
        EXPECT_GE(shown.right(), button.center().x());
        // Dismissed, it stays away for this window even when the join is reported again.
        emit popUp->dismissClicked();
        // The dismissed card is deleted later; without flushing, findChild() could still find it.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_EQ(room->findChild<ui::rooms::MutedPopUp*>(), nullptr);
        emit s->fullyJoined();
        EXPECT_EQ(room->findChild<ui::rooms::MutedPopUp*>(), nullptr);
    }
}

TEST_F(RoomWidgetControllerTest, TheChatAreasGiftButtonOpensTheRoomsSendGiftPanelFromOriginOne)
{
    auto s = makeSession();
    auto controller = makeController(s);
    join(*s);
    controller->widget()->resize(ui::helpers::dpiScaledSize(QSize(1050, 682)));
    controller->widget()->show();
    RoomWidget* room = controller->roomWidget();
    auto* panel = room->findChild<ui::rooms::SendGiftRoomWidget*>();
    ASSERT_NE(panel, nullptr);
    EXPECT_FALSE(panel->isVisible());
    // A value other than the expected one, so the 1 read after the click must come from the click.
    panel->setSource(0);
    auto* button = room->findChild<QWidget*>(QStringLiteral("RoomEditSendGiftButton"));
    ASSERT_NE(button, nullptr);
    QTest::mouseClick(button, Qt::LeftButton);
    EXPECT_TRUE(panel->isVisible());
    EXPECT_EQ(panel->source(), 1);
    // Docking the room elsewhere takes the open panel along, still shown.
    controller->detach();
    // Tells the controller that the window mode has changed while the room is detached, which
    // makes it place the room anew with the panel open.
    emit settings.multiWindowModeChanged();
    EXPECT_TRUE(panel->isVisible());
    controller->attach();
}

TEST_F(RoomWidgetControllerTest, CoachAnchorsPointAtTheirControlsAtTheirCurrentSize)
{
    using ui::helpers::dpiScaledX;
    using ui::helpers::dpiScaledY;
    using Anchor = ui::CoachPopupAnchor;
    using Info = ui::CoachPopupInfoFromRoomWidget;
    struct Row
    {
        const char* name;
        // A pointer to the method, not a finished anchor: each row can be asked again after every
        // resize and then gives the anchor for the new size.
        Anchor (Info::*anchor)() const;
        core::CoachPopupType kind;
        // Computes the expected point from the anchored control's size, in that control's own
        // coordinates. For a speaker button of 40 x 30 at scale one this gives (20 + 1, 30 - 1) =
        // (21, 29); a negative y, as at the microphone, lies above the control.
        std::function<QPoint(QSize)> point;
    };
    const Row rows[] = {
        { "talking now", &Info::talkingNowAnchor, core::CoachPopupType::TalkingNow,
            [](QSize s) { return QPoint(dpiScaledX(7), s.height() / 2); } },
        { "toggle audio", &Info::toggleAudioButtonAnchor, core::CoachPopupType::RoomToggleAudioButton,
            [](QSize s) { return QPoint(s.width() / 2 + dpiScaledX(1), s.height() - dpiScaledY(1)); } },
        { "toggle video", &Info::toggleVideoButtonAnchor, core::CoachPopupType::RoomToggleVideoButton,
            [](QSize s) { return QPoint(s.width() / 2 + dpiScaledX(1), s.height() - dpiScaledY(1)); } },
        { "follow", &Info::followRoomButtonAnchor, core::CoachPopupType::FollowRoomButton,
            [](QSize s) { return QPoint(s.width() / 2, s.height() + dpiScaledY(2)); } },
        { "member list", &Info::memberListAnchor, core::CoachPopupType::RoomMemberList,
            [](QSize) { return QPoint(dpiScaledX(7), dpiScaledY(18)); } },
        { "mic queue", &Info::waitingListAnchor, core::CoachPopupType::WaitingList,
            [](QSize) { return QPoint(dpiScaledX(7), dpiScaledY(52)); } },
        { "chat area", &Info::chatlogAnchor, core::CoachPopupType::RoomChatlog,
            [](QSize) { return QPoint(dpiScaledX(300), dpiScaledY(230)); } },
        { "mic button", &Info::micButtonAnchor, core::CoachPopupType::MicButton,
            [](QSize s) { return QPoint(s.width() / 2, -dpiScaledY(4)); } },
        { "room menu", &Info::roomMenuButtonAnchor, core::CoachPopupType::RoomMenuButton,
            [](QSize s) { return QPoint(s.width() / 2 + dpiScaledX(1), s.height() - dpiScaledY(1)); } },
    };
    auto s = makeSession();
    auto controller = makeController(s);
    join(*s);
    Info* info = controller->coachPopupInfo();
    ASSERT_NE(info, nullptr);
    // Repeated calls give the same object, so a caller may keep the pointer, as this test does
    // over the resizes.
    EXPECT_EQ(controller->coachPopupInfo(), info);
    QWidget* page = controller->widget();
    page->show();
    // The points follow the controls' sizes when asked again after a resize.
    for (QSize size : { QSize(1050, 682), QSize(1400, 900) }) {
        page->resize(ui::helpers::dpiScaledSize(size));
        // Lets the layout settle at the new size; the controls' sizes read below would otherwise
        // be the old ones.
        QCoreApplication::processEvents();
        for (const Row& row : rows) {
            SCOPED_TRACE(row.name);
            const Anchor anchor = (info->*row.anchor)();
            EXPECT_EQ(anchor.type, row.kind);
            ASSERT_NE(anchor.widget, nullptr);
            // The anchored control belongs to this room and not to another window.
            EXPECT_TRUE(controller->roomWidget()->isAncestorOf(anchor.widget));
            EXPECT_EQ(QPoint(anchor.x, anchor.y), row.point(anchor.widget->size()));
        }
    }
}

// "Follow Rooms" tells the user to follow the room: one who follows it already is shown the next
// hint of the room's second batch instead.
TEST_F(RoomWidgetControllerTest, TheFollowHintIsNotOfferedToAFollower)
{
    for (const bool followed : { false, true }) {
        SCOPED_TRACE(followed ? "following" : "not following");
        auto s = makeSession();
        auto controller = makeController(s);
        join(*s);
        // Set before the anchors are collected, because the choice of hint depends on it.
        s->info().staticCast<core::rooms::Info>()->setFollowedByMe(followed);
        QWidget* page = controller->widget();
        page->resize(ui::helpers::dpiScaledSize(QSize(1400, 900)));
        page->show();
        QCoreApplication::processEvents();
        ui::CoachPopupManager hints(page->window(), nullptr, { &settings, nullptr });
        // Removes the wait after the user's last input, so the first hint is up right after
        // showSequence() and can be checked without waiting.
        hints.setInputPause(0);
        ui::CoachPopupInfoFromRoomWidget* room = controller->coachPopupInfo();
        // The follow hint is first in the sequence. For a follower it is left out and the second
        // entry, the waiting list, becomes the first one shown.
        hints.showSequence({ room->followRoomButtonAnchor(), room->waitingListAnchor(),
            room->micButtonAnchor(), room->roomMenuButtonAnchor() });
        ASSERT_TRUE(hints.currentType());
        EXPECT_EQ(*hints.currentType(),
            followed ? core::CoachPopupType::WaitingList : core::CoachPopupType::FollowRoomButton);
        // Takes the hint down while the window it points into is still there.
        hints.hideAll();
    }
}

// Pictures of the room window built by its controller on a joined session.
class RoomWindowShots : public RoomWidgetControllerTest
{
protected:
    void SetUp() override { testsupport::registerBundledFonts(); }

    // Gives a window ready for a picture: joined, with three chat lines from user 1, at the
    // default size and shown. The session is kept in `sessions`, so the test can go on feeding it
    // after this returns.
    std::unique_ptr<ui::rooms::RoomWidgetController> joinedWindow(RoomId id)
    {
        auto s = makeSession(id);
        sessions.append(s);
        auto controller = makeController(s);
        join(*s);
        for (int i = 0; i < 3; ++i) {
            // The record names the group, as chat messages after a join do, and each line has its
            // own message id, 100 to 102.
            brevont::domain::IncomingTextMessageData line;
            line.roomId = RoomId::fromGroupId(kRwcGroup);
            line.senderId = 1;
            line.text = QStringLiteral("Welcome to the Lounge, line %1").arg(i + 1);
            line.messageId = 100 + i;
            s->onTextMessageReceived(line);
        }
        controller->widget()->resize(ui::helpers::dpiScaledSize(QSize(1050, 682)));
        controller->widget()->show();
        QTest::qWait(50);
        return controller;
    }

    // Keeps the sessions alive as long as the fixture; sessions.first() is the one of the window
    // just made.
    QVector<QSharedPointer<Session>> sessions;
};

// Lays the window out and waits until its transitions have ended.
void settleRoomShot(QWidget* room)
{
    // Layout first, then stillness: a picture taken during a transition would differ from run to
    // run. A failure is reported but does not stop the caller, so the picture is still saved for a
    // look.
    testsupport::flushLayouts();
    EXPECT_TRUE(testsupport::waitUntilStill(room));
}

TEST_F(RoomWindowShots, StandardLayoutAfterJoinAndTheBannedScreen)
{
    auto controller = joinedWindow(RoomId::fromTableId(5));
    settleRoomShot(controller->roomWidget());
    EXPECT_TRUE(testsupport::showsInOrder(controller->roomWidget(),
        { QStringLiteral("Lounge"), QStringLiteral("Follow"), QStringLiteral("Today") }));
    // saveShot() gives the path of the picture; an empty one means that nothing was saved.
    EXPECT_FALSE(
        testsupport::saveShot(controller->roomWidget(), QStringLiteral("room_window_standard")).isEmpty());
    // The same room is moved into a window of its own and pictured there, titled with the room's
    // name, so both places can be compared.
    controller->detach();
    ASSERT_TRUE(controller->isDetached());
    EXPECT_EQ(controller->window()->windowTitle(), "Lounge");
    // The banner follows the room into its window on the next turns.
    QTRY_VERIFY(testsupport::showsInOrder(controller->window(),
        { QStringLiteral("Lounge"), QStringLiteral("Follow"), QStringLiteral("Today") }));
    settleRoomShot(controller->window());
    EXPECT_FALSE(
        testsupport::saveShot(controller->window(), QStringLiteral("room_window_detached")).isEmpty());
    // Back into the first place before the ban, so that the banned screen is pictured in the room
    // widget.
    controller->attach();
    controller->widget()->show();
    emit sessions.first()->youWereBanned(QStringLiteral("alice"));
    settleRoomShot(controller->roomWidget());
    EXPECT_TRUE(testsupport::showsInOrder(controller->roomWidget(),
        { QStringLiteral("Lounge"), QStringLiteral("You have been banned from Lounge by alice."),
            QStringLiteral("You will not be able to join this room again unless your ban is removed."),
            QStringLiteral("You may want to reach out to the room owner and request the ban be removed."),
            QStringLiteral("Close Room") }));
    EXPECT_FALSE(
        testsupport::saveShot(controller->roomWidget(), QStringLiteral("room_window_banned")).isEmpty());
}

TEST_F(RoomWindowShots, PresentationModeWithThePresenterCard)
{
    auto controller = joinedWindow(RoomId::fromTableId(5));
    brevont::domain::FeaturedModeChangedData mode;
    mode.roomId = RoomId::fromGroupId(kRwcGroup);
    mode.featuredMode = 1;
    // User 1 is in the member list, so the presenter's card can show the member and not just a
    // placeholder.
    mode.presenterId = 1;
    mode.presenterName = QStringLiteral("user1");
    sessions.first()->onFeaturedModeChanged(mode);
    ASSERT_TRUE(sessions.first()->isPresentationMode());
    settleRoomShot(controller->roomWidget());
    // The presenter's card heads the member column; the chat column says the room presents.
    EXPECT_TRUE(testsupport::showsInOrder(controller->roomWidget(),
        { QStringLiteral("user1"), QStringLiteral("PRESENTER"), QStringLiteral("Talking Now"),
            QStringLiteral("Speakers"), QStringLiteral("Mic Requests"),
            QStringLiteral("Request Mic to Talk") }));
    // A check of its own, since showsInOrder() compares one sequence and these texts belong to the
    // other column.
    EXPECT_TRUE(testsupport::showsInOrder(
        controller->roomWidget(), { QStringLiteral("Today"), QStringLiteral("Presentation Mode") }));
    EXPECT_FALSE(testsupport::saveShot(controller->roomWidget(), QStringLiteral("room_window_presentation"))
                     .isEmpty());
}

TEST_F(RoomWindowShots, MutingNoticesAndTheAccountsAdSlot)
{
    auto controller = joinedWindow(RoomId::fromTableId(5));
    RoomWidget* room = controller->roomWidget();
    EXPECT_TRUE(room->findChildren<ui::ads::ViewWidget*>().isEmpty()) << "an account without ads";
    EXPECT_FALSE(testsupport::saveShot(room, QStringLiteral("room_window_without_ads")).isEmpty());
    // A new record of the own user with the ads flag set; so far the flag was absent. The open
    // window must react without being rebuilt.
    brevont::domain::MyUserInfoData me;
    me.uid = kRwcOwnUid;
    me.roomDirectoryFlag = true;
    emit gateway->myInfoChanged(me);
    ASSERT_TRUE(
        QTest::qWaitFor([room] { return !room->findChildren<ui::ads::ViewWidget*>().isEmpty(); }, 5000));
    QTest::qWait(50);
    EXPECT_FALSE(testsupport::saveShot(room, QStringLiteral("room_window_with_ads")).isEmpty());

    auto* notices = controller->findChild<ui::rooms::MutedNotificationController*>();
    ASSERT_TRUE(notices);
    // Stands for speech picked up while the microphone is closed; the reminder appears within the
    // signal, so it is asserted right away.
    emit sessions.first()->voiceDetectedWhileBeingMuted();
    ASSERT_TRUE(notices->talkingWhileMutedNotification());
    QTest::qWait(50);
    EXPECT_FALSE(testsupport::saveShot(
        notices->talkingWhileMutedNotification(), QStringLiteral("room_notice_talking_while_muted"))
                     .isEmpty());
    // The microphone is opened before the admin's request, so the mute has something to close.
    sessions.first()->setVoiceActivationMode(true);
    brevont::domain::AdminMuteMicRequestData mute;
    mute.roomId = RoomId::fromGroupId(kRwcGroup);
    sessions.first()->onAdminMuteMicRequest(mute);
    ASSERT_TRUE(notices->mutedByAdminNotification());
    QTest::qWait(50);
    EXPECT_FALSE(testsupport::saveShot(
        notices->mutedByAdminNotification(), QStringLiteral("room_notice_muted_by_admin"))
                     .isEmpty());
}

TEST_F(RoomWindowShots, TheMutedCardIsTheOnlyHintAtTheJoinAndTheWalkthroughFollowsIt)
{
    // Card and room are separate windows, and a grab of the room widget alone would miss the card;
    // without a screen grab the test would show nothing.
    if (!testsupport::screenShotsAvailable())
        GTEST_SKIP() << "the card is a window of its own: a screen grab shows them together";
    settings.muteOnJoin = true;
    settings.mutedNoticeAllowed = true;
    auto s = makeSession(RoomId::fromTableId(5));
    sessions.append(s);
    // Marks the room as the one on view.
    s->setSelected(true);
    auto controller = makeController(s);
    // With no delay of its own, the walkthrough is held back by the muted card alone.
    controller->howToController()->setDelay(0);
    controller->widget()->setGeometry(QRect(QPoint(40, 40), ui::helpers::dpiScaledSize(QSize(1050, 682))));
    controller->widget()->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(controller->widget()));
    join(*s);
    // Pending means due but held back. Waiting for it shows that the walkthrough was really ready
    // when the first picture is taken.
    ASSERT_TRUE(QTest::qWaitFor([&] { return controller->howToController()->isHowToPending(); }, 5000));
    auto* card = controller->roomWidget()->findChild<ui::rooms::MutedPopUp*>();
    ASSERT_TRUE(card);
    QTest::qWait(100);
    EXPECT_FALSE(testsupport::saveScreenShot(QStringLiteral("room_hints_muted_card_alone")).isEmpty());
    // Dismissing the card is what lets the pending walkthrough come; the wait below is for its
    // layer.
    emit card->dismissClicked();
    ASSERT_TRUE(QTest::qWaitFor([] { return !ui::zez::LayeredWidget::allLayeredWidgets().isEmpty(); }, 5000));
    QTest::qWait(300);
    EXPECT_FALSE(
        testsupport::saveScreenShot(QStringLiteral("room_hints_walkthrough_after_the_card")).isEmpty());
    for (auto* layered : ui::zez::LayeredWidget::allLayeredWidgets())
        delete layered;
}

TEST_F(RoomWindowShots, PrivateRoomWithItsChatShown)
{
    auto controller = joinedWindow(RoomId::fromPrivateId(33));
    // The session is already joined here, so the request is made after the event its name refers
    // to.
    controller->showChatWhenJoined();
    QTest::qWait(50);
    EXPECT_FALSE(
        testsupport::saveShot(controller->roomWidget(), QStringLiteral("room_window_private")).isEmpty());
}

} // namespace

namespace {

// Room links that can be made to fail, as a service that does not answer.
class RwcRoomLinks : public brevont::data::DeepLinkUtilsImpl
{
public:
    // Fixed answers for the two functions the base class wants: the same token for every room and
    // an empty text.
    RwcRoomLinks()
        : DeepLinkUtilsImpl([](int) { return QStringLiteral("tok"); }, [] { return QString(); })
    {
    }
    // Answers through the real implementation, or with a reply that finishes without a value when
    // `fail` is set.
    duzi::base::Reply<QUrl>* roomLink(const RoomId& room) override
    {
        if (!fail)
            return DeepLinkUtilsImpl::roomLink(room);
        auto* failed = new duzi::base::Reply<QUrl>;
        // Finishes on a later turn, as a real answer would, so the caller has time to connect to
        // the reply first.
        failed->finishLater();
        lastFailed = failed;
        return failed;
    }
    // Read at each request, so it has to be set before the card that asks for the link is shown.
    bool fail = false;
    // Gone once its answer was handed out.
    QPointer<duzi::base::Reply<QUrl>> lastFailed;
};

// Every record the room window's units hand to the QoS manager.
class RwcQosRecords : public QObject, public core::qos::QosLogger
{
public:
    // Keeps a copy of each record and reports it as accepted.
    bool log(const core::qos::LogMsgData& record) override
    {
        records.push_back(record);
        return true;
    }
    // One line per record: the summary, followed by a space and the first detail if there is one,
    // as in "room_exit_stats Lounge". That makes a whole log comparable with a list of texts.
    QStringList summaries() const
    {
        QStringList out;
        for (const auto& r : records)
            out << r.summary + (r.details[0].isEmpty() ? QString() : QLatin1Char(' ') + r.details[0]);
        return out;
    }
    std::vector<core::qos::LogMsgData> records;
};

// The room window with the services its handlers reach: the rooms manager, the room videos, the
// router and the room links.
class RoomWindowWiringTest : public RoomWidgetControllerTest
{
protected:
    // Runs after the base fixture has published its core, so it replaces that core by one with
    // more services.
    RoomWindowWiringTest()
    {
        // Gives the router a ratings address without a server answer, so that a test can compare
        // what the host was asked to open.
        router.setRuntimeOverride({ { QStringLiteral("bootstrap"),
            QJsonObject {
                { QStringLiteral("room_ratings_url"), QStringLiteral("https://svc.test/ratings") } } } });
        // Takes the manager over from the helper; from here on it is reached through `manager`,
        // and rooms.manager no longer holds it.
        manager = std::shared_ptr<core::rooms::Manager>(std::move(rooms.manager));
        // A new core is made and filled in one step: destroy, init, then publish. The base's
        // services are taken over through coreServices(), so settings and devices stay the same
        // objects.
        core::Core::destroy();
        core::Core::init();
        core::Core::Services s = coreServices();
        s.router = &router;
        s.roomManager = manager;
        s.videoViewerManager = video.viewers;
        s.roomVideoRepository = video.repository;
        s.deepLinkUtils = links;
        s.qosUnitCollection = &qosUnits;
        core::Core::instance()->publish(std::move(s));
    }

    // Like makeController(), but with a host that records the links it is asked to open.
    std::unique_ptr<ui::rooms::RoomWidgetController> hostedController(const QSharedPointer<Session>& s)
    {
        return std::make_unique<ui::rooms::RoomWidgetController>(
            s, nullptr, hotkey, QPointer<ui::rooms::RoomHost>(&host), nullptr, &settings);
    }

    static void enterPresentationMode(Session& s)
    {
        brevont::domain::FeaturedModeChangedData mode;
        mode.roomId = RoomId::fromGroupId(kRwcGroup);
        // Mode 1 turns the presentation on, as in the other tests that send this record.
        mode.featuredMode = 1;
        // Not in the room: the area shows its placeholder.
        mode.presenterId = 77;
        mode.presenterName = QStringLiteral("user77");
        s.onFeaturedModeChanged(mode);
    }

    core::Router router { nullptr, nullptr, nullptr, nullptr };
    // Brings its own gateway, so the calls of the manager's sessions stand in rooms.gateway and
    // not in the fixture's log.
    testsupport::TestRoomsManager rooms;
    std::shared_ptr<core::rooms::Manager> manager;
    testsupport::PublishingVideo video { gateway, kRwcOwnUid };
    std::shared_ptr<RwcRoomLinks> links = std::make_shared<RwcRoomLinks>();
    testsupport::RecordingRoomHost host;
    RwcQosRecords qosRecords;
    // Declared after qosRecords, whose address it is given.
    core::qos::QosUnitCollection qosUnits { &qosRecords };
};

// A chat opened on request (an invitation, a whisper) is known to the video bar's chat button, so
// its next click hides the chat instead of showing it again.
TEST_F(RoomWindowWiringTest, APrivateRoomChatShownOnRequestHidesAtTheBarsNextClick)
{
    auto s = makeSession(RoomId::fromPrivateId(31));
    auto controller = hostedController(s);
    controller->showChatWhenJoined();
    join(*s);
    ASSERT_TRUE(controller->isChatShown());
    auto* panel = controller->roomWidget()->findChild<ui::rooms::PrivateRoomButtonsPanel*>();
    ASSERT_TRUE(panel);
    // The click comes from the bar's panel, which had no part in opening the chat. Had it kept a
    // state of its own, this click would ask to show the chat once more.
    emit panel->chatButtonClicked();
    EXPECT_FALSE(controller->isChatShown());
}

TEST_F(RoomWindowWiringTest, TalkingWhileMutedAndAnAdminsMuteShowTheirNoticesUntilTheMicrophoneOpens)
{
    auto s = makeSession();
    auto controller = hostedController(s);
    join(*s);
    auto* notices = controller->findChild<ui::rooms::MutedNotificationController*>();
    ASSERT_TRUE(notices);
    // The starting point: the microphone is closed, so speech can bring the reminder.
    ASSERT_FALSE(s->isVoiceActivationModeOn());

    emit s->voiceDetectedWhileBeingMuted();
    ASSERT_TRUE(notices->talkingWhileMutedNotification());
    EXPECT_EQ(notices->talkingWhileMutedNotification()->message(),
        "You are muted in the Lounge. Click on the microphone icon to unmute yourself.");
    EXPECT_TRUE(notices->talkingWhileMutedNotification()->isVisible());
    s->setVoiceActivationMode(true);
    // Closed notices are deleted later. Flushing this makes the accessor's null on the next line
    // mean that the notice is gone.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(notices->talkingWhileMutedNotification()) << "the open microphone ends the reminder";

    brevont::domain::AdminMuteMicRequestData mute;
    mute.roomId = RoomId::fromGroupId(kRwcGroup);
    // The request carries a text, yet the notice is expected to speak of "The Admin" and the room
    // alone.
    mute.text = QStringLiteral("carol");
    s->onAdminMuteMicRequest(mute);
    ASSERT_TRUE(notices->mutedByAdminNotification());
    EXPECT_EQ(notices->mutedByAdminNotification()->message(), "The Admin has muted you in the Lounge.");
    // Speech after the admin's mute shows no second notice.
    emit s->voiceDetectedWhileBeingMuted();
    // The admin's notice is still up and already says that the user is muted, so the reminder is
    // left out.
    EXPECT_FALSE(notices->talkingWhileMutedNotification());
    // Opening the microphone ends the admin's notice in the same way as the reminder before.
    s->setVoiceActivationMode(true);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(notices->mutedByAdminNotification());

    // With the setting off nobody is reminded.
    settings.notifyMuted = false;
    // The microphone is closed again, so the setting is the one thing left that can hold the
    // reminder back.
    s->setVoiceActivationMode(false);
    emit s->voiceDetectedWhileBeingMuted();
    EXPECT_FALSE(notices->talkingWhileMutedNotification());
}

TEST_F(RoomWindowWiringTest, TheBouncedScreensLinksAndRatingsAndTheWebcamAcceptReachTheirHandlers)
{
    auto s = makeSession();
    auto controller = hostedController(s);
    join(*s);
    RoomWidget* room = controller->roomWidget();

    emit s->youWereBounced(QStringLiteral("alice"));
    auto* bounced = room->findChild<ui::rooms::RoomBouncedOverlayWidget*>();
    ASSERT_TRUE(bounced);
    // The address contains a space, so the check shows that a link typed by people still becomes a
    // valid URL: "room rules" arrives as "room%20rules".
    emit bounced->linkActivated(QStringLiteral("https://svc.test/room rules"));
    ASSERT_EQ(host.opened.size(), 1);
    EXPECT_EQ(host.opened.at(0).toString(QUrl::FullyEncoded), "https://svc.test/room%20rules");
    emit bounced->ratingInfoButtonClicked();
    ASSERT_EQ(host.opened.size(), 2);
    // Must be the router's address, which the fixture's constructor has set to the host svc.test.
    EXPECT_EQ(host.opened.at(1), router.roomRatingsUrl());
    EXPECT_EQ(host.opened.at(1).host(), "svc.test");

    // Ties the video helper to this session before the overlay's button asks for publishing.
    video.follow(s);
    room->showWebcamRequiredOverlay();
    auto* webcam = room->findChild<ui::rooms::WebcamRequiredOverlayWidget*>();
    ASSERT_TRUE(webcam);
    gateway->calls.clear();
    emit webcam->acceptButtonClicked();
    // Exactly one request: none would mean a dead button, two a handler connected twice.
    EXPECT_EQ(gateway->calls.filter(QStringLiteral("startVideoPublishing")).size(), 1);
    // Without a host a link opens nothing and breaks nothing.
    auto unhosted = makeController(makeSession(RoomId::fromTableId(6)));
    emit unhosted->roomWidget()->linkActivated(QStringLiteral("https://svc.test/x"));
    // The count is still that of the hosted window, so the link of the window without a host went
    // nowhere.
    EXPECT_EQ(host.opened.size(), 2);
}

TEST_F(RoomWindowWiringTest, ThePreJoinScreenCompletesTheParkedJoinOrClosesItsSession)
{
    // `sessionGone` means that the session was closed before the user gave up on the screen.
    struct Case
    {
        const char* name;
        bool join;
        bool sessionGone;
    };
    const Case cases[] = {
        { "join", true, false },
        { "aborted", false, false },
        { "aborted after the session went", false, true },
    };
    // Counts up before use, so the cases run on tables 41, 42 and 43 and no leftover of one case
    // can be found by the next.
    int table = 40;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const RoomId id = RoomId::fromTableId(++table);
        // Makes a session whose join is parked until the user agrees; hasPendingJoin() tells that
        // it still waits.
        manager->joinRoomDeferred(id, 0);
        // A strong pointer of the test's own: the session object survives its close(), so the last
        // case can still work the screen.
        QSharedPointer<Session> parked = manager->findSession(id);
        ASSERT_TRUE(parked);
        ASSERT_TRUE(manager->hasPendingJoin(id));
        auto controller = makeController(parked);
        // The parked join is recognised when the window is built, so the pre-join screen is the
        // first layout.
        EXPECT_EQ(controller->roomWidget()->currentLayout(), RoomWidget::PreJoinScreen);
        auto* screen = controller->findChild<ui::rooms::PrivateRoomPreJoinScreenController*>();
        ASSERT_TRUE(screen);
        QSignalSpy closed(parked.data(), &Session::closed);
        if (c.sessionGone) {
            parked->close();
            ASSERT_FALSE(manager->findSession(id));
            // Forgets the close just made, so the later count of 0 means that aborting did not
            // close the session a second time.
            closed.clear();
        }
        const int joinsBefore = rooms.gateway->calls.size();
        if (c.join)
            emit screen->joinRoomRequested();
        else
            emit screen->aborted();
        if (c.join) {
            EXPECT_FALSE(manager->hasPendingJoin(id));
            // The pending mark goes at once, but the join itself is sent later, hence the wait for
            // a new call in the manager's gateway.
            EXPECT_TRUE(QTest::qWaitFor([&] { return rooms.gateway->calls.size() > joinsBefore; }, 5000))
                << "the parked join is sent";
            EXPECT_EQ(closed.count(), 0);
        } else {
            EXPECT_EQ(closed.count(), c.sessionGone ? 0 : 1);
            EXPECT_FALSE(manager->findSession(id));
        }
        // The test's reference goes first, then the window; a session that the manager still knows
        // is closed after both.
        parked.reset();
        controller.reset();
        if (auto left = manager->findSession(id))
            left->close();
    }
}

TEST_F(RoomWindowWiringTest, ThePresentersVideoAreaGoesIntoTheRoomWhenItIsMade)
{
    auto s = makeSession();
    auto controller = hostedController(s);
    join(*s);
    RoomWidget* room = controller->roomWidget();
    // Nothing is there before the presentation, so the area found later was made by the switch.
    EXPECT_FALSE(room->findChild<QWidget*>(QStringLiteral("PresenterWidget")));
    enterPresentationMode(*s);
    ASSERT_TRUE(s->isPresentationMode());
    QWidget* area = room->findChild<QWidget*>(QStringLiteral("PresenterWidget"));
    ASSERT_TRUE(area) << "the new area is handed to the room widget";
    // Made again while the area is already gone: nothing is placed.
    delete area;
    // The signal is sent again with no area left: the controller must cope with a missing widget
    // and place nothing.
    auto* presenterVideo = controller->findChild<ui::rooms::PresenterVideoWidgetController*>();
    ASSERT_TRUE(presenterVideo);
    emit presenterVideo->widgetCreated();
    EXPECT_FALSE(room->findChild<QWidget*>(QStringLiteral("PresenterWidget")));
}

TEST_F(RoomWindowWiringTest, ClosingTheMemberSearchGivesTheKeyboardBackToTheRoomsContent)
{
    auto s = makeSession();
    auto controller = hostedController(s);
    join(*s);
    controller->widget()->resize(ui::helpers::dpiScaledSize(QSize(1050, 682)));
    controller->widget()->show();
    RoomWidget* room = controller->roomWidget();
    auto* memberList = controller->findChild<ui::rooms::member_list::RoomMemberListWidgetController*>();
    ASSERT_TRUE(memberList);
    // A neutral field to hold the keyboard, so that each focus change below is caused by the
    // signal and was not there before.
    auto* elsewhere = new QLineEdit(room);
    elsewhere->show();
    // Asks the window for its focus widget, which is kept even while the window is not active, so
    // no activation is needed. A child of `in` counts too, since the keyboard usually sits in a
    // field inside the area.
    auto focusIsIn = [room](QWidget* in) {
        QWidget* focused = room->window()->focusWidget();
        return focused && (focused == in || in->isAncestorOf(focused));
    };
    auto* chatArea = room->findChild<ui::rooms::ChatlogAreaWidget*>();
    ASSERT_TRUE(chatArea);
    elsewhere->setFocus();
    ASSERT_TRUE(focusIsIn(elsewhere));
    emit memberList->searchWidgetHidden();
    EXPECT_TRUE(focusIsIn(chatArea)) << "the edit box of the standard layout";

    // Over an overlay the overlay takes it.
    emit s->youWereBanned(QStringLiteral("alice"));
    auto* banned = room->findChild<ui::rooms::RoomBannedOverlayWidget*>();
    ASSERT_TRUE(banned);
    // The focus is moved away again, because the overlay could have taken it when it appeared.
    elsewhere->setFocus();
    ASSERT_TRUE(focusIsIn(elsewhere));
    emit memberList->searchWidgetHidden();
    EXPECT_TRUE(focusIsIn(banned));
}

TEST_F(RoomWindowWiringTest, TheDetachedWindowMarksTheChatUnseenWhenItLosesTheFocusAndSavesItsGeometry)
{
    auto s = makeSession();
    auto controller = hostedController(s);
    join(*s);
    controller->detach();
    QWidget* window = controller->window();
    // Detached, the window is no longer the embedded widget; otherwise the focus changes below
    // would hit the wrong one.
    ASSERT_TRUE(window && window != controller->widget());
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    s->setChatVisible(true);
    int line = 0;
    // Lets user 1 say a new line and tells whether the room has unread messages. Each call counts
    // up, so texts and message ids (501, 502, ...) do not repeat.
    auto say = [&] {
        brevont::domain::IncomingTextMessageData text;
        text.roomId = RoomId::fromGroupId(kRwcGroup);
        text.senderId = 1;
        text.text = QStringLiteral("line %1").arg(++line);
        text.messageId = 500 + line;
        s->onTextMessageReceived(text);
        return s->hasUnreadMessages();
    };

    // An activation change that leaves it active changes nothing.
    QEvent stillActive(QEvent::ActivationChange);
    QApplication::sendEvent(window, &stillActive);
    // Gives work that the handler may have put off a chance to run before the next line is said.
    QCoreApplication::processEvents();
    EXPECT_FALSE(say());

    QWidget other;
    other.show();
    other.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
    // say() itself is the condition that is polled: every poll sends one more line, until one
    // arrives after the loss of focus was handled.
    EXPECT_TRUE(QTest::qWaitFor(say, 5000)) << "a line said after the focus went is unread";

    const QSize size = ui::helpers::dpiScaledSize(QSize(1000, 700));
    window->resize(size);
    // Drops what was saved so far, so the last entry comes from attaching, after the resize.
    settings.savedGeometries.clear();
    controller->attach();
    ASSERT_FALSE(settings.savedGeometries.isEmpty()) << "the waiting geometry is saved with the window";
    // The bytes are checked by use: another widget restores them and must come out at the size set
    // before.
    QWidget restored;
    ASSERT_TRUE(restored.restoreGeometry(settings.savedGeometries.last()));
    EXPECT_EQ(restored.size(), size);
}

TEST_F(RoomWindowWiringTest, TheLinkCardShowsTheRoomsLinkAndStaysWithoutOneWhenTheLinkFails)
{
    for (bool fail : { false, true }) {
        SCOPED_TRACE(fail ? "failed" : "answered");
        links->fail = fail;
        // Different tables, 7 and 8, so a link fetched in the first round cannot serve the second.
        auto s = makeSession(RoomId::fromTableId(fail ? 8 : 7));
        auto controller = hostedController(s);
        controller->roomWidget()->resize(800, 600);
        controller->roomWidget()->show();
        join(*s);
        // Called after the join here; the card still comes later and is waited for.
        controller->showLinkSharingDialogWhenJoined();
        auto card = []() -> ui::rooms::LinkSharingEntireDialog* {
            for (auto* layered : ui::zez::LayeredWidget::allLayeredWidgets()) {
                if (auto* found = qobject_cast<ui::rooms::LinkSharingEntireDialog*>(layered))
                    return found;
            }
            return nullptr;
        };
        ASSERT_TRUE(QTest::qWaitFor([&] { return card() != nullptr; }, 5000));
        if (fail) {
            ASSERT_TRUE(links->lastFailed);
            // The reply disappears once its result was handed out, so its end marks the moment
            // from which the card's reaction can be checked.
            EXPECT_TRUE(QTest::qWaitFor([&] { return links->lastFailed.isNull(); }, 5000));
            EXPECT_FALSE(card()->content()->isCopyEnabled());
            // A failed link leaves the placeholder text, and with copying off nobody can copy it
            // as a link.
            EXPECT_EQ(card()->content()->shownLink(), "Generating link");
        } else {
            EXPECT_TRUE(QTest::qWaitFor([&] { return card()->content()->isCopyEnabled(); }, 5000));
            // The link carries the table id, so it belongs to this room.
            EXPECT_TRUE(card()->content()->shownLink().contains(QLatin1String("group/7")))
                << card()->content()->shownLink().toStdString();
        }
        delete card();
    }
}

TEST_F(RoomWindowWiringTest, OnlyAnAccountShownAdsSeesThemAndNeverInAPrivateRoom)
{
    struct Case
    {
        const char* name;
        RoomId room;
        // Three states: absent, false and true. Absent has to behave like false.
        std::optional<bool> flag;
        bool ads;
    };
    const Case cases[] = {
        // First: the own information has never carried the flag yet.
        { "account without the flag", RoomId::fromTableId(5), std::nullopt, false },
        { "account without ads", RoomId::fromTableId(5), false, false },
        { "account with ads", RoomId::fromTableId(5), true, true },
        { "account with ads, private room", RoomId::fromPrivateId(35), true, false },
    };
    // The order of the rows matters: the first needs an account whose flag was never sent, which
    // holds only until a later row sends one.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        brevont::domain::MyUserInfoData me;
        me.uid = kRwcOwnUid;
        me.roomDirectoryFlag = c.flag;
        emit gateway->myInfoChanged(me);
        auto s = makeSession(c.room);
        auto controller = hostedController(s);
        join(*s);
        RoomWidget* room = controller->roomWidget();
        controller->widget()->resize(ui::helpers::dpiScaledSize(QSize(1000, 800)));
        controller->widget()->show();
        // Counts the views that were not hidden on purpose; isHidden() does not depend on whether
        // the windows around them are visible.
        auto shownViews = [room] {
            int n = 0;
            for (auto* view : room->findChildren<ui::ads::ViewWidget*>())
                n += view->isHidden() ? 0 : 1;
            return n;
        };
        if (c.ads) {
            EXPECT_TRUE(QTest::qWaitFor([&] { return shownViews() == 1; }, 5000));
            // The account losing its ads takes the view away at once.
            me.roomDirectoryFlag = false;
            emit gateway->myInfoChanged(me);
            // The view is removed with a deferred deletion, which is carried out here before
            // counting.
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            EXPECT_EQ(shownViews(), 0);
        } else {
            // The slots are filled on the turn after the widget is built; a view would be there then.
            QTest::qWait(0);
            QCoreApplication::processEvents();
            // Also covers the private room of an account with ads: the flag alone is not enough.
            EXPECT_EQ(shownViews(), 0);
            // Gaining them brings the view.
            if (!c.room.isPrivate()) {
                // A public room gains its view while the window is open. The private room is left
                // out, as it is to stay without one.
                me.roomDirectoryFlag = true;
                emit gateway->myInfoChanged(me);
                EXPECT_TRUE(QTest::qWaitFor([&] { return shownViews() == 1; }, 5000));
            }
        }
    }
}

TEST_F(RoomWindowWiringTest, TheWalkthroughWaitsForTheMutedCardAndForTheMouseToBeLetGo)
{
    settings.muteOnJoin = true;
    settings.mutedNoticeAllowed = true;
    auto s = makeSession();
    s->setSelected(true);
    auto controller = hostedController(s);
    // With no delay, the card and the mouse are what can hold the walkthrough back, and the test
    // removes them one after the other.
    controller->howToController()->setDelay(0);
    controller->widget()->resize(ui::helpers::dpiScaledSize(QSize(1050, 682)));
    controller->widget()->show();
    RoomWidget* room = controller->roomWidget();
    // Counts walkthrough cards among all layered cards, so other cards do not disturb the check.
    auto walkthroughs = [] {
        int n = 0;
        for (auto* layered : ui::zez::LayeredWidget::allLayeredWidgets())
            n += qobject_cast<ui::rooms::HowToWidget*>(layered) ? 1 : 0;
        return n;
    };
    join(*s);
    auto* card = room->findChild<ui::rooms::MutedPopUp*>();
    ASSERT_TRUE(card);
    ASSERT_TRUE(controller->isMutedPopUpOpen());
    // Waits until the walkthrough is due, so that the 0 on the next line means held back and not
    // merely late.
    ASSERT_TRUE(QTest::qWaitFor([&] { return controller->howToController()->isHowToPending(); }, 5000));
    EXPECT_EQ(walkthroughs(), 0) << "not over the muted-audio card";

    // Switching views away and back: the card, not yet dismissed, stays the only hint.
    controller->widget()->hide();
    controller->widget()->show();
    QCoreApplication::processEvents();
    EXPECT_TRUE(card->frame()->isVisible());
    EXPECT_EQ(walkthroughs(), 0);

    // The card is dismissed while a mouse button is held: the walkthrough waits for its release.
    QSignalSpy closed(controller.get(), &ui::rooms::RoomWidgetController::mutedPopUpClosed);
    // Simulates a button held down in a corner of the room. It stays pressed until the release
    // below.
    QTest::mousePress(room, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    emit card->dismissClicked();
    // The signal and the changed state come within the click's handling; only the card's deletion
    // comes later.
    EXPECT_EQ(closed.count(), 1);
    EXPECT_FALSE(controller->isMutedPopUpOpen());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
    EXPECT_EQ(walkthroughs(), 0) << "not under a held button";
    QTest::mouseRelease(room, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    // Exactly one walkthrough after the release, even though the view was switched in between.
    ASSERT_TRUE(QTest::qWaitFor([&] { return walkthroughs() == 1; }, 5000));
    EXPECT_FALSE(controller->howToController()->isHowToPending());
    // The dismissed card stays away when the view comes back.
    controller->widget()->hide();
    controller->widget()->show();
    QCoreApplication::processEvents();
    EXPECT_EQ(room->findChild<ui::rooms::MutedPopUp*>(), nullptr);
    // Cards outlive the window in the common list, so the test removes them.
    for (auto* layered : ui::zez::LayeredWidget::allLayeredWidgets())
        delete layered;
}

} // namespace

TEST_F(RoomWindowWiringTest, TheVideoBarStartsAsStoredElseAsTheServerDefaults)
{
    struct Case
    {
        // Both values may be absent. The stored one, if present, decides even when it is false;
        // the server's is the fallback, and with neither the bar is open.
        std::optional<bool> stored;
        std::optional<bool> serverMinimized;
        bool minimized;
    };
    const Case cases[] = {
        { std::nullopt, std::nullopt, false },
        { std::nullopt, true, true },
        { false, true, false },
        { true, false, true },
    };
    for (const Case& c : cases) {
        brevont::domain::MyUserInfoData me;
        me.uid = kRwcOwnUid;
        // A partial record, as the server sends it for changed fields.
        me.isPartialUpdate = true;
        // The record has no absent state here, so a missing server value is sent as false, which
        // gives the same result.
        me.videoBarMinimizedDefault = c.serverMinimized.value_or(false);
        emit gateway->myInfoChanged(me);
        settings.storedVideoBarMinimized = c.stored;
        // Built after record and setting are in place. No join follows: the state of the bar is
        // decided when the window is made.
        auto controller = hostedController(makeSession());
        ASSERT_TRUE(controller->roomWidget());
        EXPECT_EQ(controller->roomWidget()->isGridVideoBarMinimized(), c.minimized)
            << "stored " << (c.stored ? int(*c.stored) : -1) << ", server "
            << (c.serverMinimized ? int(*c.serverMinimized) : -1);
    }
}

// The window's three units report through the collection while it is open; closing it sends the
// exit statistics, and the units go with the window.
TEST_F(RoomWindowWiringTest, TheRoomWindowsUnitsReportUntilTheWindowCloses)
{
    auto s = makeSession();
    auto controller = hostedController(s);
    join(*s);
    auto* panel = controller->roomWidget()->findChild<ui::rooms::RoomTopPanelWidget*>();
    ASSERT_TRUE(panel);
    // The first two signals are logged at once, each with its own record; viewerAdded leaves no
    // record of its own but is counted for the exit statistics.
    emit panel->speakerButtonClicked();
    emit controller->roomWidget()->restoreGridVideoBarButtonClicked();
    emit video.viewers->viewerAdded(s->info()->id(), 1);
    EXPECT_EQ(qosRecords.summaries(),
        QStringList({ "room_widget_top_panel_button_clicked toggle_speaker",
            "video_bar_minimized_panel_button_clicked restore" }));

    // Cleared so that the next list holds what closing the window adds.
    qosRecords.records.clear();
    controller.reset();
    ASSERT_EQ(qosRecords.summaries(), QStringList({ "room_exit_stats Lounge" }));
    // 5 is the table id that makeSession() uses by default, and the 1 two lines on matches the
    // single viewer added above.
    EXPECT_EQ(qosRecords.records[0].detailNumbers[0], 5);
    EXPECT_EQ(qosRecords.records[0].detailNumbers[3], 1);
    // Ids 1 to 3 were the window's: all gone.
    for (int id = 1; id <= 3; ++id)
        EXPECT_FALSE(qosUnits.tryRemoveUnit(id)) << id;
    // With the window gone nobody counts viewers any more: the number of records stays at 1.
    emit video.viewers->viewerAdded(s->info()->id(), 2);
    EXPECT_EQ(qosRecords.records.size(), 1u);
}

namespace {

// The room in a window after a stand-in for the left panel, the window active and the message box
// holding the keyboard.
class RoomWindowKeysTest : public RoomWindowWiringTest
{
protected:
    void showInWindow(ui::rooms::RoomWidgetController& controller)
    {
        leftPanel = new diduda::FlatButton(&window);
        leftPanel->setObjectName(QStringLiteral("LeftPanelStandIn"));
        // Reached by Tab but not by a click, so it can be the stop where the walk leaves the room.
        leftPanel->setFocusPolicy(Qt::TabFocus);
        auto* row = new QHBoxLayout(&window);
        row->addWidget(leftPanel);
        // The layout makes the room a child of `window`; the stretch of 1 gives the room the spare
        // width.
        row->addWidget(controller.widget(), 1);
        window.resize(ui::helpers::dpiScaledSize(QSize(1250, 682)));
        window.show();
        QApplication::setActiveWindow(&window);
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    }

    // Class and object name for the failure texts, which then list the stops of a walk in order.
    static QString stopName(QWidget* w)
    {
        return w ? QString::fromLatin1(w->metaObject()->className()) + QLatin1Char('/') + w->objectName()
                 : QStringLiteral("(none)");
    }
    // A stop shows where the keys go: a field its caret, anything else its ring.
    static bool showsTheFocus(QWidget* w)
    {
        // Text fields are known by taking input methods; they show a caret and need no ring.
        if (w->testAttribute(Qt::WA_InputMethodEnabled))
            return true;
        // A ring may exist but be hidden, so only a visible one counts.
        for (auto* ring : w->findChildren<diduda::FocusFrame*>()) {
            if (ring->isVisible())
                return true;
        }
        return false;
    }

    QWidget window;
    diduda::FlatButton* leftPanel = nullptr;
};

// Tab in the message box types nothing and goes on; every stop after it shows the focus, and the
// walk leaves the room for the left panel.
TEST_F(RoomWindowKeysTest, TabFromTheMessageBoxLeavesTheRoomOverStopsThatShowTheFocus)
{
    auto s = makeSession();
    s->setSelected(true);
    auto controller = hostedController(s);
    // 600000 ms are ten minutes: the walkthrough cannot come during the test and take the
    // keyboard.
    controller->howToController()->setDelay(600000);
    ASSERT_NO_FATAL_FAILURE(showInWindow(*controller));
    join(*s);
    auto* box
        = controller->roomWidget()->findChild<ui::controls::EmojiTextEdit*>(QStringLiteral("RoomEditField"));
    ASSERT_TRUE(box);
    QTRY_VERIFY(box->isVisible() && box->isEnabled());
    box->setFocus(Qt::OtherFocusReason);
    ASSERT_TRUE(box->hasFocus());
    // With text in the box, a Tab that was typed instead of moving on would change "hi".
    QTest::keyClicks(box, QStringLiteral("hi"));

    QStringList walk;
    // At most 20 steps, so a focus that runs in a circle ends in a failure with the walk printed
    // and not in an endless loop.
    for (int i = 0; i < 20 && QApplication::focusWidget() != leftPanel; ++i) {
        // Each Tab goes to whatever has the focus now, as a keyboard does, and not to the box
        // again.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QWidget* focused = QApplication::focusWidget();
        ASSERT_TRUE(focused);
        walk << stopName(focused);
        EXPECT_TRUE(showsTheFocus(focused)) << stopName(focused).toStdString();
    }
    EXPECT_EQ(QApplication::focusWidget(), leftPanel) << walk.join(QLatin1Char(' ')).toStdString();
    EXPECT_EQ(box->toPlainText(), QStringLiteral("hi"));
    // Shift+Tab goes back the same way, into the box.
    for (int i = 0; i < 20 && QApplication::focusWidget() != box; ++i)
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
    // Backwards the same bound applies; reaching the box shows that no stop keeps the focus to
    // itself.
    EXPECT_EQ(QApplication::focusWidget(), box);
    EXPECT_EQ(box->toPlainText(), QStringLiteral("hi"));
}

// The muted-audio card's Dismiss is the Tab stop after where the keyboard was (the message box
// here), ringed when reached; Tab goes on from it as from the box, Shift+Tab comes back both ways,
// and Space on it closes the card with the keyboard back in the box.
TEST_F(RoomWindowKeysTest, TabReachesTheMutedCardsDismissRingedAndGoesOn)
{
    settings.muteOnJoin = true;
    settings.mutedNoticeAllowed = true;
    auto s = makeSession();
    s->setSelected(true);
    auto controller = hostedController(s);
    controller->howToController()->setDelay(600000);
    ASSERT_NO_FATAL_FAILURE(showInWindow(*controller));
    join(*s);
    // A guarded pointer, because the card deletes itself after Space; the test then waits for it
    // to become null.
    QPointer<ui::rooms::MutedPopUp> card = controller->roomWidget()->findChild<ui::rooms::MutedPopUp*>();
    ASSERT_TRUE(card);
    QTRY_VERIFY(card->isVisible());
    auto* box
        = controller->roomWidget()->findChild<ui::controls::EmojiTextEdit*>(QStringLiteral("RoomEditField"));
    ASSERT_TRUE(box);
    QTRY_VERIFY(box->isVisible() && box->isEnabled());
    box->setFocus(Qt::OtherFocusReason);
    QWidget* dismiss = card->content()->dismissButton;
    // Shift+Tab arrives as the key Backtab with Shift held, so both go together here.
    const auto tab = [](Qt::Key key) {
        QTest::keyClick(
            QApplication::focusWidget(), key, key == Qt::Key_Backtab ? Qt::ShiftModifier : Qt::NoModifier);
    };

    tab(Qt::Key_Tab);
    // The card is a window of its own, so the keyboard has to change windows, which takes some
    // turns of the event loop.
    QTRY_COMPARE(QApplication::focusWidget(), dismiss);
    EXPECT_TRUE(showsTheFocus(dismiss));
    EXPECT_TRUE(box->toPlainText().isEmpty());
    tab(Qt::Key_Backtab);
    QTRY_COMPARE(QApplication::focusWidget(), box);
    tab(Qt::Key_Tab);
    QTRY_COMPARE(QApplication::focusWidget(), dismiss);
    tab(Qt::Key_Tab);
    // Going on must lead back into the room's window, to a stop other than the box; otherwise Tab
    // would only swing between box and card.
    QTRY_VERIFY(QApplication::focusWidget() && QApplication::focusWidget()->window() == &window
        && QApplication::focusWidget() != box);
    QWidget* afterBox = QApplication::focusWidget();
    EXPECT_TRUE(showsTheFocus(afterBox)) << stopName(afterBox).toStdString();
    tab(Qt::Key_Backtab);
    // Coming from the other side, Shift+Tab has to pass the card too, not jump over it to the box.
    QTRY_COMPARE(QApplication::focusWidget(), dismiss);
    EXPECT_TRUE(showsTheFocus(dismiss));

    QSignalSpy closed(controller.get(), &ui::rooms::RoomWidgetController::mutedPopUpClosed);
    QTest::keyClick(dismiss, Qt::Key_Space);
    // The controller reports the closing during the key's handling; the card's deletion and the
    // return of the keyboard follow later and are waited for.
    EXPECT_EQ(closed.count(), 1);
    QTRY_VERIFY(!card);
    QTRY_COMPARE(QApplication::activeWindow(), &window);
    QTRY_COMPARE(QApplication::focusWidget(), box);
}

// The muted-audio card takes no focus: Escape typed in the room (in the message box here) works its
// Dismiss, leaves the typed line alone, and lets the walkthrough come.
TEST_F(RoomWindowKeysTest, EscapeInTheRoomDismissesTheMutedCardAndTheWalkthroughFollows)
{
    settings.muteOnJoin = true;
    settings.mutedNoticeAllowed = true;
    auto s = makeSession();
    s->setSelected(true);
    auto controller = hostedController(s);
    controller->howToController()->setDelay(0);
    // A short pause after input, 50 ms, since this test types and the walkthrough waits for quiet.
    controller->howToController()->setInputPause(50);
    ASSERT_NO_FATAL_FAILURE(showInWindow(*controller));
    join(*s);
    // Leaves out finished cards, which may still be in the list while they go.
    auto walkthroughs = [] {
        int n = 0;
        for (auto* layered : ui::zez::LayeredWidget::allLayeredWidgets())
            n += qobject_cast<ui::rooms::HowToWidget*>(layered) && !layered->isFinished() ? 1 : 0;
        return n;
    };
    QPointer<ui::rooms::MutedPopUp> card = controller->roomWidget()->findChild<ui::rooms::MutedPopUp*>();
    ASSERT_TRUE(card);
    QTRY_VERIFY(card->isVisible());
    auto* box
        = controller->roomWidget()->findChild<ui::controls::EmojiTextEdit*>(QStringLiteral("RoomEditField"));
    ASSERT_TRUE(box);
    box->setFocus(Qt::OtherFocusReason);
    QTest::keyClicks(box, QStringLiteral("hi"));
    // The walkthrough is due now, but both the card and the written line keep it away.
    ASSERT_TRUE(QTest::qWaitFor([&] { return controller->howToController()->isHowToPending(); }, 5000));
    EXPECT_EQ(walkthroughs(), 0);

    // Escape in another window leaves the card.
    QWidget other;
    auto* otherField = new QLineEdit(&other);
    other.show();
    QTest::keyClick(otherField, Qt::Key_Escape);
    EXPECT_TRUE(controller->isMutedPopUpOpen());
    other.hide();
    // The keyboard goes back to the room's window before the Escape that counts.
    QApplication::setActiveWindow(&window);

    QSignalSpy closed(controller.get(), &ui::rooms::RoomWidgetController::mutedPopUpClosed);
    QTest::keyClick(box, Qt::Key_Escape);
    EXPECT_EQ(closed.count(), 1);
    EXPECT_FALSE(controller->isMutedPopUpOpen());
    // Escape normally clears the line in the box. While the card is open the key belongs to the
    // card, so "hi" must remain.
    EXPECT_EQ(box->toPlainText(), QStringLiteral("hi"));
    QTRY_VERIFY(!card);
    // A line left in the box holds the walkthrough back; once the box is emptied it comes.
    QTest::keyClick(box, Qt::Key_Backspace);
    // Two characters were typed, so two deletions empty the box.
    QTest::keyClick(box, Qt::Key_Backspace);
    ASSERT_TRUE(QTest::qWaitFor([&] { return walkthroughs() == 1; }, 5000));
    // With the card gone, Escape in the box is the box's again (it clears the line).
    for (auto* layered : ui::zez::LayeredWidget::allLayeredWidgets())
        delete layered;
    box->setFocus(Qt::OtherFocusReason);
    // The same key in the same box, now without a card: this time it clears the line, which shows
    // that the room takes Escape only while the card is up.
    QTest::keyClicks(box, QStringLiteral("hi"));
    QTest::keyClick(box, Qt::Key_Escape);
    EXPECT_TRUE(box->toPlainText().isEmpty());
}

} // namespace

// In the room's own window (multi-window mode) the keys reach the message box, its gift and emoji
// buttons, the microphone's menu and the top panel's buttons, each showing the focus, and come
// round to the box again.
TEST_F(RoomWindowKeysTest, InItsOwnWindowTabReachesTheBoxItsButtonsTheMicAndTheTopPanel)
{
    auto s = makeSession();
    s->setSelected(true);
    auto controller = hostedController(s);
    controller->howToController()->setDelay(600000);
    join(*s);
    // Detached after the join, so the room moves as a whole into the window whose Tab order is
    // walked here.
    controller->detach();
    QWidget* window = controller->window();
    ASSERT_TRUE(window && window != controller->widget());
    window->show();
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    auto* box = window->findChild<ui::controls::EmojiTextEdit*>(QStringLiteral("RoomEditField"));
    ASSERT_TRUE(box);
    QTRY_VERIFY(box->isVisible() && box->isEnabled());
    box->setFocus(Qt::OtherFocusReason);
    ASSERT_TRUE(box->hasFocus());

    QStringList reached;
    // Up to 40 stops for a full round. The loop normally ends when the box has the focus again;
    // the check after it fails if it does not.
    for (int i = 0; i < 40; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QWidget* focused = QApplication::focusWidget();
        ASSERT_TRUE(focused);
        // Fatal, because once the keys are in another window the rest of the walk would say
        // nothing about this one.
        ASSERT_EQ(focused->window(), window) << "the keys stay in the room's window";
        EXPECT_TRUE(showsTheFocus(focused)) << stopName(focused).toStdString();
        if (focused == box)
            break;
        reached << focused->objectName();
    }
    EXPECT_EQ(QApplication::focusWidget(), box) << reached.join(QLatin1Char(' ')).toStdString();
    // These controls must be among the stops; their order and further stops between them are left
    // open.
    for (const char* name : { "RoomEditSendGiftButton", "RoomEditEmojiButton", "MicButton_Menu",
             "Room_Top_ShareButton", "Room_Top_GiftButton", "Room_Top_MenuButton" })
        EXPECT_TRUE(reached.contains(QLatin1String(name)))
            << name << ": " << reached.join(QLatin1Char(' ')).toStdString();
}

namespace {

// The room in its own window on an X server with no window manager, every new window placed by the
// program's one placement.
class RoomWindowOnBareDisplay : public RoomWindowWiringTest
{
protected:
    // Skipped in an ordinary run; the tests below start this program again under Xvfb, and there
    // the body runs.
    void SetUp() override
    {
        if (!testsupport::onXDisplay())
            GTEST_SKIP() << "needs a display (run again under Xvfb by RoomWindowBareDisplay.UnderXvfb*)";
        diduda::placeEveryNewWindow();
    }
    // Switches the program-wide placement off again. It also runs when SetUp() skipped, where
    // nothing was switched on.
    void TearDown() override { diduda::placeEveryNewWindow(false); }
};

} // namespace

// Runs the tests matching the filter in a second process on a virtual display and passes only if
// they pass there.
TEST(RoomWindowBareDisplay, UnderXvfbAtScaleOne)
{
    testsupport::XvfbRerun rerun { QStringLiteral("1920x1080x24"),
        QStringLiteral("RoomWindowOnBareDisplay.*"), 1, 90,
        QStringLiteral("the room's own window without a window manager") };
    testsupport::expectPassesUnderXvfb(rerun);
}

TEST(RoomWindowBareDisplay, UnderXvfbAtScaleTwo)
{
    // Twice the pixels at twice the scale: 3840 x 2160 divided by 2 is 1920 x 1080 again, so the
    // room has the same space as in the test before and only the scaling differs.
    testsupport::XvfbRerun rerun { QStringLiteral("3840x2160x24"),
        QStringLiteral("RoomWindowOnBareDisplay.*"), 1, 90,
        QStringLiteral("the room's own window without a window manager, scaled twice") };
    rerun.scaleFactor = QStringLiteral("2");
    testsupport::expectPassesUnderXvfb(rerun);
}

// Windows of their own opened after the room's window (Settings, the Room Browser, a conversation)
// leave the room's name row, its top panel and its message box in sight.
TEST_F(RoomWindowOnBareDisplay, ANewWindowLeavesTheRoomsHeaderTopPanelAndMessageBoxInSight)
{
    auto s = makeSession();
    s->setSelected(true);
    auto controller = hostedController(s);
    controller->howToController()->setDelay(600000);
    join(*s);
    controller->detach();
    QWidget* room = controller->window();
    ASSERT_TRUE(room && room != controller->widget());
    // The frame is read below, so the window must be on the display first.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(room));
    auto* topPanel = room->findChild<ui::rooms::RoomTopPanelWidget*>();
    auto* box = room->findChild<ui::controls::EmojiTextEdit*>(QStringLiteral("RoomEditField"));
    ASSERT_TRUE(topPanel && box);
    QTRY_VERIFY(topPanel->isVisible() && box->isVisible());
    // Climbs from the box to the widget that is a direct child of the chat area: the whole row
    // with its buttons is to stay visible, not just the text field.
    QWidget* boxRow = box->parentWidget();
    while (boxRow && boxRow->parentWidget()
        && !qobject_cast<ui::rooms::ChatlogAreaWidget*>(boxRow->parentWidget()))
        boxRow = boxRow->parentWidget();
    ASSERT_TRUE(boxRow);
    // Taken before other windows open; each round compares against it to see that the room has not
    // moved.
    const QRect roomFrame = room->frameGeometry();
    // The top panel's distance from the window's upper edge is the height of the name row above
    // it.
    const int header = topPanel->mapTo(room, QPoint()).y();
    // Different shapes, since a free place for a small window may not do for a wide or a high one.
    for (const QSize size : { QSize(560, 380), QSize(720, 440), QSize(900, 400) }) {
        SCOPED_TRACE(QStringLiteral("%1x%2").arg(size.width()).arg(size.height()).toStdString());
        QWidget other;
        other.setWindowTitle(QStringLiteral("Settings"));
        other.resize(size);
        other.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&other));
        // Placed at its first showing, before it is mapped.
        const QRect frame = other.frameGeometry();
        const QRect headerStrip(roomFrame.topLeft(), QSize(roomFrame.width(), header));
        // Measures how much of the named parts the new window's frame covers; the helper also
        // names them for the failure text.
        const testsupport::PartsHidden hidden
            = testsupport::partsHiddenBy(frame, { { "top panel", topPanel }, { "message box", boxRow } });
        EXPECT_FALSE(frame.intersects(headerStrip))
            << "over the room's header at " << frame.x() << "," << frame.y();
        EXPECT_EQ(hidden.area, 0) << hidden.which.toStdString() << "hidden by a window at " << frame.x()
                                  << "," << frame.y() << "; the room at " << roomFrame.x() << ","
                                  << roomFrame.y() << " " << roomFrame.width() << "x" << roomFrame.height();
        EXPECT_EQ(room->frameGeometry(), roomFrame) << "the room's window stays where it opened";
        // Hidden before the next size is tried, so it takes no place on the screen.
        other.hide();
    }
}

namespace {

// The card a widget lies in: a coach card or a card on a window's layer.
QWidget* unaskedCardOf(QWidget* widget)
{
    // Starts at the widget itself and goes up, so the nearest card is returned, and null for a
    // widget outside any card or for a null pointer.
    for (QWidget* w = widget; w; w = w->parentWidget()) {
        if (qobject_cast<ui::widgets::CoachPopupWidget*>(w) || qobject_cast<ui::zez::LayeredWidget*>(w))
            return w;
    }
    return nullptr;
}

// The cards nobody asked for (the coach cards of the room, the walkthrough, a card of the
// service) due while the user works in the room, on a real display, with the display's own keys
// and clicks: none opens over a line being written, none takes a click or a key meant for the
// room beneath it, and the typed line stays.
class UnaskedCardsOnDisplay : public RoomWidgetControllerTest
{
protected:
    void SetUp() override
    {
        if (!testsupport::onXDisplay())
            GTEST_SKIP() << "needs a display (run again by UnaskedCards.UnderXvfb*)";
        // Input is made by an external tool, so that it takes the same way as a real mouse and
        // keyboard, through the display. Without the tool the tests cannot say anything.
        if (QStandardPaths::findExecutable(QStringLiteral("xdotool")).isEmpty())
            GTEST_SKIP() << "xdotool is not installed: the display's own input left unchecked";
        // The test main started the manager asked for (the run ends where it did not come up).
        if (!qEnvironmentVariableIsEmpty("BREVONT_TEST_WINDOW_MANAGER"))
            ASSERT_TRUE(diduda::base::windowManagerRunning());
        testsupport::registerBundledFonts();
        // The program's own floor, not the tests' none.
        ui::zez::UserAttention::setMinimumQuiet(2000);
    }

    // The display's pointer and keys, as the user's hand gives them.
    static void xdotool(const QStringList& arguments)
    {
        // execute() waits until the tool has ended, but the events reach the program later through
        // the display, so callers wait for their effect.
        ASSERT_EQ(QProcess::execute(QStringLiteral("xdotool"), arguments), 0)
            << qPrintable(arguments.join(' '));
    }
    // Qt counts in scaled units and the display in pixels: at scale 2 the point (100, 50) is (200,
    // 100) for the tool.
    static QPoint devicePoint(const QPoint& global)
    {
        return global * QGuiApplication::primaryScreen()->devicePixelRatio();
    }
    static void clickAt(const QPoint& global)
    {
        const QPoint at = devicePoint(global);
        xdotool({ QStringLiteral("mousemove"), QString::number(at.x()), QString::number(at.y()),
            QStringLiteral("click"), QStringLiteral("1") });
    }

    // Gives the card the user sees now, coach cards before layered ones. A layered card that is
    // finished but still going away does not count.
    static QWidget* cardOnScreen()
    {
        for (QWidget* top : QApplication::topLevelWidgets()) {
            for (auto* coach : top->findChildren<ui::widgets::CoachPopupWidget*>()) {
                if (coach->isVisible())
                    return coach;
            }
        }
        for (ui::zez::LayeredWidget* card : ui::zez::LayeredWidget::allLayeredWidgets()) {
            if (card->isVisible() && !card->isFinished())
                return card;
        }
        return nullptr;
    }

    // The whole run in one method: typing, clicks with a line in the box, clicks while cards come,
    // keys while a card comes, and push-to-talk under the walkthrough.
    void measure();
};

// Every press the display delivers, and the card (if any) it went to.
class PressLog : public QObject
{
public:
    // Installed on the application object, so it sees the events of every widget before the widget
    // does.
    PressLog() { qApp->installEventFilter(this); }
    ~PressLog() override { qApp->removeEventFilter(this); }
    // Guarded pointers, because the press itself may close a card or delete its receiver before
    // the test reads the entry.
    struct Press
    {
        QPointer<QWidget> receiver;
        QPointer<QWidget> card;
    };
    QVector<Press> presses;

protected:
    // Compared by address and not read through. An address alone is not enough, since a later
    // event may lie at the same place; the time stamp tells the two apart.
    const QEvent* lastPress = nullptr;
    ulong lastStamp = 0;

    // Notes the press and passes it on unchanged, so the log does not influence what the click
    // does.
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // Each press once, where it first lands (one a widget ignores goes on to its parents); also
        // one the program passes on to the widget beneath a card.
        if (event->type() == QEvent::MouseButtonPress && watched->isWidgetType()
            && (event != lastPress || static_cast<QMouseEvent*>(event)->timestamp() != lastStamp)) {
            lastPress = event;
            lastStamp = static_cast<QMouseEvent*>(event)->timestamp();
            auto* widget = static_cast<QWidget*>(watched);
            presses.append(Press { widget, unaskedCardOf(widget) });
        }
        return QObject::eventFilter(watched, event);
    }
};

void UnaskedCardsOnDisplay::measure()
{
    auto s = makeSession();
    auto controller = makeController(s);
    // The walkthrough's own delay, short here; it counts from the last input.
    controller->howToController()->setDelay(500);
    join(*s);
    QWidget* room = controller->window();
    room->resize(1050, 682);
    // A fixed place near the upper left corner keeps the room on the smaller of the two screens as
    // well.
    room->move(20, 20);
    room->show();
    room->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(room));
    auto* box = controller->roomWidget()->findChild<QTextEdit*>(QStringLiteral("RoomEditField"));
    ASSERT_TRUE(box);

    // Due as the user works: the room's coach cards (their 3 s pause), the walkthrough and a card
    // of the service.
    ui::CoachPopupManager hints(room->window(), nullptr, { &settings, nullptr });
    ui::CoachPopupInfoFromRoomWidget* anchors = controller->coachPopupInfo();
    // Five coach cards in a row: enough of them for the later part, which needs several cards to
    // come while it clicks.
    hints.showSequence({ anchors->chatlogAnchor(), anchors->memberListAnchor(), anchors->talkingNowAnchor(),
        anchors->toggleAudioButtonAnchor(), anchors->toggleVideoButtonAnchor() });
    QObject serviceOwner;
    // The service's card is not shown here but asked for: the function runs when a slot is given,
    // builds the card and returns it. It copies the `room` pointer, so the room must live on.
    ui::zez::UserAttention::instance()->requestSlot(&serviceOwner, 0, [room]() -> QWidget* {
        auto* card = new ui::zez::ZezInfoMessage;
        // Marked before it is shown, so it is treated as a card nobody asked for.
        card->setComesUnasked(true);
        card->setText(QStringLiteral("Welcome to the Lounge."));
        card->showOver(room);
        return card;
    });

    // A line typed on the display's keyboard, and every card's delay let pass.
    clickAt(box->mapToGlobal(box->rect().center()));
    QTRY_VERIFY(box->hasFocus());
    xdotool({ QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("30"),
        QStringLiteral("half a line") });
    QTRY_COMPARE(box->toPlainText(), QStringLiteral("half a line"));
    QElapsedTimer waited;
    waited.start();
    // Four seconds are more than the coach cards' 3 s, the walkthrough's 500 ms and the service's
    // delay of 0, so each card is due meanwhile. Looking every 100 ms also catches one that shows
    // briefly.
    while (waited.elapsed() < 4000) {
        ASSERT_EQ(cardOnScreen(), nullptr) << "a card over a line being written";
        QTest::qWait(100);
    }

    // Thirty clicks at the room's controls, the line still there: nothing comes between.
    QRandomGenerator random(87);
    QWidget* roomWidget = controller->roomWidget();
    // Draws points until one hits a child that is not itself a button. Points where childAt()
    // finds nothing are drawn again as well.
    const auto randomSpot = [&] {
        for (;;) {
            const QPoint at(random.bounded(roomWidget->width()), random.bounded(roomWidget->height()));
            QWidget* aimed = roomWidget->childAt(at);
            // The controls that open windows or leave the room are not the ones tried here.
            if (aimed && !qobject_cast<QAbstractButton*>(aimed) && !qobject_cast<diduda::BaseButton*>(aimed))
                return roomWidget->mapToGlobal(at);
        }
    };
    // Made after the click into the box, so the counts start with the clicks that are examined.
    PressLog log;
    // Notes what lies under the pointer before clicking, waits for the press to arrive and
    // compares. A press on a card is fine only if that same card was there when the click was
    // aimed.
    const auto clickAimed = [&](const QPoint& at) {
        QWidget* aimed = QApplication::widgetAt(at);
        const int before = log.presses.size();
        clickAt(at);
        // The press comes back through the display, so a growing log is the sign that it was
        // delivered.
        ASSERT_TRUE(QTest::qWaitFor([&] { return log.presses.size() > before; }, 5000))
            << "the click arrived";
        const PressLog::Press& press = log.presses.last();
        ASSERT_TRUE(press.receiver);
        EXPECT_TRUE(!press.card || press.card == unaskedCardOf(aimed))
            << "a click aimed at " << (aimed ? aimed->metaObject()->className() : "nothing")
            << " reached the card " << press.card->metaObject()->className();
        // A menu a click opened goes again.
        if (QApplication::activePopupWidget())
            xdotool({ QStringLiteral("key"), QStringLiteral("Escape") });
    };
    for (int i = 0; i < 15; ++i) {
        clickAimed(randomSpot());
        // Pauses from 100 to just under 1200 ms, so the clicks do not fall into one rhythm with
        // the cards' delays.
        QTest::qWait(int(random.bounded(100, 1200)));
    }
    EXPECT_EQ(cardOnScreen(), nullptr) << "the line still holds every card back";
    // The clicks have changed nothing in the text either.
    EXPECT_EQ(box->toPlainText(), QStringLiteral("half a line"));

    // The line sent: the cards come, one at a time. Half the clicks land as a card appears, aimed
    // before it came; none reaches it.
    box->setFocus();
    xdotool({ QStringLiteral("key"), QStringLiteral("Return") });
    QTRY_VERIFY(box->toPlainText().isEmpty());
    int cardsSeen = 0;
    int freshHits = 0;
    qint64 slowestFresh = 0;
    for (int i = 0; i < 15; ++i) {
        const QPoint at = randomSpot();
        QWidget* before = cardOnScreen();
        // Even rounds, 8 of the 15, wait for a new card and click on it at once; odd rounds click
        // at a random spot as before.
        if (i % 2 == 0) {
            // A card comes; a click already on its way lands on it in its first moments, on its
            // button, aimed at what lay there before.
            if (QTest::qWaitFor([&] { return cardOnScreen() && cardOnScreen() != before; }, 8000)) {
                QElapsedTimer sinceCard;
                sinceCard.start();
                ++cardsSeen;
                QWidget* card = cardOnScreen();
                // Aims at the card's button if it has a visible one, the place where a stray click
                // would do harm, otherwise at the card's middle.
                auto* button = card->findChild<diduda::FlatButton*>();
                const QPoint spot = button && button->isVisible()
                    ? button->mapToGlobal(button->rect().center())
                    : card->mapToGlobal(card->rect().center());
                // Found by position within the room, so it is the control beneath even though the
                // card covers it.
                QWidget* aimed = roomWidget->childAt(roomWidget->mapFromGlobal(spot));
                const int count = log.presses.size();
                clickAt(spot);
                ASSERT_TRUE(QTest::qWaitFor([&] { return log.presses.size() > count; }, 5000));
                // Read after the press was logged, so it is an upper limit for the time the click
                // landed after the card was noticed.
                const qint64 landedAfter = sinceCard.elapsed();
                const PressLog::Press& press = log.presses.last();
                // The rule covers just the first moments of a card. On a slow machine the click
                // may arrive later; then it rightly belongs to the card and is not judged.
                if (landedAfter < ui::zez::UserAttention::kFreshCardMs) {
                    ++freshHits;
                    slowestFresh = std::max(slowestFresh, landedAfter);
                    EXPECT_EQ(press.card, nullptr) << "a click as a " << card->metaObject()->className()
                                                   << " came reached it, " << landedAfter << " ms after";
                    // The press may be logged at the control itself, at a child or at a parent of
                    // it, so any of these relations is accepted as "beneath".
                    EXPECT_TRUE(press.receiver && aimed
                        && (press.receiver == aimed || aimed->isAncestorOf(press.receiver)
                            || press.receiver->isAncestorOf(aimed)))
                        << "it went to what lay beneath";
                }
                if (QApplication::activePopupWidget())
                    xdotool({ QStringLiteral("key"), QStringLiteral("Escape") });
            }
        } else {
            clickAimed(at);
        }
        // Whatever is up is answered, so the next may come.
        if (QWidget* card = cardOnScreen()) {
            // Escape is sent only after the card's first moments, for during them the key would go
            // to the room.
            QTRY_VERIFY(!ui::zez::UserAttention::instance()->isFresh(card));
            xdotool({ QStringLiteral("key"), QStringLiteral("Escape") });
        }
    }
    // Without these lower limits the loop could pass with no card, or no early click, ever having
    // been seen.
    EXPECT_GE(cardsSeen, 3) << "cards came while the room was clicked";
    // Put into the test report, so it can be seen how much a passing run has really examined.
    RecordProperty("cardsSeen", cardsSeen);
    RecordProperty("clicksOnAFreshCard", freshHits);
    EXPECT_GE(freshHits, 2) << "clicks landed on cards in their first moments";
    qInfo() << "cards seen" << cardsSeen << "clicks on a card in its first moments" << freshHits
            << "the latest" << slowestFresh << "ms after it came";

    // Keys typed as a card appears go on into the message box.
    clickAt(box->mapToGlobal(box->rect().center()));
    QTRY_VERIFY(box->hasFocus());
    // A new sequence with an empty box, so the first card may come while the box has the keyboard.
    hints.showSequence({ anchors->chatlogAnchor(), anchors->memberListAnchor() });
    if (QTest::qWaitFor([&] { return cardOnScreen() != nullptr; }, 8000)) {
        xdotool({ QStringLiteral("type"), QStringLiteral("ok") });
        // Both letters must arrive; a card that took the keyboard as it came would swallow the
        // first.
        QTRY_COMPARE(box->toPlainText(), QStringLiteral("ok"));
    }
    hints.hideAll();
    // The screen is cleared first, so that the card found below is the walkthrough.
    QTRY_VERIFY(cardOnScreen() == nullptr);

    // The walkthrough up over the room (its own layer window where a compositor runs): the
    // push-to-talk key held on the display's keyboard still talks.
    hotkey->setHotkey(int(Qt::CTRL) | Qt::Key_Control);
    controller->howToController()->showHowTo(roomWidget);
    QTRY_VERIFY(cardOnScreen() && !ui::zez::UserAttention::instance()->isFresh(cardOnScreen()));
    // Armed as well as settled: from then on the card handles keys itself, the harder case for the
    // hotkey.
    QTRY_VERIFY(qobject_cast<ui::zez::LayeredWidget*>(cardOnScreen())->isArmed());
    gateway->calls.clear();
    // The key stays down on the display until the separate keyup, as the lone modifier has to be
    // held for a moment.
    xdotool({ QStringLiteral("keydown"), QStringLiteral("ctrl") });
    // Not fatal, so that the keyup below is sent in any case and Ctrl does not stay pressed on the
    // display.
    EXPECT_TRUE(QTest::qWaitFor([&] { return micCalls().size() == 1; }, 5000)) << "talks";
    xdotool({ QStringLiteral("keyup"), QStringLiteral("ctrl") });
    EXPECT_TRUE(QTest::qWaitFor([&] { return micCalls().size() == 2; }, 5000)) << "stops";
    EXPECT_EQ(micCalls(), (QStringList { "audioToggleMic(1,88)", "audioToggleMic(0,88)" }));
}

TEST_F(UnaskedCardsOnDisplay, NoClickReachesACardItWasNotAimedAtAndTheLineStays)
{
    measure();
}

// On a bare display, and under a window manager, which places, frames and activates the windows
// itself, with a compositing manager, under which a card's layer is a window of its own.
void expectUnaskedCardsPassOnADisplay(const char* scale, bool windowManager)
{
    // Returns from this helper only; the tests that call it do nothing afterwards, so they count
    // as skipped.
    if (windowManager && QStandardPaths::findExecutable(QStringLiteral("openbox")).isEmpty())
        GTEST_SKIP() << "openbox is not installed";
    // The test main of the second run starts them.
    if (windowManager)
        qputenv("BREVONT_TEST_WINDOW_MANAGER",
            QStandardPaths::findExecutable(QStringLiteral("xcompmgr")).isEmpty() ? "openbox" : "openbox+xcompmgr");
    // 2560 x 1600 at scale 2 offers the same space as 1280 x 800 unscaled. `*scale` is the first
    // character, which is zero for the empty text and so picks the smaller screen.
    testsupport::XvfbRerun rerun { QString::fromLatin1(*scale ? "2560x1600x24" : "1280x800x24"),
        QStringLiteral("UnaskedCardsOnDisplay.*"), 1, 240,
        windowManager ? QStringLiteral("unasked cards under the display's own clicks and a window manager")
                      : QStringLiteral("unasked cards under the display's own clicks") };
    rerun.scaleFactor = QString::fromLatin1(scale);
    testsupport::expectPassesUnderXvfb(rerun);
    // Child processes inherit the environment, so the variable is removed before another test
    // starts a run without a window manager.
    qunsetenv("BREVONT_TEST_WINDOW_MANAGER");
}

TEST(UnaskedCards, UnderXvfbAtScaleOne)
{
    expectUnaskedCardsPassOnADisplay("", false);
}

TEST(UnaskedCards, UnderXvfbAtScaleTwo)
{
    expectUnaskedCardsPassOnADisplay("2", false);
}

TEST(UnaskedCards, UnderXvfbWithAWindowManager)
{
    expectUnaskedCardsPassOnADisplay("", true);
}

TEST(UnaskedCards, UnderXvfbWithAWindowManagerAtScaleTwo)
{
    expectUnaskedCardsPassOnADisplay("2", true);
}

} // namespace
