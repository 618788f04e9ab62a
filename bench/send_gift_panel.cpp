// The room's send-gift panel over a room of 2,000 members. Measured: showing the panel (its rows
// built in name order); baseline: creating the same 2,000 rows unsorted plus one sort of their names.
// Then 500 joins while shown, one per loop turn; baseline: a fresh show over 2,500 members.
// Limits: 2 × each baseline (a show must not cost more than building its rows, and joins must not
// rescan the list).
#include "WidgetBench.h"

#include "core/rooms/IMember.h"
#include "core/rooms/IgnoreList.h"
#include "core/rooms/Info.h"
#include "core/rooms/Session.h"
#include "core/rooms/SessionServices.h"
#include "diduda/List.h"
#include "domain/gateway/RoomJoinRecords.h"
#include "tests/support/RecordingMediaGateway.h"
#include "tests/support/RecordingServerGateway.h"
#include "ui/gifts/GiftStoreController.h"
#include "ui/rooms/gifts/SendGiftRoomMemberListItem.h"
#include "ui/rooms/gifts/SendGiftRoomWidget.h"

#include <QApplication>
#include <QElapsedTimer>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>
#include <vector>

namespace {

using widgetbench::medianOf;

// The two counts add up to the 2500 members of the fresh-show baseline. The names showOf2000Ms and
// showOf2500Ms and the report labels spell these numbers out, so they need changing along with the
// constants.
constexpr int kMembers = 2000;
constexpr int kJoins = 500;

// The room as the join answer names it: table id 8, which the session is created with, plus group
// id 95. The list and the later joins use the same id, so they address the joined room.
brevont::domain::RoomId benchRoomAnswered()
{
    brevont::domain::RoomId id = brevont::domain::RoomId::fromTableId(8);
    id.setGroupId(95);
    return id;
}

QString benchMemberName(int i)
{
    // Mixed case and no order, as nicknames come.
    const quint32 scrambled = (static_cast<quint32>(i) * 2654435761u) % 1000003u;
    // The multiplication wraps at 32 bits and the remainder keeps the number below 1000003. So i =
    // 0 gives "guest0", 1 gives "Guest427799", 2 gives "Guest901187" and 3 gives "guest328983".
    // Names depend on i alone, so every run sorts the same set.
    return (i % 3 ? QStringLiteral("Guest%1") : QStringLiteral("guest%1")).arg(scrambled);
}

brevont::domain::MemberData benchMember(int i)
{
    brevont::domain::MemberData m;
    // The first 2000 members get uids 1000 to 2999 and the 500 joiners 3000 to 3499, all clear of
    // the own user id 10.
    m.uid = 1000 + i;
    m.nickname = benchMemberName(i);
    return m;
}

// A joined room with its member list complete, over recording fakes. Members are initialized in
// declaration order, and the media fake takes a pointer to the gateway's call list, so the gateway
// must stay declared first; it is also destroyed last.
struct BenchRoom
{
    std::shared_ptr<testsupport::RecordingServerGateway> gateway
        = std::make_shared<testsupport::RecordingServerGateway>();
    std::shared_ptr<testsupport::RecordingMediaGateway> media
        = std::make_shared<testsupport::RecordingMediaGateway>(&gateway->calls);
    QSharedPointer<core::rooms::Session> session;

    explicit BenchRoom(int members)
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
        session = QSharedPointer<core::rooms::Session>::create(
            QSharedPointer<core::rooms::Info>::create(brevont::domain::RoomId::fromTableId(8)), gateway,
            QSharedPointer<core::rooms::IgnoreList>::create(nullptr), false, 0, services);
        // The session asks to join first, then gets the answer, then the members, all in one list
        // marked complete.
        session->join();
        brevont::domain::RoomJoinData data;
        data.roomId = benchRoomAnswered();
        data.name = QStringLiteral("Lounge");
        data.audioChannelCount = 2;
        session->onJoined(data);
        QVector<brevont::domain::MemberData> list;
        for (int i = 0; i < members; ++i)
            list.append(benchMember(i));
        session->onMemberListReceived({ benchRoomAnswered(), list, true });
    }
};

auto benchStore()
{
    // Created on the first call and shared by all panels. The callers ask for it before starting
    // their timers, so its construction is not measured.
    static auto store = std::make_shared<ui::gifts::GiftStoreController>();
    return store;
}

double showMs(int members)
{
    BenchRoom room(members);
    QWidget host;
    ui::rooms::SendGiftRoomWidget panel(benchStore(), room.session, &host);
    // Makes the panel a window of its own although it has a parent. As a plain child it would stay
    // invisible, since the host is never shown. The panel is declared after the host, so it is
    // destroyed first and the host doesn't delete it again.
    panel.setWindowFlag(Qt::Window);
    // Lets work queued by the constructors finish before the clock starts. The settle after show()
    // is inside the timing, so work the show puts off is counted too.
    widgetbench::settle();
    QElapsedTimer timer;
    timer.start();
    panel.show();
    widgetbench::settle();
    return timer.nsecsElapsed() / 1e6;
}

double showOf2000Ms()
{
    return showMs(kMembers);
}

double showOf2500Ms()
{
    return showMs(kMembers + kJoins);
}

// The same rows into a list as they come, and one sort of the names beside it.
double unsortedRowsPlusSortMs()
{
    BenchRoom room(kMembers);
    diduda::List list;
    list.resize(330, 500);
    list.show();
    widgetbench::settle();
    const auto members = room.session->members();
    QElapsedTimer timer;
    timer.start();
    // The sorted names are not used for the rows; they just add the price of one case-insensitive
    // ordering. The rows go in as the session lists its members.
    QStringList names;
    for (const auto& member : members)
        names << member->displayName().toLower();
    std::sort(names.begin(), names.end());
    QVector<QWidget*> rows;
    for (const auto& member : members)
        rows.append(new ui::rooms::SendGiftRoomMemberListItem(member, &list));
    list.insertItems(rows, 0);
    list.updateLayout();
    widgetbench::settle();
    return timer.nsecsElapsed() / 1e6;
}

double joinsWhileShownMs()
{
    BenchRoom room(kMembers);
    QWidget host;
    ui::rooms::SendGiftRoomWidget panel(benchStore(), room.session, &host);
    panel.setWindowFlag(Qt::Window);
    panel.show();
    widgetbench::settle();
    QElapsedTimer timer;
    timer.start();
    // Continues the numbering after the loaded members, so uids and names carry on the same
    // series. The settle after each join makes the panel handle it by itself, not merged with the
    // next.
    for (int i = kMembers; i < kMembers + kJoins; ++i) {
        room.session->onMemberJoined({ benchRoomAnswered(), benchMember(i) });
        widgetbench::settle();
    }
    // Taken before the row check, so the search for the list is not measured. A wrong count prints
    // a line, and the time is returned all the same.
    const double ms = timer.nsecsElapsed() / 1e6;
    if (panel.findChild<diduda::List*>()->count() != kMembers + kJoins)
        std::printf("  joins: the panel lists %d rows\n", panel.findChild<diduda::List*>()->count());
    return ms;
}

void BM_ShowOf2000(benchmark::State& state)
{
    for (auto _ : state)
        state.SetIterationTime(showOf2000Ms() / 1000.0);
}
// A fixed count, because with manual time the library would otherwise repeat the costly and
// uncounted room setup until enough measured time had gathered.
BENCHMARK(BM_ShowOf2000)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);

void BM_JoinsWhileShown(benchmark::State& state)
{
    for (auto _ : state)
        state.SetIterationTime(joinsWhileShownMs() / 1000.0);
}
BENCHMARK(BM_JoinsWhileShown)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    // Has to happen before QApplication is constructed, which picks its platform plugin then. A
    // value already set in the environment wins.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    // The ratios come from these medians, not from the benchmark runs above. Each sample builds
    // its own room, so no sample inherits rows from another.
    const double rowsBaseline = medianOf(5, unsortedRowsPlusSortMs);
    const double show = medianOf(5, showOf2000Ms);
    const double freshBaseline = medianOf(5, showOf2500Ms);
    const double joins = medianOf(3, joinsWhileShownMs);
    std::printf("send-gift panel (median): show of %d %.2f ms, rows unsorted + sort %.2f ms; %d joins %.2f ms, "
                "fresh show of %d %.2f ms\n",
        kMembers, show, rowsBaseline, kJoins, joins, kMembers + kJoins, freshBaseline);
    // The quotient is compared with the limit of 2.0: a 30 ms show against 20 ms for the rows
    // gives 1.5, which is within it.
    widgetbench::report("show / rows unsorted plus one sort", show / rowsBaseline, 2.0, "x");
    widgetbench::report("500 joins while shown / fresh show of 2500", joins / freshBaseline, 2.0, "x");
    benchmark::Shutdown();
    return 0;
}
