#include "core/qos/QosLogger.h"

#include "core/Core.h"

namespace core::qos {

void log(const QosEventData& event)
{
    Core* core = Core::instance();
    if (core && core->qosManager())
        core->qosManager()->log(event);
}

} // namespace core::qos
