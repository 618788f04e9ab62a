#include "data/settings/SettingsMigration.h"

#include "data/settings/PasswordStore.h"
#include "data/settings/SecretAccounts.h"
#include "data/settings/SettingsGatewayQt.h"

#include <QDebug>

namespace brevont
{
namespace data
{

namespace
{

const QString kRevisionKey = QStringLiteral("settings_revision_number");
const QString kCreds = QStringLiteral("core/users/creds/");
const QString kRoomPasswords = QStringLiteral("protected_rooms/passwords/");

} // namespace

SettingsMigration::SettingsMigration(SettingsGatewayQt& settings, PasswordStore& passwords)
    : m_settings(settings)
    , m_passwords(passwords)
{
}

int SettingsMigration::run()
{
    bool ok = false;
    int revision = m_settings.value(kRevisionKey, 0).toInt(&ok);
    if (!ok || revision < 0)
        revision = 0;
    if (revision > kCurrentRevision) {
        qWarning().noquote() << "Settings: revision" << revision << "is newer than this release knows ("
                             << kCurrentRevision << "); left as it is";
        return revision;
    }
    if (revision == kCurrentRevision && m_settings.contains(kRevisionKey))
        return revision;
    while (revision < kCurrentRevision) {
        if (!runStep(revision))
            break;
        ++revision;
        // Stored after each step so that an interrupted run resumes where it stopped.
        m_settings.setValue(kRevisionKey, revision);
        m_settings.sync();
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
    const int size = m_settings.value(kCreds + QStringLiteral("size"), 0).toInt();
    const int entries = qMin(size, m_settings.childGroups(kCreds).size());
    for (int i = 1; i <= entries; ++i) {
        const QString entry = kCreds + QString::number(i) + QLatin1Char('/');
        const QString passwordKey = entry + QStringLiteral("password");
        const QString password = m_settings.value(passwordKey).toString();
        if (password.isEmpty())
            continue;
        const QString nickname = m_settings.value(entry + QStringLiteral("nickname")).toString();
        const bool remember = m_settings.value(entry + QStringLiteral("remember_password"), false).toBool();
        if (remember && !nickname.isEmpty())
            m_passwords.write(savedAccountSecretName(nickname), password);
        m_settings.setValue(passwordKey, QString());
    }

    // Protected-room passwords, kept per user.
    const QString users = QStringLiteral("user_settings/");
    for (const QString& userGroup : m_settings.childGroups(users)) {
        bool isNumber = false;
        const int userId = userGroup.toInt(&isNumber);
        const QString group = users + userGroup + QLatin1Char('/') + kRoomPasswords;
        for (const QString& roomText : m_settings.childKeys(group)) {
            const QString password = m_settings.value(group + roomText).toString();
            if (isNumber && !password.isEmpty())
                m_passwords.write(roomPasswordSecretName(userId, roomText), password);
            m_settings.remove(group + roomText);
        }
        m_settings.remove(group);
    }
    // Room passwords outside any user's area belong to nobody we could find again.
    if (!m_settings.childKeys(kRoomPasswords).isEmpty()) {
        qWarning() << "Settings: dropped room passwords stored outside a user's settings";
        m_settings.remove(kRoomPasswords);
    }
    m_settings.sync();
}

} // namespace data
} // namespace brevont
