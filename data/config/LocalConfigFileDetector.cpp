#include "data/config/LocalConfigFileDetector.h"
#include "data/config/LocalConfigFileDetector_p.h"

#include "domain/config/ConfigSettings.h"

#include <QDebug>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QLoggingCategory>

#ifdef Q_OS_UNIX
#include <unistd.h>
#endif

namespace brevont::data {
namespace {

Q_LOGGING_CATEGORY(lcConfigFile, "data.config")

struct ConfigFileRead
{
    std::optional<QJsonObject> object;
    // Why a file that is there cannot be used; empty when it is missing or fine.
    QString problem;
};

ConfigFileRead refusedConfigFile(const QString& path, const char* source, const QString& problem)
{
    qCWarning(lcConfigFile).noquote() << "Configuration file from" << source << path << problem;
    return { std::nullopt, problem };
}

// The parsed object; or nothing, with the reason when the file must not or cannot be used. A file
// named by hand (command line, environment) must be there; a remembered one may have gone.
ConfigFileRead readConfigFile(const QString& path, const char* source, bool mustExist)
{
    const QFileInfo info(path);
    if (!info.exists()) {
        if (mustExist)
            return refusedConfigFile(path, source, QStringLiteral("does not exist"));
        qCWarning(lcConfigFile) << "Configuration file from" << source << "does not exist:" << path;
        return {};
    }
    if (!info.isFile())
        return refusedConfigFile(path, source, QStringLiteral("is not a regular file"));
#ifdef Q_OS_UNIX
    // Someone else's file could point every address at a server of their choosing.
    if (info.ownerId() != uint(::geteuid()))
        return refusedConfigFile(path, source, QStringLiteral("is not owned by this user"));
#endif
    const QString tooLarge = QStringLiteral("is larger than %1 bytes").arg(LocalConfigFileDetector::maxFileSize);
    if (info.size() > LocalConfigFileDetector::maxFileSize)
        return refusedConfigFile(path, source, tooLarge);
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return refusedConfigFile(path, source, QStringLiteral("cannot be read: %1").arg(file.errorString()));
    // The size may have changed since it was checked.
    const QByteArray bytes = file.read(LocalConfigFileDetector::maxFileSize + 1);
    if (bytes.size() > LocalConfigFileDetector::maxFileSize)
        return refusedConfigFile(path, source, tooLarge);
    QJsonParseError error {};
    const QJsonDocument doc = QJsonDocument::fromJson(bytes, &error);
    if (error.error != QJsonParseError::NoError) {
        return refusedConfigFile(path, source,
            QStringLiteral("is not valid JSON: %1 at offset %2").arg(error.errorString()).arg(error.offset));
    }
    if (!doc.isObject())
        return refusedConfigFile(path, source, QStringLiteral("does not hold a JSON object"));
    return { doc.object(), QString() };
}

} // namespace

LocalConfigFileDetector::LocalConfigFileDetector(
    std::shared_ptr<domain::ConfigSettings> settings, const QString& commandLinePath)
    : d(std::make_unique<LocalConfigFileDetectorPrivate>())
{
    struct Candidate
    {
        QString path;
        const char* source;
        bool mustExist;
    };
    const Candidate candidates[] = {
        { commandLinePath, "the command line", true },
        { qEnvironmentVariable(environmentVariable), environmentVariable, true },
        { settings ? settings->developerConfigFilePath() : QString(), "developer_config_file_path", false },
    };
    for (const Candidate& candidate : candidates) {
        const QString path = candidate.path.trimmed();
        if (path.isEmpty())
            continue;
        const ConfigFileRead read = readConfigFile(path, candidate.source, candidate.mustExist);
        if (!read.problem.isEmpty()) {
            // Falling back would sign in to the built-in servers with the remembered account.
            d->failure = QStringLiteral("The configuration file %1 (from %2) %3.")
                             .arg(QFileInfo(path).absoluteFilePath(), QString::fromLatin1(candidate.source),
                                 read.problem);
            return;
        }
        if (!read.object)
            continue;
        d->path = QFileInfo(path).absoluteFilePath();
        d->contents = *read.object;
        qCInfo(lcConfigFile) << "Using configuration file" << *d->path << "from" << candidate.source;
        break;
    }
    if (!d->path || !settings)
        return;

    // A file chosen on the command line stays in use after the next plain start.
    if (!commandLinePath.trimmed().isEmpty()
        && QFileInfo(commandLinePath.trimmed()).absoluteFilePath() == *d->path
        && settings->developerConfigFilePath() != *d->path)
        settings->setDeveloperConfigFilePath(*d->path);

    QStringList recent { *d->path };
    for (const QString& entry : settings->recentlyUsedConfigFilePaths()) {
        if (!entry.isEmpty() && !recent.contains(entry))
            recent << entry;
    }
    settings->setRecentlyUsedConfigFilePaths(recent);
}

LocalConfigFileDetector::~LocalConfigFileDetector() = default;

std::optional<QString> LocalConfigFileDetector::configFilePath() const
{
    return d->path;
}

QJsonObject LocalConfigFileDetector::contents() const
{
    return d->contents;
}

QString LocalConfigFileDetector::failure() const
{
    return d->failure;
}

bool LocalConfigFileDetector::hasConfig() const
{
    return !d->contents.isEmpty();
}

} // namespace brevont::data
