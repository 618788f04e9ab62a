#pragma once

#include <QObject>

#include <memory>

namespace brevont::domain {
class ServerGateway;
} // namespace brevont::domain

namespace core {
class MyUserInfo;

// Tells the server once per sign-in, as soon as the own-user information has arrived,
// which optional features this client understands.
class ClientCapabilitiesSender : public QObject
{
    Q_OBJECT

public:
    ClientCapabilitiesSender(MyUserInfo* myUserInfo, std::shared_ptr<brevont::domain::ServerGateway> gateway,
        QObject* parent = nullptr);
    ~ClientCapabilitiesSender() override;

    // The compact JSON object that is sent.
    static QString capabilitiesJson();

private:
    void send();

    std::shared_ptr<brevont::domain::ServerGateway> gateway_;
};

} // namespace core
