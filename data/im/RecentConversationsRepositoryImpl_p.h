/*
 * Holds the conversation map and the handlers that gateway and session signals drive, in a
 * separate QObject so that those connections end when the repository destroys it.
 */
#pragma once

#include "data/im/RecentConversationsRepositoryImpl.h"

#include <QMap>

namespace brevont::data::im {

class RecentConversationsRepositoryImplPrivate : public QObject
{
    Q_OBJECT

public:
    RecentConversationsRepositoryImplPrivate(RecentConversationsRepositoryImpl* q,
        std::shared_ptr<brevont::domain::ServerGateway> gateway, std::shared_ptr<core::MyUserInfo> myUserInfo);

    brevont::domain::UserId ownId() const;

    void onReceived(const QVector<brevont::domain::im::RecentConversation>& conversations);
    void onDeleted(const QString& imId);
    void onCleared();
    void reset();

    // Not owned: the repository owns this object, and the handlers emit its signals through this
    // pointer.
    RecentConversationsRepositoryImpl* q;
    std::shared_ptr<brevont::domain::ServerGateway> gateway;
    std::shared_ptr<core::MyUserInfo> myUserInfo;
    // True from the first received batch until the next reset.
    bool initialized = false;
    QMap<brevont::domain::UserId, brevont::domain::im::RecentConversation> conversations;
};

} // namespace brevont::data::im
