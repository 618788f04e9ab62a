/*
 * Adapts the client's session, user, room browser, room manager and user query services to the
 * interfaces the picture providers read. Getters ask the wrapped service at each call and cache
 * nothing, while the services' signals are re-emitted as the interfaces' own. Two adapters do
 * more: the room browser's turns a lookup's answer into name-changed signals, and the joined-room
 * one keeps a member list per room for as long as the room's session exists.
 */
#include "app/ProfilePictureSources.h"

#include "core/helpers/UserInfoQuery.h"
#include "core/rooms/IInfo.h"
#include "core/rooms/IMember.h"
#include "core/rooms/Manager.h"
#include "core/rooms/RoomBrowser.h"
#include "core/rooms/Session.h"
#include "core/session/MyUserInfo.h"
#include "core/session/SessionState.h"
#include "domain/pictureinfo/RoomMember.h"
#include "domain/pictureinfo/RoomMemberList.h"
#include "duzi/base/Reply.h"

namespace app::pictures {

namespace {

// Holds the member strongly, so a caller may keep this wrapper after the room's session is gone.
// Colour and picture name are read from the member at each call.
class JoinedRoomMember : public brevont::domain::RoomMember
{
public:
    explicit JoinedRoomMember(QSharedPointer<core::rooms::IMember> member)
        : member_(std::move(member))
    {
    }
    QColor nameColor() const override { return member_->nameColor(); }
    QString profilePictureName() const override { return member_->profilePictureName(); }

private:
    QSharedPointer<core::rooms::IMember> member_;
};

// Refers to the session only weakly. The list stays in memberLists_ until the session is
// destroyed, so a strong pointer here would keep the session alive and its entry would never be
// removed.
class JoinedRoomMembers : public brevont::domain::RoomMemberList
{
public:
    explicit JoinedRoomMembers(const QSharedPointer<core::rooms::Session>& session)
        : session_(session)
    {
        // With this list as the context object, the relay ends as soon as either the session or
        // the list is destroyed.
        connect(session.data(), &core::rooms::Session::membersJoined, this,
            [this](const QVector<qint32>& userIds) { emit membersJoined(userIds); });
    }
    std::shared_ptr<brevont::domain::RoomMember> member(brevont::domain::UserId userId) const override
    {
        // The room's session is not kept alive for its pictures.
        const QSharedPointer<core::rooms::Session> session = session_.toStrongRef();
        // A session that is gone and a user the session does not find both end in a null result.
        QSharedPointer<core::rooms::IMember> found = session ? session->member(userId) : nullptr;
        return found ? std::make_shared<JoinedRoomMember>(found) : nullptr;
    }
    // Tells a list of this very session from one made for an earlier session of the same room.
    bool wraps(const QSharedPointer<core::rooms::Session>& session) const { return session_ == session; }

private:
    QWeakPointer<core::rooms::Session> session_;
};

} // namespace

SessionStatePictureSource::SessionStatePictureSource(core::SessionState* sessionState)
    : sessionState_(sessionState)
{
    // Only the logout is relayed; whether someone is logged in has to be asked through
    // isLoggedIn().
    connect(sessionState, &core::SessionState::loggedOut, this, &SessionStateSource::loggedOut);
}

bool SessionStatePictureSource::isLoggedIn() const
{
    return sessionState_->isLoggedIn();
}

OwnUserPictureSource::OwnUserPictureSource(std::shared_ptr<core::MyUserInfo> myUserInfo)
    : myUserInfo_(std::move(myUserInfo))
{
    // Connects through the field: the parameter was moved from in the initialiser list and is null
    // by now.
    connect(myUserInfo_.get(), &core::MyUserInfo::loaded, this, &OwnUserInfoSource::loaded);
    connect(myUserInfo_.get(), &core::MyUserInfo::changed, this, &OwnUserInfoSource::changed);
}

bool OwnUserPictureSource::isLoaded() const
{
    return myUserInfo_->isLoaded();
}

brevont::domain::UserId OwnUserPictureSource::uid() const
{
    return myUserInfo_->uid();
}

std::optional<QString> OwnUserPictureSource::profilePictureName() const
{
    return myUserInfo_->profilePictureName();
}

QColor OwnUserPictureSource::nicknameColor() const
{
    return myUserInfo_->nicknameColor();
}

RoomBrowserPictureSource::RoomBrowserPictureSource(std::shared_ptr<core::rooms::RoomBrowser> roomBrowser)
    : roomBrowser_(std::move(roomBrowser))
{
    // Names learnt from any answer (the room lists, an upload's follow-up, a removal) reach the
    // pictures, not only those of the providers' own lookups.
    connect(roomBrowser_.get(), &core::rooms::RoomBrowser::roomProfilePictureNameChanged, this,
        [this](const brevont::domain::RoomId& roomId, const QString& name) {
            emit roomProfilePictureNameChanged(roomId, name);
        });
}

duzi::base::BaseReply* RoomBrowserPictureSource::roomInfos(const QVector<brevont::domain::RoomId>& ids)
{
    // Without a reply there is nothing to subscribe to; the caller gets null and has to expect it.
    core::rooms::RoomBrowser::InfosReply* reply = roomBrowser_->roomInfos(ids);
    if (!reply)
        return nullptr;
    // The names are told before the reply's own end, so the lookup ends with them known.
    reply->subscribe(this, [this](core::rooms::RoomBrowser::InfosReply* done) {
        // A lookup that ended without a value announces no names at all, rather than empty ones.
        if (!done->hasValue())
            return;
        // A room without a picture name is still announced, with an empty string, so listeners
        // learn that it has none. Null entries are skipped.
        for (const QSharedPointer<core::rooms::IInfo>& info : done->value()) {
            if (info)
                emit roomProfilePictureNameChanged(
                    info->id(), info->profilePictureName().value_or(QString()));
        }
    });
    return reply;
}

JoinedRoomPictureSource::JoinedRoomPictureSource(std::shared_ptr<core::rooms::Manager> roomManager)
    : roomManager_(std::move(roomManager))
{
    connect(roomManager_.get(), &core::rooms::Manager::roomJoined, this,
        [this](const core::rooms::Id& roomId) { emit roomJoined(roomId); });
}

std::shared_ptr<brevont::domain::RoomMemberList> JoinedRoomPictureSource::findSession(
    const brevont::domain::RoomId& roomId) const
{
    QSharedPointer<core::rooms::Session> session = roomManager_->findSession(roomId);
    if (!session)
        return nullptr;
    // One list per session, kept while the session lives: its listeners stay connected to it.
    const QString key = roomId.toString();
    const auto known = memberLists_.constFind(key);
    // The cast holds because only this method fills memberLists_, and only with JoinedRoomMembers.
    // After a rejoin the key is the same but the session differs: wraps() is then false and the
    // insert below replaces the entry.
    if (known != memberLists_.constEnd()
        && std::static_pointer_cast<JoinedRoomMembers>(*known)->wraps(session))
        return *known;
    auto members = std::make_shared<JoinedRoomMembers>(session);
    memberLists_.insert(key, members);
    // The method is const, but connect needs a non-const receiver. With the source as receiver,
    // the handler is dropped if the source goes first.
    auto* self = const_cast<JoinedRoomPictureSource*>(this);
    QObject::connect(session.data(), &QObject::destroyed, self, [self, key, list = members.get()] {
        const auto it = self->memberLists_.find(key);
        // The raw pointer is compared, not dereferenced. Say session S1 got list L1 and a rejoin
        // put L2 under the same key: when S1 is destroyed later, the entry holds L2, not L1, and
        // stays.
        if (it != self->memberLists_.end() && it->get() == list)
            self->memberLists_.erase(it);
    });
    return members;
}

UserInfoQueryPictureSource::UserInfoQueryPictureSource(std::shared_ptr<core::helpers::UserInfoQuery> query)
    : query_(std::move(query))
{
}

QVector<duzi::base::Reply<brevont::domain::UserGeneralInfo>*> UserInfoQueryPictureSource::query(
    const QVector<brevont::domain::UserId>& userIds)
{
    return query_->query(userIds);
}

} // namespace app::pictures
