#pragma once

#include <QStringList>
#include <QtGlobal>

namespace sessiontest {

// Collects every log line written while it lives.
class MessageCapture
{
public:
    MessageCapture()
    {
        lines().clear();
        previous_ = qInstallMessageHandler(&MessageCapture::handle);
    }
    ~MessageCapture() { qInstallMessageHandler(previous_); }

    QString all() const { return lines().join(QLatin1Char('\n')); }

private:
    static QStringList& lines()
    {
        static QStringList collected;
        return collected;
    }
    static void handle(QtMsgType, const QMessageLogContext&, const QString& message) { lines() << message; }

    QtMessageHandler previous_ = nullptr;
};

} // namespace sessiontest
