/*
 * Checks which feeds, public keys and downloaded installers UpdateVerifier accepts. Most checks
 * are tables: a row pairs a name with a callable that builds or alters the input, and one test
 * body compares the outcome with the row's flag. Rows start from a correctly signed input and
 * spoil one thing, so a refusal can be traced to that change. The installer tests add a fixture
 * that writes a file, signs an offer for its hash and keeps a record in a store of its own. Keys
 * come from the shared accessors, so the costly generation happens when a row first needs it.
 */
#include "SharedKeys.h"

#include "core/autoupdate/BuiltInUpdateKey.h"
#include "core/autoupdate/PendingUpdateStore.h"
#include "core/autoupdate/UpdateVerifier.h"
#include "tests/support/TestNames.h"

#include <QCryptographicHash>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>

using namespace core::autoupdate;
using namespace autoupdatetest;

namespace {

const QString kCurrent = QStringLiteral("1.5.0.0");

// Real SHA-256 text of 64 lower-case digits, because rows index into it, shorten it and change its
// case.
const QString kInstallerHash = hexSha256("installer bytes");

UpdateVerifier verifierFor(const TestSigningKey& key)
{
    return UpdateVerifier(VersionNumber::fromString(kCurrent), key.publicDer());
}

QJsonObject object(const QByteArray& json)
{
    return QJsonDocument::fromJson(json).object();
}

QByteArray toJson(const QJsonObject& o)
{
    return QJsonDocument(o).toJson(QJsonDocument::Compact);
}

// Changes one character of a text value after it was signed.
QByteArray withChangedText(const QString& field, int position, QChar replacement)
{
    QJsonObject feed = object(signedFeed(releaseKey(), QStringLiteral("2.0.0.0"), kInstallerHash));
    QString value = feed.value(field).toString();
    value[position] = replacement;
    feed.insert(field, value);
    return toJson(feed);
}

// Decodes the signature, lets change edit the raw bytes and encodes them again, so the text
// remains proper base64 and only the bytes are wrong. A 2048-bit RSA signature has 256 bytes,
// which keeps an index such as 100 in range.
QByteArray withSignatureBytes(const std::function<void(QByteArray&)>& change)
{
    QJsonObject feed = object(signedFeed(releaseKey(), QStringLiteral("2.0.0.0"), kInstallerHash));
    QByteArray signature
        = QByteArray::fromBase64(feed.value(QStringLiteral("signature")).toString().toLatin1());
    change(signature);
    feed.insert(QStringLiteral("signature"), QString::fromLatin1(signature.toBase64()));
    return toJson(feed);
}

QByteArray withField(const QString& field, const QJsonValue& value)
{
    QJsonObject feed = object(signedFeed(releaseKey(), QStringLiteral("2.0.0.0"), kInstallerHash));
    // An undefined value stands for a missing field; other values replace what was signed,
    // whatever their JSON type.
    if (value.isUndefined())
        feed.remove(field);
    else
        feed.insert(field, value);
    return toJson(feed);
}

QByteArray padded(int totalSize)
{
    QJsonObject feed = object(signedFeed(releaseKey(), QStringLiteral("2.0.0.0"), kInstallerHash));
    // Counts the feed plus the 11 characters that an empty notes member adds in compact form;
    // sizeof also counts the closing null, hence the - 1. An 'x' needs no escaping and takes one
    // byte, so a feed of 600 bytes padded to 1000 gets 389 of them. totalSize must not be below
    // base.
    const int base = toJson(feed).size() + int(sizeof(",\"notes\":\"\"") - 1);
    feed.insert(QStringLiteral("notes"), QString(totalSize - base, QLatin1Char('x')));
    const QByteArray json = toJson(feed);
    EXPECT_EQ(json.size(), totalSize);
    return json;
}

// The public key of a freshly made key pair, which must have been made.
QByteArray validPublicDer(const TestSigningKey& key)
{
    // Without this check a failed generation would also end in a refused key, and the row would
    // pass for the wrong reason.
    EXPECT_TRUE(key.isValid());
    return key.publicDer();
}

// Larger than one read chunk and not a multiple of it.
QByteArray severalReadChunks()
{
    QByteArray content;
    // Keeps the low byte of i * 7, so the content runs 0, 7, 14 and so on through all 256 byte
    // values, zero included, before it repeats.
    for (int i = 0; i < 200000; ++i)
        content.append(char(i * 7));
    return content;
}

// feed is a callable, not bytes, so building the table neither makes keys nor signs anything; that
// waits until the row runs.
struct FeedCase
{
    const char* name;
    std::function<QByteArray()> feed;
    bool accepted;
};

// GoogleTest finds this by argument lookup and prints the row's name in place of a dump of the
// struct's bytes. The other case types below do the same.
void PrintTo(const FeedCase& c, std::ostream* os)
{
    *os << c.name;
}

class UpdateFeed : public ::testing::TestWithParam<FeedCase>
{
};

// Rows with a bad version, hash form or address are signed by the release key after the bad value
// is chosen, so their signature matches and the refusal must come from the value itself. Rows for
// the signature do the reverse and keep the other fields good. The size bound is tested on both
// sides: exactly kMaxFeedBytes passes, one byte more fails.
std::vector<FeedCase> feedCases()
{
    return {
        { "signed, newer", [] { return signedFeed(releaseKey(), QStringLiteral("2.0.0.0"), kInstallerHash); },
            true },
        { "newer by the last number",
            [] { return signedFeed(releaseKey(), QStringLiteral("1.5.0.1"), kInstallerHash); }, true },
        { "at the size bound", [] { return padded(int(UpdateVerifier::kMaxFeedBytes)); }, true },
        { "version changed after signing",
            [] { return withChangedText(QStringLiteral("version"), 0, QLatin1Char('3')); }, false },
        { "sha256 changed after signing",
            [] {
                // Picks a digit that is sure to differ: a '0' at index 10 becomes '1', anything
                // else becomes '0'. The result is still lower-case hexadecimal of the right
                // length.
                return withChangedText(QStringLiteral("sha256"), 10,
                    kInstallerHash[10] == QLatin1Char('0') ? QLatin1Char('1') : QLatin1Char('0'));
            },
            false },
        { "signature byte flipped",
            [] { return withSignatureBytes([](QByteArray& s) { s[100] = char(s[100] ^ 0x01); }); }, false },
        { "signature with trailing garbage",
            [] { return withSignatureBytes([](QByteArray& s) { s.append('\0'); }); }, false },
        { "signature truncated", [] { return withSignatureBytes([](QByteArray& s) { s.chop(1); }); }, false },
        { "signed with another key",
            [] { return signedFeed(otherKey(), QStringLiteral("2.0.0.0"), kInstallerHash); }, false },
        { "equal version", [] { return signedFeed(releaseKey(), kCurrent, kInstallerHash); }, false },
        { "older version", [] { return signedFeed(releaseKey(), QStringLiteral("1.4.9.9"), kInstallerHash); },
            false },
        { "three-number version",
            [] { return signedFeed(releaseKey(), QStringLiteral("2.0.0"), kInstallerHash); }, false },
        { "upper-case sha256",
            [] { return signedFeed(releaseKey(), QStringLiteral("2.0.0.0"), kInstallerHash.toUpper()); },
            false },
        { "short sha256",
            [] { return signedFeed(releaseKey(), QStringLiteral("2.0.0.0"), kInstallerHash.left(63)); },
            false },
        { "plain http url",
            [] {
                // The signature matches here too, so the row turns on the http scheme alone.
                return signedFeed(releaseKey(), QStringLiteral("2.0.0.0"), kInstallerHash,
                    QStringLiteral("http://updates.example.com/setup.exe"));
            },
            false },
        { "no signature",
            [] { return withField(QStringLiteral("signature"), QJsonValue(QJsonValue::Undefined)); }, false },
        { "signature not base64",
            [] { return withField(QStringLiteral("signature"), QStringLiteral("!!not base64!!")); }, false },
        { "version as a number", [] { return withField(QStringLiteral("version"), 2); }, false },
        { "no url", [] { return withField(QStringLiteral("url"), QJsonValue(QJsonValue::Undefined)); },
            false },
        { "one byte over the size bound", [] { return padded(int(UpdateVerifier::kMaxFeedBytes) + 1); },
            false },
        { "malformed JSON", [] { return QByteArray("{\"version\": \"2.0.0.0\""); }, false },
        { "JSON array", [] { return QByteArray("[1,2,3]"); }, false },
        { "empty", [] { return QByteArray(); }, false },
    };
}

TEST_P(UpdateFeed, IsAcceptedOnlyIntactSignedAndNewer)
{
    const FeedCase& c = GetParam();
    const UpdateVerifier verifier = verifierFor(releaseKey());
    // A verifier without a key accepts nothing, so without this stop the refusal rows would pass
    // without testing their feeds.
    ASSERT_TRUE(verifier.hasValidKey());
    QString error;
    const auto offer = verifier.parseFeed(c.feed(), &error);
    EXPECT_EQ(offer.has_value(), c.accepted) << error.toStdString();
    // The error text must be set exactly when the feed is refused: an accepted feed leaves it
    // empty.
    EXPECT_EQ(error.isEmpty(), c.accepted);
}

// GoogleTest allows no duplicate test names within a suite, so rows need distinct names.
INSTANTIATE_TEST_SUITE_P(
    Feeds, UpdateFeed, ::testing::ValuesIn(feedCases()), testsupport::rowNamedBy(&FeedCase::name));

TEST(UpdateVerifier, AcceptedFeedGivesVersionHashAndAddress)
{
    const UpdateVerifier verifier = verifierFor(releaseKey());
    const auto offer
        = verifier.parseFeed(signedFeed(releaseKey(), QStringLiteral("2.0.0.0"), kInstallerHash));
    ASSERT_TRUE(offer);
    EXPECT_EQ(offer->versionText, QStringLiteral("2.0.0.0"));
    EXPECT_EQ(offer->sha256, kInstallerHash);
    // The address is the default argument of signedFeed, so the two must change together.
    EXPECT_EQ(offer->url, QUrl(QStringLiteral("https://updates.example.com/setup.exe")));
}

struct KeyCase
{
    const char* name;
    std::function<QByteArray()> key; // made when the row runs: keys are made on first use
    bool usable;
};

void PrintTo(const KeyCase& c, std::ostream* os)
{
    *os << c.name;
}

class UpdateKey : public ::testing::TestWithParam<KeyCase>
{
};

// The trailing byte is given with an explicit length because a plain "\x00" literal would add
// nothing. Ed25519 ignores the size, so 0 is fine there. The garbage row has proper PEM framing
// around a body that is no key.
std::vector<KeyCase> keyCases()
{
    return {
        { "DER", [] { return releaseKey().publicDer(); }, true },
        { "PEM", [] { return releaseKey().publicPem(); }, true },
        { "built-in", [] { return builtInUpdatePublicKey(); }, true },
        { "DER with trailing bytes", [] { return releaseKey().publicDer() + QByteArray("\x00", 1); }, false },
        { "DER cut short", [] { return releaseKey().publicDer().chopped(1); }, false },
        { "1024-bit RSA", [] { return validPublicDer(TestSigningKey::generate(1024)); }, false },
        { "not RSA", [] { return validPublicDer(TestSigningKey::generate(0, "ED25519")); }, false },
        { "garbage",
            [] { return QByteArray("-----BEGIN PUBLIC KEY-----\nAAAA\n-----END PUBLIC KEY-----\n"); },
            false },
        { "empty", [] { return QByteArray(); }, false },
    };
}

TEST_P(UpdateKey, IsLoadedOnlyWhenRsaOfAtLeast2048Bits)
{
    const KeyCase& c = GetParam();
    const UpdateVerifier verifier(VersionNumber::fromString(kCurrent), c.key());
    EXPECT_EQ(verifier.hasValidKey(), c.usable);
    // A refused key must leave a verifier that turns down even a well-signed feed. Usable rows
    // skip this, since the built-in key loads but does not match the release key's signature.
    if (!c.usable) {
        EXPECT_FALSE(verifier.parseFeed(signedFeed(releaseKey(), QStringLiteral("2.0.0.0"), kInstallerHash)));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Keys, UpdateKey, ::testing::ValuesIn(keyCases()), testsupport::rowNamedBy(&KeyCase::name));

TEST(UpdateVerifier, FeedsSignedHereFailWithTheShippedKey)
{
    // The shipped key is not the test's: a feed signed here must not pass with it.
    const UpdateVerifier builtIn(VersionNumber::fromString(kCurrent), builtInUpdatePublicKey());
    // The "built-in" row above shows that this key loads, so the refusal here comes from the
    // signature and not from a missing key.
    EXPECT_FALSE(builtIn.parseFeed(signedFeed(releaseKey(), QStringLiteral("2.0.0.0"), kInstallerHash)));
}

TEST(UpdateVerifier, AnUnknownCurrentVersionAcceptsNothing)
{
    // "unknown" does not parse as a version. The feed is signed with the matching key and carries
    // a high version, which leaves the current version as the only reason to refuse it.
    const UpdateVerifier verifier(
        VersionNumber::fromString(QStringLiteral("unknown")), releaseKey().publicDer());
    EXPECT_FALSE(verifier.parseFeed(signedFeed(releaseKey(), QStringLiteral("9.0.0.0"), kInstallerHash)));
}

struct HashCase
{
    const char* name;
    QByteArray bytes;
};

void PrintTo(const HashCase& c, std::ostream* os)
{
    *os << c.name;
}

class FileHash : public ::testing::TestWithParam<HashCase>
{
};

// Covers a file with no bytes, one that fits a single read and one that needs several.
std::vector<HashCase> hashCases()
{
    return { { "empty", QByteArray() }, { "small", QByteArray("abc") },
        { "several chunks", severalReadChunks() } };
}

TEST_P(FileHash, IsTheSha256OfTheWholeFile)
{
    const HashCase& c = GetParam();
    QTemporaryDir dir;
    const QString path = dir.filePath(QString::fromLatin1(c.name));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(c.bytes);
    // Closing flushes the buffered bytes; sha256OfFile opens the file by its path and would
    // otherwise miss them.
    file.close();
    EXPECT_EQ(UpdateVerifier::sha256OfFile(path), hexSha256(c.bytes));
}

INSTANTIATE_TEST_SUITE_P(
    Files, FileHash, ::testing::ValuesIn(hashCases()), testsupport::rowNamedBy(&HashCase::name));

TEST(UpdateVerifier, MissingFileHasNoHash)
{
    QTemporaryDir dir;
    // An empty result means the file could not be read. It cannot be confused with an empty file,
    // whose hash still has 64 digits.
    EXPECT_TRUE(UpdateVerifier::sha256OfFile(dir.filePath(QStringLiteral("missing"))).isEmpty());
}

// Sets up a verified download: a file in a temporary directory, an offer signed for that file's
// hash and an empty store. Tests then alter the file, the record or the verifier's version and
// look at the result.
class PendingInstaller : public ::testing::Test
{
public: // the case table below reaches in through a reference
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        path = dir.filePath(QStringLiteral("setup.exe"));
        writeInstaller(installerBytes);
        // Cleared here and again in TearDown, because the store lies outside the temporary
        // directory and a record could otherwise carry over between tests.
        store.clear();
        offer = verifier.parseFeed(
            signedFeed(releaseKey(), QStringLiteral("2.0.0.0"), hexSha256(installerBytes)));
        // A fatal failure in SetUp skips the test body, so tests may dereference offer without
        // checking it.
        ASSERT_TRUE(offer);
    }
    void TearDown() override { store.clear(); }

    void writeInstaller(const QByteArray& bytes)
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(bytes);
        file.close();
        // Permissions are set outright so that they do not depend on the process umask; a file
        // others can write to is refused in a row below.
        QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }

    // Builds the record straight from the offer, without the store. The values are positional and
    // must follow the field order of PendingUpdateRecord: file, hash, version, then the signature
    // as base64. offer must already be set.
    PendingUpdateRecord goodRecord() const
    {
        return { path, offer->sha256, offer->versionText, QString::fromLatin1(offer->signature.toBase64()) };
    }

    const QByteArray installerBytes = QByteArray("MZ installer payload");
    QTemporaryDir dir;
    QString path;
    UpdateVerifier verifier = verifierFor(releaseKey());
    PendingUpdateStore store { QStringLiteral("BrevontTest"), QStringLiteral("autoupdate-verifier") };
    std::optional<UpdateOffer> offer;
};

TEST_F(PendingInstaller, RecordIsWrittenOnlyWhenTheDownloadMatches)
{
    QString error;
    ASSERT_TRUE(verifier.recordDownload(path, *offer, store, &error)) << error.toStdString();
    const auto stored = store.read();
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->file, path);
    EXPECT_EQ(stored->hash, hexSha256(installerBytes));
    EXPECT_EQ(stored->newVersion, QStringLiteral("2.0.0.0"));
    EXPECT_TRUE(verifier.verifyBeforeUse(path, *stored, &error)) << error.toStdString();

    // A download that differs from what was signed replaces nothing and clears what was there.
    writeInstaller("MZ something else");
    // The offer still names the hash of the first file, so the new content cannot match it.
    EXPECT_FALSE(verifier.recordDownload(path, *offer, store, &error));
    EXPECT_FALSE(store.read());
}

TEST_F(PendingInstaller, RecordLivesInItsOwnSettingsScope)
{
    // This store is only read here; the write below goes to the fixture's store and must not show
    // up in this one.
    const PendingUpdateStore defaultStore;
    EXPECT_TRUE(defaultStore.fileName().endsWith(QStringLiteral("/Brevont/autoupdate.conf")))
        << defaultStore.fileName().toStdString();
    ASSERT_TRUE(store.write(goodRecord()));
    EXPECT_TRUE(store.read());
    EXPECT_FALSE(defaultStore.read());
}

// change gets both the fixture and the record, so a row can alter the file, the record or the two
// together.
struct InstallerChangeCase
{
    const char* name;
    std::function<void(PendingInstaller&, PendingUpdateRecord&)> change;
    bool usable;
};

void PrintTo(const InstallerChangeCase& c, std::ostream* os)
{
    *os << c.name;
}

// Uses WithParamInterface rather than TestWithParam, since PendingInstaller already derives from
// ::testing::Test and a second such base would be ambiguous.
class PendingInstallerChange : public PendingInstaller,
                               public ::testing::WithParamInterface<InstallerChangeCase>
{
};

// The first changed file keeps the length of the original, 20 bytes with only the last letter
// different, so a size comparison would not notice it; the grown file covers a differing length.
std::vector<InstallerChangeCase> installerChangeCases()
{
    return {
        { "unchanged", [](PendingInstaller&, PendingUpdateRecord&) {}, true },
        { "file changed after verification",
            [](PendingInstaller& t, PendingUpdateRecord&) { t.writeInstaller("MZ installer payloae"); },
            false },
        { "file grew after verification",
            [](PendingInstaller& t, PendingUpdateRecord&) { t.writeInstaller(t.installerBytes + "!"); },
            false },
        { "file removed", [](PendingInstaller& t, PendingUpdateRecord&) { QFile::remove(t.path); }, false },
        { "record hash rewritten to the new file's",
            [](PendingInstaller& t, PendingUpdateRecord& r) {
                // File and record hash now agree with each other, but the record's signature still
                // covers the old hash, and that is what must stop it.
                t.writeInstaller("MZ evil");
                r.hash = hexSha256("MZ evil");
            },
            false },
        { "record version raised",
            [](PendingInstaller&, PendingUpdateRecord& r) { r.newVersion = QStringLiteral("3.0.0.0"); },
            false },
        { "record signature flipped",
            [](PendingInstaller&, PendingUpdateRecord& r) {
                QByteArray s = QByteArray::fromBase64(r.signature.toLatin1());
                // Flips the top bit of one decoded byte, so 0x12 would become 0x92, and the text
                // stays valid base64.
                s[5] = char(s[5] ^ 0x80);
                r.signature = QString::fromLatin1(s.toBase64());
            },
            false },
        { "record without signature", [](PendingInstaller&, PendingUpdateRecord& r) { r.signature.clear(); },
            false },
        { "writable by others",
            [](PendingInstaller& t, PendingUpdateRecord&) {
                QFile::setPermissions(
                    t.path, QFile::ReadOwner | QFile::WriteOwner | QFile::WriteOther | QFile::ReadOther);
            },
            false },
        { "symbolic link to the verified file",
            [](PendingInstaller& t, PendingUpdateRecord&) {
                // The link leads to the very bytes that were verified, so a hash alone would
                // match; the path is refused for being a link.
                const QString real = t.dir.filePath(QStringLiteral("real.exe"));
                QFile::rename(t.path, real);
                QFile::link(real, t.path);
            },
            false },
    };
}

TEST_P(PendingInstallerChange, IsCaughtRightBeforeUse)
{
    const InstallerChangeCase& c = GetParam();
    QFile::remove(path);
    writeInstaller(installerBytes);
    PendingUpdateRecord record = goodRecord();
    // The untouched file and record must pass first, so that a refusal afterwards is due to the
    // row's change.
    ASSERT_TRUE(verifier.verifyBeforeUse(path, record));
    c.change(*this, record);
    QString error;
    EXPECT_EQ(verifier.verifyBeforeUse(path, record, &error), c.usable) << error.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Changes, PendingInstallerChange, ::testing::ValuesIn(installerChangeCases()),
    testsupport::rowNamedBy(&InstallerChangeCase::name));

TEST_F(PendingInstaller, RecordOfAnInstalledVersionIsOfNoUse)
{

    // Once this version is installed, its old record is of no use.
    const UpdateVerifier upgraded(
        VersionNumber::fromString(QStringLiteral("2.0.0.0")), releaseKey().publicDer());
    QFile::remove(path);
    writeInstaller(installerBytes);
    EXPECT_FALSE(upgraded.verifyBeforeUse(path, goodRecord()));
}

} // namespace
