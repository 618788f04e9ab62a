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

// The parsed object, or nothing when the file must not or cannot be used.
std::optional<QJsonObject> readConfigFile(const QString& path, const char* source)
{
    const QFileInfo info(path);
    if (!info.exists()) {
        qCWarning(lcConfigFile) << "Configuration file from" << source << "does not exist:" << path;
        return std::nullopt;
    }
    if (!info.isFile()) {
        qCWarning(lcConfigFile) << "Configuration file from" << source << "is not a regular file:" << path;
        return std::nullopt;
    }
#ifdef Q_OS_UNIX
    // Someone else's file could point every address at a server of their choosing.
    if (info.ownerId() != uint(::geteuid())) {
        qCWarning(lcConfigFile) << "Configuration file from" << source
                                << "is not owned by this user:" << path;
        return std::nullopt;
    }
#endif
    if (info.size() > LocalConfigFileDetector::maxFileSize) {
        qCWarning(lcConfigFile) << "Configuration file from" << source << "is too large:" << path;
        return std::nullopt;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        qCWarning(lcConfigFile) << "Cannot read configuration file from" << source << path
                                << file.errorString();
        return std::nullopt;
    }
    // The size may have changed since it was checked.
    const QByteArray bytes = file.read(LocalConfigFileDetector::maxFileSize + 1);
    if (bytes.size() > LocalConfigFileDetector::maxFileSize) {
        qCWarning(lcConfigFile) << "Configuration file from" << source << "is too large:" << path;
        return std::nullopt;
    }
    QJsonParseError error {};
    const QJsonDocument doc = QJsonDocument::fromJson(bytes, &error);
    if (error.error != QJsonParseError::NoError || !doc.isObject()) {
        qCWarning(lcConfigFile) << "Configuration file from" << source << "is not a JSON object:" << path
                                << error.errorString();
        return std::nullopt;
    }
    return doc.object();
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
    };
    const Candidate candidates[] = {
        { commandLinePath, "the command line" },
        { qEnvironmentVariable(environmentVariable), environmentVariable },
        { settings ? settings->developerConfigFilePath() : QString(), "developer_config_file_path" },
    };
    for (const Candidate& candidate : candidates) {
        const QString path = candidate.path.trimmed();
        if (path.isEmpty())
            continue;
        auto object = readConfigFile(path, candidate.source);
        if (!object)
            continue;
        d->path = QFileInfo(path).absoluteFilePath();
        d->contents = *object;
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

bool LocalConfigFileDetector::hasConfig() const
{
    return !d->contents.isEmpty();
}

} // namespace brevont::data
