#pragma once

#include "vesk/EngineMessage.h"
#include "vesk/qos/CrashHooks.h"

#include <QLibrary>

namespace brevont::vesk::qos {

// The QoS engine's library: its done entry point takes an argument, and it has the dump entry
// point for the crash hooks.
class QosWrapperPrivate
{
public:
    using InitFunction = bool (*)(MessageCallback callback);
    using MessageFunction = bool (*)(const unsigned char* data, int size);
    using DoneFunction = void (*)(int argument);

    static constexpr int defaultDoneArgument = 1000;

    QosWrapperPrivate();
    ~QosWrapperPrivate();

    void stop();

    QLibrary library;
    InitFunction init = nullptr;
    DoneFunction done = nullptr;
    MessageFunction message = nullptr;
    CrashDumpFunction dump = nullptr;
    bool loaded = false;
    int doneArgument = defaultDoneArgument;
};

} // namespace brevont::vesk::qos
