#pragma once

#include "domain/logging/LoggerSink.h"

#include <QFile>
#include <QMutex>

namespace brevont::data {

// Appends every log line to a file the user alone may read.
class LocalFileLogger : public domain::LoggerSink
{
public:
    explicit LocalFileLogger(const QString& path);
    ~LocalFileLogger() override;

    bool isOpen() const { return file_.isOpen(); }
    void write(QtMsgType type, const QString& line) override;

private:
    QMutex mutex_;
    QFile file_;
};

} // namespace brevont::data
