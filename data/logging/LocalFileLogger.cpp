#include "data/logging/LocalFileLogger.h"

#include <cstdio>

namespace brevont::data {

LocalFileLogger::LocalFileLogger(const QString& path)
    : m_file(path)
{
    const bool existed = m_file.exists();
    if (!m_file.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Text)) {
        // No qWarning here: this sink is being set up inside the message handler's chain.
        std::fprintf(stderr, "LocalFileLogger: cannot open %s\n", qPrintable(path));
        return;
    }
    if (!existed)
        m_file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
}

LocalFileLogger::~LocalFileLogger() = default;

void LocalFileLogger::write(QtMsgType, const QString& line)
{
    QMutexLocker lock(&m_mutex);
    if (!m_file.isOpen())
        return;
    m_file.write(line.toUtf8());
    m_file.write("\n", 1);
    m_file.flush();
}

} // namespace brevont::data
