#pragma once

#include "domain/UserId.h"
#include "domain/gateway/GiftRecords.h"

#include <QColor>
#include <QString>

namespace core::chatlog {

// What a row shows about the sender of an entry. One shared record per user, handed out and
// updated in place by the user-info repositories; entries compare records by identity.
struct ChatlogUserInfo
{
    brevont::domain::UserId userId = 0;
    QString name;
    QColor nameColor;
    QString flairIconName;
    brevont::domain::Gift flair;
    brevont::domain::Achievement achievement;
    int bigSpenderTier = 0;
    // The subscription level; 5 (the top tier) highlights the sender's texts and stickers.
    int status = 0;
    int adminLevel = 0;
};

} // namespace core::chatlog
