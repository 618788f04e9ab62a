#pragma once

#include <QByteArray>
#include <QString>

#include <memory>

namespace autoupdatetest {

class TestSigningKeyPrivate;

// A key pair made by the test itself, for signing feeds the way the release tooling does.
class TestSigningKey
{
public:
    // type: "RSA" (bits used) or "ED25519".
    static TestSigningKey generate(int bits = 2048, const char* type = "RSA");

    TestSigningKey();
    ~TestSigningKey();
    TestSigningKey(TestSigningKey&&) noexcept;
    TestSigningKey& operator=(TestSigningKey&&) noexcept;

    bool isValid() const;
    QByteArray publicDer() const;
    QByteArray publicPem() const;
    // RSA PKCS#1 v1.5 with SHA-256.
    QByteArray sign(const QByteArray& message) const;

private:
    std::unique_ptr<TestSigningKeyPrivate> d_;
};

// A feed object signed over "version\nsha256" with key.
QByteArray signedFeed(const TestSigningKey& key, const QString& version, const QString& sha256,
    const QString& url = QStringLiteral("https://updates.example.com/setup.exe"));

} // namespace autoupdatetest
