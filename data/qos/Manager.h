#pragma once

#include "core/qos/QosLogger.h"
#include "core/router/QosConfig.h"
#include "core/session/SessionQos.h"

#include <QObject>
#include <QString>

#include <functional>
#include <memory>
#include <optional>
#include <string>

class QosLogMessage;

namespace brevont::data::qos {

class ManagerPrivate;

// Lets the program add to every record before it leaves (the signed-in user's plan).
class ILogMessageProxy
{
public:
    virtual ~ILogMessageProxy() = default;
    virtual void amendRecord(core::qos::LogMsgData& record) = 0;
    virtual void amendMessage(QosLogMessage& message) = 0;
};

// What the manager reads from the running system; replaced in tests.
struct ManagerEnvironment
{
    std::function<bool()> isDebuggerPresent;
    // The per-user application data folder the crash notes go to; made when first needed.
    std::function<QString()> appDataDirectory;
    QString appVersion; // four numbers, "%1.%2.%3.%4"
    QString osVersion;
    QString osProductName;

    static ManagerEnvironment current();
};

// The client's only link to the QoS engine: owns the engine wrapper, configures the engine and
// forwards the client's records and the other engines' records to it.
class Manager : public QObject, public core::qos::QosLogger, public core::SessionQos
{
    Q_OBJECT

public:
    using Sender = std::function<bool(const std::string& message)>;
    // The value handed to the engine when it is unloaded.
    using DoneTimeoutSink = std::function<void(int milliseconds)>;

    // Creates the process-wide QoS engine wrapper and loads the engine (the program's own, or
    // `engineFile`). Sends nothing yet.
    explicit Manager(ManagerEnvironment environment = ManagerEnvironment::current(), const QString& engineFile = {});
    // Sends through `sender` instead of an engine (tests, tools); no wrapper is made.
    explicit Manager(Sender sender, ManagerEnvironment environment = ManagerEnvironment::current(),
        DoneTimeoutSink doneTimeout = {});
    ~Manager() override;

    // Each of these restarts the logger (filters, retry, start-up record, ...).
    void setConfig(core::qos::QosConfig config);
    void setUserId(int userId) override;
    void setInfoText(const QString& text);
    void setInfoNumber(std::optional<int> number);
    // Sends one nickname update; no restart.
    void setNickname(const QString& nickname) override;

    // Replaces (and destroys) the previous proxy; null removes it.
    void setLogMessageProxy(std::unique_ptr<ILogMessageProxy> proxy);

    // False when the engine did not take the record (not loaded).
    bool log(const core::qos::LogMsgData& record) override;
    // A record another engine made: only the proxy may change it.
    bool log(const QosLogMessage& message);

private:
    std::unique_ptr<ManagerPrivate> d;
};

// The engine message of a client record: type 1, the five numbers, each text and number that is
// set, and the details as compact JSON.
QosLogMessage toQosLogMessage(const core::qos::LogMsgData& record);
std::string makeQosLogMessage(const core::qos::LogMsgData& record);

// Hands an engine record to the locator's QoS manager; nothing while there is none.
void log(const QosLogMessage& message);

} // namespace brevont::data::qos
