/*
 * Decides whether an update may be offered or an installer used. The public key is loaded once at
 * construction; without one, every check refuses. A feed goes through parseFeed and becomes an
 * UpdateOffer, recordDownload turns that offer and a file into a stored record, and
 * verifyBeforeUse checks such a record against the file again. Both the feed and the record path
 * rebuild the same signed message from version and hash, so the two texts must be carried
 * unchanged from one step to the next.
 */
#include "core/autoupdate/UpdateVerifier.h"
#include "core/autoupdate/UpdateVerifier_p.h"

#include "core/autoupdate/PendingUpdateStore.h"

#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>

#include <openssl/bio.h>
#include <openssl/err.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/rsa.h>
#include <openssl/x509.h>

#ifdef Q_OS_UNIX
#include <unistd.h>
#endif

namespace core::autoupdate {

namespace {

struct MdCtxFree
{
    void operator()(EVP_MD_CTX* ctx) const { EVP_MD_CTX_free(ctx); }
};
struct BioFree
{
    void operator()(BIO* bio) const { BIO_free(bio); }
};
using MdCtxPtr = std::unique_ptr<EVP_MD_CTX, MdCtxFree>;

// Accepts a key as PEM text or as DER bytes, told apart by the PEM header. Returns null for
// anything unreadable, too small or not RSA.
PkeyPtr loadPublicKey(const QByteArray& bytes)
{
    // The size bound also keeps the casts to int and long below within range.
    if (bytes.isEmpty() || bytes.size() > 16 * 1024)
        return {};
    PkeyPtr key;
    if (bytes.trimmed().startsWith("-----BEGIN")) {
        std::unique_ptr<BIO, BioFree> bio(BIO_new_mem_buf(bytes.constData(), int(bytes.size())));
        if (bio)
            key.reset(PEM_read_bio_PUBKEY(bio.get(), nullptr, nullptr, nullptr));
    } else {
        const auto* begin = reinterpret_cast<const unsigned char*>(bytes.constData());
        const unsigned char* p = begin;
        // d2i_PUBKEY moves p past what it parsed, which makes the check for leftover bytes
        // possible.
        key.reset(d2i_PUBKEY(nullptr, &p, long(bytes.size())));
        // Trailing bytes mean this is not exactly one key.
        if (key && p != begin + bytes.size())
            key.reset();
    }
    // A failed parse leaves entries in OpenSSL's error queue for this thread; later OpenSSL users
    // must not find them.
    ERR_clear_error();
    if (key
        && (EVP_PKEY_base_id(key.get()) != EVP_PKEY_RSA
            || EVP_PKEY_bits(key.get()) < UpdateVerifier::kMinKeyBits))
        key.reset();
    return key;
}

// Upper-case digits are refused because hashes are compared as text with the lower-case output of
// sha256OfFile.
bool isLowerHex(const QString& text, int length)
{
    if (text.size() != length)
        return false;
    for (const QChar c : text) {
        const bool digit = c >= QLatin1Char('0') && c <= QLatin1Char('9');
        const bool letter = c >= QLatin1Char('a') && c <= QLatin1Char('f');
        if (!digit && !letter)
            return false;
    }
    return true;
}

// Returns false so that a check can store its reason and leave in one statement. The error pointer
// may be null.
bool fail(QString* error, const QString& reason)
{
    if (error)
        *error = reason;
    return false;
}

// Stops at the first invalid character instead of skipping it, and treats an empty result as
// failure.
std::optional<QByteArray> decodeBase64(const QString& text)
{
    const auto result
        = QByteArray::fromBase64Encoding(text.toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
    if (!result || result.decoded.isEmpty())
        return std::nullopt;
    return result.decoded;
}

// Only a regular file of this user that nobody else may change is worth hashing for later use.
bool isPrivateRegularFile(const QString& path, QString* error)
{
    const QFileInfo info(path);
    // Tested first, because exists and isFile follow a link and would describe its target.
    if (info.isSymLink())
        return fail(error, QStringLiteral("the installer is a symbolic link"));
    if (!info.exists() || !info.isFile())
        return fail(error, QStringLiteral("the installer is not a regular file"));
#ifdef Q_OS_UNIX
    if (info.ownerId() != uint(::geteuid()))
        return fail(error, QStringLiteral("the installer belongs to another user"));
    // Mode 0755 passes this test; 0775 fails on the group bit and 0757 on the bit for others.
    if (info.permissions() & (QFileDevice::WriteGroup | QFileDevice::WriteOther))
        return fail(error, QStringLiteral("the installer is writable by other users"));
#endif
    return true;
}

} // namespace

UpdateVerifier::UpdateVerifier(VersionNumber currentVersion, const QByteArray& publicKey)
    : d(std::make_unique<UpdateVerifierPrivate>())
{
    d->current = currentVersion;
    // A bad key is no error here: it leaves the key null, which hasValidKey reports.
    d->key = loadPublicKey(publicKey);
}

// Destructor and moves are defined here, where UpdateVerifierPrivate is a complete type, as
// deleting it requires.
UpdateVerifier::~UpdateVerifier() = default;
UpdateVerifier::UpdateVerifier(UpdateVerifier&&) noexcept = default;
UpdateVerifier& UpdateVerifier::operator=(UpdateVerifier&&) noexcept = default;

bool UpdateVerifier::hasValidKey() const
{
    return d->key != nullptr;
}

VersionNumber UpdateVerifier::currentVersion() const
{
    return d->current;
}

// The text that is signed, byte for byte. Parsing and reformatting the version first could change
// it and make a good signature fail. The newline marks where the version ends and the hash begins.
QByteArray UpdateVerifier::signedMessage(const QString& versionText, const QString& sha256Hex)
{
    return versionText.toUtf8() + '\n' + sha256Hex.toUtf8();
}

bool UpdateVerifier::verifySignature(const QByteArray& message, const QByteArray& signature) const
{
    if (!d->key)
        return false;
    // An RSA signature is exactly the size of the modulus; anything longer or shorter is not one.
    if (signature.size() != EVP_PKEY_size(d->key.get()))
        return false;
    MdCtxPtr ctx(EVP_MD_CTX_new());
    if (!ctx)
        return false;
    // Belongs to ctx and is released with it, so it is not freed separately.
    EVP_PKEY_CTX* pctx = nullptr;
    // The order matters: init supplies pctx, the padding is set on it, and only then is the
    // message fed in. The first step that fails ends the chain with false.
    const bool ok = EVP_DigestVerifyInit(ctx.get(), &pctx, EVP_sha256(), nullptr, d->key.get()) == 1
        && EVP_PKEY_CTX_set_rsa_padding(pctx, RSA_PKCS1_PADDING) > 0
        && EVP_DigestVerifyUpdate(ctx.get(), message.constData(), size_t(message.size())) == 1
        && EVP_DigestVerifyFinal(ctx.get(), reinterpret_cast<const unsigned char*>(signature.constData()),
               size_t(signature.size()))
            == 1;
    ERR_clear_error();
    return ok;
}

// Checks run from cheap to costly, and the first failure gives the reason. An offer is returned
// only after the signature and the version comparison have both passed.
std::optional<UpdateOffer> UpdateVerifier::parseFeed(const QByteArray& json, QString* error) const
{
    const auto reject = [error](const QString& reason) -> std::optional<UpdateOffer> {
        fail(error, reason);
        return std::nullopt;
    };
    if (!d->key)
        return reject(QStringLiteral("no usable public key"));
    // The size is checked before parsing, so an oversized feed never reaches the JSON parser.
    if (json.size() > kMaxFeedBytes)
        return reject(QStringLiteral("feed too large (%1 bytes)").arg(json.size()));

    QJsonParseError parseError {};
    const QJsonDocument doc = QJsonDocument::fromJson(json, &parseError);
    if (parseError.error != QJsonParseError::NoError || !doc.isObject())
        return reject(QStringLiteral("feed is not a JSON object"));
    const QJsonObject object = doc.object();
    const QJsonValue version = object.value(QLatin1String("version"));
    const QJsonValue url = object.value(QLatin1String("url"));
    const QJsonValue sha256 = object.value(QLatin1String("sha256"));
    const QJsonValue signature = object.value(QLatin1String("signature"));
    // A missing member reads as an undefined value, so this catches absent members as well as
    // those of the wrong type.
    if (!version.isString() || !url.isString() || !sha256.isString() || !signature.isString())
        return reject(QStringLiteral("feed lacks version, url, sha256 or signature"));

    UpdateOffer offer;
    offer.versionText = version.toString();
    offer.version = VersionNumber::fromString(offer.versionText);
    if (!offer.version.isValid())
        return reject(QStringLiteral("malformed version"));
    offer.sha256 = sha256.toString();
    if (!isLowerHex(offer.sha256, 64))
        return reject(QStringLiteral("malformed sha256"));
    offer.url = QUrl(url.toString(), QUrl::StrictMode);
    if (!offer.url.isValid() || offer.url.scheme() != QLatin1String("https") || offer.url.host().isEmpty())
        return reject(QStringLiteral("url is not an https address"));
    const auto signatureBytes = decodeBase64(signature.toString());
    if (!signatureBytes)
        return reject(QStringLiteral("malformed signature"));
    offer.signature = *signatureBytes;

    // Uses the version and hash texts as they stood in the feed, not the parsed version.
    if (!verifySignature(signedMessage(offer.versionText, offer.sha256), offer.signature))
        return reject(QStringLiteral("signature does not match"));
    // An equal version is refused too, so a feed that offers the running version yields no update.
    if (!offer.version.isNewerThan(d->current))
        return reject(
            QStringLiteral("version %1 is not newer than %2").arg(offer.versionText, d->current.toString()));
    return offer;
}

// Returns an empty string on any failure. That cannot be mistaken for a hash, since even an empty
// file has one of 64 digits.
QString UpdateVerifier::sha256OfFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    MdCtxPtr ctx(EVP_MD_CTX_new());
    if (!ctx || EVP_DigestInit_ex(ctx.get(), EVP_sha256(), nullptr) != 1)
        return {};
    // Reading in 64 KiB pieces keeps memory use the same for an installer of any size.
    QByteArray chunk(64 * 1024, Qt::Uninitialized);
    for (;;) {
        const qint64 n = file.read(chunk.data(), chunk.size());
        // A negative count is a read error and must not pass for the end of the file, or the hash
        // of a part would be returned.
        if (n < 0)
            return {};
        if (n == 0)
            break;
        if (EVP_DigestUpdate(ctx.get(), chunk.constData(), size_t(n)) != 1)
            return {};
    }
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    if (EVP_DigestFinal_ex(ctx.get(), digest, &length) != 1)
        return {};
    return QString::fromLatin1(QByteArray(reinterpret_cast<const char*>(digest), int(length)).toHex());
}

// The record's own texts and signature are checked before the file is touched, so a forged record
// is refused without reading its path. The file is hashed anew on each call, so a change made
// after recordDownload shows up here.
bool UpdateVerifier::verifyBeforeUse(
    const QString& path, const PendingUpdateRecord& record, QString* error) const
{
    if (!d->key)
        return fail(error, QStringLiteral("no usable public key"));
    const VersionNumber version = VersionNumber::fromString(record.newVersion);
    if (!version.isValid() || !isLowerHex(record.hash, 64))
        return fail(error, QStringLiteral("incomplete or malformed record"));
    const auto signature = decodeBase64(record.signature);
    if (!signature || !verifySignature(signedMessage(record.newVersion, record.hash), *signature))
        return fail(error, QStringLiteral("record signature does not match"));
    // Once the recorded version is the running one, its record fails here, and
    // installPendingUpdate then clears it.
    if (!version.isNewerThan(d->current))
        return fail(error,
            QStringLiteral("version %1 is not newer than %2").arg(record.newVersion, d->current.toString()));
    if (!isPrivateRegularFile(path, error))
        return false;
    const QString actual = sha256OfFile(path);
    if (actual.isEmpty())
        return fail(error, QStringLiteral("the installer cannot be read"));
    // The hash was covered by the signature above, so a match ties the file's content to the
    // signed version.
    if (actual != record.hash)
        return fail(error, QStringLiteral("installer hash does not match"));
    return true;
}

// Builds the record and puts it through the same check it will meet at the next start, so one that
// would be refused then is not stored now.
bool UpdateVerifier::recordDownload(
    const QString& path, const UpdateOffer& offer, const PendingUpdateStore& store, QString* error) const
{
    PendingUpdateRecord record;
    record.file = path;
    record.hash = offer.sha256;
    record.newVersion = offer.versionText;
    // The offer holds raw bytes; verifyBeforeUse decodes this text back to them.
    record.signature = QString::fromLatin1(offer.signature.toBase64());
    if (!verifyBeforeUse(path, record, error)) {
        // Also removes a record left from an earlier download, so after a failure no older one
        // stays pending.
        store.clear();
        return false;
    }
    if (!store.write(record)) {
        // A failed write may have stored some of the values, so the remains are removed.
        store.clear();
        return fail(error, QStringLiteral("the record cannot be stored"));
    }
    return true;
}

} // namespace core::autoupdate
