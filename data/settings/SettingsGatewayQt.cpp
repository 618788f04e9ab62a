#include "data/settings/SettingsGatewayQt.h"
#include "data/settings/SettingsGatewayQt_p.h"

#include "data/settings/SettingsKeys.h"

#include <QDateTime>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>

#include <utility>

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

namespace {

std::unique_ptr<QSettings> openSettings(const QString& organization, const QString& application)
{
    auto settings
        = std::make_unique<QSettings>(QSettings::NativeFormat, QSettings::UserScope, organization, application);
    // Only this user's own file counts, not organisation-wide or system-wide defaults.
    settings->setFallbacksEnabled(false);
    return settings;
}

// A name beside the file that no earlier copy holds.
QString brokenCopyName(const QString& path)
{
    const QString base = path + QStringLiteral(".broken-")
        + QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss"));
    QString name = base;
    for (int n = 2; QFileInfo::exists(name); ++n)
        name = base + QLatin1Char('-') + QString::number(n);
    return name;
}

} // namespace

SettingsGatewayQtPrivate::SettingsGatewayQtPrivate(
    const QString& organization, const QString& application, const SettingsKeyFilter& known)
    : settings(openSettings(organization, application))
{
    const QString path = settings->fileName();
    makeUserOnly(path);
    // Sections are parsed when first read: read them all now to learn whether the file is whole.
    const QStringList keys = settings->allKeys();
    if (settings->status() != QSettings::FormatError)
        return;
    // Left as it is, the next write would drop what cannot be read without a word, and every
    // write after it would report failure.
    const QString copy = brokenCopyName(path);
    if (!QFile::copy(path, copy)) {
        qWarning().noquote() << "Settings: the settings file" << path
                             << "is damaged and cannot be copied aside; it is kept as it is";
        return;
    }
    QFile::setPermissions(copy, QFile::ReadOwner | QFile::WriteOwner);
    QVector<QPair<QString, QVariant>> readable;
    readable.reserve(keys.size());
    int unknown = 0;
    for (const QString& key : keys) {
        QVariant value = settings->value(key);
        if (known && !known(key, value))
            ++unknown;
        else
            readable.append({ key, std::move(value) });
    }
    settings.reset();
    QFile::remove(path);
    settings = openSettings(organization, application);
    makeUserOnly(path);
    for (const auto& [key, value] : qAsConst(readable))
        settings->setValue(key, value);
    settings->sync();
    makeUserOnly(path);
    brokenFileCopy = copy;
    qWarning().noquote() << "Settings: the settings file" << path << "was damaged; it is kept as" << copy
                         << "and a new one holds the" << readable.size() << "values that could be read;"
                         << unknown << "unknown keys or values of the wrong type were left out";
}

SettingsGatewayQt::SettingsGatewayQt()
    : SettingsGatewayQt(QStringLiteral("Kelmar"), QStringLiteral("Brevont KV"), isKnownSetting)
{
}

SettingsGatewayQt::SettingsGatewayQt(
    const QString& organization, const QString& application, SettingsKeyFilter known)
    : d(std::make_unique<SettingsGatewayQtPrivate>(organization, application, known))
{
}

SettingsGatewayQt::~SettingsGatewayQt()
{
    releaseSyncs();
}

QVariant SettingsGatewayQt::value(const QString& key, const QVariant& defaultValue) const
{
    return d->settings->value(key, defaultValue);
}

void SettingsGatewayQt::setValue(const QString& key, const QVariant& value)
{
    d->settings->setValue(key, value);
}

void SettingsGatewayQt::remove(const QString& key)
{
    d->settings->remove(withoutTrailingSlash(key));
}

bool SettingsGatewayQt::contains(const QString& key) const
{
    return d->settings->contains(key);
}

QStringList SettingsGatewayQt::childKeys(const QString& group) const
{
    d->settings->beginGroup(withoutTrailingSlash(group));
    const QStringList keys = d->settings->childKeys();
    d->settings->endGroup();
    return keys;
}

QStringList SettingsGatewayQt::childGroups(const QString& group) const
{
    d->settings->beginGroup(withoutTrailingSlash(group));
    const QStringList groups = d->settings->childGroups();
    d->settings->endGroup();
    return groups;
}

bool SettingsGatewayQt::sync()
{
    if (d->syncsHeld)
        return d->settings->status() == QSettings::NoError;
    d->settings->sync();
    // Writing replaces the file; keep the replacement private as well.
    makeUserOnly(d->settings->fileName());
    const bool ok = d->settings->status() == QSettings::NoError;
    // The status stays once set: one line says it, not one per write.
    if (!ok && !std::exchange(d->writeFailureLogged, true))
        qWarning().noquote() << "Settings: cannot write" << d->settings->fileName();
    return ok;
}

void SettingsGatewayQt::holdSyncs()
{
    d->syncsHeld = true;
}

bool SettingsGatewayQt::releaseSyncs()
{
    d->syncsHeld = false;
    return sync();
}

QString SettingsGatewayQt::fileName() const
{
    return d->settings->fileName();
}

QString SettingsGatewayQt::brokenFileCopy() const
{
    return d->brokenFileCopy;
}

} // namespace brevont::data
