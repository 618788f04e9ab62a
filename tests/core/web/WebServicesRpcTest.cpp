#include <gtest/gtest.h>

// The legacy RPC POSTs, uploads, room pictures, verdicts and answer bounds of the web-service
// client against a local HTTP server.

#include "tests/core/router/RouterFakes.h"
#include "tests/duzi/network/LocalHttpServer.h"
#include "tests/support/RecordingServerGateway.h"

#include "core/router/Router.h"
#include "core/session/MyUserInfo.h"
#include "core/web/WebServices.h"
#include "core/web/WsResult.h"
#include "tests/support/QtPrinters.h"
#include "domain/session/MyUserInfoData.h"
#include "duzi/base/Reply.h"
#include "tests/core/session/FakeSessionSettings.h"

#include <QElapsedTimer>
#include <QJsonDocument>
#include <QNetworkAccessManager>
#include <QPointer>
#include <QSignalSpy>
#include <QTest>

#include <algorithm>
#include <map>
#include <mutex>
#include <optional>

using brevont::domain::UrlReputation;
using core::web::WebServices;
using core::web::WsResult;

namespace webservicesrpctest {

template <typename T> std::optional<T> rpcAwait(duzi::base::Reply<T>* reply)
{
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

struct RawRequest
{
    std::string method;
    std::string target;
    std::string contentType;
    std::string lk;
    std::string authorization;
    std::string body;
};

struct Answer
{
    int status = 200;
    std::string body = "{}";
    std::string location;
    // A body of this many bytes, sent with its length or chunked.
    size_t bigBytes = 0;
    bool chunked = false;
    // Held until the server is released.
    bool stall = false;
};

TEST(WsResultTest, EnvelopeTable)
{
    const struct
    {
        const char* body;
        bool ok;
        int code;
        const char* message;
    } rows[] = {
        { R"({"result":{"retCode":0}})", true, 0, "" },
        { R"({"result":{"retCode":1}})", true, 1, "" },
        { R"({"result":{"retCode":5},"status":"OK"})", true, 5, "" },
        { R"({"result":{"retCode":5},"status":"ok"})", false, 5, "" },
        { R"({"result":{}})", false, -1, "" },
        { R"({"result":{},"status":"OK"})", true, -1, "" },
        { R"({"error":{"code":42,"error":"bad"},"result":{"retCode":0}})", false, 42, "bad" },
        { R"({"error":"text"})", false, -1, "" },
        { R"({"status":"OK"})", false, 0, "" },
        { R"({"result":{"retCode":2,"retMsg":7}})", false, 2, "" },
        { "not json", false, 0, "" },
    };
    for (const auto& row : rows) {
        const WsResult result(QJsonDocument::fromJson(row.body).object());
        EXPECT_EQ(result.ok, row.ok) << row.body;
        EXPECT_EQ(result.code, row.code) << row.body;
        EXPECT_EQ(result.message, QString::fromUtf8(row.message)) << row.body;
    }
}

TEST(WsResultTest, FlairNamesAndOrdinaryIds)
{
    const struct
    {
        const char* url;
        const char* name;
    } rows[] = { { "https://h/f/icon_vip_32.png", "icon_vip" }, { "https://h/f/star_32.png", "icon_star" },
        { "https://h/f/star.png", "icon_star.png" }, { "https://h/f/icon_a_b_64.svg", "icon_a_b" },
        { "https://h/f/", "icon_" } };
    for (const auto& row : rows) {
        EXPECT_EQ(core::web::flairIconNameFromIcons(QJsonArray { QString::fromUtf8(row.url), "https://h/x_1.png" }),
            QString::fromUtf8(row.name))
            << row.url;
    }
    EXPECT_TRUE(core::web::flairIconNameFromIcons(QJsonArray()).isEmpty());
    for (int id : { 1, 2, 10, 11, 28, 0, -3 })
        EXPECT_FALSE(core::web::isOrdinaryUserId(id)) << id;
    for (int id : { 3, 5, 12, 27, 29, 1002 })
        EXPECT_TRUE(core::web::isOrdinaryUserId(id)) << id;
}

class WebServicesRpc : public ::testing::Test
{
protected:
    void SetUp() override
    {
        const auto serve = [this](const httplib::Request& req, httplib::Response& res, const std::string& body) {
            Answer a;
            {
                std::lock_guard<std::mutex> lock(mutex);
                seen.push_back({ req.method, req.target, req.get_header_value("Content-Type"),
                    req.get_header_value("lk"), req.get_header_value("Authorization"), body });
                const auto it = answers.find(req.path);
                if (it != answers.end())
                    a = it->second;
            }
            if (a.stall)
                server.waitUntilReleased(std::chrono::seconds(30));
            res.status = a.status;
            if (!a.location.empty())
                res.set_header("Location", a.location);
            if (a.bigBytes && a.chunked) {
                const size_t total = a.bigBytes;
                res.set_chunked_content_provider("application/json", [total](size_t offset, httplib::DataSink& sink) {
                    if (offset >= total) {
                        sink.done();
                        return true;
                    }
                    const std::string chunk(std::min<size_t>(64 * 1024, total - offset), ' ');
                    return sink.write(chunk.data(), chunk.size());
                });
            } else if (a.bigBytes) {
                res.set_content(std::string(a.bigBytes, ' '), "application/json");
            } else {
                res.set_content(a.body, "application/json");
            }
        };
        server.server().Get(R"(/.*)",
            [serve](const httplib::Request& req, httplib::Response& res) { serve(req, res, std::string()); });
        // Multipart bodies as their parts in order: "[part NAME FILENAME TYPE]" then the content.
        server.server().Post(
            R"(/.*)", [serve](const httplib::Request& req, httplib::Response& res, const httplib::ContentReader& read) {
                std::string body;
                const auto append = [&body](const char* data, size_t length) {
                    body.append(data, length);
                    return true;
                };
                if (req.is_multipart_form_data()) {
                    read(
                        [&body](const httplib::MultipartFormData& part) {
                            body += "[part " + part.name + " " + part.filename + " " + part.content_type + "]";
                            return true;
                        },
                        append);
                } else {
                    read(append);
                }
                serve(req, res, body);
            });
        ASSERT_TRUE(server.start());

        QJsonObject bootstrap;
        bootstrap.insert(QStringLiteral("websvc_url"), server.url(QStringLiteral("/ws/mobile/")).toString());
        bootstrap.insert(QStringLiteral("room_history_url"), server.url(QStringLiteral("/")).toString());
        bootstrap.insert(QStringLiteral("image_upload_url"), server.url(QStringLiteral("/upload/base/")).toString());
        bootstrap.insert(QStringLiteral("qvrmo_jgehlm_biixfo_ucz_k8"), QStringLiteral("0123456789abcdef0123"));
        bootstrap.insert(QStringLiteral("client_webapp_url"), server.url(QStringLiteral("/client/")).toString());
        bootstrap.insert(
            QStringLiteral("url_reputation_service_url"), server.url(QStringLiteral("/validate/v1")).toString());
        bootstrap.insert(QStringLiteral("daily_check_in_api_url"),
            server.url(QStringLiteral("/rewards/api/wallet/streak/dailyCheckIn?lk=KEY")).toString());
        QJsonObject local;
        local.insert(QStringLiteral("bootstrap"), bootstrap);
        local.insert(QStringLiteral("client"),
            QJsonObject { { QStringLiteral("service_base_url"), server.url(QString()).toString() } });
        router = std::make_unique<core::Router>(
            std::make_shared<routertest::FakeLocalConfig>(local), nullptr, nullptr, nullptr);
        me = std::make_unique<core::MyUserInfo>(gateway, std::make_shared<sessiontest::FakeSessionSettings>());
        brevont::domain::MyUserInfoData data;
        data.loginKey = QStringLiteral("KEY+1");
        emit gateway->myInfoChanged(data);
        web = std::make_unique<WebServices>(me.get(), router.get(), nullptr);
        web->setNetworkAccessManager(std::make_shared<QNetworkAccessManager>());
    }

    void answer(const std::string& path, Answer a)
    {
        std::lock_guard<std::mutex> lock(mutex);
        answers[path] = std::move(a);
    }

    RawRequest last()
    {
        std::lock_guard<std::mutex> lock(mutex);
        return seen.empty() ? RawRequest() : seen.back();
    }

    size_t seenCount()
    {
        std::lock_guard<std::mutex> lock(mutex);
        return seen.size();
    }

    using HttpSpy = QSignalSpy;
    std::unique_ptr<HttpSpy> httpSpy()
    {
        return std::make_unique<HttpSpy>(
            web.get(), qOverload<const QUrl&, int, int, const QString&>(&WebServices::qosHttpError));
    }

    LocalHttpServer server;
    std::mutex mutex;
    std::vector<RawRequest> seen;
    std::map<std::string, Answer> answers;
    std::shared_ptr<testsupport::RecordingServerGateway> gateway
        = std::make_shared<testsupport::RecordingServerGateway>();
    std::unique_ptr<core::Router> router;
    std::unique_ptr<core::MyUserInfo> me;
    std::unique_ptr<WebServices> web;
};

TEST_F(WebServicesRpc, RpcPostsSendCompactEnvelopesWithTheKeyHeader)
{
    const struct
    {
        std::function<void(WebServices&)> call;
        std::string body;
    } rows[] = {
        { [](WebServices& w) { w.getVGCatgList(); }, R"({"method":"VGiftWS.getVGCatgList","params":[43]})" },
        { [](WebServices& w) { w.getVGCatgSelSts(); }, R"({"method":"VGiftWS.getVGCatgSelSts","params":[43]})" },
        { [](WebServices& w) { w.getVGList(); }, R"({"method":"VGiftWS.getVGList","params":[43]})" },
        { [](WebServices& w) { w.getVGSelSts(); }, R"({"method":"VGiftWS.getVGSelSts","params":[43]})" },
        { [](WebServices& w) { w.getUploadImageSignature(); }, R"({"method":"ImageWS.getUploadCareSignature"})" },
        { [](WebServices& w) { w.validatePrivateRoomName(QStringLiteral("a \"b\"")); },
            R"({"method":"GroupWS.validatePrivateRoomName","params":["a \"b\""]})" },
    };
    size_t count = 0;
    for (const auto& row : rows) {
        row.call(*web);
        ASSERT_TRUE(QTest::qWaitFor([&] { return seenCount() > count; }, 15000));
        ++count;
        const RawRequest r = last();
        EXPECT_EQ(r.method, "POST");
        EXPECT_EQ(r.target, "/ws/mobile/");
        EXPECT_EQ(r.body, row.body);
        EXPECT_EQ(r.contentType, "application/json");
        EXPECT_EQ(r.lk, "KEY+1");
    }
}

TEST_F(WebServicesRpc, GiftCatalogueNeedsAVersion)
{
    const struct
    {
        int status;
        std::string body;
        bool hasValue;
        int httpCode; // -1: no qosHttpError
    } rows[] = {
        { 200, R"({"status":"OK","result":{"retCode":0,"version":"7","list":[]}})", true, -1 },
        { 200, R"({"status":"OK","result":{"retCode":0,"version":""}})", false, 200 },
        { 200, R"({"status":"OK","result":{"retCode":0,"version":7}})", false, 200 },
        { 200, "garbage", false, 200 },
        { 500, R"({"result":{"version":"7"}})", false, 500 },
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.body);
        answer("/ws/mobile/", { row.status, row.body });
        const auto http = httpSpy();
        const auto value = rpcAwait(web->getVGList());
        EXPECT_EQ(value.has_value(), row.hasValue);
        ASSERT_EQ(http->size(), row.httpCode < 0 ? 0 : 1);
        if (row.httpCode >= 0) {
            EXPECT_EQ(http->at(0).at(1).toInt(), row.httpCode);
            EXPECT_EQ(http->at(0).at(2).toInt(), row.status == 200 ? 0 : int(QNetworkReply::InternalServerError));
            EXPECT_TRUE(http->at(0).at(3).toString().isEmpty());
        }
    }
}

TEST_F(WebServicesRpc, UploadSignatureNeedsAnAcceptedEnvelope)
{
    const struct
    {
        int status;
        std::string body;
        std::optional<QString> signature;
        int expire;
        int wsCode; // 0: no qosWsError
        int httpCode; // 0: no qosHttpError
    } rows[] = {
        { 200, R"({"result":{"retCode":0,"signature":"s","expire":60}})", QStringLiteral("s"), 60, 0, 0 },
        { 200, R"({"result":{"retCode":2,"retMsg":"m"},"status":"no"})", std::nullopt, 0, 2, 0 },
        { 403, R"({"result":{"retCode":0,"signature":"s"}})", std::nullopt, 0, 0, 403 },
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.body);
        answer("/ws/mobile/", { row.status, row.body });
        QSignalSpy ws(web.get(), &WebServices::qosWsError);
        const auto http = httpSpy();
        const auto value = rpcAwait(web->getUploadImageSignature());
        EXPECT_EQ(value.has_value(), row.signature.has_value());
        if (value) {
            EXPECT_EQ(value->signature, *row.signature);
            EXPECT_EQ(value->expire, row.expire);
        }
        ASSERT_EQ(ws.size(), row.wsCode ? 1 : 0);
        if (row.wsCode) {
            EXPECT_EQ(ws[0][1].toString(), QStringLiteral("ImageWS.getUploadCareSignature"));
            EXPECT_EQ(ws[0][2].toInt(), row.wsCode);
            EXPECT_EQ(ws[0][3].toString(), QStringLiteral("m"));
        }
        EXPECT_EQ(http->size(), row.httpCode ? 1 : 0);
    }
}

TEST_F(WebServicesRpc, ImageUploadSendsFourPartsAndNeedsAFileId)
{
    brevont::domain::UploadImage image;
    image.data = "JPEGBYTES";
    image.mimeType = QStringLiteral("image/jpeg");
    image.fileName = QStringLiteral("1700000000000.jpg");
    image.signature = QStringLiteral("sig");
    image.expire = 1234;
    const struct
    {
        int status;
        std::string body;
        std::optional<QString> fileId;
        int httpCode;
    } rows[] = {
        { 200, R"({"file":"uuid-1"})", QStringLiteral("uuid-1"), 0 },
        // Reported as a failure: an empty id would be announced in the chat.
        { 200, R"({})", std::nullopt, 200 },
        { 403, "Signature expired", std::nullopt, 403 },
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.body);
        answer("/upload/base/", { row.status, row.body });
        QSignalSpy uploadErrors(web.get(), &WebServices::imageUploadError);
        const auto http = httpSpy();
        // Both spies in one list, to check that the upload error comes first.
        std::vector<std::string> order;
        QObject context;
        QObject::connect(web.get(), &WebServices::imageUploadError, &context, [&] { order.push_back("upload"); });
        QObject::connect(web.get(), qOverload<const QUrl&, int, int, const QString&>(&WebServices::qosHttpError),
            &context, [&] { order.push_back("http"); });
        EXPECT_EQ(rpcAwait(web->uploadImage(image)), row.fileId);
        if (row.fileId) {
            EXPECT_TRUE(order.empty());
            continue;
        }
        ASSERT_EQ(order, (std::vector<std::string> { "upload", "http" }));
        EXPECT_EQ(uploadErrors[0][0].toString(), QString::fromStdString(row.body));
        EXPECT_EQ(uploadErrors[0][1].toString(), image.fileName);
        EXPECT_EQ(http->at(0).at(1).toInt(), row.httpCode);
    }
    const RawRequest r = last();
    EXPECT_EQ(r.target, "/upload/base/");
    EXPECT_EQ(r.body,
        "[part UPLOADCARE_PUB_KEY  ]0123456789abcdef0123[part signature  ]sig[part expire  ]1234"
        "[part file 1700000000000.jpg image/jpeg]JPEGBYTES");
}

TEST_F(WebServicesRpc, RoomPicturesAnswerWithThePlainTextOne)
{
    brevont::domain::UploadImage image;
    image.data = "PNG";
    image.mimeType = QStringLiteral("image/png");
    image.fileName = QStringLiteral("room.png");
    const struct
    {
        bool removal;
        int status;
        std::string body;
        bool value;
        int wsCode; // meaningful when wsMessage is set
        std::optional<QString> wsMessage;
        int httpCode;
    } rows[] = {
        { false, 200, "1", true, 0, {}, 0 },
        { true, 200, "1\n", true, 0, {}, 0 },
        { false, 200, "01", false, 1, QStringLiteral("01"), 0 },
        { false, 200, "true", false, 0, QStringLiteral("true"), 0 },
        { true, 200, "", false, 0, QStringLiteral(""), 0 },
        { true, 200, "-2", false, -2, QStringLiteral("-2"), 0 },
        { true, 200, "error", false, 0, QStringLiteral("error"), 0 },
        { false, 502, "1", false, 0, {}, 502 },
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.body);
        SCOPED_TRACE(row.removal);
        answer("/client/client/", { row.status, row.body });
        QSignalSpy ws(web.get(), &WebServices::qosWsError);
        QSignalSpy removed(web.get(), &WebServices::roomProfilePictureRemoved);
        const auto http = httpSpy();
        const auto value = row.removal ? rpcAwait(web->removeRoomProfilePicture(QStringLiteral("JOIN+T")))
                                       : rpcAwait(web->uploadRoomProfilePicture(QStringLiteral("JOIN+T"), image));
        EXPECT_EQ(value.has_value(), row.value);
        EXPECT_EQ(removed.size(), row.removal && row.value ? 1 : 0);
        if (!removed.isEmpty()) {
            EXPECT_EQ(removed[0][0].toString(), QStringLiteral("JOIN+T"));
        }
        ASSERT_EQ(ws.size(), row.wsMessage ? 1 : 0);
        if (row.wsMessage) {
            EXPECT_EQ(ws[0][1].toString(), row.removal ? QStringLiteral("PLAINGET") : QStringLiteral("PLAINPOST"));
            EXPECT_EQ(ws[0][2].toInt(), row.wsCode);
            EXPECT_EQ(ws[0][3].toString(), *row.wsMessage);
            EXPECT_FALSE(ws[0][0].toUrl().toString().contains(QStringLiteral("KEY")));
        }
        ASSERT_EQ(http->size(), row.httpCode ? 1 : 0);
        if (row.httpCode) {
            const QString reported = http->at(0).at(0).toUrl().toString();
            EXPECT_TRUE(reported.contains(QStringLiteral("type=photo&pgrp=y"))) << reported.toStdString();
            EXPECT_FALSE(reported.contains(QStringLiteral("ek="))) << reported.toStdString();
            EXPECT_FALSE(reported.contains(QStringLiteral("token="))) << reported.toStdString();
        }
        const RawRequest r = last();
        if (row.removal) {
            EXPECT_EQ(r.target, "/client/client/?type=photo&deletePrivateImage=y&ek=KEY%2B1&token=JOIN%2BT");
            EXPECT_TRUE(r.body.empty());
        } else {
            EXPECT_EQ(r.target, "/client/client/?type=photo&pgrp=y&ek=KEY%2B1&token=JOIN%2BT");
            EXPECT_EQ(r.body, "[part filename room.png application/octet-stream]PNG");
        }
    }
}

TEST_F(WebServicesRpc, PrivateRoomNamesStayValidUnlessRefused)
{
    const struct
    {
        int status;
        std::string body;
        bool valid;
        std::optional<QString> message;
        bool wsError;
        int httpCode;
    } rows[] = {
        { 200, R"({"result":{"retCode":0}})", true, {}, false, 0 },
        { 200, R"({"result":{"retCode":1,"retMsg":"dup"}})", false, QStringLiteral("dup"), true, 0 },
        { 200, R"({"error":{"code":0,"error":"x"}})", true, {}, false, 0 },
        { 200, "not json", true, {}, false, 0 },
        { 502, R"({"result":{"retCode":1}})", true, {}, false, 502 },
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.body);
        answer("/ws/mobile/", { row.status, row.body });
        QSignalSpy ws(web.get(), &WebServices::qosWsError);
        const auto http = httpSpy();
        const auto value = rpcAwait(web->validatePrivateRoomName(QStringLiteral("den")));
        ASSERT_TRUE(value.has_value());
        EXPECT_EQ(value->valid, row.valid);
        EXPECT_EQ(value->errorMessage, row.message);
        EXPECT_EQ(ws.size(), row.wsError ? 1 : 0);
        if (row.wsError) {
            EXPECT_EQ(ws[0][1].toString(), QStringLiteral("GroupWS.validatePrivateRoomName"));
        }
        ASSERT_EQ(http->size(), row.httpCode ? 1 : 0);
        if (row.httpCode) {
            EXPECT_EQ(http->at(0).at(1).toInt(), row.httpCode);
        }
    }
}

TEST_F(WebServicesRpc, AnswersStillAwaitedFailAndGoWithTheServices)
{
    Answer held;
    held.stall = true;
    answer("/ws/mobile/", held);
    auto* reply = web->validatePrivateRoomName(QStringLiteral("den"));
    QPointer<QObject> result = reply;
    QObject context;
    int told = 0;
    bool valued = true;
    reply->subscribe(&context, [&](auto* r) {
        ++told;
        valued = r->hasValue();
    });
    ASSERT_TRUE(QTest::qWaitFor([&] { return seenCount() > 0; }, 15000));
    web.reset();
    EXPECT_TRUE(QTest::qWaitFor([&] { return result.isNull(); }, 15000));
    EXPECT_EQ(told, 1);
    EXPECT_FALSE(valued);
    server.release();
}

TEST_F(WebServicesRpc, LinkReputationVerdicts)
{
    const struct
    {
        int status;
        std::string body;
        UrlReputation value;
        int httpCode;
    } rows[] = {
        { 200, R"({"status":"valid"})", UrlReputation::Valid, 0 },
        { 200, R"({"status":"warning"})", UrlReputation::Warning, 0 },
        { 200, R"({"status":"blocked"})", UrlReputation::Invalid, 0 },
        { 200, R"({"status":"Valid"})", UrlReputation::Invalid, 0 },
        { 200, R"({"status":1})", UrlReputation::Invalid, 0 },
        { 200, R"({"verdict":"valid"})", UrlReputation::Warning, 200 },
        { 200, "<html>", UrlReputation::Warning, 200 },
        { 401, R"({"status":"valid"})", UrlReputation::Warning, 401 },
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.body);
        answer("/validate/v1", { row.status, row.body });
        const auto http = httpSpy();
        EXPECT_EQ(rpcAwait(web->checkUrlReputation(QUrl(QStringLiteral("https://a.test/p?x=1")), "TOKEN")),
            row.value);
        ASSERT_EQ(http->size(), row.httpCode ? 1 : 0);
        if (row.httpCode) {
            EXPECT_EQ(http->at(0).at(1).toInt(), row.httpCode);
        }
    }
    const RawRequest r = last();
    EXPECT_EQ(r.method, "POST");
    EXPECT_EQ(r.target, "/validate/v1");
    EXPECT_EQ(r.authorization, "Bearer TOKEN");
    EXPECT_EQ(r.contentType, "application/json");
    EXPECT_EQ(r.body, "{\n    \"applicationId\": \"2\",\n    \"url\": \"https://a.test/p?x=1\"\n}\n");
}

TEST_F(WebServicesRpc, CheckInFollowsRedirectsOnlyWithinTheService)
{
    // The base host is 127.0.0.1: a redirect there is followed, one to another host is not.
    const QString base = server.url(QString()).toString();
    answer("/rewards/api/wallet/streak/dailyCheckIn", { 302, "", base.toStdString() + "/moved?lk=KEY" });
    answer("/moved", { 200, R"({"dayUnlocked":false})" });
    const auto followed = httpSpy();
    EXPECT_EQ(rpcAwait(web->dailyCheckIn()), std::optional<bool>(true));
    EXPECT_EQ(last().target, "/moved?lk=KEY");
    EXPECT_EQ(followed->size(), 0);

    const size_t before = seenCount();
    answer("/rewards/api/wallet/streak/dailyCheckIn",
        { 302, "", "http://localhost:" + std::to_string(server.url(QString()).port()) + "/moved?lk=KEY" });
    const auto refused = httpSpy();
    EXPECT_EQ(rpcAwait(web->dailyCheckIn()), std::nullopt);
    EXPECT_EQ(seenCount(), before + 1) << "the other host was never asked";
    ASSERT_EQ(refused->size(), 1);
    EXPECT_FALSE(refused->at(0).at(0).toUrl().toString().contains(QStringLiteral("lk=")));
}

TEST_F(WebServicesRpc, LongAnswersAreCutOffAndFail)
{
    const struct
    {
        size_t bytes;
        bool chunked;
        bool history;
        bool hasValue;
    } rows[] = {
        { (1 << 20) + 10, false, false, false },
        { (1 << 20) + 10, true, false, false },
        // History pages may be larger, up to their own bound.
        { (2 << 20), false, true, true },
        { (8 << 20) + 10, true, true, false },
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.bytes);
        SCOPED_TRACE(row.chunked);
        Answer big;
        big.bigBytes = row.bytes;
        big.chunked = row.chunked;
        answer(row.history ? "/_brevont/client/v2/room/history" : "/ws/mobile/", big);
        const auto http = httpSpy();
        const auto value = row.history ? rpcAwait(web->getRoomHistory(QStringLiteral("T"), false))
                                       : rpcAwait(web->getVGList());
        EXPECT_EQ(value.has_value(), row.hasValue);
        ASSERT_EQ(http->size(), row.hasValue ? 0 : 1);
        if (!row.hasValue) {
            EXPECT_EQ(http->at(0).at(1).toInt(), 0);
            EXPECT_EQ(http->at(0).at(2).toInt(), int(QNetworkReply::OperationCanceledError));
        }
    }
}

TEST_F(WebServicesRpc, QuitTimePostsShareOneDeadline)
{
    answer("/_brevont/client/v2/room/marker/send", { 200, "", "", 0, false, true });
    web->setAsync(false);
    QElapsedTimer clock;
    clock.start();
    web->sendRoomMarkerEnd("T1");
    const qint64 first = clock.elapsed();
    web->sendRoomMarkerEnd("T2");
    web->sendRoomMarkerEnd("T3");
    const qint64 all = clock.elapsed();
    server.release();
    // The first waits out the deadline (the service stalls); the later ones only what is left.
    EXPECT_GE(first, 4500);
    EXPECT_LT(all, 9000) << "each post waited on its own";
}

TEST_F(WebServicesRpc, TrackingSendsTheActionAfterTheUser)
{
    QJsonObject bootstrap;
    bootstrap.insert(QStringLiteral("download_tracker_url"),
        server.url(QStringLiteral("/reg/ControllerServlet?RequestId=Register.DLTracker")).toString());
    QJsonObject local;
    local.insert(QStringLiteral("bootstrap"), bootstrap);
    core::Router tracker(std::make_shared<routertest::FakeLocalConfig>(local), nullptr, nullptr, nullptr);
    WebServices web2(me.get(), &tracker, nullptr);
    web2.setNetworkAccessManager(std::make_shared<QNetworkAccessManager>());
    web2.trackSignup(42);
    ASSERT_TRUE(QTest::qWaitFor([&] { return seenCount() == 1; }, 15000));
    EXPECT_EQ(last().target, "/reg/ControllerServlet?RequestId=Register.DLTracker&uid=42&action=signup");
    web2.trackLogin(43);
    ASSERT_TRUE(QTest::qWaitFor([&] { return seenCount() == 2; }, 15000));
    EXPECT_EQ(last().target, "/reg/ControllerServlet?RequestId=Register.DLTracker&uid=43&action=login");
}

} // namespace webservicesrpctest
