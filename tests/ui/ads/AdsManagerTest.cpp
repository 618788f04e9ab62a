// The ads manager against a scripted configuration download, a hand-moved clock and real ad views:
// configuration modes, placeholders, rotation, inactive windows, clicks, late replies and retries.

#include "ui/ads/Manager.h"

#include "core/download/DownloadManager.h"
#include "core/session/MyUserInfo.h"
#include "domain/analytics/Analytics.h"
#include "domain/session/MyUserInfoData.h"
#include "duzi/base/Reply.h"
#include "support/NullSessionSettings.h"
#include "support/ShellServices.h"
#include "support/UrlOpenRecorder.h"
#include "ui/ads/HouseAd.h"
#include "ui/ads/ViewWidget.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QJsonDocument>
#include <QPointer>
#include <QUrlQuery>

#include <memory>
#include <stdexcept>

namespace {

using ui::ads::Manager;
using ui::ads::ViewWidget;

// Stands in for the network: download() hands out an open reply and answer() finishes it when the
// test chooses, in any order. The three lists grow together, so one index names the same request
// in all of them.
class ScriptedAdDownloads : public core::DownloadManager
{
public:
    duzi::base::Reply<QByteArray>* download(const QUrl& url, int firstAttempt) override
    {
        auto* reply = new duzi::base::Reply<QByteArray>();
        requested << url;
        attempts << firstAttempt;
        replies << reply;
        return reply;
    }
    // Null bytes: the download failed.
    void answer(int index, const QByteArray& bytes)
    {
        // Null once the reply has been deleted, for instance after the manager dropped it;
        // answering then does nothing, so tests can loop over old replies freely.
        duzi::base::Reply<QByteArray>* reply = replies.at(index);
        if (!reply)
            return;
        // Null and empty differ here: QByteArray() finishes the reply without a value, which is a
        // failure, while an empty but non-null array would be set as a downloaded body.
        if (!bytes.isNull())
            reply->setValue(bytes);
        reply->finishLater();
        // Runs the event loop once so that the manager has handled the finished reply by the time
        // answer() returns, and tests can check the outcome on the next line.
        QCoreApplication::processEvents();
    }
    QVector<QUrl> requested;
    QVector<int> attempts;
    // Guarded pointers, because the lists do not own the replies and these may be deleted while a
    // test still holds their index.
    QVector<QPointer<duzi::base::Reply<QByteArray>>> replies;
};

class AdsRecordingAnalytics : public brevont::domain::analytics::Analytics
{
public:
    void upgradePageOpened(int source) override { sources << source; }
    QVector<int> sources;
};

// Pastes the address in without escaping, so it must hold no quote or backslash. It must not hold
// a percent sign followed by a digit either, as the second arg() would take that for a place to
// fill.
QByteArray adsSlot(const QString& url, int rotationMs)
{
    return QStringLiteral("{\"url\":\"%1\",\"rotation_ms\":%2}").arg(url).arg(rotationMs).toUtf8();
}

// Builds the body by hand: two braces are opened at the start and closed at the end, with the
// adult table nested inside "ads" beside the ordinary slots. The adult table has no entry for the
// 300 wide slot.
QByteArray adsConfig(bool adult, int rotationMs = 30000)
{
    QByteArray body = "{\"ads\":{\"hor_728\":" + adsSlot("https://ads.test/1?nick=[NICKNAME]", rotationMs)
        + ",\"ver_160\":" + adsSlot("https://ads.test/2", rotationMs)
        + ",\"ver_300\":" + adsSlot("https://ads.test/3", rotationMs);
    if (adult)
        body += ",\"adult\":{\"hor_728\":" + adsSlot("https://ads.test/a1", rotationMs)
            + ",\"ver_160\":" + adsSlot("https://ads.test/a2", rotationMs) + "}";
    return body + "}}";
}

class AdsManagerTest : public ::testing::Test
{
protected:
    // The callback uses myInfo_ and analytics_, so both are declared before services_ and exist by
    // the time it is built.
    AdsManagerTest()
        : services_([this](core::Core::Services& s) {
            s.myUserInfo = &myInfo_;
            s.analytics = analytics_;
        })
    {
        // Sets the user's own information before any sign-in, so that in these tests signing in is
        // enough to start the configuration download.
        setMyInfo(QStringLiteral("alice"), true);
        services_.bootstrap(QJsonObject {
            { "advert_config_url", "http://ads.test/config.json" },
            { "upgrade_subscription_url", "https://shop.test/upgrade" },
            { "show_house_ad_in_non_topmost_windows", false },
        });
        auto downloads = std::make_unique<ScriptedAdDownloads>();
        // Ownership passes to the manager below; this plain pointer stays for scripting the
        // answers and must not be used after the manager is shut down.
        downloads_ = downloads.get();
        Manager::init(&services_.state, &services_.router, std::move(downloads));
        // The clock reads now_ at each call, so a test moves time by adding to that field and
        // never has to wait.
        Manager::instance()->setClock([this] { return now_; });
        top_.setAdSize(1);
        right_.setAdSize(2);
        // Lets the right view take addresses from the adult table. The top view is left without
        // it, which gives the tests one view of each sort.
        right_.setAdultAdsAvailable(true);
        top_.show();
        right_.show();
    }
    ~AdsManagerTest() override
    {
        // Views are hidden while the manager still exists, so that they unregister from a live
        // one. The manager then goes before services_, whose state and router it was given.
        top_.hide();
        right_.hide();
        Manager::shutdown();
    }

    // Sends the data along the gateway's signal, the way it reaches core::MyUserInfo in the tests.
    // The room directory flag is what decides here whether the user is shown ads.
    void setMyInfo(const QString& nickname, bool ads)
    {
        brevont::domain::MyUserInfoData data;
        data.uid = 7;
        data.nickname = nickname;
        data.roomDirectoryFlag = ads;
        emit gateway_->myInfoChanged(data);
    }

    // Signs in and answers the configuration download with `body`.
    void signInWithConfig(const QByteArray& body)
    {
        services_.signIn();
        // A failed ASSERT leaves just this helper, not the test that called it; it is here to keep
        // the index below from becoming -1.
        ASSERT_FALSE(downloads_->replies.isEmpty());
        downloads_->answer(downloads_->replies.size() - 1, body);
    }

    // Views take the current table when they register again.
    void showViewsAgain()
    {
        for (ViewWidget* view : { &top_, &right_ }) {
            view->hide();
            view->show();
        }
    }

    // The order of the members matters from here on: each is built from those above it, and the
    // views come last so that they are destroyed first.
    std::shared_ptr<testsupport::RecordingServerGateway> gateway_
        = std::make_shared<testsupport::RecordingServerGateway>();
    core::MyUserInfo myInfo_ { gateway_, std::make_shared<testsupport::NullSessionSettings>() };
    std::shared_ptr<AdsRecordingAnalytics> analytics_ = std::make_shared<AdsRecordingAnalytics>();
    testsupport::ShellServices services_;
    ScriptedAdDownloads* downloads_ = nullptr;
    qint64 now_ = 1000;
    ViewWidget top_ { ViewWidget::Top, QStringLiteral("Test top view") };
    ViewWidget right_ { ViewWidget::Right, QStringLiteral("Test right view") };
};

// Uses no fixture, because the fixture's constructor would already have made the instance.
TEST(AdsManagerLifecycleTest, InstanceOutsideItsLifeThrows)
{
    EXPECT_THROW(Manager::instance(), std::logic_error);
}

TEST_F(AdsManagerTest, ConfigurationModes)
{
    const QUrl house1 = ui::ads::houseAdUrl(1);
    const QUrl house2 = ui::ads::houseAdUrl(2);
    const struct
    {
        const char* name;
        QByteArray body;
        QString top;
        QString right;
        bool rotating;
    } modes[] = {
        { "ok", adsConfig(true), "https://ads.test/1?nick=alice", "https://ads.test/a2", true },
        { "noadult", adsConfig(false), "https://ads.test/1?nick=alice", house2.toString(), true },
        { "notjson", "xx", house1.toString(), house2.toString(), false },
        { "badformat", "{\"ads\":[]}", house1.toString(), house2.toString(), false },
        { "norotation", "{\"ads\":{\"hor_728\":{\"url\":\"https://ads.test/1\"}}}", house1.toString(),
            house2.toString(), true },
        { "nourl", "{\"ads\":{\"hor_728\":{\"rotation_ms\":5}}}", house1.toString(), house2.toString(),
            true },
        { "local file", "{\"ads\":{\"hor_728\":" + adsSlot("file:///etc/passwd", 1000) + "}}",
            house1.toString(), house2.toString(), true },
    };
    for (const auto& mode : modes) {
        // One manager serves every mode, so each round signs out first to make the next sign-in
        // fetch a new configuration. In the first round there is no user yet and the call has
        // nothing to end.
        services_.signOut();
        signInWithConfig(mode.body);
        showViewsAgain();
        EXPECT_EQ(top_.url().toString(), mode.top) << mode.name;
        EXPECT_EQ(right_.url().toString(), mode.right) << mode.name;
        EXPECT_EQ(Manager::instance()->isRotating(), mode.rotating) << mode.name;
    }
    EXPECT_EQ(downloads_->requested.first(), QUrl("http://ads.test/config.json"));
    // The number handed to download() as its first attempt, checked because the scripted manager
    // records it but does not act on it.
    EXPECT_EQ(downloads_->attempts.first(), 3);
}

TEST_F(AdsManagerTest, NoAdsForTheUserMeansNoDownload)
{
    // Replaces the information given by the fixture before signing in, so the refusal is already
    // known when the download would start.
    setMyInfo(QStringLiteral("bob"), false);
    services_.signIn();
    EXPECT_TRUE(downloads_->requested.isEmpty());
    EXPECT_EQ(top_.url(), ui::ads::houseAdUrl(1));
}

// Sets everything up by hand, since the fixture supplies the own information in its constructor
// and this test needs the sign-in to come first.
TEST(AdsManagerLateInfoTest, OwnInformationAfterTheSignInStillLoadsAds)
{
    auto gateway = std::make_shared<testsupport::RecordingServerGateway>();
    core::MyUserInfo myInfo(gateway, std::make_shared<testsupport::NullSessionSettings>());
    testsupport::ShellServices services([&myInfo](core::Core::Services& s) { s.myUserInfo = &myInfo; });
    services.bootstrap(QJsonObject { { "advert_config_url", "http://ads.test/config.json" } });
    auto downloads = std::make_unique<ScriptedAdDownloads>();
    ScriptedAdDownloads* requests = downloads.get();
    Manager::init(&services.state, &services.router, std::move(downloads));
    services.signIn();
    EXPECT_TRUE(requests->requested.isEmpty()) << "whether ads are shown is not known yet";
    brevont::domain::MyUserInfoData data;
    data.uid = 7;
    data.nickname = QStringLiteral("alice");
    data.roomDirectoryFlag = true;
    emit gateway->myInfoChanged(data);
    EXPECT_EQ(requests->requested.size(), 1);
    // Finishes the open reply as a failure before shutdown, so the test leaves no download
    // unanswered.
    requests->answer(0, QByteArray());
    Manager::shutdown();
}

// One configuration a sign-in, whether the own information came before the sign-in or after it,
// and however often it arrives while signed in.
TEST(AdsManagerLateInfoTest, ASignInFetchesTheConfigurationOnce)
{
    // Both orders must give the same count: whichever event comes second starts the download, and
    // the first one alone does not.
    for (const bool infoFirst : { true, false }) {
        SCOPED_TRACE(infoFirst ? "own information first" : "sign-in first");
        auto gateway = std::make_shared<testsupport::RecordingServerGateway>();
        core::MyUserInfo myInfo(gateway, std::make_shared<testsupport::NullSessionSettings>());
        testsupport::ShellServices services([&myInfo](core::Core::Services& s) { s.myUserInfo = &myInfo; });
        services.bootstrap(QJsonObject { { "advert_config_url", "http://ads.test/config.json" } });
        auto downloads = std::make_unique<ScriptedAdDownloads>();
        ScriptedAdDownloads* requests = downloads.get();
        Manager::init(&services.state, &services.router, std::move(downloads));
        brevont::domain::MyUserInfoData data;
        data.uid = 7;
        data.nickname = QStringLiteral("alice");
        data.roomDirectoryFlag = true;
        if (infoFirst)
            emit gateway->myInfoChanged(data);
        services.signIn();
        if (!infoFirst)
            emit gateway->myInfoChanged(data);
        // A sign-in and an information signal have both arrived by now, but they must lead to one
        // request and not one each.
        EXPECT_EQ(requests->requested.size(), 1);
        // The own information made again from scratch while signed in asks for nothing more.
        myInfo.reset();
        emit gateway->myInfoChanged(data);
        EXPECT_EQ(requests->requested.size(), 1);
        // The next sign-in fetches it once again.
        services.signOut();
        // Cleared between the two sign-ins, so the second one waits for its information in both
        // passes, whichever order the first used. One request from each sign-in makes 2.
        myInfo.reset();
        services.signIn();
        emit gateway->myInfoChanged(data);
        EXPECT_EQ(requests->requested.size(), 2);
        // Includes the reply of the first sign-in, which may be gone by now; answer() skips those.
        for (int i = 0; i < requests->replies.size(); ++i)
            requests->answer(i, QByteArray());
        Manager::shutdown();
    }
}

TEST_F(AdsManagerTest, PlaceholdersAreFilledAndTheNicknameEncoded)
{
    const QByteArray body = "{\"ads\":{\"hor_728\":"
        + adsSlot("https://ads.test/ad?kind=1&nick=[nickname]&bn=[CLIENT_BUILD]&ct=[client_type]", 0) + "}}";
    // The nickname holds the two characters that would break the address: a bare & would begin a
    // new query item and a bare # would cut off the rest as a fragment. Encoded, a&b#c becomes
    // a%26b%23c.
    setMyInfo(QStringLiteral("a&b#c"), true);
    signInWithConfig(body);
    showViewsAgain();
    // The fully encoded form is needed for the check, as the default text form may show some
    // escapes decoded.
    const QString text = top_.url().toString(QUrl::FullyEncoded);
    EXPECT_TRUE(text.contains(QStringLiteral("nick=a%26b%23c"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("&ct=43"))) << text.toStdString();
    // Ignores case because placeholders are recognised in either case: this body has [nickname] in
    // small letters, the shared one has it in capitals.
    EXPECT_FALSE(text.contains(QStringLiteral("[CLIENT_BUILD]"), Qt::CaseInsensitive));

    // The name is filled in when the configuration is used, so the change is followed by a new
    // sign-in and a new registration before the address is read.
    setMyInfo(QString(), true);
    services_.signOut();
    signInWithConfig(body);
    showViewsAgain();
    EXPECT_TRUE(top_.url().toString().contains(QStringLiteral("[nickname]")))
        << "an empty nickname leaves it";
}

TEST_F(AdsManagerTest, RotationFollowsTheMonotonicClock)
{
    signInWithConfig(adsConfig(true, 30000));
    ASSERT_EQ(top_.url().toString(), QStringLiteral("https://ads.test/1?nick=alice"));
    // An address that no configuration holds. Setting it straight on the view shows whether
    // rotate() replaced it, which reloading the same ad would not reveal.
    const QUrl marker("https://marker.test/");
    top_.setUrl(marker);
    // The ad was set at 1000, so the clock now reads 31000 and exactly 30000 have passed. One more
    // makes it 30001, which is past the interval.
    now_ += 30000;
    Manager::instance()->rotate();
    EXPECT_EQ(top_.url(), marker) << "not strictly longer than the interval yet";
    now_ += 1;
    Manager::instance()->rotate();
    EXPECT_EQ(top_.url().host(), QStringLiteral("ads.test"));

    services_.signOut();
    EXPECT_FALSE(Manager::instance()->isRotating());
    signInWithConfig(adsConfig(true, 0));
    top_.setUrl(marker);
    // Far beyond any interval used here, so the marker can survive only because zero turns
    // reloading off for the slot.
    now_ += 1000000;
    Manager::instance()->rotate();
    EXPECT_EQ(top_.url(), marker) << "rotation_ms 0 never reloads";
}

TEST_F(AdsManagerTest, LateRepliesNeverWinAndOneRetryWaits)
{
    services_.signIn();
    // A change on the router starts a second download while the first is still open, which gives
    // two replies to answer in the wrong order.
    emit services_.router.changed();
    ASSERT_EQ(downloads_->replies.size(), 2);
    // The newer request is answered first. The older one then brings a well-formed body with
    // another host, so it can be told apart if it were wrongly taken.
    downloads_->answer(1, adsConfig(true));
    downloads_->answer(0, "{\"ads\":{\"hor_728\":" + adsSlot("https://old.test/", 0) + "}}");
    EXPECT_EQ(top_.url().host(), QStringLiteral("ads.test")) << "the older reply is dropped";

    // Three failing triggers: still one retry waiting, at a delay in the allowed range.
    for (int i = 0; i < 3; ++i) {
        emit services_.router.changed();
        // Null bytes fail the newest request, so each round asks for a retry of its own; these
        // must share one wait and not add up.
        downloads_->answer(downloads_->replies.size() - 1, QByteArray());
    }
    const int retry = Manager::instance()->pendingRetryMs();
    // The delay is checked as a range, not as one value. The lower bound also proves that a retry
    // is waiting, since 0 stands for none.
    EXPECT_GE(retry, 8000);
    EXPECT_LE(retry, 18000);
    services_.signOut();
    EXPECT_EQ(Manager::instance()->pendingRetryMs(), 0) << "no retries after sign-out";
}

TEST_F(AdsManagerTest, ClicksOpenOnlyWebPages)
{
    // The refused schemes are on the recorder's list as well, so that an attempt to open one would
    // be recorded and fail the check for an empty list.
    testsupport::UrlOpenRecorder recorder({ QStringLiteral("http"), QStringLiteral("https"),
        QStringLiteral("file"), QStringLiteral("brevont") });
    emit top_.advertClicked(QUrl("file:///etc/passwd"));
    emit top_.advertClicked(QUrl("brevont://exit"));
    EXPECT_TRUE(recorder.opened.isEmpty());
    // Same host as the house ad click further down, but with https: it is opened as an ordinary
    // page and reports no upgrade.
    emit top_.advertClicked(QUrl("https://housead.invalid/"));
    emit top_.advertClicked(QUrl("http://ads.test/landing"));
    ASSERT_EQ(recorder.opened.size(), 2);
    EXPECT_EQ(recorder.opened.at(0), QUrl("https://housead.invalid/"));
    EXPECT_EQ(recorder.opened.at(1), QUrl("http://ads.test/landing"));
    EXPECT_TRUE(analytics_->sources.isEmpty());

    // QUrl puts the host in lower case, so the mixed spelling still matches. With http the click
    // counts as one on the house ad and opens the upgrade page.
    emit top_.advertClicked(QUrl("http://HouseAd.Invalid/"));
    emit right_.removeAdsButtonClicked();
    ASSERT_EQ(recorder.opened.size(), 4);
    // The ref item tells the two ways to the upgrade page apart, and so does the source sent to
    // analytics: 41 for the house ad, then 40 for the button.
    EXPECT_EQ(QUrlQuery(recorder.opened.at(2)).queryItemValue("ref"), QStringLiteral("kvdefaultad"));
    EXPECT_EQ(QUrlQuery(recorder.opened.at(3)).queryItemValue("ref"), QStringLiteral("kvremoveadsbtn"));
    EXPECT_EQ(analytics_->sources, QVector<int>({ 41, 40 }));
}

TEST_F(AdsManagerTest, ViewsRegisterOnceAndFollowTheirSignals)
{
    signInWithConfig(adsConfig(true));
    // The fixture has shown this view already. A second registration would connect its signals
    // twice, and a single button press would then open two pages.
    top_.show();
    QCoreApplication::processEvents();
    testsupport::UrlOpenRecorder recorder({ QStringLiteral("https") });
    emit top_.removeAdsButtonClicked();
    EXPECT_EQ(recorder.opened.size(), 1) << "shown twice, registered once";

    emit top_.loadFailed();
    EXPECT_EQ(top_.url(), ui::ads::houseAdUrl(1));
    right_.setAdultAdsAvailable(false);
    // Takes effect at once, without registering again: the view moves from the adult a2 address to
    // the ordinary one for the same kind.
    EXPECT_EQ(right_.url().toString(), QStringLiteral("https://ads.test/2"));
    right_.setAdSize(0);
    EXPECT_TRUE(right_.url().isEmpty()) << "no size yet: nothing to show";

    right_.hide();
    // The configuration does have an address for kind 3, so the view stays empty because it is
    // hidden and not because the slot is missing.
    right_.setAdSize(3);
    EXPECT_TRUE(right_.url().isEmpty()) << "a hidden view is not updated";
}

TEST_F(AdsManagerTest, InactiveWindowsShowHouseAdsWhenAsked)
{
    // Changes the flag under a running manager, as the fixture started with it off. The early view
    // is shown after this yet still counts as registered before the flag, so the bootstrap alone
    // does not switch it on; the sign-in below has to follow.
    services_.bootstrap(QJsonObject {
        { "advert_config_url", "http://ads.test/config.json" },
        { "show_house_ad_in_non_topmost_windows", true },
    });
    ViewWidget early(ViewWidget::Top, QStringLiteral("registered before the flag"));
    early.setAdSize(1);
    early.show();
    signInWithConfig(adsConfig(true));
    ViewWidget late(ViewWidget::Top, QStringLiteral("registered after the flag"));
    late.setAdSize(1);
    late.show();
    // Makes another window active, so that late is surely inactive when its signal is sent by hand
    // on the next line.
    QApplication::setActiveWindow(&top_);
    emit late.activeChanged();
    ASSERT_FALSE(late.isActiveWindow());
    EXPECT_EQ(late.url(), ui::ads::houseAdUrl(1)) << "an inactive window shows the house ad";
    // No signal is sent by hand this time: the real activation has to reach the manager through
    // the view.
    QApplication::setActiveWindow(&late);
    ASSERT_TRUE(late.isActiveWindow());
    EXPECT_EQ(late.url().host(), QStringLiteral("ads.test")) << "activation brings the configured ad";
    // Now that late is active, early is not, so a link to the manager would replace the marker
    // with the house ad.
    early.setUrl(QUrl("https://marker.test/"));
    emit early.activeChanged();
    EXPECT_EQ(early.url(), QUrl("https://marker.test/"))
        << "no activation link for a view registered earlier";
}

} // namespace
