#pragma once

#include "core/autoupdate/PendingUpdateRecord.h"
#include "core/autoupdate/UpdateOffer.h"
#include "core/autoupdate/VersionNumber.h"

#include <QByteArray>
#include <QString>

#include <memory>
#include <optional>

namespace core::autoupdate {

class UpdateVerifierPrivate;

class PendingUpdateStore;

// Decides whether an update may be trusted. The feed is JSON {version, url, sha256, signature};
// the signature is RSA with SHA-256 (PKCS#1 v1.5) over "version\nsha256", made with the private half
// of the public key given here, so the version and the installer bytes are bound together.
// Only versions newer than the current one are accepted.
class UpdateVerifier
{
public:
    // Feeds larger than this are refused before parsing.
    static constexpr qint64 kMaxFeedBytes = 64 * 1024;
    static constexpr int kMinKeyBits = 2048;

    // publicKey: a SubjectPublicKeyInfo, DER or PEM. A key that does not load, is not RSA or is
    // shorter than kMinKeyBits makes every check fail.
    UpdateVerifier(VersionNumber currentVersion, const QByteArray& publicKey);
    ~UpdateVerifier();
    UpdateVerifier(UpdateVerifier&&) noexcept;
    UpdateVerifier& operator=(UpdateVerifier&&) noexcept;

    bool hasValidKey() const;
    VersionNumber currentVersion() const;

    // The bytes the signature covers.
    static QByteArray signedMessage(const QString& versionText, const QString& sha256Hex);

    // A feed whose shape, signature and version are all good; otherwise null and the reason.
    std::optional<UpdateOffer> parseFeed(const QByteArray& json, QString* error = nullptr) const;

    bool verifySignature(const QByteArray& message, const QByteArray& signature) const;

    // SHA-256 of a file read in chunks, lower-case hex; empty when it cannot be read.
    static QString sha256OfFile(const QString& path);

    // Checks a downloaded installer against its offer and writes the pending record only when
    // everything matched; on any mismatch the stored record is cleared.
    bool recordDownload(const QString& path, const UpdateOffer& offer, const PendingUpdateStore& store,
        QString* error = nullptr) const;

    // The check right before the file at path is used: the record's signature, its version, the
    // file itself (a regular file of ours that nobody else can write) and its hash, read afresh.
    bool verifyBeforeUse(
        const QString& path, const PendingUpdateRecord& record, QString* error = nullptr) const;

private:
    std::unique_ptr<UpdateVerifierPrivate> d;
};

} // namespace core::autoupdate
