#pragma once

#include "core/qos/LogMsgData.h"

#include <QObject>

namespace core::qos {

// A small observer that reports what it watches as QoS records; the unit collection passes them
// on. Units never talk to the manager themselves.
class IQosUnit : public QObject
{
    Q_OBJECT

public:
    IQosUnit() = default;

signals:
    void message(LogMsgData message);
};

} // namespace core::qos
