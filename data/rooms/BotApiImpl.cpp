/*
 * Answers bot requests by looking up the room's session and acting on it, or by returning an error
 * text when a condition is not met. Most requests start from joinedSession, and the admin ones
 * from adminConsoleFor, which builds on it and also looks at the user's own level. Results come
 * back at once, so success for an action means that it was handed to the session or console, not
 * that the server carried it out. Room events travel the other way, from the manager's signals to
 * the bot signals.
 */
#include "data/rooms/BotApiImpl.h"
#include "data/rooms/BotApiImpl_p.h"

#include "core/chatlog/CommonChatlogImpl.h"
#include "core/chatlog/messages/Text.h"
#include "core/rooms/ICurrentTalkers.h"
#include "core/rooms/IInfo.h"
#include "core/rooms/IMember.h"
#include "core/rooms/Info.h"
#include "core/rooms/Manager.h"
#include "core/rooms/Session.h"
#include "domain/gateway/MemberData.h"
#include "domain/rooms/RoomAdminConsole.h"

namespace brevont::data {

namespace {

// Works for BotResult<void> too, because it never touches the value.
template <typename T> domain::BotResult<T> botFailure(const QString& error)
{
    domain::BotResult<T> result;
    result.error = error;
    return result;
}

template <typename T> domain::BotResult<T> botSuccess(T value)
{
    domain::BotResult<T> result;
    result.success = true;
    result.value = std::move(value);
    return result;
}

// Kept apart from botSuccess because a result without a type has no value to fill in.
domain::BotResult<> botDone()
{
    domain::BotResult<> result;
    result.success = true;
    return result;
}

} // namespace

// Exits are forwarded directly, while joins wait for the session's member list. The lambda writes
// this->q because plain q would name the constructor's parameter, which it does not capture.
BotApiImplPrivate::BotApiImplPrivate(core::rooms::Manager* roomManager, BotApiImpl* q)
    : manager(roomManager)
    , q(q)
{
    connect(manager, &core::rooms::Manager::roomExited, q, &domain::BotApi::roomExited);
    connect(manager, &core::rooms::Manager::roomJoined, this, [this](const core::rooms::Id& roomId) {
        const QSharedPointer<core::rooms::Session> session = manager->findSession(roomId);
        if (!session)
            return;
        // Bots hear of a room once its member list is complete, and again at each re-join.
        connect(session.data(), &core::rooms::Session::memberListCompleted, this,
            [this, roomId] { emit this->q->roomJoined(roomId); });
    });
}

// A session that exists but is still joining counts as absent, so callers answer with the same
// "not found" text as for an unknown room.
QSharedPointer<core::rooms::Session> BotApiImplPrivate::joinedSession(const domain::RoomId& roomId) const
{
    QSharedPointer<core::rooms::Session> session = manager->findSession(roomId);
    if (!session || !session->isFullyJoined())
        return {};
    return session;
}

// The failure pointer must not be null; it is written only when null is returned, so callers test
// the console and not the failure.
std::shared_ptr<domain::RoomAdminConsole> BotApiImplPrivate::adminConsoleFor(
    const domain::RoomId& roomId, domain::BotResult<>* failure) const
{
    const QSharedPointer<core::rooms::Session> session = joinedSession(roomId);
    if (!session) {
        *failure = botFailure<void>(BotApiImpl::roomNotFoundError());
        return nullptr;
    }
    // Without the own member (the list is still loading) the console alone decides.
    const QSharedPointer<core::rooms::IMember> own = session->ownMember();
    std::shared_ptr<domain::RoomAdminConsole> console = session->adminConsole();
    // Both conditions matter. A regular own member is refused even when a console exists, and an
    // admin is refused when there is none. With no own member yet, an existing console is enough.
    if ((own && own->adminLevel() == domain::AdminLevel::Regular) || !console) {
        *failure = botFailure<void>(BotApiImpl::notAnAdminError());
        return nullptr;
    }
    return console;
}

BotApiImpl::BotApiImpl(core::rooms::Manager* manager)
    : d(std::make_unique<BotApiImplPrivate>(manager, this))
{
}

// Defined here because the unique_ptr needs the complete private class to delete it.
BotApiImpl::~BotApiImpl() = default;

// The function-local static lives until the program ends, so the returned reference may be kept
// for as long as needed; the other error texts work the same way.
const QString& BotApiImpl::roomNotFoundError()
{
    static const QString text = QStringLiteral("Room ID not found. There is no such room.");
    return text;
}

const QString& BotApiImpl::noAudioChannelError()
{
    static const QString text = QStringLiteral("There is no active audio channel availiable.");
    return text;
}

const QString& BotApiImpl::notAnAdminError()
{
    static const QString text = QStringLiteral("Unable to control. You are not an admin.");
    return text;
}

const QString& BotApiImpl::userNotFoundError()
{
    static const QString text
        = QStringLiteral("User ID not found in the members list. There is no such user in the room.");
    return text;
}

domain::BotResult<> BotApiImpl::sendMessage(domain::RoomId roomId, const QString& text)
{
    const QSharedPointer<core::rooms::Session> session = d->joinedSession(roomId);
    if (!session)
        return botFailure<void>(roomNotFoundError());
    session->sendMessage(text);
    return botDone();
}

// Both checks come before the first change, so a refused request leaves the current room selection
// alone.
domain::BotResult<> BotApiImpl::startTalking(domain::RoomId roomId)
{
    const QSharedPointer<core::rooms::Session> session = d->joinedSession(roomId);
    if (!session)
        return botFailure<void>(roomNotFoundError());
    if (!session->isAudioChannelAvailable())
        return botFailure<void>(noAudioChannelError());
    // The room is selected in the manager and in the session, then its audio is activated, and
    // only then does talking start.
    d->manager->selectRoom(roomId, true);
    session->setSelected(true);
    session->activateAudio();
    session->startTalking();
    return botDone();
}

domain::BotResult<> BotApiImpl::stopTalking(domain::RoomId roomId)
{
    const QSharedPointer<core::rooms::Session> session = d->joinedSession(roomId);
    if (!session)
        return botFailure<void>(roomNotFoundError());
    session->stopTalking();
    return botDone();
}

// A user who is not in the room gives a successful false, unlike isAskingForMic, which reports an
// unknown user as an error.
domain::BotResult<bool> BotApiImpl::isTalking(domain::RoomId roomId, int userId)
{
    const QSharedPointer<core::rooms::Session> session = d->joinedSession(roomId);
    if (!session)
        return botFailure<bool>(roomNotFoundError());
    return botSuccess(session->currentTalkers()->contains(userId));
}

domain::BotResult<bool> BotApiImpl::isAskingForMic(domain::RoomId roomId, int userId)
{
    const QSharedPointer<core::rooms::Session> session = d->joinedSession(roomId);
    if (!session)
        return botFailure<bool>(roomNotFoundError());
    const QSharedPointer<core::rooms::IMember> member = session->member(userId);
    if (!member)
        return botFailure<bool>(userNotFoundError());
    return botSuccess(member->isAskingForMic());
}

// Uses findSession directly, so a room that is still joining already has a name to give.
domain::BotResult<QString> BotApiImpl::roomName(domain::RoomId roomId)
{
    const QSharedPointer<core::rooms::Session> session = d->manager->findSession(roomId);
    if (!session)
        return botFailure<QString>(roomNotFoundError());
    return botSuccess(session->info()->name());
}

// Lists each session the manager holds without testing isFullyJoined; an id from here can
// therefore still get "not found" from requests that need a fully joined room.
domain::BotResult<QVector<domain::RoomId>> BotApiImpl::joinedRooms()
{
    QVector<domain::RoomId> ids;
    for (const QSharedPointer<core::rooms::Session>& session : d->manager->sessions())
        ids.append(session->info()->id());
    return botSuccess(ids);
}

// Keeps the log's order and gives pairs of sender name and text. A session without a chat log
// gives an empty list, not an error.
domain::BotResult<QVector<QPair<QString, QString>>> BotApiImpl::chatMessages(domain::RoomId roomId)
{
    const QSharedPointer<core::rooms::Session> session = d->joinedSession(roomId);
    if (!session)
        return botFailure<QVector<QPair<QString, QString>>>(roomNotFoundError());
    QVector<QPair<QString, QString>> lines;
    if (const std::shared_ptr<core::chatlog::CommonChatlogImpl> log = session->chatlog()) {
        for (const core::chatlog::messages::MessagePtr& entry : log->messages()) {
            // This test is what makes the static_cast below valid, so the two must stay together.
            if (entry->type != core::chatlog::messages::Message::Type::Text)
                continue;
            const auto* text = static_cast<const core::chatlog::messages::Text*>(entry.data());
            // A message without sender info keeps its place, with an empty name.
            lines.append({ text->senderInfo ? text->senderInfo->name : QString(), text->text });
        }
    }
    return botSuccess(lines);
}

// Puts the own member first and then the others in session order. With own id 7 and members 5, 7,
// 9 the result is 7, 5, 9.
domain::BotResult<QVector<QPair<QString, int>>> BotApiImpl::members(domain::RoomId roomId)
{
    const QSharedPointer<core::rooms::Session> session = d->joinedSession(roomId);
    if (!session)
        return botFailure<QVector<QPair<QString, int>>>(roomNotFoundError());
    QVector<QPair<QString, int>> list;
    const QSharedPointer<core::rooms::IMember> own = session->ownMember();
    if (own)
        list.append({ own->nickname(), own->uid() });
    for (const QSharedPointer<core::rooms::IMember>& member : session->members()) {
        // The own member is already at the front, so it is skipped here to avoid listing it twice.
        if (own && member->uid() == own->uid())
            continue;
        list.append({ member->nickname(), member->uid() });
    }
    return botSuccess(list);
}

// The failure is already filled in when the console is null, so it can be returned as it is. An
// empty reason is allowed: the user is bounced without a complaint being sent.
domain::BotResult<> BotApiImpl::bounceUser(domain::RoomId roomId, int userId, const QString& reason)
{
    domain::BotResult<> failure;
    const std::shared_ptr<domain::RoomAdminConsole> console = d->adminConsoleFor(roomId, &failure);
    if (!console)
        return failure;
    console->bounce(userId, reason);
    return botDone();
}

domain::BotResult<> BotApiImpl::removeMicrophone(domain::RoomId roomId, int userId)
{
    domain::BotResult<> failure;
    const std::shared_ptr<domain::RoomAdminConsole> console = d->adminConsoleFor(roomId, &failure);
    if (!console)
        return failure;
    console->takeMic(userId);
    return botDone();
}

domain::BotResult<> BotApiImpl::sendStaticMessage(domain::RoomId roomId, const QString& text)
{
    domain::BotResult<> failure;
    const std::shared_ptr<domain::RoomAdminConsole> console = d->adminConsoleFor(roomId, &failure);
    if (!console)
        return failure;
    console->setStaticMessage(text);
    return botDone();
}

} // namespace brevont::data
