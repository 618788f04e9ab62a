#pragma once

#include "core/rooms/Id.h"
#include "domain/BigSpenderTier.h"
#include "domain/gateway/GiftRecords.h"
#include "domain/gateway/MemberData.h"

#include <QColor>
#include <QObject>
#include <QSize>
#include <QString>

class QPixmap;

namespace duzi::base {
template <typename T> class Reply;
} // namespace duzi::base

namespace core::rooms {

// The kind of client a member is connected with.
enum class ClientPlatform : int {
    KvWindows = 0,
    KvMacOs = 1,
    Qx = 2,
    Android = 3,
    Ios = 4,
    Other = 5,
};

// One user present in a joined room, as everything outside the room session reads it. Each
// change signal carries the member's user id.
class IMember : public QObject
{
    Q_OBJECT

public:
    IMember();
    ~IMember() override;

    virtual int uid() const = 0;
    virtual Id roomId() const = 0;
    virtual QString nickname() const = 0;
    // The display name when there is one, else the nickname.
    virtual QString displayName() const = 0;
    virtual QColor nameColor() const = 0;
    virtual brevont::domain::Achievement achievement() const = 0;
    virtual brevont::domain::Gift gift() const = 0;
    virtual brevont::domain::AdminLevel adminLevel() const = 0;
    virtual brevont::domain::SubscriptionLevel subscriptionLevel() const = 0;
    virtual ClientPlatform clientPlatform() const = 0;
    virtual bool isAskingForMic() const = 0;
    virtual bool isRestricted() const = 0;
    virtual bool isPublishing() const = 0;
    // The signed-in user watches this member's camera now.
    virtual bool isViewedNow() const = 0;
    virtual bool isIgnored() const = 0;
    virtual bool isPublishingH264() const = 0;
    virtual bool isMuted() const = 0;
    virtual bool isProfilePictureHidden() const = 0;
    virtual QString profilePictureName() const = 0;
    // A new reply for every call; the caller owns it as replies prescribe.
    virtual duzi::base::Reply<QPixmap>* flairIcon(const QSize& size) const = 0;
    virtual QString flairIconName() const = 0;
    virtual brevont::domain::BigSpenderTier bigSpenderTier() const = 0;
    virtual void setIgnored(bool ignored) = 0;

    // The member menu's name for the admin level (it tests for the staff levels 3 and 4).
    int role() const { return int(adminLevel()); }

signals:
    void restrictedChanged(int uid);
    void publishingChanged(int uid);
    void flairIconChanged(int uid);
    void viewedNowChanged(int uid);
    void ignoredChanged(int uid);
    void achievementChanged(int uid);
    void giftIdChanged(int uid);
    void askingForMicChanged(int uid);
    void muteStateChanged(int uid);
    void bigSpenderTierChanged(int uid);
};

} // namespace core::rooms
