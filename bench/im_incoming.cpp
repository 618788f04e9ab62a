// A burst of incoming private texts through the IM manager: 1 000 and 10 000 texts from 50 contacts
// (each finds its contact and session, moves the contact's last-message time, lands in the chat
// log and counts as unread), against the same texts added straight to 50 chat logs. Also counted:
// the contacts' `changed` signals per text, which the contact list re-sorts on.

#include "ChatlogBenchSetup.h"
#include "core/BlockedUsers.h"
#include "core/Core.h"
#include "core/chatlog/ChatlogUserInfoRepository.h"
#include "core/chatlog/CommonChatlogImpl.h"
#include "core/chatlog/messages/Text.h"
#include "core/helpers/UserInfoQuery.h"
#include "core/im/ImSessionImpl.h"
#include "core/im/Manager.h"
#include "core/managers/ZulManager.h"
#include "core/router/Router.h"
#include "core/session/MyUserInfo.h"
#include "data/im/UnreadConversationsImpl.h"
#include "domain/gateway/InstantMessageRecords.h"
#include "domain/session/MyUserInfoData.h"
#include "tests/support/NullSessionSettings.h"
#include "tests/support/RecordingServerGateway.h"

#include <QCoreApplication>
#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <memory>
#include <vector>

namespace {

// Times one set of generated texts along two paths: emitted as a gateway signal into a freshly
// built manager, and added directly to chat logs. Both benchmarks prepare their texts before the
// loop and pause the clock around setup and teardown, so the measured part is delivery alone. The
// reporter keeps each result under its full benchmark name, and main looks those names up to print
// the ratios. The registered arguments and iteration count are therefore part of the lookup keys.
constexpr int kPartners = 50;
constexpr int kOwnId = 4000;

brevont::domain::im::IncomingTextMessageData burstText(int i)
{
    brevont::domain::im::IncomingTextMessageData data;
    // Senders cycle through ids 100 to 149: text 49 comes from 149 and text 50 from 100 again. A
    // burst of 1000 gives each contact 20 texts.
    data.senderId = 100 + i % kPartners;
    data.senderNickname = QStringLiteral("user%1").arg(data.senderId);
    // Each text is one second after the one before, so a contact's own texts are 50 seconds apart
    // and always move forward in time.
    data.timestamp = QDateTime::fromMSecsSinceEpoch(1767258000000 + qint64(i) * 1000, Qt::UTC);
    data.text = QStringLiteral("a private line number %1").arg(i);
    // Ids stay unique within a burst: 10 000 texts use 10000 to 19999.
    data.messageId = 10000 + i;
    return data;
}

// The manager with its contacts, made afresh for each run so the logs start empty.
struct ImBurstWorld
{
    ImBurstWorld()
    {
        brevont::domain::MyUserInfoData me;
        me.uid = kOwnId;
        me.nickname = QStringLiteral("me");
        // The default member initializers have already run here, so objects built over the gateway
        // exist before the signal is raised.
        emit gateway->myInfoChanged(me);
        for (int p = 0; p < kPartners; ++p)
            zuls.addUser(100 + p, QStringLiteral("user%1").arg(100 + p), core::IZul::Buddy);
        core::im::ImManagerServices services;
        services.sessionServices = std::make_shared<core::im::ImSessionServices>();
        manager = std::make_unique<core::im::Manager>(&zuls, &myInfo, nullptr, nullptr, nullptr, blocked,
            nullptr, nullptr, unread, gateway, std::move(services));
        for (int p = 0; p < kPartners; ++p) {
            // Connected after the contacts are added, so only changes made from here on are
            // counted. With counter as the context object, the connection ends when counter is
            // destroyed, before the manager and the contacts go.
            QObject::connect(zuls.findZul(100 + p).data(), &brevont::domain::Contact::changed, &counter,
                [this](brevont::domain::UserId) { ++changes; });
        }
    }

    // Declaration order matters: the members below are built from this gateway, and the manager is
    // handed raw pointers to zuls and myInfo. Members are destroyed in reverse, so the manager
    // goes before what it points to.
    std::shared_ptr<testsupport::RecordingServerGateway> gateway
        = std::make_shared<testsupport::RecordingServerGateway>();
    core::MyUserInfo myInfo { gateway, std::make_shared<testsupport::NullSessionSettings>() };
    core::helpers::UserInfoQuery query { nullptr, gateway };
    core::managers::ZulManager zuls { gateway, &query };
    std::shared_ptr<core::BlockedUsers> blocked = std::make_shared<core::BlockedUsers>(gateway);
    std::shared_ptr<brevont::domain::im::UnreadConversations> unread
        = std::make_shared<brevont::data::im::UnreadConversationsImpl>();
    std::unique_ptr<core::im::Manager> manager;
    QObject counter;
    long changes = 0;
};

void BM_IncomingBurstThroughManager(benchmark::State& state)
{
    benchsetup::ChatlogLocator locator;
    const int count = int(state.range(0));
    std::vector<brevont::domain::im::IncomingTextMessageData> texts;
    for (int i = 0; i < count; ++i)
        texts.push_back(burstText(i));
    // Overwritten in each iteration, so the last one is reported; every iteration sends the same
    // texts into a new world.
    double changesPerText = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto world = std::make_unique<ImBurstWorld>();
        state.ResumeTiming();
        // The clock covers only the work done during these emits. Events posted for later run in
        // processEvents below, while the clock is paused.
        for (const auto& text : texts)
            emit world->gateway->instantTextMessageReceived(text);
        state.PauseTiming();
        // Must be read before the reset, because the count lives in the world.
        changesPerText = double(world->changes) / count;
        world.reset();
        QCoreApplication::processEvents();
        state.ResumeTiming();
    }
    state.counters["changed_per_text"] = changesPerText;
}

// The baseline: the same texts as chat-log rows, added straight to one log per partner.
void BM_IncomingBurstAddMessageOnly(benchmark::State& state)
{
    benchsetup::ChatlogLocator locator;
    const int count = int(state.range(0));
    std::vector<brevont::domain::im::IncomingTextMessageData> texts;
    for (int i = 0; i < count; ++i)
        texts.push_back(burstText(i));
    for (auto _ : state) {
        state.PauseTiming();
        auto users = std::make_shared<benchsetup::ChatlogSenders>();
        std::vector<std::unique_ptr<core::chatlog::CommonChatlogImpl>> logs;
        for (int p = 0; p < kPartners; ++p)
            logs.push_back(std::make_unique<core::chatlog::CommonChatlogImpl>(nullptr, users, nullptr));
        state.ResumeTiming();
        for (const auto& text : texts) {
            // Subtracting 100 turns the sender id back into a log index: sender 123 goes to log
            // 23.
            logs[size_t((text.senderId - 100) % kPartners)]->addMessage(
                core::chatlog::messages::Text::create(text.messageId, text.timestamp, text.text, text.color,
                    std::nullopt, users->chatlogUserInfo(text.senderId, text.senderNickname), false));
        }
        state.PauseTiming();
        // The filled logs are freed with the clock stopped, so their destruction does not count
        // against the baseline.
        logs.clear();
        QCoreApplication::processEvents();
        state.ResumeTiming();
    }
}

// A fixed iteration count adds "/iterations:3" to the reported name. Changing it here without
// changing the lookups in main would make the summary print zeros.
BENCHMARK(BM_IncomingBurstThroughManager)
    ->Arg(1000)
    ->Arg(10000)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);
BENCHMARK(BM_IncomingBurstAddMessageOnly)
    ->Arg(1000)
    ->Arg(10000)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);

class ImBurstReporter : public benchmark::ConsoleReporter
{
public:
    void ReportRuns(const std::vector<Run>& runs) override
    {
        for (const Run& run : runs) {
            // The time is per iteration in the unit set at registration, milliseconds for both
            // benchmarks.
            times[run.benchmark_name()] = run.GetAdjustedRealTime();
            // The baseline sets no such counter, so it gets no entry in changes.
            const auto it = run.counters.find("changed_per_text");
            if (it != run.counters.end())
                changes[run.benchmark_name()] = it->second;
        }
        // The base class still prints the usual table; this override only collects.
        ConsoleReporter::ReportRuns(runs);
    }
    std::map<std::string, double> times; // ms
    std::map<std::string, double> changes;
};

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    ImBurstReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    // A benchmark that did not run, for instance because a filter skipped it, yields 0, and the
    // ratios below guard against dividing by that.
    const auto t = [&reporter](const std::string& name) {
        const auto it = reporter.times.find(name);
        return it == reporter.times.end() ? 0.0 : it->second;
    };
    std::printf("\nSummary (wall time per burst, same run)\n");
    for (const char* n : { "1000", "10000" }) {
        const double manager = t(std::string("BM_IncomingBurstThroughManager/") + n + "/iterations:3");
        const double base = t(std::string("BM_IncomingBurstAddMessageOnly/") + n + "/iterations:3");
        std::printf("  %5s texts: manager %8.2f ms, addMessage alone %8.2f ms, ratio %.2f\n", n, manager,
            base, base > 0 ? manager / base : 0);
    }
    const double small = t("BM_IncomingBurstThroughManager/1000/iterations:3");
    const double large = t("BM_IncomingBurstThroughManager/10000/iterations:3");
    // Shows how the cost grows: 20 ms and 200 ms would print 10.00, which is linear, and a clearly
    // higher figure means the cost per text rises with the burst.
    std::printf("  10 000 / 1 000 through the manager: %.2f\n", small > 0 ? large / small : 0);
    for (const auto& [name, value] : reporter.changes)
        std::printf("  %s: %.2f contact changes per text\n", name.c_str(), value);
    return 0;
}
