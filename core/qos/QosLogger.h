#pragma once

#include "core/qos/LogMsgData.h"

namespace core::qos {

// Where the client's QoS records go. The locator holds one; the QoS manager, which drives the
// engine, lives a layer above and is handed in by `main`.
class QosLogger
{
public:
    virtual ~QosLogger() = default;
    // False when nothing could be sent (no engine loaded).
    virtual bool log(const LogMsgData& record) = 0;
};

// Hands the record to the QoS manager of the service locator; nothing while there is none.
void log(const LogMsgData& record);

} // namespace core::qos
