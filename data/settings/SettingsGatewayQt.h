#pragma once

#include <QString>
#include <QStringList>
#include <QVariant>

#include <functional>
#include <memory>

namespace brevont::data {

class SettingsGatewayQtPrivate;

// Whether a key and its value, as read from a damaged file, are the program's own.
using SettingsKeyFilter = std::function<bool(const QString& key, const QVariant& value)>;

// The per-user settings file (organisation "Kelmar", application "Brevont KV", native format).
// The file is created readable by its owner only and kept so after every write. A file found
// damaged at opening is copied aside as it was, and a new one takes its place, holding what could
// be read of the keys the program knows (garbage can read as keys of its own).
class SettingsGatewayQt
{
public:
    // The main file: its known keys are isKnownSetting's.
    SettingsGatewayQt();
    // Another scope of the same native store (OS-user values kept apart from the accounts' settings).
    // Without a filter every key read from a damaged file is kept.
    SettingsGatewayQt(const QString& organization, const QString& application, SettingsKeyFilter known = {});
    ~SettingsGatewayQt();

    SettingsGatewayQt(const SettingsGatewayQt&) = delete;
    SettingsGatewayQt& operator=(const SettingsGatewayQt&) = delete;

    QVariant value(const QString& key, const QVariant& defaultValue = QVariant()) const;
    void setValue(const QString& key, const QVariant& value);
    void remove(const QString& key); // a group's key removes the whole group
    bool contains(const QString& key) const;
    QStringList childKeys(const QString& group) const;
    QStringList childGroups(const QString& group) const;

    // Writes pending changes; false when the file could not be written.
    bool sync();
    // While held, sync() writes nothing and answers as the last write went: the start-up's writes
    // reach the disk together once its window is up, instead of one flushed file each before it.
    // The destructor writes whatever waits.
    void holdSyncs();
    // Writes what waits, and each later sync() writes again.
    bool releaseSyncs();
    QString fileName() const;
    // Where the damaged file found at opening was kept; empty when the file was sound.
    QString brokenFileCopy() const;

private:
    std::unique_ptr<SettingsGatewayQtPrivate> d;
};

} // namespace brevont::data
