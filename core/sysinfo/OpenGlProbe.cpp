#include "core/sysinfo/OpenGlProbe.h"

#include <QCoreApplication>
#include <QDir>
#include <QProcess>
#include <QTimer>

#include <memory>

namespace core {

namespace {
constexpr int kOpenGlProbeTimeoutMs = 10000;
}

duzi::base::Reply<QString>* runOpenGlProbe(
    const QString& program, const QStringList& arguments, int timeoutMs)
{
    auto* reply = new duzi::base::Reply<QString>;
    auto* process = new QProcess(reply);
    process->setProcessChannelMode(QProcess::SeparateChannels);
    auto* timer = new QTimer(reply);
    timer->setSingleShot(true);
    // Exactly one completion, whichever of end, failure to start or time-out comes first.
    auto done = std::make_shared<bool>(false);
    auto finish = [reply, process, timer, done](bool withOutput) {
        if (*done)
            return;
        *done = true;
        timer->stop();
        if (withOutput)
            reply->setValue(QString::fromUtf8(process->readAllStandardOutput()).trimmed());
        if (process->state() != QProcess::NotRunning)
            process->kill();
        reply->finishLater();
    };
    QObject::connect(process, qOverload<int, QProcess::ExitStatus>(&QProcess::finished), reply,
        [finish](
            int code, QProcess::ExitStatus status) { finish(status == QProcess::NormalExit && code == 0); });
    QObject::connect(process, &QProcess::errorOccurred, reply, [finish](QProcess::ProcessError error) {
        if (error == QProcess::FailedToStart)
            finish(false);
    });
    QObject::connect(timer, &QTimer::timeout, reply, [finish] { finish(false); });
    // A reply dropped before its answer (a quit during the probe) ends the probe with it, rather
    // than leaving the child to QProcess's destructor, which complains about it.
    QObject::connect(reply, &QObject::destroyed, process, [process] {
        if (process->state() == QProcess::NotRunning)
            return;
        // Its end no longer reaches the reply, which is half gone.
        QObject::disconnect(process, nullptr, nullptr, nullptr);
        process->kill();
        process->waitForFinished(1000);
    });
    timer->start(timeoutMs);
    process->start(program, arguments, QIODevice::ReadOnly);
    return reply;
}

duzi::base::Reply<QString>* runOpenGlProbe()
{
    const QString program
        = QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("brevont-glprobe"));
    return runOpenGlProbe(program, {}, kOpenGlProbeTimeoutMs);
}

} // namespace core
