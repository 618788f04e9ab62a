#pragma once

#include "domain/logging/LoggerSink.h"

#include <QObject>

#include <memory>

namespace core {

class DebugMessageHandlerPrivate;

// The process's Qt message handler: formats each message as "[time] [level] category --> message",
// removes secrets once, and hands the line to every sink in order, then to stderr.
class DebugMessageHandler : public QObject
{
    Q_OBJECT

public:
    explicit DebugMessageHandler(QObject* parent = nullptr);
    ~DebugMessageHandler() override;

    DebugMessageHandler& addSink(std::shared_ptr<brevont::domain::LoggerSink> sink);

    // Where the formatted line goes after the sinks; stderr unless a test replaces it.
    void setDebuggerOutputEnabled(bool enabled);

    static QString formatLine(
        QtMsgType type, const QString& category, const QString& message, const QTime& time);
    // Masks the values of passwords, tokens, login keys and one-time codes.
    static QString redactSecrets(const QString& text);

private:
    static void handleMessage(QtMsgType type, const QMessageLogContext& context, const QString& message);

    std::unique_ptr<DebugMessageHandlerPrivate> d;
};

} // namespace core
