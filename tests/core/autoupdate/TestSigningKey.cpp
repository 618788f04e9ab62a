/*
 * Generates throwaway key pairs with OpenSSL, exports their public half and signs update feeds
 * with the private half. A feed is built by signing its version and hash, then storing the
 * signature beside them as base64 text. Failure is carried as state, not thrown: a failed
 * generation leaves a null key, and a failed signing gives an empty array.
 */
#include "TestSigningKey.h"
#include "TestSigningKey_p.h"

#include <QJsonDocument>
#include <QJsonObject>

#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/rsa.h>
#include <openssl/x509.h>

namespace autoupdatetest {

TestSigningKey::TestSigningKey()
    : d_(std::make_unique<TestSigningKeyPrivate>())
{
}
// Defaulted here, where TestSigningKeyPrivate is complete, because unique_ptr needs the full type
// to delete it.
TestSigningKey::~TestSigningKey() = default;
TestSigningKey::TestSigningKey(TestSigningKey&&) noexcept = default;
TestSigningKey& TestSigningKey::operator=(TestSigningKey&&) noexcept = default;

TestSigningKey TestSigningKey::generate(int bits, const char* type)
{
    // Only "RSA" selects RSA and uses bits; another type gives Ed25519, which has no size to set.
    TestSigningKey result;
    const bool rsa = QByteArray(type) == "RSA";
    EVP_PKEY_CTX* ctx = EVP_PKEY_CTX_new_id(rsa ? EVP_PKEY_RSA : EVP_PKEY_ED25519, nullptr);
    if (ctx && EVP_PKEY_keygen_init(ctx) == 1 && (!rsa || EVP_PKEY_CTX_set_rsa_keygen_bits(ctx, bits) == 1))
        EVP_PKEY_keygen(ctx, &result.d_->key);
    EVP_PKEY_CTX_free(ctx);
    return result;
}

bool TestSigningKey::isValid() const
{
    // d_ is null after a move, the key after a failed generation.
    return d_ && d_->key;
}

QByteArray TestSigningKey::publicDer() const
{
    // With out null, i2d_PUBKEY allocates the buffer itself, hence OPENSSL_free after the copy.
    unsigned char* out = nullptr;
    const int length = i2d_PUBKEY(d_->key, &out);
    if (length <= 0)
        return {};
    QByteArray result(reinterpret_cast<const char*>(out), length);
    OPENSSL_free(out);
    return result;
}

QByteArray TestSigningKey::publicPem() const
{
    BIO* bio = BIO_new(BIO_s_mem());
    PEM_write_bio_PUBKEY(bio, d_->key);
    char* data = nullptr;
    // data points into the BIO's own memory, so it is copied before BIO_free.
    const long length = BIO_get_mem_data(bio, &data);
    QByteArray result(data, int(length));
    BIO_free(bio);
    return result;
}

QByteArray TestSigningKey::sign(const QByteArray& message) const
{
    EVP_MD_CTX* ctx = EVP_MD_CTX_new();
    EVP_PKEY_CTX* pctx = nullptr;
    size_t length = 0;
    QByteArray signature;
    // Padding goes in after the init that creates pctx, which ctx owns. The first Final call only
    // reports the largest size, the second writes the signature and its real length.
    if (EVP_DigestSignInit(ctx, &pctx, EVP_sha256(), nullptr, d_->key) == 1
        && EVP_PKEY_CTX_set_rsa_padding(pctx, RSA_PKCS1_PADDING) > 0
        && EVP_DigestSignUpdate(ctx, message.constData(), size_t(message.size())) == 1
        && EVP_DigestSignFinal(ctx, nullptr, &length) == 1) {
        signature.resize(int(length));
        if (EVP_DigestSignFinal(ctx, reinterpret_cast<unsigned char*>(signature.data()), &length) == 1)
            signature.resize(int(length));
        else
            signature.clear();
    }
    EVP_MD_CTX_free(ctx);
    return signature;
}

QByteArray signedFeed(
    const TestSigningKey& key, const QString& version, const QString& sha256, const QString& url)
{
    QJsonObject feed;
    feed.insert(QStringLiteral("version"), version);
    feed.insert(QStringLiteral("url"), url);
    feed.insert(QStringLiteral("sha256"), sha256);
    const QByteArray signature = key.sign(version.toUtf8() + '\n' + sha256.toUtf8());
    feed.insert(QStringLiteral("signature"), QString::fromLatin1(signature.toBase64()));
    return QJsonDocument(feed).toJson(QJsonDocument::Compact);
}

} // namespace autoupdatetest
