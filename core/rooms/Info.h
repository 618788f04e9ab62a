#pragma once

#include "core/rooms/IInfo.h"

#include <memory>

namespace core::rooms {

class InfoPrivate;

// The one object that describes a room. Only the room directory creates it (one per Id, in a
// QSharedPointer); the directory and the room session write it through these setters.
class Info : public IInfo
{
public:
    explicit Info(Id id);
    ~Info() override;

    Id id() const override;
    QString name() const override;
    int rating() const override;
    int payType() const override;
    QColor nameColor() const override;
    int categoryId() const override;
    int subcategoryId() const override;
    int memberCount() const override;
    int publisherCount() const override;
    int followerCount() const override;
    int unreadCount() const override;
    bool hasMentions() const override;
    QDateTime lastActive() const override;
    int achievement() const override;
    bool isOnline() const override;
    bool isPremium() const override;
    bool isLocked() const override;
    std::vector<std::pair<QString, int>> tags() const override;
    QString ownerName() const override;
    int ownerUserId() const override;
    bool isFollowedByMe() const override;
    bool isAdministeredByMe() const override;
    bool isWebcamRequired() const override;
    bool isPrivate() const override;
    std::optional<QString> profilePictureName() const override;
    QDateTime lastJoinedTimestamp() const override;
    int notificationLevel() const override;

    // Setters whose signal is noted "always" emit also when the value did not change.
    void setName(const QString& name); // always
    void setNameColor(const QColor& color); // always
    void setRating(const int& rating);
    void setRatingFromLetter(const QString& letter);
    void setPayType(const int& payType);
    void setCategoryId(int categoryId);
    void setSubcategoryId(int subcategoryId);
    void setMemberCount(int count); // always
    void setPublisherCount(int count); // always
    void setFollowerCount(int count); // always
    void setUnreadCount(int count); // always
    void setHasMentions(bool hasMentions); // always
    // Only a valid time not earlier than the stored one is taken: the last activity only moves on.
    void setLastActive(const QDateTime& time);
    void setAchievement(int achievement); // always
    void setOnline(bool online); // on change
    void setPremium(bool premium);
    void setLocked(bool locked); // always
    void setTags(const std::vector<std::pair<QString, int>>& tags);
    void setOwnerName(const QString& name);
    void setOwnerUserId(int userId);
    void setFollowedByMe(bool followed); // always
    void setAdministeredByMe(bool administered);
    void setWebcamRequired(bool required);
    // On change; the first call always stores (and emits), also with an empty name.
    void setProfilePictureName(const QString& name);
    // An invalid time clears it.
    void setLastJoinedTimestamp(const QDateTime& time);
    void setNotificationLevel(int level);
    void setGroupId(int groupId);

private:
    std::unique_ptr<InfoPrivate> d;
};

// "A" 2, "G" 0, "R" 1 (case-sensitive); anything else 0.
int ratingFromLetter(const QString& letter);

} // namespace core::rooms
