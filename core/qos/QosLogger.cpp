#include "core/qos/QosLogger.h"

#include "core/Core.h"

namespace core::qos {

void log(const LogMsgData& record)
{
    Core* core = Core::instance();
    if (core && core->qosManager())
        core->qosManager()->log(record);
}

} // namespace core::qos
