/*
 * Builds a session wired to test doubles, so a chat log test can drive it by direct calls or
 * gateway signals and then compare one ordered list of strings. The service callbacks capture the
 * fixture and read its fields when called, while plain pointers are copied as the session is made,
 * so those have to be set first. A session must be destroyed before the fixture, as happens when a
 * test body holds it in a local variable.
 */
#pragma once

// A room session over recording gateways with the parts its chat log needs: a fake history
// service, the block list, the notice filter and an ignore list. Signals of the session and the
// chat log's structural changes go into the gateway's one ordered log.

#include "core/BlockedUsers.h"
#include "core/chatlog/CommonChatlogImpl.h"
#include "core/chatlog/messages/Messages.h"
#include "core/gifts/GiftRecords.h"
#include "core/rooms/IMember.h"
#include "core/rooms/IgnoreList.h"
#include "core/rooms/Info.h"
#include "core/rooms/Session.h"
#include "core/rooms/SystemMessagesFilter.h"
#include "domain/ServerGateway.h"
#include "tests/core/chatlog/ChatlogTestSupport.h"
#include "tests/core/rooms/RoomsFakeSettings.h"

#include "support/QtPrinters.h"
#include "support/RecordingMediaGateway.h"
#include "support/RecordingServerGateway.h"

#include <gtest/gtest.h>

#include <memory>

namespace core::web {
// Declarations are enough here, because the fixture just stores and passes on pointers to these
// two classes.
class WebServices;
} // namespace core::web
namespace core::helpers {
class UserInfoQuery;
} // namespace core::helpers

namespace roomchattest {

using brevont::domain::MemberData;
using brevont::domain::RoomId;
using core::chatlog::messages::Message;
using core::chatlog::messages::MessagePtr;
using core::rooms::Session;

// The settings, both ownUserId callbacks and the member list of joinedSession use this id; if they
// differed, the session would not find its own user among the members.
constexpr int kChatOwnUid = 10;

inline MemberData chatMember(int uid, int adminLevel = 0)
{
    MemberData m;
    m.uid = uid;
    m.nickname = QStringLiteral("user%1").arg(uid);
    m.displayName = QStringLiteral("User %1").arg(uid);
    m.adminLevel = static_cast<brevont::domain::AdminLevel>(adminLevel);
    return m;
}

// The answer belongs to table 5, the default room of makeSession, and adds group id 77, by which
// joinedSession addresses the member list that follows.
inline brevont::domain::RoomJoinData chatJoinAnswer(const QString& historyToken = QString())
{
    brevont::domain::RoomJoinData data;
    data.roomId = RoomId::fromTableId(5);
    data.roomId.setGroupId(77);
    data.name = QStringLiteral("Lounge");
    data.audioChannelCount = 2;
    data.chatHistoryToken = historyToken;
    return data;
}

class RoomChatFixture : public ::testing::Test
{
protected:
    RoomChatFixture() { settings.setCurrentUserId(kChatOwnUid); }

    // S: Session or a test's subclass of it.
    template <typename S = Session> std::unique_ptr<S> makeSession(RoomId id = RoomId::fromTableId(5))
    {
        core::rooms::SessionServices services;
        services.mediaGateway = media;
        services.audio.ownUserId = [] { return kChatOwnUid; };
        services.audio.lateReconnectDelayMs = [] { return 1000; };
        services.ownUserId = [] { return kChatOwnUid; };
        services.isAdministeredRoom = [](int) { return false; };
        services.joinToken = [](int) { return QStringLiteral("token"); };
        services.muteSpeakerOnRoomJoin = [] { return false; };
        services.privateRoomsMuteMic = [] { return false; };
        // Each session made here gets the same fake, so a test can inspect or drive through
        // history what the session uses.
        services.makeChatHistoryGateway = [this] { return history; };
        services.setChatHistoryToken = [this](brevont::domain::ChatHistoryGateway&, const QString& token) {
            log << QStringLiteral("setChatHistoryToken(%1)").arg(token);
        };
        // The match is case-sensitive: with the word "hi", the text "oh hi" yields "hi", while
        // "Hi" yields a null string.
        services.highlightedWord = [this](const QString& text) {
            return !highlightWord.isEmpty() && text.contains(highlightWord) ? highlightWord : QString();
        };
        services.giftHighlightSeconds = [this] { return giftHighlightSeconds; };
        // One token is known: "join-token" gives 900 unless a test changes the fields, and other
        // tokens give no id.
        services.privateIdForToken = [this](const QString& token) {
            return token == knownJoinToken ? std::optional<int>(knownPrivateId) : std::nullopt;
        };
        services.blockedUsers = blocked.get();
        services.webServices = webServices;
        services.userInfoQuery = userInfoQuery;
        services.systemMessagesFilter = &filter;
        // S needs a constructor that accepts the same six arguments as Session.
        auto s = std::make_unique<S>(
            QSharedPointer<core::rooms::Info>::create(id), gateway, ignoreList, false, 0, services);
        // The connections have no context object and last as long as the session, which is why it
        // must not outlive the captured fixture. They are made before the session is returned, so
        // signals of a later join are logged too.
        Session* raw = s.get();
        QObject::connect(raw, &Session::roomUnreadStateChanged, [this] { log << "roomUnreadStateChanged"; });
        QObject::connect(raw, &Session::messageReceived, [this] { log << "messageReceived"; });
        QObject::connect(raw, &Session::chatHistoryCleared, [this] { log << "chatHistoryCleared"; });
        QObject::connect(raw, &Session::highlightedWordReceived,
            [this](const QString& word) { log << QStringLiteral("highlightedWordReceived(%1)").arg(word); });
        QObject::connect(raw, &Session::userToUserGiftReceived,
            [this](const QSharedPointer<core::gifts::UserToUserGift>& gift) {
                log << QStringLiteral("userToUserGiftReceived(%1)").arg(gift->receiverUserId);
            });
        return s;
    }

    // Joined, members own, 1 and 2 (the list completed), the chat hidden, the log emptied.
    std::unique_ptr<Session> joinedSession(const QString& historyToken = QString())
    {
        auto s = makeSession();
        s->join();
        s->onJoined(chatJoinAnswer(historyToken));
        // The list names the room by group id alone, so it has to follow the answer that gave the
        // session id 77.
        s->onMemberListReceived(
            { RoomId::fromGroupId(77), { chatMember(kChatOwnUid), chatMember(1), chatMember(2) }, true });
        log.clear();
        return s;
    }

    // As the server confirms a block of the user.
    void blockUser(int userId)
    {
        // The list is updated before the signal goes out, so whoever reacts to the signal and asks
        // the list already finds the user there.
        blocked->block(userId, QStringLiteral("user%1").arg(userId));
        emit gateway->userBlocked(userId);
    }

    // The kinds of the chat log's entries, without day separators.
    static QVector<Message::Type> entryTypes(const Session& s)
    {
        QVector<Message::Type> types;
        for (const MessagePtr& m : s.chatlog()->messages()) {
            if (m->type != Message::Type::Timestamp)
                types.append(m->type);
        }
        return types;
    }

    // Gives a null pointer for an empty log. Unlike entryTypes it does not skip day separators, so
    // the result can be one.
    static MessagePtr lastEntry(const Session& s)
    {
        const auto list = s.chatlog()->messages();
        return list.isEmpty() ? MessagePtr() : list.last();
    }

    // Null unless a test sets it before makeSession; a later change does not reach the services
    // already handed over.
    core::web::WebServices* webServices = nullptr;
    core::helpers::UserInfoQuery* userInfoQuery = nullptr;
    QString highlightWord;
    int giftHighlightSeconds = 60;
    QString knownJoinToken = QStringLiteral("join-token");
    int knownPrivateId = 900;
    roomstest::RoomsFakeSettings settings;
    // Takes the address of settings, which therefore has to be declared above it.
    core::rooms::SystemMessagesFilter filter { &settings };
    // Declared ahead of log, media and blocked, whose initialisers use it; members are built in
    // declaration order.
    std::shared_ptr<testsupport::RecordingServerGateway> gateway
        = std::make_shared<testsupport::RecordingServerGateway>();
    // An alias of the gateway's list, so clearing it also drops the recorded gateway calls.
    QStringList& log = gateway->calls;
    std::shared_ptr<testsupport::RecordingMediaGateway> media
        = std::make_shared<testsupport::RecordingMediaGateway>(&gateway->calls);
    std::shared_ptr<chatlogtest::FakeChatHistoryGateway> history
        = std::make_shared<chatlogtest::FakeChatHistoryGateway>();
    std::shared_ptr<core::BlockedUsers> blocked = std::make_shared<core::BlockedUsers>(gateway);
    QSharedPointer<core::rooms::IgnoreList> ignoreList
        = QSharedPointer<core::rooms::IgnoreList>::create(nullptr);
};

} // namespace roomchattest
