/*
 * Holds the state behind the QoS manager: the sending function, the engine configuration and the
 * client data its records draw on. The configuration starts from a default with a placeholder-free
 * set URL, so it is usable before setConfig is called.
 */
#pragma once

#include "data/qos/Manager.h"

namespace brevont::data::qos {

inline core::qos::QosConfig defaultQosConfig()
{
    core::qos::QosConfig config;
    config.url = QStringLiteral("https://service.invalid/qos/client");
    return config;
}

class ManagerPrivate : public QObject
{
public:
    explicit ManagerPrivate(Manager* q);
    ~ManagerPrivate() override;

    void restartLogger();
    // Passes on the sender's own result; the sender must be set first, since calling an empty
    // std::function throws.
    bool send(const std::string& bytes) const { return sender(bytes); }
    void onAboutToQuit();

    Manager* q;
    Manager::Sender sender;
    Manager::DoneTimeoutSink doneTimeout;
    ManagerEnvironment environment;
    bool ownsWrapper = false;
    bool startupRecordSent = false;
    bool crashHandlerSent = false;
    // Until the bootstrap configuration names one, the engine posts to the service's default host.
    core::qos::QosConfig config = defaultQosConfig();
    int userId = -1;
    QString infoText;
    std::optional<int> infoNumber;
    std::unique_ptr<ILogMessageProxy> proxy;
};

} // namespace brevont::data::qos
