// Feeds arbitrary bytes, as a settings file an older release (or anyone with the profile) left, to
// the settings gateway and the migration that brings it up to date. The first byte says whether the
// secret store takes the passwords, so both the moves and the retries at a later start run.

#include "data/settings/PasswordStore.h"
#include "data/settings/SettingsGatewayQt.h"
#include "data/settings/SettingsMigration.h"
#include "duzi/base/Reply.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cstdlib>

namespace {

using brevont::domain::SecretResult;
using brevont::domain::SecretStatus;

class FuzzPasswordStore : public brevont::data::PasswordStore
{
public:
    bool accepts = true;

    duzi::base::Reply<SecretResult>* read(const QString&) override { return answer(SecretStatus::NotFound); }
    duzi::base::Reply<SecretResult>* write(const QString&, const QString&) override
    {
        return answer(accepts ? SecretStatus::Ok : SecretStatus::Unavailable);
    }
    duzi::base::Reply<SecretResult>* remove(const QString&) override { return answer(SecretStatus::Ok); }

private:
    static duzi::base::Reply<SecretResult>* answer(SecretStatus status)
    {
        auto* reply = new duzi::base::Reply<SecretResult>;
        SecretResult result;
        result.status = status;
        reply->setValue(result);
        reply->finishLater();
        return reply;
    }
};

QTemporaryDir* settingsHome = nullptr;

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
    settingsHome = new QTemporaryDir;
    if (!settingsHome->isValid())
        std::abort();
    // The settings files live under the configuration folder; this run's own.
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(settingsHome->path()));
    static QCoreApplication app(*argc, *argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size == 0)
        return 0;
    // A file of its own for every input: the settings reader keeps what it read of a file.
    static int run = 0;
    const QString application = QStringLiteral("Migration %1").arg(++run);
    const QString folder = settingsHome->filePath(QStringLiteral("Fuzz"));
    QDir().mkpath(folder);
    const QString path = folder + QLatin1Char('/') + application + QStringLiteral(".conf");
    {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)
            || file.write(reinterpret_cast<const char*>(data + 1), qint64(size - 1)) != qint64(size - 1))
            std::abort();
    }
    QString brokenCopy;
    {
        brevont::data::SettingsGatewayQt settings(QStringLiteral("Fuzz"), application);
        // A damaged input is copied aside by the reader: that copy goes with the file.
        brokenCopy = settings.brokenFileCopy();
        FuzzPasswordStore passwords;
        passwords.accepts = (data[0] & 1) != 0;
        brevont::data::SettingsMigration migration(settings, passwords);
        migration.run();
        // Each password's answer comes on the event loop, and the next step after it.
        for (int turn = 0; turn < 8; ++turn)
            QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    QFile::remove(path);
    if (!brokenCopy.isEmpty())
        QFile::remove(brokenCopy);
    return 0;
}
