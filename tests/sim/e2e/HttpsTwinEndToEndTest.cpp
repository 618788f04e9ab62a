// The simulated service's HTTPS twin, with a self-signed certificate made when the test starts: the
// client's roads refuse it (directory answers, YouTube lists and thumbnails, profile pictures) and
// settle once, while a
// client that accepts the certificate is served the same routes.

#include "core/download/DownloadManager.h"
#include "core/router/Router.h"
#include "core/web/WebServices.h"
#include "data/picturecache/ProfilePictureCache.h"
#include "data/pictureinfo/UserProfilePictureInfoProvider.h"
#include "data/pictures/UserProfilePictureRepositoryImpl.h"
#include "data/rooms/RoomDirectoryGateway.h"
#include "data/youtube/YoutubeGatewayImpl.h"
#include "sim/core/SimService.h"
#include "tests/support/MemoryPictureCache.h"
#include "tests/support/sim/SimFixture.h"

#include <QFile>
#include <QElapsedTimer>
#include <QHash>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QSignalSpy>
#include <QSslCertificate>
#include <QUrlQuery>
#include <QTemporaryDir>
#include <QTest>

#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/rsa.h>
#include <openssl/x509.h>

#include <gtest/gtest.h>

namespace {

using sim::testing::SimFixture;

// The fixture makes a key and certificate, starts the service's HTTPS twin with them and keeps its
// base URL. Each test points one client road at that URL, through the router's runtime override, a
// URL template or a plain request, then runs the event loop until the road has answered or
// kTwinWaitMs has passed. The test that accepts the certificate is the control: it shows that the
// twin does serve, so an empty answer elsewhere comes from the refusal and not from a dead server.
// Where an answer must come once, the tests turn the event loop further or count signals.
constexpr int kTwinWaitMs = 20000;

// A key and a certificate for 127.0.0.1 valid for a day, as PEM files in the folder.
bool writeSelfSignedCertificate(const QString& certPath, const QString& keyPath)
{
    // Either allocation may give null. The steps below then fall through to the two free calls,
    // which accept null, so there is one way out of the function.
    EVP_PKEY* key = EVP_RSA_gen(2048);
    X509* cert = X509_new();
    bool ok = key && cert;
    if (ok) {
        ASN1_INTEGER_set(X509_get_serialNumber(cert), 1);
        // The offsets are seconds from now: the start lies one minute back, so a clock read
        // slightly behind still falls inside the period, and the end lies 86400 seconds ahead.
        X509_gmtime_adj(X509_getm_notBefore(cert), -60);
        X509_gmtime_adj(X509_getm_notAfter(cert), 24 * 3600);
        X509_set_pubkey(cert, key);
        // The name still belongs to the certificate, so the entry added below changes the subject
        // in place and nothing is freed here.
        X509_NAME* name = X509_get_subject_name(cert);
        X509_NAME_add_entry_by_txt(
            name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("127.0.0.1"), -1, -1, 0);
        // Issuer and subject being the same name is what makes the certificate self-signed.
        X509_set_issuer_name(cert, name);
        // Signing comes last because the signature covers the fields set above. X509_sign returns
        // the signature's length, 256 bytes for this 2048-bit key, and 0 on failure.
        ok = X509_sign(cert, key, EVP_sha256()) > 0;
    }
    if (ok) {
        FILE* keyFile = fopen(QFile::encodeName(keyPath).constData(), "wb");
        FILE* certFile = fopen(QFile::encodeName(certPath).constData(), "wb");
        // The key is written without a passphrase, since the cipher and the callback are null. A
        // file that did not open stops the chain before anything is written through a null handle.
        ok = keyFile && certFile && PEM_write_PrivateKey(keyFile, key, nullptr, nullptr, 0, nullptr, nullptr)
            && PEM_write_X509(certFile, cert);
        // Each handle is closed on its own, because one file may have opened when the other did
        // not.
        if (keyFile)
            fclose(keyFile);
        if (certFile)
            fclose(certFile);
    }
    X509_free(cert);
    EVP_PKEY_free(key);
    return ok;
}

// Gives the same picture name for any user at once, so the repository has a name for its URL
// without a look-up and the download is the step that meets the certificate.
class TwinUserNames : public brevont::data::UserProfilePictureInfoProvider
{
public:
    void requestImageName(brevont::domain::UserId) override { }
    std::optional<QString> imageName(brevont::domain::UserId) const override
    {
        return QStringLiteral("lounge.png");
    }
    QColor defaultImageColor(brevont::domain::UserId) const override { return Qt::gray; }
};

// A new fixture object is built for each test, so each has its own folder, key pair and running
// twin.
class HttpsTwinEndToEnd : public sim::testing::SimFixture
{
protected:
    void SetUp() override
    {
        sim::testing::SimFixture::SetUp();
        // A fatal assertion in the base SetUp returns from that function only. Without this check
        // the lines below would go on with a service that may not have started.
        if (HasFatalFailure())
            return;
        ASSERT_TRUE(folder_.isValid());
        certPath_ = folder_.filePath(QStringLiteral("twin.crt"));
        const QString keyPath = folder_.filePath(QStringLiteral("twin.key"));
        ASSERT_TRUE(writeSelfSignedCertificate(certPath_, keyPath));
        QString error;
        ASSERT_TRUE(sim().startHttpsTwin(certPath_, keyPath, &error)) << error.toStdString();
        base_ = sim().httpsBaseUrl();
        ASSERT_TRUE(base_.startsWith(QLatin1String("https://")));
    }

    // Removed with its files when the fixture is destroyed, so the PEM pair is there for the whole
    // test.
    QTemporaryDir folder_;
    QString certPath_;
    // Filled once the twin has started; the tests append paths that begin with a slash.
    QString base_;
};

TEST_F(HttpsTwinEndToEnd, AClientThatTrustsTheCertificateIsServed)
{
    QFile pem(certPath_);
    ASSERT_TRUE(pem.open(QIODevice::ReadOnly));
    const QList<QSslCertificate> trusted = QSslCertificate::fromData(pem.readAll(), QSsl::Pem);
    ASSERT_EQ(trusted.size(), 1);
    QNetworkAccessManager network;
    QNetworkReply* reply = network.get(QNetworkRequest(QUrl(base_ + "/pictures/group/size240/lounge.png")));
    // Only these two kinds of error, and only for this very certificate, are let pass; another
    // error would still end the transfer.
    QList<QSslError> expected;
    for (const auto kind : { QSslError::SelfSignedCertificate, QSslError::HostNameMismatch })
        expected << QSslError(kind, trusted.first());
    // This has to be set before the event loop runs, because the handshake goes on inside the wait
    // below.
    reply->ignoreSslErrors(expected);
    QSignalSpy finished(reply, &QNetworkReply::finished);
    ASSERT_TRUE(finished.wait(kTwinWaitMs));
    EXPECT_EQ(reply->error(), QNetworkReply::NoError) << reply->errorString().toStdString();
    EXPECT_EQ(reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(), 200);
    reply->deleteLater();
}

TEST_F(HttpsTwinEndToEnd, YoutubeListsAndThumbnailsRefuseTheCertificateAndSettleOnce)
{
    auto router = std::make_shared<core::Router>(nullptr, nullptr, nullptr, nullptr);
    // The router is built with null collaborators, so the override is what supplies the addresses,
    // for the lists and the thumbnail host alike.
    router->setRuntimeOverride(QJsonObject {
        { "bootstrap",
            QJsonObject { { "youtube_search_videos_api_url", base_ + "/client/youtube/v3/search?lang=en" },
                { "youtube_most_popular_api_url", base_ + "/client/youtube/v3/videos?lang=en" } } },
        { "client", QJsonObject { { "youtube_thumbnail_host", base_ } } } });
    brevont::data::YoutubeGatewayImpl youtube(router);
    youtube.setNetworkAccessManager(std::make_shared<QNetworkAccessManager>());

    int completions = 0;
    bool hadValue = false;
    auto* list = youtube.searchVideos("cat videos");
    QObject::connect(list, &duzi::base::BaseReply::ready, [&] { ++completions; });
    QObject context;
    list->subscribe(
        &context, [&](brevont::domain::YoutubeGateway::VideosReply* r) { hadValue = r->hasValue(); });
    ASSERT_TRUE(QTest::qWaitFor([&] { return completions > 0; }, kTwinWaitMs));
    EXPECT_FALSE(hadValue);

    bool thumbDone = false;
    // Starts as true, so the check below passes only if the callback ran and found no value.
    bool thumbHadValue = true;
    youtube.thumbnail("vid1")->subscribe(&context, [&](duzi::base::Reply<QPixmap>* r) {
        thumbDone = true;
        thumbHadValue = r->hasValue();
    });
    ASSERT_TRUE(QTest::qWaitFor([&] { return thumbDone; }, kTwinWaitMs));
    EXPECT_FALSE(thumbHadValue);
    // Whatever the aborted transfers still report reaches nobody.
    for (int i = 0; i < 10; ++i)
        QCoreApplication::processEvents();
    // A second ready signal during the extra event loop turns would make this 2.
    EXPECT_EQ(completions, 1);
}

// Each of the directory's answers behind the refused certificate completes once and carries nothing
// from the service: the request whose handshake fails is aborted, the ones waiting for that
// connection fail (a failed list answer reads as an empty list, a failed room look-up as no value),
// and whatever an aborted transfer still reports reaches nobody.
TEST_F(HttpsTwinEndToEnd, DirectoryAnswersRefuseTheCertificateAndSettleOnce)
{
    auto router = std::make_shared<core::Router>(nullptr, nullptr, nullptr, nullptr);
    router->setRuntimeOverride(
        QJsonObject { { "bootstrap", QJsonObject { { "livesearch_url", base_ + "/brevont/" } } } });
    brevont::data::RoomDirectoryGateway directory(router, nullptr, nullptr);
    directory.setNetworkAccessManager(std::make_shared<QNetworkAccessManager>());
    using brevont::domain::RoomId;

    QObject context;
    // Counted by label: the first ready signal inserts the label with 0 and raises it to 1, so
    // size() is the number of different requests that have completed.
    QHash<QString, int> completions;
    // Entries the answer brought: 0 for an empty one, -1 for no value.
    QHash<QString, int> entries;
    // The reply types differ, hence the generic lambda. The label and the counting function are
    // captured by copy, because both are gone from the call by the time the answer arrives.
    const auto follow = [&](const QString& what, auto* reply, auto count) {
        QObject::connect(reply, &duzi::base::BaseReply::ready, &context, [&, what] { ++completions[what]; });
        reply->subscribe(&context, [&, what, count](auto* r) { entries[what] = r->hasValue() ? count(r->value()) : -1; });
    };
    const auto size = [](const auto& list) { return int(list.size()); };
    follow("categories", directory.categories(),
        [](const brevont::domain::RoomCategoryTree& tree) { return int(tree.categories.size()); });
    follow("category", directory.category(3), size);
    follow("search", directory.searchRooms("lounge", 0, QString(), true), size);
    follow("subcategory", directory.subcategoryRooms(1, 2, 0, QString(), true), size);
    follow("rooms by ids", directory.roomsByIds({ RoomId::fromTableId(5001) }), size);
    // Five different labels are needed, so one request completing twice cannot stand in for one
    // that never answered.
    ASSERT_TRUE(QTest::qWaitFor([&] { return completions.size() == 5; }, kTwinWaitMs));
    for (int i = 0; i < 10; ++i)
        QCoreApplication::processEvents();
    for (auto it = completions.cbegin(); it != completions.cend(); ++it) {
        EXPECT_EQ(it.value(), 1) << it.key().toStdString();
        // The default of 1 makes the check fail for a request that signalled ready but never ran
        // its subscriber; an empty list gives 0 and a missing value -1, and both pass.
        EXPECT_LE(entries.value(it.key(), 1), 0) << it.key().toStdString();
    }
    EXPECT_EQ(entries.value("rooms by ids"), -1);
}

TEST_F(HttpsTwinEndToEnd, AProfilePictureBehindAnUntrustedCertificateIsAbortedOnce)
{
    auto cache = std::make_unique<testsupport::MemoryPictureCache>();
    // The repository takes the cache over below, so this plain pointer is kept to look inside it
    // and is good for as long as the repository lives.
    testsupport::MemoryPictureCache* stored = cache.get();
    brevont::data::UserProfilePictureRepositoryImpl users(
        std::move(cache), std::make_unique<core::DownloadManager>(), std::make_unique<TwinUserNames>());
    users.setUrlTemplate(QUrl(base_ + "/pictures/user/size[SIZE]/[IMAGE_NAME]"));
    // Both spies are in place before the first request, so no signal can slip past them.
    QSignalSpy aborted(&users, &brevont::data::UserProfilePictureRepositoryImpl::profilePictureUpdateAborted);
    QSignalSpy changed(&users, &brevont::data::UserProfilePictureRepositoryImpl::profilePictureChanged);
    EXPECT_TRUE(users.profilePicture(1002, "bob", QSize(40, 40)).isLoading);
    ASSERT_TRUE(aborted.wait(kTwinWaitMs));
    EXPECT_EQ(aborted.size(), 1);
    EXPECT_TRUE(changed.isEmpty());
    // The abort leaves a default entry under the user's id, and the second request below comes
    // back as not loading.
    EXPECT_TRUE(stored->entries.value("1002").isDefault);
    EXPECT_FALSE(users.profilePicture(1002, "bob", QSize(40, 40)).isLoading) << "not fetched again";
}

// A refused certificate is reported without the request's credentials; a marker sent while quitting
// waits for the refusal, not for the time limit.
TEST_F(HttpsTwinEndToEnd, WebServicesReportRefusedCertificatesWithoutCredentials)
{
    // The router is declared before the web services that hold a pointer to it, and so is
    // destroyed after them.
    core::Router router(nullptr, nullptr, nullptr, nullptr);
    router.setRuntimeOverride(QJsonObject { { "bootstrap",
        QJsonObject { { "room_history_url", base_ + "/base/?old=1" } } } });
    core::web::WebServices web(nullptr, &router, nullptr);
    web.setNetworkAccessManager(std::make_shared<QNetworkAccessManager>());
    // The spy can record the list of errors only if its type is known to Qt's meta-type system.
    qRegisterMetaType<QList<QSslError>>();
    QSignalSpy refused(&web, &core::web::WebServices::qosSslErrors);

    bool done = false;
    bool hadValue = true;
    QObject context;
    web.getRoomHistory(QStringLiteral("SECRET-TOKEN"), true)
        ->subscribe(&context, [&](core::web::WebServices::JsonReply* r) {
            done = true;
            hadValue = r->hasValue();
        });
    ASSERT_TRUE(QTest::qWaitFor([&] { return done; }, kTwinWaitMs));
    EXPECT_FALSE(hadValue);
    ASSERT_EQ(refused.size(), 1);
    const QUrl reported = refused.first().value(0).toUrl();
    // The configured address had the path /base/ and the query old=1. The reported one has
    // neither, which shows that the request's own path and query take their place.
    EXPECT_EQ(reported.path(), QStringLiteral("/_brevont/client/v2/room/history"));
    EXPECT_EQ(reported.query(), QStringLiteral("blocklist=1"));
    EXPECT_FALSE(reported.toString().contains(QLatin1String("SECRET"))) << reported.toString().toStdString();
    EXPECT_FALSE(refused.first().value(1).value<QList<QSslError>>().isEmpty());

    // From here a request is finished before its call returns, which is what the timer and the
    // second count rely on.
    web.setAsync(false);
    QElapsedTimer timer;
    timer.start();
    web.sendRoomMarkerEnd(QStringLiteral("SECRET-TOKEN"));
    EXPECT_LT(timer.elapsed(), 4500) << "returned on the refusal";
    // No event loop is run between the call and this check, so the second refusal must have been
    // signalled inside the call.
    ASSERT_EQ(refused.size(), 2) << "refused before the call returned";
    EXPECT_FALSE(refused.last().value(0).toUrl().toString().contains(QLatin1String("SECRET")));
}

} // namespace
