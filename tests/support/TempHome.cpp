/*
 * Creates one temporary folder per process with config, data, cache and runtime folders in it, and
 * points the XDG variables at them; homeDir stays null until that has begun and makes later calls
 * do nothing.
 */
#include "TempHome.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cstdlib>

namespace testsupport {
namespace {
QTemporaryDir* homeDir = nullptr;
}

void useTemporaryHome()
{
    if (homeDir)
        return;
    // Lives until the process ends; QTemporaryDir removes the folder in its destructor.
    static QTemporaryDir dir(QDir::tempPath() + QStringLiteral("/brevont-test-XXXXXX"));
    homeDir = &dir;
    const QString root = dir.path();
    const struct
    {
        const char* var;
        const char* sub;
    } folders[] = {
        { "XDG_CONFIG_HOME", "config" },
        { "XDG_DATA_HOME", "data" },
        { "XDG_CACHE_HOME", "cache" },
        { "XDG_RUNTIME_DIR", "runtime" },
    };
    for (const auto& f : folders) {
        const QString path = root + QLatin1Char('/') + QLatin1String(f.sub);
        QDir().mkpath(path);
        // The runtime folder has to be accessible to its owner alone, and mkpath() leaves the mode
        // to the umask.
        QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        qputenv(f.var, QFile::encodeName(path));
    }
}

QString temporaryHome()
{
    return homeDir ? homeDir->path() : QString();
}

} // namespace testsupport
