// The contact manager takes a buddy list of n contacts, then one presence change per contact;
// baseline: the same ids and states into a plain hash.
#include "core/managers/ZulManager.h"
#include "domain/ServerGateway.h"
#include "tests/support/RecordingServerGateway.h"

#include <QCoreApplication>
#include <QHash>
#include <benchmark/benchmark.h>

namespace {

// Ids run from 100 to 100 + n - 1, so 500 buddies get 100 to 599. The presence loops and the
// findZul call below build their ids from the same base, so a new base has to be set in all of
// them.
std::vector<std::pair<brevont::domain::UserId, QString>> benchBuddies(int n)
{
    std::vector<std::pair<brevont::domain::UserId, QString>> buddies;
    buddies.reserve(n);
    for (int i = 0; i < n; ++i)
        buddies.emplace_back(100 + i, QStringLiteral("buddy%1").arg(i));
    return buddies;
}

// The status depends on whether the round is odd, so two neighbouring rounds never give a contact
// the same state: round 1 is Online with level 1, round 2 Away with level 2, round 7 Online with
// level 0.
brevont::domain::ZulOnlineState benchState(int userId, int round)
{
    brevont::domain::ZulOnlineState state;
    state.userId = userId;
    state.status
        = round % 2 ? brevont::domain::UserOnlineStatus::Online : brevont::domain::UserOnlineStatus::Away;
    state.achievementLevel = round % 7;
    return state;
}

// Time per presence change with n contacts in the list.
void BM_ContactPresenceChanges(benchmark::State& state)
{
    const int n = int(state.range(0));
    auto gateway = std::make_shared<testsupport::RecordingServerGateway>();
    core::managers::ZulManager zuls(gateway, nullptr);
    // The list goes in before the timed loop, so its cost stays out of the figure for presence
    // changes.
    emit gateway->zulsAdded(benchBuddies(n));
    int round = 0;
    for (auto _ : state) {
        ++round;
        for (int i = 0; i < n; ++i)
            emit gateway->zulOnlineStateChanged(benchState(100 + i, round));
    }
    // One iteration is a pass over all n contacts. Counting n items for each makes the items rate
    // one of single changes, while the printed time is for the whole pass.
    state.SetItemsProcessed(state.iterations() * n);
}
BENCHMARK(BM_ContactPresenceChanges)->Arg(500)->Arg(5000)->Unit(benchmark::kMillisecond);

void BM_ContactBuddyList(benchmark::State& state)
{
    const int n = int(state.range(0));
    const auto buddies = benchBuddies(n);
    for (auto _ : state) {
        // A new gateway and manager for each iteration, so that the list never meets contacts from
        // the pass before. Building and destroying both is part of the measured time.
        auto gateway = std::make_shared<testsupport::RecordingServerGateway>();
        core::managers::ZulManager zuls(gateway, nullptr);
        emit gateway->zulsAdded(buddies);
        benchmark::DoNotOptimize(zuls.findZul(100 + n - 1));
    }
    state.SetItemsProcessed(state.iterations() * n);
}
BENCHMARK(BM_ContactBuddyList)->Arg(500)->Arg(5000)->Unit(benchmark::kMillisecond);

void BM_PlainHashPresenceChanges(benchmark::State& state)
{
    const int n = int(state.range(0));
    QHash<int, brevont::domain::ZulOnlineState> states;
    // Filled with round 0 beforehand, so the timed loop overwrites existing entries and never
    // grows the hash. The first timed round is 1 and already differs from these states.
    for (int i = 0; i < n; ++i)
        states.insert(100 + i, benchState(100 + i, 0));
    int round = 0;
    for (auto _ : state) {
        ++round;
        for (int i = 0; i < n; ++i)
            states[100 + i] = benchState(100 + i, round);
        benchmark::DoNotOptimize(states);
    }
    state.SetItemsProcessed(state.iterations() * n);
}
BENCHMARK(BM_PlainHashPresenceChanges)->Arg(500)->Arg(5000)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
