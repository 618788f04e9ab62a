// The server-pushed message interactor: display rules, prepared addresses, where pages open, the
// update message and what sign-out clears.

#include "data/zez/VoiceOfGodInteractorImpl.h"

#include "tests/core/session/FakeSessionSettings.h"

#include "core/MessageRuleManager.h"
#include "core/router/Router.h"
#include "core/session/MyUserInfo.h"
#include "core/session/SessionController.h"
#include "core/session/SessionState.h"
#include "domain/UrlProcessor.h"
#include "domain/session/MyUserInfoData.h"

#include "support/LogCapture.h"
#include "support/NullSettingsRepository.h"
#include "support/QtPrinters.h"
#include "support/RecordingServerGateway.h"
#include "support/UrlOpenRecorder.h"

#include <QCoreApplication>
#include <QJsonObject>
#include <QRegularExpression>
#include <QTest>
#include <QUrlQuery>

#include <gtest/gtest.h>

#include <functional>

using brevont::data::VoiceOfGodInteractorImpl;
using brevont::domain::UpgradeStrategy;
using brevont::domain::ZezBrowserType;
using brevont::domain::ZezMessageContext;

namespace {

// Marks every URL it processed.
class ZezMarkingUrlProcessor : public brevont::domain::UrlProcessor
{
public:
    QUrl process(const QUrl& url) const override
    {
        QUrl out = url;
        QUrlQuery q(url);
        q.addQueryItem(QStringLiteral("lang"), QStringLiteral("en"));
        out.setQuery(q);
        return out;
    }
};

// Counts per rule, kept across interactors like the settings store keeps them across restarts.
class ZezRuleSettings : public testsupport::NullSettingsRepository
{
public:
    int notificationRule(int rule) const override { return counts.value(rule); }
    void setNotificationRule(int rule, int count) override { counts[rule] = count; }
    QHash<int, int> counts;
};

// Every interactor signal as one text, in emission order.
class ZezSignalLog : public QObject
{
public:
    explicit ZezSignalLog(brevont::domain::VoiceOfGodInteractor* i)
    {
        using I = brevont::domain::VoiceOfGodInteractor;
        connect(i, &I::messageReceived, this, [this](const QString& m, const QString& h) {
            lines << QStringLiteral("message(%1|%2)").arg(m, h);
        });
        connect(i, &I::loggedOutmessageReceived, this,
            [this](const QString& m) { lines << QStringLiteral("loggedOut(%1)").arg(m); });
        connect(i, &I::messageWithButtonsReceived, this,
            [this](const QString& m, const std::vector<brevont::domain::ZezButton>& buttons, bool logout) {
                QStringList b;
                for (const auto& button : buttons)
                    b << QStringLiteral("%1>%2>%3")
                             .arg(button.text, button.url.toString())
                             .arg(button.embedded);
                lines << QStringLiteral("buttons(%1|%2|%3)").arg(m, b.join(',')).arg(logout);
            });
        connect(i, &I::openUrlRequested, this,
            [this](const QUrl& u) { lines << QStringLiteral("open(%1)").arg(u.toString()); });
        connect(i, &I::openUrlInSliderRequested, this, [this](const QUrl& u, const QSize& s) {
            lines << QStringLiteral("slider(%1|%2x%3)").arg(u.toString()).arg(s.width()).arg(s.height());
        });
        connect(i, &I::upgradeSubscriptionNag, this, [this](const QUrl& u, const QSize&, bool newWindow) {
            lines << QStringLiteral("nag(%1|%2)").arg(u.toString()).arg(newWindow);
        });
        connect(i, &I::openUrlInHiddenBrowserRequested, this,
            [this](const QUrl& u) { lines << QStringLiteral("hidden(%1)").arg(u.toString()); });
        connect(i, &I::removeAllNotifications, this, [this] { lines << QStringLiteral("removeAll"); });
    }
    QStringList lines;
};

class VoiceOfGodInteractorImplTest : public ::testing::Test
{
protected:
    VoiceOfGodInteractorImplTest()
    {
        router.setRuntimeOverride(QJsonObject { { QStringLiteral("bootstrap"),
            QJsonObject {
                { QStringLiteral("download_bv_webpage_url"), QStringLiteral("https://svc.test/download") },
                { QStringLiteral("update_nag_timer_interval_secs"), 30 } } } });
        myInfo.setServiceUrlCheck([](const QUrl& url) { return url.host() == QLatin1String("svc.test"); });
        brevont::domain::MyUserInfoData data;
        data.loginKey = QStringLiteral("KEY");
        emit gateway->myInfoChanged(data);
        interactor->setBrowserOpener([this](const QUrl& url) { browser << url.toString(); });
    }
    void signIn() { emit controller.loggedIn(false, QStringLiteral("alice")); }
    void signOut(const QString& reason)
    {
        emit controller.loggedOut(brevont::domain::LogoutReason::ServerDisconnect, reason);
    }
    QStringList take() { return std::exchange(log.lines, {}); }

    sessiontest::FakeSessionSettings sessionSettings;
    std::shared_ptr<testsupport::RecordingServerGateway> gateway
        = std::make_shared<testsupport::RecordingServerGateway>();
    core::SessionController controller { &sessionSettings, nullptr, gateway, nullptr };
    core::SessionState state { &controller };
    core::MyUserInfo myInfo { gateway, std::make_shared<sessiontest::FakeSessionSettings>() };
    core::Router router { nullptr, nullptr, nullptr, std::make_shared<ZezMarkingUrlProcessor>() };
    std::shared_ptr<ZezRuleSettings> ruleSettings = std::make_shared<ZezRuleSettings>();
    std::unique_ptr<VoiceOfGodInteractorImpl> interactor = std::make_unique<VoiceOfGodInteractorImpl>(
        &myInfo, &state, &router, gateway, std::make_shared<core::MessageRuleManager>(ruleSettings));
    ZezSignalLog log { interactor.get() };
    QStringList browser;
};

TEST_F(VoiceOfGodInteractorImplTest, DisplayRulesCountAndStopMessages)
{
    const auto cast = [this](const QString& text, std::optional<ZezMessageContext> context) {
        emit gateway->zezMessageReceived(text, QStringLiteral("H"), context);
    };
    cast("free", std::nullopt);
    cast("unlimited", ZezMessageContext { 5, 0 });
    cast("unlimited", ZezMessageContext { 5, 0 });
    for (int i = 0; i < 3; ++i)
        cast(QStringLiteral("twice %1").arg(i), ZezMessageContext { 6, 2 });
    EXPECT_EQ(take(),
        (QStringList { "message(free|H)", "message(unlimited|H)", "message(unlimited|H)",
            "message(twice 0|H)", "message(twice 1|H)" }));
    EXPECT_EQ(ruleSettings->counts.value(5), 2);
    EXPECT_EQ(ruleSettings->counts.value(6), 2);

    // After a restart the stored count still closes the rule.
    interactor = std::make_unique<VoiceOfGodInteractorImpl>(
        &myInfo, &state, &router, gateway, std::make_shared<core::MessageRuleManager>(ruleSettings));
    ZezSignalLog restarted(interactor.get());
    cast("again", ZezMessageContext { 6, 2 });
    cast("free", std::nullopt);
    EXPECT_EQ(restarted.lines, QStringList { "message(free|H)" });
}

TEST_F(VoiceOfGodInteractorImplTest, AddressesAndWhereTheyOpen)
{
    const QUrl page(QStringLiteral("https://svc.test/page?x=1"));
    struct Case
    {
        const char* what;
        std::function<void()> send;
        QStringList signalsExpected;
        QStringList browserExpected;
    };
    const std::vector<Case> cases = {
        { "open in the client without key", [&] { emit gateway->zezOpenUrlRequested(page, false, false); },
            { "open(https://svc.test/page?x=1&lang=en)" }, {} },
        { "open in the client with key", [&] { emit gateway->zezOpenUrlRequested(page, true, false); },
            { "open(https://svc.test/page?x=1&lang=en&lk=KEY)" }, {} },
        { "open in the browser", [&] { emit gateway->zezOpenUrlRequested(page, true, true); }, {},
            { "https://svc.test/page?x=1&lang=en&lk=KEY" } },
        { "key never leaves for another host",
            [&] { emit gateway->zezOpenUrlRequested(QUrl("https://else.test/p"), true, false); },
            { "open(https://else.test/p?lang=en)" }, {} },
        { "slider", [&] { emit gateway->zezOpenUrlInSliderRequested(page, true, QSize(300, 200)); },
            { "slider(https://svc.test/page?x=1&lang=en&lk=KEY|300x200)" }, {} },
        { "e-mail verification: parameters only", [&] { emit gateway->zezEmailVerificationRequired(page); },
            { "open(https://svc.test/page?x=1&lang=en)" }, {} },
        { "hidden browser: unchanged", [&] { emit gateway->zezOpenUrlInHiddenBrowser(page); },
            { "hidden(https://svc.test/page?x=1)" }, {} },
        { "nag default while signed out",
            [&] { emit gateway->zezUpgradeSubscriptionNag(page, QSize(1, 1), ZezBrowserType::Default); },
            { "nag(https://svc.test/page?x=1&lang=en|1)" }, {} },
        { "nag default while signed in",
            [&] {
                signIn();
                emit gateway->zezUpgradeSubscriptionNag(page, QSize(1, 1), ZezBrowserType::Default);
            },
            { "nag(https://svc.test/page?x=1&lang=en|0)" }, {} },
        { "nag new window",
            [&] { emit gateway->zezUpgradeSubscriptionNag(page, QSize(1, 1), ZezBrowserType::NewWindow); },
            { "nag(https://svc.test/page?x=1&lang=en|1)" }, {} },
        { "nag system browser",
            [&] {
                emit gateway->zezUpgradeSubscriptionNag(page, QSize(1, 1), ZezBrowserType::SystemBrowser);
            },
            {}, { "https://svc.test/page?x=1&lang=en" } },
        { "nag of an unknown type",
            [&] {
                emit gateway->zezUpgradeSubscriptionNag(page, QSize(1, 1), static_cast<ZezBrowserType>(7));
            },
            {}, {} },
        { "openUrl in the client", [&] { interactor->openUrl(page, true, false); },
            { "open(https://svc.test/page?x=1&lang=en)" }, {} },
        { "openUrl outside with key", [&] { interactor->openUrl(page, false, true); }, {},
            { "https://svc.test/page?x=1&lang=en&lk=KEY" } },
    };
    for (const Case& c : cases) {
        c.send();
        EXPECT_EQ(take(), c.signalsExpected) << c.what;
        EXPECT_EQ(std::exchange(browser, {}), c.browserExpected) << c.what;
    }
}

TEST_F(VoiceOfGodInteractorImplTest, WithoutTheInterfaceOpenerOnlyWebPagesLeave)
{
    testsupport::UrlOpenRecorder desktop({ "https", "ftp", "file" });
    interactor->setBrowserOpener(nullptr);
    testsupport::LogCapture logs;
    interactor->openUrl(QUrl("ftp://svc.test/x"), false, false);
    interactor->openUrl(QUrl("file:///etc/passwd"), false, false);
    interactor->openUrl(QUrl("https://svc.test/x"), false, false);
    ASSERT_EQ(desktop.opened.size(), 1);
    EXPECT_EQ(desktop.opened.front().scheme(), "https");
    EXPECT_TRUE(logs.contains(QtWarningMsg, "not opened"));
}

TEST_F(VoiceOfGodInteractorImplTest, RecurringUpdateMessageShowsOnlyTheLatestCheckPerTimeout)
{
    interactor->setUpdateMessageTimings(5, 1);
    emit gateway->zezVersionCheck("old", UpgradeStrategy::Recurring);
    emit gateway->zezVersionCheck("new", UpgradeStrategy::Recurring);
    EXPECT_TRUE(log.lines.isEmpty()) << "nothing before the first delay";
    ASSERT_TRUE(QTest::qWaitFor([&] { return log.lines.size() >= 5; }, 10000));
    const QString button = QStringLiteral(">https://svc.test/download?lang=en>0|0)");
    const QStringList lines = log.lines.mid(0, 5);
    EXPECT_EQ(lines.mid(0, 2), (QStringList { "buttons(old|" + button, "buttons(new|" + button }));
    const QString latest = "buttons(new|" + button;
    EXPECT_EQ(lines.mid(2), (QStringList { latest, latest, latest }));
}

TEST_F(VoiceOfGodInteractorImplTest, AtSignOutWaitsForTheSignOut)
{
    signIn();
    emit gateway->zezVersionCheck("first", UpgradeStrategy::AtSignOut);
    emit gateway->zezVersionCheck("second", UpgradeStrategy::AtSignOut);
    for (int i = 0; i < 3; ++i)
        QCoreApplication::processEvents();
    EXPECT_TRUE(take().isEmpty());
    signOut("bye");
    const QStringList lines = take();
    EXPECT_EQ(lines.filter("buttons(").size(), 2);
    EXPECT_LT(lines.indexOf(QRegularExpression("^buttons\\(first.*")),
        lines.indexOf(QRegularExpression("^buttons\\(second.*")));
    signIn();
    signOut(QString());
    EXPECT_TRUE(take().filter("buttons(").isEmpty());

    // Signed out: on the next turn, not inside the signal.
    emit gateway->zezVersionCheck("now", UpgradeStrategy::AtSignOut);
    EXPECT_TRUE(log.lines.isEmpty());
    ASSERT_TRUE(QTest::qWaitFor([&] { return !log.lines.isEmpty(); }, 5000));
    EXPECT_TRUE(take().front().startsWith("buttons(now|"));
}

TEST_F(VoiceOfGodInteractorImplTest, SignOutAndLostConnectionClearNotifications)
{
    signIn();
    signOut("Maintenance");
    EXPECT_EQ(take(), (QStringList { "loggedOut(Maintenance)", "removeAll" }));
    signIn();
    signOut(QString());
    EXPECT_EQ(take(), (QStringList { "loggedOut()", "removeAll" }));
    signIn();
    emit controller.connectionLost();
    EXPECT_EQ(take(), QStringList { "removeAll" });
}

} // namespace
