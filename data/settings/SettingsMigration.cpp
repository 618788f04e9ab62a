#include "data/settings/SettingsMigration.h"

#include "data/settings/PasswordStore.h"
#include "data/settings/SecretAccounts.h"
#include "data/settings/SettingsGatewayQt.h"
#include "duzi/base/Reply.h"

#include <QDebug>
#include <QVector>

#include <memory>

namespace brevont::data {

namespace {

const QString kRevisionKey = QStringLiteral("settings_revision_number");
const QString kCreds = QStringLiteral("core/users/creds/");
const QString kRoomPasswords = QStringLiteral("protected_rooms/passwords/");

// One password on its way from the settings file into the secret store.
struct PasswordMove
{
    QString key;
    QString password;
    QString secretName;
    // For the log: whose password it is, never the password.
    QString owner;
    // Saved accounts keep an empty field; room passwords leave the file.
    bool keepEmptyField = false;
};

} // namespace

SettingsMigration::SettingsMigration(SettingsGatewayQt& settings, PasswordStore& passwords, QObject* parent)
    : QObject(parent)
    , settings_(settings)
    , passwords_(passwords)
{
}

SettingsMigration::~SettingsMigration() = default;

void SettingsMigration::run()
{
    bool ok = false;
    int revision = settings_.value(kRevisionKey, 0).toInt(&ok);
    if (!ok || revision < 0)
        revision = 0;
    if (revision > kCurrentRevision) {
        qWarning().noquote() << "Settings: revision" << revision << "is newer than this release knows ("
                             << kCurrentRevision << "); left as it is";
        return;
    }
    if (revision == kCurrentRevision && settings_.contains(kRevisionKey))
        return;
    runFrom(revision);
}

void SettingsMigration::runFrom(int revision)
{
    if (revision >= kCurrentRevision)
        return;
    runStep(revision, [this, revision](bool completed) {
        if (!completed) {
            qWarning().noquote() << "Settings: staying at revision" << revision << "until a later start";
            return;
        }
        // Stored after each step so that an interrupted run resumes where it stopped.
        settings_.setValue(kRevisionKey, revision + 1);
        settings_.sync();
        qInfo().noquote() << "Settings: migrated to revision" << revision + 1;
        runFrom(revision + 1);
    });
}

bool SettingsMigration::runStep(int from, std::function<void(bool completed)> done)
{
    switch (from) {
    case 0:
        migrate_0_to_1(std::move(done));
        return true;
    default:
        return false;
    }
}

void SettingsMigration::migrate_0_to_1(std::function<void(bool completed)> done)
{
    QVector<PasswordMove> moves;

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
        if (remember && !nickname.isEmpty()) {
            moves.append({ passwordKey, password, savedAccountSecretName(nickname),
                QStringLiteral("the saved password of %1").arg(nickname), true });
        } else {
            // Nobody asked to remember it.
            settings_.setValue(passwordKey, QString());
        }
    }

    // Protected-room passwords, kept per user.
    const QString users = QStringLiteral("user_settings/");
    for (const QString& userGroup : settings_.childGroups(users)) {
        bool isNumber = false;
        const int userId = userGroup.toInt(&isNumber);
        const QString group = users + userGroup + QLatin1Char('/') + kRoomPasswords;
        for (const QString& roomText : settings_.childKeys(group)) {
            const QString password = settings_.value(group + roomText).toString();
            if (isNumber && !password.isEmpty()) {
                moves.append({ group + roomText, password, roomPasswordSecretName(userId, roomText),
                    QStringLiteral("a room password of user %1").arg(userId), false });
            } else {
                settings_.remove(group + roomText);
            }
        }
    }
    // Room passwords outside any user's area belong to nobody we could find again.
    if (!settings_.childKeys(kRoomPasswords).isEmpty()) {
        qWarning() << "Settings: dropped room passwords stored outside a user's settings";
        settings_.remove(kRoomPasswords);
    }
    settings_.sync();

    if (moves.isEmpty()) {
        done(true);
        return;
    }
    struct Progress
    {
        int remaining;
        bool allMoved = true;
    };
    auto progress = std::make_shared<Progress>(Progress { static_cast<int>(moves.size()) });
    for (const PasswordMove& move : qAsConst(moves)) {
        addIndexedSecretName(settings_, move.secretName);
        passwords_.write(move.secretName, move.password)
            ->subscribe(this, [this, move, progress, done](duzi::base::Reply<domain::SecretResult>* reply) {
                const bool stored = reply->hasValue() && reply->value().status == domain::SecretStatus::Ok;
                if (!stored) {
                    progress->allMoved = false;
                    qWarning().noquote() << "Settings:" << move.owner
                                         << "could not be moved to the secret store; it stays in the "
                                            "settings file and the next start tries again";
                } else if (settings_.value(move.key).toString() == move.password) {
                    // Only what is still the migrated value leaves; a newer value is someone else's.
                    if (move.keepEmptyField)
                        settings_.setValue(move.key, QString());
                    else
                        settings_.remove(move.key);
                }
                if (--progress->remaining == 0) {
                    settings_.sync();
                    done(progress->allMoved);
                }
            });
    }
}

} // namespace brevont::data
