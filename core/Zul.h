#pragma once

#include "core/IZul.h"

#include <memory>

namespace core {

class ZulPrivate;

// The contact object the contact manager creates and keeps current; only code that knows this
// type can change a contact.
class Zul : public IZul
{
    Q_OBJECT

public:
    Zul(int userId, const QString& nickname);
    Zul(int userId, const QString& nickname, Roles roles);
    ~Zul() override;

    brevont::domain::UserId userId() const override;
    QString nickname() const override;
    int roles() const override;
    QString roomName() const override;
    globals::ZulStatus status() const override;
    brevont::domain::SubscriptionLevel subscriptionLevel() const override;
    brevont::domain::Achievement achievement() const override;
    brevont::domain::Gift gift() const override;
    QColor color() const override;
    QDateTime onlineSince() const override;
    rooms::Id roomId() const override;
    QDateTime lastMessageTime() const override;
    bool alwaysAcceptsMessages() const override;
    std::optional<QString> profilePictureName() const override;
    QString flairIconName() const override;
    brevont::domain::BigSpenderTier bigSpenderTier() const override;

    // Both role setters emit roleChanged then changed.
    void addRoles(Roles roles);
    // Only when every bit of `roles` is set.
    void removeRoles(Roles roles);
    void setNickname(const QString& nickname);
    void setRoomName(const QString& roomName);
    void setRoomId(rooms::Id roomId);
    void setStatus(globals::ZulStatus status);
    void setAchievement(brevont::domain::Achievement achievement);
    void setGift(brevont::domain::Gift gift);
    // Invalid and opaque black colours are ignored.
    void setColor(const QColor& color);
    void setBigSpenderTier(brevont::domain::BigSpenderTier tier);
    void setProfilePictureName(const QString& name);
    void setFlairIconName(const QString& name);
    void setSubscriptionLevel(brevont::domain::SubscriptionLevel level);
    void markAlwaysAcceptsMessages();
    // A valid time also makes the contact recent.
    void setLastConversationTime(const QDateTime& time);
    void setLastMessageTime(const QDateTime& time);

private:
    std::unique_ptr<ZulPrivate> d;
};

} // namespace core
