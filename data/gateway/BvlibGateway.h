#pragma once

#include "domain/ServerGateway.h"

#include <functional>
#include <memory>
#include <string>

namespace brevont
{
namespace data
{

// The chat-protocol gateway over the chat engine: every operation sends one client request
// through the engine wrapper; every server event the wrapper delivers becomes signals.
// Registers with the process-wide wrapper for its whole life (create the wrapper first).
class BvlibGateway : public domain::ServerGateway
{
    Q_OBJECT

public:
    // Where serialized requests go; the default hands them to the engine wrapper.
    using RequestSink = std::function<void(const std::string& bytes)>;

    BvlibGateway();
    explicit BvlibGateway(RequestSink sink);
    ~BvlibGateway() override;

    int protocolVersion() const override;
    // The start-up value last reported by the server (130 until it reports one).
    int startupDataValue() const;

    void startupData(const domain::StartupDataRequest& request) override;
    void setLoginPreferences(const domain::LoginPreferences& preferences) override;
    void modeChange(domain::UserOnlineStatus status, const QString& statusMessage) override;
    void setShowGroupsImIn(bool show) override;
    void privacyChange(domain::PrivacyLevel level) override;
    void secretAnswer(const QString& answer) override;
    void clientControl3(const QVector<int>& controls) override;
    void initOTLSession(const QString& token) override;
    void initSession(int userId, const QString& nickname, const QString& credential) override;
    void reInitSession() override;
    void shutdownSession() override;
    void clientCapabilities(const QString& capabilities) override;
    void authFirebaseValidation(const QString& identityToken) override;
    void authFirebaseLogin(const QString& identityToken, int userId) override;
    void authFirebaseRegistration(const QString& identityToken, const QString& nickname, const QString& email,
                                  bool ageAccepted, bool notificationsAccepted) override;

private:
    class Impl;
    std::unique_ptr<Impl> d;
};

} // namespace data
} // namespace brevont
