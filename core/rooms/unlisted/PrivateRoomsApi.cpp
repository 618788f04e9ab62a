/*
 * Sends private-room requests to the gateway and hands each caller a reply that is completed when
 * the matching answer signal arrives. Requests with an id wait in one map per operation; room
 * information has no id and waits in a list matched by join tokens. An entry leaves its table
 * before its reply completes, whether by answer, time-out, lost connection, logout or destruction,
 * so no second path completes it again. Registration comes before the gateway call, so even an
 * immediate answer finds its entry. Creation, deletion, renaming and token changes are also
 * announced by signals.
 */
#include "core/rooms/unlisted/PrivateRoomsApi.h"

#include "core/rooms/unlisted/PrivateRoomsApi_p.h"
#include "domain/ServerGateway.h"

#include <QDebug>
#include <QTimer>

#include <algorithm>
#include <utility>

namespace core::rooms::unlisted {

namespace rooms = brevont::domain::rooms;

namespace {

// Completes the reply waiting under id with the answer and forgets it; false when none waits.
template <typename T>
bool completePendingReply(std::map<uint, duzi::base::Reply<T>*>& table, uint id, const T& answer)
{
    // An id that has already timed out, or was never issued here, is not found; the handlers then
    // announce nothing.
    const auto it = table.find(id);
    if (it == table.end())
        return false;
    duzi::base::Reply<T>* reply = it->second;
    // Erased first, so the time-out timer that is still running later finds no entry and leaves
    // the reply alone.
    table.erase(it);
    reply->setValue(answer);
    reply->finishLater();
    return true;
}

// Completes every waiting reply without a value: the answers will not come any more.
template <typename T> void failPendingReplies(std::map<uint, duzi::base::Reply<T>*>& table)
{
    // The entries move to a local map, so the loop does not depend on the table; clear() follows
    // because the content of a moved-from map is unspecified.
    auto waiting = std::move(table);
    table.clear();
    for (auto& entry : waiting)
        entry.second->finishLater();
}

QStringList sortedJoinTokens(QStringList tokens)
{
    // Sorts its own copy, so the caller's list keeps its order. Duplicates stay: a list of a, a
    // does not equal a list of a.
    std::sort(tokens.begin(), tokens.end());
    return tokens;
}

} // namespace

PrivateRoomsApiPrivate::PrivateRoomsApiPrivate(
    PrivateRoomsApi* q, std::shared_ptr<brevont::domain::ServerGateway> gateway)
    : q(q)
    , gateway(std::move(gateway))
{
}

// Registers a new reply under id and starts its time-out. The id must not belong to a request
// still waiting in the same table, as that entry would be overwritten.
template <typename T> duzi::base::Reply<T>* PrivateRoomsApiPrivate::track(Pending<T>& table, uint id)
{
    auto* reply = new duzi::base::Reply<T>();
    table[id] = reply;
    // The table is captured by reference; that holds because it is a member of this object, and
    // the timer call is dropped when this object is destroyed. The delay is read here, so a later
    // setReplyTimeout does not affect requests already waiting.
    QTimer::singleShot(replyTimeout, this, [&table, id] {
        const auto it = table.find(id);
        if (it == table.end())
            return;
        duzi::base::Reply<T>* waiting = it->second;
        table.erase(it);
        waiting->finishLater();
    });
    return reply;
}

void PrivateRoomsApiPrivate::failEverythingPending()
{
    failPendingReplies(creations);
    failPendingReplies(regenerations);
    failPendingReplies(deletions);
    failPendingReplies(passwordReads);
    failPendingReplies(passwordClears);
    failPendingReplies(updates);
    failPendingReplies(historyClears);
    // Taken out in one step, so the list is already empty while its replies finish.
    const auto waiting = std::exchange(infoRequests, {});
    for (const InfoRequest& request : waiting)
        request.reply->finishLater();
}

void PrivateRoomsApiPrivate::onRoomCreationResult(const rooms::CreateResponse& result, uint requestId)
{
    // A late answer announces no room: after the time-out its entry is gone.
    if (!completePendingReply(creations, requestId, result))
        return;
    // Only status 0 announces the room; missing values go out as id 0 or an empty token.
    if (result.status == 0)
        emit q->roomCreated(result.privateId.value_or(0), result.joinToken.value_or(QString()));
}

void PrivateRoomsApiPrivate::onRoomInfoListResult(const QVector<rooms::RoomInfo>& result)
{
    QStringList answered;
    answered.reserve(result.size());
    for (const rooms::RoomInfo& info : result)
        answered << info.joinToken;
    // Both sides are sorted, so an answer listing b, a matches a request for a, b. An answer with
    // fewer rooms than requested does not match that request. Of two requests for the same set,
    // the older one is completed first.
    const QStringList key = sortedJoinTokens(answered);
    for (int i = 0; i < infoRequests.size(); ++i) {
        if (sortedJoinTokens(infoRequests[i].joinTokens) != key)
            continue;
        InfoReply* reply = infoRequests[i].reply;
        infoRequests.remove(i);
        reply->setValue(result);
        reply->finishLater();
        return;
    }
    // Join tokens admit to the rooms: only their number goes to the log.
    qDebug() << "onRoomInfoListResult unexpected result" << answered.size() << "rooms";
}

void PrivateRoomsApiPrivate::onRoomRegenerateTokenResult(
    const rooms::RegenerateJoinTokenResponse& result, uint requestId)
{
    completePendingReply(regenerations, requestId, result);
}

void PrivateRoomsApiPrivate::onRoomDeleteResult(const rooms::DeleteRoomResponse& result, uint requestId)
{
    // The reply is completed even when the deletion failed; only the signal depends on success.
    if (completePendingReply(deletions, requestId, result) && result.success)
        emit q->roomDeleted(result.privateId);
}

void PrivateRoomsApiPrivate::onRoomGetPasswordResult(const rooms::GetPasswordResponse& result, uint requestId)
{
    completePendingReply(passwordReads, requestId, result);
}

void PrivateRoomsApiPrivate::onRoomClearPasswordResult(
    const rooms::ClearPasswordResponse& result, uint requestId)
{
    completePendingReply(passwordClears, requestId, result);
}

void PrivateRoomsApiPrivate::onRoomAdminUpdateResult(const rooms::AdminUpdateResponse& result, uint requestId)
{
    completePendingReply(updates, requestId, result);
}

void PrivateRoomsApiPrivate::onClearRoomHistoryResult(
    const rooms::ClearRoomHistoryResponse& result, uint requestId)
{
    completePendingReply(historyClears, requestId, result);
}

PrivateRoomsApi::PrivateRoomsApi(std::shared_ptr<brevont::domain::ServerGateway> gateway, QObject* parent)
    : QObject(parent)
    , d(std::make_unique<PrivateRoomsApiPrivate>(this, std::move(gateway)))
{
    using G = brevont::domain::ServerGateway;
    using P = PrivateRoomsApiPrivate;
    G* g = d->gateway.get();
    if (!g)
        return;
    connect(g, &G::privateRoomCreationResult, d.get(), &P::onRoomCreationResult);
    connect(g, &G::privateRoomInfoListResult, d.get(), &P::onRoomInfoListResult);
    connect(g, &G::privateRoomRegenerateTokenResult, d.get(), &P::onRoomRegenerateTokenResult);
    connect(g, &G::privateRoomDeleteResult, d.get(), &P::onRoomDeleteResult);
    connect(g, &G::privateRoomGetPasswordResult, d.get(), &P::onRoomGetPasswordResult);
    connect(g, &G::privateRoomClearPasswordResult, d.get(), &P::onRoomClearPasswordResult);
    connect(g, &G::privateRoomAdminUpdateResult, d.get(), &P::onRoomAdminUpdateResult);
    connect(g, &G::clearPrivateRoomRoomHistoryResult, d.get(), &P::onClearRoomHistoryResult);
    // Requests sent before a dropped connection are never answered after it.
    connect(g, &G::reconnectStarted, d.get(), &P::failEverythingPending);
    // Logout is treated like a lost connection: waiting replies finish now, not at their time-out.
    connect(g, &G::logoutStarted, d.get(), &P::failEverythingPending);
}

PrivateRoomsApi::~PrivateRoomsApi()
{
    // Whoever still waits is told that no answer will come (and the replies are released).
    d->failEverythingPending();
}

void PrivateRoomsApi::setReplyTimeout(std::chrono::milliseconds timeout)
{
    d->replyTimeout = timeout;
}

duzi::base::Reply<rooms::CreateResponse>* PrivateRoomsApi::create(const CreateRequest& request)
{
    const uint id = d->nextRequestId();
    auto* reply = d->track(d->creations, id);
    rooms::CreateRequest sent;
    sent.name = request.name;
    sent.lockword = request.password;
    sent.requestId = id;
    d->gateway->createPrivateGroup(sent);
    return reply;
}

duzi::base::Reply<rooms::DeleteRoomResponse>* PrivateRoomsApi::deleteRoom(const QString& joinToken)
{
    const uint id = d->nextRequestId();
    auto* reply = d->track(d->deletions, id);
    d->gateway->privateRoomAdminDeleteRoom(joinToken, id);
    return reply;
}

duzi::base::Reply<rooms::AdminUpdateResponse>* PrivateRoomsApi::adminUpdate(
    const QString& joinToken, const QString& name, const QString& password)
{
    const uint id = d->nextRequestId();
    auto* reply = d->track(d->updates, id);
    d->gateway->privateRoomAdminUpdate(joinToken, name, password, id);
    // The lambda keeps the requested name, because the signal needs it and takes only the private
    // id from the answer. With this object as context, the connection ends when it is destroyed.
    connect(reply, &duzi::base::BaseReply::ready, this, [this, reply, name] {
        const rooms::AdminUpdateResponse answer = reply->value();
        if (answer.status == 0)
            emit roomRenamed(answer.privateId, name);
    });
    return reply;
}

duzi::base::Reply<rooms::GetPasswordResponse>* PrivateRoomsApi::getPassword(const QString& joinToken)
{
    const uint id = d->nextRequestId();
    auto* reply = d->track(d->passwordReads, id);
    d->gateway->privateRoomAdminGetLockword(joinToken, id);
    return reply;
}

duzi::base::Reply<rooms::ClearPasswordResponse>* PrivateRoomsApi::clearPassword(const QString& joinToken)
{
    const uint id = d->nextRequestId();
    auto* reply = d->track(d->passwordClears, id);
    d->gateway->privateRoomAdminClearLockword(joinToken, id);
    return reply;
}

duzi::base::Reply<rooms::ClearRoomHistoryResponse>* PrivateRoomsApi::clearRoomHistory(
    const QString& joinToken)
{
    const uint id = d->nextRequestId();
    auto* reply = d->track(d->historyClears, id);
    d->gateway->privateRoomAdminClearHistory(joinToken, id);
    return reply;
}

duzi::base::Reply<rooms::RegenerateJoinTokenResponse>* PrivateRoomsApi::regenerateJoinToken(
    const QString& joinToken)
{
    const uint id = d->nextRequestId();
    auto* reply = d->track(d->regenerations, id);
    d->gateway->privateRoomAdminRegenerateToken(joinToken, id);
    // Here the new token comes from the answer itself, and a missing one goes out as an empty
    // string.
    connect(reply, &duzi::base::BaseReply::ready, this, [this, reply] {
        const rooms::RegenerateJoinTokenResponse answer = reply->value();
        if (answer.success)
            emit roomTokenRegenerated(answer.privateId, answer.joinToken.value_or(QString()));
    });
    return reply;
}

duzi::base::Reply<QVector<rooms::RoomInfo>>* PrivateRoomsApi::roomInfoList(const QStringList& joinTokens)
{
    auto* reply = new PrivateRoomsApiPrivate::InfoReply();
    // A serial instead of an index, since removals shift the list: when request 1 is answered,
    // request 2 moves from index 1 to 0, and its timer still finds it by serial 2.
    const quint64 serial = ++d->infoRequestSerial;
    d->infoRequests.append({ joinTokens, reply, serial });
    QTimer::singleShot(d->replyTimeout, d.get(), [this, serial] {
        for (int i = 0; i < d->infoRequests.size(); ++i) {
            if (d->infoRequests[i].serial == serial) {
                PrivateRoomsApiPrivate::InfoReply* waiting = d->infoRequests[i].reply;
                d->infoRequests.remove(i);
                waiting->finishLater();
                return;
            }
        }
    });
    d->gateway->getPrivateGroupInfoList(joinTokens);
    return reply;
}

} // namespace core::rooms::unlisted
