#pragma once

#include "domain/logging/LoggerSink.h"

#include <QHash>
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
    // The last line of each library that retries on a timer of its own, by its prefix.
    QHash<QString, QString> lastRetryingLine;

    void handle(QtMsgType type, const char* category, const QString& message);
    // Whether the message repeats the last line of such a library (under the mutex).
    bool isRetryRepeat(const QString& message);
};

} // namespace core
