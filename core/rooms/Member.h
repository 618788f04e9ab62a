#pragma once

#include "core/rooms/IMember.h"

#include <QSharedPointer>

#include <memory>

namespace core::rooms {

class IgnoreList;
class MemberChanges;
class MemberPrivate;

// A room member built from the server's member record. Only the room session writes it, through
// the setters below; its ignore state lives in the room's shared ignore list. Each change signal is
// also reported to the room's change stream, when it has one.
class Member : public IMember
{
    Q_OBJECT

public:
    Member(const brevont::domain::MemberData& data, QSharedPointer<IgnoreList> ignoreList,
        QSharedPointer<MemberChanges> changes = {});
    ~Member() override;

    int uid() const override;
    Id roomId() const override;
    QString nickname() const override;
    QString displayName() const override;
    QColor nameColor() const override;
    brevont::domain::Achievement achievement() const override;
    brevont::domain::Gift gift() const override;
    brevont::domain::AdminLevel adminLevel() const override;
    brevont::domain::SubscriptionLevel subscriptionLevel() const override;
    ClientPlatform clientPlatform() const override;
    bool isAskingForMic() const override;
    bool isRestricted() const override;
    bool isPublishing() const override;
    bool isViewedNow() const override;
    bool isIgnored() const override;
    bool isPublishingH264() const override;
    bool isMuted() const override;
    bool isProfilePictureHidden() const override;
    QString profilePictureName() const override;
    duzi::base::Reply<QPixmap>* flairIcon(const QSize& size) const override;
    QString flairIconName() const override;
    brevont::domain::BigSpenderTier bigSpenderTier() const override;
    void setIgnored(bool ignored) override;

    void setRoomId(const Id& roomId);
    // These emit only when the value differs.
    void setAchievement(const brevont::domain::Achievement& achievement);
    void setGift(const brevont::domain::Gift& gift);
    void setAskingForMic(bool asking);
    void setMuted(bool muted);
    // These emit on every call.
    void setBigSpenderTier(const brevont::domain::BigSpenderTier& tier);
    void setFlairIconName(const QString& name);
    void setPublishing(bool publishing);
    void setRestricted(bool restricted);
    void setViewedNow(bool viewed);
    // Silent.
    void setPublishingH264(bool h264);
    void setRoomOwner();

private:
    std::unique_ptr<MemberPrivate> d;
};

// The platform of a member record's client code.
ClientPlatform clientPlatformFromCode(int clientCode);

} // namespace core::rooms
