#pragma once

#include "core/globals/ZulStatus.h"
#include "core/rooms/Id.h"
#include "domain/BigSpenderTier.h"
#include "domain/UserId.h"
#include "domain/gateway/GiftRecords.h"
#include "domain/gateway/MemberData.h"
#include "domain/pictureinfo/Contact.h"

#include <QColor>
#include <QDateTime>
#include <QFlags>
#include <QObject>
#include <QSize>
#include <QString>

#include <optional>

class QPixmap;
namespace duzi::base {
template <typename T> class Reply;
} // namespace duzi::base

namespace core {

// A user the contact manager knows: a contact, a recent conversation or a search result.
// Observable: the contact manager keeps it current and says so through the signals.
class IZul : public brevont::domain::Contact
{
    Q_OBJECT

public:
    // Why the user is known; a known user holds at least one.
    enum Role : int {
        Buddy = 1,
        Recent = 2,
        SearchResult = 4,
        // Older names of the same bits.
        ZulRole = Buddy,
        RecentRole = Recent,
        SearchResultRole = SearchResult,
    };
    Q_DECLARE_FLAGS(Roles, Role)

    ~IZul() override = default;

    brevont::domain::UserId userId() const override = 0;
    virtual QString nickname() const = 0;
    virtual QString displayName() const { return nickname(); }
    // The same nickname under the name the list rows use.
    virtual QString name() const { return nickname(); }
    virtual int roles() const = 0;
    virtual QString roomName() const { return {}; }
    virtual globals::ZulStatus status() const { return globals::ZulStatus::Offline; }
    virtual brevont::domain::SubscriptionLevel subscriptionLevel() const
    {
        return brevont::domain::SubscriptionLevel::Free;
    }
    virtual brevont::domain::Achievement achievement() const { return {}; }
    virtual brevont::domain::Gift gift() const { return {}; }
    virtual QColor color() const { return {}; }
    // When the status last became online; null when never seen online.
    virtual QDateTime onlineSince() const { return {}; }
    // Empty while the user is in no room (or the room has no name).
    virtual rooms::Id roomId() const { return {}; }
    virtual QDateTime lastMessageTime() const { return {}; }
    // System accounts (service, support, announcements) are never regular users.
    virtual bool isRegularUser() const { return isRegularUserId(userId()); }
    virtual bool isReservedAccount28() const { return userId() == 28; }
    virtual bool isReservedAccount1() const { return userId() == 1; }
    virtual bool isReservedAccount2() const { return userId() == 2; }
    virtual bool isTeamAccount() const { return userId() == 10; }
    virtual bool isBuddy() const { return roles() & Buddy; }
    virtual bool isRecent() const { return roles() & Recent; }
    virtual bool isSearchResult() const { return roles() & SearchResult; }
    virtual bool alwaysAcceptsMessages() const { return false; }
    std::optional<QString> profilePictureName() const override { return std::nullopt; }
    // A new reply that delivers the flair picture once and deletes itself.
    virtual duzi::base::Reply<QPixmap>* flairIcon(const QSize& size) const;
    virtual QString flairIconName() const { return {}; }
    virtual brevont::domain::BigSpenderTier bigSpenderTier() const { return {}; }

    bool isZul() const { return isBuddy(); }
    QColor nicknameColor() const override { return color(); }

    static bool isRegularUserId(brevont::domain::UserId userId)
    {
        return userId > 0 && userId != 1 && userId != 2 && userId != 10 && userId != 11 && userId != 28;
    }

signals:
    void roleChanged(int userId);
    void profilePictureNameChanged();
    // changed(int userId) comes from the contact base, after the two above.
};

Q_DECLARE_OPERATORS_FOR_FLAGS(IZul::Roles)

} // namespace core
