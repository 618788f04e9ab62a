#include "ui/im/ImWidgetManager.h"
#include "support/DesktopScreenArea.h"
#include "support/FakeTaskbarManager.h"
#include "support/LocalPipe.h"
#include "support/RecordingSoundPlayer.h"
#include "support/ShellServices.h"
#include "support/WorldIds.h"

#include "core/BlockedUsers.h"
#include "core/IZul.h"
#include "core/chatlog/ChatlogUserInfo.h"
#include "core/chatlog/messages/Gift.h"
#include "core/chatlog/messages/MsgCast.h"
#include "core/chatlog/messages/Text.h"
#include "core/helpers/UserInfoQuery.h"
#include "core/im/Manager.h"
#include "core/managers/ZulManager.h"
#include "core/session/MyUserInfo.h"
#include "diduda/WindowPlacement.h"
#include "domain/session/MyUserInfoData.h"
#include "tests/core/session/FakeSessionSettings.h"
#include "ui/gifts/GiftStoreController.h"
#include "ui/gifts/GiftStorePages.h"
#include "ui/im/ImInteractor.h"
#include "ui/sliders/Manager.h"
#include "ui/sounds/Sounds.h"

#include "ui/im/ImNotificationFilter.h"
#include "ui/im/ImWidgetContextMenu.h"
#include "ui/im/ImWidgetController.h"
#include "ui/im/ImWidgetDataStorage.h"
#include "ui/im/ImWidgetTopPanel.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QHBoxLayout>
#include <QPointer>
#include <QSignalSpy>
#include <QTest>
#include <QWidget>

namespace {

// The area holds the docked conversation and the docked console side by side, each made when one is
// first shown there (a whole chat view; most runs open none); without a session nothing is bound and
// nothing is found.
TEST(ImWidgetManagerTest, TheAreaMakesItsHostsWhenFirstShownAndFindsNothingUnbound)
{
    testsupport::ShellServices services;
    ui::ImWidgetManager manager(nullptr, nullptr, nullptr, nullptr);
    QWidget* area = manager.widget();
    ASSERT_TRUE(area);
    auto* layout = qobject_cast<QHBoxLayout*>(area->layout());
    ASSERT_TRUE(layout);
    EXPECT_EQ(layout->count(), 0);
    EXPECT_EQ(layout->contentsMargins(), QMargins());
    EXPECT_EQ(layout->spacing(), 0);
    EXPECT_FALSE(manager.attachedPeerUserId().has_value());
    EXPECT_EQ(manager.imWidgetController(7), nullptr);
    EXPECT_FALSE(manager.hasDetachedWindow(7));
    EXPECT_EQ(manager.coachPopupInfo(), nullptr);
    manager.closeAttached();
    manager.hideAttachedConversation();
    EXPECT_EQ(layout->count(), 0);

    // The console first: the conversation's host still goes before it.
    manager.openAttached(1);
    ASSERT_EQ(layout->count(), 1);
    QWidget* consoleHost = layout->itemAt(0)->widget();
    EXPECT_FALSE(consoleHost->isHidden());
    manager.openAttached(7);
    ASSERT_EQ(layout->count(), 2);
    QWidget* imHost = layout->itemAt(0)->widget();
    EXPECT_EQ(layout->itemAt(1)->widget(), consoleHost);
    EXPECT_FALSE(imHost->isHidden());
    EXPECT_TRUE(consoleHost->isHidden());
    EXPECT_NE(manager.coachPopupInfo(), nullptr);
    manager.openAttached(1);
    EXPECT_EQ(layout->count(), 2);

    // An unknown peer gets no window of its own.
    manager.openDetached(4242);
    EXPECT_FALSE(manager.hasDetachedWindow(4242));
}

// Sign-out empties the per-peer window data and the mute set.
TEST(ImWidgetManagerTest, SigningOutEmptiesTheStorageAndTheMuteSet)
{
    testsupport::ShellServices services;
    ui::ImWidgetManager manager(nullptr, nullptr, nullptr, nullptr);
    ui::im::ImWidgetData data;
    data.text = QStringLiteral("draft");
    manager.dataStorage()->setData(5, data);
    manager.notificationFilter()->muteUser(5);

    services.signOut();
    EXPECT_TRUE(manager.dataStorage()->data(5).text.isEmpty());
    EXPECT_TRUE(manager.notificationFilter()->isNotificationAllowed(5));
}

} // namespace

namespace {

using brevont::domain::UserId;

// Sliders that the test reads back: ids from 1, the texts shown, what went.
class RecordingSliders : public ui::sliders::Manager
{
public:
    int showNotification(const QString& title, const QString& text, const QPixmap&, const QPixmap&) override
    {
        shown[++last] = title + QStringLiteral(": ") + text;
        return last;
    }
    void removeNotification(int sliderId) override { shown.remove(sliderId); }
    bool updateNotification(int sliderId, const QString& text) override
    {
        if (!shown.contains(sliderId))
            return false;
        shown[sliderId] = shown[sliderId].section(QStringLiteral(": "), 0, 0) + QStringLiteral(": ") + text;
        return true;
    }

    QMap<int, QString> shown;
    int last = 0;
};

class NotificationSettings : public testsupport::ShellSettings
{
public:
    bool playSoundIm() const override { return true; }
    bool playSoundReceiveIm() const override { return true; }
    bool notificationSendIm() const override { return sendIm; }
    QByteArray detachedImGeometry() const override { return imGeometry; }
    void setDetachedImGeometry(const QByteArray& bytes) override { imGeometry = bytes; }
    bool sendIm = true;
    QByteArray imGeometry;
};

// The main window's side of the conversation windows: which conversations were asked for.
class RecordingImInteractor : public QObject, public ui::im::ImInteractor
{
public:
    duzi::base::Reply<bool>* openIm(UserId userId, std::optional<int> windowMode) override
    {
        opened << QStringLiteral("%1 %2").arg(userId).arg(windowMode ? QString::number(*windowMode) : "-");
        return nullptr;
    }
    void openSettings(int, bool, bool) override { }
    void startCall(UserId) override { }
    void watchUser(UserId) override { }
    void removeFromRecents(UserId) override { }
    void removeZulWithConfirmation(UserId, QWidget*) override { }
    duzi::base::Reply<bool>* blockUserWithConfirmation(UserId, const QString&, QWidget*) override { return nullptr; }
    duzi::base::Reply<bool>* unblockUserWithConfirmation(UserId, const QString&, QWidget*) override { return nullptr; }
    void joinRoom(const brevont::domain::RoomId&, int) override { }
    void openUrl(const QUrl&) override { }
    void openUrlWithLinkChecker(const QUrl&, QWidget*) override { }
    void openUrlWithLoginKey(const QUrl&) override { }
    QWidget* mainWindow() const override { return nullptr; }

    QStringList opened;
};

class ImWidgetManagerNotifications : public ::testing::Test
{
protected:
    ImWidgetManagerNotifications()
    {
        zuls->addUser(world::bob, QStringLiteral("bob"), core::IZul::Buddy);
        brevont::domain::MyUserInfoData own;
        own.uid = world::alice;
        own.nickname = QStringLiteral("alice");
        emit gateway->myInfoChanged(own);
        ui::sounds::setPlayer(std::make_unique<testsupport::RecordingSoundPlayer>(&sounds));
        ui::sounds::setSettingsRepository(&settings);
        manager.setMainInteractor(&interactor);
    }
    ~ImWidgetManagerNotifications() override
    {
        ui::sounds::setPlayer(nullptr);
        ui::sounds::setSettingsRepository(nullptr);
    }

    QSharedPointer<core::chatlog::messages::Message> text(UserId from, const QString& line) const
    {
        auto sender = std::make_shared<core::chatlog::ChatlogUserInfo>();
        sender->userId = from;
        sender->name = QStringLiteral("user%1").arg(from);
        return core::chatlog::messages::Text::create(
            1, QDateTime::currentDateTime(), line, std::nullopt, std::nullopt, sender, false);
    }

    QSharedPointer<core::chatlog::messages::Message> gift(UserId from, UserId to) const
    {
        auto sender = std::make_shared<core::chatlog::ChatlogUserInfo>();
        sender->userId = from;
        auto receiver = std::make_shared<core::chatlog::ChatlogUserInfo>();
        receiver->userId = to;
        return core::chatlog::messages::Gift::createForUser(2, QDateTime::currentDateTime(),
            brevont::domain::Gift(12), QStringLiteral("Rose"), 0, false, QString(), sender, receiver);
    }

    QVector<int> played() const
    {
        QVector<int> out;
        for (const auto& sound : sounds.played)
            out << sound.sound;
        return out;
    }

    void receive(UserId from, QSharedPointer<core::chatlog::messages::Message> message)
    {
        emit im->messageReceived(from, std::move(message));
    }

    std::shared_ptr<testsupport::RecordingServerGateway> gateway
        = std::make_shared<testsupport::RecordingServerGateway>();
    core::helpers::UserInfoQuery query { nullptr, gateway };
    std::shared_ptr<core::managers::ZulManager> zuls = std::make_shared<core::managers::ZulManager>(gateway, &query);
    std::shared_ptr<core::MyUserInfo> me
        = std::make_shared<core::MyUserInfo>(gateway, std::make_shared<sessiontest::FakeSessionSettings>());
    std::shared_ptr<core::BlockedUsers> blocked = std::make_shared<core::BlockedUsers>(gateway);
    std::shared_ptr<core::im::Manager> im = std::make_shared<core::im::Manager>(
        zuls.get(), me.get(), nullptr, nullptr, nullptr, blocked, nullptr, nullptr, nullptr, gateway);
    NotificationSettings settings;
    testsupport::ShellServices services { [this](core::Core::Services& s) {
        s.applicationSettingsRepository = &settings;
        s.zulManager = zuls;
        s.imManager = im;
        s.myUserInfo = me.get();
        s.blockedUsers = blocked;
    } };
    testsupport::RecordingSoundPlayer::Record sounds;
    testsupport::FakeTaskbarManager taskbar;
    std::shared_ptr<RecordingSliders> sliders = std::make_shared<RecordingSliders>();
    RecordingImInteractor interactor;
    ui::ImWidgetManager manager { &taskbar, nullptr, sliders, nullptr };
};

// A cast's slider shows the words of its markup, which is the service's: it opens no file of this
// computer that the markup's style sheet link names.
TEST_F(ImWidgetManagerNotifications, ACastsSliderOpensNoLocalFileItsMarkupNames)
{
    testsupport::LocalPipe pipe;
    ASSERT_TRUE(pipe.isValid());
    auto cast = QSharedPointer<core::chatlog::messages::MsgCast>::create();
    cast->time = QDateTime::currentDateTime();
    cast->senderId = world::bob;
    cast->senderName = QStringLiteral("Team");
    cast->body = testsupport::castBodyLinkingStyleSheet(pipe.url());
    receive(world::bob, cast);
    EXPECT_FALSE(pipe.openedForReading());
    ASSERT_EQ(sliders->shown.size(), 1);
    EXPECT_TRUE(sliders->shown.first().endsWith(QStringLiteral(": a"))) << sliders->shown.first().toStdString();
}

// A message for a conversation nobody looks at flashes the taskbar, raises the sender's slider and
// plays the message sound; the sender's next message updates that slider in place.
TEST_F(ImWidgetManagerNotifications, AMessageFlashesRaisesOneSliderPerPeerAndPlays)
{
    receive(world::bob, text(world::bob, QStringLiteral("hi")));
    EXPECT_EQ(taskbar.flashes.size(), 1);
    EXPECT_TRUE(taskbar.flashes.value(0).isNull());
    EXPECT_EQ(sliders->shown.values(), QStringList { "bob: hi" });
    EXPECT_EQ(played(), QVector<int> { 0 });

    receive(world::bob, text(world::bob, QStringLiteral("still there?")));
    EXPECT_EQ(sliders->shown.values(), QStringList { "bob: still there?" });
    EXPECT_EQ(sliders->last, 1);

    // The conversation opened elsewhere takes the slider down.
    emit im->imSessionActivated(world::bob);
    EXPECT_TRUE(sliders->shown.isEmpty());
}

TEST_F(ImWidgetManagerNotifications, MutedPeersSwitchedOffTextsAndGiftsAreQuieter)
{
    struct Case
    {
        const char* name;
        bool muted;
        bool sendIm;
        bool isGift;
        UserId giftTo;
        int sliders;
        QVector<int> sounds;
        int flashes;
    };
    const Case cases[] = {
        { "muted peer: flash only", true, true, false, 0, 0, {}, 1 },
        { "texts switched off: sound, no slider", false, false, false, 0, 0, { 0 }, 1 },
        { "gift to another user: silent", false, true, true, world::carol, 0, {}, 1 },
        { "gift to me: its own sound, no slider", false, true, true, world::alice, 0, { 5 }, 1 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        sounds.played.clear();
        taskbar.flashes.clear();
        sliders->shown.clear();
        settings.sendIm = c.sendIm;
        if (c.muted)
            manager.notificationFilter()->muteUser(world::bob);
        else
            manager.notificationFilter()->unmuteUser(world::bob);
        receive(world::bob, c.isGift ? gift(world::bob, c.giftTo) : text(world::bob, QStringLiteral("hi")));
        EXPECT_EQ(sliders->shown.size(), c.sliders);
        EXPECT_EQ(played(), c.sounds);
        EXPECT_EQ(taskbar.flashes.size(), c.flashes);
    }
}

// A slider clicked opens the conversation where it lives; one closed opens nothing. Either way
// the slider is forgotten.
TEST_F(ImWidgetManagerNotifications, ASliderClickOpensTheConversationAClosedOneNothing)
{
    receive(world::bob, text(world::bob, QStringLiteral("hi")));
    emit sliders->notificationActivated(sliders->last, false);
    EXPECT_TRUE(interactor.opened.isEmpty());
    emit sliders->notificationActivated(sliders->last, true);
    EXPECT_TRUE(interactor.opened.isEmpty());

    receive(world::bob, text(world::bob, QStringLiteral("again")));
    emit sliders->notificationActivated(sliders->last, true);
    EXPECT_EQ(interactor.opened, QStringList { QStringLiteral("%1 -").arg(world::bob) });
}

} // namespace

namespace {

// The docked area shows a console in place of the conversation and back; a conversation moved
// to a window of its own leaves the docked area, and coming back closes that window.
// Reports of the docked conversation and of a window of its own reach whoever listens to the
// manager, once each.
TEST_F(ImWidgetManagerNotifications, ReportsOfEveryConversationReachTheManagersListener)
{
    zuls->addUser(world::carol, QStringLiteral("carol"), core::IZul::Buddy);
    manager.openAttached(world::bob);
    QSignalSpy reports(&manager, &ui::ImWidgetManager::reportRequested);
    manager.openDetached(world::carol);
    for (UserId peer : { world::bob, world::carol }) {
        ui::im::ImWidgetController* controller = manager.imWidgetController(peer);
        ASSERT_TRUE(controller) << peer;
        auto* menu = controller->findChild<ui::im::ImWidgetContextMenu*>();
        ASSERT_TRUE(menu);
        emit menu->reportActionTriggered();
    }
    ASSERT_EQ(reports.count(), 2);
    EXPECT_EQ(reports.at(0).at(2).value<UserId>(), world::bob);
    EXPECT_EQ(reports.at(1).at(2).value<UserId>(), world::carol);
}

TEST_F(ImWidgetManagerNotifications, ConversationsMoveBetweenTheAreaAndTheirWindows)
{
    zuls->addUser(world::console, QStringLiteral("Console"), core::IZul::Buddy);
    QWidget* area = manager.widget();
    auto* layout = area->layout();
    QSignalSpy opened(&manager, &ui::ImWidgetManager::attachedImOpened);

    manager.openAttached(world::bob);
    EXPECT_EQ(manager.attachedPeerUserId(), std::optional<UserId>(world::bob));
    ASSERT_EQ(layout->count(), 1);
    QWidget* imHost = layout->itemAt(0)->widget();
    EXPECT_FALSE(imHost->isHidden());
    ASSERT_TRUE(manager.imWidgetController(world::bob));
    EXPECT_EQ(opened.count(), 1);

    manager.openAttached(world::console);
    ASSERT_EQ(layout->count(), 2);
    QWidget* consoleHost = layout->itemAt(1)->widget();
    EXPECT_EQ(manager.attachedPeerUserId(), std::optional<UserId>(world::console));
    EXPECT_TRUE(imHost->isHidden());
    EXPECT_FALSE(consoleHost->isHidden());
    EXPECT_FALSE(im->isSessionOpen(world::bob));
    EXPECT_EQ(manager.imWidgetController(world::bob), nullptr);

    manager.openDetached(world::bob);
    ASSERT_TRUE(manager.hasDetachedWindow(world::bob));
    ui::im::ImWidgetController* detached = manager.imWidgetController(world::bob);
    ASSERT_TRUE(detached);
    EXPECT_TRUE(detached->isDetached());
    QPointer<QWidget> window = detached->window();
    EXPECT_EQ(window->windowTitle(), QStringLiteral("bob"));
    // A second request raises the same window.
    manager.openDetached(world::bob);
    EXPECT_EQ(manager.imWidgetController(world::bob), detached);

    manager.openAttached(world::bob);
    EXPECT_FALSE(manager.hasDetachedWindow(world::bob));
    EXPECT_EQ(manager.attachedPeerUserId(), std::optional<UserId>(world::bob));
    EXPECT_TRUE(im->isSessionOpen(world::bob));
    QTRY_VERIFY(window.isNull());

    // Detaching the docked conversation takes it out of the area.
    manager.openDetached(world::bob);
    EXPECT_FALSE(manager.attachedPeerUserId() == std::optional<UserId>(world::bob));
    EXPECT_TRUE(manager.hasDetachedWindow(world::bob));
}

// Adding the peer to the contacts, from the header or the menu, asks the contact manager to watch
// the peer even when no main window's interactor is there to ask.
TEST_F(ImWidgetManagerNotifications, AddingThePeerNeedsNoInteractor)
{
    zuls->addUser(world::carol, QStringLiteral("carol"), core::IZul::Recent);
    ui::im::ImWidgetController controller(
        nullptr, nullptr, manager.dataStorage(), manager.notificationFilter());
    controller.setSession(im->imSession(world::carol));
    ASSERT_EQ(controller.peerUserId(), std::optional<UserId>(world::carol));
    auto* header = controller.imWidget()->findChild<ui::im::ImWidgetTopPanel*>();
    ASSERT_TRUE(header);
    gateway->calls.clear();
    emit header->addZulButtonClicked();
    EXPECT_EQ(gateway->calls.count(QStringLiteral("watchUID")), 1);
    controller.closeSession();
}

// The store window opened for a peer comes back over that peer's conversation window, whether the
// window is new or raised again; a store opened for somebody else stays where it is.
TEST_F(ImWidgetManagerNotifications, OpeningAConversationWindowRaisesTheStoreOpenedForItsPeer)
{
    zuls->addUser(world::carol, QStringLiteral("carol"), core::IZul::Buddy);
    ui::gifts::GiftStorePages pages;
    pages.usersGiftStoreUrl
        = [](const QList<int>&, int, int) { return QUrl(QStringLiteral("https://store.brevont.test/")); };
    ui::gifts::setGiftStorePages(pages);
    settings.multiWindow = true;
    auto store = std::make_shared<ui::gifts::GiftStoreController>();
    QWidget parent;
    store->openGiftStoreForUsers({ world::bob }, -1, &parent, 0);
    QPointer<QWidget> storeWindow = store->storeWindow();
    ASSERT_TRUE(storeWindow);
    ui::ImWidgetManager withStore { &taskbar, store, sliders, nullptr };
    withStore.setMainInteractor(&interactor);

    storeWindow->hide();
    withStore.openDetached(world::carol);
    QCoreApplication::processEvents();
    EXPECT_FALSE(storeWindow->isVisible());
    withStore.openDetached(world::bob);
    QTRY_VERIFY(storeWindow->isVisible());
    storeWindow->hide();
    withStore.openDetached(world::bob);
    QTRY_VERIFY(storeWindow->isVisible());
    store->closeAll(true);
    ui::gifts::setGiftStorePages({});
}

// Every conversation window restores the one place they all save: without a step aside the
// second opened exactly over the first.
TEST_F(ImWidgetManagerNotifications, ConversationWindowsOpenedOneAfterAnotherLeaveEachOthersTitle)
{
    testsupport::DesktopScreenArea desktop;
    QWidget saved;
    saved.setGeometry(560, 240, 800, 600);
    settings.imGeometry = saved.saveGeometry();
    zuls->addUser(world::carol, QStringLiteral("carol"), core::IZul::Buddy);
    zuls->addUser(world::console, QStringLiteral("Console"), core::IZul::Buddy);
    QVector<QWidget*> windows;
    for (UserId peer : { world::bob, world::carol, world::console }) {
        manager.openDetached(peer);
        ASSERT_TRUE(manager.hasDetachedWindow(peer)) << peer;
        QWidget* window
            = manager.imWidgetController(peer) ? manager.imWidgetController(peer)->window() : nullptr;
        for (QWidget* top : QApplication::topLevelWidgets()) {
            if (!window && top->objectName() == QLatin1String("ImAdminConsole_DetachedWindow"))
                window = top;
        }
        ASSERT_TRUE(window && QTest::qWaitForWindowExposed(window)) << peer;
        windows << window;
    }
    EXPECT_EQ(windows.first()->geometry().topLeft(), QPoint(560, 240)) << "the place the user chose";
    const QPoint step = diduda::windowCascadeStep();
    for (int i = 0; i < windows.size(); ++i) {
        for (int j = 0; j < i; ++j) {
            const QPoint apart
                = windows[i]->frameGeometry().topLeft() - windows[j]->frameGeometry().topLeft();
            EXPECT_TRUE(qAbs(apart.x()) >= step.x() || qAbs(apart.y()) >= step.y()) << i << " over " << j;
        }
    }
}

// More peers at once than the stack holds cards: the newest wait until the four on screen have been
// readable for a while, keep their latest text, and go when their conversation is opened meanwhile.
TEST_F(ImWidgetManagerNotifications, PeersBeyondAFullStackWaitForTheirSliders)
{
    const UserId peers[] = { world::bob, world::carol, world::dave, world::erin, world::frank, world::grace };
    const char* names[] = { "bob", "carol", "dave", "erin", "frank", "grace" };
    for (int i = 1; i < 6; ++i)
        zuls->addUser(peers[i], QString::fromLatin1(names[i]), core::IZul::Buddy);
    for (int i = 0; i < 4; ++i)
        receive(peers[i], text(peers[i], QStringLiteral("one")));
    ASSERT_EQ(sliders->shown.size(), 4);

    receive(world::frank, text(world::frank, QStringLiteral("first")));
    receive(world::frank, text(world::frank, QStringLiteral("second")));
    receive(world::grace, text(world::grace, QStringLiteral("hello")));
    EXPECT_EQ(sliders->shown.size(), 4) << "the four on screen stay for now";
    EXPECT_EQ(taskbar.flashes.size(), 7) << "every message still flashes";
    emit im->imSessionActivated(world::grace);

    QTRY_COMPARE(sliders->last, 5);
    EXPECT_EQ(sliders->shown.value(5), QStringLiteral("frank: second")) << "grace's went with her conversation";
    receive(world::bob, text(world::bob, QStringLiteral("two")));
    EXPECT_EQ(sliders->shown.value(1), QStringLiteral("bob: two")) << "an existing slider updates at once";
    EXPECT_EQ(sliders->last, 5);
}

} // namespace
