#include "data/developer/DeveloperSupport.h"

#include <QDesktopServices>
#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QJsonObject>
#include <QLoggingCategory>
#include <QProcess>
#include <QSettings>
#include <QStandardPaths>
#include <QTimer>
#include <QUrl>

namespace brevont::data {

namespace {
Q_LOGGING_CATEGORY(lcDeveloper, "data.developer")
}

ExitAction makeRestartAction(
    const QString& workingDirectory, const QString& program, const QStringList& arguments)
{
    return [workingDirectory, program, arguments] {
        QProcess::startDetached(program, arguments, workingDirectory);
    };
}

ExitAction makeClearSettingsAndRestartAction(
    const QString& organizationName, const QString& applicationName, ExitAction restart)
{
    return [organizationName, applicationName, restart = std::move(restart)] {
        QSettings settings(organizationName, applicationName);
        settings.clear();
        settings.sync();
        if (restart)
            restart();
    };
}

ExitAction makeClearCacheAndRestartAction(const QString& appDataFolder, const QString& organizationName,
    const QString& applicationName, ExitAction restart)
{
    return [appDataFolder, organizationName, applicationName, restart = std::move(restart)] {
        if (isRemovableAppDataFolder(appDataFolder, organizationName, applicationName))
            QDir(appDataFolder).removeRecursively();
        else
            qCWarning(lcDeveloper) << "Not removing the application-data folder" << appDataFolder;
        if (restart)
            restart();
    };
}

bool isRemovableAppDataFolder(
    const QString& path, const QString& organizationName, const QString& applicationName)
{
    if (path.trimmed().isEmpty() || applicationName.isEmpty() || !QDir::isAbsolutePath(path))
        return false;
    const QString clean = QDir::cleanPath(QDir::fromNativeSeparators(path));
    if (clean == QDir::rootPath() || clean == QDir::cleanPath(QDir::homePath()))
        return false;
    QStringList tail;
    if (!organizationName.isEmpty())
        tail << organizationName;
    tail << applicationName;
    QStringList levels = clean.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    if (levels.size() <= tail.size()) // the names alone right under the root
        return false;
    return levels.mid(levels.size() - tail.size()) == tail;
}

QStringList findConfigFiles(const QString& folder)
{
    QStringList found;
    if (folder.isEmpty())
        return found;
    QDirIterator it(folder, { QStringLiteral("*.brevontkv") }, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext())
        found << QDir::toNativeSeparators(it.next());
    return found;
}

QStringList configFileCandidates()
{
    return findConfigFiles(QStandardPaths::writableLocation(QStandardPaths::DesktopLocation))
        + findConfigFiles(QStandardPaths::writableLocation(QStandardPaths::DownloadLocation));
}

bool showAllTheStickersEnabled(const QJsonObject& resultConfiguration)
{
    return resultConfiguration.value(QStringLiteral("client"))
        .toObject()
        .value(QStringLiteral("show_all_the_stickers"))
        .toBool(false);
}

void applyShowAllTheStickers(const QJsonObject& resultConfiguration, const QStringList& allPackIds,
    const std::function<void(const QStringList&)>& setStickerPackIds)
{
    if (showAllTheStickersEnabled(resultConfiguration) && setStickerPackIds)
        setStickerPackIds(allPackIds);
}

void openLocalFileLater(QObject* context, const QString& path, int delayMs)
{
    QTimer::singleShot(delayMs, context, [path] { QDesktopServices::openUrl(QUrl::fromLocalFile(path)); });
}

} // namespace brevont::data
