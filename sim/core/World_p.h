#pragma once

#include "sim/core/PrivateRooms.h"
#include "sim/core/World.h"

#include <QHash>
#include <QString>

#include <mutex>

namespace sim {

class WorldPrivate
{
public:
    mutable std::mutex mutex;
    QVector<WorldUser> users;
    QVector<WorldRoom> rooms;
    QVector<WorldCategory> categories;
    QVector<WorldConversation> conversations;
    qint64 lastMessageId = 1000;
    PrivateRooms privateRooms;
    QHash<QString, HistoryTokenOwner> historyTokens;
    QHash<int, int> statusCodes;
    QHash<QString, UploadedPicture> uploadedPictures;
    quint64 uploadOrder = 0;

    void clear();
    // The chat-history token of a user in a room (groupId 0: the user's private conversations).
    QString historyToken(int uid, int groupId);
};

} // namespace sim
