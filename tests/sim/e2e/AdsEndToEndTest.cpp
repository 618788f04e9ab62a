// Ads against the simulated service: a user shown ads fetches the ad configuration after sign-in
// and his views get the service's ad pages with their placeholders filled; a user without ads
// asks for nothing.

#include "EndToEndFixture.h"

#include "core/Core.h"
#include "core/achvs/Manager.h"
#include "core/router/Router.h"
#include "core/session/MyUserInfo.h"
#include "core/session/SessionController.h"
#include "core/session/SessionState.h"
#include "data/gateway/BvlibGateway.h"
#include "data/gifts/BigSpenderAssetsRepositoryImpl.h"
#include "duzi/base/Reply.h"
#include "sim/core/Recorder.h"
#include "tests/core/router/RouterFakes.h"
#include "tests/core/session/FakeSessionSettings.h"
#include "ui/ads/Manager.h"
#include "ui/ads/ViewWidget.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QJsonDocument>
#include <QSignalSpy>
#include <QTest>
#include <QUrlQuery>

#include <memory>

namespace {

class AdsEndToEnd : public e2etest::EndToEndClient
{
protected:
    void SetUp() override
    {
        EndToEndClient::SetUp();
        if (HasFatalFailure())
            return;
        myInfo_ = std::make_unique<core::MyUserInfo>(gateway_, settings_);
        QFile config(configPath());
        ASSERT_TRUE(config.open(QIODevice::ReadOnly));
        router_ = std::make_unique<core::Router>(
            std::make_shared<routertest::FakeLocalConfig>(QJsonDocument::fromJson(config.readAll()).object()),
            nullptr, nullptr, nullptr);
        core::Core::init();
        core::Core::Services services;
        services.myUserInfo = myInfo_.get();
        services.router = router_.get();
        services.sessionState = state_.get();
        core::Core::instance()->publish(services);
        ui::ads::Manager::init(state_.get(), router_.get());
        view_
            = std::make_unique<ui::ads::ViewWidget>(ui::ads::ViewWidget::Top, QStringLiteral("E2E top view"));
        view_->setAdSize(1);
        view_->show();
    }

    void TearDown() override
    {
        view_.reset();
        ui::ads::Manager::shutdown();
        if (core::Core::instance())
            core::Core::destroy();
        router_.reset();
        myInfo_.reset();
        EndToEndClient::TearDown();
    }

    int configRequests()
    {
        int n = 0;
        for (const sim::RecordedRequest& r : sim().recorder().requests())
            n += r.name == QLatin1String("GET /ads/config.json");
        return n;
    }

    std::unique_ptr<core::MyUserInfo> myInfo_;
    std::unique_ptr<core::Router> router_;
    std::unique_ptr<ui::ads::ViewWidget> view_;
};

TEST_F(AdsEndToEnd, AliceGetsTheServicesAdPage)
{
    signInAsAlice();
    ASSERT_TRUE(QTest::qWaitFor([this] { return configRequests() == 1; }, kWaitMs));
    ASSERT_TRUE(
        QTest::qWaitFor([this] { return view_->url().path() == QLatin1String("/pages/ad"); }, kWaitMs))
        << view_->url().toString().toStdString();
    const QUrlQuery query(view_->url());
    EXPECT_EQ(query.queryItemValue("kind"), QStringLiteral("1"));
    EXPECT_EQ(query.queryItemValue("nick"), QStringLiteral("alice"));
    EXPECT_EQ(query.queryItemValue("ct"), QStringLiteral("43"));
    EXPECT_FALSE(query.queryItemValue("bn").contains('['));
    EXPECT_TRUE(takeViolations().isEmpty());
}

TEST_F(AdsEndToEnd, FailingConfigurationKeepsTheHouseAd)
{
    sim().control(QStringLiteral("ads"), QStringLiteral("fail"));
    signInAsAlice();
    ASSERT_TRUE(QTest::qWaitFor([this] { return configRequests() == 1; }, kWaitMs));
    ASSERT_TRUE(QTest::qWaitFor([] { return ui::ads::Manager::instance()->pendingRetryMs() > 0; }, kWaitMs));
    EXPECT_EQ(view_->url().scheme(), QStringLiteral("qrc"));
}

TEST_F(AdsEndToEnd, BobWithoutAdsAsksForNone)
{
    signIn(QStringLiteral("bob"), QStringLiteral("builder7"));
    ASSERT_TRUE(QTest::qWaitFor([this] { return myInfo_->isLoaded(); }, kWaitMs));
    QTest::qWait(300);
    EXPECT_EQ(configRequests(), 0);
    EXPECT_EQ(view_->url().scheme(), QStringLiteral("qrc"));
}

TEST_F(AdsEndToEnd, CrownsComeFromTheServicesManifest)
{
    core::achvs::Manager crowns(router_.get());
    QByteArray bytes;
    bool done = false;
    QObject context;
    crowns.requestIcon(4)->subscribe(&context, [&](duzi::base::Reply<QByteArray>* reply) {
        done = true;
        bytes = reply->value();
    });
    ASSERT_TRUE(QTest::qWaitFor([&] { return done; }, kWaitMs));
    EXPECT_TRUE(bytes.startsWith("<svg")) << bytes.toStdString();
    EXPECT_TRUE(bytes.contains("#FFB300")) << "level 4's colour";
}

TEST_F(AdsEndToEnd, BigSpenderTableComesWithItsPictures)
{
    brevont::data::BigSpenderAssetsRepositoryImpl table(router_.get(), state_.get());
    QSignalSpy changed(&table, &brevont::data::BigSpenderAssetsRepositoryImpl::changed);
    signInAsAlice();
    ASSERT_TRUE(changed.count() > 0 || changed.wait(kWaitMs));
    ASSERT_TRUE(table.isReady());
    const auto gradient = table.assets(brevont::domain::BigSpenderTier(1));
    ASSERT_TRUE(gradient.has_value());
    EXPECT_GE(gradient->backgroundColors.size(), 2);
    EXPECT_TRUE(gradient->leftAdornment.startsWith("<svg"));
    EXPECT_TRUE(gradient->rightAdornment.startsWith("<svg"));
    const auto flat = table.assets(brevont::domain::BigSpenderTier(2));
    ASSERT_TRUE(flat.has_value());
    EXPECT_EQ(flat->backgroundColors.size(), 1);
}

} // namespace
