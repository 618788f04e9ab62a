/*
 * Keeps track of private room requests that wait for an answer from the gateway. Creations, token
 * changes, deletions, password calls, updates and history clears are answered with a request id,
 * so each kind has its own map from id to reply. The room info result carries no id, so those
 * requests wait in a list together with the tokens they asked for.
 */
#pragma once

#include "domain/gateway/PrivateRoomRecords.h"
#include "duzi/base/Reply.h"

#include <QObject>
#include <QStringList>
#include <QVector>

#include <chrono>
#include <map>
#include <memory>

namespace brevont::domain {
class ServerGateway;
} // namespace brevont::domain

namespace core::rooms::unlisted {

class PrivateRoomsApi;

class PrivateRoomsApiPrivate : public QObject
{
    Q_OBJECT

public:
    // The map holds plain pointers: erasing an entry forgets the reply but does not delete it.
    template <typename T> using Pending = std::map<uint, duzi::base::Reply<T>*>;
    using InfoReply = duzi::base::Reply<QVector<brevont::domain::rooms::RoomInfo>>;
    struct InfoRequest
    {
        QStringList joinTokens; // as requested
        InfoReply* reply = nullptr;
        quint64 serial = 0; // tells requests apart for the time-out
    };

    PrivateRoomsApiPrivate(PrivateRoomsApi* q, std::shared_ptr<brevont::domain::ServerGateway> gateway);

    PrivateRoomsApi* q;
    std::shared_ptr<brevont::domain::ServerGateway> gateway;
    Pending<brevont::domain::rooms::CreateResponse> creations;
    // A list and not a Pending map, because onRoomInfoListResult gets no id to look up.
    QVector<InfoRequest> infoRequests;
    quint64 infoRequestSerial = 0;
    Pending<brevont::domain::rooms::RegenerateJoinTokenResponse> regenerations;
    Pending<brevont::domain::rooms::DeleteRoomResponse> deletions;
    Pending<brevont::domain::rooms::GetPasswordResponse> passwordReads;
    Pending<brevont::domain::rooms::ClearPasswordResponse> passwordClears;
    Pending<brevont::domain::rooms::AdminUpdateResponse> updates;
    Pending<brevont::domain::rooms::ClearRoomHistoryResponse> historyClears;
    quint32 requestCounter = 0;
    // A member, so it can differ between instances; the initial value is thirty seconds.
    std::chrono::milliseconds replyTimeout { 30000 };

    // Counts up before returning, so the first id is 1 and 0 appears only after the 32-bit counter
    // wraps.
    uint nextRequestId() { return ++requestCounter; }
    // Enters the reply under id and fails it when no answer came within the time-out.
    template <typename T> duzi::base::Reply<T>* track(Pending<T>& table, uint id);
    void failEverythingPending();

public slots:
    void onRoomCreationResult(const brevont::domain::rooms::CreateResponse& result, uint requestId);
    void onRoomInfoListResult(const QVector<brevont::domain::rooms::RoomInfo>& result);
    void onRoomRegenerateTokenResult(
        const brevont::domain::rooms::RegenerateJoinTokenResponse& result, uint requestId);
    void onRoomDeleteResult(const brevont::domain::rooms::DeleteRoomResponse& result, uint requestId);
    void onRoomGetPasswordResult(const brevont::domain::rooms::GetPasswordResponse& result, uint requestId);
    void onRoomClearPasswordResult(
        const brevont::domain::rooms::ClearPasswordResponse& result, uint requestId);
    void onRoomAdminUpdateResult(const brevont::domain::rooms::AdminUpdateResponse& result, uint requestId);
    void onClearRoomHistoryResult(
        const brevont::domain::rooms::ClearRoomHistoryResponse& result, uint requestId);
};

} // namespace core::rooms::unlisted
