#pragma once

#include "core/autoupdate/PendingUpdateRecord.h"

#include <QString>

#include <optional>

namespace core::autoupdate {

// The pending-update record in a settings scope of its own, apart from the per-account settings
// (by default organisation "Brevont", application "autoupdate").
class PendingUpdateStore
{
public:
    explicit PendingUpdateStore(
        QString organization = QStringLiteral("Brevont"), QString application = QStringLiteral("autoupdate"));

    // Null when no value of the record is stored; otherwise what is there, missing values empty.
    std::optional<PendingUpdateRecord> read() const;
    // Writes all values together; false when the store could not be written.
    bool write(const PendingUpdateRecord& record) const;
    void clear() const;

    QString fileName() const;

private:
    QString organization_;
    QString application_;
};

} // namespace core::autoupdate
