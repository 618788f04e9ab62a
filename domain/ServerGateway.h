#pragma once

#include "domain/gateway/StartupDataRequest.h"

#include <QJsonObject>
#include <QObject>
#include <QString>

namespace brevont
{
namespace domain
{

// The chat-protocol gateway. Only the start-up part that the configuration needs is declared
// so far; the gateway's own implementation extends this interface with the rest of its
// operations and signals (its first virtual operation after QObject's is `clientVersion`).
class ServerGateway : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;
    ~ServerGateway() override = default;

    // The chat-protocol version this gateway speaks.
    virtual int protocolVersion() const = 0;

    // Asks the chat engine to download the bootstrap document; the answer comes back as
    // bootstrapReceived or bootstrapLoadFailureDetails.
    virtual void startupData(const StartupDataRequest& request) = 0;

signals:
    void bootstrapReceived(const QJsonObject& document, bool fromCache);
    void bootstrapLoadFailureDetails(int httpCode, int curlCode, const QString& curlMessage);
};

} // namespace domain
} // namespace brevont
