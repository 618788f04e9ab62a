// QoS engine stand-in: relays every QoS message to the simulated service (which records
// them) and keeps the crash-note directory itself, since "qos_dump" runs in a crashing
// process that cannot wait for anyone.

#include "sim/engines/qos/QosCrashNote.h"
#include "sim/engines/relay/EngineChannel.h"
#include "sim/engines/relay/EngineExport.h"

#include "QosMessages.pb.h"

#include <algorithm>
#include <string>

using sim::engines::EngineChannel;
using sim::engines::MessageCallback;

namespace {

// The client passes its flush timeout to done; a longer wait would only stall its exit.
constexpr int kMaxFlushMs = 5000;

EngineChannel& qosChannel()
{
    static EngineChannel channel(sim::RelayChannel::Qos);
    return channel;
}

void noteCrashHandler(const unsigned char* data, int size)
{
    // Partial parses: a malformed message is the service's to report, not ours to log.
    QosMsg header;
    if (!header.ParsePartialFromArray(data, size) || !header.has_type()
        || header.type() != QosMsgType_SetCrashHandler)
        return;
    QosCrashHandler handler;
    if (handler.ParsePartialFromArray(data, size) && handler.has_dump_dir())
        sim::engines::setQosCrashDirectory(handler.dump_dir());
}

} // namespace

SIM_ENGINE_EXPORT bool qos_pb_init(MessageCallback callback)
{
    return qosChannel().init(callback);
}

SIM_ENGINE_EXPORT bool qos_pb_message(const unsigned char* data, int size)
{
    if (data == nullptr || size < 0)
        return false;
    const bool sent = qosChannel().message(data, size);
    if (sent)
        noteCrashHandler(data, size);
    return sent;
}

SIM_ENGINE_EXPORT void qos_pb_done(int flushTimeoutMs)
{
    qosChannel().done(std::to_string(flushTimeoutMs), std::clamp(flushTimeoutMs, 0, kMaxFlushMs));
}

SIM_ENGINE_EXPORT void qos_dump(int signalNumber)
{
    sim::engines::writeQosCrashNote(signalNumber);
}
