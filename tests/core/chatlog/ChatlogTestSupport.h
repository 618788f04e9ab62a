/*
 * Lets a test drive a chat log by hand and check what it shows. CoreServices comes first, because
 * it publishes the Core services; the chat log is then built on the fake gateway, the user records
 * and the block list, and a ViewMirror is attached while the list is still empty. Requests stay
 * open in the gateway until the test completes them, and the result arrives once the event loop
 * runs, which the spin and settle helpers do. The signals that follow update the mirror, and
 * chatlogInvariantErrors() compares it with the chat log's own list.
 */
#pragma once

// What the chat-log tests share: the service locator with a configured maximum and an own user,
// fakes of the room directory, the user-info repository and the chat-history gateway, and a
// mirror of the view that follows the structural signals.

#include "core/BlockedUsers.h"
#include "core/Core.h"
#include "core/chatlog/ChatlogUserInfoRepository.h"
#include "core/chatlog/CommonChatlogImpl.h"
#include "core/chatlog/messages/Messages.h"
#include "core/rooms/IInfo.h"
#include "core/rooms/Info.h"
#include "core/rooms/RoomBrowser.h"
#include "core/router/Router.h"
#include "core/session/MyUserInfo.h"
#include "domain/chathistory/ChatHistoryGateway.h"
#include "tests/core/router/RouterFakes.h"
#include "tests/core/session/FakeServerGateway.h"
#include "tests/core/session/FakeSessionSettings.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QHash>
#include <QJsonObject>
#include <QPointer>
#include <QSet>
#include <QStringList>
#include <QTimer>

#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace chatlogtest {

using brevont::domain::ClientMessageId;
using brevont::domain::ServerMessageId;
using core::chatlog::messages::Message;
using core::chatlog::messages::MessageList;
using core::chatlog::messages::MessagePtr;

// Runs the event loop until `done` holds or about two seconds passed.
template <typename Predicate> bool spinUntil(Predicate done)
{
    // Each round waits about 5 ms, so 400 rounds make the two seconds. The predicate is asked up
    // to twice a round and once more at the end, so it must be cheap and change nothing.
    for (int i = 0; i < 400 && !done(); ++i) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        if (!done()) {
            // processEvents() returns as soon as nothing is pending, so this wait is what lets
            // time pass; without it the rounds could be used up before a timer falls due.
            QEventLoop loop;
            QTimer::singleShot(5, &loop, &QEventLoop::quit);
            loop.exec();
        }
    }
    return done();
}

// Runs the event loop for about `ms` milliseconds.
inline void spinFor(int ms)
{
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

// Lets every posted completion run.
inline void settleEvents()
{
    // An event handled in one pass may post another; four passes give short chains room to finish,
    // but a timer that is not yet due is not waited for.
    for (int i = 0; i < 4; ++i)
        QCoreApplication::processEvents(QEventLoop::AllEvents);
}

// A room as the room browser would know it: name, colour and achievement set.
class FakeRoomInfo : public core::rooms::Info
{
public:
    FakeRoomInfo(brevont::domain::RoomId id, const QString& name)
        : core::rooms::Info(id)
    {
        setName(name);
        setNameColor(QColor(Qt::darkCyan));
        setAchievement(3);
    }
};

// Records what the invitation factories ask; answers room lists only when told to.
class FakeRoomBrowser : public core::rooms::RoomBrowser
{
public:
    QSharedPointer<core::rooms::IInfo> roomInfo(const brevont::domain::RoomId& roomId) override
    {
        roomInfoCalls.append(roomId);
        return {};
    }
    InfosReply* roomInfos(const QVector<brevont::domain::RoomId>& roomIds) override
    {
        roomInfosCalls.append(roomIds);
        auto* reply = new InfosReply();
        pending.append(reply);
        return reply;
    }
    // Completes the oldest open answer with that many rooms (or without a value).
    void answer(int rooms, bool withValue = true)
    {
        // Needs an open reply. Once taken out of `pending` it is no longer deleted by the
        // destructor, which clears up only replies still unanswered.
        auto* reply = pending.takeFirst();
        QVector<QSharedPointer<core::rooms::IInfo>> infos;
        // answer(3) gives rooms with table ids 1, 2 and 3, all named "r". answer(0) still sets a
        // value, an empty list, whereas withValue = false sets none.
        for (int i = 0; i < rooms; ++i)
            infos.append(
                QSharedPointer<FakeRoomInfo>::create(brevont::domain::RoomId::fromTableId(i + 1), "r"));
        if (withValue)
            reply->setValue(infos);
        reply->finishLater();
    }

    ~FakeRoomBrowser() override { qDeleteAll(pending); }

    QVector<brevont::domain::RoomId> roomInfoCalls;
    QVector<QVector<brevont::domain::RoomId>> roomInfosCalls;
    QVector<InfosReply*> pending;
};

// The locator with a router whose "room_chatlog_max_messages_count" is `maxCount`, the signed-in
// user `ownUid`, a fake room directory and a block list fed through a fake gateway.
class CoreServices
{
public:
    // Core is a single shared instance, so a test holds one CoreServices at a time and builds it
    // before whatever looks services up there.
    explicit CoreServices(int maxCount = 500, int ownUid = 1)
    {
        QJsonObject client;
        client.insert(QStringLiteral("room_chatlog_max_messages_count"), maxCount);
        QJsonObject local;
        local.insert(QStringLiteral("client"), client);
        gateway = std::make_shared<sessiontest::FakeServerGateway>();
        router = std::make_shared<core::Router>(std::make_shared<routertest::FakeLocalConfig>(local), nullptr,
            std::make_shared<routertest::FakeSettings>(), std::make_shared<routertest::FakeUrlProcessor>());
        myUserInfo = std::make_shared<core::MyUserInfo>(
            gateway, std::make_shared<sessiontest::FakeSessionSettings>());
        brevont::domain::MyUserInfoData data;
        data.uid = ownUid;
        // MyUserInfo is built on the gateway before this signal goes out; emitted earlier, it
        // would find no listener there and the own uid would be lost.
        emit gateway->myInfoChanged(data);
        roomBrowser = std::make_shared<FakeRoomBrowser>();
        blockedUsers = std::make_shared<core::BlockedUsers>(gateway);
        core::Core::init();
        core::Core::Services services;
        // Router and own user are handed over as bare pointers, so the shared pointers kept in
        // this class are what holds them alive while Core is in use.
        services.router = router.get();
        services.myUserInfo = myUserInfo.get();
        services.roomBrowser = roomBrowser;
        services.blockedUsers = blockedUsers;
        core::Core::instance()->publish(std::move(services));
    }
    // Runs before the members are destroyed, so Core goes while the router and user info it points
    // to still exist.
    ~CoreServices() { core::Core::destroy(); }

    void block(const std::vector<std::pair<brevont::domain::UserId, QString>>& users)
    {
        emit gateway->blockedUsersListReceived(users);
    }

    std::shared_ptr<sessiontest::FakeServerGateway> gateway;
    std::shared_ptr<core::Router> router;
    std::shared_ptr<core::MyUserInfo> myUserInfo;
    std::shared_ptr<FakeRoomBrowser> roomBrowser;
    std::shared_ptr<core::BlockedUsers> blockedUsers;
};

// One shared record per user, as the real repositories hand them out.
class FakeUserInfoRepository : public core::chatlog::ChatlogUserInfoRepository
{
public:
    std::shared_ptr<core::chatlog::ChatlogUserInfo> chatlogUserInfo(
        int userId, const QString& nickname) override
    {
        // operator[] inserts a null pointer for a new user, filled just below. Later calls return
        // the same record and ignore their nickname.
        auto& record = records[userId];
        if (!record) {
            record = std::make_shared<core::chatlog::ChatlogUserInfo>();
            record->userId = userId;
            record->name = nickname;
        }
        return record;
    }
    // Edits the shared record in place, so whoever holds it sees the new name even without the
    // signal. Each call appends one plus: "u2" becomes "u2+", then "u2++". A user not seen before
    // starts from an empty name.
    void change(int userId)
    {
        auto record = chatlogUserInfo(userId, QString());
        record->name += QLatin1Char('+');
        emit chatlogUserInfoChanged(record);
    }

    std::map<int, std::shared_ptr<core::chatlog::ChatlogUserInfo>> records;
};

// Records every request and hands out replies that the test completes later, in any order, or
// never; a reply never completes inside the call.
class FakeChatHistoryGateway : public brevont::domain::ChatHistoryGateway
{
public:
    struct Request
    {
        QString kind; // latest, before, after, around
        ServerMessageId id = 0;
        bool ignoreBlocklist = true;
        BlockReply* reply = nullptr;
        // Turns null when the reply is deleted elsewhere, so the destructor's delete then does
        // nothing instead of freeing it twice.
        QPointer<BlockReply> guard;
    };

    // Replies the test never completed go with the fake.
    ~FakeChatHistoryGateway() override
    {
        for (const Request& request : requests)
            delete request.guard.data();
        for (MarkerReply* reply : markerReplies)
            delete reply;
    }

    BlockReply* getHistory(bool ignoreBlocklist) override
    {
        return add(QStringLiteral("latest"), 0, ignoreBlocklist);
    }
    BlockReply* getHistoryBefore(ServerMessageId id, bool ignoreBlocklist) override
    {
        return add(QStringLiteral("before"), id, ignoreBlocklist);
    }
    BlockReply* getHistoryAfter(ServerMessageId id, bool ignoreBlocklist) override
    {
        return add(QStringLiteral("after"), id, ignoreBlocklist);
    }
    BlockReply* getHistoryAround(ServerMessageId id, bool ignoreBlocklist) override
    {
        return add(QStringLiteral("around"), id, ignoreBlocklist);
    }
    MarkerReply* getMarker() override
    {
        auto* reply = new MarkerReply();
        markerReplies.append(reply);
        return reply;
    }
    void sendMarker(ServerMessageId id) override { sent << QStringLiteral("marker %1").arg(id); }
    void sendMarkerAtEnd() override { sent << QStringLiteral("marker end"); }
    void markMentionsRead() override { sent << QStringLiteral("mentions read"); }

    // Completes request `index` (the last one when -1) with `block`, or without a value.
    void complete(int index, std::optional<brevont::domain::ChatHistoryBlock> block)
    {
        // Requests stay in the vector once answered, so an index keeps its meaning for the whole
        // test, and the caller must complete each one only once. With no request made, -1 turns
        // into an index that at() rejects by throwing.
        BlockReply* reply = requests.at(index < 0 ? requests.size() - 1 : index).reply;
        // The block is copied into a fresh shared object, so the test can change or reuse its own
        // afterwards.
        if (block)
            reply->setValue(std::make_shared<brevont::domain::ChatHistoryBlock>(*block));
        reply->finishLater();
    }
    void completeMarker(std::optional<brevont::domain::ChatHistoryMarker> marker)
    {
        // Answers the oldest marker request and needs one to be open; taking it out leaves only
        // unanswered replies for the destructor.
        MarkerReply* reply = markerReplies.takeFirst();
        if (marker)
            reply->setValue(std::make_shared<brevont::domain::ChatHistoryMarker>(*marker));
        reply->finishLater();
    }

    std::vector<Request> requests;
    QVector<MarkerReply*> markerReplies;
    QStringList sent;

private:
    BlockReply* add(const QString& kind, ServerMessageId id, bool ignoreBlocklist)
    {
        auto* reply = new BlockReply();
        requests.push_back({ kind, id, ignoreBlocklist, reply, reply });
        return reply;
    }
};

// The view's copy of the displayed list, kept only from the five structural signals, and one
// ordered log of every signal.
class ViewMirror
{
public:
    explicit ViewMirror(core::chatlog::CommonChatlog* chatlog)
    {
        using core::chatlog::CommonChatlog;
        QObject::connect(
            chatlog, &CommonChatlog::messagesAddedToBeginning, &context_, [this](const MessageList& batch) {
                // Walks backwards because every prepend lands in front: for a batch a, b, c it
                // prepends c, b, a and the rows read a, b, c.
                for (int i = batch.size() - 1; i >= 0; --i)
                    rows.prepend(batch.at(i)->clientMessageId);
                log << QStringLiteral("begin %1").arg(batch.size());
            });
        QObject::connect(
            chatlog, &CommonChatlog::messagesAddedToEnd, &context_, [this](const MessageList& batch) {
                for (const MessagePtr& m : batch)
                    rows.append(m->clientMessageId);
                log << QStringLiteral("end %1").arg(batch.size());
            });
        QObject::connect(chatlog, &CommonChatlog::messagesAddedBeforeMessage, &context_,
            [this](const MessageList& batch, ClientMessageId before) {
                // Looked up once, before the inserts shift the row. With rows 1, 2 and a batch 7,
                // 8 before 2, `at` is 1 and the rows become 1, 7, 8, 2.
                int at = rows.indexOf(before);
                if (at < 0) {
                    // The batch then goes to the end so the mirror can carry on; the recorded
                    // error makes the next invariant check fail.
                    errors << QStringLiteral("insert before unknown row %1").arg(before);
                    at = rows.size();
                }
                for (int i = 0; i < batch.size(); ++i)
                    rows.insert(at + i, batch.at(i)->clientMessageId);
                log << QStringLiteral("before %1").arg(batch.size());
            });
        QObject::connect(chatlog, &CommonChatlog::messageRemoved, &context_, [this](ClientMessageId id) {
            if (!rows.removeOne(id))
                errors << QStringLiteral("removed unknown row %1").arg(id);
            log << QStringLiteral("removed");
        });
        QObject::connect(chatlog, &CommonChatlog::allMessagesRemoved, &context_, [this] {
            rows.clear();
            log << QStringLiteral("cleared");
        });
        QObject::connect(
            chatlog, &CommonChatlog::messagesChanged, &context_, [this](const QVector<ClientMessageId>& ids) {
                // Collects ids over the whole run; the rows stay as they are, since a change of
                // content moves nothing.
                changed += ids;
                log << QStringLiteral("changed %1").arg(ids.size());
            });
        QObject::connect(chatlog, &CommonChatlog::loadingMessagesSucceeded, &context_,
            [this] { log << QStringLiteral("succeeded"); });
        QObject::connect(chatlog, &CommonChatlog::loadingMessagesFailed, &context_,
            [this] { log << QStringLiteral("failed"); });
        QObject::connect(chatlog, &CommonChatlog::navigationTargetReached, &context_,
            [this](ClientMessageId id) { log << QStringLiteral("target %1").arg(id); });
        QObject::connect(chatlog, &CommonChatlog::lastReadMarkerDataReceived, &context_,
            [this] { log << QStringLiteral("marker"); });
        QObject::connect(chatlog, &CommonChatlog::unreadMentionsChanged, &context_,
            [this] { log << QStringLiteral("mentions"); });
    }

    QVector<ClientMessageId> rows;
    QVector<ClientMessageId> changed;
    QStringList log;
    // No handler empties this, not even the one for allMessagesRemoved, so one bad signal fails
    // every later check.
    QStringList errors;

private:
    // Declared last, so destroyed first: the connections end before the lists the handlers write
    // to are gone.
    QObject context_;
};

// Kinds that stand for no message: the day and server id checks apply to the other entries only,
// and a test can leave these out when it picks a message.
inline bool isSeparatorKind(const MessagePtr& m)
{
    return m->type == Message::Type::Timestamp || m->type == Message::Type::Loading
        || m->type == Message::Type::NewDivider;
}

// The invariants of a displayed list and its mirror; empty when they hold.
inline std::string chatlogInvariantErrors(
    const core::chatlog::CommonChatlogImpl& chatlog, const ViewMirror& mirror)
{
    std::ostringstream out;
    const MessageList shown = chatlog.messages();
    QVector<ClientMessageId> ids;
    for (const MessagePtr& m : shown)
        ids.append(m->clientMessageId);
    if (ids != mirror.rows)
        out << "the mirror differs from the list; ";
    for (const QString& e : mirror.errors)
        out << e.toStdString() << "; ";
    QSet<ClientMessageId> unique;
    int loading = 0;
    int dividers = 0;
    // Date of the last day separator passed; unset at the top, so a message above the first
    // separator is an error.
    std::optional<QDate> day;
    std::optional<ServerMessageId> lastServerId;
    QSet<ServerMessageId> serverIds;
    for (int i = 0; i < shown.size(); ++i) {
        const MessagePtr& m = shown.at(i);
        if (unique.contains(m->clientMessageId))
            out << "entry " << m->clientMessageId << " shown twice; ";
        unique.insert(m->clientMessageId);
        // Compares pointers, so a lookup that returns an equal copy fails too.
        if (chatlog.findMessage(m->clientMessageId) != m)
            out << "entry " << m->clientMessageId << " not found by id; ";
        if (m->type == Message::Type::Loading)
            ++loading;
        if (m->type == Message::Type::NewDivider)
            ++dividers;
        if (m->type == Message::Type::Timestamp) {
            // Two in a row would mean a day without entries. Only direct neighbours count: a
            // separator at the very end, or one followed by the loading entry, passes.
            if (i + 1 < shown.size() && shown.at(i + 1)->type == Message::Type::Timestamp)
                out << "adjacent separators at " << i << "; ";
            day = m->time.date();
            continue;
        }
        if (isSeparatorKind(m))
            continue;
        // An entry of 00:24 on the 2nd fails under a separator for the 1st, even when the order is
        // right.
        if (!day || *day != m->time.date())
            out << "entry at " << i << " has no separator for its day; ";
        if (m->serverMessageId) {
            if (serverIds.contains(*m->serverMessageId))
                out << "server id " << *m->serverMessageId << " shown twice; ";
            // Entries without a server id leave the last one in place, so in 401, own, 403 the 403
            // is compared with 401. Equal ids are left to the duplicate check above.
            if (lastServerId && *m->serverMessageId < *lastServerId)
                out << "server ids fall at " << i << "; ";
            serverIds.insert(*m->serverMessageId);
            lastServerId = m->serverMessageId;
        }
    }
    if (loading > 1)
        out << loading << " loading entries; ";
    if (dividers > 1)
        out << dividers << " dividers; ";
    return out.str();
}

} // namespace chatlogtest
