#include "core/logging/DebugMessageHandler.h"
#include "core/logging/DebugMessageHandler_p.h"

#include <QLocale>
#include <QMutex>
#include <QRegularExpression>
#include <QTime>

#include <cstdio>
#include <cstdlib>
#include <vector>

namespace core {
namespace {

DebugMessageHandler* activeHandler = nullptr;
thread_local bool insideHandler = false;

// key=value (query strings, command lines) and "key": "value" (JSON) forms.
const QRegularExpression assignedSecret(
    QStringLiteral("\\b(password|passwd|pwd|token|access_token|id_token|refresh_token|custom_token|lk|ek"
                   "|login_key|loginkey|otp|code|secret_answer|answer)=([^&\\s\"',;]+)"),
    QRegularExpression::CaseInsensitiveOption);
const QRegularExpression jsonSecret(
    QStringLiteral(
        "\"(password|passwd|token|access_token|id_token|refresh_token|custom_token|lk|ek"
        "|login_key|loginkey|otp|code|secret_answer|answer)\"(\\s*:\\s*)\"((?:[^\"\\\\]|\\\\.)*)\""),
    QRegularExpression::CaseInsensitiveOption);
// Free text such as "password: x" or "token S3cr3t" after the word itself.
const QRegularExpression labelledSecret(
    QStringLiteral("\\b(password|token|login key|one-time code)(\\s*[:=]\\s*)(?!\\*\\*\\*)([^\\s,;\"']+)"),
    QRegularExpression::CaseInsensitiveOption);

// The path of a link after a sign-in word is its token: brevont://login/<token>, https://x/ctk/<token>.
const QRegularExpression signInPath(QStringLiteral("(?<=[:/])(login|ctk|[a-z]+_redirect)/([^\\s?#\"',;]+)"),
    QRegularExpression::CaseInsensitiveOption);

// Libraries that keep retrying on timers of their own and log every failed try alike (the sound
// service's client tries every 30 seconds while no sound server runs): such a line is written
// once, then not again until that library logs something else.
const char* const retryingLibraryPrefixes[] = { "PulseAudioService:" };

const char* levelName(QtMsgType type)
{
    switch (type) {
    case QtDebugMsg:
        return "Debug";
    case QtWarningMsg:
        return "Warning";
    case QtCriticalMsg:
        return "Critical";
    case QtFatalMsg:
        return "Fatal";
    default:
        return "Unknown";
    }
}

} // namespace

bool DebugMessageHandlerPrivate::isRetryRepeat(const QString& message)
{
    for (const char* prefix : retryingLibraryPrefixes) {
        const QString key = QLatin1String(prefix);
        if (!message.startsWith(key))
            continue;
        QString& last = lastRetryingLine[key];
        if (last == message)
            return true;
        last = message;
        return false;
    }
    return false;
}

void DebugMessageHandlerPrivate::handle(QtMsgType type, const char* category, const QString& message)
{
    {
        QMutexLocker lock(&mutex);
        if (isRetryRepeat(message))
            return;
    }
    const QString line
        = DebugMessageHandler::formatLine(type, QString::fromUtf8(category ? category : "default"),
            DebugMessageHandler::redactSecrets(message), QTime::currentTime());
    std::vector<std::shared_ptr<brevont::domain::LoggerSink>> copy;
    bool toStderr;
    {
        QMutexLocker lock(&mutex);
        copy = sinks;
        toStderr = debuggerOutput;
    }
    for (const auto& sink : copy)
        sink->write(type, line);
    if (toStderr) {
        const QByteArray bytes = line.toUtf8();
        std::fprintf(stderr, "%s\n", bytes.constData());
        std::fflush(stderr);
    }
}

void DebugMessageHandler::handleMessage(
    QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    DebugMessageHandler* handler = activeHandler;
    // A sink that logs while writing must not recurse into the sinks.
    if (handler && !insideHandler) {
        insideHandler = true;
        handler->d->handle(type, context.category, message);
        insideHandler = false;
    } else {
        std::fprintf(stderr, "%s\n", redactSecrets(message).toUtf8().constData());
    }
    if (type == QtFatalMsg)
        std::abort();
}

DebugMessageHandler::DebugMessageHandler(QObject* parent)
    : QObject(parent)
    , d(std::make_unique<DebugMessageHandlerPrivate>())
{
    activeHandler = this;
    d->previous = qInstallMessageHandler(&DebugMessageHandler::handleMessage);
}

DebugMessageHandler::~DebugMessageHandler()
{
    qInstallMessageHandler(d->previous);
    if (activeHandler == this)
        activeHandler = nullptr;
}

DebugMessageHandler& DebugMessageHandler::addSink(std::shared_ptr<brevont::domain::LoggerSink> sink)
{
    if (sink) {
        QMutexLocker lock(&d->mutex);
        d->sinks.push_back(std::move(sink));
    }
    return *this;
}

void DebugMessageHandler::setDebuggerOutputEnabled(bool enabled)
{
    QMutexLocker lock(&d->mutex);
    d->debuggerOutput = enabled;
}

QString DebugMessageHandler::formatLine(
    QtMsgType type, const QString& category, const QString& message, const QTime& time)
{
    // Tools read the log: the stamp keeps one form whatever the desktop's locale.
    return QStringLiteral("[%1] [%2] %3")
        .arg(QLocale::c().toString(time, QStringLiteral("hh:mm:ss:zzz")), QLatin1String(levelName(type)),
            QStringLiteral("%1 --> %2").arg(category, message));
}

QString DebugMessageHandler::redactSecrets(const QString& text)
{
    if (!text.contains(QLatin1Char('=')) && !text.contains(QLatin1Char(':')))
        return text;
    QString out = text;
    out.replace(assignedSecret, QStringLiteral("\\1=***"));
    out.replace(jsonSecret, QStringLiteral("\"\\1\"\\2\"***\""));
    out.replace(labelledSecret, QStringLiteral("\\1\\2***"));
    out.replace(signInPath, QStringLiteral("\\1/***"));
    return out;
}

} // namespace core
