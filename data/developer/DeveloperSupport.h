#pragma once

#include <QString>
#include <QStringList>

#include <functional>

class QJsonObject;
class QObject;

namespace brevont::data {

// What a developer command leaves behind for the moment the process ends.
using ExitAction = std::function<void()>;

// Starts `program` detached with `arguments` in `workingDirectory`; a failure to start is ignored.
ExitAction makeRestartAction(
    const QString& workingDirectory, const QString& program, const QStringList& arguments);

// Clears every key of the settings scope (organization, application), then runs `restart`.
ExitAction makeClearSettingsAndRestartAction(
    const QString& organizationName, const QString& applicationName, ExitAction restart);

// Removes `appDataFolder` with all its contents, then runs `restart`. The folder is left alone
// when isRemovableAppDataFolder refuses it (the restart still runs).
ExitAction makeClearCacheAndRestartAction(const QString& appDataFolder, const QString& organizationName,
    const QString& applicationName, ExitAction restart);

// A folder that may be removed as a whole: absolute, not the home or root folder, and its last
// path levels are the organization and application names (the application name alone when the
// organization is empty). Anything else is refused so a wrong path cannot delete user data.
bool isRemovableAppDataFolder(
    const QString& path, const QString& organizationName, const QString& applicationName);

// Files (not folders) named "*.brevontkv" under `folder` at any depth, native separators, in
// the order the directory walk yields them.
QStringList findConfigFiles(const QString& folder);
// findConfigFiles over the desktop folder, then the downloads folder.
QStringList configFileCandidates();

// The client option "show_all_the_stickers" of a resulting configuration ({"bootstrap", "client"}).
bool showAllTheStickersEnabled(const QJsonObject& resultConfiguration);
// The sticker reaction: when the option is on, hands every known pack id to `setStickerPackIds`.
void applyShowAllTheStickers(const QJsonObject& resultConfiguration, const QStringList& allPackIds,
    const std::function<void(const QStringList&)>& setStickerPackIds);

// Opens a local file with the desktop's default application after `delayMs`, unless `context`
// is gone by then.
void openLocalFileLater(QObject* context, const QString& path, int delayMs = 0);

} // namespace brevont::data
