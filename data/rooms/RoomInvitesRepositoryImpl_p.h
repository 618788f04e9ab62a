#pragma once

#include "data/rooms/RoomInvitesRepositoryImpl.h"
#include "domain/session/MyUserInfoData.h"

#include <QElapsedTimer>
#include <QObject>

#include <functional>
#include <memory>
#include <vector>

namespace brevont::data {

class RoomInvitesRepositoryImplPrivate : public QObject
{
    Q_OBJECT

public:
    explicit RoomInvitesRepositoryImplPrivate(RoomInvitesRepositoryImpl* q)
        : q(q)
    {
    }

    void onMyInfoChanged(const domain::MyUserInfoData& data);
    void onInvitationReceived(const domain::RoomInvitation& invitation);

    std::shared_ptr<domain::ServerGateway> serverGateway;
    qint32 invitesPerBatch = 5;
    qint32 invitesPerWindow = 50;
    qint64 windowMsecs = 300000;
    // One stamp per invited user, oldest first, in ms of a monotonic clock: a change of the wall
    // clock neither keeps stamps nor drops them early.
    std::vector<qint64> sentTimes;
    std::function<qint64()> clock = [] {
        static QElapsedTimer monotonic = [] {
            QElapsedTimer started;
            started.start();
            return started;
        }();
        return monotonic.elapsed();
    };
    std::shared_ptr<core::rooms::RoomBrowser> roomBrowser;
    RoomInvitesRepositoryImpl* q;
};

} // namespace brevont::data
