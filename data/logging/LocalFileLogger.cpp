#include "data/logging/LocalFileLogger.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include <cstdio>

namespace brevont::data {

namespace {

QString processLogPath(const QString& path)
{
    const QFileInfo info(path);
    const QString suffix = info.suffix().isEmpty() ? QString() : QLatin1Char('.') + info.suffix();
    return info.dir().filePath(QStringLiteral("%1-%2%3")
                                   .arg(info.completeBaseName())
                                   .arg(QCoreApplication::applicationPid())
                                   .arg(suffix));
}

} // namespace

LocalFileLogger::LocalFileLogger(const QString& path)
    : lock_(std::make_unique<QLockFile>(path + QStringLiteral(".lock")))
    , file_(path)
{
    // A lock left by a program that ended without letting go is taken over (QLockFile checks that
    // its process still runs).
    if (!lock_->tryLock(0)) {
        lock_.reset();
        file_.setFileName(processLogPath(path));
        std::fprintf(stderr, "LocalFileLogger: %s is written by another running instance; writing to %s\n",
            qPrintable(path), qPrintable(file_.fileName()));
    }
    const bool existed = file_.exists();
    if (!file_.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Text)) {
        // No qWarning here: this sink is being set up inside the message handler's chain.
        std::fprintf(stderr, "LocalFileLogger: cannot open %s\n", qPrintable(path));
        return;
    }
    if (!existed)
        file_.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
}

LocalFileLogger::~LocalFileLogger() = default;

void LocalFileLogger::write(QtMsgType, const QString& line)
{
    QMutexLocker lock(&mutex_);
    if (!file_.isOpen())
        return;
    file_.write(line.toUtf8());
    file_.write("\n", 1);
    file_.flush();
}

} // namespace brevont::data
