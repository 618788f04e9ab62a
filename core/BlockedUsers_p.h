/*
 * Holds the block list's state and the handlers for the gateway's answers, which report through
 * the owner's signals.
 */
#pragma once

#include "core/BlockedUsers.h"

#include <QObject>

namespace core {

class BlockedUsersPrivate : public QObject
{
public:
    explicit BlockedUsersPrivate(BlockedUsers* q)
        : q(q)
    {
    }

    void onListReceived(const std::vector<std::pair<brevont::domain::UserId, QString>>& list);
    void onBlockConfirmed(brevont::domain::UserId userId);
    void onUnblockConfirmed(brevont::domain::UserId userId);

    BlockedUsers* q;
    std::map<brevont::domain::UserId, QString> blocked;
    // Nicknames of requested blocks, kept until the server confirms them.
    std::map<brevont::domain::UserId, QString> pendingBlocks;
    std::shared_ptr<brevont::domain::ServerGateway> gateway;
};

} // namespace core
