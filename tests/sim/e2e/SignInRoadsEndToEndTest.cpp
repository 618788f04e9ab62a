// The sign-in window's roads end to end: the real sign-in widget controller, page controller and
// sign-in services against the simulated service. Each row types and clicks on the pages by their
// object and accessible names, then checks the requests the service saw, in order, and where the
// road ended.

#include "tests/sim/e2e/EndToEndFixture.h"

#include "core/Core.h"
#include "core/events/Bus.h"
#include "core/events/SignInEvents.h"
#include "core/router/BootstrapObserver.h"
#include "core/router/Router.h"
#include "core/session/SessionController.h"
#include "core/session/SessionState.h"
#include "core/session/SettingsRepositorySessionSettings.h"
#include "core/web/WebServices.h"
#include "data/auth/AppleAuthProvider.h"
#include "data/auth/FacebookAuthProvider.h"
#include "data/auth/GoogleAuthProvider.h"
#include "data/config/LocalConfigFileDetector.h"
#include "data/gateway/BvlibGateway.h"
#include "data/session/ApplicationUsersRepositoryImpl.h"
#include "data/session/AutoLoginRepositoryImpl.h"
#include "data/session/FirebaseSessionRepositoryImpl.h"
#include "data/session/OtpValidationRepositoryImpl.h"
#include "data/session/PhoneValidationRepositoryJs.h"
#include "data/settings/PasswordStore.h"
#include "data/settings/SecretAccounts.h"
#include "data/settings/SettingsGatewayQt.h"
#include "data/settings/SettingsRepositoryImpl.h"
#include "domain/config/ConfigSettings.h"
#include "domain/config/LocalConfigSource.h"
#include "duzi/base/Reply.h"
#include "http_server/HttpServer.h"
#include "platform/authkit/Auth.h"
#include "sim/core/AuthKitService.h"
#include "sim/core/OAuthRoutes.h"
#include "sim/core/Recorder.h"
#include "sim/core/SimService.h"
#include "support/NullSettingsRepository.h"
#include "support/QtPrinters.h"
#include "support/RecordingAnalytics.h"
#include "support/UrlOpenRecorder.h"
#include "tests/core/session/FakeSessionSettings.h"
#include "ui/auth/AuthFlowWidget.h"
#include "ui/auth/AuthPageLoginEmptyState.h"
#include "ui/auth/AuthPageLoginMethods.h"
#include "ui/auth/AuthPageOops.h"
#include "ui/auth/AuthPageOtpConfirmation.h"
#include "ui/devconsole/DeveloperPanelSwitch.h"
#include "ui/helpers/Dpi.h"
#include "ui/auth/AuthPagePasswordLogin.h"
#include "ui/auth/AuthPageRegisterEmail.h"
#include "ui/auth/AuthPageRegisterMethods.h"
#include "ui/auth/AuthPageRegisterNickname.h"
#include "ui/auth/AuthWidget.h"
#include "ui/auth/AuthWidgetController.h"
#include "ui/auth/ChooseUsernameWidget.h"
#include "ui/auth/OfflineServerWidget.h"
#include "ui/auth/PhoneEdit.h"
#include "ui/controls/NicknameComboBox.h"

#include "diduda/CheckBox.h"
#include "diduda/ComboBox.h"
#include "diduda/FlatButton.h"
#include "diduda/FocusFrame.h"
#include "diduda/LineEdit.h"
#include "diduda/PlainText.h"

#include <QAbstractButton>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLineEdit>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTest>
#include <QUuid>

#include <httplib.h>

#include <algorithm>
#include <functional>

namespace {

// Saved accounts in memory; secrets are refused, so nothing is remembered across a row.
class RoadsSettings final : public testsupport::NullSettingsRepository
{
};

// Declared ahead because a step takes the fixture by reference, while the fixture's own definition
// comes after the table's row type.
class SignInRoads;
using RoadStep = std::function<void(SignInRoads&)>;

// One row of the table. The steps run in order on a freshly started client; afterwards the
// requests must match exactly, in order and number, and the ending must be reached.
struct Road
{
    const char* name;
    std::vector<RoadStep> steps;
    QStringList requests; // chat requests of the sign-in, in order
    const char* ending; // "main window", or the class name of the page left shown
};

// Builds the program's sign-in half over the simulated service and gives the steps their tools:
// finding, clicking and typing by name, waiting for pages, reading the recorded requests. What
// belongs to one start of the program is made in startClient() and dropped in stopClient(), so a
// test can quit and start again while the service, the local server and the kit's session stay.
// Members are public because the steps are lambdas outside the class.
class SignInRoads : public e2etest::EndToEndClient
{
public:
    void SetUp() override
    {
        EndToEndClient::SetUp();
        if (HasFatalFailure())
            return;
        // The bus comes before the router, the services and the widgets, and TearDown takes it
        // down after them.
        core::events::Bus::init();
        router_ = std::make_shared<core::Router>(
            std::make_shared<e2etest::ConfigFileSource>(configPath()), nullptr, nullptr, nullptr);
        server_ = std::make_shared<http_server::HttpServer>(nullptr);
        // The server reports its start through the event loop, so the spy is made right after the
        // constructor and waited on. The steps that go through a provider need the server running.
        QSignalSpy started(server_.get(), &http_server::HttpServer::started);
        ASSERT_TRUE(started.wait(kWaitMs));
        server_->setTrustedOrigins({ sim().baseUrl() });
        web_ = std::make_shared<core::web::WebServices>(nullptr, router_.get(), gateway_);
        // Made here and not in startClient(), so the kit's session and its user file in the
        // temporary directory carry over when a test stops and starts the client.
        firebase_ = std::make_shared<brevont::data::FirebaseSessionRepositoryImpl>(
            brevont::platform::authkit::createAuth(sim::authKitOptions(sim().baseUrl()).toUtf8(),
                tempPath() + QStringLiteral("/kit-user.json")));
        startClient();
    }

    // What one start of the program builds over the service: the saved accounts, the session and
    // the sign-in window.
    void startClient()
    {
        // Saved accounts in memory, or in a settings file and the desktop keyring as the program keeps
        // them (rows across two starts).
        if (settingsApplication_.isEmpty()) {
            settingsRepository_ = std::make_shared<RoadsSettings>();
        } else {
            settingsRepository_ = std::make_shared<brevont::data::SettingsRepositoryImpl>(
                std::make_unique<brevont::data::SettingsGatewayQt>(
                    QStringLiteral("BrevontRoads"), settingsApplication_));
        }
        users_ = std::make_shared<brevont::data::ApplicationUsersRepositoryImpl>(settingsRepository_);
        // The session as the program builds it: its federated half is the kit's session.
        state_.reset();
        // The controller takes a plain pointer: the base fixture's fake settings by default, or
        // the settings over the real repository when a settings file is named. Either way the
        // fixture keeps ownership and must keep the object alive as long as the controller.
        core::SessionSettings* sessionSettings = settings_.get();
        if (!settingsApplication_.isEmpty()) {
            sessionSettings_ = std::make_shared<core::SettingsRepositorySessionSettings>(settingsRepository_);
            sessionSettings_->setAccountsRepository(users_);
            sessionSettings = sessionSettings_.get();
        }
        // This assignment destroys the controller built before. The state object points at the
        // controller, which is why it was reset first above and is rebuilt right after over the
        // new one.
        controller_
            = std::make_unique<core::SessionController>(sessionSettings, qos_.get(), gateway_, firebase_);
        state_ = std::make_unique<core::SessionState>(controller_.get());
        autoLogin_ = std::make_shared<brevont::data::AutoLoginRepositoryImpl>(
            users_, settingsRepository_, router_.get());
        otp_ = std::make_shared<brevont::data::OtpValidationRepositoryImpl>(gateway_, settingsRepository_);
        google_ = e2etest::googleAuthThrough(server_.get(), router_.get(), web_.get());

        core::Core::init();
        // The router, controller and state go in as plain pointers that the fixture still owns, so
        // stopClient() destroys Core before it resets the controller and the state.
        core::Core::Services services;
        services.router = router_.get();
        services.sessionController = controller_.get();
        services.sessionState = state_.get();
        services.webServices = web_;
        services.firebaseSessionRepository = firebase_;
        apple_ = std::make_shared<brevont::data::AppleAuthProvider>(router_.get());
        facebook_ = std::make_shared<brevont::data::FacebookAuthProvider>(router_.get());
        services.openAuthProviders = { google_, apple_, facebook_ };
        services.applicationUsersRepository = users_;
        services.autoLoginRepository = autoLogin_;
        services.otpValidationRepository = otp_;
        // The phone library the program runs, built into this test too.
        services.phoneValidationRepository = std::make_shared<brevont::data::PhoneValidationRepositoryJs>();
        // The recorder is given the address of analyticsEvents_, a member of the fixture, so the
        // list outlives each Core that is published here.
        services.analytics = std::make_shared<testsupport::RecordingAnalytics>(&analyticsEvents_);
        core::Core::instance()->publish(std::move(services));

        // Built after publish() on purpose: the widget controller is handed only the session
        // controller, so the other services have to be in place in Core by now.
        authController_ = std::make_unique<ui::auth::AuthWidgetController>(controller_.get());
        // Plays the part of the shell's window. The sign-in pages are added first and are
        // therefore the current widget; the offline page shows only when a step switches to it.
        window_ = std::make_unique<QStackedWidget>();
        window_->addWidget(authController_->authWidget());
        window_->addWidget(authController_->offlineServerWidget());
        window_->resize(710, 500);
        window_->show();
        // The configuration is the local file's: ready at once.
        router_->bootstrapObserver()->setBootstrapped();
        // Clears what the start itself caused, so chatRequests() reports the road alone. After a
        // second startClient() it likewise holds nothing from the first start.
        sim().recorder().clear();
    }

    // Undoes startClient() from the outside in: windows, then the widget controller, then Core,
    // then the services, and the settings they were built over last. The router, server, web
    // services, kit session and bus are left alone, so startClient() may follow at once.
    void stopClient()
    {
        browserWindow_.reset();
        // The stacked widget took ownership of both pages when they were added, so they are
        // destroyed with it here, while the services they work with still exist.
        window_.reset();
        authController_.reset();
        core::Core::destroy();
        google_.reset();
        apple_.reset();
        facebook_.reset();
        otp_.reset();
        autoLogin_.reset();
        users_.reset();
        state_.reset();
        controller_.reset();
        // Only a client with a real settings file has this object. The link to the accounts is cut
        // after the controller that read these settings is gone and before the object itself goes.
        if (sessionSettings_)
            sessionSettings_->setAccountsRepository(nullptr);
        sessionSettings_.reset();
        settingsRepository_.reset();
    }

    // Besides the framework's call, a test may call this itself and then SetUp() again, to quit
    // and start anew. It therefore has to leave the members in a state that SetUp() can fill
    // again.
    void TearDown() override
    {
        // The quit comes first, while the session objects are still there to carry it out.
        quitAsTheProgramDoes();
        stopClient();
        firebase_.reset();
        web_.reset();
        server_.reset();
        core::events::Bus::teardown();
        EndToEndClient::TearDown();
    }

    // The visible widget with this accessible name (or object name), waiting for it to show.
    QWidget* find(const QString& name)
    {
        QWidget* found = nullptr;
        const auto look = [&] {
            // Looks through the widgets of every window, not just window_, and takes the first
            // visible match. Names are compared exactly, capitals included.
            for (QWidget* w : QApplication::allWidgets()) {
                // Buttons without an accessible name are found by their text.
                const bool named = w->accessibleName() == name || w->objectName() == name
                    || (w->accessibleName().isEmpty() && w->property("text").toString() == name);
                if (named && w->isVisible()) {
                    found = w;
                    return true;
                }
            }
            return false;
        };
        (void)QTest::qWaitFor(look, kStepWaitMs);
        // Not an ASSERT, because those cannot be used in a function that returns a value. A
        // missing widget is thus recorded as a failure and returned as null, and callers have to
        // check for null before they use it.
        EXPECT_NE(found, nullptr) << name.toStdString();
        return found;
    }

    void click(const QString& name)
    {
        if (QWidget* w = find(name))
            QTest::mouseClick(w, Qt::LeftButton, Qt::NoModifier, w->rect().center());
    }

    // Adds to whatever the field already holds, since nothing is cleared first: typing Mikey and
    // later 9 into the same box leaves Mikey9.
    void type(const QString& name, const QString& text)
    {
        QWidget* w = find(name);
        if (!w)
            return;
        // A combo box is found by its own name, but the keys belong in the line edit inside it. A
        // widget that is a line edit itself is used as it is.
        if (auto* edit = w->findChild<QLineEdit*>(); edit && !qobject_cast<QLineEdit*>(w))
            w = edit;
        w->setFocus();
        QTest::keyClicks(w, text);
    }

    void pressReturn(const QString& name)
    {
        if (QWidget* w = find(name))
            QTest::keyClick(w->findChild<QLineEdit*>() ? w->findChild<QLineEdit*>() : w, Qt::Key_Return);
    }

    // The six digits the service waits for, typed into the code cells.
    void typeCode(const std::function<QString()>& code)
    {
        // The service has no code until the request for one has reached it, so the callback is
        // asked again and again until it gives a non-empty text.
        QString digits;
        (void)QTest::qWaitFor(
            [&] {
                digits = code();
                return !digits.isEmpty();
            },
            kStepWaitMs);
        ASSERT_EQ(digits.size(), 6);
        // One digit for each cell, from OTP Input Field 0 to OTP Input Field 5. find() waits for
        // each cell, so the step may start before the code page has opened.
        for (int i = 0; i < 6; ++i)
            type(QStringLiteral("OTP Input Field %1").arg(i), digits.mid(i, 1));
    }

    // The window may hold several pages of the same type, hidden ones among them, so one visible
    // instance is enough. Returns false after the wait instead of failing, and the caller decides
    // how serious that is.
    template <typename Page> bool pageShown()
    {
        return QTest::qWaitFor(
            [this] {
                const auto pages = window_->findChildren<Page*>();
                return std::any_of(pages.begin(), pages.end(), [](Page* page) { return page->isVisible(); });
            },
            kStepWaitMs);
    }

    // The sign-in requests the service saw, in order (what follows a log-in is left out).
    QStringList chatRequests()
    {
        // The names that count as sign-in. A request that is not listed here is dropped silently,
        // so a new kind of sign-in request has to be added, or the rows will not notice it being
        // sent.
        static const QStringList signIn { QStringLiteral("CliInitSession"), QStringLiteral("CliSecretAnswer"),
            QStringLiteral("CliChallenge2FA"), QStringLiteral("CliChallenge2FARetry"),
            QStringLiteral("CliInitiateCustomAuth"), QStringLiteral("CliValidateCustomAuth"),
            QStringLiteral("CliAuthFirebaseValidation"), QStringLiteral("CliAuthFirebaseLogin"),
            QStringLiteral("CliAuthFirebaseRegistration"), QStringLiteral("CliReInitSession"),
            QStringLiteral("CliShutdownSession"), QStringLiteral("CliInitOTLSession") };
        QStringList names;
        for (const sim::RecordedRequest& r : sim().recorder().requests()) {
            // The recorder keeps more than the sign-in traffic. An entry counts only when its
            // channel, its connection and its name all pass.
            if (r.channel == 0 && r.connection != 0 && signIn.contains(r.name))
                names << r.name;
        }
        return names;
    }

    // For the steps of the table.
    sim::SimService& service() { return sim(); }
    core::SessionController* session() const { return controller_.get(); }
    static constexpr int kStepWaitMs = kWaitMs;

    // Works whether or not the sign-in has finished already. The state is checked first because
    // the spy, made only now, cannot see an earlier signal, and waiting for a second one would run
    // into the time limit.
    bool waitSignedIn() const
    {
        QSignalSpy loggedIn(state_.get(), &core::SessionState::loggedIn);
        return state_->isLoggedIn() || loggedIn.wait(kWaitMs);
    }

    std::shared_ptr<core::Router> router_;
    std::shared_ptr<http_server::HttpServer> server_;
    std::shared_ptr<core::web::WebServices> web_;
    std::shared_ptr<brevont::data::FirebaseSessionRepositoryImpl> firebase_;
    std::shared_ptr<brevont::domain::SettingsRepository> settingsRepository_;
    // Stays null unless settingsApplication_ is set; stopClient() checks for that.
    std::shared_ptr<core::SettingsRepositorySessionSettings> sessionSettings_;
    // Set before SetUp: the settings file's application name, for the real settings and keyring.
    QString settingsApplication_;
    std::shared_ptr<brevont::data::ApplicationUsersRepositoryImpl> users_;
    std::shared_ptr<brevont::data::AutoLoginRepositoryImpl> autoLogin_;
    std::shared_ptr<brevont::data::OtpValidationRepositoryImpl> otp_;
    std::shared_ptr<brevont::data::GoogleAuthProvider> google_;
    std::shared_ptr<brevont::data::AppleAuthProvider> apple_;
    std::shared_ptr<brevont::data::FacebookAuthProvider> facebook_;
    std::unique_ptr<ui::auth::AuthWidgetController> authController_;
    std::unique_ptr<QStackedWidget> window_;
    // The window that stands for the person's browser in sendToBack(). It is a member so that it
    // outlives the step that opens it and can stay active while the provider answers.
    std::unique_ptr<QWidget> browserWindow_;
    QStringList analyticsEvents_;
    // Gathers the addresses the program opens. The provider steps and the link checks take their
    // pages from its list, mostly the last entry.
    testsupport::UrlOpenRecorder browser_ { QStringList { QStringLiteral("http") } };
};

// Building a step touches no widget; the name is looked up when the step runs. The lambda keeps
// the bare pointer, so these builders must be given string literals or other text that lives until
// the test has run. The same goes for the other steps that take a const char*.
RoadStep clickOn(const char* name)
{
    return [name](SignInRoads& t) { t.click(QString::fromUtf8(name)); };
}

RoadStep typeInto(const char* name, const char* text)
{
    return [name, text](SignInRoads& t) { t.type(QString::fromUtf8(name), QString::fromUtf8(text)); };
}

// Return in a field (its line edit when the field holds one), as typed after the text.
RoadStep returnIn(const char* name)
{
    return [name](SignInRoads& t) { t.pressReturn(QString::fromUtf8(name)); };
}

RoadStep toLogIn()
{
    return clickOn("LoginSignUpButton");
}

// Gives the simulated service an order. Rows that need a special answer put this first, before the
// request it is meant for can be sent: "bob silence", for example, must be in force before bob
// presses Login.
RoadStep control(const char* verb, const char* argument)
{
    return [verb, argument](SignInRoads& t) {
        t.service().control(QString::fromLatin1(verb), QString::fromUtf8(argument));
    };
}

// Types the code that the service is holding for this e-mail address or phone number. The address
// must be spelled as the service knows it: the number typed as 4155552671 is looked up as
// +14155552671.
RoadStep codeFor(const char* address)
{
    return [address](SignInRoads& t) {
        t.typeCode([&t, address] { return t.service().pendingCode(QString::fromLatin1(address)); });
    };
}

// As codeFor(), but the code of the two-step check is looked up by nickname.
RoadStep twoStepCodeFor(const char* nickname)
{
    return [nickname](SignInRoads& t) {
        t.typeCode([&t, nickname] { return t.service().pendingTwoStepCode(QString::fromLatin1(nickname)); });
    };
}

// Sends the key to the named widget itself. returnIn() differs in that it prefers a line edit
// inside the widget.
RoadStep pressOn(const char* name, Qt::Key key)
{
    return [name, key](SignInRoads& t) {
        if (QWidget* w = t.find(QString::fromUtf8(name)))
            QTest::keyClick(w, key);
    };
}

// Keys only, sent to whatever has the focus: Tab until `name` has it, the ring showing on it.
RoadStep tabTo(const char* name)
{
    return [name](SignInRoads& t) {
        QWidget* target = t.find(QString::fromUtf8(name));
        ASSERT_TRUE(target);
        QWidget* window = target->window();
        // Qt has a focus widget only while one of the program's windows is active, so without this
        // the loop below could neither read the focus nor move it.
        if (QApplication::activeWindow() != window) {
            QApplication::setActiveWindow(window);
            ASSERT_TRUE(QTest::qWaitForWindowActive(window));
        }
        // At most 20 presses, so a page whose tab order skips the target ends in the failed
        // assertion below and not in an endless loop. Until something has the focus, the key goes
        // to the window.
        for (int i = 0; i < 20 && QApplication::focusWidget() != target; ++i)
            QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : window, Qt::Key_Tab);
        ASSERT_EQ(QApplication::focusWidget(), target) << name;
        // The ring is looked for among the target's direct children, so a ring that belongs to a
        // control deeper inside does not pass for the target's own.
        auto* ring = target->findChild<diduda::FocusFrame*>(QString(), Qt::FindDirectChildrenOnly);
        EXPECT_TRUE(ring && ring->isVisible()) << name;
    };
}

// Relies on the step before having settled the focus: unlike typeOnFocus() it does not wait for
// one, it fails at once.
RoadStep keyOnFocus(Qt::Key key)
{
    return [key](SignInRoads&) {
        ASSERT_TRUE(QApplication::focusWidget());
        QTest::keyClick(QApplication::focusWidget(), key);
    };
}

// Typed into the field the page itself gave the focus to.
RoadStep typeOnFocus(const char* text)
{
    return [text](SignInRoads&) {
        ASSERT_TRUE(QTest::qWaitFor([] { return QApplication::focusWidget() != nullptr; }, SignInRoads::kStepWaitMs));
        QTest::keyClicks(QApplication::focusWidget(), QString::fromUtf8(text));
    };
}

// Keeps the event loop running meanwhile, so timers fire and answers are handled. Rows use it
// where an outcome can be seen only by letting time pass.
RoadStep wait(int ms)
{
    return [ms](SignInRoads&) { QTest::qWait(ms); };
}

RoadStep pickNickname(const char* nickname)
{
    return clickOn(nickname);
}

// Walks the browser's part of the Google road by hand: fetches the page the program opened, reads
// the redirect from the answer and calls that address on the program's local server. Both calls
// block this thread, so the servers have to answer from other threads.
RoadStep followGoogle()
{
    return [](SignInRoads& t) {
        ASSERT_TRUE(QTest::qWaitFor([&t] { return !t.browser_.opened.isEmpty(); }, SignInRoads::kStepWaitMs));
        const QUrl page = t.browser_.opened.last();
        // Scheme, host and port of the opened page; the path and query follow separately in Get().
        // The client does not follow redirects unless told to, which is why the Location header
        // can be read from the answer.
        httplib::Client provider(page.toString(QUrl::RemovePath | QUrl::RemoveQuery).toStdString());
        const auto answer
            = provider.Get(page.toString(QUrl::RemoveScheme | QUrl::RemoveAuthority | QUrl::FullyEncoded)
                               .toStdString()
                               .c_str());
        ASSERT_TRUE(answer && answer->has_header("Location"));
        QUrl local(QString::fromStdString(answer->get_header_value("Location")));
        // The port, path and query of the redirect are kept; only the host is replaced, so the
        // call goes to this machine whatever host name the redirect carries.
        local.setHost(QStringLiteral("127.0.0.1"));
        httplib::Client client("127.0.0.1", local.port());
        // The answer is not looked at. Whether the redirect was accepted shows in the steps that
        // follow and in the row's ending.
        client.Get(local.toString(QUrl::RemoveScheme | QUrl::RemoveAuthority | QUrl::FullyEncoded)
                       .toStdString()
                       .c_str());
    };
}

RoadStep expectShown(const char* name)
{
    return [name](SignInRoads& t) { EXPECT_NE(t.find(QString::fromUtf8(name)), nullptr); };
}

// Looks once, without waiting, so a row has to put a wait in front that is long enough for the
// widget to have appeared. It compares accessible names alone, not object names or button texts as
// find() does.
RoadStep expectNotShown(const char* name)
{
    return [name](SignInRoads&) {
        for (QWidget* w : QApplication::allWidgets())
            EXPECT_FALSE(w->accessibleName() == QString::fromUtf8(name) && w->isVisible()) << name;
    };
}

// Checks the last opened page at once and compares the end of its path, so the host and whatever
// path comes before the name do not matter.
RoadStep expectOpened(const char* page)
{
    return [page](SignInRoads& t) {
        ASSERT_FALSE(t.browser_.opened.isEmpty());
        EXPECT_TRUE(t.browser_.opened.last().path().endsWith(QLatin1String(page)))
            << t.browser_.opened.last().toString().toStdString();
    };
}

// Clicks across the whole text, line by line: each link it holds opens once in the browser. The
// pages opened, in reading order, are `pages`.
RoadStep clickLinksIn(std::function<QWidget*(SignInRoads&)> text, QStringList pages)
{
    // The widget comes from a function because it does not exist yet when the table is built; it
    // is looked up when the step runs.
    return [text, pages](SignInRoads& t) {
        QWidget* w = text(t);
        ASSERT_NE(w, nullptr);
        // Pages opened by earlier steps lie before this index and are not counted.
        const int before = t.browser_.opened.size();
        // As a person sees the text before clicking it: painted, its lines laid out.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(w->window()));
        QTest::qWait(100);
        // Clicks a grid with 3 pixels between points, rows from the top and each row from the
        // left, so the order in which links are first hit is their reading order. No positions of
        // links have to be known, whatever the font or the line breaks.
        for (int y = 1; y < w->height(); y += 3) {
            for (int x = 1; x < w->width(); x += 3)
                QTest::mouseClick(w, Qt::LeftButton, Qt::NoModifier, QPoint(x, y));
        }
        QStringList seen;
        for (int i = before; i < t.browser_.opened.size(); ++i) {
            // The last part of the path names the page. A link is hit by many points of the grid
            // and may be opened many times; keeping the first hit of each name leaves one entry
            // for each page, in order.
            const QString page = t.browser_.opened.at(i).path().section(QLatin1Char('/'), -1);
            if (!seen.contains(page))
                seen << page;
        }
        EXPECT_EQ(seen, pages);
    };
}

// The person goes to the browser: the sign-in window is minimized and another window is active.
RoadStep sendToBack()
{
    return [](SignInRoads& t) {
        t.window_->showMinimized();
        t.browserWindow_ = std::make_unique<QWidget>();
        t.browserWindow_->show();
        QApplication::setActiveWindow(t.browserWindow_.get());
        ASSERT_TRUE(t.window_->isMinimized());
    };
}

// After the provider the sign-in window is shown again, in front and active.
RoadStep expectBroughtToFront()
{
    return [](SignInRoads& t) {
        const auto inFront = [&t] {
            return !t.window_->isMinimized() && t.window_->isVisible()
                && QApplication::activeWindow() == t.window_.get();
        };
        (void)QTest::qWaitFor(inFront, SignInRoads::kStepWaitMs);
        EXPECT_FALSE(t.window_->isMinimized());
        EXPECT_EQ(QApplication::activeWindow(), t.window_.get());
        EXPECT_FALSE(t.window_->windowFlags().testFlag(Qt::WindowStaysOnTopHint))
            << "on top for a moment only";
    };
}

// The legal notice under the sign-up offer.
QWidget* signUpNotice(SignInRoads& t)
{
    // Flows that are not shown are skipped, and only texts directly in the visible flow count, not
    // those inside its controls. Returns null when there is none, which clickLinksIn() reports.
    for (auto* flow : t.window_->findChildren<ui::auth::AuthFlowWidget*>()) {
        if (!flow->isVisible())
            continue;
        for (auto* text : flow->findChildren<diduda::PlainText*>(QString(), Qt::FindDirectChildrenOnly)) {
            if (text->isVisible())
                return text;
        }
    }
    return nullptr;
}

RoadStep escapeOnLoadingPage()
{
    // The key goes to the loading page itself, so the step also fails if that page is not on
    // screen at this moment.
    return [](SignInRoads& t) {
        if (QWidget* page = t.find(QStringLiteral("LoggingWidget")))
            QTest::keyClick(page, Qt::Key_Escape);
    };
}

// The browser visits the provider's page; the redirect page's deep link reaches the program as
// the deep-link handler would hand it on.
RoadStep followDeepLink(bool apple)
{
    return [apple](SignInRoads& t) {
        ASSERT_TRUE(QTest::qWaitFor([&t] { return !t.browser_.opened.isEmpty(); }, SignInRoads::kStepWaitMs));
        httplib::Client sim("127.0.0.1", t.service().httpPort());
        // The service plays the browser: it is given the address the program opened, fully encoded
        // so that the query arrives unchanged, and answers with JSON whose deep_link is the
        // address the redirect page would hand to the system.
        const QJsonObject body { { QStringLiteral("url"),
            t.browser_.opened.last().toString(QUrl::FullyEncoded) } };
        const auto answer
            = sim.Post("/sim/browser/visit", QJsonDocument(body).toJson().toStdString(), "application/json");
        ASSERT_TRUE(answer);
        const QUrl link(QJsonDocument::fromJson(QByteArray::fromStdString(answer->body))
                            .object()
                            .value(QLatin1String("deep_link"))
                            .toString());
        // A missing or unreadable answer gives an empty link, which stops here before it can be
        // sent on as an event.
        ASSERT_EQ(link.scheme(), QStringLiteral("brevont"));
        if (apple)
            core::events::Bus::send(new core::events::AppleRedirect(link));
        else
            core::events::Bus::send(new core::events::FacebookRedirect(link));
    };
}

// The service goes down for maintenance: the sign-in window's offline page (the shell shows it)
// carries the service's words.
RoadStep maintenance(const char* text)
{
    return [text](SignInRoads& t) {
        // The spy is made before the order goes to the service, and the count is checked before
        // waiting, so the notice is caught however early it comes.
        QSignalSpy down(t.session(), &core::SessionController::serverMaintenance);
        t.service().control(QStringLiteral("maintenance"), QString::fromUtf8(text));
        ASSERT_TRUE(down.count() > 0 || down.wait(SignInRoads::kStepWaitMs));
        auto* offline
            = qobject_cast<ui::auth::OfflineServerWidget*>(t.authController_->offlineServerWidget());
        ASSERT_NE(offline, nullptr);
        EXPECT_EQ(offline->maintenanceText(), QString::fromUtf8(text));
        t.window_->setCurrentWidget(offline);
        // Retry Now is dropped within 2 s of a sign-in attempt, and rows click it right after this
        // step. 2100 ms puts that click past the limit even when the attempt was made just before.
        QTest::qWait(2100);
    };
}

// Types 000000, which is wrong as long as the service has not given out that very code.
RoadStep wrongCode()
{
    return [](SignInRoads& t) {
        for (int i = 0; i < 6; ++i)
            t.type(QStringLiteral("OTP Input Field %1").arg(i), QStringLiteral("0"));
    };
}

// Goes before codeFor() in a row: the right code is then typed, and it is refused for its age and
// not for its digits.
RoadStep expireCodes()
{
    return [](SignInRoads& t) { t.service().setCodesExpired(true); };
}

// The phone field's country, picked as from its list.
RoadStep chooseCountry(const char* key)
{
    return [key](SignInRoads& t) {
        QWidget* field = t.find(QStringLiteral("Phone Number (Text Box)"));
        auto* phone = field ? qobject_cast<ui::auth::PhoneEdit*>(field->parentWidget()) : nullptr;
        ASSERT_NE(phone, nullptr);
        auto* picker = phone->findChild<diduda::ComboBox*>();
        const int index = picker->findData(QString::fromLatin1(key));
        // findData() gives -1 for a key that the list does not have; that must not reach
        // setCurrentIndex(), where it would mean no selection.
        ASSERT_GE(index, 0);
        picker->setCurrentIndex(index);
        // Setting the index from code is not a pick by the person, so the signal for one is
        // emitted by hand.
        emit picker->activated(index);
    };
}

// The number as the field shows it, and Send Code open for it.
RoadStep expectPhoneAccepted(const char* shown)
{
    // Checks the grouping as well as the button: the digits 4155552671 typed for the us entry must
    // read 415-555-2671 before Send Code counts as open for them.
    return [shown](SignInRoads& t) {
        auto* edit = qobject_cast<QLineEdit*>(t.find(QStringLiteral("Phone Number (Text Box)")));
        ASSERT_NE(edit, nullptr);
        EXPECT_EQ(edit->text(), QString::fromUtf8(shown));
        QWidget* send = t.find(QStringLiteral("Send Code (Button)"));
        ASSERT_NE(send, nullptr);
        EXPECT_TRUE(send->isEnabled());
    };
}

// Resend is locked for its countdown; the test then runs the countdown fast and waits for it.
RoadStep countDownResend()
{
    return [](SignInRoads& t) {
        auto* resend = qobject_cast<diduda::FlatButton*>(t.find(QStringLiteral("Resend Code (Button)")));
        ASSERT_NE(resend, nullptr);
        EXPECT_FALSE(resend->isEnabled());
        // The label must end in the seconds left, such as "in 42s", while the button is locked.
        EXPECT_TRUE(resend->text().contains(QRegularExpression(QStringLiteral("in \\d+s$"))))
            << resend->text().toStdString();
        // Shortens a tick to 5 ms, so that 60 ticks would take about 0.3 s. Set on every code page
        // in the window, since the type may have a hidden instance as well as the one shown.
        for (auto* page : t.window_->findChildren<ui::auth::AuthPageOtpConfirmation*>())
            page->setCountdownTickInterval(5);
        EXPECT_TRUE(QTest::qWaitFor([resend] { return resend->isEnabled(); }, SignInRoads::kStepWaitMs));
        EXPECT_EQ(resend->text(), QStringLiteral("Resend Code"));
    };
}

// The common start of the phone rows, up to a number that the field has accepted. The country is
// chosen first, because the number is then typed without its country code.
std::vector<RoadStep> phoneNumberTyped()
{
    return { toLogIn(), clickOn("Log in with Email or Phone (Button)"), clickOn("Phone (Tab)"),
        chooseCountry("us"), typeInto("Phone Number (Text Box)", "4155552671"),
        expectPhoneAccepted("415-555-2671") };
}

std::vector<RoadStep> phoneCodeSent()
{
    std::vector<RoadStep> steps = phoneNumberTyped();
    steps.push_back(clickOn("Send Code (Button)"));
    return steps;
}

// Joins pieces of a road into one. The left side is taken by value, so neither operand is changed.
// A bare braced list cannot stand beside an operator, which is why the rows spell out
// std::vector<RoadStep> there.
std::vector<RoadStep> operator+(std::vector<RoadStep> first, const std::vector<RoadStep>& then)
{
    first.insert(first.end(), then.begin(), then.end());
    return first;
}

// The wrong-password row expects this same list: the request is sent either way, and the
// difference shows only in where the road ends.
const QStringList kPassword { QStringLiteral("CliInitSession") };
// A code asked for, entered and exchanged, then a new account made.
const QStringList kEmailSignUp { QStringLiteral("CliInitiateCustomAuth"),
    QStringLiteral("CliValidateCustomAuth"), QStringLiteral("CliAuthFirebaseValidation"),
    QStringLiteral("CliAuthFirebaseRegistration") };
// The same road stopped after the identity was checked, with no account made or entered: at the
// account limit, at a taken nickname, or at the nickname page.
const QStringList kEmailListed { QStringLiteral("CliInitiateCustomAuth"),
    QStringLiteral("CliValidateCustomAuth"), QStringLiteral("CliAuthFirebaseValidation") };
// The road into an existing account, by e-mail or phone, whether the address has one account or
// one was picked from the chooser.
const QStringList kEmailOneAccount { QStringLiteral("CliInitiateCustomAuth"),
    QStringLiteral("CliValidateCustomAuth"), QStringLiteral("CliAuthFirebaseValidation"),
    QStringLiteral("CliAuthFirebaseLogin") };

// The rows hold just texts and functions, so the table can be built before there is a fixture or a
// window. A row that expects a page and no sign-in should let the last answer arrive, by a wait or
// by a check for what that answer shows.
std::vector<Road> roads()
{
    // Times in the late-answer row: the answer for Mikey is held back 1500 ms, and 9 is typed
    // after 1200 ms, so the box already reads Mikey9 when that answer comes. The further 2200 ms
    // let it arrive before the row checks that no error shows. The resend row expects five
    // requests: the first CliInitiateCustomAuth, then the four of kEmailOneAccount.
    return {
        { "nickname and password",
            { toLogIn(), clickOn("Log in with Nickname (Button)"), typeInto("LoginNicknameLineEdit", "alice"),
                typeInto("LoginPasswordLineEdit", "secret"), clickOn("LoginLoginButton") },
            kPassword, "main window" },
        { "nickname and password from the keyboard alone",
            { tabTo("LoginSignUpButton"), keyOnFocus(Qt::Key_Space), tabTo("Log in with Nickname (Button)"),
                keyOnFocus(Qt::Key_Return), typeOnFocus("alice"), keyOnFocus(Qt::Key_Return), typeOnFocus("secret"),
                keyOnFocus(Qt::Key_Return) },
            kPassword, "main window" },
        { "wrong password",
            { toLogIn(), clickOn("Log in with Nickname (Button)"), typeInto("LoginNicknameLineEdit", "alice"),
                typeInto("LoginPasswordLineEdit", "wrong"), clickOn("LoginLoginButton"), wait(300) },
            kPassword, "ui::auth::AuthPagePasswordLogin" },
        { "server text",
            { control("signin-answer", "bob server-text Your account is under review."), toLogIn(),
                clickOn("Log in with Nickname (Button)"), typeInto("LoginNicknameLineEdit", "bob"),
                typeInto("LoginPasswordLineEdit", "builder7"), clickOn("LoginLoginButton"), wait(300) },
            kPassword, "ui::auth::AuthPageOops" },
        { "secret question",
            { toLogIn(), clickOn("Log in with Nickname (Button)"), typeInto("LoginNicknameLineEdit", "frank"),
                typeInto("LoginPasswordLineEdit", "frank-pet"), clickOn("LoginLoginButton"),
                typeInto("SecretQuestion_Answer", "rex"), clickOn("SecretQuestion_SubmitButton") },
            { QStringLiteral("CliInitSession"), QStringLiteral("CliSecretAnswer") }, "main window" },
        { "two-step verification",
            { toLogIn(), clickOn("Log in with Nickname (Button)"), typeInto("LoginNicknameLineEdit", "erin"),
                typeInto("LoginPasswordLineEdit", "erin-2step"), clickOn("LoginLoginButton"),
                twoStepCodeFor("erin") },
            { QStringLiteral("CliInitSession"), QStringLiteral("CliChallenge2FA") }, "main window" },
        { "e-mail code, one account",
            { toLogIn(), clickOn("Log in with Email or Phone (Button)"),
                typeInto("Email Address (Text Box)", "alice@example.test"), clickOn("Send Code (Button)"),
                codeFor("alice@example.test") },
            kEmailOneAccount, "main window" },
        { "e-mail code, account chooser",
            { toLogIn(), clickOn("Log in with Email or Phone (Button)"),
                typeInto("Email Address (Text Box)", "multi@example.test"), clickOn("Send Code (Button)"),
                codeFor("multi@example.test"), pickNickname("bob") },
            kEmailOneAccount, "main window" },
        { "e-mail code, not registered",
            { toLogIn(), clickOn("Log in with Email or Phone (Button)"),
                typeInto("Email Address (Text Box)", "nobody@example.test"), clickOn("Send Code (Button)"),
                codeFor("nobody@example.test") },
            { QStringLiteral("CliInitiateCustomAuth"), QStringLiteral("CliValidateCustomAuth"),
                QStringLiteral("CliAuthFirebaseValidation") },
            "ui::auth::AuthPageLoginEmptyState" },
        { "sign-up by e-mail",
            { clickOn("Sign up with Email (Button)"),
                typeInto("Email Address (Text Box)", "new@example.test"), clickOn("Send Code (Button)"),
                codeFor("new@example.test"), typeInto("NicknameSignUp_NicknameBox", "Newcomer7"), wait(1500),
                clickOn("Age accepted (Checkbox)"), clickOn("Next (Button)") },
            { QStringLiteral("CliInitiateCustomAuth"), QStringLiteral("CliValidateCustomAuth"),
                QStringLiteral("CliAuthFirebaseValidation"), QStringLiteral("CliAuthFirebaseRegistration") },
            "main window" },
        { "Google",
            { toLogIn(), clickOn("Continue With Google (Button)"), sendToBack(), followGoogle(),
                expectBroughtToFront() },
            { QStringLiteral("CliAuthFirebaseValidation"), QStringLiteral("CliAuthFirebaseLogin") },
            "main window" },
        { "Apple",
            { toLogIn(), clickOn("Continue With Apple (Button)"), sendToBack(), followDeepLink(true),
                expectBroughtToFront() },
            { QStringLiteral("CliAuthFirebaseValidation"), QStringLiteral("CliAuthFirebaseLogin") },
            "main window" },
        { "Facebook",
            { toLogIn(), clickOn("Continue With Facebook (Button)"), sendToBack(), followDeepLink(false),
                expectBroughtToFront() },
            { QStringLiteral("CliAuthFirebaseValidation"), QStringLiteral("CliAuthFirebaseLogin") },
            "main window" },
        { "sign-up chooser, another account",
            { clickOn("Sign up with Email (Button)"),
                typeInto("Email Address (Text Box)", "multi@example.test"), clickOn("Send Code (Button)"),
                codeFor("multi@example.test"), clickOn("Create Additional Account (Button)"),
                typeInto("NicknameSignUp_NicknameBox", "Another1"), wait(1500),
                clickOn("Age accepted (Checkbox)"), clickOn("Next (Button)") },
            kEmailSignUp, "main window" },
        { "sign-up chooser at the limit",
            { clickOn("Sign up with Email (Button)"),
                typeInto("Email Address (Text Box)", "limit@example.test"), clickOn("Send Code (Button)"),
                codeFor("limit@example.test"), clickOn("Create Additional Account (Button)") },
            kEmailListed, "ui::auth::AuthPageRegisterPhoneEmail" },
        { "taken nickname",
            { clickOn("Sign up with Email (Button)"),
                typeInto("Email Address (Text Box)", "new@example.test"), clickOn("Send Code (Button)"),
                codeFor("new@example.test"), typeInto("NicknameSignUp_NicknameBox", "Mikey"), wait(1500),
                expectShown("Nickname entered is already taken, please choose a different nickname (Error "
                            "Message)") },
            kEmailListed, "ui::auth::AuthPageRegisterNickname" },
        { "a late answer for an older nickname",
            { control("nick-delay", "Mikey 1500"), clickOn("Sign up with Email (Button)"),
                typeInto("Email Address (Text Box)", "new@example.test"), clickOn("Send Code (Button)"),
                codeFor("new@example.test"), typeInto("NicknameSignUp_NicknameBox", "Mikey"), wait(1200),
                typeInto("NicknameSignUp_NicknameBox", "9"), wait(2200),
                expectNotShown(
                    "Nickname entered is already taken, please choose a different nickname (Error Message)"),
                clickOn("Age accepted (Checkbox)"), clickOn("Next (Button)") },
            kEmailSignUp, "main window" },
        { "secret question, wrong answer",
            { toLogIn(), clickOn("Log in with Nickname (Button)"), typeInto("LoginNicknameLineEdit", "frank"),
                typeInto("LoginPasswordLineEdit", "frank-pet"), clickOn("LoginLoginButton"),
                typeInto("SecretQuestion_Answer", "tom"), clickOn("SecretQuestion_SubmitButton"), wait(300),
                expectShown("Incorrect answer. Please try again. (Error Message)") },
            { QStringLiteral("CliInitSession"), QStringLiteral("CliSecretAnswer") },
            "ui::auth::AuthSecretWidget" },
        { "cancel while logging in",
            { control("signin-answer", "bob silence"), toLogIn(), clickOn("Log in with Nickname (Button)"),
                typeInto("LoginNicknameLineEdit", "bob"), typeInto("LoginPasswordLineEdit", "builder7"),
                clickOn("LoginLoginButton"), wait(200), escapeOnLoadingPage(), wait(300) },
            { QStringLiteral("CliInitSession"), QStringLiteral("CliShutdownSession") },
            "ui::auth::AuthPageLoginMethods" },
        { "one Return, one log-in",
            { toLogIn(), clickOn("Log in with Nickname (Button)"), typeInto("LoginNicknameLineEdit", "alice"),
                typeInto("LoginPasswordLineEdit", "secret"),
                pressOn("LoginPasswordLineEdit", Qt::Key_Return) },
            kPassword, "main window" },
        { "maintenance, then Retry Now",
            { toLogIn(), clickOn("Log in with Nickname (Button)"), typeInto("LoginNicknameLineEdit", "alice"),
                typeInto("LoginPasswordLineEdit", "secret"), clickOn("LoginLoginButton"),
                [](SignInRoads& t) { ASSERT_TRUE(t.waitSignedIn()); }, maintenance("Back at 10:00 UTC."),
                clickOn("ServerOfflineRetryButton") },
            { QStringLiteral("CliInitSession"), QStringLiteral("CliReInitSession") }, "main window" },
        { "wrong code",
            { toLogIn(), clickOn("Log in with Email or Phone (Button)"),
                typeInto("Email Address (Text Box)", "alice@example.test"), clickOn("Send Code (Button)"),
                wait(300), wrongCode(), wait(500), expectShown("Invalid code. Try again. (Error Message)") },
            { QStringLiteral("CliInitiateCustomAuth"), QStringLiteral("CliValidateCustomAuth") },
            "ui::auth::AuthPageOtpConfirmation" },
        { "expired code",
            { toLogIn(), clickOn("Log in with Email or Phone (Button)"),
                typeInto("Email Address (Text Box)", "alice@example.test"), clickOn("Send Code (Button)"),
                expireCodes(), codeFor("alice@example.test"), wait(500),
                expectShown(
                    "The code you entered has expired. Please click the resend button to get a new one. "
                    "(Error Message)") },
            { QStringLiteral("CliInitiateCustomAuth"), QStringLiteral("CliValidateCustomAuth") },
            "ui::auth::AuthPageOtpConfirmation" },
        { "phone code", phoneCodeSent() + std::vector<RoadStep> { codeFor("+14155552671") }, kEmailOneAccount,
            "main window" },
        { "phone code, the number sent by Return",
            phoneNumberTyped()
                + std::vector<RoadStep> { returnIn("Phone Number (Text Box)"), codeFor("+14155552671") },
            kEmailOneAccount, "main window" },
        { "e-mail code, the address sent by Return",
            { toLogIn(), clickOn("Log in with Email or Phone (Button)"),
                typeInto("Email Address (Text Box)", "alice@example.test"),
                returnIn("Email Address (Text Box)"), codeFor("alice@example.test") },
            kEmailOneAccount, "main window" },
        { "secret question, answered by Return",
            { toLogIn(), clickOn("Log in with Nickname (Button)"), typeInto("LoginNicknameLineEdit", "frank"),
                typeInto("LoginPasswordLineEdit", "frank-pet"), returnIn("LoginPasswordLineEdit"),
                typeInto("SecretQuestion_Answer", "rex"), returnIn("SecretQuestion_Answer") },
            { QStringLiteral("CliInitSession"), QStringLiteral("CliSecretAnswer") }, "main window" },
        { "phone code, wrong code",
            phoneCodeSent()
                + std::vector<RoadStep> { wait(300), wrongCode(), wait(500),
                    expectShown("Invalid code. Try again. (Error Message)") },
            { QStringLiteral("CliInitiateCustomAuth"), QStringLiteral("CliValidateCustomAuth") },
            "ui::auth::AuthPageOtpConfirmation" },
        { "phone code, expired",
            phoneCodeSent()
                + std::vector<RoadStep> { expireCodes(), codeFor("+14155552671"), wait(500),
                    expectShown(
                        "The code you entered has expired. Please click the resend button to get a new "
                        "one. (Error Message)") },
            { QStringLiteral("CliInitiateCustomAuth"), QStringLiteral("CliValidateCustomAuth") },
            "ui::auth::AuthPageOtpConfirmation" },
        { "phone code, resent after the countdown",
            phoneCodeSent()
                + std::vector<RoadStep> { wait(300), countDownResend(), clickOn("Resend Code (Button)"),
                    wait(300), codeFor("+14155552671") },
            QStringList { QStringLiteral("CliInitiateCustomAuth") } + kEmailOneAccount, "main window" },
        { "terms and privacy under the sign-up offer",
            { clickLinksIn(signUpNotice,
                { QStringLiteral("privacy_policy_url"), QStringLiteral("terms_of_service_url") }) },
            {}, "ui::auth::AuthPageRegisterMethods" },
        { "terms and privacy beside the age box",
            { clickOn("Sign up with Email (Button)"),
                typeInto("Email Address (Text Box)", "new@example.test"), clickOn("Send Code (Button)"),
                codeFor("new@example.test"),
                clickLinksIn([](SignInRoads& t) { return t.find(QStringLiteral("NicknameSignUp_AgeLabel")); },
                    { QStringLiteral("terms_of_service_url"), QStringLiteral("privacy_policy_url") }) },
            kEmailListed, "ui::auth::AuthPageRegisterNickname" },
        { "reset password",
            { toLogIn(), clickOn("Log in with Nickname (Button)"), clickOn("Reset Password (Link)"),
                expectOpened("reset_password_url") },
            {}, "ui::auth::AuthPagePasswordLogin" },
        { "need help with a code",
            { toLogIn(), clickOn("Log in with Email or Phone (Button)"),
                typeInto("Email Address (Text Box)", "alice@example.test"), clickOn("Send Code (Button)"),
                clickOn("Need Help? (Hyperlink)"), expectOpened("support_url") },
            { QStringLiteral("CliInitiateCustomAuth") }, "ui::auth::AuthPageOtpConfirmation" },
    };
}

// Adds the row to the fixture in a class of its own, so the tests on SignInRoads that take no row
// can go on using the plain fixture.
class SignInRoadsTest : public SignInRoads, public ::testing::WithParamInterface<Road>
{
};

TEST_P(SignInRoadsTest, EndsWhereTheRoadLeads)
{
    const Road& road = GetParam();
    for (const RoadStep& step : road.steps) {
        step(*this);
        // A failed ASSERT inside a step leaves only that step's lambda. Without this check the
        // later steps would run on a page that was not reached, each waiting out its full time.
        if (HasFatalFailure())
            return;
    }
    if (QLatin1String(road.ending) == QLatin1String("main window")) {
        EXPECT_TRUE(waitSignedIn());
    } else {
        // The last answer may still be on its way on a busy machine: wait for the page, not a fixed time.
        const auto endingShown = [&] {
            for (QWidget* w : window_->findChildren<QWidget*>()) {
                // Compares the exact class name with its namespaces, so a page of a derived class
                // does not count as the one named in the row.
                if (QLatin1String(w->metaObject()->className()) == QLatin1String(road.ending)
                    && w->isVisible())
                    return true;
            }
            return false;
        };
        EXPECT_TRUE(QTest::qWaitFor(endingShown, kStepWaitMs)) << road.ending;
        QTest::qWait(200); // no sign-in may follow: only a wait shows that
        EXPECT_FALSE(state_->isLoggedIn());
    }
    // The whole list must match, so a request sent twice fails the row just as a missing one does.
    // This is how "one Return, one log-in" shows that a single CliInitSession went out.
    EXPECT_EQ(chatRequests(), road.requests) << chatRequests().join(QLatin1Char(',')).toStdString();
    // The recorder also notes requests that broke the service's rules; a road may reach its ending
    // and still fail here.
    EXPECT_TRUE(sim().recorder().violations().isEmpty()) << sim().recorder().violationsText().toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Roads, SignInRoadsTest, ::testing::ValuesIn(roads()), [](const ::testing::TestParamInfo<Road>& info) {
        // Test names may hold only letters, digits and underscores and must differ within the
        // suite. Every other character becomes an underscore: "e-mail code, one account" gives
        // e_mail_code__one_account. Two rows whose names differ only in punctuation would
        // therefore collide.
        std::string name;
        for (const char c : std::string(info.param.name))
            name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
        return name;
    });

// Ctrl+Shift+Alt+Q on any sign-in page asks the program to quit. The quit itself is left out here:
// QCoreApplication::quit() would end every later event loop of this test process.
TEST_F(SignInRoads, QuitKeysOnAnyPageAskToQuit)
{
    auto* widget = qobject_cast<ui::auth::AuthWidget*>(authController_->authWidget());
    ASSERT_NE(widget, nullptr);
    QSignalSpy quit(widget, &ui::auth::AuthWidget::exitOnKeySequence);
    QApplication::setActiveWindow(window_.get());
    // Each entry is the button that leads to the next page, so the keys are tried on the log-in
    // methods first and on the nickname and password page after that.
    const char* pages[] = { "LoginSignUpButton", "Log in with Nickname (Button)" };
    for (const char* page : pages) {
        SCOPED_TRACE(page);
        click(QString::fromLatin1(page));
        QWidget* focused = QApplication::focusWidget() ? QApplication::focusWidget() : window_.get();
        // The spy counts on across both pages, so each press is measured against the count just
        // before it: unchanged without Alt, exactly one more with it.
        const int before = quit.count();
        QTest::keyClick(focused, Qt::Key_Q, Qt::ControlModifier | Qt::ShiftModifier);
        EXPECT_EQ(quit.count(), before) << "without Alt it is no quit";
        QTest::keyClick(focused, Qt::Key_Q, Qt::ControlModifier | Qt::ShiftModifier | Qt::AltModifier);
        EXPECT_EQ(quit.count(), before + 1);
    }
    EXPECT_FALSE(state_->isLoggedIn());
}

// A sign-up, a log-out and a second sign-up with another address in the same window: the
// nickname page opens empty, with no word of a taken nickname, and the new account is made.
TEST_F(SignInRoads, ASecondSignUpStartsWithAnEmptyNickname)
{
    // Without a saved account the window opens on the sign-up offer. After the log-out below it
    // must show the log-in methods, because an account has been used by then.
    ASSERT_TRUE(pageShown<ui::auth::AuthPageRegisterMethods>());
    const std::vector<RoadStep> first { clickOn("Sign up with Email (Button)"),
        typeInto("Email Address (Text Box)", "first@example.test"), clickOn("Send Code (Button)"),
        codeFor("first@example.test"), typeInto("NicknameSignUp_NicknameBox", "nora_first"), wait(1500),
        clickOn("Age accepted (Checkbox)"), clickOn("Next (Button)") };
    for (const RoadStep& step : first) {
        step(*this);
        ASSERT_FALSE(HasFatalFailure());
    }
    ASSERT_TRUE(waitSignedIn());
    ASSERT_EQ(controller_->loggedInNickname(), QStringLiteral("nora_first"));
    QSignalSpy loggedOut(state_.get(), &core::SessionState::loggedOut);
    controller_->logout();
    ASSERT_TRUE(loggedOut.count() > 0 || loggedOut.wait(kStepWaitMs));

    // The same window, now with an account used: from the log-in methods to the sign-up offer.
    ASSERT_TRUE(pageShown<ui::auth::AuthPageLoginMethods>());
    // The same button name serves in both directions: toLogIn() uses it to leave the sign-up
    // offer, and here it leads back there.
    click(QStringLiteral("LoginSignUpButton"));
    const std::vector<RoadStep> second { clickOn("Sign up with Email (Button)"),
        typeInto("Email Address (Text Box)", "second@example.test"), clickOn("Send Code (Button)"),
        codeFor("second@example.test") };
    for (const RoadStep& step : second) {
        step(*this);
        ASSERT_FALSE(HasFatalFailure());
    }
    ASSERT_TRUE(pageShown<ui::auth::AuthPageRegisterNickname>());
    // The page is reached for the second time in this window, so text left over from nora_first
    // would still be in the box.
    auto* box = qobject_cast<diduda::ComboBox*>(find(QStringLiteral("NicknameSignUp_NicknameBox")));
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->currentText(), QString());
    // Longer than the pause before the service is asked about a nickname.
    QTest::qWait(1500);
    // The step is built and run on the spot. It looks just once, so it depends on the wait above.
    expectNotShown("Nickname entered is already taken, please choose a different nickname (Error Message)")(*this);
    auto* next = find(QStringLiteral("Next (Button)"));
    ASSERT_NE(next, nullptr);
    // The button must not have stayed open from the first sign-up, whose nickname and age box had
    // opened it.
    EXPECT_FALSE(next->isEnabled());

    for (const RoadStep& step : { typeInto("NicknameSignUp_NicknameBox", "nora_second"), wait(1500),
             clickOn("Age accepted (Checkbox)"), clickOn("Next (Button)") }) {
        step(*this);
        ASSERT_FALSE(HasFatalFailure());
    }
    ASSERT_TRUE(QTest::qWaitFor([this] { return state_->isLoggedIn(); }, kStepWaitMs));
    EXPECT_EQ(controller_->loggedInNickname(), QStringLiteral("nora_second"));
}

// "Remember me" across two starts: the first keeps the password in the desktop keyring, the second
// lists, completes and fills the account, and "Clear User List" forgets it there too.
class SignInRoadsRemembered : public SignInRoads
{
public:
    SignInRoadsRemembered()
    {
        // A name of its own for each test object, roads- and 12 hexadecimal digits, so that runs
        // do not read each other's settings files. It is set in the constructor because SetUp()
        // already chooses the kind of settings by it.
        settingsApplication_ = QStringLiteral("roads-") + QUuid::createUuid().toString(QUuid::Id128).left(12);
    }

    void SetUp() override
    {
        // The keyring is reached over the session bus. Without one the password could be neither
        // stored nor read back, so the test is reported as skipped and not as failed.
        if (qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS"))
            GTEST_SKIP()
                << "no session bus: run through ./dev test (dbus-run-session + gnome-keyring-daemon)";
        SignInRoads::SetUp();
    }

    // The settings file outlives the first start; the test's end removes it.
    ~SignInRoadsRemembered() override
    {
        QFile::remove(brevont::data::SettingsGatewayQt(QStringLiteral("BrevontRoads"), settingsApplication_)
                          .fileName());
    }

    // The keyring's answer for the account's secret: its text, or empty when it has none.
    static QString keyringPassword(const QString& nickname)
    {
        brevont::data::PasswordStore store;
        QString secret;
        bool answered = false;
        // Declared after the values that the callback writes to, so it is destroyed before them
        // when the function returns, also when the wait ended without an answer.
        QObject context;
        store.read(brevont::data::savedAccountSecretName(nickname))
            ->subscribe(&context, [&](duzi::base::Reply<brevont::domain::SecretResult>* reply) {
                if (reply->hasValue() && reply->value().status == brevont::domain::SecretStatus::Ok)
                    secret = reply->value().secret;
                // Set for a failed read as well, so that an error ends the wait. The caller gets
                // an empty text then, the same as for an account without a secret.
                answered = true;
            });
        (void)QTest::qWaitFor([&answered] { return answered; }, 20000);
        return secret;
    }
};

TEST_F(SignInRoadsRemembered, KeepsThePasswordInTheKeyringUntilTheListIsCleared)
{
    const QString password = QStringLiteral("secret");
    click(QStringLiteral("LoginSignUpButton"));
    click(QStringLiteral("Log in with Nickname (Button)"));
    type(QStringLiteral("LoginNicknameLineEdit"), QStringLiteral("alice"));
    type(QStringLiteral("LoginPasswordLineEdit"), password);
    auto* remember = qobject_cast<diduda::CheckBox*>(find(QStringLiteral("Remember Me (Checkbox)")));
    ASSERT_NE(remember, nullptr);
    // The box is ticked without any action here; the rest of the test depends on that default.
    EXPECT_TRUE(remember->isChecked());
    click(QStringLiteral("LoginLoginButton"));
    ASSERT_TRUE(waitSignedIn());
    QString kept;
    (void)QTest::qWaitFor(
        [&] {
            // The password is written to the keyring some time after the sign-in, so every round
            // asks the keyring afresh until the answer is the password.
            kept = keyringPassword(QStringLiteral("alice"));
            return kept == password;
        },
        kStepWaitMs);
    ASSERT_EQ(kept, password);

    // The program quits. Would its next start log in by itself? With the person's switch on, the
    // program's own Router (no local configuration file) says yes; with the developer's file (the
    // service's, as these rows run) it says no.
    TearDown();
    {
        // The fixture's own objects are gone at this point, so a separate repository is opened
        // over the same file. It sees what the first start left on disk, and the switch set here
        // is what the next start will find.
        auto settings = std::make_shared<brevont::data::SettingsRepositoryImpl>(
            std::make_unique<brevont::data::SettingsGatewayQt>(
                QStringLiteral("BrevontRoads"), settingsApplication_));
        settings->setAutoLoginEnabled(true);
        auto configSettings = brevont::domain::makeConfigSettings(settings);
        auto accounts = std::make_shared<brevont::data::ApplicationUsersRepositoryImpl>(settings);
        // A null result means the variable was not set, which differs from set but empty. It is
        // removed so that the first router finds no configuration file, and put back below for
        // what runs later in this process.
        const QByteArray variable = qgetenv(brevont::data::LocalConfigFileDetector::environmentVariable);
        qunsetenv(brevont::data::LocalConfigFileDetector::environmentVariable);
        core::Router plain(std::make_shared<brevont::data::LocalConfigFileDetector>(configSettings), nullptr,
            configSettings, nullptr);
        EXPECT_FALSE(plain.hasLocalConfig());
        EXPECT_EQ(brevont::data::AutoLoginRepositoryImpl(accounts, settings, &plain).canAutoLogin(), 1);
        core::Router developer(
            std::make_shared<brevont::data::LocalConfigFileDetector>(configSettings, configPath()), nullptr,
            configSettings, nullptr);
        EXPECT_TRUE(developer.hasLocalConfig());
        EXPECT_EQ(brevont::data::AutoLoginRepositoryImpl(accounts, settings, &developer).canAutoLogin(), 0);
        if (!variable.isNull())
            qputenv(brevont::data::LocalConfigFileDetector::environmentVariable, variable);
    }
    // It starts again, with the file: no automatic log-in (no request at all, below).
    SetUp();
    ASSERT_FALSE(HasFatalFailure());
    // With a saved account the window opens on the log-in methods.
    click(QStringLiteral("Log in with Nickname (Button)"));
    // The passwords are read from the keyring after the window is up. Typing before they are
    // loaded would complete the nickname but could leave the password field empty.
    ASSERT_TRUE(QTest::qWaitFor([this] { return users_->passwordsLoaded(); }, kStepWaitMs));
    auto* box = qobject_cast<ui::controls::NicknameComboBox*>(find(QStringLiteral("LoginNicknameLineEdit")));
    auto* passwordEdit = qobject_cast<QLineEdit*>(find(QStringLiteral("LoginPasswordLineEdit")));
    ASSERT_TRUE(box && passwordEdit);
    // The fields may already be filled from the saved account. They are emptied so that the checks
    // below prove the completion: a single a must become alice and bring the password with it.
    box->lineEdit()->selectAll();
    QTest::keyClick(box->lineEdit(), Qt::Key_Backspace);
    passwordEdit->clear();
    type(QStringLiteral("LoginNicknameLineEdit"), QStringLiteral("a"));
    EXPECT_EQ(box->currentText(), QStringLiteral("alice"));
    EXPECT_EQ(passwordEdit->text(), password);

    // "Clear User List" is the last row of the full list, which the box's arrow opens.
    QTest::mouseClick(box, Qt::LeftButton, Qt::NoModifier, QPoint(box->width() - 8, box->height() / 2));
    ASSERT_EQ(box->itemText(box->count() - 1), QStringLiteral("Clear User List"));
    // Picks the last row by its signal, as a choice from the opened list would; nothing is clicked
    // in the list itself.
    emit box->activated(box->count() - 1);
    EXPECT_TRUE(users_->users().isEmpty());
    QString left = password;
    (void)QTest::qWaitFor(
        [&] {
            left = keyringPassword(QStringLiteral("alice"));
            return left.isEmpty();
        },
        kStepWaitMs);
    EXPECT_TRUE(left.isEmpty());
    EXPECT_FALSE(state_->isLoggedIn());
    // A new repository over the same file shows that the account is gone from the disk too, and
    // not just from the list in memory.
    EXPECT_TRUE(
        brevont::data::SettingsRepositoryImpl(std::make_unique<brevont::data::SettingsGatewayQt>(
                                                  QStringLiteral("BrevontRoads"), settingsApplication_))
            .savedAccounts()
            .isEmpty());
    // The second SetUp() cleared the recorder, so an empty list covers the whole second start: no
    // sign-in request was sent at any point of it, although automatic log-in was switched on in
    // the settings.
    EXPECT_EQ(chatRequests(), QStringList());
}

// A sign-up by e-mail or phone, a quit and a second start: the account is saved on this machine, so
// the window opens on the log-in methods, and the same address with a fresh code signs in to it.
struct SignUpAgain
{
    // Used as the test's name without any change, so it may hold only letters, digits and
    // underscores.
    const char* name;
    std::vector<RoadStep> signUp; // from the first page to the new account's main window
    std::vector<RoadStep> logIn; // from the log-in methods to the account's main window
};

// Takes the real settings file and the keyring from its base, because the second start must find
// the account that the first one saved.
class SignInRoadsSignUpAgain : public SignInRoadsRemembered, public ::testing::WithParamInterface<SignUpAgain>
{
};

TEST_P(SignInRoadsSignUpAgain, TheNextStartLogsInToTheNewAccount)
{
    ASSERT_TRUE(pageShown<ui::auth::AuthPageRegisterMethods>());
    for (const RoadStep& step : GetParam().signUp) {
        step(*this);
        ASSERT_FALSE(HasFatalFailure());
    }
    ASSERT_TRUE(waitSignedIn());
    ASSERT_EQ(controller_->loggedInNickname(), QStringLiteral("nora_new"));

    // Quit, as the menu does, and start again over the same settings.
    QSignalSpy loggedOut(state_.get(), &core::SessionState::loggedOut);
    controller_->logout();
    ASSERT_TRUE(loggedOut.count() > 0 || loggedOut.wait(kStepWaitMs));
    // Only the client is replaced here. The simulated service goes on running and still knows the
    // new account, and startClient() clears the recorder, so the requests checked at the end
    // belong to the second start.
    stopClient();
    startClient();
    ASSERT_FALSE(HasFatalFailure());

    EXPECT_TRUE(pageShown<ui::auth::AuthPageLoginMethods>());
    // The sign-up offer may exist as a hidden page; what matters is that it is not shown to
    // someone who already has an account.
    for (auto* page : window_->findChildren<ui::auth::AuthPageRegisterMethods*>())
        EXPECT_FALSE(page->isVisible());
    for (const RoadStep& step : GetParam().logIn) {
        step(*this);
        ASSERT_FALSE(HasFatalFailure());
    }
    ASSERT_TRUE(waitSignedIn());
    EXPECT_EQ(controller_->loggedInNickname(), QStringLiteral("nora_new"));
    // One list serves both rows: the phone road sends the same four kinds of request as the e-mail
    // road.
    EXPECT_EQ(chatRequests(), kEmailOneAccount) << chatRequests().join(QLatin1Char(',')).toStdString();
    EXPECT_TRUE(sim().recorder().violations().isEmpty()) << sim().recorder().violationsText().toStdString();
}

// Starts on the e-mail and phone page and goes up to Send Code. Both halves of the phone row use
// it, so the sign-up and the later log-in give exactly the same number.
std::vector<RoadStep> phoneTyped(const char* number)
{
    return { clickOn("Phone (Tab)"), chooseCountry("us"), typeInto("Phone Number (Text Box)", number),
        clickOn("Send Code (Button)") };
}

// The wait leaves time for the service to be asked whether the nickname is free and to answer,
// before Next is clicked.
std::vector<RoadStep> nicknameChosen()
{
    return { typeInto("NicknameSignUp_NicknameBox", "nora_new"), wait(1500), clickOn("Age accepted (Checkbox)"),
        clickOn("Next (Button)") };
}

INSTANTIATE_TEST_SUITE_P(Roads, SignInRoadsSignUpAgain,
    ::testing::Values(
        SignUpAgain { "email",
            std::vector<RoadStep> { clickOn("Sign up with Email (Button)"),
                typeInto("Email Address (Text Box)", "newbie@example.test"), clickOn("Send Code (Button)"),
                codeFor("newbie@example.test") }
                + nicknameChosen(),
            { clickOn("Log in with Email or Phone (Button)"),
                typeInto("Email Address (Text Box)", "newbie@example.test"), clickOn("Send Code (Button)"),
                codeFor("newbie@example.test") } },
        // A number not registered yet signs up from the not-registered page; a phone identity has no
        // address, so the service asks for one before the account is made.
        SignUpAgain { "phone",
            std::vector<RoadStep> { toLogIn(), clickOn("Log in with Email or Phone (Button)") }
                + phoneTyped("4155550177")
                + std::vector<RoadStep> { codeFor("+14155550177"), clickOn("Continue sign up") } + nicknameChosen()
                + std::vector<RoadStep> { typeInto("Email Address (Text Box)", "newbie@example.test"),
                    clickOn("Send Code (Button)") },
            std::vector<RoadStep> { clickOn("Log in with Email or Phone (Button)") } + phoneTyped("4155550177")
                + std::vector<RoadStep> { codeFor("+14155550177") } }),
    [](const ::testing::TestParamInfo<SignUpAgain>& info) { return std::string(info.param.name); });

} // namespace

// With the developer panel over the top of the sign-in window (a configuration file in use), the
// code pages' small "Log In" and "Sign Up" titles stand below it.
class SignInRoadsUnderTheDeveloperPanel : public SignInRoads
{
public:
    void SetUp() override
    {
        // The switch is shared by the whole process and has to be set before SignInRoads::SetUp()
        // builds the window. The first function reports the panel as on, the second ignores
        // changes, and the third returns an empty connection because nothing here ever changes.
        ui::setDeveloperPanelSwitch({ [] { return true; }, [](bool) {},
            [](QObject*, std::function<void(bool)>) { return QMetaObject::Connection(); } });
        SignInRoads::SetUp();
    }

    void TearDown() override
    {
        SignInRoads::TearDown();
        // Put back after the window is gone, so that later tests in this process do not lay out
        // their pages for a panel.
        ui::setDeveloperPanelSwitch({});
    }
};

TEST_F(SignInRoadsUnderTheDeveloperPanel, TheCodePagesTitlesStandBelowThePanel)
{
    const struct
    {
        std::vector<RoadStep> steps;
        const char* title;
    } roads[] = {
        { { toLogIn(), clickOn("Log in with Email or Phone (Button)"),
              typeInto("Email Address (Text Box)", "alice@example.test"), clickOn("Send Code (Button)") },
            "Log In" },
        { { clickOn("Sign up with email"), typeInto("Email Address (Text Box)", "newcomer@example.test"),
              clickOn("Send Code (Button)") },
            "Sign Up" },
    };
    for (const auto& road : roads) {
        SCOPED_TRACE(road.title);
        for (const RoadStep& step : road.steps) {
            step(*this);
            ASSERT_FALSE(HasFatalFailure());
        }
        // The accessible name is the same on both roads; the text tells them apart, and it may be
        // set only after the page is shown, hence the wait below.
        QWidget* title = find(QStringLiteral("Enter 6-digit code (Header)"));
        ASSERT_NE(title, nullptr);
        ASSERT_TRUE(QTest::qWaitFor(
            [&] { return title->property("text").toString() == QLatin1String(road.title); }, kStepWaitMs))
            << title->property("text").toString().toStdString();
        // The panel covers the window's top 36 pixels.
        EXPECT_GE(title->mapTo(window_.get(), QPoint(0, 0)).y(), ui::helpers::dpiScaledY(36));
        // A fresh client takes the next road back to the first page. The one left after the last
        // road is taken down by TearDown().
        stopClient();
        startClient();
    }
}
