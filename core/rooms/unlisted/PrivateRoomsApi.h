#pragma once

#include "domain/gateway/PrivateRoomRecords.h"

#include <QFileInfo>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVector>

#include <chrono>
#include <memory>
#include <optional>

namespace brevont::domain {
class ServerGateway;
} // namespace brevont::domain

namespace duzi::base {
template <typename T> class Reply;
} // namespace duzi::base

namespace core::rooms::unlisted {

class PrivateRoomsApiPrivate;

struct CreateRequest
{
    QString name;
    // Only when the user typed one.
    std::optional<QString> password;
    // Uploaded by the creation form itself once the room exists.
    std::optional<QFileInfo> picture;
};

// Administration of private (unlisted) rooms over the chat protocol. Every operation returns a
// reply at once that completes with the server's answer; answers are matched by request id, room
// information by its set of join tokens. A reply the server never answers fails when the
// connection drops or after the reply time-out.
class PrivateRoomsApi : public QObject
{
    Q_OBJECT

public:
    explicit PrivateRoomsApi(
        std::shared_ptr<brevont::domain::ServerGateway> gateway, QObject* parent = nullptr);
    ~PrivateRoomsApi() override;

    duzi::base::Reply<brevont::domain::rooms::CreateResponse>* create(const CreateRequest& request);
    duzi::base::Reply<brevont::domain::rooms::DeleteRoomResponse>* deleteRoom(const QString& joinToken);
    duzi::base::Reply<brevont::domain::rooms::AdminUpdateResponse>* adminUpdate(
        const QString& joinToken, const QString& name, const QString& password);
    duzi::base::Reply<brevont::domain::rooms::GetPasswordResponse>* getPassword(const QString& joinToken);
    duzi::base::Reply<brevont::domain::rooms::ClearPasswordResponse>* clearPassword(const QString& joinToken);
    duzi::base::Reply<brevont::domain::rooms::ClearRoomHistoryResponse>* clearRoomHistory(
        const QString& joinToken);
    duzi::base::Reply<brevont::domain::rooms::RegenerateJoinTokenResponse>* regenerateJoinToken(
        const QString& joinToken);
    duzi::base::Reply<QVector<brevont::domain::rooms::RoomInfo>>* roomInfoList(const QStringList& joinTokens);

    // How long a reply waits for its answer (30 s unless changed; tests shorten it).
    void setReplyTimeout(std::chrono::milliseconds timeout);

signals:
    void roomCreated(int privateId, const QString& joinToken);
    void roomDeleted(int privateId);
    void roomRenamed(int privateId, const QString& name);
    void roomTokenRegenerated(int privateId, const QString& newJoinToken);

private:
    std::unique_ptr<PrivateRoomsApiPrivate> d;
};

} // namespace core::rooms::unlisted
