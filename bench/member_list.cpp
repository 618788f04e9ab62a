// The room member list at 1,000 and 20,000 members: fill to the first painted frame, one search
// keystroke, and a join, leave, restriction and webcam change, against a plain list view over a
// filter proxy of the same names and the bare cost of eight connections per member (what a model
// connecting to each member would pay; this one listens to the room's change stream once),
// measured in the same run. Prints the figures and whether the targets hold.
#include "duzi/models/TreeToListProxyModel.h"
#include "tests/ui/rooms/member_list/MemberListFakes.h"
#include "ui/rooms/member_list/MicQueueProxy.h"
#include "ui/rooms/member_list/RoomMemberListModel.h"
#include "ui/rooms/member_list/RoomMemberListWidget.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QListView>
#include <QSortFilterProxyModel>
#include <QStringListModel>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <random>
#include <vector>

namespace {

using memberlistfakes::FakeMember;
using MemberPtr = QSharedPointer<core::rooms::IMember>;

constexpr int kListHeight = 600;

// The generator restarts from the same seed on every call, so the baseline and the list measure
// equal members. A call for one member thus repeats the values of the first member of a larger
// set, with the uid alone set by firstUid.
QVector<QSharedPointer<FakeMember>> makeMembers(int count, int firstUid = 1)
{
    std::mt19937 random(7);
    QVector<QSharedPointer<FakeMember>> members;
    members.reserve(count);
    for (int i = 0; i < count; ++i) {
        auto m = memberlistfakes::fakeMember(firstUid + i, "");
        // Padded to six digits, so 1234 becomes member001234. Names may repeat; the uid tells
        // members apart. The order of the random calls matters too: adding or moving one changes
        // the values drawn after it.
        m->name_ = QStringLiteral("member%1").arg(random() % 1000000, 6, 10, QLatin1Char('0'));
        m->subscription = brevont::domain::SubscriptionLevel(random() % 6);
        m->achievementValue = int(random() % 40);
        m->publishing = random() % 50 == 0;
        members << m;
    }
    return members;
}

// Goes through nanoseconds to keep fractions: 50,000 ns gives 0.05 ms, which a count of whole
// milliseconds would turn into 0.
double millisSince(const QElapsedTimer& timer)
{
    return timer.nsecsElapsed() / 1e6;
}

// fillMs and connectMs are added together to form the limit for the member list's fill;
// keystrokeMs is the yardstick for its search.
struct Baseline
{
    double fillMs = 0;
    double keystrokeMs = 0;
    double connectMs = 0;
};

Baseline measureBaseline(int count)
{
    Baseline b;
    const auto members = makeMembers(count);
    QStringList names;
    for (const auto& m : members)
        names << m->name_;
    QElapsedTimer timer;
    timer.start();
    QStringListModel source(names);
    QSortFilterProxyModel filter;
    filter.setSourceModel(&source);
    filter.setFilterCaseSensitivity(Qt::CaseInsensitive);
    QListView view;
    view.setUniformItemSizes(true);
    view.setModel(&filter);
    view.resize(260, kListHeight);
    view.show();
    // grab draws the view before returning, so the time covers layout and first painting without
    // running the event loop.
    view.grab();
    b.fillMs = millisSince(timer);
    timer.restart();
    // Matches the text anywhere in the name, so both member120007 and member001234 stay.
    filter.setFilterFixedString(QStringLiteral("12"));
    view.grab();
    b.keystrokeMs = millisSince(timer);

    // Eight connections to each member, as a model listening to each member would make them.
    QObject receiver;
    // At 20000 members this makes 160,000 connections. The clock is read before receiver and the
    // members are destroyed, so disconnecting isn't included.
    timer.restart();
    for (const auto& m : members) {
        QObject::connect(m.data(), &core::rooms::IMember::restrictedChanged, &receiver, [](int) {});
        QObject::connect(m.data(), &core::rooms::IMember::publishingChanged, &receiver, [](int) {});
        QObject::connect(m.data(), &core::rooms::IMember::viewedNowChanged, &receiver, [](int) {});
        QObject::connect(m.data(), &core::rooms::IMember::achievementChanged, &receiver, [](int) {});
        QObject::connect(m.data(), &core::rooms::IMember::giftIdChanged, &receiver, [](int) {});
        QObject::connect(m.data(), &core::rooms::IMember::flairIconChanged, &receiver, [](int) {});
        QObject::connect(m.data(), &core::rooms::IMember::ignoredChanged, &receiver, [](int) {});
        QObject::connect(m.data(), &core::rooms::IMember::bigSpenderTierChanged, &receiver, [](int) {});
    }
    b.connectMs = millisSince(timer);
    return b;
}

// The four change times are medians, while maxMovesPerChange is the worst case over all changes.
struct ListFigures
{
    double fillMs = 0;
    double keystrokeMs = 0;
    double joinMs = 0;
    double leaveMs = 0;
    double restrictMs = 0;
    double webcamMs = 0;
    int maxMovesPerChange = 0;
    int liveWidgets = 0;
    int visibleRows = 0;
};

// Members pass from the model through the flattening proxy to the widget. Each object is declared
// after what it is built on, so the widget goes first on return and talkers outlives the model
// that holds a pointer to it.
ListFigures measureList(int count)
{
    ListFigures f;
    const auto members = makeMembers(count);
    auto waiting = QSharedPointer<memberlistfakes::FakeWaitingList>::create();
    memberlistfakes::FakeTalkers talkers;
    QElapsedTimer timer;
    // Started after the members are made but before the models, so fillMs includes building the
    // whole chain.
    timer.start();
    auto proxy = QSharedPointer<ui::rooms::member_list::MicQueueProxy>::create(waiting);
    ui::rooms::member_list::RoomMemberListModel model(proxy, &talkers, &memberlistfakes::memberChanges());
    // Uids start at 1, so no member here is the user's own.
    model.setOwnUserIdSource([] { return 0; });
    duzi::models::TreeToListProxyModel flat(&model);
    ui::rooms::member_list::RoomMemberListWidget list;
    list.resize(260, kListHeight);
    list.setModel(&flat);
    QVector<MemberPtr> all;
    for (const auto& m : members)
        all << m;
    model.addMembers(all);
    list.show();
    QCoreApplication::processEvents();
    list.grab();
    f.fillMs = millisSince(timer);
    f.liveWidgets = list.liveWidgetCount();
    // Integer division gives 27 for a height of 600, and one more for a row cut off at the edge
    // makes 28; printFigures then accepts up to 30 live widgets.
    f.visibleRows = kListHeight / 22 + 1;

    int moves = 0;
    // Connected after the fill, so row moves made while filling are not counted.
    QObject::connect(&flat, &QAbstractItemModel::rowsMoved, [&moves] { ++moves; });
    // Runs one step together with the event loop work it posts, because the step's own return may
    // come before the list has caught up. The move counter starts from zero for each step.
    auto change = [&](auto&& step) {
        moves = 0;
        QElapsedTimer t;
        t.start();
        step();
        QCoreApplication::processEvents();
        f.maxMovesPerChange = std::max(f.maxMovesPerChange, moves);
        return millisSince(t);
    };
    timer.restart();
    model.setSearchPattern(QStringLiteral("12"));
    QCoreApplication::processEvents();
    list.grab();
    f.keystrokeMs = millisSince(timer);
    // Clears the search outside the timing, so the single changes below run against the full list.
    model.setSearchPattern(QString());
    QCoreApplication::processEvents();

    // Median of single changes of members spread over the list: a change takes tens of
    // microseconds, so a few samples would leave it to chance.
    constexpr int kSamples = 41;
    std::vector<double> joins, leaves, restricts, webcams;
    for (int i = 0; i < kSamples; ++i) {
        // These uids lie far above the 20000 in use, so a joiner can't clash with a member. It is
        // created before the clock starts.
        auto joiner = makeMembers(1, 10000000 + i).first();
        joins.push_back(change([&] { model.addMembers({ joiner }); }));
        // Takes out the member just added, so the list is back at its size for the next sample.
        leaves.push_back(change([&] { model.removeMember(joiner->uid()); }));
        // Picks evenly spaced members away from both ends: with 1000 members the indexes run from
        // 23 to 976, with 20000 from 476 to 19523.
        auto& m = members[count * (i + 1) / (kSamples + 1)];
        restricts.push_back(change([&] { m->setRestricted(!m->restricted); }));
        webcams.push_back(change([&] { m->setPublishing(!m->publishing); }));
    }
    // Sorts its own copy. With 41 samples, index 20 is the exact middle; an empty vector would
    // have no element to return.
    auto median = [](std::vector<double> v) {
        std::sort(v.begin(), v.end());
        return v[v.size() / 2];
    };
    f.joinMs = median(joins);
    f.leaveMs = median(leaves);
    f.restrictMs = median(restricts);
    f.webcamMs = median(webcams);
    return f;
}

// The run at 1000 members is the reference for growth, and the baseline at 20000 sets the absolute
// limits.
int printFigures()
{
    const Baseline b = measureBaseline(20000);
    const ListFigures small = measureList(1000);
    const ListFigures big = measureList(20000);
    std::printf("baseline at 20000: list view fill %.1f ms, keystroke %.1f ms; eight connections per member "
                "%.1f ms\n",
        b.fillMs, b.keystrokeMs, b.connectMs);
    std::printf(
        "member list fill: %.1f ms at 1000, %.1f ms at 20000 (ratio %.1f, target <= 25; target <= %.1f ms)\n",
        small.fillMs, big.fillMs, big.fillMs / small.fillMs, 2 * (b.fillMs + b.connectMs));
    std::printf(
        "search keystroke at 20000: %.1f ms (target <= %.1f ms)\n", big.keystrokeMs, 5 * b.keystrokeMs);
    std::printf(
        "single changes at 1000 / 20000 (ms): join %.3f / %.3f, leave %.3f / %.3f, restriction %.3f / %.3f, "
        "webcam %.3f / %.3f (target each <= 3x); at most %d row move(s) per change\n",
        small.joinMs, big.joinMs, small.leaveMs, big.leaveMs, small.restrictMs, big.restrictMs,
        small.webcamMs, big.webcamMs, std::max(small.maxMovesPerChange, big.maxMovesPerChange));
    std::printf("live row widgets at 20000: %d for %d visible rows (target <= visible + 2)\n",
        big.liveWidgets, big.visibleRows);
    // Every target must hold. If the fill takes 4 ms at 1000, the ratio allows 100 ms at 20000;
    // with a baseline of 30 ms plus 10 ms for connections the other limit is 80 ms, and the lower
    // one decides.
    const bool ok = big.fillMs / small.fillMs <= 25 && big.fillMs <= 2 * (b.fillMs + b.connectMs)
        && big.keystrokeMs <= 5 * b.keystrokeMs && big.joinMs <= 3 * small.joinMs
        && big.leaveMs <= 3 * small.leaveMs && big.restrictMs <= 3 * small.restrictMs
        && big.webcamMs <= 3 * small.webcamMs && std::max(small.maxMovesPerChange, big.maxMovesPerChange) <= 1
        && big.liveWidgets <= big.visibleRows + 2;
    return ok ? 0 : 1;
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    // Does its own measuring and printing; its result becomes the exit code, so a missed target
    // ends the program with 1.
    const int result = printFigures();
    benchmark::Shutdown();
    return result;
}
