#include "data/settings/SettingsMigration.h"

#include "data/settings/PasswordStore.h"
#include "data/settings/SecretAccounts.h"
#include "data/settings/SettingsGatewayQt.h"

#include <QDebug>

namespace brevont::data {

namespace {

const QString kRevisionKey = QStringLiteral("settings_revision_number");
const QString kCreds = QStringLiteral("core/users/creds/");
const QString kRoomPasswords = QStringLiteral("protected_rooms/passwords/");

} // namespace

SettingsMigration::SettingsMigration(SettingsGatewayQt& settings, PasswordStore& passwords)
    : settings_(settings)
    , passwords_(passwords)
{
}

int SettingsMigration::run()
{
    bool ok = false;
    int revision = settings_.value(kRevisionKey, 0).toInt(&ok);
    if (!ok || revision < 0)
        revision = 0;
    if (revision > kCurrentRevision) {
        qWarning().noquote() << "Settings: revision" << revision << "is newer than this release knows ("
                             << kCurrentRevision << "); left as it is";
        return revision;
    }
    if (revision == kCurrentRevision && settings_.contains(kRevisionKey))
        return revision;
    while (revision < kCurrentRevision) {
        if (!runStep(revision))
            break;
        ++revision;
        // Stored after each step so that an interrupted run resumes where it stopped.
        settings_.setValue(kRevisionKey, revision);
        settings_.sync();
        qInfo().noquote() << "Settings: migrated to revision" << revision;
    }
    return revision;
}

bool SettingsMigration::runStep(int from)
{
    switch (from) {
    case 0:
        migrate_0_to_1();
        return true;
    default:
        return false;
    }
}

void SettingsMigration::migrate_0_to_1()
{
    // Saved accounts: the stored value is taken as it is (the old obfuscation is not reversed here:
    // its scheme is unknown, and a wrong password only makes the next automatic sign-in ask again).
    const int size = settings_.value(kCreds + QStringLiteral("size"), 0).toInt();
    const int entries = qMin(size, settings_.childGroups(kCreds).size());
    for (int i = 1; i <= entries; ++i) {
        const QString entry = kCreds + QString::number(i) + QLatin1Char('/');
        const QString passwordKey = entry + QStringLiteral("password");
        const QString password = settings_.value(passwordKey).toString();
        if (password.isEmpty())
            continue;
        const QString nickname = settings_.value(entry + QStringLiteral("nickname")).toString();
        const bool remember = settings_.value(entry + QStringLiteral("remember_password"), false).toBool();
        if (remember && !nickname.isEmpty())
            passwords_.write(savedAccountSecretName(nickname), password);
        settings_.setValue(passwordKey, QString());
    }

    // Protected-room passwords, kept per user.
    const QString users = QStringLiteral("user_settings/");
    for (const QString& userGroup : settings_.childGroups(users)) {
        bool isNumber = false;
        const int userId = userGroup.toInt(&isNumber);
        const QString group = users + userGroup + QLatin1Char('/') + kRoomPasswords;
        for (const QString& roomText : settings_.childKeys(group)) {
            const QString password = settings_.value(group + roomText).toString();
            if (isNumber && !password.isEmpty())
                passwords_.write(roomPasswordSecretName(userId, roomText), password);
            settings_.remove(group + roomText);
        }
        settings_.remove(group);
    }
    // Room passwords outside any user's area belong to nobody we could find again.
    if (!settings_.childKeys(kRoomPasswords).isEmpty()) {
        qWarning() << "Settings: dropped room passwords stored outside a user's settings";
        settings_.remove(kRoomPasswords);
    }
    settings_.sync();
}

} // namespace brevont::data
