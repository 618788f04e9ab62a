// The sign-in widget controller: which page of the sign-in widget shows after each session signal,
// the secret-question panel, the loading page's Cancel, and registration requests from deep links.

#include "ui/auth/AuthWidgetController.h"
#include "core/Core.h"
#include "core/events/Bus.h"
#include "core/events/SignInEvents.h"
#include "core/router/BootstrapObserver.h"
#include "core/router/Router.h"
#include "core/session/SessionController.h"
#include "diduda/PlainText.h"
#include "domain/session/ApplicationUsersRepository.h"
#include "support/NullSessionSettings.h"
#include "support/RecordingServerGateway.h"
#include "support/TestNames.h"
#include "support/UrlOpenRecorder.h"
#include "ui/auth/AuthSecretWidget.h"
#include "ui/auth/AuthWidget.h"
#include "ui/auth/OfflineServerWidget.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QJsonObject>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>

namespace {

using brevont::domain::UserLoginParams;

class WidgetControllerUsers : public brevont::domain::ApplicationUsersRepository
{
public:
    void addUser(const UserLoginParams& user) override { list << user; }
    void clear() override { list.clear(); }
    QVector<int> userIds() const override { return {}; }
    QVector<UserLoginParams> users() const override
    {
        ++calls;
        return list;
    }
    void setUserIdForNickname(const QString&, int) override { }
    int userIdForNickname(const QString&) const override { return -1; }
    QString nicknameForUserId(int) const override { return {}; }
    void setLastLoggedUid(int) override { }
    int lastLoggedUid() const override { return -1; }
    bool passwordsLoaded() const override { return true; }
    bool passwordsUnkept() const override { return false; }

    QVector<UserLoginParams> list;
    mutable int calls = 0;
};

class AuthWidgetControllerTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        core::events::Bus::init();
        gateway = std::make_shared<testsupport::RecordingServerGateway>();
        session = std::make_unique<core::SessionController>(&settings, nullptr, gateway, nullptr);
        router = std::make_unique<core::Router>(nullptr, nullptr, nullptr, nullptr);
        router->setRuntimeOverride({ { QStringLiteral("bootstrap"),
            QJsonObject {
                { QStringLiteral("sign_up_url"), QStringLiteral("https://brevont.test/signup") } } } });
        core::Core::init();
        core::Core::Services services;
        services.router = router.get();
        services.sessionController = session.get();
        services.applicationUsersRepository = users;
        core::Core::instance()->publish(std::move(services));
        controller = std::make_unique<ui::auth::AuthWidgetController>(session.get());
        widget = qobject_cast<ui::auth::AuthWidget*>(controller->authWidget());
        widget->resize(710, 500);
        widget->show();
    }

    void TearDown() override
    {
        controller.reset();
        core::Core::destroy();
        router.reset();
        core::events::Bus::teardown();
    }

    ui::auth::AuthSecretWidget* secret() const { return widget->findChild<ui::auth::AuthSecretWidget*>(); }

    testsupport::NullSessionSettings settings;
    std::shared_ptr<testsupport::RecordingServerGateway> gateway;
    std::unique_ptr<core::SessionController> session;
    std::unique_ptr<core::Router> router;
    std::shared_ptr<WidgetControllerUsers> users = std::make_shared<WidgetControllerUsers>();
    std::unique_ptr<ui::auth::AuthWidgetController> controller;
    ui::auth::AuthWidget* widget = nullptr;
};

TEST_F(AuthWidgetControllerTest, SessionSignalsChooseTheSignInWidgetsPage)
{
    EXPECT_EQ(widget->page(), 0);
    emit session->loggingIn();
    EXPECT_EQ(widget->page(), 1);
    // Signed in: the sign-in widget keeps its page; the window hides.
    emit session->loggedIn(false, QStringLiteral("alice"));
    EXPECT_EQ(widget->page(), 1);
    emit session->loggingInFailed(brevont::domain::LoginError::WrongCredentials, QString());
    EXPECT_EQ(widget->page(), 0);
    emit session->loggingIn();
    emit session->connectingToBrevont();
    EXPECT_EQ(widget->page(), 0);
}

// A sign-in that cannot reach the service leaves "Logging in", and the offline page tells of the
// connection, not of maintenance.
TEST_F(AuthWidgetControllerTest, AnUnreachedServiceEndsTheLoadingPageAndWordsTheOfflinePage)
{
    emit session->loggingIn();
    ASSERT_EQ(widget->page(), 1);
    emit session->bootstrapFail();
    EXPECT_EQ(widget->page(), 0);
    auto* offline = qobject_cast<ui::auth::OfflineServerWidget*>(controller->offlineServerWidget());
    ASSERT_NE(offline, nullptr);
    EXPECT_FALSE(offline->isMaintenance());
    const QStringList texts = [&] {
        QStringList out;
        for (auto* label : offline->findChildren<diduda::PlainText*>())
            out << label->text();
        return out;
    }();
    EXPECT_TRUE(texts.contains(QStringLiteral("We're having trouble reaching Brevont"))) << texts.join('|').toStdString();
    // Maintenance later words it for maintenance again.
    emit session->serverMaintenance(QStringLiteral("Back at 10:00 UTC."));
    EXPECT_TRUE(offline->isMaintenance());
}

TEST_F(AuthWidgetControllerTest, TheSecretQuestionOpensOnlyWithAQuestion)
{
    emit session->loggingIn();
    emit session->secretQuestion(QString(), false);
    EXPECT_FALSE(secret() && secret()->isVisible());
    emit session->secretQuestion(QStringLiteral("What was your first pet's name?"), true);
    QTRY_VERIFY_WITH_TIMEOUT(secret()->isVisible(), 2000);
    // The wrong-answer state puts the focus in the answer field.
    QTRY_VERIFY_WITH_TIMEOUT(
        QApplication::focusWidget() && secret()->isAncestorOf(QApplication::focusWidget()), 2000);
}

TEST_F(AuthWidgetControllerTest, CancelSignsOutOnlyFromTheLoadingPage)
{
    // The loading page is made with the first log-in; back on the sign-in pages it stays but its
    // Cancel does nothing.
    EXPECT_EQ(widget->findChild<QWidget*>(QStringLiteral("LoggingWidget")), nullptr);
    emit session->loggingIn();
    auto* cancel = widget->findChild<QWidget*>(QStringLiteral("LoggingCancelButton"));
    ASSERT_NE(cancel, nullptr);
    emit session->connectingToBrevont();
    ASSERT_EQ(widget->page(), 0);
    QTest::keyClick(widget->findChild<QWidget*>(QStringLiteral("LoggingWidget")), Qt::Key_Escape);
    EXPECT_FALSE(gateway->calls.contains(QStringLiteral("shutdownSession")));
    emit session->loggingIn();
    QTest::keyClick(widget->findChild<QWidget*>(QStringLiteral("LoggingWidget")), Qt::Key_Escape);
    EXPECT_TRUE(gateway->calls.contains(QStringLiteral("shutdownSession")));
    EXPECT_EQ(widget->page(), 0);
}

TEST_F(AuthWidgetControllerTest, RegistrationRequestsOpenTheSignUpPageOrTheEmbeddedPages)
{
    testsupport::UrlOpenRecorder browser({ QStringLiteral("https") });
    const struct
    {
        const char* browserType;
        bool savedAccount;
        int opened;
        int page;
    } rows[] = {
        { "default", false, 1, 1 },
        { "unknown", false, 1, 1 },
        { "embedded", true, 0, 1 },
        { "embedded", false, 0, 0 },
    };
    // Before the configuration is ready, requests wait for it.
    // The bus owns what it delivers.
    core::events::Bus::send(
        new core::events::ShowRegistrationPage(QStringLiteral("banner"), QStringLiteral("default")));
    EXPECT_TRUE(browser.opened.isEmpty());
    router->bootstrapObserver()->setBootstrapped();
    ASSERT_EQ(browser.opened.size(), 1);
    EXPECT_EQ(
        browser.opened.first(), QUrl(QStringLiteral("https://brevont.test/signup?actionSource=banner")));
    for (const auto& row : rows) {
        SCOPED_TRACE(row.browserType);
        browser.opened.clear();
        users->list.clear();
        if (row.savedAccount)
            users->list << UserLoginParams { QStringLiteral("alice"), QString(), false };
        emit session->loggingIn();
        core::events::Bus::send(new core::events::ShowRegistrationPage(
            QStringLiteral("deeplink"), QString::fromLatin1(row.browserType)));
        EXPECT_EQ(browser.opened.size(), row.opened);
        EXPECT_EQ(widget->page(), row.page);
    }
}

// The desktop entry starts the program with "-url=brevont://register": that link's own request
// shows the registration, so the start-up step must not show the sign-in pages for it. The step
// asks for the saved accounts only when it goes on to show them; started once the configuration is
// there, it runs inside the constructor.
TEST_F(AuthWidgetControllerTest, TheStartUpStepReadsTheProgramsCommandLine)
{
    router->bootstrapObserver()->setBootstrapped();
    const auto accountQuestionsAtStart = [this](const QStringList& arguments) {
        users->calls = 0;
        ui::auth::AuthWidgetController started(session.get(), arguments);
        return users->calls;
    };
    const int plain = accountQuestionsAtStart({ QStringLiteral("brevont") });
    ASSERT_GE(plain, 1);
    const struct
    {
        const char* name;
        QStringList arguments;
        int skipped;
    } rows[] = {
        { "desktop entry form", { QStringLiteral("brevont"), QStringLiteral("-url=brevont://register") }, 1 },
        { "double dash form", { QStringLiteral("brevont"), QStringLiteral("--url"), QStringLiteral("brevont://register") },
            1 },
        { "other link", { QStringLiteral("brevont"), QStringLiteral("-url=brevont://openroom?id=7") }, 0 },
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(accountQuestionsAtStart(row.arguments), plain - row.skipped);
    }
}

TEST_F(AuthWidgetControllerTest, AnEmbeddedRegistrationLeavesAHiddenSignInWindowAlone)
{
    router->setRuntimeOverride({ { QStringLiteral("bootstrap"),
        QJsonObject { { QStringLiteral("embedded_registration"), true } } } });
    router->bootstrapObserver()->setBootstrapped();
    for (const bool shown : { false, true }) {
        SCOPED_TRACE(shown);
        controller->setWindowShown(shown);
        emit session->loggingIn();
        core::events::Bus::send(
            new core::events::ShowRegistrationPage(QStringLiteral("deeplink"), QStringLiteral("embedded")));
        EXPECT_EQ(widget->page(), shown ? 0 : 1);
    }
}

} // namespace
