// The joined room window, each figure against a stock Qt form in the same run: opening the window
// (its controllers, member list and chat log, laid out and painted) over 1,000 and 10,000 members,
// against a bare window of six empty widgets and a list view of the names; the heap the window
// takes per member, against a QStandardItemModel row; and chat at 100 messages/s for 5 s through
// the gateway into a 1280x800 window, against a list view appending and scrolling: GUI-thread CPU
// per message and the longest stall of the event loop. Prints the figures and whether the targets
// hold.
#include "core/Core.h"
#include "core/audio/DeviceManager.h"
#include "core/rooms/IgnoreList.h"
#include "core/rooms/Info.h"
#include "core/rooms/Manager.h"
#include "core/rooms/Session.h"
#include "core/session/MyUserInfo.h"
#include "core/session/SessionState.h"
#include "domain/gateway/RoomJoinRecords.h"
#include "domain/gateway/RoomMessageRecords.h"
#include "domain/gateway/RoomVoiceRecords.h"
#include "domain/session/MyUserInfoData.h"
#include "tests/support/FakeAchievementsManager.h"
#include "tests/support/NullSessionSettings.h"
#include "tests/support/NullSettingsRepository.h"
#include "tests/support/RecordingMediaGateway.h"
#include "tests/support/RecordingServerGateway.h"
#include "ui/rooms/RoomWidget.h"
#include "ui/rooms/RoomWidgetController.h"
#include "ui/rooms/member_list/RoomMemberListWidget.h"
#include "ui/rooms/member_list/RoomMemberListWidgetController.h"

#include "WidgetBench.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QHBoxLayout>
#include <QListView>
#include <QStandardItemModel>
#include <QStringListModel>
#include <QTimer>
#include <QVBoxLayout>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <malloc.h>
#include <memory>
#include <vector>

namespace {

using brevont::domain::RoomId;

// The own uid lies below kFirstMemberUid, from which the other members count up, so it cannot
// collide with one of them.
constexpr int kOwnUid = 10;
// The join is requested by table id and the answer adds the group id. The member list, the voice
// events and the chat messages then address the room by group id, while findSession is asked by
// table id, so both must name the same room.
constexpr int kTable = 5;
constexpr int kGroup = 88;
constexpr int kFirstMemberUid = 1000;
constexpr int kWidth = 1280;
constexpr int kHeight = 800;
constexpr int kMessagesPerSecond = 100;
constexpr int kChatSeconds = 5;

// Adds the bytes malloc has handed out from its arenas (uordblks) to those in blocks mapped
// straight from the system (hblkhd). glibc maps large blocks separately, so a big member array
// would be missed by the first figure alone.
size_t heapInUse()
{
    const struct mallinfo2 info = mallinfo2();
    return info.uordblks + info.hblkhd;
}

// CPU time of the calling thread only. A difference of two readings leaves out time spent waiting
// and work done on other threads, which wall time would include.
double threadCpuMs()
{
    timespec t {};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

double millisSince(const QElapsedTimer& timer)
{
    return timer.nsecsElapsed() / 1e6;
}

// Takes its own copy because sorting reorders it. The list must not be empty; five values give the
// third smallest, and an even count gives the upper of the two middle ones.
double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

// The first letter steps by 7 through the alphabet: 0 gives "amember0", 1 gives "hmember1", 4
// gives "cmember4" (28 % 26 = 2). As 7 and 26 share no factor, 26 names in a row start with 26
// different letters, and the names do not arrive sorted.
QString memberName(int i)
{
    return QStringLiteral("%1member%2").arg(QChar(u'a' + (i * 7) % 26)).arg(i);
}

using widgetbench::settle;

// A room joined through the rooms manager over the recording gateway, answered as the server
// would: the join, the whole member list, the voice address and the voice connection.
class JoinedRoom
{
public:
    explicit JoinedRoom(int members)
        : core_(coreServices())
    {
        // The own uid and an input device are set before the manager exists, so the join below
        // starts with both in place. The id 1 chosen is that of the single device just announced.
        brevont::domain::MyUserInfoData me;
        me.uid = kOwnUid;
        emit gateway->myInfoChanged(me);
        emit deviceMedia->audioInputDeviceListReceived({ { 1, QStringLiteral("Mic"), QStringLiteral("mic-1") } });
        devices->setInputDeviceId(1);

        core::rooms::ManagerServices services;
        // No delay before the join, and ten minutes for its answer, so neither timing adds to the
        // setup or runs out while events are being pumped.
        services.timings.delayBetweenRoomJoinsMs = 0;
        services.timings.delayBeforeFirstRoomJoinAfterReconnectMs = 0;
        services.timings.joinAnswerTimeoutMs = 600000;
        services.roomInfo = [](const RoomId& id) { return QSharedPointer<core::rooms::Info>::create(id); };
        services.session.mediaGateway = media;
        services.session.audio.ownUserId = [] { return kOwnUid; };
        services.session.audio.lateReconnectDelayMs = [] { return 1000; };
        services.session.ownUserId = [] { return kOwnUid; };
        services.session.isAdministeredRoom = [](int) { return false; };
        services.session.joinToken = [](int) { return QStringLiteral("token"); };
        services.session.muteSpeakerOnRoomJoin = [] { return false; };
        services.session.privateRoomsMuteMic = [] { return false; };
        services.isServiceStaff = [] { return false; };
        services.storedJoinAsInvisible = [] { return std::optional<bool>(); };
        services.storeJoinAsInvisible = [](bool) {};
        manager = std::make_unique<core::rooms::Manager>(
            &sessionState, gateway, QSharedPointer<core::rooms::IgnoreList>::create(nullptr), services);

        manager->joinRoom(RoomId::fromTableId(kTable), 0);
        QElapsedTimer waited;
        waited.start();
        // The answers must follow the request, so this pumps events until the gateway has recorded
        // it. After 5 s the loop gives up and goes on; the isFullyJoined() check below then
        // decides whether the room is usable.
        while (!gateway->calls.contains(QStringLiteral("groupJoinByTableID")) && waited.elapsed() < 5000)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 10);

        brevont::domain::RoomJoinData data;
        data.roomId = RoomId::fromTableId(kTable);
        data.roomId.setGroupId(kGroup);
        data.name = QStringLiteral("Crowd");
        data.audioChannelCount = 2;
        emit gateway->joined(data);
        brevont::domain::MemberListData list;
        list.roomId = RoomId::fromGroupId(kGroup);
        list.listCompleted = true;
        list.members.reserve(members);
        // The own entry takes one of the places, so the loop adds members - 1 others: for 1,000
        // members these are the uids 1000 to 1998.
        brevont::domain::MemberData own;
        own.uid = kOwnUid;
        own.nickname = QStringLiteral("carol");
        list.members << own;
        for (int i = 0; i < members - 1; ++i) {
            brevont::domain::MemberData m;
            m.uid = kFirstMemberUid + i;
            m.nickname = memberName(i);
            // Levels run through 0 to 5 and achievements through 0 to 39, so the rows are not all
            // alike.
            m.subscriptionLevel = brevont::domain::SubscriptionLevel(i % 6);
            m.achievement = i % 40;
            list.members << m;
        }
        emit gateway->memberListReceived(list);
        emit gateway->audioConnectIpAndPortReceived(
            { RoomId::fromGroupId(kGroup), QStringLiteral("voice.test"), 30088 });
        // Goes out on media, the gateway given to the session, not on deviceMedia, which serves
        // the device manager alone.
        emit media->audioConnected(RoomId::fromGroupId(kGroup));
        settle();
        session = manager->findSession(RoomId::fromTableId(kTable));
        // Without a full join the later figures would describe some other window, so the run ends
        // here. Status 2 keeps a failed setup apart from a missed target, which ends with 1.
        if (!session || !session->isFullyJoined()) {
            std::fprintf(stderr, "the room did not join\n");
            std::exit(2);
        }
        gateway->calls.clear();
    }

    // The session reference goes before the manager that produced it. settle() then runs while the
    // gateways, the settings and the published core are still alive, as members are destroyed only
    // after this body.
    ~JoinedRoom()
    {
        session.reset();
        manager.reset();
        settle();
    }

    // Called from the constructor's initializer list, before core_ exists, so it may use only
    // members declared above core_. It hands out the addresses of settings and myUserInfo, which
    // ties the services to this object's lifetime.
    core::Core::Services coreServices()
    {
        core::Core::Services s;
        s.applicationSettingsRepository = &settings;
        s.audioDeviceManager = devices;
        s.myUserInfo = &myUserInfo;
        return s;
    }

    std::shared_ptr<testsupport::RecordingServerGateway> gateway
        = std::make_shared<testsupport::RecordingServerGateway>();
    std::shared_ptr<testsupport::RecordingMediaGateway> media
        = std::make_shared<testsupport::RecordingMediaGateway>();
    testsupport::NullSettingsRepository settings;
    std::shared_ptr<testsupport::RecordingMediaGateway> deviceMedia
        = std::make_shared<testsupport::RecordingMediaGateway>();
    std::shared_ptr<core::audio::DeviceManager> devices
        = std::make_shared<core::audio::DeviceManager>(deviceMedia, nullptr, nullptr);
    core::MyUserInfo myUserInfo { gateway, std::make_shared<testsupport::NullSessionSettings>() };
    // Must stay below settings, devices and myUserInfo: members are built in declaration order,
    // and coreServices() reads those three to initialize this one. Destruction runs in reverse, so
    // the core goes before what it points to.
    testsupport::PublishedCore core_;
    core::SessionState sessionState { nullptr };
    std::unique_ptr<core::rooms::Manager> manager;
    QSharedPointer<core::rooms::Session> session;
};

// One opening: wall time and GUI-thread CPU time up to the painted frame, and the heap growth read
// after settling.
struct Opening
{
    double ms = 0;
    double cpuMs = 0;
    size_t bytes = 0;
};

// The window of an already joined room, from the controller's construction to the first painted
// frame, and the heap it holds then.
Opening openRoomWindow(JoinedRoom& room, std::unique_ptr<ui::rooms::RoomWidgetController>* keep = nullptr)
{
    // Work left over from earlier steps is finished first, so that it is charged neither to the
    // clocks nor to the heap reading.
    settle();
    const size_t heap = heapInUse();
    const double cpu = threadCpuMs();
    QElapsedTimer timer;
    timer.start();
    auto controller = std::make_unique<ui::rooms::RoomWidgetController>(
        room.session, nullptr, nullptr, QPointer<ui::rooms::RoomHost>(), nullptr, &room.settings);
    QWidget* page = controller->widget();
    page->resize(kWidth, kHeight);
    page->show();
    QCoreApplication::processEvents();
    // grab() renders the whole page into a pixmap, so a full paint is in the measured time even
    // offscreen. The pixmap is dropped at once and does not count in the heap reading.
    page->grab();
    // The clocks are read before settle() and the heap after it: the time ends at the painted
    // frame, while the bytes are what the window still holds once pending work is done.
    Opening o { millisSince(timer), threadCpuMs() - cpu, 0 };
    settle();
    o.bytes = heapInUse() - heap;
    if (controller->roomWidget()->currentLayout() != ui::rooms::RoomWidget::Standard) {
        std::fprintf(stderr, "the window is not in its joined layout\n");
        std::exit(2);
    }
    // A caller that passes keep takes over the open window and must release it before the room.
    // Otherwise it is destroyed and settled here, so the next opening starts from a heap without
    // it.
    if (keep)
        *keep = std::move(controller);
    else {
        controller.reset();
        settle();
    }
    return o;
}

// The heap the member list alone holds, shown at its size in the window.
size_t memberListBytes(JoinedRoom& room)
{
    // Measured as in openRoomWindow(), but with a list controller of its own on the same session,
    // so the difference leaves out the chat log and the other parts of the window.
    settle();
    const size_t heap = heapInUse();
    auto list = std::make_unique<ui::rooms::member_list::RoomMemberListWidgetController>(room.session);
    list->widget()->resize(260, kHeight);
    list->widget()->show();
    QCoreApplication::processEvents();
    list->widget()->grab();
    settle();
    const size_t bytes = heapInUse() - heap;
    list.reset();
    settle();
    return bytes;
}

// Both lists hold one entry per run, in the same order, so printFigures() can pair them by index.
struct Openings
{
    std::vector<Opening> windows;
    std::vector<size_t> memberLists;
};

Openings roomWindowOpenings(int members, int runs)
{
    // One joined room serves all the runs, so the join and the member data are in none of the
    // figures; only windows and lists come and go.
    JoinedRoom room(members);
    openRoomWindow(room); // first fonts, styles and icons
    Openings all;
    for (int run = 0; run < runs; ++run) {
        all.windows.push_back(openRoomWindow(room));
        all.memberLists.push_back(memberListBytes(room));
    }
    return all;
}

// Wall and GUI-thread CPU milliseconds.
std::pair<double, double> bareWindowMs(int names)
{
    // The names are built before the clocks start, as the room's members also exist before its
    // window is timed.
    QStringList list;
    for (int i = 0; i < names; ++i)
        list << memberName(i);
    const double cpu = threadCpuMs();
    QElapsedTimer timer;
    timer.start();
    QWidget window;
    auto* rows = new QVBoxLayout(&window);
    auto* top = new QHBoxLayout;
    for (int i = 0; i < 6; ++i)
        top->addWidget(new QWidget(&window));
    rows->addLayout(top);
    QStringListModel model(list);
    auto* view = new QListView(&window);
    view->setUniformItemSizes(true);
    view->setModel(&model);
    rows->addWidget(view);
    window.resize(kWidth, kHeight);
    window.show();
    QCoreApplication::processEvents();
    window.grab();
    const std::pair<double, double> ms { millisSince(timer), threadCpuMs() - cpu };
    window.hide();
    settle();
    return ms;
}

size_t standardItemModelBytes(int rows)
{
    settle();
    const size_t heap = heapInUse();
    auto* model = new QStandardItemModel;
    for (int i = 0; i < rows; ++i)
        model->appendRow(new QStandardItem(memberName(i)));
    // Read while the model is alive. Each row counts its item and its name's text, since
    // memberName() builds a new string per row.
    const size_t bytes = heapInUse() - heap;
    delete model;
    return bytes;
}

struct Chat
{
    double cpuPerMessageMs = 0;
    double longestGapMs = 0;
    int messages = 0;
};

// Sends at the given rate for the given time (late ticks catch up, so the count holds), while a
// 1 ms probe timer records the longest time the event loop did not come round.
template <typename Send> Chat chatAtRate(Send send)
{
    // 500 messages, with the sender ticking every 10 ms.
    const int total = kMessagesPerSecond * kChatSeconds;
    Chat chat;
    QEventLoop loop;
    QElapsedTimer clock;
    QTimer sender;
    sender.setTimerType(Qt::PreciseTimer);
    sender.setInterval(1000 / kMessagesPerSecond);
    QTimer probe;
    probe.setTimerType(Qt::PreciseTimer);
    probe.setInterval(1);
    // Zero is the moment clock starts, so the first gap runs from there. Sending happens on the
    // same loop, so a slow send shows up as a gap too.
    qint64 lastProbe = 0;
    QObject::connect(&probe, &QTimer::timeout, [&] {
        const qint64 now = clock.nsecsElapsed();
        chat.longestGapMs = std::max(chat.longestGapMs, (now - lastProbe) / 1e6);
        lastProbe = now;
    });
    QObject::connect(&sender, &QTimer::timeout, [&] {
        // The number due follows the clock, not the count of ticks: at 10 ms it is 2, and a tick
        // delayed until 250 ms finds 26 due and sends all those missing in one go. The cap stops
        // it at 500, reached from 4,990 ms on.
        const int due = std::min<int>(total, int(clock.elapsed() * kMessagesPerSecond / 1000) + 1);
        while (chat.messages < due)
            send(chat.messages++);
        // The loop runs another 50 ms so that updates caused by the last messages are still
        // handled and counted. The sender goes on ticking and sets further quits; the first one
        // ends the loop, and the rest lapse with it as their receiver.
        if (chat.messages >= total)
            QTimer::singleShot(50, &loop, &QEventLoop::quit);
    });
    const double cpu = threadCpuMs();
    clock.start();
    sender.start();
    probe.start();
    loop.exec();
    sender.stop();
    probe.stop();
    // Includes the cost of the two timers themselves, which printFigures() shows separately by
    // running this with an empty send.
    chat.cpuPerMessageMs = (threadCpuMs() - cpu) / chat.messages;
    return chat;
}

Chat roomChat()
{
    JoinedRoom room(1000);
    // Declared after the room, so on any way out the window is destroyed before the session it
    // shows.
    std::unique_ptr<ui::rooms::RoomWidgetController> controller;
    openRoomWindow(room, &controller);
    settle();
    const RoomId roomId = RoomId::fromGroupId(kGroup);
    const Chat chat = chatAtRate([&](int n) {
        brevont::domain::IncomingTextMessageData data;
        data.roomId = roomId;
        // The senders are always listed members other than the own user: the offset stays below
        // 999. Since 999 is 27 x 37, it repeats after 27 messages: 1000, 1037, up to 1962, then
        // 1000 again. listViewChat() uses the same sequence for its names.
        data.senderId = kFirstMemberUid + (n * 37) % 999;
        data.text = QStringLiteral("message %1: how is everyone doing tonight, anyone up for a song?").arg(n);
        data.messageId = brevont::domain::ServerMessageId(n + 1);
        emit room.gateway->textMessageReceived(data);
    });
    // A picture of the window after the run, to see that the lines landed.
    if (!qEnvironmentVariableIsEmpty("ROOM_BENCH_SHOT"))
        controller->widget()->grab().save(qEnvironmentVariable("ROOM_BENCH_SHOT"));
    controller.reset();
    settle();
    return chat;
}

// With uniformRows false this is the baseline the chat target is judged by; the uniform variant is
// only printed for comparison.
Chat listViewChat(bool uniformRows)
{
    QStringListModel model;
    QListView view;
    view.setUniformItemSizes(uniformRows);
    view.setModel(&model);
    view.resize(kWidth, kHeight);
    view.show();
    settle();
    const Chat chat = chatAtRate([&](int n) {
        const int row = model.rowCount();
        model.insertRow(row);
        model.setData(model.index(row),
            QStringLiteral("%1: message %2: how is everyone doing tonight, anyone up for a song?")
                .arg(memberName((n * 37) % 999))
                .arg(n));
        view.scrollToBottom();
    });
    return chat;
}

const char* verdict(bool met)
{
    return met ? "met" : "MISSED";
}

int printFigures()
{
    constexpr int runs = 5;
    std::vector<double> bare, bareCpu;
    // A first window whose result is dropped, so one-time costs such as loading fonts and styles
    // do not fall on the first counted run.
    bareWindowMs(1000);
    for (int run = 0; run < runs; ++run) {
        const auto [wall, cpu] = bareWindowMs(1000);
        bare.push_back(wall);
        bareCpu.push_back(cpu);
    }
    const auto small = roomWindowOpenings(1000, runs);
    const auto big = roomWindowOpenings(10000, runs);
    std::vector<double> smallMs, bigMs, smallCpu, bigCpu, perMember, listPerMember, standardRow;
    for (int run = 0; run < runs; ++run) {
        smallMs.push_back(small.windows[run].ms);
        bigMs.push_back(big.windows[run].ms);
        smallCpu.push_back(small.windows[run].cpuMs);
        bigCpu.push_back(big.windows[run].cpuMs);
        // Subtracting the small window from the big one cancels what both hold whatever the member
        // count, leaving the cost of the 9,000 extra members: 18,000,000 bytes more would be 2,000
        // a member. The conversion to double comes first because a negative size_t difference
        // would wrap.
        perMember.push_back((double(big.windows[run].bytes) - double(small.windows[run].bytes)) / 9000);
        listPerMember.push_back((double(big.memberLists[run]) - double(small.memberLists[run])) / 9000);
        standardRow.push_back(
            (double(standardItemModelBytes(10000)) - double(standardItemModelBytes(1000))) / 9000);
    }
    const double bareMs = median(bare), openMs = median(smallMs), open10kMs = median(bigMs);
    const double bareCpuMs = median(bareCpu), openCpuMs = median(smallCpu), open10kCpuMs = median(bigCpu);
    const double windowBytes = median(perMember), memberBytes = median(listPerMember);
    const double rowBytes = median(standardRow);

    const Chat idle = chatAtRate([](int) {});
    const Chat baseChat = listViewChat(false);
    const Chat uniformChat = listViewChat(true);
    const Chat chat = roomChat();

    std::printf(
        "opening at 1000 members: %.2f ms against a bare window %.2f ms (ratio %.1f, target <= 10: %s)\n",
        openMs, bareMs, openMs / bareMs, verdict(openMs <= 10 * bareMs));
    std::printf("opening at 10000 members: %.2f ms (10000/1000 ratio %.2f, target <= 4: %s)\n", open10kMs,
        open10kMs / openMs, verdict(open10kMs <= 4 * openMs));
    std::printf(
        "  (GUI-thread CPU: %.2f ms at 1000, %.2f ms at 10000, bare window %.2f ms; ratios %.1f and %.2f)\n",
        openCpuMs, open10kCpuMs, bareCpuMs, openCpuMs / bareCpuMs, open10kCpuMs / openCpuMs);
    std::printf(
        "member-list heap per member: %.0f bytes against a QStandardItemModel row %.0f bytes (ratio %.2f, "
        "target <= 2: %s); whole window %.0f bytes per member\n",
        memberBytes, rowBytes, memberBytes / rowBytes, verdict(memberBytes <= 2 * rowBytes), windowBytes);
    std::printf("chat %d messages at %d/s: GUI-thread CPU %.3f ms per message against a list view %.3f ms "
                "(ratio %.2f, target <= 2: %s)\n",
        chat.messages, kMessagesPerSecond, chat.cpuPerMessageMs, baseChat.cpuPerMessageMs,
        chat.cpuPerMessageMs / baseChat.cpuPerMessageMs,
        verdict(chat.cpuPerMessageMs <= 2 * baseChat.cpuPerMessageMs));
    std::printf("  (the sender and the 1 ms probe alone: %.3f ms per message; a list view of uniform rows: "
                "%.3f ms per "
                "message, longest gap %.1f ms; ratio to it %.2f)\n",
        idle.cpuPerMessageMs, uniformChat.cpuPerMessageMs, uniformChat.longestGapMs,
        chat.cpuPerMessageMs / uniformChat.cpuPerMessageMs);
    std::printf("chat longest event-loop gap: %.1f ms (list view %.1f ms; target <= 50: %s)\n",
        chat.longestGapMs, baseChat.longestGapMs, verdict(chat.longestGapMs <= 50));
    // Repeats the five conditions printed above with a verdict, so a changed target must be
    // changed in both places. The CPU ratios for opening and the uniform list do not affect the
    // result.
    const bool ok = openMs <= 10 * bareMs && open10kMs <= 4 * openMs && memberBytes <= 2 * rowBytes
        && chat.cpuPerMessageMs <= 2 * baseChat.cpuPerMessageMs && chat.longestGapMs <= 50;
    return ok ? 0 : 1;
}

} // namespace

int main(int argc, char** argv)
{
    // Must precede QApplication, whose constructor picks the platform plugin. A platform already
    // set in the environment is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    const int result = printFigures();
    benchmark::Shutdown();
    return result;
}
