#pragma once

#include <QString>

namespace core::autoupdate {

// The pending-update record, written and read back as one. The hash alone proves nothing (it sits
// in a user-writable store next to the path), so the signature over "version\nhash" travels with
// it and is checked again before the file is used.
struct PendingUpdateRecord
{
    QString file; // "AUP_file"
    QString hash; // "AUP_hash": SHA-256 of the installer, lower-case hex
    QString newVersion; // "AUP_new_version"
    QString signature; // "AUP_signature": base64 of the feed's signature
};

} // namespace core::autoupdate
