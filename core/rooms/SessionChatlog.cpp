// The room session's chat log: its parts, what a join answer does to it, the unread state.

#include "core/rooms/Session.h"
#include "core/rooms/Session_p.h"

#include "core/chatlog/AutoTriggeredLastReadMessageSender.h"
#include "core/chatlog/CommonChatlogImpl.h"
#include "core/chatlog/MessageActionStorage.h"
#include "core/chatlog/messages/Messages.h"
#include "core/rooms/ChatlogUserInfoRepository.h"
#include "core/rooms/IMember.h"
#include "core/rooms/IgnoreList.h"
#include "core/rooms/Info.h"
#include "core/rooms/MentionCandidatesGateway.h"
#include "core/rooms/RoomMessageMentionParser.h"
#include "domain/chathistory/ChatHistoryGateway.h"

namespace core::rooms {

namespace {

constexpr int kHistoryOffWarning = 0;

} // namespace

void SessionPrivate::createChatlog()
{
    // Comes first because the chat log and the last-read sender below both take the gateway when
    // they are constructed.
    if (services.makeChatHistoryGateway)
        chatHistoryGateway = services.makeChatHistoryGateway();
    messageActionStorage = std::make_unique<chatlog::MessageActionStorage>();
    chatlog = std::make_shared<chatlog::CommonChatlogImpl>(
        chatHistoryGateway, chatlogUserInfoRepository, services.blockedUsers);
    lastReadMessageSender = std::make_unique<chatlog::AutoTriggeredLastReadMessageSender>(chatHistoryGateway);
    mentionCandidatesGateway
        = std::make_unique<MentionCandidatesGateway>(services.userInfoQuery, services.webServices);
    chatlog->setRoomInfo(info);
    mentionParser = std::make_shared<RoomMessageMentionParser>(q);
    chatlog->setMentionParser(mentionParser);
}

// With history on, the log is emptied and loaded anew; with history off, the lines already there
// stay and at most one warning is added.
void SessionPrivate::applyJoinToChatlog()
{
    // The token has to reach the gateway before the loads below start.
    if (chatHistoryGateway && services.setChatHistoryToken)
        services.setChatHistoryToken(*chatHistoryGateway, chatHistoryToken);
    if (historyEnabled) {
        chatlog->reset();
        if (historyAnchor) {
            chatlog->loadAround(*historyAnchor);
            // The anchor left by goToMessage() serves one join. If it stayed, the next join would
            // open around the same old message instead of the latest page.
            historyAnchor.reset();
        } else {
            chatlog->loadLatest();
        }
        chatlog->requestLastReadMarker();
    } else if (!historyWarningDone) {
        // Set once and not cleared here, so a second join without history does not repeat the
        // warning.
        historyWarningDone = true;
        addToChatlog(chatlog::messages::LocalWarning::create(kHistoryOffWarning));
    }
    // Messages of ignored users that the first page of this join brings go at once.
    auto* context = new QObject(this);
    // The context object makes this connection serve a single page. deleteLater() only takes
    // effect on a later turn of the event loop, so the explicit disconnect is what stops a further
    // page from running the handler in the meantime.
    connect(chatlog.get(), &chatlog::CommonChatlog::loadingMessagesSucceeded, context, [this, context] {
        if (ignoreList) {
            for (int userId : ignoreList->ignoredUsers())
                chatlog->removeMessagesOfUser(userId);
        }
        context->deleteLater();
        disconnect(chatlog.get(), nullptr, context, nullptr);
    });
}

// The unread state follows the visibility at the moment of adding, and the signal goes out only
// when it flips: three lines added to a hidden chat emit it once, with the first.
void SessionPrivate::addToChatlog(const QSharedPointer<chatlog::messages::Message>& entry)
{
    chatlog->addMessage(entry);
    const bool wasUnread = unread;
    unread = !chatVisible;
    if (unread != wasUnread)
        emit q->roomUnreadStateChanged();
}

std::shared_ptr<chatlog::CommonChatlogImpl> Session::chatlog() const
{
    return d->chatlog;
}

std::shared_ptr<RoomMessageMentionParser> Session::mentionParser() const
{
    return d->mentionParser;
}

// Showing the chat clears the unread state. Hiding it changes no unread state by itself; the next
// addToChatlog() does that.
void Session::setChatVisible(bool visible)
{
    if (visible == d->chatVisible)
        return;
    d->chatVisible = visible;
    if (visible && d->unread) {
        d->unread = false;
        emit roomUnreadStateChanged();
    }
}

bool Session::hasUnreadMessages() const
{
    return d->unread;
}

void Session::goToMessage(qint64 serverMessageId)
{
    if (d->joinState != FullyJoined) {
        // Before the join is complete the target is only remembered, and a later call replaces an
        // earlier one. applyJoinToChatlog() then loads around it if the room has history.
        d->historyAnchor = serverMessageId;
        return;
    }
    if (d->historyEnabled)
        d->chatlog->navigateToMessage(serverMessageId);
}

int Session::ownUserId() const
{
    return d->ownUserId();
}

bool Session::isMentioningEnabled() const
{
    return d->historyEnabled;
}

QVector<brevont::domain::MentionCandidate> Session::mentionCandidates() const
{
    using brevont::domain::MentionType;
    QVector<brevont::domain::MentionCandidate> list = d->mentionCandidatesGateway->candidates();
    const QSharedPointer<IMember> own = ownMember();
    // Only a known own member with admin level 0 loses the "all" mention; while the own member is
    // not in the list yet, it is offered.
    const bool mayMentionAll = !own || int(own->adminLevel()) != 0;
    for (MentionType type : { MentionType::All, MentionType::Admins, MentionType::Here }) {
        if (type == MentionType::All && !mayMentionAll)
            continue;
        brevont::domain::MentionCandidate special;
        special.nickname = chatlog::mentionTypeName(type);
        special.mentionType = type;
        list.append(special);
    }
    return list;
}

} // namespace core::rooms
