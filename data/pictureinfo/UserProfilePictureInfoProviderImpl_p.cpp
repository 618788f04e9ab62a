#include "data/pictureinfo/UserProfilePictureInfoProviderImpl_p.h"

#include "data/pictureinfo/UserProfilePictureInfoProviderImpl.h"
#include "domain/pictureinfo/Contact.h"
#include "domain/pictureinfo/ContactSource.h"
#include "domain/pictureinfo/JoinedRoomSource.h"
#include "domain/pictureinfo/OwnUserInfoSource.h"
#include "domain/pictureinfo/RoomMember.h"
#include "domain/pictureinfo/RoomMemberList.h"
#include "domain/pictureinfo/SessionStateSource.h"
#include "domain/pictureinfo/UserInfoSource.h"
#include "duzi/base/Reply.h"

namespace brevont::data {

using brevont::domain::UserId;

UserProfilePictureInfoProviderImplPrivate::UserProfilePictureInfoProviderImplPrivate(
    UserProfilePictureInfoProviderImpl* q, std::shared_ptr<brevont::domain::OwnUserInfoSource> myUserInfo,
    brevont::domain::ContactSource* contactManager, brevont::domain::JoinedRoomSource* roomManager,
    std::shared_ptr<brevont::domain::UserInfoSource> userInfoQuery,
    std::shared_ptr<brevont::domain::SessionStateSource> sessionState)
    : QObject(q)
    , q(q)
    , myUserInfo(std::move(myUserInfo))
    , contactManager(contactManager)
    , roomManager(roomManager)
    , userInfoQuery(std::move(userInfoQuery))
    , sessionState(std::move(sessionState))
{
    if (this->myUserInfo->isLoaded())
        storeOwnEntry();
    connect(this->myUserInfo.get(), &brevont::domain::OwnUserInfoSource::loaded, this,
        &UserProfilePictureInfoProviderImplPrivate::storeOwnEntry);
    connect(this->myUserInfo.get(), &brevont::domain::OwnUserInfoSource::changed, this,
        &UserProfilePictureInfoProviderImplPrivate::onOwnUserInfoChanged);
    connect(contactManager, &brevont::domain::ContactSource::buddiesAdded, this,
        &UserProfilePictureInfoProviderImplPrivate::onBuddiesAdded);
    connect(roomManager, &brevont::domain::JoinedRoomSource::roomJoined, this,
        &UserProfilePictureInfoProviderImplPrivate::onRoomJoined);
    connect(this->sessionState.get(), &brevont::domain::SessionStateSource::loggedOut, this,
        &UserProfilePictureInfoProviderImplPrivate::onLoggedOut);
}

bool UserProfilePictureInfoProviderImplPrivate::isLookedUp(UserId userId)
{
    // Service accounts that have no picture to look up.
    static const QSet<UserId> excluded = { 1, 2, 10, 11, 28 };
    return userId > 0 && !excluded.contains(userId);
}

void UserProfilePictureInfoProviderImplPrivate::requestImageName(UserId userId)
{
    if (!isLookedUp(userId) || pending.contains(userId))
        return;
    pending.insert(userId);
    const QVector<duzi::base::Reply<brevont::domain::UserGeneralInfo>*> replies
        = userInfoQuery->query({ userId });
    if (replies.isEmpty() || !replies.first()) {
        pending.remove(userId);
        return;
    }
    replies.first()->subscribe(
        q, [this, userId, started = session](duzi::base::Reply<brevont::domain::UserGeneralInfo>* reply) {
            // An answer asked for in an earlier session belongs to that session's user.
            if (started != session)
                return;
            pending.remove(userId);
            if (!reply->hasValue())
                return;
            const brevont::domain::UserGeneralInfo info = reply->value();
            if (!entries.contains(userId))
                insertAndAnnounce(userId, info.detailText, info.color);
            else
                updateUserPictureInfo(userId, info.detailText, info.color);
        });
}

void UserProfilePictureInfoProviderImplPrivate::storeOwnEntry()
{
    entries.insert(
        myUserInfo->uid(), Entry { myUserInfo->profilePictureName(), myUserInfo->nicknameColor() });
}

void UserProfilePictureInfoProviderImplPrivate::updateUserPictureInfo(
    UserId userId, const std::optional<QString>& imageName, const QColor& color)
{
    const auto stored = entries.constFind(userId);
    const std::optional<QString> storedName = stored == entries.cend() ? std::nullopt : stored->imageName;
    if (imageName && (!storedName || *storedName != *imageName)) {
        entries[userId].imageName = imageName;
        emit q->imageNameChanged(userId);
    }
    const auto current = entries.constFind(userId);
    const QColor storedColor = current == entries.cend() ? QColor() : current->defaultImageColor;
    if (storedColor != color) {
        entries[userId].defaultImageColor = color;
        emit q->defaultImageColorChanged(userId);
    }
}

void UserProfilePictureInfoProviderImplPrivate::insertAndAnnounce(
    UserId userId, const QString& imageName, const QColor& color)
{
    entries.insert(userId, Entry { imageName, color });
    emit q->imageNameChanged(userId);
    emit q->defaultImageColorChanged(userId);
}

void UserProfilePictureInfoProviderImplPrivate::onOwnUserInfoChanged()
{
    updateUserPictureInfo(myUserInfo->uid(), myUserInfo->profilePictureName(), myUserInfo->nicknameColor());
}

void UserProfilePictureInfoProviderImplPrivate::onBuddiesAdded(const QVector<qint32>& userIds)
{
    const UserId ownId = myUserInfo->uid();
    for (const UserId userId : userIds) {
        if (userId == ownId)
            continue;
        const std::shared_ptr<brevont::domain::Contact> contact = contactManager->findZul(userId);
        if (!contact)
            continue;
        if (!entries.contains(userId))
            entries.insert(userId, Entry { contact->profilePictureName(), contact->nicknameColor() });
        else
            updateUserPictureInfo(userId, contact->profilePictureName(), contact->nicknameColor());
        // One connection per contact, however often it is reported.
        connect(contact.get(), &brevont::domain::Contact::changed, this,
            &UserProfilePictureInfoProviderImplPrivate::onContactChanged, Qt::UniqueConnection);
    }
}

void UserProfilePictureInfoProviderImplPrivate::onContactChanged(UserId userId)
{
    const std::shared_ptr<brevont::domain::Contact> contact = contactManager->findZul(userId);
    if (contact)
        updateUserPictureInfo(userId, contact->profilePictureName(), contact->nicknameColor());
}

void UserProfilePictureInfoProviderImplPrivate::onRoomJoined(brevont::domain::RoomId roomId)
{
    const std::shared_ptr<brevont::domain::RoomMemberList> session = roomManager->findSession(roomId);
    if (session) {
        connect(session.get(), &brevont::domain::RoomMemberList::membersJoined, this,
            &UserProfilePictureInfoProviderImplPrivate::onMembersJoined, Qt::UniqueConnection);
    }
}

void UserProfilePictureInfoProviderImplPrivate::onMembersJoined(const QVector<qint32>& userIds)
{
    const auto* session = qobject_cast<const brevont::domain::RoomMemberList*>(sender());
    if (!session)
        return;
    for (const UserId userId : userIds) {
        const std::shared_ptr<brevont::domain::RoomMember> member = session->member(userId);
        if (!member)
            continue;
        if (!entries.contains(userId))
            insertAndAnnounce(userId, member->profilePictureName(), member->nameColor());
        else
            updateUserPictureInfo(userId, member->profilePictureName(), member->nameColor());
    }
}

void UserProfilePictureInfoProviderImplPrivate::onLoggedOut()
{
    entries.clear();
    pending.clear();
    ++session;
}

} // namespace brevont::data
