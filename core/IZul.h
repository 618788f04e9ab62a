#pragma once

#include "domain/BigSpenderTier.h"
#include "domain/RoomId.h"
#include "domain/UserId.h"
#include "domain/session/SessionEnums.h"

#include <QColor>
#include <QDateTime>

#include <QObject>
#include <QString>

namespace core {

// A user the contact manager knows: a contact, a recent conversation or a search result.
// Observable: the contact manager keeps it current and says so through the signals.
class IZul : public QObject
{
    Q_OBJECT

public:
    // Role bits of the user record.
    enum Role : int {
        ZulRole = 1,
        RecentRole = 2,
        SearchResultRole = 4,
    };

    ~IZul() override = default;

    virtual brevont::domain::UserId userId() const = 0;
    virtual QString nickname() const = 0;
    // The same nickname under the name the list rows use.
    virtual QString name() const { return nickname(); }
    virtual int roles() const = 0;

    // Presence and decorations, kept current from the server's user-state changes.
    virtual brevont::domain::UserOnlineStatus status() const
    {
        return brevont::domain::UserOnlineStatus::Offline;
    }
    // Empty when the user is in no room.
    virtual brevont::domain::RoomId roomId() const { return {}; }
    virtual QColor color() const { return {}; }
    virtual int achievement() const { return 0; }
    virtual int gift() const { return 0; }
    virtual QString flairIconName() const { return {}; }
    virtual int subscriptionLevel() const { return 0; }
    // When the user last came online; null while offline or never seen online.
    virtual QDateTime onlineSince() const { return {}; }
    // When the last private message was exchanged with the user; null until one is.
    virtual QDateTime lastMessageTime() const { return {}; }
    // The name of the room the user is in; empty when none.
    virtual QString roomName() const { return {}; }
    virtual brevont::domain::BigSpenderTier bigSpenderTier() const { return {}; }

    bool isZul() const { return roles() & ZulRole; }
    bool isBuddy() const { return isZul(); }
    bool isRecent() const { return roles() & RecentRole; }
    bool isSearchResult() const { return roles() & SearchResultRole; }
    // System accounts (service, support, announcements) are never regular users.
    bool isRegularUser() const
    {
        const auto id = userId();
        return id > 0 && id != 1 && id != 2 && id != 10 && id != 11 && id != 28;
    }

signals:
    void roleChanged(int userId);
    void changed(int userId);
};

} // namespace core
