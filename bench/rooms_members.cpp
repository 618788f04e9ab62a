// A joined room session over fakes takes member lists in chunks of 100, then member events at
// constant size; baseline: the same records into a plain hash.
#include "core/rooms/IgnoreList.h"
#include "core/rooms/Info.h"
#include "core/rooms/Session.h"
#include "domain/ServerGateway.h"
#include "tests/support/RecordingMediaGateway.h"
#include "tests/support/RecordingServerGateway.h"

#include <QCoreApplication>
#include <QHash>
#include <benchmark/benchmark.h>
#include <malloc.h>

using brevont::domain::MemberData;
using brevont::domain::RoomId;

namespace {

// Members per chunk in memberChunks(). Both member-list benchmarks read the same chunks, so a
// change here moves the session and its baseline together.
constexpr int kChunk = 100;

// Counts the bytes of malloc allocations in use across the whole process, so one reading means
// little. Callers take one before and one after the work and divide the difference by the member
// count.
size_t roomsHeapInUse()
{
    return mallinfo2().uordblks;
}

MemberData benchMember(int uid)
{
    MemberData m;
    m.uid = uid;
    m.nickname = QStringLiteral("member%1").arg(uid);
    m.isRestricted = false;
    return m;
}

// Builds a session that is already in the room by handing it the join answer directly through
// onJoined(), with no join() call and no real server. Own user id 1 stays outside the generated
// members, whose uids start at 2.
std::unique_ptr<core::rooms::Session> joinedBenchSession()
{
    core::rooms::SessionServices services;
    services.mediaGateway = std::make_shared<testsupport::RecordingMediaGateway>();
    services.audio.ownUserId = [] { return 1; };
    services.ownUserId = [] { return 1; };
    services.isAdministeredRoom = [](int) { return false; };
    services.joinToken = [](int) { return QString(); };
    services.muteSpeakerOnRoomJoin = [] { return false; };
    services.privateRoomsMuteMic = [] { return false; };
    auto s = std::make_unique<core::rooms::Session>(
        QSharedPointer<core::rooms::Info>::create(RoomId::fromTableId(5)),
        std::make_shared<testsupport::RecordingServerGateway>(),
        QSharedPointer<core::rooms::IgnoreList>::create(nullptr), false, 0, services);
    brevont::domain::RoomJoinData data;
    data.roomId = RoomId::fromTableId(5);
    // The session is created with table id 5 alone, and the answer adds group id 77. The chunks
    // and events below address the room by that group id, so the two numbers must stay equal.
    data.roomId.setGroupId(77);
    data.audioChannelCount = 2;
    s->onJoined(data);
    return s;
}

// Splits n members into chunks, with uids running from 2 to n + 1. For n = 250 the chunks hold
// 100, 100 and 50 members; for n = 0 there are none.
QVector<brevont::domain::MemberListData> memberChunks(int n)
{
    QVector<brevont::domain::MemberListData> chunks;
    for (int from = 0; from < n; from += kChunk) {
        brevont::domain::MemberListData chunk;
        chunk.roomId = RoomId::fromGroupId(77);
        for (int uid = from; uid < std::min(n, from + kChunk); ++uid)
            chunk.members.append(benchMember(uid + 2));
        // True for the last chunk alone: with n = 250, from = 100 gives 200 >= 250, false, and
        // from = 200 gives 300 >= 250, true.
        chunk.listCompleted = from + kChunk >= n;
        chunks.append(chunk);
    }
    return chunks;
}

void BM_SessionMemberList(benchmark::State& state)
{
    const int n = int(state.range(0));
    const auto chunks = memberChunks(n);
    for (auto _ : state) {
        // Each iteration needs a fresh joined session, since a second pass over the same one would
        // meet members it already has. Building it, reading the heap and destroying it stay
        // outside the timing; every pause is matched by a resume before the next iteration begins.
        state.PauseTiming();
        auto session = joinedBenchSession();
        const size_t before = roomsHeapInUse();
        state.ResumeTiming();
        for (const auto& chunk : chunks)
            session->onMemberListReceived(chunk);
        state.PauseTiming();
        state.counters["bytes_per_member"] = double(roomsHeapInUse() - before) / n;
        session.reset();
        state.ResumeTiming();
    }
    // kIsRate divides the count by the elapsed time and kInvert flips that into seconds per
    // member. For example, 1000 members over 10 iterations in 0.02 s give 0.02 / 10000 = 2
    // microseconds.
    state.counters["us_per_member"] = benchmark::Counter(
        double(n) * state.iterations(), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
// The sizes make 10, 50 and 200 chunks. Comparing the per-member counter between them shows
// whether the cost of one member grows with the room.
BENCHMARK(BM_SessionMemberList)->Arg(1000)->Arg(5000)->Arg(20000)->Unit(benchmark::kMillisecond);

void BM_PlainHashMemberList(benchmark::State& state)
{
    const int n = int(state.range(0));
    const auto chunks = memberChunks(n);
    for (auto _ : state) {
        const size_t before = roomsHeapInUse();
        QHash<int, MemberData> members;
        for (const auto& chunk : chunks) {
            for (const MemberData& m : chunk.members)
                members.insert(m.uid, m);
        }
        benchmark::DoNotOptimize(members.size());
        state.counters["bytes_per_member"] = double(roomsHeapInUse() - before) / n;
    }
    state.counters["us_per_member"] = benchmark::Counter(
        double(n) * state.iterations(), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_PlainHashMemberList)->Arg(1000)->Arg(5000)->Arg(20000)->Unit(benchmark::kMillisecond);

// Join, microphone request, request cancelled, leave: the room keeps its size.
void BM_SessionMemberEvents(benchmark::State& state)
{
    const int n = int(state.range(0));
    constexpr int kEvents = 10000;
    auto session = joinedBenchSession();
    for (const auto& chunk : memberChunks(n))
        session->onMemberListReceived(chunk);
    const RoomId room = RoomId::fromGroupId(77);
    // Loaded uids end at n + 1, so starting at n + 100 never meets one of them: with n = 1000 they
    // end at 1001 and the first joiner is 1100. The counter keeps rising across iterations, so
    // each joiner is new.
    int next = n + 100;
    for (auto _ : state) {
        // Each pass sends four events for one uid, so 2500 passes make the 10000 events that the
        // counter divides by.
        for (int i = 0; i < kEvents / 4; ++i) {
            const int uid = next++;
            session->onMemberJoined({ room, benchMember(uid) });
            session->onMemberMicRequest({ room, uid, qint64(uid) });
            session->onMemberMicRequestCancel({ room, uid });
            session->onMemberLeft({ room, uid });
        }
    }
    state.counters["us_per_event"] = benchmark::Counter(
        double(kEvents) * state.iterations(), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    // Read after the loop, so joiners that were not removed again would show as a count above the
    // loaded size.
    state.counters["members"] = double(session->members().size());
}
BENCHMARK(BM_SessionMemberEvents)->Arg(1000)->Arg(20000)->Unit(benchmark::kMillisecond);

void BM_PlainHashMemberEvents(benchmark::State& state)
{
    const int n = int(state.range(0));
    constexpr int kEvents = 10000;
    QHash<int, MemberData> members;
    for (int uid = 0; uid < n; ++uid)
        members.insert(uid + 2, benchMember(uid + 2));
    int next = n + 100;
    for (auto _ : state) {
        for (int i = 0; i < kEvents / 4; ++i) {
            const int uid = next++;
            // Four hash operations stand for the four session events: insert, set the request
            // time, clear it to 0, remove. The entry exists during both lookups, so operator[]
            // does not create one.
            members.insert(uid, benchMember(uid));
            members[uid].micRequestTime = uid;
            members[uid].micRequestTime = 0;
            members.remove(uid);
        }
    }
    state.counters["us_per_event"] = benchmark::Counter(
        double(kEvents) * state.iterations(), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_PlainHashMemberEvents)->Arg(1000)->Arg(20000)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    // Created before any benchmark runs, because the session and its fakes are built on Qt
    // objects.
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
