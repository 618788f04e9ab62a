#pragma once

#include "core/qos/QosEventData.h"

namespace core::qos {

// Where the client's QoS events go. The locator holds one; the QoS manager, which drives the
// engine, lives a layer above and is handed in by `main`.
class QosLogger
{
public:
    virtual ~QosLogger() = default;
    // False when nothing could be sent (no engine loaded).
    virtual bool log(const QosEventData& event) = 0;
};

} // namespace core::qos
