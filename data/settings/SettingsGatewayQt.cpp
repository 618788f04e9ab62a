#include "data/settings/SettingsGatewayQt.h"
#include "data/settings/SettingsGatewayQt_p.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace brevont::data {

namespace {

// The file may hold account names and ids: nobody but its owner reads it. Created before the
// first write so that it never exists with wider rights.
void makeUserOnly(const QString& path)
{
    if (path.isEmpty())
        return;
    const QFileInfo info(path);
    const QString dir = info.absolutePath();
    if (!QFileInfo::exists(dir)) {
        QDir().mkpath(dir);
        QFile::setPermissions(dir, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    const QByteArray native = QFile::encodeName(path);
    const int fd = ::open(native.constData(), O_WRONLY | O_CREAT | O_CLOEXEC, S_IRUSR | S_IWUSR);
    if (fd >= 0)
        ::close(fd);
    struct stat st
    {
    };
    if (::stat(native.constData(), &st) == 0 && (st.st_mode & (S_IRWXG | S_IRWXO)) != 0
        && ::chmod(native.constData(), S_IRUSR | S_IWUSR) != 0) {
        qWarning().noquote() << "Settings: cannot make the settings file private:" << path;
    }
}

QString withoutTrailingSlash(QString group)
{
    while (group.endsWith(QLatin1Char('/')))
        group.chop(1);
    return group;
}

} // namespace

SettingsGatewayQtPrivate::SettingsGatewayQtPrivate(const QString& organization, const QString& application)
    : settings(QSettings::NativeFormat, QSettings::UserScope, organization, application)
{
    // Only this user's own file counts, not organisation-wide or system-wide defaults.
    settings.setFallbacksEnabled(false);
    makeUserOnly(settings.fileName());
}

SettingsGatewayQt::SettingsGatewayQt()
    : SettingsGatewayQt(QStringLiteral("Kelmar"), QStringLiteral("Brevont KV"))
{
}

SettingsGatewayQt::SettingsGatewayQt(const QString& organization, const QString& application)
    : d(std::make_unique<SettingsGatewayQtPrivate>(organization, application))
{
}

SettingsGatewayQt::~SettingsGatewayQt()
{
    sync();
}

QVariant SettingsGatewayQt::value(const QString& key, const QVariant& defaultValue) const
{
    return d->settings.value(key, defaultValue);
}

void SettingsGatewayQt::setValue(const QString& key, const QVariant& value)
{
    d->settings.setValue(key, value);
}

void SettingsGatewayQt::remove(const QString& key)
{
    d->settings.remove(withoutTrailingSlash(key));
}

bool SettingsGatewayQt::contains(const QString& key) const
{
    return d->settings.contains(key);
}

QStringList SettingsGatewayQt::childKeys(const QString& group) const
{
    d->settings.beginGroup(withoutTrailingSlash(group));
    const QStringList keys = d->settings.childKeys();
    d->settings.endGroup();
    return keys;
}

QStringList SettingsGatewayQt::childGroups(const QString& group) const
{
    d->settings.beginGroup(withoutTrailingSlash(group));
    const QStringList groups = d->settings.childGroups();
    d->settings.endGroup();
    return groups;
}

bool SettingsGatewayQt::sync()
{
    d->settings.sync();
    // Writing replaces the file; keep the replacement private as well.
    makeUserOnly(d->settings.fileName());
    const bool ok = d->settings.status() == QSettings::NoError;
    if (!ok)
        qWarning().noquote() << "Settings: cannot write" << d->settings.fileName();
    return ok;
}

QString SettingsGatewayQt::fileName() const
{
    return d->settings.fileName();
}

} // namespace brevont::data
