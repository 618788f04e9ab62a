#include "data/logging/LocalFileLogger.h"

#include <cstdio>

namespace brevont::data {

LocalFileLogger::LocalFileLogger(const QString& path)
    : file_(path)
{
    const bool existed = file_.exists();
    if (!file_.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Text)) {
        // No qWarning here: this sink is being set up inside the message handler's chain.
        std::fprintf(stderr, "LocalFileLogger: cannot open %s\n", qPrintable(path));
        return;
    }
    if (!existed)
        file_.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
}

LocalFileLogger::~LocalFileLogger() = default;

void LocalFileLogger::write(QtMsgType, const QString& line)
{
    QMutexLocker lock(&mutex_);
    if (!file_.isOpen())
        return;
    file_.write(line.toUtf8());
    file_.write("\n", 1);
    file_.flush();
}

} // namespace brevont::data
