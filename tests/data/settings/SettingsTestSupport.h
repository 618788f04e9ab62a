#pragma once

#include "data/settings/SettingsGatewayQt.h"
#include "data/settings/SettingsRepositoryImpl.h"
#include "domain/settings/SecretResult.h"
#include "duzi/base/Reply.h"

#include <QEventLoop>
#include <QFile>
#include <QSettings>
#include <QTimer>

#include <memory>
#include <optional>

namespace settingstest {

// Path of the real settings file (under the test's temporary XDG config folder).
inline QString settingsFilePath()
{
    return brevont::data::SettingsGatewayQt().fileName();
}

// Every test starts from no settings file at all.
inline void removeSettingsFile()
{
    const QString path = settingsFilePath();
    QFile::remove(path);
    QFile::remove(path + QStringLiteral(".lock"));
}

inline QByteArray settingsFileBytes()
{
    QFile file(settingsFilePath());
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// An independent reader of the file, as a later run of the program would see it.
inline std::unique_ptr<QSettings> fileReader()
{
    return std::make_unique<QSettings>(settingsFilePath(), QSettings::IniFormat);
}

inline std::unique_ptr<brevont::data::SettingsRepositoryImpl> makeRepository()
{
    return std::make_unique<brevont::data::SettingsRepositoryImpl>(
        std::make_unique<brevont::data::SettingsGatewayQt>());
}

// Waits for a secret reply (the secret service answers over D-Bus). Empty on timeout or failure.
inline std::optional<brevont::domain::SecretResult> waitFor(
    duzi::base::Reply<brevont::domain::SecretResult>* reply, int timeoutMs = 20000)
{
    std::optional<brevont::domain::SecretResult> result;
    QEventLoop loop;
    QObject context;
    reply->subscribe(&context, [&](duzi::base::Reply<brevont::domain::SecretResult>* done) {
        if (done->hasValue())
            result = done->value();
        loop.quit();
    });
    QTimer::singleShot(timeoutMs, &loop, &QEventLoop::quit);
    loop.exec();
    return result;
}

} // namespace settingstest
