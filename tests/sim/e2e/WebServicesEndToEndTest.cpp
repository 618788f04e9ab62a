// The web-service operations against the simulated service, end to end: alice signs in through
// the real engine library, and each operation's raw request is read back from the service.

#include "core/router/Router.h"
#include "core/session/MyUserInfo.h"
#include "core/session/SessionState.h"
#include "core/web/WebEventsListener.h"
#include "core/web/WebServices.h"
#include "data/gateway/BvlibGateway.h"
#include "data/gifts/GiftStoreRepositoryImpl.h"
#include "data/image/ChatlogImageGatewayImpl.h"
#include "data/manifests/ManifestItems.h"
#include "data/manifests/VersionsGatewayImpl.h"
#include "data/manifests/VersionsRepositoryImpl.h"
#include "domain/gateway/ChatlogImage.h"
#include "sim/core/PrivateRooms.h"
#include "sim/core/World.h"
#include "tests/core/session/FakeSessionSettings.h"
#include "tests/sim/e2e/EndToEndFixture.h"
#include "tests/support/WorldIds.h"

#include <gtest/gtest.h>

#include <QNetworkAccessManager>
#include <QElapsedTimer>
#include <QNetworkReply>
#include <QImage>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <optional>
#include <vector>

namespace webservicesendtoendtest {

using brevont::domain::UrlReputation;
using core::web::WebServices;

// Turns an asynchronous reply into a plain return value by running the event loop for up to 15 s.
// The result is empty both when the reply ends without a value and when it never ends, but the
// second case also records a test failure, so a test may expect an empty result to mean a refusal.
template <typename T> std::optional<T> e2eAwait(duzi::base::Reply<T>* reply)
{
    // The callback writes to locals of this function, and the context it is subscribed with lives
    // in the same scope. A reply that has already completed costs no waiting, since qWaitFor
    // checks its condition before it first runs the loop.
    QObject context;
    bool done = false;
    std::optional<T> value;
    reply->subscribe(&context, [&](duzi::base::Reply<T>* r) {
        done = true;
        if (r->hasValue())
            value = r->value();
    });
    if (!QTest::qWaitFor([&] { return done; }, 15000))
        ADD_FAILURE() << "the reply did not complete";
    return value;
}

// Gives each test a signed-in alice and a WebServices wired to the real gateway. WebServices gets
// plain pointers to me_ and router_, which the fixture owns, so both have to outlive it.
class WebServicesEndToEnd : public e2etest::EndToEndClient
{
protected:
    void SetUp() override
    {
        EndToEndClient::SetUp();
        // A fatal assertion in the base SetUp returns from that function alone. Without this check
        // the code below would go on with a client that was not fully set up.
        if (HasFatalFailure())
            return;
        me_ = std::make_unique<core::MyUserInfo>(gateway_, settings_);
        router_ = serviceRouter();
        web_ = std::make_unique<WebServices>(me_.get(), router_.get(), gateway_);
        web_->setNetworkAccessManager(std::make_shared<QNetworkAccessManager>());
        signInAsAlice();
        // Signing in does not mean the user's data has arrived. The login key is what the service
        // calls send as the "lk" header, so a test starting earlier could compare against an empty
        // key. If this assertion fails, the test body is skipped but TearDown still runs.
        ASSERT_TRUE(QTest::qWaitFor([this] { return me_->isLoaded() && !me_->loginKey().isEmpty(); }, kWaitMs));
    }

    void TearDown() override
    {
        // Quitting comes first, while web_, me_ and router_ still exist. Then web_ goes before the
        // two objects it points to, and the base class, whose gateway they were built with, is
        // torn down last.
        quitAsTheProgramDoes();
        web_.reset();
        me_.reset();
        router_.reset();
        EndToEndClient::TearDown();
    }

    // The last request of that name ("METHOD /path") the service recorded.
    sim::RecordedRequest lastRequest(const QString& name)
    {
        // Keeps overwriting the match, so the latest request wins. If nothing matches, an empty
        // record comes back and the caller's comparison fails. A name leaves out the query, which
        // is found in target: "POST /client/client/" matches whatever follows the question mark.
        sim::RecordedRequest found;
        for (const sim::RecordedRequest& r : sim().recorder().requests()) {
            if (r.name == name)
                found = r;
        }
        return found;
    }

    // Looks up a header in the recorded "Name: value" lines, ignoring case, and returns the first
    // match. For "lk" the value starts at position 2 + 2 = 4, after the colon and the space. An
    // absent header gives a null string, which compares equal to an empty one.
    QString header(const sim::RecordedRequest& r, const QString& name) const
    {
        for (const QString& line : r.headers) {
            if (line.startsWith(name + QStringLiteral(": "), Qt::CaseInsensitive))
                return line.mid(name.size() + 2);
        }
        return QString();
    }

    // A plain GET: status and body.
    std::pair<int, QByteArray> fetch(const QUrl& url)
    {
        // A separate manager keeps this request apart from the one web_ uses. It is declared
        // before the reply, so the reply is deleted first, while its manager still exists. After a
        // timeout the status attribute is unset and the returned status is 0.
        QNetworkAccessManager network;
        std::unique_ptr<QNetworkReply> reply(network.get(QNetworkRequest(url)));
        if (!QTest::qWaitFor([&reply] { return reply->isFinished(); }, kWaitMs))
            ADD_FAILURE() << "no answer from " << url.toString().toStdString();
        return { reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(), reply->readAll() };
    }

    // The declaration order matters too: members are destroyed in reverse, so web_ would go before
    // the objects it points to even without the resets in TearDown.
    std::unique_ptr<core::MyUserInfo> me_;
    std::unique_ptr<core::Router> router_;
    std::unique_ptr<WebServices> web_;
};

TEST_F(WebServicesEndToEnd, RpcPostsCarryTheKeyAndCompactBodies)
{
    const QString key = me_->loginKey();
    const struct
    {
        // Makes the call, waits for its reply and tells whether the result is the expected one.
        // The body beside it is the exact text the service must have received, so a changed key
        // order or an added space fails the row.
        std::function<bool(WebServices&)> call;
        QByteArray body;
    } rows[] = {
        { [](WebServices& w) { return e2eAwait(w.getVGCatgList()).has_value(); },
            R"({"method":"VGiftWS.getVGCatgList","params":[43]})" },
        { [](WebServices& w) { return e2eAwait(w.getVGCatgSelSts()).has_value(); },
            R"({"method":"VGiftWS.getVGCatgSelSts","params":[43]})" },
        { [](WebServices& w) { return e2eAwait(w.getVGList()).has_value(); },
            R"({"method":"VGiftWS.getVGList","params":[43]})" },
        { [](WebServices& w) { return e2eAwait(w.getVGSelSts()).has_value(); },
            R"({"method":"VGiftWS.getVGSelSts","params":[43]})" },
        { [](WebServices& w) { return e2eAwait(w.getUploadImageSignature()).has_value(); },
            R"({"method":"ImageWS.getUploadCareSignature"})" },
        { [](WebServices& w) {
             // A refused name is still a successful reply: the value is there, with valid false
             // and an error message set. An empty result would mean that the call itself had
             // failed.
             const auto verdict = e2eAwait(w.validatePrivateRoomName(QStringLiteral("Lounge")));
             return verdict && !verdict->valid && verdict->errorMessage;
         },
            R"({"method":"GroupWS.validatePrivateRoomName","params":["Lounge"]})" },
        { [](WebServices& w) {
             const auto verdict = e2eAwait(w.validatePrivateRoomName(QStringLiteral("A new den")));
             return verdict && verdict->valid;
         },
            R"({"method":"GroupWS.validatePrivateRoomName","params":["A new den"]})" },
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.body.toStdString());
        EXPECT_TRUE(row.call(*web_));
        // All rows post to the same path and differ in their bodies alone. Reading the last
        // request directly after the call is what ties it to this row.
        const sim::RecordedRequest r = lastRequest(QStringLiteral("POST /ws/mobile/"));
        EXPECT_EQ(r.target, QStringLiteral("/ws/mobile/"));
        EXPECT_EQ(r.body, row.body);
        EXPECT_EQ(header(r, QStringLiteral("lk")), key);
        EXPECT_EQ(header(r, QStringLiteral("Content-Type")), QStringLiteral("application/json"));
    }
}

TEST_F(WebServicesEndToEnd, AnImageUploadsWithItsSignature)
{
    const auto signature = e2eAwait(web_->getUploadImageSignature());
    ASSERT_TRUE(signature);
    EXPECT_EQ(signature->signature.size(), 64);
    brevont::domain::UploadImage image;
    // The bytes are filler and no real JPEG; the upload is still expected to succeed with them.
    // The signature and its expiry come from the same answer and travel together with the image.
    image.data = QByteArray(1000, 'j');
    image.mimeType = QStringLiteral("image/jpeg");
    image.fileName = QStringLiteral("1700000000000.jpg");
    image.signature = signature->signature;
    image.expire = signature->expire;
    const auto fileId = e2eAwait(web_->uploadImage(image));
    ASSERT_TRUE(fileId);
    EXPECT_EQ(fileId->size(), 36);

    // A signature the service never issued is refused, and the chat hears of it.
    image.signature = QStringLiteral("forged");
    // Created after the successful upload, so the single signal expected below belongs to the
    // refused one.
    QSignalSpy uploadErrors(web_.get(), &WebServices::imageUploadError);
    EXPECT_FALSE(e2eAwait(web_->uploadImage(image)));
    ASSERT_EQ(uploadErrors.size(), 1);
    EXPECT_EQ(uploadErrors[0][0].toString(), QStringLiteral("Invalid signature."));
    // Taking the violations also empties the list, so a later check in the same test starts from
    // none.
    const auto violations = takeViolations();
    ASSERT_EQ(violations.size(), 1);
    EXPECT_EQ(violations[0].kind, sim::ViolationKind::BadCredentials);

    // An answer without the file's id is no upload either.
    sim().control(QStringLiteral("fail-next"), QStringLiteral("upload 200 {}"));
    // With the valid signature back in place, the empty JSON answer is the one remaining reason
    // for this upload to fail.
    image.signature = signature->signature;
    EXPECT_FALSE(e2eAwait(web_->uploadImage(image)));
}

// A picture sent to a contact: signature, upload, hand-over (152), the service's addresses (157),
// and the thumbnail fetched from them; then a refused and an unanswered hand-over.
TEST_F(WebServicesEndToEnd, APictureGoesToAContactAndComesBack)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("picked.png"));
    QImage picked(64, 48, QImage::Format_RGB32);
    picked.fill(Qt::darkCyan);
    ASSERT_TRUE(picked.save(path, "PNG"));
    // The image gateway wants a shared pointer, but the fixture owns the object. The deleter does
    // nothing, so web_ is not deleted a second time when this pointer goes.
    const std::shared_ptr<WebServices> web(web_.get(), [](WebServices*) {});
    brevont::data::image::ChatlogImageGatewayImpl images(gateway_, web, dir.filePath(QStringLiteral("messages")),
        [](const QUrl& url) { return url.host() == QLatin1String("127.0.0.1"); });
    // Sends the same file under a given client message id. The ids differ between calls (11, 12,
    // 13), and the first one is looked for in the service's record of the hand-over.
    const auto send = [&images, &path](brevont::domain::ClientMessageId id) {
        return e2eAwait(images.uploadImage(world::echobot, path, id));
    };

    const auto sent = send(11);
    // There are two layers to check before the fields can be read: whether the reply had a value,
    // and whether that value holds a sent image.
    ASSERT_TRUE(sent && *sent);
    const QString uuid = (*sent)->uuid;
    EXPECT_FALSE(uuid.isEmpty());
    // The reported size is 240 by 240 although the picked picture is 64 by 48, so it is not the
    // size of the source file.
    EXPECT_EQ((*sent)->size, QSize(240, 240));
    EXPECT_EQ((*sent)->thumbnailUrl.path(), QStringLiteral("/cdn/%1/-/preview/").arg(uuid));
    EXPECT_EQ((*sent)->imageUrl.path(), QStringLiteral("/cdn/%1/").arg(uuid));
    const auto thumbnail = e2eAwait(images.requestPixmap((*sent)->thumbnailUrl));
    ASSERT_TRUE(thumbnail);
    EXPECT_FALSE(thumbnail->isNull());
    EXPECT_EQ(lastRequest(QStringLiteral("CliWebFileTransferV2")).summary,
        QStringLiteral("%1 to %2 as 11").arg(uuid).arg(world::echobot));

    EXPECT_EQ(sim().control(QStringLiteral("refuse-transfer"), QString()),
        QStringLiteral("the next picture hand-over is refused"));
    const auto refused = send(12);
    ASSERT_FALSE(refused);

    EXPECT_EQ(sim().control(QStringLiteral("drop-transfer"), QString()),
        QStringLiteral("the next picture hand-over goes unanswered"));
    // The hand-over gets no answer, so the confirmation timeout has to end the send. Half a second
    // is far below the 15 s after which e2eAwait would report a reply that never completed.
    images.setConfirmationTimeoutMs(500);
    EXPECT_FALSE(send(13));
    // The violations are read here without being taken, and those that do not mention a picture
    // are let through.
    for (const sim::Violation& v : sim().recorder().violations())
        EXPECT_FALSE(v.detail.contains(QStringLiteral("picture"))) << v.detail.toStdString();
}

// The gift store's documents against the service: both lists at the first check, only the status
// documents while nothing changed, the gift list again after the catalogue moved on.
TEST_F(WebServicesEndToEnd, TheGiftStoreFollowsTheCatalogue)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const std::shared_ptr<WebServices> web(web_.get(), [](WebServices*) {});
    const std::shared_ptr<core::MyUserInfo> me(me_.get(), [](core::MyUserInfo*) {});
    brevont::data::GiftStoreRepositoryImpl store(me, nullptr, web, dir.path());
    // Counts the gift calls alone. Other operations, such as the image signature, post to the same
    // path, so the body is searched for the opening quote and the "VGiftWS." prefix.
    const auto rpcCount = [this] {
        int n = 0;
        for (const sim::RecordedRequest& r : sim().recorder().requests())
            n += r.name == QLatin1String("POST /ws/mobile/") && r.body.contains("\"VGiftWS.") ? 1 : 0;
        return n;
    };
    // Runs one check and waits for its signal. QSignalSpy::wait notices signals emitted while it
    // is waiting, so dataReady has to come from the event loop, after checkCachedData has
    // returned.
    const auto check = [&store] {
        QSignalSpy ready(&store, &brevont::data::GiftStoreRepositoryImpl::dataReady);
        store.checkCachedData();
        return ready.wait(kWaitMs);
    };
    // The counts below are differences from this baseline, so earlier gift calls do not disturb
    // them.
    const int before = rpcCount();
    ASSERT_TRUE(check());
    EXPECT_EQ(rpcCount() - before, 4);
    const auto versionOf = [](const QString& text) {
        // Reads result.version as a string. A missing field or a number in its place gives an
        // empty string, which fails the comparisons below.
        return QJsonDocument::fromJson(text.toUtf8()).object().value("result").toObject().value("version").toString();
    };
    EXPECT_EQ(versionOf(QString::fromStdString(store.giftsJson())), QStringLiteral("7"));
    EXPECT_TRUE(QString::fromStdString(store.giftsJson()).contains(QStringLiteral("Rose")));
    EXPECT_TRUE(QString::fromStdString(store.categoriesJson()).contains(QStringLiteral("Love")));

    ASSERT_TRUE(check());
    EXPECT_EQ(rpcCount() - before, 6) << "only the two status documents";

    EXPECT_EQ(sim().control(QStringLiteral("bump"), QStringLiteral("gift-catalogue")),
        QStringLiteral("gift-catalogue at version 8"));
    ASSERT_TRUE(check());
    // 6 + 4 = 10: the new version makes this check cost as many requests as the first one did,
    // against two when nothing had changed.
    EXPECT_EQ(rpcCount() - before, 10);
    EXPECT_EQ(versionOf(QString::fromStdString(store.giftsJson())), QStringLiteral("8"));
    EXPECT_EQ(versionOf(QString::fromStdString(store.giftsSelStsJson())), QStringLiteral("8"));
}

TEST_F(WebServicesEndToEnd, AnOwnPrivateRoomsPictureIsSetAndRemoved)
{
    const sim::PrivateRoom room = sim().world().privateRooms().create(world::alice, QStringLiteral("Den+1"), QString());
    brevont::domain::UploadImage image;
    image.data = "PNGDATA";
    image.mimeType = QStringLiteral("image/png");
    image.fileName = QStringLiteral("den.png");
    // Comparing with an optional holding true rejects both a missing value and a false one.
    EXPECT_EQ(e2eAwait(web_->uploadRoomProfilePicture(room.joinToken, image)), std::optional<bool>(true));
    const sim::RecordedRequest upload = lastRequest(QStringLiteral("POST /client/client/"));
    // The check stops at "ek=", so the value that follows it is not compared.
    EXPECT_TRUE(upload.target.startsWith(QStringLiteral("/client/client/?type=photo&pgrp=y&ek=")))
        << upload.target.toStdString();

    QSignalSpy removed(web_.get(), &WebServices::roomProfilePictureRemoved);
    EXPECT_EQ(e2eAwait(web_->removeRoomProfilePicture(room.joinToken)), std::optional<bool>(true));
    ASSERT_EQ(removed.size(), 1);
    EXPECT_EQ(removed[0][0].toString(), room.joinToken);
    // Upload and removal post to the same path, so this must be read after the removal. The type
    // of operation shows in the query, and the removal sends no body.
    const sim::RecordedRequest removal = lastRequest(QStringLiteral("POST /client/client/"));
    EXPECT_TRUE(removal.target.startsWith(QStringLiteral("/client/client/?type=photo&deletePrivateImage=y&ek=")));
    EXPECT_TRUE(removal.body.isEmpty());
}

TEST_F(WebServicesEndToEnd, LinksAreJudgedWithTheHistoryToken)
{
    const QString token = sim().world().roomHistoryToken(world::alice, world::historyHallGroup);
    const struct
    {
        const char* url;
        UrlReputation verdict;
    } rows[] = {
        { "https://example.test/a?b=1&c=2", UrlReputation::Valid },
        { "https://shady.warning.test/", UrlReputation::Warning },
        { "http://x.blocked.test/p", UrlReputation::Invalid },
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.url);
        EXPECT_EQ(e2eAwait(web_->checkUrlReputation(QUrl(QString::fromUtf8(row.url)), token)), row.verdict);
        const sim::RecordedRequest r = lastRequest(QStringLiteral("POST /validate/v1"));
        EXPECT_EQ(header(r, QStringLiteral("Authorization")), QStringLiteral("Bearer ") + token);
        // Compared byte for byte: four spaces of indentation, the application id as a string, and
        // a final line break. The link stands in it unchanged, with its '&' unescaped.
        EXPECT_EQ(r.body,
            QByteArray("{\n    \"applicationId\": \"2\",\n    \"url\": \"") + row.url + QByteArray("\"\n}\n"));
    }
    // Without a usable verdict the link only warns.
    sim().control(QStringLiteral("garbage"), QStringLiteral("validate"));
    EXPECT_EQ(e2eAwait(web_->checkUrlReputation(QUrl(QStringLiteral("https://example.test/")), token)),
        UrlReputation::Warning);
}

TEST_F(WebServicesEndToEnd, TheServerRefreshesPagesByKind)
{
    core::web::WebEventsListener listener(gateway_);
    QSignalSpy refreshed(&listener, &core::web::WebEventsListener::refreshPage);
    EXPECT_EQ(sim().control(QStringLiteral("page"), QStringLiteral("Home https://p.test/ignored")),
        QStringLiteral("page refresh sent to 1 session(s)"));
    // The first word is the page kind and the rest its address; they come back as the two
    // arguments of the signal checked below.
    EXPECT_EQ(sim().control(QStringLiteral("page"), QStringLiteral("props_rewards https://p.test/rewards")),
        QStringLiteral("page refresh sent to 1 session(s)"));
    // Only the second one names a page kind; the first came before it and was dropped.
    ASSERT_TRUE(refreshed.wait(kWaitMs));
    ASSERT_EQ(refreshed.size(), 1);
    EXPECT_EQ(refreshed[0][0].toInt(), int(core::web::WebEventsListener::PropsRewards));
    EXPECT_EQ(refreshed[0][1].toString(), QStringLiteral("https://p.test/rewards"));
}

TEST_F(WebServicesEndToEnd, TheVersionsManifestMovesOnWithBump)
{
    // Downloads the manifest and maps each type to its version text. The parser hands over plain
    // pointers that the caller must delete, and the cast relies on the items being VersionItem
    // objects.
    const auto versions = [this] {
        const auto [status, body] = fetch(router_->jsonFileVersions());
        EXPECT_EQ(status, 200);
        QMap<int, QByteArray> found;
        for (auto* item : brevont::data::manifests::parseVersionItems(body)) {
            auto* version = static_cast<brevont::data::manifests::VersionItem*>(item);
            found.insert(version->type(), version->content());
            delete item;
        }
        return found;
    };
    using namespace brevont::domain::manifests;
    const QMap<int, QByteArray> before = versions();
    // QMap returns its keys in ascending order, so this list has to follow the numeric order of
    // the enum values.
    EXPECT_EQ(before.keys(), (QList<int> { Crowns, Stickers, Icons, VirtualGifts, BigSpenders }));
    EXPECT_EQ(sim().control(QStringLiteral("bump"), QStringLiteral("stickers")), QStringLiteral("stickers at version 2"));
    // Comparing whole maps shows that the stickers moved from "1" to "2" and also that no other
    // entry changed.
    QMap<int, QByteArray> after = before;
    after.insert(Stickers, "2");
    EXPECT_EQ(versions(), after);
    EXPECT_TRUE(sim().control(QStringLiteral("bump"), QStringLiteral("gifts")).startsWith(QStringLiteral("error:")));
    EXPECT_EQ(lastRequest(QStringLiteral("GET /manifests/versions.json")).target, QStringLiteral("/manifests/versions.json"));
}

TEST_F(WebServicesEndToEnd, TheVersionsRepositoryFollowsTheService)
{
    using brevont::data::manifests::VersionsGatewayImpl;
    using brevont::data::manifests::VersionsRepositoryImpl;
    using namespace brevont::domain::manifests;
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString cache = dir.filePath(QStringLiteral("versions.cache"));
    // Each repository made here uses the same cache path, which lets the second one start from
    // what the first one saved.
    const auto makeRepository = [&] {
        return std::make_unique<VersionsRepositoryImpl>(
            std::make_unique<VersionsGatewayImpl>(state_.get(), router_.get(), cache));
    };
    // Made while signed in: that sign-in counts as the first.
    auto versions = makeRepository();
    QSignalSpy changed(versions.get(), &VersionsRepository::changed);
    // The directory is new, so there is no cache to start from and the repository stays unready
    // until the first answer arrives.
    EXPECT_FALSE(versions->isReady());
    ASSERT_TRUE(changed.wait(kWaitMs));
    EXPECT_TRUE(versions->isReady());
    EXPECT_EQ(versions->content(Stickers), std::optional<QByteArray>("1"));
    EXPECT_EQ(versions->content(BigSpenders), std::optional<QByteArray>("1"));
    // Versions is a value of the same enum, but the repository holds no content for it, and that
    // is reported as an empty optional.
    EXPECT_EQ(versions->content(Versions), std::nullopt);

    // With the service failing, a new repository starts from the cache the first load wrote.
    sim().control(QStringLiteral("fail-next"), QStringLiteral("versions 503"));
    {
        auto restarted = makeRepository();
        QSignalSpy restartedChanged(restarted.get(), &VersionsRepository::changed);
        ASSERT_TRUE(restartedChanged.wait(kWaitMs));
        EXPECT_EQ(restarted->content(VirtualGifts), std::optional<QByteArray>("1"));
        // The client's own repository may ask again after the failed answer: look for the failure.
        // The cache may answer before the service has recorded the request it failed.
        QStringList answers;
        EXPECT_TRUE(QTest::qWaitFor(
            [&] {
                // The condition runs again on each poll, so the list is rebuilt to avoid repeated
                // entries. It is declared outside the lambda so that the failure message can show
                // the last state.
                answers.clear();
                for (const sim::RecordedRequest& r : sim().recorder().requests()) {
                    if (r.name == QLatin1String("GET /manifests/versions.json"))
                        answers << r.summary;
                }
                return answers.contains(QStringLiteral("status 503"));
            },
            kWaitMs))
            << answers.join(QLatin1Char(',')).toStdString();
    }
}

TEST_F(WebServicesEndToEnd, RedirectedAnswersAreNotFollowed)
{
    const QString token = sim().world().roomHistoryToken(world::alice, world::historyHallGroup);
    const struct
    {
        const char* route;
        // Tells whether the call gave its normal result. The "validate" row uses a blocked link
        // because its verdict, Invalid, differs from the Warning returned when there is no usable
        // answer.
        std::function<bool(WebServices&)> usable;
        const char* request;
    } rows[] = {
        { "rpc", [](WebServices& w) { return e2eAwait(w.getVGCatgList()).has_value(); }, "POST /ws/mobile/" },
        { "validate",
            [&token](WebServices& w) {
                return e2eAwait(w.checkUrlReputation(QUrl(QStringLiteral("https://x.blocked.test/")), token))
                    == UrlReputation::Invalid;
            },
            "POST /validate/v1" },
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.route);
        // The client asks for the versions manifest on its own as well. The "from" query makes
        // this target unique to the row, so a followed redirect can be told from an ordinary
        // request.
        const QString elsewhere = QStringLiteral("/manifests/versions.json?from=") + QString::fromLatin1(row.route);
        EXPECT_FALSE(sim()
                         .control(QStringLiteral("redirect"),
                             QString::fromLatin1(row.route) + QLatin1Char(' ') + sim().baseUrl() + elsewhere)
                         .startsWith(QStringLiteral("error:")));
        EXPECT_FALSE(row.usable(*web_));
        // The next one is answered again, and the redirect's target was never asked for.
        EXPECT_TRUE(row.usable(*web_));
        int followed = 0;
        for (const sim::RecordedRequest& r : sim().recorder().requests())
            followed += r.target == elsewhere;
        EXPECT_EQ(followed, 0);
        EXPECT_EQ(lastRequest(QString::fromLatin1(row.request)).name, QString::fromLatin1(row.request));
    }
}

TEST_F(WebServicesEndToEnd, TheLinkCheckPageGetsTheLinkWhole)
{
    const QString link = QStringLiteral("https://example.test/a?b=1&c=2#top");
    // The link has to travel as one query value. Its '&' becomes %26 and its '#' becomes %23;
    // unencoded, the first would start a new parameter and the second would cut off the rest as a
    // fragment.
    const auto [status, body] = fetch(router_->linkCheckUrl(QUrl(link)));
    EXPECT_EQ(status, 200);
    // The page shows the link as HTML, so the text to look for has "&amp;" where the link has '&'.
    EXPECT_TRUE(body.contains(link.toHtmlEscaped().toUtf8())) << body.toStdString();
    const sim::RecordedRequest r = lastRequest(QStringLiteral("GET /pages/linkcheck"));
    EXPECT_EQ(r.target, QStringLiteral("/pages/linkcheck?url=https%3A%2F%2Fexample.test%2Fa%3Fb%3D1%26c%3D2%23top"));
    EXPECT_TRUE(takeViolations().isEmpty());

    // Sent as it is, a link falls apart at its '&'; a page for no link or no web link is refused too.
    const char* const refusedQueries[] = { "url=https://example.test/a&c=2", "link=https%3A%2F%2Fexample.test%2F",
        "url=javascript%3Aalert(1)", "" };
    for (const char* query : refusedQueries) {
        SCOPED_TRACE(query);
        QUrl refused(sim().baseUrl() + QStringLiteral("/pages/linkcheck"));
        refused.setQuery(QString::fromLatin1(query));
        EXPECT_EQ(fetch(refused).first, 400);
        const auto violations = takeViolations();
        // One violation for each refused query: they are taken on every pass, so an earlier row's
        // violation cannot be counted again.
        ASSERT_EQ(violations.size(), 1);
        EXPECT_EQ(violations[0].kind, sim::ViolationKind::BadHttpRequest);
    }
}

TEST_F(WebServicesEndToEnd, TestPagesForTheViews)
{
    const QString base = sim().baseUrl();
    const struct
    {
        const char* path;
        int status;
        std::vector<const char*> contains;
    } rows[] = {
        { "/pages/links", 200, { "target=\"_blank\"", "brevont://join/5001", "window.open(", "window.close()",
                                   "href=\"rewards\"", "?a=1&amp;b=2#part" } },
        { "/pages/dialogs", 200, { "alert(", "confirm(", "prompt(", "console.log(" } },
        { "/pages/schemes", 200, { "achievements://achievement?level=3", "gifts://gift_icon?gift_id=1",
                                     "resources://gift?giftId=812&amp;size=4", "resources://room_member_flair?flairIconName=gold",
                                     "width=20000&amp;height=20000", "window.__results" } },
        { "/pages/fail", 500, { "Server error" } },
        { "/pages/slow?ms=0", 200, { "Answered after 0 ms." } },
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.path);
        const auto [status, body] = fetch(QUrl(base + QString::fromLatin1(row.path)));
        EXPECT_EQ(status, row.status);
        // The fragments are searched for in the raw page source, which is why an '&' inside an
        // address is written "&amp;" in the table.
        for (const char* text : row.contains)
            EXPECT_TRUE(body.contains(text)) << text;
    }
    // The slow page holds its answer back as long as it is asked to.
    QElapsedTimer clock;
    clock.start();
    EXPECT_EQ(fetch(QUrl(base + QStringLiteral("/pages/slow?ms=700"))).first, 200);
    EXPECT_GE(clock.elapsed(), 700);
    EXPECT_TRUE(takeViolations().isEmpty());
    // Three ways to get the delay wrong: none given, not a number, and one that is too large. Each
    // is answered at once with 400 and leaves one violation.
    for (const char* bad : { "/pages/slow", "/pages/slow?ms=x", "/pages/slow?ms=600001" }) {
        SCOPED_TRACE(bad);
        EXPECT_EQ(fetch(QUrl(base + QString::fromLatin1(bad))).first, 400);
        EXPECT_EQ(takeViolations().size(), 1);
    }
}

TEST_F(WebServicesEndToEnd, QuittingWaitsOnceForStalledReadMarkers)
{
    const QString markerSend = QStringLiteral("POST /_brevont/client/v2/room/marker/send");
    // A stalled request is not counted until the service answers it, so a count of 0 means that
    // none has been answered yet.
    const auto markersSeen = [&] {
        int count = 0;
        for (const sim::RecordedRequest& r : sim().recorder().requests())
            count += r.name == markerSend;
        return count;
    };
    // Longer than the quit wait, so every send is still open when quitting gives up on it.
    ASSERT_FALSE(sim().control(QStringLiteral("stall"), QStringLiteral("marker 7000 3")).startsWith(QStringLiteral("error:")));
    // With async off, sendRoomMarkerEnd itself does the waiting. That is why the clock can be read
    // directly after the loop, with no event loop run in between.
    web_->setAsync(false);
    QElapsedTimer clock;
    clock.start();
    for (const int group : { world::loungeGroup, world::musicCornerGroup, world::historyHallGroup })
        web_->sendRoomMarkerEnd(sim().world().roomHistoryToken(world::alice, group));
    const qint64 waited = clock.elapsed();
    EXPECT_EQ(markersSeen(), 0) << "a send was answered before the stall ended";
    // One shared deadline of 5000 ms, not one for each room.
    EXPECT_GE(waited, 4500);
    // Two separate waits would already take 10000 ms and three 15000 ms, so a limit of 9000 tells
    // a shared deadline from one per room. The lower limit leaves 500 ms of slack.
    EXPECT_LT(waited, 9000);
    // All three went out; the service answers them once the stall is over.
    EXPECT_TRUE(QTest::qWaitFor([&] { return markersSeen() == 3; }, kWaitMs));
    EXPECT_TRUE(takeViolations().isEmpty());
}

} // namespace webservicesendtoendtest
