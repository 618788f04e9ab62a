/*
 * Diverts Qt's process-wide message handler into one mutex-guarded list shared by all instances,
 * so constructing a capture discards earlier records.
 */
#include "LogCapture.h"

#include <QMutex>
#include <QMutexLocker>
#include <QVector>

#include <utility>

namespace {
QMutex mutex;
QVector<std::pair<QtMsgType, QString>> records;

void record(QtMsgType type, const QMessageLogContext&, const QString& message)
{
    QMutexLocker lock(&mutex);
    records.append({ type, message });
}
} // namespace

LogCapture::LogCapture()
{
    {
        QMutexLocker lock(&mutex);
        records.clear();
    }
    // Installed after the clear, so nothing recorded through this handler is wiped.
    previous_ = qInstallMessageHandler(record);
}

LogCapture::~LogCapture()
{
    // Nested captures must end in reverse order, or a stale handler is reinstated.
    qInstallMessageHandler(previous_);
}

bool LogCapture::contains(QtMsgType type, const QString& text) const
{
    QMutexLocker lock(&mutex);
    for (const auto& r : qAsConst(records)) {
        // Type must match exactly, text as a case-sensitive substring.
        if (r.first == type && r.second.contains(text))
            return true;
    }
    return false;
}

QStringList LogCapture::messages() const
{
    QMutexLocker lock(&mutex);
    QStringList out;
    for (const auto& r : qAsConst(records))
        out << r.second;
    return out;
}
