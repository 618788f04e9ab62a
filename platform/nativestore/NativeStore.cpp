#include "platform/nativestore/NativeStore.h"

#include <QSettings>
#include <QStandardPaths>

namespace brevont::platform {

namespace {

QString nativeStoreKey(QString keyPath, const QString& name)
{
    keyPath.replace(QLatin1Char('\\'), QLatin1Char('/'));
    return keyPath + QLatin1Char('/') + name;
}

} // namespace

NativeStore::NativeStore()
    : NativeStore(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)
        + QStringLiteral("/Kelmar/native-store.ini"))
{
}

NativeStore::NativeStore(QString filePath)
    : filePath_(std::move(filePath))
{
}

QVariant NativeStore::value(const QString& keyPath, const QString& name) const
{
    const QSettings settings(filePath_, QSettings::IniFormat);
    return settings.value(nativeStoreKey(keyPath, name));
}

void NativeStore::setValue(const QString& keyPath, const QString& name, const QVariant& value)
{
    QSettings settings(filePath_, QSettings::IniFormat);
    settings.setValue(nativeStoreKey(keyPath, name), value);
    settings.sync();
}

} // namespace brevont::platform
