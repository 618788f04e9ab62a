// The sign-in page controller with fake sign-in services: which page shows after each answer of
// the session, the service's account list, the one-time code road, failures and cancellations.

#include "ui/auth/AuthPageLoginController.h"
#include "core/Core.h"
#include "core/session/FederatedSession.h"
#include "core/session/SessionController.h"
#include "diduda/ComboBox.h"
#include "diduda/FlatButton.h"
#include "diduda/FocusFrame.h"
#include "diduda/PlainText.h"
#include "diduda/animation/AnimationPlayer.h"
#include "domain/session/ApplicationUsersRepository.h"
#include "domain/session/AutoLoginRepository.h"
#include "domain/session/FirebaseSessionRepository.h"
#include "domain/session/OtpValidationRepository.h"
#include "domain/session/PhoneValidationRepository.h"
#include "duzi/base/Reply.h"
#include "duzi/display/DisplayScale.h"
#include "support/NullSessionSettings.h"
#include "support/PseudoTranslator.h"
#include "support/RecordingAnalytics.h"
#include "support/RecordingServerGateway.h"
#include "support/Shots.h"
#include "ui/auth/AuthFlowController.h"
#include "ui/auth/AuthPageLoginController_p.h"
#include "ui/auth/AuthPageLoginEmptyState.h"
#include "ui/auth/AuthPageLoginLoading.h"
#include "ui/auth/AuthPageLoginMethods.h"
#include "ui/auth/AuthPageOops.h"
#include "ui/auth/AuthPageOtpConfirmation.h"
#include "ui/auth/AuthPagePasswordLogin.h"
#include "ui/auth/AuthPageRegisterEmail.h"
#include "ui/auth/AuthPageRegisterMethods.h"
#include "ui/auth/AuthPageRegisterNickname.h"
#include "ui/auth/AuthPageRegisterPhoneEmail.h"
#include "ui/auth/AuthWidget.h"
#include "ui/auth/ChooseUsernameWidget.h"
#include "ui/auth/SixDigitCodeWidget.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTest>

#include <type_traits>

namespace {

using brevont::domain::FirebaseSession;
using brevont::domain::LoginError;
using brevont::domain::LoginType;
using brevont::domain::LogoutReason;
using brevont::domain::UserLoginParams;

// Answers with whatever the test puts into its public fields and records what the controller
// writes. type is 0 for no automatic log-in, 1 for nickname and password and 2 for the federated
// way, as the rows of the automatic log-in test use it. setAutoLoginType() goes to stored and not
// to type, so a write by the controller doesn't change what canAutoLogin() answers next.
class PageControllerAutoLogin : public brevont::domain::AutoLoginRepository
{
public:
    int canAutoLogin() const override { return type; }
    UserLoginParams lastUser() const override { return user; }
    int lastLoggedUid() const override { return uid; }
    void setAutoLoginType(int value) override { stored = value; }
    void disableAutoLogin() override { ++disabled; }

    int type = 0;
    UserLoginParams user;
    int uid = -1;
    int stored = -1;
    int disabled = 0;
};

// The kit's session is also the session controller's federated half, as in the program.
class PageControllerKit : public brevont::domain::FirebaseSessionRepository, public core::FederatedSession
{
public:
    bool isLoggedIn() const override { return loggedIn; }
    duzi::base::Reply<FirebaseSession>* refreshSession() override { return answer("refresh"); }
    void logout() override
    {
        calls << QStringLiteral("logout");
        loggedIn = false;
    }
    duzi::base::Reply<FirebaseSession>* loginWithGoogle(const QString&) override { return answer("google"); }
    duzi::base::Reply<FirebaseSession>* loginWithApple(const QString&, const QString&) override
    {
        return answer("apple");
    }
    duzi::base::Reply<FirebaseSession>* loginWithFacebook(const QString&) override
    {
        return answer("facebook");
    }
    duzi::base::Reply<FirebaseSession>* loginWithCustomToken(const QString&) override
    {
        return answer("custom");
    }
    QString displayName() const override { return QStringLiteral("Alice A"); }
    QString email() const override { return mail; }
    QString token() const override { return next.token; }
    LoginType loginType() const override { return type; }

    // The common end of refresh and all log-ins: notes the call, then gives a new reply holding
    // next. The value is set before finishLater(), so it is there when the reply ends, and ending
    // later gives the caller time to connect to the reply first. That is why tests run the event
    // loop for some milliseconds after a call.
    duzi::base::Reply<FirebaseSession>* answer(const char* call)
    {
        calls << QString::fromLatin1(call);
        auto* reply = new duzi::base::Reply<FirebaseSession>();
        reply->setValue(next);
        reply->finishLater();
        // loggedIn changes at once, not when the reply ends. An empty token leaves it as it was.
        if (!next.token.isEmpty())
            loggedIn = true;
        return reply;
    }

    QStringList calls;
    bool loggedIn = false;
    FirebaseSession next { std::nullopt, std::nullopt, QStringLiteral("kit-user"),
        QStringLiteral("id-token") };
    LoginType type = LoginType::Google;
    QString mail = QStringLiteral("alice@example.test");
};

// Sends nothing by itself: the tests play the service by emitting otpValidationFailed and
// otpCodeValidated. Calls are kept as a word and its argument, such as "validate 123456", so one
// list shows kind, value and order together.
class PageControllerCodes : public brevont::domain::OtpValidationRepository
{
public:
    void requestEmailOtp(const QString& email, brevont::domain::AuthFlow) override
    {
        calls << QStringLiteral("email ") + email;
    }
    void requestPhoneOtp(const QString& phone, brevont::domain::AuthFlow) override
    {
        calls << QStringLiteral("phone ") + phone;
    }
    QString phone() const override { return {}; }
    QString email() const override { return {}; }
    void enableTwoFactorAuthentication(const QString&) override { }
    void disableTwoFactorAuthentication(const QString&) override { }
    void validateCode(const QString& code, bool) override { calls << QStringLiteral("validate ") + code; }
    void resend2FA() override { calls << QStringLiteral("resend2FA"); }
    void reset() override { calls << QStringLiteral("reset"); }
    bool isCodeRequested() const override { return false; }
    bool isChallenge() const override { return false; }

    QStringList calls;
};

// A list in memory in place of the saved accounts. Tests fill list before build(), where an empty
// one means a first run. The lookups by user id are cut short with -1 or nothing.
class PageControllerUsers : public brevont::domain::ApplicationUsersRepository
{
public:
    void addUser(const UserLoginParams& user) override { list << user; }
    void clear() override { list.clear(); }
    QVector<int> userIds() const override { return {}; }
    QVector<UserLoginParams> users() const override { return list; }
    void setUserIdForNickname(const QString&, int) override { }
    int userIdForNickname(const QString&) const override { return -1; }
    QString nicknameForUserId(int) const override { return {}; }
    void setLastLoggedUid(int) override { }
    int lastLoggedUid() const override { return -1; }
    bool passwordsLoaded() const override { return loaded; }
    bool passwordsUnkept() const override { return unkept; }

    QVector<UserLoginParams> list;
    // By default the passwords count as loaded, so only the tests that set this to false make the
    // controller wait for passwordsReady.
    bool loaded = true;
    bool unkept = false;
};

// Takes any number as valid. The formatted results get a prefix of their own, "fmt " or "masked ",
// which tells from a shown text which conversion it went through.
class PageControllerPhones : public brevont::domain::PhoneValidationRepository
{
public:
    bool isValidPhoneNumber(const QString&) override { return true; }
    // Keeps digits only: "+1 555-0100" becomes "15550100", and a text without digits becomes
    // empty.
    QString normalize(const QString& number) override
    {
        QString digits;
        for (const QChar c : number) {
            if (c.isDigit())
                digits += c;
        }
        return digits;
    }
    QString toRegionalFormat(const QString& number) override { return QStringLiteral("fmt ") + number; }
    QString toRegionalFormatPart(const QString& number, const QString&) override { return number; }
    QString normalizedRegionalFormat(const QString& number) override
    {
        return QStringLiteral("masked ") + number;
    }
    QString numberIsoCode(const QString&) override { return QStringLiteral("us"); }
    QString numberWithoutCountryCode(const QString& number) override { return number; }
};

// Runs the page controller and the session controller over the fakes above. A test first fills the
// fakes, then calls build(), because the start page and the automatic log-in depend on what they
// hold by then. From there it emits signals of pages, session or fakes in the role of user and
// server, and reads the current page, the recorded gateway calls and the analytics events.
class PageControllerTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        gateway = std::make_shared<testsupport::RecordingServerGateway>();
        // Made first since it is one of the services Core publishes. kit goes in twice, here as
        // the federated half and below as the session repository, so both sides see one log-in
        // state.
        session = std::make_unique<core::SessionController>(&settings, nullptr, gateway, kit);
        core::Core::init();
        core::Core::Services services;
        services.sessionController = session.get();
        services.autoLoginRepository = autoLogin;
        services.firebaseSessionRepository = kit;
        services.otpValidationRepository = codes;
        services.applicationUsersRepository = users;
        services.phoneValidationRepository = phones;
        services.analytics = analytics;
        core::Core::instance()->publish(std::move(services));
    }

    void TearDown() override
    {
        // The controller goes before Core, so it doesn't outlive the published services; the
        // session controller, a member, lives on until the fixture itself ends.
        controller.reset();
        core::Core::destroy();
    }

    void build()
    {
        // make_unique runs before the assignment drops an earlier controller, so tests that build
        // in a loop reset the controller first; otherwise two would exist for a moment. The widget
        // is sized but not shown: tests that look at visibility or the focus show it themselves.
        controller = std::make_unique<ui::auth::AuthPageLoginController>(session.get());
        container = controller->widget(nullptr);
        container->resize(710, 500);
    }

    // The private part lets tests shorten timers, set the flow and call handlers directly. It
    // belongs to the current controller, so it has to be asked for again after each build().
    ui::auth::AuthPageLoginControllerPrivate* p()
    {
        return ui::auth::AuthPageLoginControllerPrivate::of(*controller);
    }

    QWidget* current() const { return container->findChild<QStackedWidget*>()->currentWidget(); }
    // The controller's page of that kind; pages are made on first use, so this makes it when missing.
    template <typename Page> Page* page()
    {
        using namespace ui::auth;
        auto* d = p();
        // if constexpr drops the branches for other pages at compile time; without it their
        // returns, of other pointer types, would not compile for this Page. Types not listed, such
        // as AuthPageLoginLoading, end in the search, which finds existing pages only and gives
        // null otherwise.
        if constexpr (std::is_same_v<Page, AuthPageOops>)
            return d->errorPage.get();
        else if constexpr (std::is_same_v<Page, AuthPageRegisterPhoneEmail>)
            return d->emailOrPhonePage.get();
        else if constexpr (std::is_same_v<Page, AuthPageOtpConfirmation>)
            return d->codePage.get();
        else if constexpr (std::is_same_v<Page, AuthPageLoginMethods>)
            return d->logInMethodsPage.get();
        else if constexpr (std::is_same_v<Page, AuthPagePasswordLogin>)
            return d->passwordPage.get();
        else if constexpr (std::is_same_v<Page, AuthPageRegisterMethods>)
            return d->signUpMethodsPage.get();
        else if constexpr (std::is_same_v<Page, AuthPageRegisterEmail>)
            return d->signUpEmailPage.get();
        else if constexpr (std::is_same_v<Page, AuthPageRegisterNickname>)
            return d->nicknamePage.get();
        else if constexpr (std::is_same_v<Page, AuthPageLoginEmptyState>)
            return d->notRegisteredPage.get();
        else
            return container->findChild<Page*>();
    }
    // Goes by the type of the page in front, so it makes no page, unlike page(), and is false when
    // there is none.
    template <typename Page> bool shows() const { return qobject_cast<Page*>(current()) != nullptr; }

    // Ids and names count up together: accounts(2) gives 1001 "user0" and 1002 "user1",
    // accounts(0) an empty list.
    QVector<QPair<int, QString>> accounts(int n) const
    {
        QVector<QPair<int, QString>> list;
        for (int i = 0; i < n; ++i)
            list.append({ 1001 + i, QStringLiteral("user%1").arg(i) });
        return list;
    }

    // Members are destroyed from the last to the first, so controller goes before session, and
    // session before settings, whose address it was given.
    testsupport::NullSessionSettings settings;
    std::shared_ptr<testsupport::RecordingServerGateway> gateway;
    std::unique_ptr<core::SessionController> session;
    std::shared_ptr<PageControllerAutoLogin> autoLogin = std::make_shared<PageControllerAutoLogin>();
    std::shared_ptr<PageControllerKit> kit = std::make_shared<PageControllerKit>();
    std::shared_ptr<PageControllerCodes> codes = std::make_shared<PageControllerCodes>();
    std::shared_ptr<PageControllerUsers> users = std::make_shared<PageControllerUsers>();
    std::shared_ptr<PageControllerPhones> phones = std::make_shared<PageControllerPhones>();
    QStringList events;
    std::shared_ptr<testsupport::RecordingAnalytics> analytics
        = std::make_shared<testsupport::RecordingAnalytics>(&events);
    std::unique_ptr<ui::auth::AuthPageLoginController> controller;
    QWidget* container = nullptr;
};

TEST_F(PageControllerTest, AFirstRunStartsOnSignUpAndTheWidgetIsBuiltOnce)
{
    // No account is saved here, so the sign-up way comes first; tests that need the log-in page
    // save one before building.
    build();
    EXPECT_TRUE(shows<ui::auth::AuthPageRegisterMethods>());
    EXPECT_EQ(p()->flow(), brevont::domain::AuthFlow::Registration);
    // Asking for the widget a second time has to give the same one and add no page, so the count
    // is taken before.
    const int pages = p()->stack->count();
    EXPECT_EQ(controller->widget(nullptr), container);
    EXPECT_EQ(p()->stack->count(), pages);
}

TEST_F(PageControllerTest, TheFlowSwitchShowsOnlyOnMethodAndEntryPages)
{
    users->list = { { QStringLiteral("alice"), QString(), false } };
    build();
    // isVisible() is false for everything below a hidden window, so without this flowVisible()
    // would say nothing about the page.
    container->show();
    const auto flowVisible = [this] { return p()->flowController->widget()->isVisible(); };
    EXPECT_TRUE(shows<ui::auth::AuthPageLoginMethods>());
    EXPECT_TRUE(flowVisible());
    p()->showErrorPage();
    EXPECT_FALSE(flowVisible());
    // Qt signals are public, so a test can emit them in place of the page and play a click on
    // Back.
    emit page<ui::auth::AuthPageOops>()->backRequested();
    EXPECT_TRUE(shows<ui::auth::AuthPageLoginMethods>());
    EXPECT_TRUE(flowVisible());
    emit page<ui::auth::AuthPageRegisterPhoneEmail>()->emailAccepted(QStringLiteral("a@b.test"));
    EXPECT_TRUE(shows<ui::auth::AuthPageOtpConfirmation>());
    EXPECT_FALSE(flowVisible());
    // The whole list is compared: one request for a code by e-mail, with an empty address after
    // "email ", and no other call.
    EXPECT_EQ(codes->calls, QStringList { QStringLiteral("email ") });
}

TEST_F(PageControllerTest, TheServiceAccountListDecidesTheNextStep)
{
    const struct
    {
        const char* name;
        int accounts;
        bool signUp;
        const char* expect; // "login", "chooser", "not-registered", "nickname"
    } rows[] = {
        { "one account logging in", 1, false, "login" },
        { "one account signing up", 1, true, "chooser" },
        { "two accounts", 2, false, "chooser" },
        { "none logging in", 0, false, "not-registered" },
    };
    // Each row plays the service's answer to a sign-in with a number of accounts. One account is
    // used straight away when logging in, but signing up shows the chooser even for a single one;
    // no account while logging in ends on the page for the not registered.
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        users->list = { { QStringLiteral("alice"), QString(), false } };
        build();
        if (row.signUp)
            p()->setFlow(brevont::domain::AuthFlow::Registration);
        // Drops what build() itself caused, so a log-in found below comes from the account list.
        gateway->calls.clear();
        emit session->firebaseUsersListLoaded(accounts(row.accounts), true, false);
        const QString expect = QString::fromLatin1(row.expect);
        // The search starts at window(), so it finds the chooser whether it hangs on the container
        // or on the window around it.
        auto* chooser = container->window()->findChild<ui::auth::ChooseUsernameWidget*>();
        if (expect == QLatin1String("login")) {
            EXPECT_TRUE(gateway->calls.contains(QStringLiteral("authFirebaseLogin")));
            EXPECT_EQ(chooser, nullptr);
        } else if (expect == QLatin1String("chooser")) {
            EXPECT_NE(chooser, nullptr);
            EXPECT_NE(container->findChild<QWidget*>(QStringLiteral("AuthChooserDimmer")), nullptr);
            EXPECT_TRUE(events.contains(QStringLiteral("selectNickPageOpened")));
            if (chooser)
                chooser->reject();
        } else {
            EXPECT_TRUE(shows<ui::auth::AuthPageLoginEmptyState>());
        }
        // Lets work queued by the answer or by reject() run while the controller still exists. The
        // events are cleared as well, or the chooser's event of one row would count for the next.
        QTest::qWait(1);
        controller.reset();
        events.clear();
    }
}

TEST_F(PageControllerTest, CodeValidationFailuresShowTheirTextsOnlyOnTheCodePage)
{
    users->list = { { QStringLiteral("alice"), QString(), false } };
    build();
    const QString invalid = QStringLiteral("Invalid code. Try again.");
    const struct
    {
        QString received;
        QString shown;
    } rows[] = {
        { QString(), invalid },
        { QStringLiteral("invalid_otp"), invalid },
        { QStringLiteral("The server requires a valid result"), invalid },
        { QStringLiteral("otp_expired"),
            QStringLiteral(
                "The code you entered has expired. Please click the resend button to get a new one.") },
        { QStringLiteral("Too many tries"), QStringLiteral("Too many tries") },
    };
    emit page<ui::auth::AuthPageRegisterPhoneEmail>()->emailAccepted(QStringLiteral("a@b.test"));
    auto* codePage = page<ui::auth::AuthPageOtpConfirmation>();
    // An empty reason, "invalid_otp" and the server's sentence on a valid result all read as an
    // invalid code, "otp_expired" has a text of its own, and a reason the controller doesn't know,
    // like "Too many tries", is shown as it came.
    for (const auto& row : rows) {
        SCOPED_TRACE(row.received.toStdString());
        emit codes->otpValidationFailed(row.received, std::nullopt, std::nullopt);
        const auto labels = container->window()->findChildren<QLabel*>();
        const bool found
            = std::any_of(labels.begin(), labels.end(), [&](QLabel* l) { return l->text() == row.shown; });
        EXPECT_TRUE(found);
    }
    // Hidden code page: nothing changes.
    p()->setCurrent(page<ui::auth::AuthPageLoginMethods>());
    codePage->setVerifying(true);
    emit codes->otpValidationFailed(QStringLiteral("invalid_otp"), std::nullopt, std::nullopt);
    EXPECT_TRUE(shows<ui::auth::AuthPageLoginMethods>());
}

// A code check whose answer never comes must not leave "Verifying..." and a disabled input for
// good: after the guard's time it counts as refused. An answer in time stops the guard.
TEST_F(PageControllerTest, AnUnansweredCodeCheckEndsAsAnInvalidCode)
{
    users->list = { { QStringLiteral("alice"), QString(), false } };
    build();
    container->show();
    emit page<ui::auth::AuthPageRegisterPhoneEmail>()->emailAccepted(QStringLiteral("a@b.test"));
    auto* codePage = page<ui::auth::AuthPageOtpConfirmation>();
    auto* input = codePage->findChild<ui::auth::SixDigitCodeWidget*>();
    ASSERT_NE(input, nullptr);
    // Asks for visibility too, since a hidden label can still hold the text of an earlier refusal.
    const auto invalidShown = [this] {
        const auto labels = container->window()->findChildren<QLabel*>();
        return std::any_of(labels.begin(), labels.end(),
            [](QLabel* l) { return l->text() == QStringLiteral("Invalid code. Try again.") && l->isVisible(); });
    };

    // Answered: the guard stops with the answer.
    emit codePage->codeAccepted(QStringLiteral("123456"));
    EXPECT_TRUE(p()->verifyingGuardTimer.isActive());
    EXPECT_FALSE(input->isEnabled());
    emit codes->otpValidationFailed(QStringLiteral("otp_expired"), std::nullopt, std::nullopt);
    EXPECT_FALSE(p()->verifyingGuardTimer.isActive());
    // A second round for the other kind of answer: an accepted code has to stop the guard just as
    // a refused one does.
    emit codePage->codeAccepted(QStringLiteral("123456"));
    emit codes->otpCodeValidated(brevont::domain::FirebaseCustomToken(QStringLiteral("custom-token")),
        brevont::domain::Email(QStringLiteral("a@b.test")));
    EXPECT_FALSE(p()->verifyingGuardTimer.isActive());

    // Unanswered: "Invalid code. Try again." and the input is usable again.
    p()->setCurrent(codePage);
    // Clears the error and the verifying state of the rounds before, so that what is seen next can
    // only come from the guard running out.
    codePage->hideError();
    codePage->setVerifying(false);
    // The guard isn't running here, so the new interval takes hold at its next start and the test
    // waits 10 ms instead of the real time.
    p()->verifyingGuardTimer.setInterval(10);
    emit codePage->codeAccepted(QStringLiteral("654321"));
    EXPECT_EQ(codes->calls.count(QStringLiteral("validate 654321")), 1);
    EXPECT_FALSE(input->isEnabled());
    QTRY_VERIFY_WITH_TIMEOUT(invalidShown(), 5000);
    EXPECT_TRUE(input->isEnabled());
}

TEST_F(PageControllerTest, ErrorThreeRetriesAFederatedUserThreeTimesThenShowsTheErrorPage)
{
    users->list = { { QStringLiteral("alice"), QString(), false } };
    build();
    // Both settings make it a federated case: the kit has a user whose token can be refreshed, and
    // the pending way is Google.
    kit->loggedIn = true;
    p()->setPendingLoginType(LoginType::Google);
    // Each refused token asks the kit for a fresh one, and the short wait lets that reply end
    // before the next refusal. Three refusals give three refreshes; the fourth, after the loop,
    // adds none and leads to the error page.
    for (int i = 0; i < 3; ++i) {
        emit session->loggingInFailed(LoginError::InvalidToken, QString());
        QTest::qWait(5);
    }
    EXPECT_EQ(kit->calls.count(QStringLiteral("refresh")), 3);
    EXPECT_FALSE(shows<ui::auth::AuthPageOops>());
    emit session->loggingInFailed(LoginError::InvalidToken, QString());
    QTest::qWait(5);
    EXPECT_EQ(kit->calls.count(QStringLiteral("refresh")), 3);
    EXPECT_TRUE(shows<ui::auth::AuthPageOops>());
    // Four refusals were sent, so this expects at least one switching off of the automatic log-in
    // for each.
    EXPECT_GE(autoLogin->disabled, 4);
}

TEST_F(PageControllerTest, PasswordFailuresStayOnThePasswordPage)
{
    const struct
    {
        LoginError error;
        QString message;
        bool keepsPassword;
        bool errorPage;
    } rows[] = {
        { LoginError::WrongCredentials, QString(), false, false },
        { LoginError::InvalidToken, QString(), true, false },
        { LoginError::ServerMessage, QStringLiteral("Your account is under review."), true, true },
    };
    // A wrong password and a refused token leave the user on the password page, where the
    // federated sign-in of the test above retries; a message from the server goes to the error
    // page instead. errorPage decides both page checks, so exactly one of the two pages is
    // expected.
    for (const auto& row : rows) {
        users->list = { { QStringLiteral("alice"), QString(), false } };
        build();
        emit page<ui::auth::AuthPagePasswordLogin>()->loginRequested(
            { QStringLiteral("alice"), QStringLiteral("pw"), true });
        EXPECT_TRUE(gateway->calls.contains(QStringLiteral("initSession")));
        emit session->loggingInFailed(row.error, row.message);
        QTest::qWait(5);
        EXPECT_EQ(shows<ui::auth::AuthPageOops>(), row.errorPage);
        EXPECT_EQ(shows<ui::auth::AuthPagePasswordLogin>(), !row.errorPage);
        controller.reset();
    }
}

TEST_F(PageControllerTest, TheStoredAutoLoginTypeFollowsTheWayOfTheLogIn)
{
    users->list = { { QStringLiteral("alice"), QString(), false } };
    build();
    emit session->loggedIn(false, QStringLiteral("alice"));
    // The session controller's own type is nickname and password until a federated log-in.
    EXPECT_EQ(autoLogin->stored, 1);
}

TEST_F(PageControllerTest, AUserStartedGoogleSignInAsksTheServiceEvenWithTheFederatedAutoLoginStored)
{
    users->list = { { QStringLiteral("alice"), QString(), false } };
    build();
    // Set after build(), so no automatic log-in starts from it. The stored uid would allow
    // authFirebaseLogin for 1001 without asking; a sign-in the user starts has to ask the service
    // through authFirebaseValidation instead.
    autoLogin->type = 2;
    autoLogin->uid = 1001;
    p()->onProviderAuthenticated(LoginType::Google, QStringLiteral("g-token"), QByteArray());
    QTRY_VERIFY_WITH_TIMEOUT(gateway->calls.contains(QStringLiteral("authFirebaseValidation")), 2000);
    EXPECT_FALSE(gateway->calls.contains(QStringLiteral("authFirebaseLogin")));
}

TEST_F(PageControllerTest, ConnectingTimesOutWithTheTroubleTextAndRetry)
{
    build();
    // Has to be set before showConnectingPage(), which starts the timer; 20 ms keeps the test
    // short.
    p()->connectTimeoutTimer.setInterval(20);
    p()->showConnectingPage();
    EXPECT_TRUE(shows<ui::auth::AuthPageLoginLoading>());
    QTRY_VERIFY_WITH_TIMEOUT(!p()->connectTimeoutTimer.isActive(), 2000);
    EXPECT_FALSE(p()->connectingTextTimer.isActive());
    const auto labels = container->findChildren<diduda::PlainText*>();
    EXPECT_TRUE(std::any_of(labels.begin(), labels.end(), [](diduda::PlainText* l) {
        return l->text() == QLatin1String("Having trouble connecting to Brevont...");
    }));
}

TEST_F(PageControllerTest, OnlyTheLastTrackedPageWithinASecondIsReported)
{
    users->list = { { QStringLiteral("alice"), QString(), false } };
    build();
    container->show();
    // Shortens the delay from the second in the test's name. The three changes below follow one
    // another without an event loop between them, so all fall within it.
    p()->pageShownCall.setDelay(50);
    // Drops what building and showing recorded. The exact comparison at the end then demands a
    // single event, the one of the last page.
    events.clear();
    p()->setCurrent(page<ui::auth::AuthPageRegisterMethods>());
    p()->setCurrent(page<ui::auth::AuthPagePasswordLogin>());
    p()->setCurrent(page<ui::auth::AuthPageLoginMethods>());
    ASSERT_TRUE(QTest::qWaitFor([&] { return !events.isEmpty(); }, 10000));
    EXPECT_EQ(events, QStringList { QStringLiteral("logInMethodsPageOpened") });
}

TEST_F(PageControllerTest, ALogOutForMaintenanceKeepsThePagesOnTheNextLogIn)
{
    users->list = { { QStringLiteral("alice"), QString(), false } };
    build();
    p()->setCurrent(page<ui::auth::AuthPagePasswordLogin>());
    emit session->loggedOut(LogoutReason::ServerMaintenance, QString());
    emit session->loggedIn(false, QStringLiteral("alice"));
    EXPECT_TRUE(shows<ui::auth::AuthPagePasswordLogin>());
}

TEST_F(PageControllerTest, BackFromTheCodePageReturnsToTheEntryPageOrToSignUp)
{
    const struct
    {
        bool signUp;
        bool entryPage;
    } rows[] = { { false, true }, { true, false } };
    // The flow alone decides: back from the code leads to the e-mail or phone page when logging
    // in, but to the sign-up methods when registering, though the code was asked for in the same
    // way in both rows.
    for (const auto& row : rows) {
        users->list = { { QStringLiteral("alice"), QString(), false } };
        build();
        if (row.signUp)
            p()->setFlow(brevont::domain::AuthFlow::Registration);
        emit page<ui::auth::AuthPageRegisterPhoneEmail>()->emailAccepted(QStringLiteral("a@b.test"));
        emit page<ui::auth::AuthPageOtpConfirmation>()->backRequested();
        EXPECT_EQ(shows<ui::auth::AuthPageRegisterPhoneEmail>(), row.entryPage);
        EXPECT_EQ(shows<ui::auth::AuthPageRegisterMethods>(), !row.entryPage);
        controller.reset();
    }
}

} // namespace

namespace {

TEST_F(PageControllerTest, TheAutomaticLogInTakesTheStoredWay)
{
    const struct
    {
        const char* name;
        int type;
        bool remembered;
        bool kitUser;
        QString request; // the gateway call, or empty
    } rows[] = {
        { "saved password", 1, true, false, QStringLiteral("initSession") },
        { "saved account without password", 1, false, false, QString() },
        { "federated with a kit user", 2, false, true, QStringLiteral("authFirebaseLogin") },
        { "federated without a kit user", 2, false, false, QString() },
        { "none", 0, false, false, QString() },
    };
    // Type 1 starts a log-in only for a remembered account. Its password is "pw" in each row, so
    // in the second row it is the missing flag and not an empty password that stops it. Type 2
    // starts one only with a user in the kit, and type 0 starts none.
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        users->list = { { QStringLiteral("alice"), QStringLiteral("pw"), row.remembered } };
        // All of this has to be set before build(), since the automatic log-in starts from there
        // without any further call of the test.
        autoLogin->type = row.type;
        autoLogin->user = users->list.first();
        autoLogin->uid = 1001;
        kit->loggedIn = row.kitUser;
        gateway->calls.clear();
        build();
        if (row.request.isEmpty()) {
            QTest::qWait(10); // nothing may start: only a wait shows that
            EXPECT_FALSE(gateway->calls.contains(QStringLiteral("initSession")));
            EXPECT_FALSE(gateway->calls.contains(QStringLiteral("authFirebaseLogin")));
            EXPECT_TRUE(shows<ui::auth::AuthPageLoginMethods>());
        } else {
            EXPECT_TRUE(QTest::qWaitFor([&] { return gateway->calls.contains(row.request); }, 10000))
                << gateway->calls.join(',').toStdString();
        }
        controller.reset();
    }
}

TEST_F(PageControllerTest, TheAutomaticLogInWithASavedPasswordWaitsForTheKeyring)
{
    users->list = { { QStringLiteral("alice"), QString(), true } };
    // The account is remembered but its password hasn't arrived: with loaded false the controller
    // has to wait for passwordsReady rather than log in with an empty password.
    users->loaded = false;
    autoLogin->type = 1;
    autoLogin->user = users->list.first();
    autoLogin->uid = 1001;
    build();
    QTest::qWait(10); // nothing may start before the keyring answers: only a wait shows that
    EXPECT_FALSE(gateway->calls.contains(QStringLiteral("initSession")));
    EXPECT_FALSE(shows<ui::auth::AuthPageLoginMethods>());

    users->list.first().password = QStringLiteral("pw");
    // user is a copy, so the password put into the list has to be copied over again. Both are in
    // place before the signal, as a handler may read them while it is emitted.
    autoLogin->user = users->list.first();
    users->loaded = true;
    emit users->passwordsReady();
    EXPECT_TRUE(
        QTest::qWaitFor([&] { return gateway->calls.contains(QStringLiteral("initSession")); }, 10000));
    // Exactly once, counted again after a second signal: the wait for the passwords has to be used
    // up by the first.
    EXPECT_EQ(gateway->calls.count(QStringLiteral("initSession")), 1)
        << gateway->calls.join(',').toStdString();
    // A later answer of the keyring starts nothing more.
    emit users->passwordsReady();
    QTest::qWait(10); // nothing more may start: only a wait shows that
    EXPECT_EQ(gateway->calls.count(QStringLiteral("initSession")), 1);
}

TEST_F(PageControllerTest, AKeyringThatGaveNothingBackLeavesThePasswordToTheUser)
{
    users->list = { { QStringLiteral("alice"), QString(), true } };
    users->loaded = false;
    autoLogin->type = 1;
    autoLogin->user = users->list.first();
    autoLogin->uid = 1001;
    build();
    users->loaded = true;
    // Loaded and unkept at once: the keyring has answered, but the password is still empty. The
    // flags are set before the signals, so handlers that ask back get the new state.
    users->unkept = true;
    emit users->passwordsNotKept();
    emit users->passwordsReady();
    ASSERT_TRUE(QTest::qWaitFor([&] { return shows<ui::auth::AuthPagePasswordLogin>(); }, 5000));
    QTest::qWait(10); // no log-in with an empty password may start: only a wait shows that
    EXPECT_FALSE(gateway->calls.contains(QStringLiteral("initSession")))
        << gateway->calls.join(',').toStdString();

    // The password typed in signs in as ever.
    emit page<ui::auth::AuthPagePasswordLogin>()->loginRequested(
        { QStringLiteral("alice"), QStringLiteral("pw"), true });
    EXPECT_TRUE(
        QTest::qWaitFor([&] { return gateway->calls.contains(QStringLiteral("initSession")); }, 10000));
}

} // namespace

namespace {

TEST_F(PageControllerTest, NoSpinnerKeepsItsAnimationAfterTheLogInAndAllGetItBackAfterALogOut)
{
    users->list = { { QStringLiteral("alice"), QString(), false } };
    build();
    const auto animated = [this] {
        int n = 0;
        for (auto* player : container->findChildren<diduda::animation::AnimationPlayer*>())
            n += player->hasValidAnimation() ? 1 : 0;
        return n;
    };
    // Only the connecting page exists until another page with a spinner is first needed.
    EXPECT_EQ(animated(), 1);
    // Called only to make the pages: each brings one spinner, so with the connecting page there
    // are three.
    page<ui::auth::AuthPageRegisterNickname>();
    page<ui::auth::AuthPageOtpConfirmation>();
    EXPECT_EQ(animated(), 3);
    emit session->loggedIn(false, QStringLiteral("alice"));
    EXPECT_EQ(animated(), 0);
    // A page first made while the main window is up has no animation either.
    page<ui::auth::AuthPageRegisterEmail>();
    EXPECT_EQ(animated(), 0);
    emit session->loggedOut(LogoutReason::ServerDisconnect, QString());
    // One each for the connecting, nickname, code and e-mail pages, so the page first made after
    // the log-in gets its animation now as well.
    EXPECT_EQ(animated(), 4);
}

} // namespace

namespace {

// Pictures of what the controller puts together (./dev shots): the account choosers over the
// dimmed pages, and the error and connecting pages with the controller's texts.
class PageControllerShots : public PageControllerTest
{
protected:
    void SetUp() override
    {
        // Fixed metrics and the bundled fonts come before the base SetUp, so whatever it and
        // build() make is laid out with them.
        overrideDisplayMetrics(96, 96, 1.0);
        testsupport::registerBundledFonts();
        PageControllerTest::SetUp();
    }

    void TearDown() override
    {
        // The reverse of SetUp: the controller goes while the fixed metrics still hold, and only
        // then are they given back.
        PageControllerTest::TearDown();
        resetDisplayMetrics();
    }

    // The controller's pages inside the sign-in widget, as the sign-in window shows them.
    ui::auth::AuthWidget* host()
    {
        build();
        auto* widget = new ui::auth::AuthWidget(container, new QWidget);
        widget->setPage(0);
        widget->resize(710, 500);
        widget->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(widget));
        return widget;
    }

    void shoot(QWidget* widget, const char* name)
    {
        QTest::qWait(400);
        EXPECT_FALSE(testsupport::saveShot(widget, QString::fromLatin1(name)).isEmpty());
    }
};

TEST_F(PageControllerShots, ChoosersOverTheDimmedPagesAndTheControllersTexts)
{
    users->list = { { QStringLiteral("alice"), QString(), false } };
    std::unique_ptr<ui::auth::AuthWidget> widget(host());
    emit session->firebaseUsersListLoaded(
        { { 1001, QStringLiteral("alice") }, { 1002, QStringLiteral("bob") } }, true, false);
    shoot(widget.get(), "controller-login-chooser");
    auto* chooser = widget->findChild<ui::auth::ChooseUsernameWidget*>();
    ASSERT_NE(chooser, nullptr);
    chooser->reject();
    QTest::qWait(300);

    p()->setPendingLoginType(LoginType::Google);
    p()->setFlow(brevont::domain::AuthFlow::Registration);
    emit session->firebaseUsersListLoaded({ { 1002, QStringLiteral("bob") } }, false, false);
    shoot(widget.get(), "controller-signup-chooser-limit");
    if (auto* limit = widget->findChild<ui::auth::ChooseUsernameWidget*>())
        limit->reject();
    QTest::qWait(300);

    p()->showErrorPage();
    shoot(widget.get(), "controller-error-page");
    p()->connectTimeoutTimer.setInterval(10);
    p()->showConnectingPage();
    // Longer than the 10 ms just set, so the connecting page has already turned to its trouble
    // text.
    QTest::qWait(100);
    shoot(widget.get(), "controller-connecting-trouble");
    // Without release() the widget would be deleted at the end of this scope, while the controller
    // whose container it holds is still there; deleteLater() leaves it to the event loop.
    widget.release()->deleteLater();
}

// The same screens with every text half as long again, and in a right-to-left language: texts the
// controller sets must fit, wrap or fade, and rows mirror.
TEST_F(PageControllerShots, TheControllersScreensInALongAndARightToLeftLanguage)
{
    using testsupport::PseudoTranslator;
    for (const PseudoTranslator::Mode mode : { PseudoTranslator::Long, PseudoTranslator::RightToLeft }) {
        const std::string suffix = mode == PseudoTranslator::Long ? "-long" : "-rtl";
        SCOPED_TRACE(suffix);
        PseudoTranslator translator(mode);
        QCoreApplication::installTranslator(&translator);
        // Lets the change of language and direction reach the application before host() builds any
        // page.
        QCoreApplication::processEvents();
        EXPECT_EQ(QApplication::layoutDirection(),
            mode == PseudoTranslator::Long ? Qt::LeftToRight : Qt::RightToLeft);
        users->list = { { QStringLiteral("alice"), QString(), false } };
        std::unique_ptr<ui::auth::AuthWidget> widget(host());
        emit session->firebaseUsersListLoaded(
            { { 1001, QStringLiteral("alice") }, { 1002, QStringLiteral("bob") } }, true, false);
        // The joined string is a temporary that lives to the end of this statement, long enough
        // for shoot(), which copies the name.
        shoot(widget.get(), ("controller-login-chooser" + suffix).c_str());
        if (auto* chooser = widget->findChild<ui::auth::ChooseUsernameWidget*>())
            chooser->reject();
        QTest::qWait(300);

        p()->setPendingLoginType(LoginType::Google);
        p()->setFlow(brevont::domain::AuthFlow::Registration);
        emit session->firebaseUsersListLoaded({ { 1002, QStringLiteral("bob") } }, false, false);
        shoot(widget.get(), ("controller-signup-chooser-limit" + suffix).c_str());
        if (auto* limit = widget->findChild<ui::auth::ChooseUsernameWidget*>())
            limit->reject();
        QTest::qWait(300);

        p()->setFlow(brevont::domain::AuthFlow::Login);
        emit page<ui::auth::AuthPagePasswordLogin>()->loginRequested(
            { QStringLiteral("alice"), QStringLiteral("pw"), true });
        emit session->loggingInFailed(LoginError::WrongCredentials, QString());
        shoot(widget.get(), ("controller-wrong-password" + suffix).c_str());

        p()->showErrorPage();
        shoot(widget.get(), ("controller-error-page" + suffix).c_str());
        p()->connectTimeoutTimer.setInterval(10);
        p()->showConnectingPage();
        QTest::qWait(100);
        shoot(widget.get(), ("controller-connecting-trouble" + suffix).c_str());

        // The controller goes first, then the widget that holds its container, and the translator
        // last, so nothing of this pass is left when the next one changes the language again.
        controller.reset();
        widget.reset();
        QCoreApplication::removeTranslator(&translator);
        QCoreApplication::processEvents();
    }
    // Makes sure the right-to-left pass has not left its direction to the tests that follow.
    EXPECT_EQ(QApplication::layoutDirection(), Qt::LeftToRight);
}

} // namespace

namespace {

TEST_F(PageControllerTest, NicknameRulesDecideWhetherTheServiceIsAsked)
{
    users->list = { { QStringLiteral("alice"), QString(), false } };
    build();
    const struct
    {
        QString nickname;
        bool asks;
    } rows[] = {
        { QStringLiteral("Mike"), false },
        { QStringLiteral("Mikey"), true },
        { QStringLiteral("a.bcd"), false },
        { QStringLiteral("ab cd_-e"), true },
        { QString(31, QLatin1Char('a')), false },
    };
    // Four letters are too few and five enough, 31 are too many, a dot is refused, while space,
    // underscore and hyphen pass. A name that passes only starts the one-second timer, so no row
    // may call it available yet.
    for (const auto& row : rows) {
        SCOPED_TRACE(row.nickname.toStdString());
        p()->onNicknameChanged(row.nickname);
        EXPECT_EQ(p()->nicknameCheckTimer.isActive(), row.asks);
        EXPECT_EQ(p()->nicknameCheckTimer.interval(), 1000);
        EXPECT_FALSE(p()->nicknameAvailable);
    }
    // The suggestion typed exactly is available at once; in another case it is asked about again.
    p()->nicknameCheckTimer.stop();
    p()->suggestedNickname = QStringLiteral("Mikey2024");
    p()->onNicknameChanged(QStringLiteral("Mikey2024"));
    EXPECT_TRUE(p()->nicknameAvailable);
    EXPECT_FALSE(p()->nicknameCheckTimer.isActive());
    // Differs from the suggestion in one letter's case, which is enough to take the availability
    // back and start the timer again.
    p()->onNicknameChanged(QStringLiteral("mikey2024"));
    EXPECT_FALSE(p()->nicknameAvailable);
    EXPECT_TRUE(p()->nicknameCheckTimer.isActive());
}

TEST_F(PageControllerTest, AnEmailRequiredSignUpAsksForItBeforeRegistering)
{
    users->list = { { QStringLiteral("alice"), QString(), false } };
    build();
    // With this flag, accepting the nickname only stores it, trimmed from "  Newcomer7 " to
    // "Newcomer7", and opens the e-mail page; the registration goes out once the address is
    // accepted too.
    p()->emailRequired = true;
    p()->onNicknameAccepted(QStringLiteral("  Newcomer7 "));
    EXPECT_EQ(p()->signUpNickname, QStringLiteral("Newcomer7"));
    EXPECT_TRUE(shows<ui::auth::AuthPageRegisterEmail>());
    EXPECT_FALSE(gateway->calls.contains(QStringLiteral("authFirebaseRegistration")));
    p()->onSignUpEmailAccepted(QStringLiteral("me@example.test"));
    EXPECT_TRUE(gateway->calls.contains(QStringLiteral("authFirebaseRegistration")));
}

TEST_F(PageControllerTest, RegistrationFailuresStayWhereTheUserIs)
{
    using Error = brevont::domain::OtlTokenForFirebaseTokenError;
    const struct
    {
        const char* name;
        bool onEmailPage;
        Error error;
        const char* page; // where the user ends
    } rows[] = {
        { "nickname page", false, Error::Failed, "nickname" },
        { "e-mail page, code 2493", true, Error::ServerCode2493, "email" },
        { "e-mail page, other", true, Error::Failed, "nickname" },
    };
    // On the e-mail page code 2493 keeps the user there, while another error goes back to the
    // nickname page, where the name can be changed. A failure on the nickname page itself stays on
    // it.
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        users->list = { { QStringLiteral("alice"), QString(), false } };
        build();
        // Both sides are cast to QWidget* because the conditional needs one common type for the
        // two page classes.
        p()->setCurrent(row.onEmailPage ? static_cast<QWidget*>(page<ui::auth::AuthPageRegisterEmail>())
                                        : static_cast<QWidget*>(page<ui::auth::AuthPageRegisterNickname>()));
        emit session->loginWithFirebaseFailed(QStringLiteral("This nickname is already taken"), row.error);
        if (QLatin1String(row.page) == QLatin1String("email")) {
            EXPECT_TRUE(QTest::qWaitFor([&] { return shows<ui::auth::AuthPageRegisterEmail>(); }, 10000));
        } else {
            EXPECT_TRUE(QTest::qWaitFor([&] { return shows<ui::auth::AuthPageRegisterNickname>(); }, 10000));
        }
        controller.reset();
    }
    // Elsewhere: the error page, and the federated user is dropped.
    build();
    // A signed-in kit user, so there is one to drop: outside the two registration pages a failure
    // has to log the kit out as well.
    kit->loggedIn = true;
    emit session->loginWithFirebaseFailed(QStringLiteral("x"), Error::Failed);
    EXPECT_TRUE(shows<ui::auth::AuthPageOops>());
    EXPECT_TRUE(kit->calls.contains(QStringLiteral("logout")));
}

// A user without a mouse on a fresh profile: Tab walks the sign-up page's buttons top to bottom with
// the ring on each, Space on the flow switch turns to the log-in page, Return on the nickname way
// opens the nickname form, and the form signs in from the keys alone.
TEST_F(PageControllerTest, AFirstRunSignsInFromTheKeyboardAlone)
{
    build();
    container->show();
    // Qt gives key focus only within the active window, so without activation focusWidget() could
    // stay null and the walk would prove nothing.
    container->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(container));
    const auto focusedName = [] {
        QWidget* focused = QApplication::focusWidget();
        return focused ? focused->accessibleName() : QStringLiteral("(none)");
    };
    // True when the focused widget has a visible FocusFrame as a direct child; a ring deeper down
    // belongs to some other widget and doesn't count.
    const auto ringed = [] {
        QWidget* focused = QApplication::focusWidget();
        auto* ring = focused ? focused->findChild<diduda::FocusFrame*>(QString(), Qt::FindDirectChildrenOnly)
                             : nullptr;
        return ring && ring->isVisible();
    };
    const auto tabTo = [&](const QString& name) {
        // Looks before each key, so nothing is pressed when the focus is already there. Twelve
        // keys are the limit, and one stop without a ring ends the walk as a failure.
        for (int i = 0; i < 12 && focusedName() != name; ++i) {
            QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : container, Qt::Key_Tab);
            if (!ringed())
                return false;
        }
        return focusedName() == name;
    };

    QStringList walk;
    // Six keys for five stops: the four buttons, the flow switch, then the first button again,
    // which proves that the order closes into a circle.
    for (int i = 0; i < 6; ++i) {
        QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : container, Qt::Key_Tab);
        EXPECT_TRUE(ringed()) << focusedName().toStdString();
        walk << focusedName();
    }
    const QStringList column = { QStringLiteral("Continue With Google (Button)"),
        QStringLiteral("Continue With Facebook (Button)"), QStringLiteral("Continue With Apple (Button)"),
        QStringLiteral("Sign up with Email (Button)") };
    // Top to bottom, the flow switch under the page last, then round again.
    const QStringList round
        = column + QStringList { QStringLiteral("Already have an account? Log in (Button)"), column.first() };
    EXPECT_EQ(walk.join(QLatin1Char(',')).toStdString(), round.join(QLatin1Char(',')).toStdString());

    ASSERT_TRUE(tabTo(QStringLiteral("Already have an account? Log in (Button)")));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    ASSERT_TRUE(shows<ui::auth::AuthPageLoginMethods>());
    // The page has changed under the focus, so this key checks that the order starts again at the
    // new page's first button.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(focusedName(), QStringLiteral("Continue With Google (Button)"));
    ASSERT_TRUE(tabTo(QStringLiteral("Log in with Nickname (Button)")));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    ASSERT_TRUE(shows<ui::auth::AuthPagePasswordLogin>());

    // The form puts the focus into its first field itself.
    QTRY_VERIFY(QApplication::focusWidget() && current()->isAncestorOf(QApplication::focusWidget()));
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("alice"));
    // The first Return moves from the nickname to the password field, the second sends the form,
    // so the gateway has to be asked exactly once.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("secret"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_EQ(gateway->calls.count(QStringLiteral("initSession")), 1) << gateway->calls.join(',').toStdString();
}

// Tab from the focus until the focused widget has that accessible name; at most 16 keys.
bool pageControllerTabTo(QWidget* window, const QString& name)
{
    // Looks before each key, so the last look after the loop covers where the sixteenth key led.
    // Without any focus the key goes to the window, which starts the walk. Unlike tabTo above it
    // doesn't ask for the ring.
    for (int i = 0; i < 16; ++i) {
        QWidget* focused = QApplication::focusWidget();
        if (focused && focused->accessibleName() == name)
            return true;
        QTest::keyClick(focused ? focused : window, Qt::Key_Tab);
    }
    return QApplication::focusWidget() && QApplication::focusWidget()->accessibleName() == name;
}

// Two saved accounts, the second the one signed in last: the nickname form, reached with the keys,
// offers that one with its password, and Return signs in with it.
TEST_F(PageControllerTest, TheLogInFormOffersTheAccountSignedInLast)
{
    users->list = { { QStringLiteral("alice"), QStringLiteral("a1"), true },
        { QStringLiteral("bob"), QStringLiteral("b2"), true } };
    // type stays 0, so nobody is signed in automatically and the page of the ways comes up; user
    // and uid only name the last account.
    autoLogin->user = users->list.last();
    autoLogin->uid = 1002;
    build();
    container->show();
    container->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(container));
    QTRY_VERIFY(shows<ui::auth::AuthPageLoginMethods>());
    ASSERT_TRUE(pageControllerTabTo(container, QStringLiteral("Log in with Nickname (Button)")));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    ASSERT_TRUE(shows<ui::auth::AuthPagePasswordLogin>());

    auto* nickname = current()->findChild<diduda::ComboBox*>(QStringLiteral("LoginNicknameLineEdit"));
    auto* password = current()->findChild<QLineEdit*>(QStringLiteral("LoginPasswordLineEdit"));
    ASSERT_TRUE(nickname && password);
    EXPECT_EQ(nickname->currentText(), QStringLiteral("bob"));
    EXPECT_EQ(password->text(), QStringLiteral("b2"));
    QTRY_VERIFY(QApplication::focusWidget() && current()->isAncestorOf(QApplication::focusWidget()));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_EQ(gateway->calls.count(QStringLiteral("initSession")), 1)
        << gateway->calls.join(',').toStdString();
}

// The account used last is offered also when it is not the first saved one and the first has no
// password kept, before and after the remembered passwords arrive from the keyring.
TEST_F(PageControllerTest, TheLogInFormOffersTheLastAccountAfterANewOneWithoutPassword)
{
    users->list = { { QStringLiteral("newbie"), QString(), false },
        { QStringLiteral("alice"), QString(), true } };
    users->loaded = false;
    autoLogin->user = users->list.last();
    autoLogin->uid = 1001;
    build();
    container->show();
    container->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(container));
    QTRY_VERIFY(shows<ui::auth::AuthPageLoginMethods>());
    ASSERT_TRUE(pageControllerTabTo(container, QStringLiteral("Log in with Nickname (Button)")));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    ASSERT_TRUE(shows<ui::auth::AuthPagePasswordLogin>());
    auto* nickname = current()->findChild<diduda::ComboBox*>(QStringLiteral("LoginNicknameLineEdit"));
    auto* password = current()->findChild<QLineEdit*>(QStringLiteral("LoginPasswordLineEdit"));
    ASSERT_TRUE(nickname && password);
    // The keyring hasn't answered yet, but the name is known already: the second account, not the
    // first.
    EXPECT_EQ(nickname->currentText(), QStringLiteral("alice"));

    // Only the list gets the password; autoLogin->user is an older copy without one, so the "a1"
    // seen in the field has to come from the list.
    users->list.last().password = QStringLiteral("a1");
    users->loaded = true;
    emit users->passwordsReady();
    QCoreApplication::processEvents();
    EXPECT_EQ(nickname->currentText(), QStringLiteral("alice"));
    EXPECT_EQ(password->text(), QStringLiteral("a1"));
}

// With the age box still open, the tick comes once typing pauses, the focus still in the field;
// Next waits for the box, which Tab and Space tick, and Return on Next goes on.
TEST_F(PageControllerTest, TheNicknameTickComesWhenTypingPauses)
{
    users->list = { { QStringLiteral("alice"), QString(), false } };
    build();
    container->show();
    container->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(container));
    p()->startNicknameSignUp(false);
    QTRY_VERIFY(shows<ui::auth::AuthPageRegisterNickname>());
    // Where the data-protection rules apply; here no service answers the question.
    page<ui::auth::AuthPageRegisterNickname>()->setAgreementsVisible(true);
    auto* tick = current()->findChild<QWidget*>(QStringLiteral("NicknameSignUp_ValidTick"));
    auto* next = current()->findChild<diduda::FlatButton*>(QStringLiteral("NicknameSignUp_NextButton"));
    ASSERT_TRUE(tick && next);
    QTRY_VERIFY(QApplication::focusWidget() && current()->isAncestorOf(QApplication::focusWidget()));
    QWidget* field = QApplication::focusWidget();

    QTest::keyClicks(field, QStringLiteral("Newcomer7"));
    // Read right after the keys, before the one-second pause of the nickname check can have run
    // out.
    EXPECT_FALSE(tick->isVisible()) << "not before the pause";
    QTRY_VERIFY_WITH_TIMEOUT(tick->isVisible(), 5000);
    EXPECT_EQ(QApplication::focusWidget(), field);
    EXPECT_FALSE(next->isEnabled());

    ASSERT_TRUE(pageControllerTabTo(container, QStringLiteral("Age accepted (Checkbox)")));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    EXPECT_TRUE(next->isEnabled());
    EXPECT_TRUE(tick->isVisible());
    ASSERT_TRUE(pageControllerTabTo(container, QStringLiteral("Next (Button)")));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_EQ(p()->signUpNickname, QStringLiteral("Newcomer7"));
}

} // namespace
