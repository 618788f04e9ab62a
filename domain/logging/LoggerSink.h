#pragma once

#include <QString>
#include <QtGlobal>

namespace brevont::domain {

// Receives every formatted log line, in the order the message handler produced them.
// write() may be called from any thread.
class LoggerSink
{
public:
    virtual ~LoggerSink() = default;
    virtual void write(QtMsgType type, const QString& line) = 0;
};

} // namespace brevont::domain
