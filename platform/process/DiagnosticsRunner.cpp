#include "platform/process/DiagnosticsRunner.h"

#include <QHash>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStandardPaths>
#include <QTimer>

#include <deque>
#include <memory>

namespace brevont::platform {

namespace {
// Enough of a report for the log; a program that writes on and on is cut here.
constexpr qint64 kLargestReport = 256 * 1024;
} // namespace

struct DiagnosticsRunner::Private
{
    QHash<QString, Program> programs;
    QHash<QString, InProcessReport> inProcess;
    std::deque<std::pair<QString, Done>> queue;
    QProcess* process = nullptr;
    QTimer timeout;
    QByteArray output;
    bool busy = false;
};

DiagnosticsRunner::DiagnosticsRunner(QObject* parent)
    : QObject(parent)
    , d(std::make_unique<Private>())
{
    d->timeout.setSingleShot(true);
    connect(&d->timeout, &QTimer::timeout, this, [this] {
        if (!d->process)
            return;
        d->process->kill();
    });
}

DiagnosticsRunner::~DiagnosticsRunner()
{
    if (d->process) {
        d->process->disconnect(this);
        d->process->kill();
        d->process->waitForFinished(1000);
    }
}

void DiagnosticsRunner::setProgram(const QString& item, const Program& program)
{
    d->inProcess.remove(item);
    d->programs.insert(item, program);
}

void DiagnosticsRunner::setInProcessReport(const QString& item, InProcessReport report)
{
    d->programs.remove(item);
    d->inProcess.insert(item, std::move(report));
}

bool DiagnosticsRunner::knows(const QString& item) const
{
    return d->programs.contains(item) || d->inProcess.contains(item);
}

void DiagnosticsRunner::run(const QString& item, Done done)
{
    if (!knows(item))
        return;
    d->queue.emplace_back(item, std::move(done));
    if (!d->busy)
        startNext();
}

int DiagnosticsRunner::pending() const
{
    return int(d->queue.size());
}

DiagnosticsRunner::Program DiagnosticsRunner::qtDiagnostics()
{
    Program program;
    program.path = QStandardPaths::findExecutable(QStringLiteral("qtdiag"));
    return program;
}

void DiagnosticsRunner::startNext()
{
    if (d->queue.empty()) {
        d->busy = false;
        return;
    }
    d->busy = true;
    const QString item = d->queue.front().first;
    if (d->inProcess.contains(item)) {
        const QString report = d->inProcess.value(item)();
        // Later runs wait for the event loop, as a program's would.
        QTimer::singleShot(0, this, [this, report] { finish(report); });
        return;
    }
    const Program program = d->programs.value(item);
    if (program.path.isEmpty()) {
        QTimer::singleShot(
            0, this, [this, item] { finish(QStringLiteral("%1 is not installed").arg(item)); });
        return;
    }
    d->output.clear();
    d->process = new QProcess(this);
    d->process->setProcessChannelMode(QProcess::MergedChannels);
    // The report needs no window: it reads the display's facts without drawing.
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    if (!env.contains(QStringLiteral("DISPLAY")) && !env.contains(QStringLiteral("WAYLAND_DISPLAY")))
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    d->process->setProcessEnvironment(env);
    connect(d->process, &QProcess::readyRead, this, [this] {
        const QByteArray chunk = d->process->readAll();
        if (d->output.size() < kLargestReport)
            d->output += chunk.left(kLargestReport - d->output.size());
    });
    connect(d->process, &QProcess::errorOccurred, this, [this, item](QProcess::ProcessError error) {
        if (error == QProcess::FailedToStart)
            finish(QStringLiteral("%1 could not be started: %2").arg(item, d->process->errorString()));
    });
    connect(d->process, qOverload<int, QProcess::ExitStatus>(&QProcess::finished), this,
        [this, item](int code, QProcess::ExitStatus status) {
            d->output += d->process->readAll().left(qMax<qint64>(0, kLargestReport - d->output.size()));
            QString report = QString::fromLocal8Bit(d->output);
            if (status == QProcess::CrashExit)
                report += QStringLiteral("\n%1 stopped before it finished").arg(item);
            else if (code != 0)
                report += QStringLiteral("\n%1 ended with code %2").arg(item).arg(code);
            finish(report);
        });
    d->timeout.start(program.timeoutMs);
    d->process->start(program.path, program.arguments);
}

void DiagnosticsRunner::finish(const QString& report)
{
    if (d->queue.empty())
        return;
    d->timeout.stop();
    if (d->process) {
        d->process->disconnect(this);
        d->process->deleteLater();
        d->process = nullptr;
    }
    auto [item, done] = std::move(d->queue.front());
    d->queue.pop_front();
    if (done)
        done(item, report);
    startNext();
}

} // namespace brevont::platform
