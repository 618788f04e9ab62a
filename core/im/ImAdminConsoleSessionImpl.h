#pragma once

#include "core/im/SessionInterface.h"

#include <memory>

namespace brevont::domain {
class ServerGateway;
} // namespace brevont::domain

namespace core::im {

class ImAdminConsoleSessionImplPrivate;

// The conversation with an admin console: plain display lines and the commands sent, for recall.
class ImAdminConsoleSessionImpl : public ImAdminConsoleSession
{
    Q_OBJECT

public:
    ImAdminConsoleSessionImpl(
        std::shared_ptr<brevont::domain::ServerGateway> gateway, QSharedPointer<core::IZul> peer);
    ~ImAdminConsoleSessionImpl() override;

    void open() override;
    void close() override;
    void setActive(bool active) override;
    QSharedPointer<core::IZul> peer() const override;
    bool isOpened() const override;

    void sendCommand(const QString& text) override;
    QStringList messages() const override;
    QString previousCommand() override;
    QString nextCommand() override;
    void clearMessages() override;

    // A line from the console's account.
    void addIncomingMessage(const QString& text);

private:
    std::unique_ptr<ImAdminConsoleSessionImplPrivate> d;
};

} // namespace core::im
