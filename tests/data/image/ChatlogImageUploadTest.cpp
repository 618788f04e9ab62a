/*
 * Tests push a picture through the stages of uploadImage: a signature is fetched, the picture is
 * posted, the uuid from the answer goes out through webFileTransferV2, and the reply then waits
 * for imageSent or imageSendError with that uuid. The fixture joins real web services to a local
 * server, while the chat side is played by hand: tests emit the gateway's signals themselves. HTTP
 * handlers run on the server's threads, so the counters and names they change are read under the
 * same mutex. Time comes from nowMs, which lets a test choose how long a signature still has to
 * live.
 */
#include <gtest/gtest.h>

// The upload half of the chat picture gateway against a local HTTP server standing in for the
// signature and upload services, with a recording chat gateway for the hand-over.

#include "data/image/ChatlogImageGatewayImpl.h"

#include "core/router/Router.h"
#include "core/session/MyUserInfo.h"
#include "core/web/WebServices.h"
#include "domain/UploadImage.h"
#include "domain/gateway/ChatlogImage.h"
#include "domain/session/MyUserInfoData.h"
#include "duzi/base/Reply.h"
#include "tests/core/router/RouterFakes.h"
#include "tests/core/session/FakeSessionSettings.h"
#include "tests/duzi/network/LocalHttpServer.h"
#include "tests/support/RecordingServerGateway.h"

#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <mutex>
#include <optional>

namespace chatlogimageuploadtest {

using brevont::data::image::ChatlogImageGatewayImpl;
using ImageReply = duzi::base::Reply<std::shared_ptr<brevont::domain::ChatlogImage>>;

// In seconds, as the signature answer carries it, while the gateway's clock counts milliseconds.
// Tests therefore subtract first and multiply by 1000 afterwards.
constexpr qint64 signatureExpiry = 2000000000;

// Only writes the hand-over down and answers nothing, so an upload that got this far stays pending
// until a test emits a confirmation or a refusal, or its timeout ends it.
class TransferRecordingGateway : public testsupport::RecordingServerGateway
{
public:
    void webFileTransferV2(brevont::domain::UserId recipient, const QString& uuid,
        brevont::domain::ClientMessageId clientMessageId) override
    {
        // One string per call in the order recipient, uuid, client message id, so a whole
        // hand-over can be compared at once, as in "42 UP1 7".
        transfers << QStringLiteral("%1 %2 %3").arg(recipient).arg(uuid).arg(clientMessageId);
        lastUuid = uuid;
    }
    QStringList transfers;
    QString lastUuid;
};

// Waits for the reply: nullopt while it did not complete, else whether it had a value.
struct UploadOutcome
{
    // Kept apart from the image, because a null image alone could mean either a reply still
    // pending or one that failed.
    bool done = false;
    std::shared_ptr<brevont::domain::ChatlogImage> image;
};

class ChatlogImageUpload : public ::testing::Test
{
protected:
    void SetUp() override
    {
        server.server().Post("/ws/mobile/", [this](const httplib::Request&, httplib::Response& res) {
            std::lock_guard<std::mutex> lock(mutex);
            // Counted before the status is applied, so a refused request counts as well. The
            // number also goes into the text, giving S1, S2 and so on.
            ++signatureCalls;
            // With a failing status the body is still the well-formed "OK" answer, so only the
            // HTTP status tells the client that this request failed.
            res.status = signatureStatus;
            res.set_content(QStringLiteral(R"({"status":"OK","result":{"retCode":0,"signature":"S%1","expire":%2}})")
                                .arg(signatureCalls)
                                .arg(signatureExpiry)
                                .toStdString(),
                "application/json");
        });
        // This form of handler has to pull the body in itself. The first callback sees the header
        // of each part and keeps the name of the one called "file"; the second drops the content.
        // Both return true, since false would stop the reading.
        server.server().Post("/upload/base/",
            [this](const httplib::Request& req, httplib::Response& res, const httplib::ContentReader& read) {
                std::string fileName;
                read([&fileName](const httplib::MultipartFormData& part) {
                    if (part.name == "file")
                        fileName = part.filename;
                    return true;
                },
                    [](const char*, size_t) { return true; });
                (void)req;
                std::lock_guard<std::mutex> lock(mutex);
                // Recorded ahead of the refusal check, so refused uploads leave their name too.
                // The answer below uses the list's new size: the first upload becomes UP1, the
                // second UP2.
                uploadNames << QString::fromStdString(fileName);
                if (refuseUploads) {
                    res.status = 403;
                    res.set_content("Invalid signature.", "text/plain");
                    return;
                }
                res.set_content(QStringLiteral(R"({"file":"UP%1"})").arg(uploadNames.size()).toStdString(),
                    "application/json");
            });
        // A picture answered only when the test lets it go.
        server.server().Get("/held.png", [this](const httplib::Request&, httplib::Response& res) {
            {
                // The lock ends with this block, before the wait below. heldPictureAsked() takes
                // the same mutex on the test thread, and a handler that waited while holding it
                // would block the very test that has to release it.
                std::lock_guard<std::mutex> lock(mutex);
                heldAsked = true;
            }
            server.waitUntilReleased();
            res.status = 404;
        });
        // Handlers are registered before the start, and the addresses for the bootstrap data are
        // taken from the server only once it runs.
        ASSERT_TRUE(server.start());
        QJsonObject bootstrap;
        bootstrap.insert(QStringLiteral("websvc_url"), server.url(QStringLiteral("/ws/mobile/")).toString());
        bootstrap.insert(QStringLiteral("image_upload_url"), server.url(QStringLiteral("/upload/base/")).toString());
        router = std::make_unique<core::Router>(
            std::make_shared<routertest::FakeLocalConfig>(QJsonObject { { QStringLiteral("bootstrap"), bootstrap } }),
            nullptr, nullptr, nullptr);
        me = std::make_unique<core::MyUserInfo>(gateway, std::make_shared<sessiontest::FakeSessionSettings>());
        brevont::domain::MyUserInfoData data;
        data.loginKey = QStringLiteral("KEY");
        // The login key reaches MyUserInfo through this signal, so the object has to exist first:
        // an emit reaches only receivers that are already connected.
        emit gateway->myInfoChanged(data);
        web = std::make_shared<core::web::WebServices>(me.get(), router.get(), nullptr);
        web->setNetworkAccessManager(std::make_shared<QNetworkAccessManager>());
        ASSERT_TRUE(dir.isValid());
        images = std::make_unique<ChatlogImageGatewayImpl>(
            gateway, web, dir.filePath(QStringLiteral("messages")), nullptr);
        // Reads the member at each call, so a test moves time for the gateway just by assigning
        // nowMs.
        images->setClock([this] { return nowMs; });
        picturePath = dir.filePath(QStringLiteral("picked.png"));
        QImage picked(30, 20, QImage::Format_RGB32);
        picked.fill(Qt::blue);
        ASSERT_TRUE(picked.save(picturePath, "PNG"));
    }

    // Starts an upload and returns at once. The outcome is shared with the callback, which may run
    // long after the calling helper has returned.
    std::shared_ptr<UploadOutcome> upload(brevont::domain::UserId contact, brevont::domain::ClientMessageId id = 7)
    {
        auto outcome = std::make_shared<UploadOutcome>();
        images->uploadImage(contact, picturePath, id)->subscribe(&context, [outcome](ImageReply* reply) {
            outcome->done = true;
            if (reply->hasValue())
                outcome->image = reply->value();
        });
        return outcome;
    }
    // Uploads and waits until the hand-over was asked for (or the reply ended).
    std::shared_ptr<UploadOutcome> uploadToHandOver(brevont::domain::UserId contact)
    {
        // The list grows over the whole test, so the wait compares with the count from before this
        // upload. It also ends when the reply completes, which spares a failed upload the full ten
        // seconds; a caller that needs the hand-over itself must check transfers.
        const int before = gateway->transfers.size();
        auto outcome = upload(contact);
        EXPECT_TRUE(QTest::qWaitFor([&] { return gateway->transfers.size() > before || outcome->done; }, 10000));
        return outcome;
    }
    bool heldPictureAsked()
    {
        std::lock_guard<std::mutex> lock(mutex);
        return heldAsked;
    }
    int signatures()
    {
        std::lock_guard<std::mutex> lock(mutex);
        return signatureCalls;
    }

    LocalHttpServer server;
    std::mutex mutex;
    int signatureCalls = 0;
    int signatureStatus = 200;
    bool refuseUploads = false;
    bool heldAsked = false;
    QStringList uploadNames;
    std::shared_ptr<TransferRecordingGateway> gateway = std::make_shared<TransferRecordingGateway>();
    std::unique_ptr<core::Router> router;
    std::unique_ptr<core::MyUserInfo> me;
    std::shared_ptr<core::web::WebServices> web;
    QTemporaryDir dir;
    // Declared after the gateway, the web services and the directory, so it is destroyed before
    // them.
    std::unique_ptr<ChatlogImageGatewayImpl> images;
    QString picturePath;
    // One hour before the signature expires, so by default a fetched signature stays usable for a
    // whole test.
    qint64 nowMs = (signatureExpiry - 3600) * 1000;
    QObject context;
};

TEST_F(ChatlogImageUpload, TheConfirmedPictureIsTheRowsRecord)
{
    auto outcome = uploadToHandOver(42);
    // Contact 42, the first uuid the server gave out, and the default message id 7.
    ASSERT_EQ(gateway->transfers, QStringList { QStringLiteral("42 UP1 7") });
    // Confirmations of other uploads, and refusals of them, change nothing.
    emit gateway->imageSent(QStringLiteral("OTHER"), QStringLiteral("https://i/"), QStringLiteral("https://t/"));
    emit gateway->imageSendError(QStringLiteral("OTHER"), QStringLiteral("no"));
    // Delivers whatever the two foreign signals may have queued; without it the check below could
    // pass merely because nothing had run yet.
    QCoreApplication::processEvents();
    EXPECT_FALSE(outcome->done);
    emit gateway->imageSent(QStringLiteral("UP1"), QStringLiteral("https://i/UP1/"), QStringLiteral("https://t/UP1/"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return outcome->done; }, 10000));
    ASSERT_TRUE(outcome->image);
    EXPECT_EQ(outcome->image->uuid, QStringLiteral("UP1"));
    EXPECT_EQ(outcome->image->imageUrl, QUrl(QStringLiteral("https://i/UP1/")));
    EXPECT_EQ(outcome->image->thumbnailUrl, QUrl(QStringLiteral("https://t/UP1/")));
    // The picked picture is 30 by 20, so the size in the record is not that of the source file.
    EXPECT_EQ(outcome->image->size, QSize(240, 240));
    // A second confirmation finds nothing waiting.
    emit gateway->imageSent(QStringLiteral("UP1"), QStringLiteral("https://i/"), QStringLiteral("https://t/"));
    QCoreApplication::processEvents();
}

TEST_F(ChatlogImageUpload, ARefusalOrNoConfirmationFails)
{
    auto refused = uploadToHandOver(5);
    emit gateway->imageSendError(gateway->lastUuid, QStringLiteral("refused"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return refused->done; }, 10000));
    EXPECT_FALSE(refused->image);

    // Shortened only after the refusal has been checked, so that the first half fails through
    // imageSendError and not through a timeout.
    images->setConfirmationTimeoutMs(20);
    auto unanswered = uploadToHandOver(6);
    // uploadToHandOver() also returns when the reply has ended early. Two transfers prove that
    // this upload was announced, so its failure comes from the missing confirmation.
    ASSERT_EQ(gateway->transfers.size(), 2);
    ASSERT_TRUE(QTest::qWaitFor([&] { return unanswered->done; }, 10000));
    EXPECT_FALSE(unanswered->image);
    // Too late: forgotten.
    emit gateway->imageSent(gateway->lastUuid, QStringLiteral("https://i/"), QStringLiteral("https://t/"));
    QCoreApplication::processEvents();
}

TEST_F(ChatlogImageUpload, ASignatureIsReusedWhileMoreThanTenSecondsAreLeft)
{
    // The limit is strict: with 11 seconds left the second upload reuses the signature and the
    // count stays 1, with exactly 10 left a new one is fetched and the count becomes 2.
    const struct
    {
        qint64 secondsLeft;
        int signatureCalls;
    } rows[] = { { 11, 1 }, { 10, 2 } };
    for (const auto& row : rows) {
        // A fresh gateway: nothing cached.
        images = std::make_unique<ChatlogImageGatewayImpl>(gateway, web, dir.filePath(QStringLiteral("messages")), nullptr);
        images->setClock([this] { return nowMs; });
        {
            std::lock_guard<std::mutex> lock(mutex);
            // The counter belongs to the fixture and would otherwise carry the first row's calls
            // into the second.
            signatureCalls = 0;
        }
        nowMs = (signatureExpiry - 3600) * 1000;
        uploadToHandOver(1);
        ASSERT_EQ(signatures(), 1);
        nowMs = (signatureExpiry - row.secondsLeft) * 1000;
        uploadToHandOver(1);
        EXPECT_EQ(signatures(), row.signatureCalls) << row.secondsLeft;
    }
}

TEST_F(ChatlogImageUpload, AFailedSignatureKeepsTheOldOneAndSignOutDropsIt)
{
    uploadToHandOver(1);
    ASSERT_EQ(signatures(), 1);
    signatureStatus = 503;
    // Five seconds left is below the limit of ten, so the next upload must ask for a new signature
    // and meets the 503.
    nowMs = (signatureExpiry - 5) * 1000;
    auto failed = upload(1);
    ASSERT_TRUE(QTest::qWaitFor([&] { return failed->done; }, 10000));
    EXPECT_FALSE(failed->image);
    EXPECT_EQ(signatures(), 2);

    // The pair from before is still there: reused again.
    signatureStatus = 200;
    // Turns the clock back to 60 seconds before expiry, where the first signature is usable again.
    // A count that stays at 2 shows that the failed request did not remove it.
    nowMs = (signatureExpiry - 60) * 1000;
    uploadToHandOver(1);
    EXPECT_EQ(signatures(), 2);

    emit gateway->logoutStarted(brevont::domain::LogoutReason::ServerDisconnect, std::nullopt);
    uploadToHandOver(1);
    // The clock has not moved since the reuse above, so the third request can only come from the
    // sign-out.
    EXPECT_EQ(signatures(), 3);
}

TEST_F(ChatlogImageUpload, AnUploadErrorNamesTheContact)
{
    refuseUploads = true;
    QSignalSpy errors(images.get(), &ChatlogImageGatewayImpl::imageUploadError);
    auto refused = upload(33);
    ASSERT_TRUE(QTest::qWaitFor([&] { return refused->done; }, 10000));
    EXPECT_FALSE(refused->image);
    ASSERT_EQ(errors.size(), 1);
    EXPECT_EQ(errors[0][0].toString(), QStringLiteral("Invalid signature."));
    EXPECT_EQ(errors[0][1].toInt(), 33);
    // A refused upload has no uuid to announce, so the chat side hears nothing of it.
    EXPECT_TRUE(gateway->transfers.isEmpty());

    // An error for a name no longer recorded names nobody.
    emit web->imageUploadError(QStringLiteral("late"), QStringLiteral("gone.jpg"));
    // Emitted straight from the web services, with a file name this gateway never uploaded: the
    // error is still passed on, with contact 0.
    ASSERT_EQ(errors.size(), 2);
    EXPECT_EQ(errors[1][1].toInt(), 0);
}

TEST_F(ChatlogImageUpload, RepliesStillAwaitedFailWhenTheGatewayGoes)
{
    auto unconfirmed = uploadToHandOver(9);
    ASSERT_EQ(gateway->transfers.size(), 1);
    bool pictureDone = false;
    // Empty means the callback never ran, false means it ran without a value; a plain bool could
    // not tell the two apart.
    std::optional<bool> pictureHadValue;
    auto* picture = images->requestPixmap(server.url(QStringLiteral("/held.png")));
    QObject::connect(picture, &duzi::base::BaseReply::ready, [&] { pictureDone = true; });
    picture->subscribe(&context, [&](duzi::base::Reply<QPixmap>* r) { pictureHadValue = r->hasValue(); });
    // Makes sure the request has reached the server, so the fetch is really under way when the
    // gateway is destroyed.
    ASSERT_TRUE(QTest::qWaitFor([&] { return heldPictureAsked(); }, 10000));

    images.reset();
    EXPECT_FALSE(unconfirmed->done) << "receivers hear of it on a later turn";
    ASSERT_TRUE(QTest::qWaitFor([&] { return unconfirmed->done && pictureDone; }, 10000));
    EXPECT_FALSE(unconfirmed->image);
    EXPECT_EQ(pictureHadValue, std::optional<bool>(false));

    // What arrives afterwards finds nobody listening.
    emit gateway->imageSent(gateway->lastUuid, QStringLiteral("https://i/"), QStringLiteral("https://t/"));
    // Lets the held handler go on to its 404; until then it keeps a server thread waiting.
    server.release();
    QCoreApplication::processEvents();
}

// The clock stands still during both uploads, so the time at the start of the two names is equal
// and the difference has to come from the rest of the name.
TEST_F(ChatlogImageUpload, PicturesOfOneMillisecondHaveTheirOwnNames)
{
    uploadToHandOver(1);
    uploadToHandOver(2);
    std::lock_guard<std::mutex> lock(mutex);
    ASSERT_EQ(uploadNames.size(), 2);
    EXPECT_NE(uploadNames[0], uploadNames[1]);
    EXPECT_TRUE(uploadNames[0].startsWith(QString::number(nowMs))) << uploadNames[0].toStdString();
    EXPECT_TRUE(uploadNames[0].endsWith(QStringLiteral(".jpg")));
}

} // namespace chatlogimageuploadtest
