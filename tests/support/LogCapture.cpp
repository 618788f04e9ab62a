/*
 * Diverts Qt's global message handler into a chain of captures linked through outer_. The static
 * handler appends to the head of that chain, and the readers take the same mutex before they look
 * at the records. Nested captures must end in the reverse order of their creation, since each one
 * puts back the handler and the head it found.
 */
#include "LogCapture.h"

#include <QLoggingCategory>
#include <QMutex>
#include <QMutexLocker>

namespace testsupport {

namespace {

// Guards the innermost capture and every capture's records: messages come from any thread.
QMutex& captureMutex()
{
    static QMutex mutex;
    return mutex;
}

LogCapture*& innermostCapture()
{
    static LogCapture* capture = nullptr;
    return capture;
}

} // namespace

LogCapture::LogCapture(const QString& filterRules)
    : filtered_(!filterRules.isEmpty())
{
    // Applied before the mutex is taken: handle() locks the same non-recursive mutex, so a message
    // logged while this thread held it would deadlock.
    if (filtered_)
        QLoggingCategory::setFilterRules(filterRules);
    QMutexLocker lock(&captureMutex());
    outer_ = innermostCapture();
    innermostCapture() = this;
    previous_ = qInstallMessageHandler(&LogCapture::handle);
}

LogCapture::~LogCapture()
{
    {
        QMutexLocker lock(&captureMutex());
        qInstallMessageHandler(previous_);
        innermostCapture() = outer_;
    }
    if (filtered_)
        QLoggingCategory::setFilterRules(QString());
}

void LogCapture::handle(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    QMutexLocker lock(&captureMutex());
    // The head can be null when a message already on its way to the handler gets the lock after
    // the last capture has gone; it is then dropped.
    if (LogCapture* capture = innermostCapture())
        capture->records_.append({ type, QByteArray(context.category), message });
}

QVector<LogCapture::Record> LogCapture::records() const
{
    QMutexLocker lock(&captureMutex());
    return records_;
}

QStringList LogCapture::messages() const
{
    QMutexLocker lock(&captureMutex());
    QStringList out;
    for (const Record& r : records_)
        out << r.message;
    return out;
}

QString LogCapture::text() const
{
    // Takes no lock here, because messages() locks and a second lock on the same thread would
    // block.
    return messages().join(QLatin1Char('\n'));
}

bool LogCapture::isEmpty() const
{
    QMutexLocker lock(&captureMutex());
    return records_.isEmpty();
}

bool LogCapture::contains(const QString& part) const
{
    QMutexLocker lock(&captureMutex());
    for (const Record& r : records_) {
        if (r.message.contains(part))
            return true;
    }
    return false;
}

bool LogCapture::contains(QtMsgType type, const QString& part) const
{
    QMutexLocker lock(&captureMutex());
    for (const Record& r : records_) {
        if (r.type == type && r.message.contains(part))
            return true;
    }
    return false;
}

void LogCapture::clear()
{
    QMutexLocker lock(&captureMutex());
    records_.clear();
}

} // namespace testsupport
