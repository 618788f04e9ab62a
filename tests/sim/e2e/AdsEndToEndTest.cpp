// Ads against the simulated service: a user shown ads fetches the ad configuration after sign-in
// and his views get the service's ad pages with their placeholders filled; a user without ads
// asks for nothing. In the room directory, on a display (this program run again under Xvfb), the
// web engine loads the pages, clicks in them and on Remove Ads reach the browser with their refs,
// and sign-out lets the web views go.

#include "EndToEndFixture.h"

#include "core/Core.h"
#include "core/achvs/Manager.h"
#include "core/gifts/FlairManager.h"
#include "core/router/Router.h"
#include "core/session/MyUserInfo.h"
#include "core/session/SessionController.h"
#include "core/session/SessionState.h"
#include "core/web/WebServices.h"
#include "data/gateway/BvlibGateway.h"
#include "data/gifts/BigSpenderAssetsGatewayImpl.h"
#include "data/gifts/BigSpenderAssetsRepositoryImpl.h"
#include "data/manifests/VersionsGatewayImpl.h"
#include "data/manifests/VersionsRepositoryImpl.h"
#include "duzi/base/Reply.h"
#include "sim/core/Recorder.h"
#include "tests/core/session/FakeSessionSettings.h"
#include "tests/support/Shots.h"
#include "tests/support/UrlOpenRecorder.h"
#include "tests/support/WorldIds.h"
#include "tests/support/XvfbRerun.h"
#include "ui/ads/Manager.h"
#include "ui/ads/ViewWidget.h"
#include "ui/rooms/browser/RoomBrowserWidget.h"
#include "ui/web/WebView.h"

#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QPixmap>
#include <QScreen>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QUrlQuery>

#include <memory>

namespace {

// A client whose ads read the service's configuration, with the manifests the service publishes.
class AdsClient : public e2etest::EndToEndClient
{
protected:
    // Builds the client in dependency order: the base fixture provides the gateway, settings and
    // session state, the user info and router are made from them, then the core gets its services,
    // and the ads manager comes last. TearDown undoes this in reverse.
    void SetUp() override
    {
        EndToEndClient::SetUp();
        // A fatal assertion in the base returns only from the base's own SetUp, so without this
        // check the lines below would go on with a half-built client.
        if (HasFatalFailure())
            return;
        myInfo_ = std::make_unique<core::MyUserInfo>(gateway_, settings_);
        router_ = serviceRouter();
        ASSERT_FALSE(HasFailure());
        // The core must exist before services can be published to its instance. It is handed plain
        // pointers from get(), so the fixture stays the owner and must keep these objects until
        // the core is destroyed.
        core::Core::init();
        core::Core::Services services;
        services.myUserInfo = myInfo_.get();
        services.router = router_.get();
        services.sessionState = state_.get();
        // The manifests wait for the versions the service publishes after the sign-in.
        services.manifestsRepository = std::make_shared<brevont::data::manifests::VersionsRepositoryImpl>(
            std::make_unique<brevont::data::manifests::VersionsGatewayImpl>(state_.get(), router_.get()));
        core::Core::instance()->publish(services);
        ui::ads::Manager::init(state_.get(), router_.get());
    }

    // The ads and the core go after the test's views.
    void TearDown() override
    {
        // The ads manager was given the state and the router as plain pointers, so it is shut down
        // while both still exist.
        ui::ads::Manager::shutdown();
        // gtest runs TearDown even after a fatal failure in SetUp, which may have returned before
        // the core was made; hence the check.
        if (core::Core::instance())
            core::Core::destroy();
        router_.reset();
        myInfo_.reset();
        EndToEndClient::TearDown();
    }

    std::unique_ptr<core::MyUserInfo> myInfo_;
    std::unique_ptr<core::Router> router_;
};

// One ad view on its own, without the room directory around it. The tests look at the view's url()
// rather than at a painted page: the scheme qrc means the bundled house ad, the path /pages/ad the
// service's page.
class AdsEndToEnd : public AdsClient
{
protected:
    void SetUp() override
    {
        AdsClient::SetUp();
        if (HasFatalFailure())
            return;
        view_
            = std::make_unique<ui::ads::ViewWidget>(ui::ads::ViewWidget::Top, QStringLiteral("E2E top view"));
        // AliceGetsTheServicesAdPage expects this same number as "kind" in the query of the page's
        // address.
        view_->setAdSize(1);
        view_->show();
    }

    void TearDown() override
    {
        // The quit runs while the view still exists. The view is then released before the base
        // class shuts down the ads manager and the core.
        quitAsTheProgramDoes();
        view_.reset();
        AdsClient::TearDown();
    }

    // Counts the configuration fetches from the simulator's own record, so it tells what really
    // reached the service. Each comparison adds 1 or 0.
    int configRequests()
    {
        int n = 0;
        for (const sim::RecordedRequest& r : sim().recorder().requests())
            n += r.name == QLatin1String("GET /ads/config.json");
        return n;
    }

    std::unique_ptr<ui::ads::ViewWidget> view_;
};

TEST_F(AdsEndToEnd, AliceGetsTheServicesAdPage)
{
    signInAsAlice();
    // The wait asks for exactly one request, not at least one: a client that fetched the
    // configuration twice in quick succession could run into the timeout here.
    ASSERT_TRUE(QTest::qWaitFor([this] { return configRequests() == 1; }, kWaitMs));
    // The request being recorded does not mean that the answer has been handled, so the change of
    // the view's address needs a wait of its own.
    ASSERT_TRUE(
        QTest::qWaitFor([this] { return view_->url().path() == QLatin1String("/pages/ad"); }, kWaitMs))
        << view_->url().toString().toStdString();
    const QUrlQuery query(view_->url());
    EXPECT_EQ(query.queryItemValue("kind"), QStringLiteral("1"));
    EXPECT_EQ(query.queryItemValue("nick"), QStringLiteral("alice"));
    EXPECT_EQ(query.queryItemValue("ct"), QStringLiteral("43"));
    // A '[' left in the value would mean that a placeholder of the configured address went out
    // unfilled.
    EXPECT_FALSE(query.queryItemValue("bn").contains('['));
    EXPECT_TRUE(takeViolations().isEmpty());
}

TEST_F(AdsEndToEnd, FailingConfigurationKeepsTheHouseAd)
{
    // Set before the sign-in, because the sign-in is what starts the fetch; set later, the first
    // request could still succeed.
    sim().control(QStringLiteral("ads"), QStringLiteral("fail"));
    signInAsAlice();
    ASSERT_TRUE(QTest::qWaitFor([this] { return configRequests() == 1; }, kWaitMs));
    // The view shows a qrc address before any answer too, so the check below proves something only
    // once the failure has been handled. A pending retry time above zero is the sign of that.
    ASSERT_TRUE(QTest::qWaitFor([] { return ui::ads::Manager::instance()->pendingRetryMs() > 0; }, kWaitMs));
    EXPECT_EQ(view_->url().scheme(), QStringLiteral("qrc"));
}

TEST_F(AdsEndToEnd, BobWithoutAdsAsksForNone)
{
    signIn(QStringLiteral("bob"), QStringLiteral("builder7"));
    ASSERT_TRUE(QTest::qWaitFor([this] { return myInfo_->isLoaded(); }, kWaitMs));
    // There is no event to wait for when nothing should happen. With the user info loaded, the
    // client knows that bob has no ads, and this pause gives a wrongly sent request time to be
    // recorded.
    QTest::qWait(300);
    EXPECT_EQ(configRequests(), 0);
    EXPECT_EQ(view_->url().scheme(), QStringLiteral("qrc"));
}

TEST_F(AdsEndToEnd, CrownsComeFromTheServicesManifest)
{
    // Made before the sign-in, so that it is already there when the session starts.
    core::achvs::Manager crowns(router_.get(), state_.get());
    signInAsAlice();
    QByteArray bytes;
    bool done = false;
    // Declared after the variables the callback writes to, so it is destroyed before them if an
    // assertion leaves the test early.
    QObject context;
    crowns.requestIcon(4)->subscribe(&context, [&](duzi::base::Reply<QByteArray>* reply) {
        done = true;
        bytes = reply->value();
    });
    ASSERT_TRUE(QTest::qWaitFor([&] { return done; }, kWaitMs));
    EXPECT_TRUE(bytes.startsWith("<svg")) << bytes.toStdString();
    EXPECT_TRUE(bytes.contains("#FFB300")) << "level 4's colour";
}

TEST_F(AdsEndToEnd, BobsFlairComesFromTheServicesManifest)
{
    // Made before the sign-in, as at start-up: the manifest loads at the first one.
    core::gifts::FlairManager flairs(router_.get(), state_.get());
    signIn(QStringLiteral("bob"), QStringLiteral("builder7"));
    ASSERT_TRUE(QTest::qWaitFor([this] { return myInfo_->isLoaded(); }, kWaitMs));
    EXPECT_EQ(myInfo_->flairIconName(), QStringLiteral("gold"));
    // The variables are declared inside the loop, so a reply for one size cannot end the wait for
    // the next. The picture has to come in exactly the size asked for: 20 gives 20 by 20, 64 gives
    // 64 by 64.
    for (int size : { 20, 32, 64 }) {
        QPixmap picture;
        bool done = false;
        QObject context;
        flairs.requestIcon(myInfo_->flairIconName(), size)
            ->subscribe(&context, [&](duzi::base::Reply<QPixmap>* reply) {
                done = true;
                picture = reply->value();
            });
        ASSERT_TRUE(QTest::qWaitFor([&] { return done; }, kWaitMs));
        EXPECT_EQ(picture.size(), QSize(size, size));
    }
}

// The user-information road names bob's flair by its icon file: that name has its picture as well,
// so a line whose sender came by that road shows the flair the contact list shows.
TEST_F(AdsEndToEnd, AFlairNamedByTheUserInformationRoadHasItsPicture)
{
    core::gifts::FlairManager flairs(router_.get(), state_.get());
    signInAsAlice();
    // The web services below are built on this user info, so it has to be loaded before they are
    // asked for anybody.
    ASSERT_TRUE(QTest::qWaitFor([this] { return myInfo_->isLoaded(); }, kWaitMs));
    core::web::WebServices web(myInfo_.get(), router_.get(), gateway_);
    QString named;
    bool listed = false;
    QObject context;
    web.getMultiUserInfoByUids({ world::bob })
        ->subscribe(&context, [&](duzi::base::Reply<std::vector<brevont::domain::UserGeneralInfo>>* reply) {
            // Set for a failed or an empty reply as well. The wait then ends at once and the test
            // stops at the check of the name instead of at a timeout.
            listed = true;
            if (reply->hasValue() && !reply->value().empty())
                named = reply->value().front().iconName;
        });
    ASSERT_TRUE(QTest::qWaitFor([&] { return listed; }, kWaitMs));
    // Tells a missing name apart from a name without a picture; the second shows in the size check
    // at the end, which prints the name.
    ASSERT_FALSE(named.isEmpty());
    QPixmap picture;
    bool done = false;
    flairs.requestIcon(named, 20)->subscribe(&context, [&](duzi::base::Reply<QPixmap>* reply) {
        done = true;
        picture = reply->value();
    });
    ASSERT_TRUE(QTest::qWaitFor([&] { return done; }, kWaitMs));
    EXPECT_EQ(picture.size(), QSize(20, 20)) << named.toStdString();
}

TEST_F(AdsEndToEnd, BigSpenderTableComesWithItsPictures)
{
    using brevont::domain::BigSpenderTier;
    QTemporaryDir manifests;
    // The manifest and the versions file are kept in a fresh folder that goes with this object, so
    // nothing saved there by an earlier run can stand in for what the service sends.
    ASSERT_TRUE(manifests.isValid());
    brevont::data::BigSpenderAssetsGatewayImpl gateway(state_.get(), router_.get());
    gateway.setManifestFolder(manifests.path());
    gateway.setVersionsRepository(std::make_shared<brevont::data::manifests::VersionsRepositoryImpl>(
        std::make_unique<brevont::data::manifests::VersionsGatewayImpl>(
            state_.get(), router_.get(), manifests.filePath(QStringLiteral("versions")))));
    // The table works with the gateway's address. The gateway is declared earlier and is therefore
    // destroyed later than the table.
    const auto table = brevont::data::BigSpenderAssetsRepositoryImpl::create(&gateway, router_.get());
    // The spy has to be there before the sign-in, since the table may load while signInAsAlice is
    // still running.
    QSignalSpy changed(table.get(), &brevont::domain::BigSpenderAssetsRepository::changed);
    signInAsAlice();
    // QSignalSpy::wait sees only signals that come after it is called, so the ones already counted
    // are checked first; otherwise an early load would end in a timeout.
    ASSERT_TRUE(changed.count() > 0 || changed.wait(kWaitMs));
    ASSERT_TRUE(table->isLoaded());

    // The tiers differ on purpose: tier 1 has a gradient and both pictures, tier 2 only a right
    // picture, tier 3 is checked for its name alone, and tier 10 has a number of two digits.
    const auto gradient = table->assets(BigSpenderTier(1));
    ASSERT_TRUE(gradient.has_value());
    EXPECT_EQ(gradient->backgroundColors, QStringList({ "#7F00FF", "#E100FF", "#FF6A00" }));
    EXPECT_EQ(gradient->frameColors, QStringList({ "#FFD86F", "#FC6262" }));
    EXPECT_TRUE(gradient->leftAdornmentImage.startsWith("<svg"));
    EXPECT_TRUE(gradient->rightAdornmentImage.startsWith("<svg")) << "fetched after a doubled slash";
    const auto flat = table->assets(BigSpenderTier(2));
    ASSERT_TRUE(flat.has_value());
    EXPECT_TRUE(flat->leftAdornmentImage.isEmpty());
    EXPECT_TRUE(flat->rightAdornmentImage.startsWith("<svg"));
    const auto bare = table->assets(BigSpenderTier(3));
    ASSERT_TRUE(bare.has_value());
    EXPECT_EQ(bare->friendlyName, QStringLiteral("Royalty Badge"));
    EXPECT_TRUE(table->assets(BigSpenderTier(10)).has_value());
    EXPECT_FALSE(table->assets(BigSpenderTier(0)).has_value()) << "\"default\" ends the walk";

    const QString assets = sim().baseUrl() + QStringLiteral("/assets/");
    // The base address already ends in a slash and the expected right path starts with one, so the
    // result is ".../assets//bigspender/1_right.svg". The left one has a single slash. The address
    // is expected with its doubled slash unchanged, and the picture must load from it all the
    // same.
    EXPECT_EQ(table->rightAdornmentImageUrl(BigSpenderTier(1)), assets + QStringLiteral("/bigspender/1_right.svg"));
    EXPECT_EQ(table->leftAdornmentImageUrl(BigSpenderTier(1)), assets + QStringLiteral("bigspender/1_left.svg"));
    // A tier without a left picture gives no address at all, not the bare assets folder.
    EXPECT_EQ(table->leftAdornmentImageUrl(BigSpenderTier(2)), std::nullopt);

    // Each picture once, a tier's left one before its right one.
    const auto adornmentRequests = [this] {
        QStringList targets;
        for (const sim::RecordedRequest& r : sim().recorder().requests()) {
            // Matches the addresses with the single and with the doubled slash. Only the part
            // after the last slash is kept, so "/assets//bigspender/1_right.svg" becomes
            // "1_right.svg".
            if (r.target.contains(QLatin1String("bigspender/")))
                targets << r.target.section(QLatin1Char('/'), -1);
        }
        return targets;
    };
    const QStringList fetched = adornmentRequests();
    // Tiers 1 and 10 bring two pictures each and tier 2 brings one, which makes 2 + 2 + 1 = 5. A
    // picture fetched twice would raise the number.
    EXPECT_EQ(fetched.size(), 5) << fetched.join(QLatin1Char(' ')).toStdString();
    // indexOf gives -1 for a missing name, so the first check proves that the left picture was
    // fetched, and the second that the right one was too, and later. Whole names are compared, so
    // "1_left.svg" does not match "10_left.svg".
    for (const char* tier : { "1", "10" }) {
        const int left = fetched.indexOf(QStringLiteral("%1_left.svg").arg(QLatin1String(tier)));
        const int right = fetched.indexOf(QStringLiteral("%1_right.svg").arg(QLatin1String(tier)));
        EXPECT_GE(left, 0) << tier;
        EXPECT_GT(right, left) << tier;
    }

    // A picture answered with an empty body fails the next load once, without a second try, and
    // the table in use stays.
    EXPECT_FALSE(sim()
                     .control(QStringLiteral("assets"), QStringLiteral("bigspender/10_right.svg empty"))
                     .startsWith(QStringLiteral("error:")));
    // Stays empty until the reply comes and then holds its outcome. That keeps "no answer yet"
    // apart from "answered with a failure", which is the result wanted here.
    std::optional<bool> succeeded;
    QObject context;
    gateway.requestAssets()->subscribe(&context,
        [&succeeded](brevont::domain::BigSpenderAssetsGateway::AssetsReply* reply) { succeeded = reply->hasValue(); });
    ASSERT_TRUE(QTest::qWaitFor([&succeeded] { return succeeded.has_value(); }, kWaitMs));
    EXPECT_FALSE(*succeeded);
    // One request comes from the first load and one from this failed load; a second try would make
    // it three.
    EXPECT_EQ(adornmentRequests().count(QStringLiteral("10_right.svg")), 2);
    EXPECT_TRUE(table->isLoaded());
    EXPECT_TRUE(table->assets(BigSpenderTier(10))->rightAdornmentImage.startsWith("<svg"));
    sim().control(QStringLiteral("assets"), QStringLiteral("clear"));
}

// Seconds the run under Xvfb may take before the check is given up as too slow here.
constexpr int kAdsOnDisplaySeconds = 120;

// The tests whose names start with OnDisplay skip themselves when this is false. The launcher at
// the end runs them again under Xvfb, where they find a display.
bool adsOnDisplay()
{
    return testsupport::onXDisplay();
}

// The ads inside the room directory, where the window's size decides which ad views there are: at
// 900 by 700 the tests meet the banner at the top, and at 1100 by 800 also the ad on the right.
class AdsDirectoryEndToEnd : public AdsClient
{
protected:
    void SetUp() override
    {
        AdsClient::SetUp();
        if (HasFatalFailure())
            return;
        directory_ = std::make_unique<ui::widgets::RoomBrowserWidget>();
        directory_->resize(900, 700);
    }

    void TearDown() override
    {
        quitAsTheProgramDoes();
        directory_.reset();
        // Objects given up with deleteLater normally wait for the event loop. Delivering their
        // deletion here makes them go while the ads manager, the core and the router still exist.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        AdsClient::TearDown();
    }

    // The queries of the ad pages the service answered, in order.
    QStringList adPageQueries()
    {
        QStringList queries;
        for (const sim::RecordedRequest& r : sim().recorder().requests()) {
            // The record's summary is split at spaces and its first two fields are dropped, so "a
            // b kind=1&nick=alice" would leave "kind=1&nick=alice".
            if (r.name == QLatin1String("GET /pages/ad"))
                queries << r.summary.section(QLatin1Char(' '), 2);
        }
        return queries;
    }

    int adConfigRequests()
    {
        int n = 0;
        for (const sim::RecordedRequest& r : sim().recorder().requests())
            n += r.name == QLatin1String("GET /ads/config.json");
        return n;
    }

    // Compares the whole value of "kind", so a page of kind 10 would not pass for kind 1. It looks
    // through every page answered so far, not just the latest.
    bool adPageOfKindRequested(int kind)
    {
        for (const QString& query : adPageQueries()) {
            if (QUrlQuery(query).queryItemValue(QStringLiteral("kind")) == QString::number(kind))
                return true;
        }
        return false;
    }

    // Counts ad views and web views together, at any depth below the directory. An ad view that
    // holds a web view counts twice, so the result is meant to be compared with zero.
    int liveAdViews()
    {
        // Views already given up with deleteLater are still children of the directory until their
        // deletion is delivered, and would be counted without this.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return directory_->findChildren<ui::ads::ViewWidget*>().size()
            + directory_->findChildren<ui::widgets::web::WebView*>().size();
    }

    // The widget of the web engine that takes the page's input.
    static QWidget* pageInput(ui::ads::ViewWidget* view)
    {
        // The engine's widget has no public type to search for, so it is recognised by a part of
        // its class name. The result is null as long as the engine has not made that widget.
        for (QWidget* child : view->findChildren<QWidget*>()) {
            if (QByteArray(child->metaObject()->className()).contains("RenderWidgetHostViewQtDelegate"))
                return child;
        }
        return nullptr;
    }

    // The centre of the ad page's element, in the page's pixels; null when the page never showed
    // it (a page still being replaced answers nothing yet, so it is asked again).
    static QPoint elementCentre(ui::ads::ViewWidget* view, const QString& id)
    {
        auto* web = view->findChild<ui::widgets::web::WebView*>();
        QVariantList box;
        // The script's answer arrives later through the callback, so each round asks and then
        // waits up to 5 s for it. A missing element answers null, which gives an empty list, and
        // the question is repeated for up to 10 s in all.
        const bool shown = QTest::qWaitFor(
            [&] {
                bool answered = false;
                web->runJavaScript(
                    QStringLiteral("(function () { var e = document.getElementById('%1'); if (!e) return null;"
                                   " e.scrollIntoView({ block: 'center' });"
                                   " var r = e.getBoundingClientRect(); return [r.left + r.width / 2, r.top + r.height / 2]; })()")
                        .arg(id),
                    [&](const QVariant& result) {
                        box = result.toList();
                        answered = true;
                    });
                return QTest::qWaitFor([&] { return answered; }, 5000) && box.size() == 2;
            },
            10000);
        if (!shown)
            return {};
        // The script gives the middle of the element's box after scrolling it into view: left 10,
        // top 20, width 100 and height 40 give (60, 40). Fractions are rounded to whole pixels.
        return QPoint(qRound(box.at(0).toDouble()), qRound(box.at(1).toDouble()));
    }

    // Waits for the next load to complete and then for the widget that takes the input, which may
    // appear later. A load completed before the call is not seen, so call it while the page is
    // still loading. False means that no page came in time.
    static bool waitForLoad(ui::ads::ViewWidget* view)
    {
        auto* web = view->findChild<ui::widgets::web::WebView*>();
        if (!web)
            return false;
        QSignalSpy complete(web, &ui::widgets::web::WebView::loadComplete);
        return complete.wait(20000) && QTest::qWaitFor([view] { return pageInput(view) != nullptr; }, 5000);
    }

    // Looks through everything opened so far, because several clicks in one test add to the same
    // record.
    bool openedWithRef(const testsupport::UrlOpenRecorder& browser, const QString& ref)
    {
        for (const QUrl& url : browser.opened) {
            if (QUrlQuery(url).queryItemValue(QStringLiteral("ref")) == ref)
                return true;
        }
        return false;
    }

    std::unique_ptr<ui::widgets::RoomBrowserWidget> directory_;
};

TEST_F(AdsDirectoryEndToEnd, BobGetsNoAdViewsAndRequestsNoAds)
{
    signIn(QStringLiteral("bob"), QStringLiteral("builder7"));
    ASSERT_TRUE(QTest::qWaitFor([this] { return myInfo_->isLoaded(); }, kWaitMs));
    directory_->show();
    // At 1100 by 800 the same directory shows alice a second ad, so bob is also tried at sizes
    // where an ad would have appeared.
    for (const QSize size : { QSize(900, 700), QSize(1100, 800), QSize(1300, 900) }) {
        directory_->resize(size);
        QTest::qWait(100);
        EXPECT_EQ(liveAdViews(), 0);
    }
    QTest::qWait(300);
    EXPECT_EQ(adConfigRequests(), 0);
    EXPECT_TRUE(adPageQueries().isEmpty());
    EXPECT_TRUE(takeViolations().isEmpty());
}

TEST_F(AdsDirectoryEndToEnd, OnDisplayAlicesAdsLoadAndTheirClicksReachTheBrowser)
{
    if (!adsOnDisplay())
        GTEST_SKIP() << "needs a display";
    testsupport::UrlOpenRecorder browser({ QStringLiteral("http"), QStringLiteral("https") });
    signInAsAlice();
    directory_->show();
    directory_->activateWindow();
    ASSERT_TRUE(QTest::qWaitFor([this] { return adPageOfKindRequested(1); }, kWaitMs))
        << adPageQueries().join(' ').toStdString();
    EXPECT_EQ(adConfigRequests(), 1);
    const QUrlQuery banner(adPageQueries().first());
    EXPECT_EQ(banner.queryItemValue(QStringLiteral("nick")), QStringLiteral("alice"));
    EXPECT_EQ(banner.queryItemValue(QStringLiteral("ct")), QStringLiteral("43"));
    EXPECT_FALSE(banner.queryItemValue(QStringLiteral("bn")).isEmpty());
    EXPECT_FALSE(banner.queryItemValue(QStringLiteral("bn")).contains(QLatin1Char('[')));

    // The wider window makes room for the ad on the right, which asks for a page of kind 2.
    directory_->resize(1100, 800);
    ASSERT_TRUE(QTest::qWaitFor([this] { return adPageOfKindRequested(2); }, kWaitMs))
        << adPageQueries().join(' ').toStdString();
    ui::ads::ViewWidget* right = directory_->rightAdView();
    ASSERT_NE(right, nullptr);
    // An engine that cannot load pages on this machine says nothing about the ads, so the test is
    // skipped rather than failed.
    if (!waitForLoad(right))
        GTEST_SKIP() << "the engine loaded no page within 20 s here";
    // In the corner, the window of 1100 by 800 fits whole on the launcher's screen of 1280 by
    // 1024. The pause after it gives the engine time to paint before the picture is taken.
    directory_->move(0, 0);
    QTest::qWait(1000);
    EXPECT_FALSE(testsupport::saveScreenShot(QStringLiteral("directory_right_ad")).isEmpty());

    // The user clicks the page's link, then its button opening the house-ad marker host; only a
    // mouse press counts as the user's own click, so a key would be refused once its moment passed.
    QWidget* input = pageInput(right);
    directory_->activateWindow();
    // As the user's Tab gives it: a programmatic focus of the page is handed back to the windows.
    input->setFocus(Qt::TabFocusReason);
    // The page's coordinates are used directly as a position in the input widget. The element has
    // just been scrolled to the middle, so the point can be clicked.
    const QPoint link = elementCentre(right, QStringLiteral("web"));
    ASSERT_FALSE(link.isNull());
    // The click on the link is also the user's own focus, which the view keeps.
    QTest::mouseClick(input, Qt::LeftButton, {}, link);
    EXPECT_TRUE(QTest::qWaitFor(
        [&browser] { return browser.opened.contains(QUrl(QStringLiteral("https://ads.test/x"))); }, 5000));
    // Asked for only now: finding an element scrolls the page, so a point worked out before the
    // first click could have moved.
    const QPoint house = elementCentre(right, QStringLiteral("house"));
    ASSERT_FALSE(house.isNull());
    QTest::mouseClick(input, Qt::LeftButton, {}, house);
    EXPECT_TRUE(QTest::qWaitFor([&] { return openedWithRef(browser, QStringLiteral("kvdefaultad")); }, 5000));

    auto* removeAds = right->findChild<QWidget*>(QStringLiteral("Room_AdsRemoveButton"));
    ASSERT_NE(removeAds, nullptr);
    QTest::mouseClick(removeAds, Qt::LeftButton, {}, removeAds->rect().center());
    // No wait is needed: this button is a widget of the program and handles the click within
    // mouseClick, while clicks in the page first pass through the engine.
    EXPECT_TRUE(openedWithRef(browser, QStringLiteral("kvremoveadsbtn")));
    // Apart from the service's own ad link, everything that was opened must lead to the upgrade
    // page, whichever ref it carries.
    for (const QUrl& url : browser.opened) {
        if (url.host() != QLatin1String("ads.test")) {
            EXPECT_EQ(url.path(), QStringLiteral("/pages/upgrade_subscription_url"))
                << url.toString().toStdString();
        }
    }

    // Connected before logout() is called, so that a signal sent during the call is counted too.
    QSignalSpy loggedOut(state_.get(), &core::SessionState::loggedOut);
    controller_->logout();
    ASSERT_TRUE(loggedOut.count() > 0 || loggedOut.wait(kWaitMs));
    EXPECT_EQ(liveAdViews(), 0) << "sign-out lets the ad views and their web views go";
    EXPECT_TRUE(takeViolations().isEmpty());
}

TEST_F(AdsDirectoryEndToEnd, OnDisplayTheHouseAdOpensTheUpgradePage)
{
    if (!adsOnDisplay())
        GTEST_SKIP() << "needs a display";
    testsupport::UrlOpenRecorder browser({ QStringLiteral("http"), QStringLiteral("https") });
    sim().control(QStringLiteral("ads"), QStringLiteral("fail"));
    signInAsAlice();
    directory_->show();
    ASSERT_TRUE(QTest::qWaitFor([this] { return adConfigRequests() == 1; }, kWaitMs));
    const QUrl house(QStringLiteral("qrc:///resources/ads/housead_728_90.html"));
    // The directory may not have its top view yet, so the pointer is checked in each round before
    // its address is read.
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return directory_->topAdView() && directory_->topAdView()->url() == house; }, kWaitMs));
    ui::ads::ViewWidget* top = directory_->topAdView();
    if (!waitForLoad(top))
        GTEST_SKIP() << "the engine loaded no page within 20 s here";
    directory_->move(0, 0);
    QTest::qWait(1000);
    EXPECT_FALSE(testsupport::saveScreenShot(QStringLiteral("directory_house_ad")).isEmpty());
    QWidget* input = pageInput(top);
    // The house ad is clicked near its left end and at half its height; a strip 90 high gives the
    // point (20, 45).
    QTest::mouseClick(input, Qt::LeftButton, {}, QPoint(20, input->height() / 2));
    EXPECT_TRUE(QTest::qWaitFor([&] { return openedWithRef(browser, QStringLiteral("kvdefaultad")); }, 5000));
    // With the configuration failing, no page may be asked of the service; the house ad comes from
    // the program's own resources.
    EXPECT_TRUE(adPageQueries().isEmpty());
}

// The banner is 90 high and, in a narrow window, narrower than 728: the service's page and the
// house ad both show whole inside it, texts and buttons included, with nothing to scroll to.
TEST_F(AdsDirectoryEndToEnd, OnDisplayTheBannersPagesFitTheirStripWhole)
{
    if (!adsOnDisplay())
        GTEST_SKIP() << "needs a display";
    signInAsAlice();
    directory_->show();
    ASSERT_TRUE(QTest::qWaitFor([this] { return adPageOfKindRequested(1) && directory_->topAdView(); }, kWaitMs));
    ui::ads::ViewWidget* top = directory_->topAdView();
    if (!waitForLoad(top))
        GTEST_SKIP() << "the engine loaded no page within 20 s here";
    // Kept now because the loop below puts other addresses into this view and has to come back to
    // this one at each width.
    const QUrl servicePage = top->url();
    const QUrl house(QStringLiteral("qrc:///resources/ads/housead_728_90.html"));
    auto* web = top->findChild<ui::widgets::web::WebView*>();
    ASSERT_NE(web, nullptr);
    // What lies outside the page's window or could be scrolled to, or shows nothing, as "tag#id" names.
    const auto outside = [&] {
        // There are three kinds of answer: "none" when everything fits, a list of what does not,
        // and an empty text while the page is still loading, which makes the wait ask again. Half
        // a pixel is allowed for fractional layout. An element without size is reported only if it
        // is an image, a link or a button.
        QString answer;
        const bool answered = QTest::qWaitFor(
            [&] {
                bool got = false;
                web->runJavaScript(
                    QStringLiteral("(function () { var out = [];"
                                   " var d = document.documentElement;"
                                   " if (d.scrollWidth > innerWidth || d.scrollHeight > innerHeight) out.push('scrolls');"
                                   " document.body.querySelectorAll('*').forEach(function (e) {"
                                   "  var r = e.getBoundingClientRect();"
                                   "  if (!r.width || !r.height) { if (/^(IMG|A|BUTTON)$/.test(e.tagName)) out.push('empty ' + e.tagName + '#' + e.id); return; }"
                                   "  if (r.left < -0.5 || r.top < -0.5 || r.right > innerWidth + 0.5 || r.bottom > innerHeight + 0.5)"
                                   "   out.push(e.tagName + '#' + e.id); });"
                                   " return document.readyState === 'complete' ? out.join(' ') || 'none' : ''; })()"),
                    [&](const QVariant& result) {
                        answer = result.toString();
                        got = true;
                    });
                return QTest::qWaitFor([&] { return got; }, 5000) && !answer.isEmpty();
            },
            10000);
        return answered ? answer : QStringLiteral("no answer");
    };
    // 900 gives the banner its 728; 600 shrinks it to about 460.
    for (const int width : { 900, 600 }) {
        directory_->resize(width, 700);
        // The layout follows the resize in its own time, so the page is loaded only when the
        // banner is no wider than the window.
        ASSERT_TRUE(QTest::qWaitFor([&] { return top->width() <= width && web->width() > 0; }, kWaitMs));
        for (const QUrl& page : { servicePage, house }) {
            top->setUrl(page);
            ASSERT_TRUE(waitForLoad(top)) << qPrintable(page.toString());
            // The engine lays the page out again after a resize in its own time.
            QString seen;
            // The result of the wait is not used: the check below compares the last answer seen,
            // so a failure names the elements that stick out.
            QTest::qWaitFor([&] { return (seen = outside()) == QLatin1String("none"); }, 8000);
            EXPECT_EQ(seen.toStdString(), "none") << width << " " << qPrintable(page.toString())
                                                         << " in " << web->width() << "x" << web->height();
        }
        directory_->move(0, 0);
        // The picture for the eye once the engine has put the page on the screen.
        const auto painted = [&] {
            // Compares every fourth pixel of the strip's middle row with its top left corner; at a
            // width of 728 that is 182 pixels. An unpainted strip has one colour throughout and
            // gives false, as does an empty picture.
            const QPoint at = web->mapToGlobal(QPoint(0, 0));
            const QImage shot = QGuiApplication::primaryScreen()
                                    ->grabWindow(0, at.x(), at.y(), web->width(), web->height())
                                    .toImage();
            for (int x = 0; x < shot.width(); x += 4) {
                if (shot.pixel(x, shot.height() / 2) != shot.pixel(0, 0))
                    return true;
            }
            return false;
        };
        EXPECT_TRUE(QTest::qWaitFor(painted, 10000)) << "the page never showed";
        EXPECT_FALSE(testsupport::saveScreenShot(QStringLiteral("directory_banner_%1").arg(width)).isEmpty());
    }
}

TEST_F(AdsDirectoryEndToEnd, OnDisplayAPageThatFailsGivesWayToTheHouseAd)
{
    if (!adsOnDisplay())
        GTEST_SKIP() << "needs a display";
    sim().control(QStringLiteral("ads"), QStringLiteral("unreachable"));
    signInAsAlice();
    directory_->show();
    // Port 1 belongs to the page address that the "unreachable" setting leads to. Seeing it first
    // proves that the house ad found later replaced a configured page and was not simply there
    // from the start.
    ASSERT_TRUE(QTest::qWaitFor(
        [this] { return directory_->topAdView() && directory_->topAdView()->url().port() == 1; }, kWaitMs))
        << "the configured page is tried";
    auto* web = directory_->topAdView()->findChild<ui::widgets::web::WebView*>();
    ASSERT_NE(web, nullptr);
    EXPECT_TRUE(QTest::qWaitFor(
        [this] {
            return directory_->topAdView()->url()
                == QUrl(QStringLiteral("qrc:///resources/ads/housead_728_90.html"));
        },
        20000))
        << "the load failure brings the house ad";
}

// The pattern picks the four OnDisplay tests above, and the 4 beside it has to follow when one is
// added or removed. This test has a suite name of its own that the pattern does not match, so the
// second run does not start a third.
TEST(AdsDirectoryEndToEndLauncher, UnderXvfb)
{
    testsupport::expectPassesUnderXvfb(
        { QStringLiteral("1280x1024x24"), QStringLiteral("AdsDirectoryEndToEnd.OnDisplay*"), 4,
            kAdsOnDisplaySeconds, QStringLiteral("the ads") });
}

} // namespace
