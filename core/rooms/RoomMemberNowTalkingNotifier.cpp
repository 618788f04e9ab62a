/*
 * Follows one user in the talker list of one room and reports when he starts and stops talking.
 * setMember() finds the room's session and connects its talker signals to the private object,
 * whose two handlers keep the talking flag. reset() undoes the binding, and a user id of -1 stands
 * for unbound.
 */
#include "core/rooms/RoomMemberNowTalkingNotifier.h"
#include "core/rooms/RoomMemberNowTalkingNotifier_p.h"

#include "core/Core.h"
#include "core/rooms/ICurrentTalkers.h"
#include "core/rooms/Manager.h"
#include "core/rooms/Session.h"

namespace core::rooms {
namespace {

QSharedPointer<Session> sessionFromRoomManager(const Id& roomId)
{
    Core* core = Core::instance();
    Manager* manager = core ? core->roomManager() : nullptr;
    return manager ? manager->findSession(roomId) : QSharedPointer<Session>();
}

} // namespace

RoomMemberNowTalkingNotifierPrivate::RoomMemberNowTalkingNotifierPrivate(
    RoomMemberNowTalkingNotifier* q, RoomMemberNowTalkingNotifier::SessionLookup find)
    : q(q)
    , lookup(std::move(find))
{
}

void RoomMemberNowTalkingNotifierPrivate::onTalkerAdded(int id)
{
    // The flag drops repeated reports, so started and stopped signals alternate.
    if (id != userId || talking)
        return;
    talking = true;
    emit q->startedTalking();
}

void RoomMemberNowTalkingNotifierPrivate::onTalkerRemoved(int id)
{
    if (id != userId || !talking)
        return;
    talking = false;
    emit q->stoppedTalking();
}

RoomMemberNowTalkingNotifier::RoomMemberNowTalkingNotifier(QObject* parent)
    : RoomMemberNowTalkingNotifier(&sessionFromRoomManager, parent)
{
}

RoomMemberNowTalkingNotifier::RoomMemberNowTalkingNotifier(SessionLookup lookup, QObject* parent)
    : QObject(parent)
    , d(std::make_unique<RoomMemberNowTalkingNotifierPrivate>(this, std::move(lookup)))
{
}

RoomMemberNowTalkingNotifier::~RoomMemberNowTalkingNotifier() = default;

void RoomMemberNowTalkingNotifier::setMember(const Id& roomId, int userId)
{
    // A tile moved to another user must not keep the previous user's talking state.
    reset();
    // Calling an empty std::function would throw, hence the test.
    QSharedPointer<Session> session = d->lookup ? d->lookup(roomId) : QSharedPointer<Session>();
    ICurrentTalkers* talkers = session ? session->currentTalkers() : nullptr;
    if (!talkers)
        return;
    d->userId = userId;
    d->session = std::move(session);
    connect(talkers, &ICurrentTalkers::talkerAdded, d.get(), [this](int id) { d->onTalkerAdded(id); });
    connect(talkers, &ICurrentTalkers::talkerRemoved, d.get(), [this](int id) { d->onTalkerRemoved(id); });
    // A user who is talking already brings no talkerAdded signal, so his state is read once at
    // binding.
    if (talkers->contains(userId)) {
        d->talking = true;
        emit startedTalking();
    }
}

void RoomMemberNowTalkingNotifier::reset()
{
    // A slot of stoppedTalking() finds isTalking() false but isEmpty() still false.
    if (d->talking) {
        d->talking = false;
        emit stoppedTalking();
    }
    d->userId = -1;
    // Others may keep the session alive; without the disconnect, binding to it again would deliver
    // each report twice.
    if (d->session) {
        if (ICurrentTalkers* talkers = d->session->currentTalkers())
            QObject::disconnect(talkers, nullptr, d.get(), nullptr);
    }
    d->session.reset();
}

bool RoomMemberNowTalkingNotifier::isEmpty() const
{
    return d->userId == -1;
}

bool RoomMemberNowTalkingNotifier::isTalking() const
{
    return d->talking;
}

} // namespace core::rooms
