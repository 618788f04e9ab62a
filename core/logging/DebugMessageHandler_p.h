#pragma once

#include "domain/logging/LoggerSink.h"

#include <QMutex>
#include <QString>
#include <QtGlobal>

#include <memory>
#include <vector>

namespace core {

class DebugMessageHandlerPrivate
{
public:
    QMutex mutex;
    std::vector<std::shared_ptr<brevont::domain::LoggerSink>> sinks;
    bool debuggerOutput = true;
    QtMessageHandler previous = nullptr;

    void handle(QtMsgType type, const char* category, const QString& message);
};

} // namespace core
