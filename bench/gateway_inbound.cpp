// The inbound road of server events: from the engine callback, through the sequential queue
// thread and the GUI thread's wrapper, to the gateway's signal. Two events: a room chat line
// and a 100-member list. Baselines on the same bytes: the bare protobuf parse and one plain
// queued signal from the engine thread to the GUI thread.
//
// Items per second of the *Road and *QueuedSignal benchmarks are events per second with the
// GUI thread otherwise idle; compare *Dispatch with *BareParse for the cost of the GUI thread's
// own work per event (header parse, handler, conversion, signal).

#include "data/gateway/BvlibGateway.h"
#include "testkit/EnginePump.h"
#include "vesk/IMessageListener.h"

#include "ServerEvents.pb.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <benchmark/benchmark.h>

#include <atomic>
#include <memory>
#include <string>
#include <thread>

using brevont::data::BvlibGateway;

namespace {

const int kEventsPerBatch = 2000;

std::string chatLine()
{
    SvrGroupIM line;
    line.set_type(Svr_GroupIM);
    line.set_group_id(1834562);
    line.set_uid(48211937);
    line.set_text(
        "did anyone catch the match last night? that second goal was unreal, still can't believe it");
    return line.SerializeAsString();
}

std::string memberList(int count)
{
    SvrGroupMember list;
    list.set_type(Svr_GroupMember);
    list.set_group_id(1834562);
    for (int i = 0; i < count; ++i) {
        GroupMember* m = list.add_members();
        m->set_uid(40000000 + i * 7919);
        m->set_nickname("member_" + std::to_string(i));
        if (i % 3 == 0)
            m->set_display_name("Member Number " + std::to_string(i));
        m->set_name_color(i % 2 ? "#1f6fd0" : "DarkGreen");
        m->set_gift_id(i % 5);
        m->set_mike_owner(i == 0 ? 0 : 1);
        m->add_flair_icons()->set_icon_name("flair_star");
        m->set_member_text("away for a bit");
        m->set_user_kind(i % 4);
        m->set_big_spender_tier(i % 5);
        m->set_publishing(i % 10 == 0);
        m->set_achievement_level(i % 150);
        m->set_service_tier(i % 2 ? ServiceTier_Plus : ServiceTier_Free);
        m->set_role(i < 2 ? RoleRoomAdmin : RoleRegularUser);
        m->set_mike_request_stamp(1700000000000LL + i);
    }
    list.set_list_complete(true);
    return list.SerializeAsString();
}

const std::string& eventBytes(int which)
{
    static const std::string line = chatLine();
    static const std::string members = memberList(100);
    return which == 0 ? line : members;
}

void label(benchmark::State& state, int which)
{
    state.SetLabel(
        (which == 0 ? "chat line " : "100 members ") + std::to_string(eventBytes(which).size()) + " B");
}

// Counts the gateway signal an event ends in.
struct Arrivals
{
    int count = 0;

    void connect(BvlibGateway& gateway, int which)
    {
        if (which == 0)
            QObject::connect(&gateway, &BvlibGateway::textMessageReceived, [this] { ++count; });
        else
            QObject::connect(&gateway, &BvlibGateway::memberListReceived, [this] { ++count; });
    }

    // Runs the GUI loop until `target` arrivals; false after 10 s without progress.
    bool waitFor(int target)
    {
        QElapsedTimer sinceProgress;
        sinceProgress.start();
        int last = count;
        while (count < target) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
            if (count != last) {
                last = count;
                sinceProgress.restart();
            } else if (sinceProgress.hasExpired(10000)) {
                return false;
            }
        }
        return true;
    }
};

void BM_BareParse(benchmark::State& state)
{
    const int which = int(state.range(0));
    const std::string& bytes = eventBytes(which);
    for (auto _ : state) {
        if (which == 0) {
            SvrGroupIM message;
            benchmark::DoNotOptimize(message.ParseFromArray(bytes.data(), int(bytes.size())));
        } else {
            SvrGroupMember message;
            benchmark::DoNotOptimize(message.ParseFromArray(bytes.data(), int(bytes.size())));
        }
    }
    state.SetItemsProcessed(state.iterations());
    label(state, which);
}
BENCHMARK(BM_BareParse)->Arg(0)->Arg(1);

// The GUI thread's part of the road without the hops: the wrapper's header parse and the
// listener call (BM_Dispatch), or the listener call alone (BM_Listener: payload copy, handler,
// conversion, signal).
void dispatchBench(benchmark::State& state, bool withHeader)
{
    const int which = int(state.range(0));
    const std::string& bytes = eventBytes(which);
    testkit::EnginePump pump;
    BvlibGateway gateway([](const std::string&) {});
    Arrivals arrivals;
    arrivals.connect(gateway, which);
    auto* listener = dynamic_cast<brevont::vesk::bvlib::IMessageListener*>(
        gateway.findChild<QObject*>(QStringLiteral("BvlibGatewayImpl")));
    auto* wrapper = brevont::vesk::bvlib::BvlibWrapper::instance();
    if (!listener || !wrapper) {
        state.SkipWithError("no gateway listener");
        return;
    }
    const int type = which == 0 ? Svr_GroupIM : Svr_GroupMember;
    const auto* data = reinterpret_cast<const unsigned char*>(bytes.data());
    brevont::vesk::VeskEvent event { std::string(bytes) };
    for (auto _ : state) {
        if (withHeader)
            QCoreApplication::sendEvent(wrapper, &event);
        else
            listener->onMessage(type, data, int(bytes.size()));
    }
    if (arrivals.count != int(state.iterations()))
        state.SkipWithError("the handler did not emit one signal per event");
    state.SetItemsProcessed(state.iterations());
    label(state, which);
}

void BM_Dispatch(benchmark::State& state)
{
    dispatchBench(state, true);
}
BENCHMARK(BM_Dispatch)->Arg(0)->Arg(1);

void BM_Listener(benchmark::State& state)
{
    dispatchBench(state, false);
}
BENCHMARK(BM_Listener)->Arg(0)->Arg(1);

// The whole road: an engine thread hands over a batch of events; the time runs until the GUI
// thread has emitted the signal of the last one.
void BM_Road(benchmark::State& state)
{
    const int which = int(state.range(0));
    const std::string& bytes = eventBytes(which);
    testkit::EnginePump pump;
    BvlibGateway gateway([](const std::string&) {});
    Arrivals arrivals;
    arrivals.connect(gateway, which);
    for (auto _ : state) {
        const int target = arrivals.count + kEventsPerBatch;
        std::thread engine([&bytes] {
            for (int i = 0; i < kEventsPerBatch; ++i)
                testkit::EnginePump::engineDelivers(bytes);
        });
        const bool arrived = arrivals.waitFor(target);
        engine.join();
        if (!arrived) {
            state.SkipWithError("events stopped arriving");
            return;
        }
    }
    state.SetItemsProcessed(state.iterations() * kEventsPerBatch);
    label(state, which);
}
BENCHMARK(BM_Road)->Arg(0)->Arg(1)->UseRealTime()->Unit(benchmark::kMillisecond);

// Baseline for the road: each event one queued signal carrying a copy of its bytes from the
// engine thread to a receiver on the GUI thread.
class BytesSender : public QObject
{
    Q_OBJECT
signals:
    void bytesArrived(const QByteArray& bytes);
};

void BM_QueuedSignal(benchmark::State& state)
{
    const int which = int(state.range(0));
    const std::string& bytes = eventBytes(which);
    BytesSender sender;
    QObject receiver;
    Arrivals arrivals;
    QObject::connect(
        &sender, &BytesSender::bytesArrived, &receiver,
        [&arrivals](const QByteArray& b) {
            benchmark::DoNotOptimize(b.size());
            ++arrivals.count;
        },
        Qt::QueuedConnection);
    for (auto _ : state) {
        const int target = arrivals.count + kEventsPerBatch;
        std::thread engine([&sender, &bytes] {
            for (int i = 0; i < kEventsPerBatch; ++i)
                emit sender.bytesArrived(QByteArray(bytes.data(), int(bytes.size())));
        });
        const bool arrived = arrivals.waitFor(target);
        engine.join();
        if (!arrived) {
            state.SkipWithError("signals stopped arriving");
            return;
        }
    }
    state.SetItemsProcessed(state.iterations() * kEventsPerBatch);
    label(state, which);
}
BENCHMARK(BM_QueuedSignal)->Arg(0)->Arg(1)->UseRealTime()->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}

#include "gateway_inbound.moc"
