#pragma once

#include "core/qos/QosLogger.h"

#include <QObject>

#include <functional>
#include <memory>
#include <string>

namespace brevont::data::qos {

class ManagerPrivate;

// The QoS manager: owns the QoS engine wrapper for its whole life and turns the client's QoS
// events into engine log messages.
class Manager : public QObject, public core::qos::QosLogger
{
    Q_OBJECT

public:
    using Sender = std::function<bool(const std::string& message)>;

    // Creates the process-wide QoS engine wrapper and loads the engine.
    Manager();
    // Sends through `sender` instead of an engine (tests, tools); no wrapper is made.
    explicit Manager(Sender sender);
    ~Manager() override;

    // The engine's filter level; restarts the QoS logger.
    void setLevel(int level);
    // The user QoS records carry; restarts the QoS logger.
    void setUserId(int userId);
    // False when nothing could be sent (no engine loaded).
    bool log(const core::qos::QosEventData& event) override;

private:
    std::unique_ptr<ManagerPrivate> d;
};

// The engine log record of a client event, serialized: type 1, the four numbers, then each text
// and number that is set, and the details as compact JSON.
std::string makeQosLogMessage(const core::qos::QosEventData& event);

} // namespace brevont::data::qos
