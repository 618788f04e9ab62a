/*
 * Keeps the pending-update record as four string values in QSettings. Each call opens its own
 * QSettings for the stored organisation and application names, so the object holds no open store
 * and can be moved freely. The store does not judge what it reads; that is left to UpdateVerifier.
 */
#include "core/autoupdate/PendingUpdateStore.h"

#include <QSettings>

namespace core::autoupdate {

namespace {
const QString kFileKey = QStringLiteral("AUP_file");
const QString kHashKey = QStringLiteral("AUP_hash");
const QString kVersionKey = QStringLiteral("AUP_new_version");
const QString kSignatureKey = QStringLiteral("AUP_signature");
} // namespace

PendingUpdateStore::PendingUpdateStore(QString organization, QString application)
    : organization_(std::move(organization))
    , application_(std::move(application))
{
}

std::optional<PendingUpdateRecord> PendingUpdateStore::read() const
{
    const QSettings settings(organization_, application_);
    // One value is enough to return a record. A partly written one thus reaches the verifier,
    // which refuses it, and the caller can clear it.
    const bool any = settings.contains(kFileKey) || settings.contains(kHashKey)
        || settings.contains(kVersionKey) || settings.contains(kSignatureKey);
    if (!any)
        return std::nullopt;
    PendingUpdateRecord record;
    record.file = settings.value(kFileKey).toString();
    record.hash = settings.value(kHashKey).toString();
    record.newVersion = settings.value(kVersionKey).toString();
    record.signature = settings.value(kSignatureKey).toString();
    return record;
}

bool PendingUpdateStore::write(const PendingUpdateRecord& record) const
{
    QSettings settings(organization_, application_);
    settings.setValue(kFileKey, record.file);
    settings.setValue(kHashKey, record.hash);
    settings.setValue(kVersionKey, record.newVersion);
    settings.setValue(kSignatureKey, record.signature);
    // Write errors show in the status only after the values are flushed, so sync must come before
    // the check.
    settings.sync();
    return settings.status() == QSettings::NoError;
}

void PendingUpdateStore::clear() const
{
    QSettings settings(organization_, application_);
    // Removing a key that is not there does nothing, so clearing an empty or partial record is
    // fine.
    settings.remove(kFileKey);
    settings.remove(kHashKey);
    settings.remove(kVersionKey);
    settings.remove(kSignatureKey);
    settings.sync();
}

QString PendingUpdateStore::fileName() const
{
    return QSettings(organization_, application_).fileName();
}

} // namespace core::autoupdate
