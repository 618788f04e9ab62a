// The room invite window's list rebuild: 2000 contacts against a 500-member room, the whole rebuild
// (rules, sort, rows) and the rules and sort alone; baseline: the same rules over plain records with a
// set of member ids. Also how many rebuilds 200 presence changes in one pass cost.
#include "core/BlockedUsers.h"
#include "core/Core.h"
#include "core/IZul.h"
#include "core/helpers/UserInfoQuery.h"
#include "core/managers/ZulManager.h"
#include "core/rooms/IMember.h"
#include "core/rooms/IgnoreList.h"
#include "core/rooms/Info.h"
#include "core/rooms/Session.h"
#include "core/session/SessionState.h"
#include "domain/gateway/AccountRecords.h"
#include "tests/support/RecordingMediaGateway.h"
#include "tests/support/RecordingServerGateway.h"
#include "ui/rooms/invite/InviteList.h"
#include "ui/rooms/invite/RoomInviteWidget.h"
#include "ui/rooms/invite/RoomInviteWidgetController.h"

#include <QApplication>
#include <QSet>
#include <QString>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>

using brevont::domain::RoomId;

namespace {

// One world of contacts and a joined room serves both benchmarks and the final rebuild count. main
// builds it, stores its address in inviteWorld and only then runs the benchmarks, which take no
// arguments of their own for it. The benchmarks leave presence alone; the rebuild count changes it
// and so has to come last.
constexpr int kContacts = 2000;
constexpr int kMembers = 500;

struct InviteBenchWorld
{
    InviteBenchWorld()
    {
        emit state->loggedIn(false);
        core::Core::init();
        core::Core::Services services;
        services.zulManager = zuls;
        services.blockedUsers = blocked;
        services.userInfoQuery = userInfo;
        core::Core::instance()->publish(services);
        std::vector<std::pair<brevont::domain::UserId, QString>> added;
        // 7919 and 2000 share no factor, so every number from 0 to 1999 is used exactly once, but
        // out of id order: contact 1 becomes Contact1919 and contact 2 Contact1838. This gives the
        // sort real work.
        for (int i = 0; i < kContacts; ++i)
            added.push_back({ 10000 + i, QStringLiteral("Contact%1").arg((i * 7919) % kContacts) });
        emit gateway->zulsAdded(added);
        for (int i = 0; i < kContacts; ++i) {
            brevont::domain::ZulOnlineState online;
            online.userId = 10000 + i;
            // Status 0 goes to every fourth contact, 500 in all; the other 1500 get status 1.
            online.status = brevont::domain::UserOnlineStatus(i % 4 == 0 ? 0 : 1);
            emit gateway->zulOnlineStateChanged(online);
        }
        session = joinedSession();
    }
    // Runs before the members are destroyed, so the Core is taken down while the objects published
    // in it still exist.
    ~InviteBenchWorld() { core::Core::destroy(); }

    QSharedPointer<core::rooms::Session> joinedSession()
    {
        core::rooms::SessionServices services;
        services.mediaGateway = std::make_shared<testsupport::RecordingMediaGateway>();
        // Own id 1 lies outside both the contact ids and the member ids, so the own user is
        // neither.
        services.audio.ownUserId = [] { return 1; };
        services.ownUserId = [] { return 1; };
        services.isAdministeredRoom = [](int) { return false; };
        services.joinToken = [](int) { return QString(); };
        services.muteSpeakerOnRoomJoin = [] { return false; };
        services.privateRoomsMuteMic = [] { return false; };
        auto s = QSharedPointer<core::rooms::Session>::create(
            QSharedPointer<core::rooms::Info>::create(RoomId::fromTableId(5)), gateway,
            QSharedPointer<core::rooms::IgnoreList>::create(nullptr), false, 0, services);
        brevont::domain::RoomJoinData data;
        data.roomId = RoomId::fromTableId(5);
        // The member list below names the room by group id 77 alone, so the joined room has to
        // carry the same id.
        data.roomId.setGroupId(77);
        data.audioChannelCount = 2;
        s->onJoined(data);
        brevont::domain::MemberListData members;
        members.roomId = RoomId::fromGroupId(77);
        // Every fourth member is also a contact.
        for (int i = 0; i < kMembers; ++i) {
            brevont::domain::MemberData m;
            // Gives 125 members a contact's id, 10000 to 10496 in steps of four; the other 375 ids
            // start at 50001 and match no contact.
            m.uid = i % 4 == 0 ? 10000 + i : 50000 + i;
            m.nickname = QStringLiteral("member%1").arg(i);
            members.members.append(m);
        }
        members.listCompleted = true;
        s->onMemberListReceived(members);
        return s;
    }

    std::shared_ptr<testsupport::RecordingServerGateway> gateway
        = std::make_shared<testsupport::RecordingServerGateway>();
    std::unique_ptr<core::SessionState> state = std::make_unique<core::SessionState>(nullptr);
    std::shared_ptr<core::helpers::UserInfoQuery> userInfo
        = std::make_shared<core::helpers::UserInfoQuery>(nullptr, gateway);
    // Takes raw pointers to state and userInfo, so both must stay declared above it and thus
    // outlive it.
    std::shared_ptr<core::managers::ZulManager> zuls
        = std::make_shared<core::managers::ZulManager>(nullptr, state.get(), gateway, userInfo.get());
    std::shared_ptr<core::BlockedUsers> blocked = std::make_shared<core::BlockedUsers>(gateway);
    QSharedPointer<core::rooms::Session> session;
};

InviteBenchWorld* inviteWorld = nullptr;

// The whole rebuild as the window does it on show.
void BM_InviteWindowRebuild(benchmark::State& state)
{
    ui::rooms::RoomInviteWidgetController controller(inviteWorld->session, nullptr, nullptr);
    // The first show happens outside the timed loop, so creating the window is not part of the
    // measured rebuild.
    controller.show();
    state.counters["rows"] = double(controller.window()->userIds().size());
    for (auto _ : state)
        controller.show();
    controller.closeWindow();
}
BENCHMARK(BM_InviteWindowRebuild)->Unit(benchmark::kMillisecond);

// The rules and the sort over plain records: what the rebuild costs without its rows.
void BM_InviteRulesOverPlainRecords(benchmark::State& state)
{
    struct Record
    {
        int uid;
        QString nickname;
        int status;
    };
    // Copied once before timing, so the loop reads plain fields and not the contact objects.
    std::vector<Record> records;
    for (const auto& zul : inviteWorld->zuls->users())
        records.push_back({ zul->userId(), zul->nickname(), int(zul->status()) });
    for (auto _ : state) {
        // Built anew in every iteration, so collecting the member ids is part of the measured
        // cost.
        QSet<int> members;
        for (const auto& m : inviteWorld->session->members())
            members.insert(m->uid());
        std::vector<const Record*> found;
        for (const Record& r : records) {
            if (r.status != 0 && r.status != 3 && !members.contains(r.uid))
                found.push_back(&r);
        }
        // The comparison ignores case and lowers both names each time, which is included in the
        // time. Equal names keep their order in records.
        std::stable_sort(found.begin(), found.end(),
            [](const Record* a, const Record* b) { return a->nickname.toLower() < b->nickname.toLower(); });
        benchmark::DoNotOptimize(found.data());
    }
}
BENCHMARK(BM_InviteRulesOverPlainRecords)->Unit(benchmark::kMillisecond);

// Counts the contact rows made while it is installed, each once while it lives.
class InviteRowsMade : public QObject
{
public:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() != QEvent::ChildAdded)
            return false;
        QObject* child = static_cast<QChildEvent*>(event)->child();
        // While a base constructor is still running, the child is not yet an Item and the cast
        // fails; it counts at a later add, once fully built. The live check stops a row that is
        // moved to another parent from counting twice.
        if (dynamic_cast<ui::rooms::itr::Item*>(child) && !live.contains(child)) {
            live.insert(child);
            ++made;
            // Forgetting a destroyed row matters because a new row may get the same address and
            // must count again.
            QObject::connect(child, &QObject::destroyed, this, [this, child] { live.remove(child); });
        }
        // Returning false lets the event go on to its receiver, so watching changes nothing.
        return false;
    }
    QSet<QObject*> live;
    int made = 0;
};

// 200 presence changes in one pass of the event loop cost one rebuild.
void printRebuildsPerBurst()
{
    ui::rooms::RoomInviteWidgetController controller(inviteWorld->session, nullptr, nullptr);
    InviteRowsMade rows;
    // Installed before the first show, so that the rows of one full build give the reference
    // number.
    qApp->installEventFilter(&rows);
    controller.show();
    const int perRebuild = rows.made;
    for (int i = 0; i < 200; ++i) {
        brevont::domain::ZulOnlineState change;
        // Picks 200 different contacts, 10001 to 10797 in steps of four. None is a room member and
        // all start with status 1; half go to status 0 and half to 2.
        change.userId = 10000 + 1 + 4 * i;
        change.status = brevont::domain::UserOnlineStatus(i % 2 == 0 ? 0 : 2);
        emit inviteWorld->gateway->zulOnlineStateChanged(change);
    }
    // The loop above never returns to the event loop, so a rebuild queued by the changes runs
    // here.
    QCoreApplication::processEvents();
    const int madeAfter = rows.made - perRebuild;
    qApp->removeEventFilter(&rows);
    // The 100 contacts now at status 0 drop out, so a later rebuild makes 100 rows fewer. With
    // 1500 rows at first, 1400 new ones print as 1.00 rebuilds and 2800 as 2.00.
    std::printf(
        "invite list: %d rows a rebuild; 200 presence changes in one pass made %d rows (%.2f rebuilds)\n",
        perRebuild, madeAfter, perRebuild > 0 ? double(madeAfter) / (perRebuild - 100) : 0.0);
    controller.closeWindow();
}

} // namespace

int main(int argc, char** argv)
{
    // Set only when the caller chose no platform, and before QApplication, which reads it on
    // construction.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // Declared after app, so the world is destroyed while the application object still exists.
    InviteBenchWorld world;
    inviteWorld = &world;
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    printRebuildsPerBurst();
    benchmark::Shutdown();
    return 0;
}
