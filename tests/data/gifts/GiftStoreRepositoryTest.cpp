#include <gtest/gtest.h>

// The gift store documents: status documents first, a full list only for another version, files
// swapped in whole, and the checks' triggers.

#include "data/gifts/GiftStoreRepositoryImpl.h"
#include "duzi/base/BaseReply.h"

#include "core/router/Router.h"
#include "core/session/MyUserInfo.h"
#include "core/session/SessionState.h"
#include "core/web/WebServices.h"
#include "domain/session/MyUserInfoData.h"
#include "tests/core/router/RouterFakes.h"
#include "tests/core/session/FakeSessionSettings.h"
#include "tests/duzi/network/LocalHttpServer.h"
#include "tests/support/RecordingServerGateway.h"
#include "tests/support/LogCapture.h"
#include "tests/support/ShellServices.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <map>
#include <mutex>
#include <thread>

namespace giftstorerepositorytest {

using brevont::data::GiftStoreRepositoryImpl;

class GiftStoreFixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        server.server().Post("/ws/mobile/", [this](const httplib::Request& req, httplib::Response& res) {
            const QString method
                = QJsonDocument::fromJson(QByteArray::fromStdString(req.body)).object().value("method").toString();
            std::unique_lock<std::mutex> lock(mutex);
            methods << method;
            loginKeys << QString::fromStdString(req.get_header_value("lk"));
            // Bounded, so a test that forgets its release cannot hold up the server's end.
            heldChanged.wait_for(lock, std::chrono::seconds(20), [&] { return !held.contains(method); });
            if (failing.contains(method)) {
                res.status = 500;
                return;
            }
            const QString version = versions.value(method, QStringLiteral("7"));
            res.set_content(QStringLiteral(R"({"status":"OK","result":{"retCode":0,"version":"%1","list":["%2"]}})")
                                .arg(version, method)
                                .toStdString(),
                "application/json");
        });
        ASSERT_TRUE(server.start());
        ASSERT_TRUE(dir.isValid());
        const QJsonObject bootstrap { { QStringLiteral("websvc_url"), server.url(QStringLiteral("/ws/mobile/")).toString() } };
        router = std::make_unique<core::Router>(
            std::make_shared<routertest::FakeLocalConfig>(QJsonObject { { QStringLiteral("bootstrap"), bootstrap } }),
            nullptr, nullptr, nullptr);
        me = std::make_shared<core::MyUserInfo>(gateway, std::make_shared<sessiontest::FakeSessionSettings>());
        web = std::make_shared<core::web::WebServices>(me.get(), router.get(), nullptr);
        web->setNetworkAccessManager(std::make_shared<QNetworkAccessManager>());
        state = std::shared_ptr<core::SessionState>(&shell.state, [](core::SessionState*) {});
        store = std::make_unique<GiftStoreRepositoryImpl>(me, state, web, dir.path());
    }

    void cache(const QString& name, const QString& version)
    {
        QFile file(dir.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(QStringLiteral(R"({"result":{"version":"%1"}})").arg(version).toUtf8());
    }
    QStringList asked()
    {
        std::lock_guard<std::mutex> lock(mutex);
        return methods;
    }
    // Runs one check to its end: whether it ended ready (a failed one says so in the log, which
    // goes to `logged` when asked for).
    bool checkToTheEnd(QStringList* logged = nullptr)
    {
        testsupport::LogCapture log;
        QSignalSpy ready(store.get(), &GiftStoreRepositoryImpl::dataReady);
        store->checkCachedData();
        EXPECT_TRUE(QTest::qWaitFor(
            [&] { return !ready.isEmpty() || log.contains(QStringLiteral("Data failed")); },
            10000));
        if (logged)
            *logged = log.messages();
        return !ready.isEmpty();
    }

    LocalHttpServer server;
    std::mutex mutex;
    QStringList methods;
    QStringList loginKeys;
    QHash<QString, QString> versions;
    QSet<QString> failing;
    // Methods whose answers wait until taken out again.
    QSet<QString> held;
    std::condition_variable heldChanged;
    QTemporaryDir dir;
    testsupport::ShellServices shell;
    std::shared_ptr<testsupport::RecordingServerGateway> gateway = std::make_shared<testsupport::RecordingServerGateway>();
    std::unique_ptr<core::Router> router;
    std::shared_ptr<core::MyUserInfo> me;
    std::shared_ptr<core::web::WebServices> web;
    std::shared_ptr<core::SessionState> state;
    std::unique_ptr<GiftStoreRepositoryImpl> store;
};

TEST_F(GiftStoreFixture, CurrentCopiesNeedOnlyTheStatusDocuments)
{
    cache(QStringLiteral("gift_categories.json"), QStringLiteral("7"));
    cache(QStringLiteral("gifts_data.json"), QStringLiteral("7"));
    EXPECT_TRUE(checkToTheEnd());
    EXPECT_TRUE(store->isDataReady());
    EXPECT_EQ(asked(), (QStringList { "VGiftWS.getVGCatgSelSts", "VGiftWS.getVGSelSts" }));
    EXPECT_TRUE(QString::fromStdString(store->categoriesSelStsJson()).contains(QStringLiteral("getVGCatgSelSts")));
    EXPECT_TRUE(QString::fromStdString(store->giftsSelStsJson()).contains(QStringLiteral("getVGSelSts")));
}

TEST_F(GiftStoreFixture, AnotherVersionFetchesTheFullList)
{
    cache(QStringLiteral("gift_categories.json"), QStringLiteral("7"));
    cache(QStringLiteral("gifts_data.json"), QStringLiteral("6"));
    EXPECT_TRUE(checkToTheEnd());
    EXPECT_EQ(asked(), (QStringList { "VGiftWS.getVGCatgSelSts", "VGiftWS.getVGSelSts", "VGiftWS.getVGList" }));
    const QJsonObject written = QJsonDocument::fromJson(QString::fromStdString(store->giftsJson()).toUtf8()).object();
    EXPECT_EQ(written.value("result").toObject().value("version").toString(), QStringLiteral("7"));
    // Indented, as the service's document was turned back into text.
    EXPECT_TRUE(QString::fromStdString(store->giftsJson()).contains(QLatin1Char('\n')));
}

TEST_F(GiftStoreFixture, AFirstStartFetchesBothLists)
{
    EXPECT_TRUE(checkToTheEnd());
    EXPECT_EQ(asked(),
        (QStringList { "VGiftWS.getVGCatgSelSts", "VGiftWS.getVGCatgList", "VGiftWS.getVGSelSts", "VGiftWS.getVGList" }));
    EXPECT_TRUE(store->isDataReady());
    EXPECT_TRUE(QString::fromStdString(store->categoriesJson()).contains(QStringLiteral("getVGCatgList")));
    EXPECT_TRUE(QString::fromStdString(store->giftsJson()).contains(QStringLiteral("getVGList")));
}

// A kept copy whose version is no text (a number, missing, not a document at all) matches no
// status version: the full list is fetched again and replaces it.
TEST_F(GiftStoreFixture, AKeptCopyWithoutATextVersionIsFetchedAgain)
{
    for (const char* kept : { R"({"result":{"version":7}})", R"({"result":{}})", "{}", "not a document", "" }) {
        SCOPED_TRACE(kept);
        cache(QStringLiteral("gift_categories.json"), QStringLiteral("7"));
        QFile file(dir.filePath(QStringLiteral("gifts_data.json")));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(kept);
        file.close();
        {
            std::lock_guard<std::mutex> lock(mutex);
            methods.clear();
        }
        EXPECT_TRUE(checkToTheEnd());
        EXPECT_EQ(asked(), (QStringList { "VGiftWS.getVGCatgSelSts", "VGiftWS.getVGSelSts", "VGiftWS.getVGList" }));
        const QJsonObject written
            = QJsonDocument::fromJson(QString::fromStdString(store->giftsJson()).toUtf8()).object();
        EXPECT_EQ(written.value("result").toObject().value("version").toString(), QStringLiteral("7"));
    }
}

TEST_F(GiftStoreFixture, AFailedStepEndsTheCheck)
{
    const struct
    {
        const char* failing;
        QStringList asked;
        const char* logged;
    } rows[] = {
        { "VGiftWS.getVGCatgSelSts", { "VGiftWS.getVGCatgSelSts" },
            "GiftStoreRepositoryImpl checkCachedCategoriesData failed" },
        { "VGiftWS.getVGCatgList", { "VGiftWS.getVGCatgSelSts", "VGiftWS.getVGCatgList" },
            "GiftStoreRepositoryImpl checkCachedCategoriesData failed" },
        { "VGiftWS.getVGSelSts", { "VGiftWS.getVGCatgSelSts", "VGiftWS.getVGCatgList", "VGiftWS.getVGSelSts" },
            "GiftStoreRepositoryImpl checkCachedGiftsData failed" },
        { "VGiftWS.getVGList",
            { "VGiftWS.getVGCatgSelSts", "VGiftWS.getVGCatgList", "VGiftWS.getVGSelSts", "VGiftWS.getVGList" },
            "GiftStoreRepositoryImpl checkCachedGiftsData failed" },
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.failing);
        QDir(dir.path()).removeRecursively();
        QDir().mkpath(dir.path());
        // An older gift list stays when its replacement does not come.
        cache(QStringLiteral("gifts_data.json"), QStringLiteral("6"));
        {
            std::lock_guard<std::mutex> lock(mutex);
            methods.clear();
            failing = { QString::fromLatin1(row.failing) };
        }
        QStringList logged;
        EXPECT_FALSE(checkToTheEnd(&logged));
        EXPECT_TRUE(logged.contains(QString::fromLatin1(row.logged))) << logged.join('\n').toStdString();
        EXPECT_FALSE(store->isDataReady());
        EXPECT_EQ(asked(), row.asked);
        if (QLatin1String(row.failing) == QLatin1String("VGiftWS.getVGList")) {
            EXPECT_TRUE(QString::fromStdString(store->giftsSelStsJson()).contains(QStringLiteral("getVGSelSts")))
                << "the status document is already the new one";
            EXPECT_EQ(QString::fromStdString(store->giftsJson()), QStringLiteral(R"({"result":{"version":"6"}})"));
        }
    }
}

// The store goes while a check waits for the service (at a quit, a sign-out): what the check was
// waiting with goes too, once the service's answer comes to nobody.
TEST_F(GiftStoreFixture, AStoreGoneMidCheckLeavesNoRequestBehind)
{
    for (const char* method : { "VGiftWS.getVGCatgSelSts", "VGiftWS.getVGCatgList" }) {
        SCOPED_TRACE(method);
        QDir(dir.path()).removeRecursively();
        QDir().mkpath(dir.path());
        {
            std::lock_guard<std::mutex> lock(mutex);
            methods.clear();
            held = { QString::fromLatin1(method) };
        }
        store = std::make_unique<GiftStoreRepositoryImpl>(me, state, web, dir.path());
        const int liveBefore = duzi::base::BaseReply::liveCount();
        store->checkCachedData();
        ASSERT_TRUE(QTest::qWaitFor([&] { return asked().contains(QString::fromLatin1(method)); }, 10000));
        EXPECT_GT(duzi::base::BaseReply::liveCount(), liveBefore);
        store.reset();
        {
            std::lock_guard<std::mutex> lock(mutex);
            held.clear();
        }
        heldChanged.notify_all();
        EXPECT_TRUE(QTest::qWaitFor([&] { return duzi::base::BaseReply::liveCount() == liveBefore; }, 10000))
            << duzi::base::BaseReply::liveCount() - liveBefore << " replies left";
    }
}

TEST_F(GiftStoreFixture, WhatStartsACheck)
{
    cache(QStringLiteral("gift_categories.json"), QStringLiteral("7"));
    cache(QStringLiteral("gifts_data.json"), QStringLiteral("7"));
    QSignalSpy ready(store.get(), &GiftStoreRepositoryImpl::dataReady);
    // The service signs in first and sends the user's information, with the login key, after.
    shell.signIn();
    QTest::qWait(50);
    EXPECT_TRUE(asked().isEmpty()) << "no call goes without the login key";
    brevont::domain::MyUserInfoData info;
    info.loginKey = QStringLiteral("key-1");
    info.subscriptionLevel = 0;
    info.achievement = 0;
    emit gateway->myInfoChanged(info);
    ASSERT_TRUE(ready.wait(10000));
    EXPECT_TRUE(store->isDataReady());
    EXPECT_EQ(asked().size(), 2);
    {
        std::lock_guard<std::mutex> lock(mutex);
        EXPECT_EQ(loginKeys, QStringList({ QStringLiteral("key-1"), QStringLiteral("key-1") }));
    }
    // A reconnection neither resets nor checks.
    emit shell.state.loggedIn(true);
    QTest::qWait(50);
    EXPECT_EQ(asked().size(), 2);
    EXPECT_TRUE(store->isDataReady());

    emit gateway->myInfoChanged(info);
    QTest::qWait(50);
    EXPECT_EQ(asked().size(), 2) << "the same user information again: nothing to check";
    info.subscriptionLevel = 3;
    emit gateway->myInfoChanged(info);
    ASSERT_TRUE(ready.wait(10000));
    EXPECT_EQ(asked().size(), 4) << "the service tier alone starts a check";
    emit gateway->myInfoChanged(info);
    QTest::qWait(50);
    EXPECT_EQ(asked().size(), 4) << "nothing changed";

    shell.signOut();
    EXPECT_FALSE(store->isDataReady());
    // The assets document is read whether or not a check ended.
    cache(QStringLiteral("gifts_assets_data.json"), QStringLiteral("a1"));
    EXPECT_TRUE(QString::fromStdString(store->giftsAssetsJson()).contains(QStringLiteral("a1")));
}

// The local server reads the documents on its own threads while checks rewrite them: every read
// is a whole document, never a torn one.
TEST_F(GiftStoreFixture, ReadersNeverSeeAHalfWrittenDocument)
{
    std::atomic_bool reading { true };
    std::atomic_int reads { 0 };
    std::atomic_int torn { 0 };
    std::thread reader([&] {
        while (reading) {
            const QString text = QString::fromStdString(store->giftsJson());
            if (!text.isEmpty() && !QJsonDocument::fromJson(text.toUtf8()).isObject())
                ++torn;
            ++reads;
        }
    });
    for (int round = 0; round < 6; ++round) {
        {
            // Another version each round, and a long list: every check writes the full list again.
            std::lock_guard<std::mutex> lock(mutex);
            versions.insert(QStringLiteral("VGiftWS.getVGSelSts"), QString::number(100 + round));
            versions.insert(QStringLiteral("VGiftWS.getVGList"), QString::number(100 + round) + QString(20000, QLatin1Char('x')));
        }
        EXPECT_TRUE(checkToTheEnd()) << round;
    }
    reading = false;
    reader.join();
    EXPECT_GT(reads.load(), 0);
    EXPECT_EQ(torn.load(), 0);
}

} // namespace giftstorerepositorytest
