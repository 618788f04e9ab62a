#pragma once

#include "domain/logging/LoggerSink.h"

#include <QFile>
#include <QLockFile>
#include <QMutex>

#include <memory>

namespace brevont::data {

// Appends every log line to a file the user alone may read. One running program writes to one
// file: while another holds the configured path (its lock file "<path>.lock"), this one writes to
// "<name>-<process id>.<suffix>" beside it, so the lines of two programs never interleave.
class LocalFileLogger : public domain::LoggerSink
{
public:
    explicit LocalFileLogger(const QString& path);
    ~LocalFileLogger() override;

    bool isOpen() const { return file_.isOpen(); }
    // The file written to.
    QString path() const { return file_.fileName(); }
    void write(QtMsgType type, const QString& line) override;

private:
    QMutex mutex_;
    std::unique_ptr<QLockFile> lock_;
    QFile file_;
};

} // namespace brevont::data
