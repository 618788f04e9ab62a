#pragma once

// Doubles shared by the contact-list tests: contacts driven through the real contact manager over a
// recording gateway, picture repositories that count their requests, and a settable clock.

#include "core/IZul.h"
#include "core/Zul.h"
#include "core/managers/ZulManager.h"
#include "domain/ProfilePictureRepositories.h"
#include "domain/gateway/AccountRecords.h"
#include "domain/im/UnreadConversations.h"
#include "support/RecordingServerGateway.h"
#include "ui/contact_list/ContactListClock.h"

#include <QPixmap>
#include <QVector>

#include <memory>

namespace contactlisttest {

// The length of sizes is the number of requests, and its entries show which sizes were asked for.
// The pixmaps need a running QGuiApplication.
class CountingUserPictures : public brevont::domain::UserProfilePictureRepository
{
public:
    std::optional<QUrl> profilePictureUrl(brevont::domain::UserId) override { return std::nullopt; }
    brevont::domain::ProfilePicture profilePicture(
        brevont::domain::UserId, const QString&, const QSize& size) override
    {
        sizes.append(size);
        QPixmap pixmap(size);
        pixmap.fill(Qt::red);
        return { pixmap };
    }
    QVector<QSize> sizes;
};

// Works like the user variant but fills with blue, so a room picture can be told from a red user
// picture.
class CountingRoomPictures : public brevont::domain::RoomProfilePictureRepository
{
public:
    std::optional<QUrl> profilePictureUrl(const brevont::domain::RoomId&) override { return std::nullopt; }
    QColor defaultImageColor(const brevont::domain::RoomId&) override { return {}; }
    brevont::domain::ProfilePicture profilePicture(const brevont::domain::RoomId&, const QSize& size) override
    {
        sizes.append(size);
        QPixmap pixmap(size);
        pixmap.fill(Qt::blue);
        return { pixmap };
    }
    QVector<QSize> sizes;
};

// A contact object of the test's own making, for readers that take one directly.
class StubZul : public core::IZul
{
public:
    brevont::domain::UserId userId() const override { return id; }
    QString nickname() const override { return nick; }
    int roles() const override { return roleBits; }
    // Goes from one enum to the other through int, so it holds as long as both give the same
    // number to the same status.
    globals::ZulStatus status() const override { return globals::ZulStatus(int(onlineStatus)); }
    brevont::domain::RoomId roomId() const override { return room; }
    QString roomName() const override { return roomTitle; }
    QColor color() const override { return nameColor; }
    brevont::domain::Achievement achievement() const override
    {
        return brevont::domain::Achievement(achievementLevel);
    }
    brevont::domain::Gift gift() const override { return brevont::domain::Gift(giftId); }
    QString flairIconName() const override { return flair; }
    QDateTime onlineSince() const override { return since; }
    QDateTime lastMessageTime() const override { return lastMessage; }
    brevont::domain::BigSpenderTier bigSpenderTier() const override { return tier; }

    // Plain fields that a test writes directly. Writing one emits no signal, so a reader sees the
    // new value when it asks again. By default this is an offline contact with no room.
    brevont::domain::UserId id = 0;
    QString nick;
    int roleBits = ZulRole;
    brevont::domain::UserOnlineStatus onlineStatus = brevont::domain::UserOnlineStatus::Offline;
    brevont::domain::RoomId room;
    QString roomTitle;
    QColor nameColor;
    int achievementLevel = 0;
    int giftId = 0;
    QString flair;
    QDateTime since;
    QDateTime lastMessage;
    brevont::domain::BigSpenderTier tier;
};

// The real contact manager, fed as the server would.
struct ContactWorld
{
    void addBuddy(int userId, const QString& nickname) { emit gateway->zulsAdded({ { userId, nickname } }); }
    void addBuddies(const std::vector<std::pair<brevont::domain::UserId, QString>>& buddies)
    {
        // The whole list travels in one signal, where repeated addBuddy calls would send one
        // signal per contact.
        emit gateway->zulsAdded(buddies);
    }
    void setStatus(int userId, brevont::domain::UserOnlineStatus status)
    {
        // Fields other than these two keep their defaults.
        brevont::domain::ZulOnlineState state;
        state.userId = userId;
        state.status = status;
        emit gateway->zulOnlineStateChanged(state);
    }
    void addRecent(int userId, const QString& nickname)
    {
        zuls.addUser(userId, nickname, core::IZul::RecentRole);
    }
    void removeBuddy(int userId) { emit gateway->zulRemoved(userId); }
    void setLastMessageTime(int userId, const QDateTime& time)
    {
        // A user that is not found as a core::Zul is skipped silently, so add the user before
        // setting a time.
        if (auto* zul = qobject_cast<core::Zul*>(zuls.findZul(userId).data()))
            zul->setLastMessageTime(time);
    }

    // Declared before the manager because members are built in this order and the manager's
    // constructor takes the gateway.
    std::shared_ptr<testsupport::RecordingServerGateway> gateway
        = std::make_shared<testsupport::RecordingServerGateway>();
    core::managers::ZulManager zuls { gateway, nullptr };
};

// Sets the contact list's clock for the life of the object.
struct FixedContactListClock
{
    explicit FixedContactListClock(const QDateTime& now)
    {
        // The time is copied into the function, so the caller's object may end earlier.
        ui::contact_list::setContactListClock([now] { return now; });
    }
    // Sets an empty function and not the previous clock, so two of these objects must not overlap:
    // the end of one would also remove the time set by the other.
    ~FixedContactListClock() { ui::contact_list::setContactListClock({}); }
};

} // namespace contactlisttest
