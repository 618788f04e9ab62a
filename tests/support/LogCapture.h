#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QVector>
#include <QtGlobal>

namespace testsupport {

// Takes every Qt log message (from any thread) while it lives instead of printing it, and gives
// the test what was logged. Installs its handler on construction and puts the previous one back
// on destruction; captures may nest, the innermost one receives the messages.
class LogCapture
{
public:
    struct Record
    {
        QtMsgType type;
        QByteArray category;
        QString message;
    };

    // filterRules (QLoggingCategory syntax, e.g. "data.gateway.debug=true") are applied while the
    // capture lives and cleared afterwards.
    explicit LogCapture(const QString& filterRules = QString());
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    QVector<Record> records() const;
    QStringList messages() const;
    // The messages, one a line.
    QString text() const;
    bool isEmpty() const;
    // Whether a message contains part (of the given type).
    bool contains(const QString& part) const;
    bool contains(QtMsgType type, const QString& part) const;
    // Forgets what was captured so far.
    void clear();

private:
    static void handle(QtMsgType type, const QMessageLogContext& context, const QString& message);

    QVector<Record> records_;
    LogCapture* outer_ = nullptr;
    QtMessageHandler previous_ = nullptr;
    bool filtered_ = false;
};

} // namespace testsupport
