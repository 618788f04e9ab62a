/*
 * Plain state behind a contact; the checks and signals are in Zul's setters.
 */
#pragma once

#include "core/IZul.h"

namespace core {

class ZulPrivate
{
public:
    IZul::Roles roles = IZul::Buddy;
    int userId = 0;
    QString nickname;
    globals::ZulStatus status = globals::ZulStatus::Offline;
    QString roomName;
    // Zul::roomId() reports this only while roomName is not empty.
    rooms::Id roomId;
    brevont::domain::Achievement achievement;
    brevont::domain::Gift gift;
    QColor color;
    brevont::domain::BigSpenderTier bigSpenderTier;
    // No value means that no name was ever set.
    std::optional<QString> profilePictureName;
    QString flairIconName;
    brevont::domain::SubscriptionLevel subscriptionLevel = brevont::domain::SubscriptionLevel::Free;
    bool alwaysAcceptsMessages = false;
    // Null until the first switch to Online.
    QDateTime onlineSince;
    QDateTime lastMessageTime;
};

} // namespace core
