// The private-message windows, offscreen at 96 DPI:
//
//  switch   the docked conversation moves between two peers whose chat logs hold 1,000 (then
//           10,000) texts: the old session unbound, the new one bound, the window settled and
//           grabbed once; against the chat-log controller alone doing the same with the same logs
//           (resetChatlog, setChatlog, one grab) in a window of the same size;
//  burst    100 texts a second from 20 peers for 5 s to conversations nobody looks at, through the
//           IM manager into the window manager (flash, slider, sound), against the same texts
//           through the IM manager alone, each paced by the same timer in its own run; the GUI
//           thread's time per text (every turn of the burst and a short wait after it counted, so
//           work left to later turns is in it), the longest turn of the event loop and the sliders
//           left shown.
//
// Each figure is printed with its limit; the exit code is 0 only when all are met.
// IM_WINDOWS_BENCH_ONLY=burst (or burst4, from 4 peers) runs the burst through the windows alone.

#include "ChatlogBenchSetup.h"
#include "WidgetBench.h"

#include "core/BlockedUsers.h"
#include "core/IZul.h"
#include "core/chatlog/CommonChatlogImpl.h"
#include "core/chatlog/messages/Text.h"
#include "core/helpers/UserInfoQuery.h"
#include "core/im/ImSessionImpl.h"
#include "core/im/Manager.h"
#include "core/im/SessionInterface.h"
#include "core/managers/ZulManager.h"
#include "core/session/MyUserInfo.h"
#include "data/im/UnreadConversationsImpl.h"
#include "domain/gateway/InstantMessageRecords.h"
#include "domain/session/MyUserInfoData.h"
#include "duzi/display/DisplayScale.h"
#include "support/FakeTaskbarManager.h"
#include "support/NullSessionSettings.h"
#include "support/NullSettingsRepository.h"
#include "support/RecordingServerGateway.h"
#include "support/RecordingSoundPlayer.h"
#include "ui/chatlog/BaseChatlogWidgetController.h"
#include "ui/im/ImNotificationFilter.h"
#include "ui/im/ImWidgetController.h"
#include "ui/im/ImWidgetDataStorage.h"
#include "ui/im/ImWidgetManager.h"
#include "ui/sliders/Manager.h"
#include "ui/sounds/Sounds.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTimer>
#include <QVBoxLayout>
#include <QWidget>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <memory>
#include <vector>

namespace {

using brevont::domain::UserId;
using core::chatlog::CommonChatlogImpl;

const QSize kImWindowSize(800, 600);
const QDateTime kImFirstTime(QDate(2026, 2, 1), QTime(8, 0));
constexpr int kImBurstPeers = 20;
constexpr int kImBurstPerSecond = 100;
constexpr int kImBurstSeconds = 5;
constexpr UserId kImOwnId = 4000;

double imMedian(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values.empty() ? 0.0 : values[values.size() / 2];
}

class SwitchPeer : public core::IZul
{
public:
    SwitchPeer(UserId id, QString nickname)
        : id_(id)
        , nickname_(std::move(nickname))
    {
    }
    bool isRegularUser() const override { return true; }
    UserId userId() const override { return id_; }
    QString nickname() const override { return nickname_; }
    int roles() const override { return Buddy; }

private:
    UserId id_;
    QString nickname_;
};

// A conversation over a full chat log whose history counts as loaded.
class SwitchSession : public core::im::ImSession
{
public:
    SwitchSession(UserId id, const QString& nickname, std::shared_ptr<CommonChatlogImpl> log)
        : peer_(QSharedPointer<SwitchPeer>::create(id, nickname))
        , chatlog_(std::move(log))
    {
    }
    void open() override { opened_ = true; }
    void close() override
    {
        if (!opened_)
            return;
        opened_ = false;
        emit closed(peer_->userId());
    }
    void setActive(bool) override { }
    QSharedPointer<core::IZul> peer() const override { return peer_; }
    bool isOpened() const override { return opened_; }
    bool isChatHistoryAvailable() const override { return true; }
    bool isChatHistoryLoaded() const override { return true; }
    bool hasMessages() const override { return !chatlog_->messages().isEmpty(); }
    void accept() override { }
    void updateAcceptanceStatus() override { }
    std::optional<bool> acceptanceStatus() const override { return true; }
    void sendTextMessage(const QString&) override { }
    void sendSticker(const QString&, const QString&) override { }
    void sendImage(const QString&) override { }
    void editMessage(brevont::domain::ClientMessageId, const QString&) override { }
    void deleteMessage(brevont::domain::ClientMessageId) override { }
    void clearChatHistoryForMe() override { }
    void clearChatHistoryForBoth() override { }
    void resendMessage(brevont::domain::ClientMessageId) override { }
    std::shared_ptr<core::chatlog::CommonChatlog> chatlog() const override { return chatlog_; }

private:
    QSharedPointer<SwitchPeer> peer_;
    std::shared_ptr<CommonChatlogImpl> chatlog_;
    bool opened_ = false;
};

std::shared_ptr<CommonChatlogImpl> switchLog(
    int count, UserId peer, const std::shared_ptr<benchsetup::ChatlogSenders>& users)
{
    auto log = std::make_shared<CommonChatlogImpl>(std::make_shared<benchsetup::NoHistory>(), users, nullptr);
    for (int n = 0; n < count; ++n) {
        const UserId sender = n % 3 == 0 ? kImOwnId : peer;
        log->addMessage(core::chatlog::messages::Text::create(brevont::domain::ServerMessageId(n + 1),
            kImFirstTime.addSecs(qint64(n) * 20),
            QStringLiteral("line %1 of a conversation that goes on for a while, www.example.com/%1").arg(n),
            std::nullopt, std::nullopt, users->chatlogUserInfo(sender, QStringLiteral("user %1").arg(sender)),
            false));
    }
    return log;
}

struct SwitchFigures
{
    double conversation = 0;
    double chatlogAlone = 0;
};

// Median of the switches between two conversations of `count` texts each.
SwitchFigures measureSwitch(int count)
{
    benchsetup::ChatlogLocator locator(count);
    auto users = std::make_shared<benchsetup::ChatlogSenders>();
    const auto bobLog = switchLog(count, 1002, users);
    const auto carolLog = switchLog(count, 1003, users);
    constexpr int kRuns = 9;
    SwitchFigures figures;

    {
        auto storage = std::make_shared<ui::im::ImWidgetDataStorage>();
        auto filter = std::make_shared<ui::im::ImNotificationFilter>();
        ui::im::ImWidgetController controller(nullptr, nullptr, storage, filter);
        QWidget window;
        window.resize(kImWindowSize);
        auto* layout = new QVBoxLayout(&window);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addWidget(controller.widget());
        window.show();
        const QSharedPointer<core::im::ImSession> sessions[]
            = { QSharedPointer<SwitchSession>::create(1002, QStringLiteral("bob"), bobLog),
                  QSharedPointer<SwitchSession>::create(1003, QStringLiteral("carol"), carolLog) };
        controller.setSession(sessions[1]);
        widgetbench::settle();
        std::vector<double> times;
        for (int run = 0; run < kRuns; ++run) {
            QElapsedTimer timer;
            timer.start();
            controller.setSession(sessions[run % 2]);
            widgetbench::settle();
            const QPixmap frame = window.grab();
            times.push_back(timer.nsecsElapsed() / 1e6);
            if (frame.isNull())
                std::printf("  (empty grab)\n");
        }
        figures.conversation = imMedian(times);
        controller.closeSession();
    }
    {
        ui::chatlog::BaseChatlogWidgetController controller;
        QWidget window;
        window.resize(kImWindowSize);
        auto* layout = new QVBoxLayout(&window);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addWidget(controller.widget());
        window.show();
        const std::shared_ptr<core::chatlog::CommonChatlog> logs[] = { bobLog, carolLog };
        controller.setChatlog(logs[1]);
        widgetbench::settle();
        std::vector<double> times;
        for (int run = 0; run < kRuns; ++run) {
            QElapsedTimer timer;
            timer.start();
            controller.resetChatlog();
            controller.setChatlog(logs[run % 2]);
            widgetbench::settle();
            const QPixmap frame = window.grab();
            times.push_back(timer.nsecsElapsed() / 1e6);
            if (frame.isNull())
                std::printf("  (empty grab)\n");
        }
        figures.chatlogAlone = imMedian(times);
        controller.resetChatlog();
    }
    return figures;
}

// The real sliders, remembering whose each one is.
class BurstSliders : public ui::sliders::Manager
{
public:
    int showNotification(
        const QString& title, const QString& text, const QPixmap& picture, const QPixmap& largePicture) override
    {
        const int id = Manager::showNotification(title, text, picture, largePicture);
        titles.insert(id, title);
        return id;
    }
    // Peers with more than one slider on screen now.
    int peersShownTwice() const
    {
        QHash<QString, int> perPeer;
        for (auto it = titles.cbegin(); it != titles.cend(); ++it)
            if (isShown(it.key()))
                ++perPeer[it.value()];
        int twice = 0;
        for (int n : perPeer)
            twice += n > 1 ? 1 : 0;
        return twice;
    }
    QHash<int, QString> titles;
};

class BurstSettings : public testsupport::NullSettingsRepository
{
public:
    bool playSoundIm() const override { return true; }
    bool playSoundReceiveIm() const override { return true; }
    bool notificationSendIm() const override { return true; }
};

// The IM manager over a recording gateway with 20 contacts, published in the locator; with the
// window manager on top when asked.
class BurstWorld
{
public:
    explicit BurstWorld(bool windows)
    {
        core::Core::init();
        brevont::domain::MyUserInfoData own;
        own.uid = kImOwnId;
        own.nickname = QStringLiteral("me");
        emit gateway->myInfoChanged(own);
        for (int p = 0; p < kImBurstPeers; ++p)
            zuls->addUser(100 + p, QStringLiteral("user%1").arg(100 + p), core::IZul::Buddy);
        core::im::ImManagerServices imServices;
        imServices.sessionServices = std::make_shared<core::im::ImSessionServices>();
        im = std::make_shared<core::im::Manager>(zuls.get(), &myInfo, nullptr, nullptr, nullptr, blocked, nullptr,
            nullptr, unread, gateway, std::move(imServices));
        core::Core::Services services;
        services.router = &router;
        services.applicationSettingsRepository = &settings;
        services.zulManager = zuls;
        services.imManager = im;
        services.myUserInfo = &myInfo;
        services.blockedUsers = blocked;
        core::Core::instance()->publish(std::move(services));
        if (windows) {
            ui::sounds::setPlayer(std::make_unique<testsupport::RecordingSoundPlayer>(&sounds));
            ui::sounds::setSettingsRepository(&settings);
            sliders = std::make_shared<BurstSliders>();
            manager = std::make_unique<ui::ImWidgetManager>(&taskbar, nullptr, sliders, nullptr);
        }
    }
    ~BurstWorld()
    {
        manager.reset();
        sliders.reset();
        ui::sounds::setPlayer(nullptr);
        ui::sounds::setSettingsRepository(nullptr);
        core::Core::destroy();
        im.reset();
    }

    std::shared_ptr<testsupport::RecordingServerGateway> gateway
        = std::make_shared<testsupport::RecordingServerGateway>();
    core::Router router { nullptr, nullptr, nullptr, nullptr };
    core::MyUserInfo myInfo { gateway, std::make_shared<testsupport::NullSessionSettings>() };
    core::helpers::UserInfoQuery query { nullptr, gateway };
    std::shared_ptr<core::managers::ZulManager> zuls = std::make_shared<core::managers::ZulManager>(gateway, &query);
    std::shared_ptr<core::BlockedUsers> blocked = std::make_shared<core::BlockedUsers>(gateway);
    std::shared_ptr<brevont::domain::im::UnreadConversations> unread
        = std::make_shared<brevont::data::im::UnreadConversationsImpl>();
    std::shared_ptr<core::im::Manager> im;
    BurstSettings settings;
    testsupport::RecordingSoundPlayer::Record sounds;
    testsupport::FakeTaskbarManager taskbar;
    std::shared_ptr<BurstSliders> sliders;
    std::unique_ptr<ui::ImWidgetManager> manager;
};

struct BurstFigures
{
    double perText = 0; // ms of the GUI thread's time per text, all turns of the burst included
    double inTicks = 0; // ms per text spent inside the deliveries and the final settle only
    double longestTurn = 0; // ms, the longest gap between two ticks beyond the tick interval
    int texts = 0;
    int slidersShown = 0;
    int slidersRaised = 0;
    int peersShownTwice = 0;
    int flashes = 0;
};

// Time this thread has run, idle waits not counted.
double imThreadCpuMs()
{
    timespec now {};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return now.tv_sec * 1e3 + now.tv_nsec / 1e6;
}

// 100 texts a second for 5 s, one per tick of a 10 ms timer, from `peers` of the 20 in turn.
BurstFigures measureBurst(bool windows, int peers = kImBurstPeers)
{
    BurstWorld world(windows);
    BurstFigures figures;
    const int total = kImBurstPerSecond * kImBurstSeconds;
    const int interval = 1000 / kImBurstPerSecond;
    double handling = 0;
    QElapsedTimer clock;
    qint64 lastTick = -1;
    QTimer ticker;
    ticker.setTimerType(Qt::PreciseTimer);
    ticker.setInterval(interval);
    QEventLoop loop;
    QObject::connect(&ticker, &QTimer::timeout, &loop, [&] {
        const qint64 now = clock.nsecsElapsed();
        if (lastTick >= 0)
            figures.longestTurn = std::max(figures.longestTurn, (now - lastTick) / 1e6 - interval);
        brevont::domain::im::IncomingTextMessageData data;
        data.senderId = 100 + figures.texts % peers;
        data.senderNickname = QStringLiteral("user%1").arg(data.senderId);
        data.timestamp = QDateTime::currentDateTimeUtc();
        data.text = QStringLiteral("a private line number %1 \U0001F600").arg(figures.texts);
        data.messageId = 10000 + figures.texts;
        QElapsedTimer timer;
        timer.start();
        emit world.gateway->instantTextMessageReceived(data);
        handling += timer.nsecsElapsed() / 1e6;
        ++figures.texts;
        lastTick = clock.nsecsElapsed();
        if (figures.texts == total) {
            ticker.stop();
            loop.quit();
        }
    });
    const double cpuStart = imThreadCpuMs();
    clock.start();
    ticker.start();
    loop.exec();
    // What the texts left to later turns (deferred layouts, slider animations) counts too.
    QElapsedTimer rest;
    rest.start();
    widgetbench::settle();
    handling += rest.nsecsElapsed() / 1e6;
    figures.inTicks = handling / figures.texts;
    // Sliders kept back during the burst are raised later; their cost is in the thread's time.
    QEventLoop after;
    QTimer::singleShot(1500, &after, &QEventLoop::quit);
    after.exec();
    widgetbench::settle();
    figures.perText = (imThreadCpuMs() - cpuStart) / figures.texts;
    if (world.sliders) {
        figures.slidersShown = world.sliders->shownCount();
        figures.slidersRaised = world.sliders->titles.size();
        figures.peersShownTwice = world.sliders->peersShownTwice();
    }
    figures.flashes = world.taskbar.flashes.size();
    return figures;
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    if (qEnvironmentVariableIsEmpty("TZ"))
        qputenv("TZ", ":/etc/localtime");
    QApplication app(argc, argv);
    overrideDisplayMetrics(96, 96, 1.0);

    if (qEnvironmentVariable("IM_WINDOWS_BENCH_ONLY").startsWith(QLatin1String("burst"))) {
        // For profiling the burst through the windows alone ("burst4": from 4 peers).
        const BurstFigures gui = measureBurst(
            true, qEnvironmentVariable("IM_WINDOWS_BENCH_ONLY") == QLatin1String("burst4") ? 4 : kImBurstPeers);
        std::printf("burst %.3f ms per text (%.3f in the ticks), %d sliders shown, %d raised\n", gui.perText,
            gui.inTicks, gui.slidersShown, gui.slidersRaised);
        return 0;
    }
    const SwitchFigures small = measureSwitch(1000);
    const SwitchFigures big = measureSwitch(10000);
    const BurstFigures core = measureBurst(false);
    const BurstFigures gui = measureBurst(true);
    // As many peers as the notification stack keeps cards for: every slider is updated in place.
    const BurstFigures fewCore = measureBurst(false, 4);
    const BurstFigures fewGui = measureBurst(true, 4);

    std::printf("\nPrivate-message windows, %dx%d offscreen at 96 DPI\n", kImWindowSize.width(), kImWindowSize.height());
    std::printf("  docked switch (unbind, bind, first grab): %.2f ms at 1,000, %.2f ms at 10,000 texts\n",
        small.conversation, big.conversation);
    std::printf("  chat-log controller alone (resetChatlog, setChatlog, grab): %.2f ms at 1,000, %.2f ms at 10,000\n",
        small.chatlogAlone, big.chatlogAlone);
    std::printf("  burst of %d texts from %d peers at %d/s: %.3f ms per text with the windows, %.3f ms through the "
                "IM manager alone (thread time); inside the deliveries only: %.3f and %.3f ms\n",
        gui.texts, kImBurstPeers, kImBurstPerSecond, gui.perText, core.perText, gui.inTicks, core.inTicks);
    std::printf("  longest event-loop turn beyond the tick: %.2f ms with the windows, %.2f ms alone; %d sliders "
                "shown at the end, %d raised in all, %d peers with two on screen, %d taskbar flashes\n",
        gui.longestTurn, core.longestTurn, gui.slidersShown, gui.slidersRaised, gui.peersShownTwice, gui.flashes);
    std::printf("  the same from 4 peers (sliders updated in place): %.3f ms per text with the windows, %.3f ms "
                "alone, %d sliders raised\n\n",
        fewGui.perText, fewCore.perText, fewGui.slidersRaised);

    bool ok = true;
    ok &= widgetbench::report("switch 1,000 / chat-log controller alone", small.conversation / small.chatlogAlone, 1.5, "x");
    ok &= widgetbench::report("switch 10,000 / chat-log controller alone", big.conversation / big.chatlogAlone, 1.5, "x");
    ok &= widgetbench::report("switch 10,000 / switch 1,000", big.conversation / small.conversation, 1.5, "x");
    ok &= widgetbench::report("burst: per text with windows / IM manager alone", gui.perText / core.perText, 2.0, "x");
    ok &= widgetbench::report("burst: longest event-loop turn", gui.longestTurn, 50.0, "ms");
    widgetbench::report("burst from 4 peers: per text with windows / alone", fewGui.perText / fewCore.perText, 2.0,
        "x", "(not counted)");
    ok &= widgetbench::report("burst: peers with two sliders on screen", gui.peersShownTwice, 0, "");
    ok &= widgetbench::report("burst from 4 peers: sliders raised beyond one per peer", fewGui.slidersRaised - 4, 0, "");
    return ok ? 0 : 1;
}
