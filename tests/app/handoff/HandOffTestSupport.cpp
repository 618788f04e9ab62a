#include "HandOffTestSupport.h"

#include <QMutex>
#include <QMutexLocker>

#include <atomic>

namespace handofftest {

namespace {
QMutex logMutex;
QStringList logLines;

void capture(QtMsgType, const QMessageLogContext&, const QString& message)
{
    QMutexLocker lock(&logMutex);
    logLines << message;
}
} // namespace

LogCapture::LogCapture()
{
    {
        QMutexLocker lock(&logMutex);
        logLines.clear();
    }
    previous_ = qInstallMessageHandler(&capture);
}

LogCapture::~LogCapture()
{
    qInstallMessageHandler(previous_);
}

QString LogCapture::text() const
{
    QMutexLocker lock(&logMutex);
    return logLines.join(QLatin1Char('\n'));
}

QString uniqueServerName()
{
    static std::atomic<int> counter { 0 };
    return QStringLiteral("handoff-test-%1").arg(++counter);
}

} // namespace handofftest
