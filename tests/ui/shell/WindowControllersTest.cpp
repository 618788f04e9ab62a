// The sign-in and main window controllers' reactions to the session, their sizes per mode and DPI,
// closing, the away-after-inactivity watch and the taskbar count.

#include "ShellFixture.h"

#include "core/router/BootstrapObserver.h"
#include "core/utils/EventSpy.h"
#include "duzi/display/DisplayScale.h"
#include "support/DesktopScreenArea.h"
#include "support/LogCapture.h"
#include "support/TestNames.h"
#include "ui/AuthWindowController.h"
#include "ui/MainWindowController.h"
#include "ui/auth/AuthWidget.h"
#include "ui/auth/AuthWidgetController.h"
#include "ui/auth/OfflineServerWidget.h"
#include "ui/devconsole/DeveloperConsolePanelWidget.h"
#include "ui/devconsole/DeveloperPanelSwitch.h"
#include "ui/style/SkinManager.h"

#include <QCloseEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QTest>
#include <QWindow>

#include <functional>
#include <optional>

namespace {

using shelltest::ShellFixture;

using SessionStep = std::function<void(core::SessionController&)>;

// A run of session signals and the state it must end in. The steps are played in order on the
// fixture's controller, and only the end is compared.
struct SignInWindowRow
{
    const char* label;
    std::vector<SessionStep> steps;
    int page;
    // Stands for two things: the controller's own flag, which changes at once, and the window's
    // real visibility, which may follow later.
    bool shown;
};

// The steps emit the session controller's signals directly, so no server exchange is needed. They
// take the controller as an argument because the rows are built before any fixture, and so any
// controller, exists.
SessionStep signInStep()
{
    return [](core::SessionController& c) { emit c.loggedIn(false, QStringLiteral("alice")); };
}
SessionStep maintenanceStep()
{
    return [](core::SessionController& c) { emit c.serverMaintenance(QStringLiteral("Back at 10:00.")); };
}
SessionStep failedStep()
{
    return [](core::SessionController& c) {
        emit c.loggingInFailed(brevont::domain::LoginError::WrongCredentials, QString());
    };
}
SessionStep connectingStep()
{
    return [](core::SessionController& c) { emit c.connectingToBrevont(); };
}
SessionStep signOutStep()
{
    return [](core::SessionController& c) {
        emit c.loggedOut(brevont::domain::LogoutReason::ServerDisconnect, QString());
    };
}

class SignInWindowReactionsTest : public ShellFixture, public ::testing::WithParamInterface<SignInWindowRow>
{
};

TEST_P(SignInWindowReactionsTest, SwitchesPagesAndShowsOrHidesTheWindow)
{
    publish();
    ui::Application* app = startShell();
    ui::AuthWindowController* controller = app->authWindowController();
    for (const SessionStep& step : GetParam().steps)
        step(*controller_);
    // Page and flag are compared with no wait, as they must already be right when the last signal
    // returns.
    EXPECT_EQ(controller->currentPage(), GetParam().page);
    EXPECT_EQ(controller->isWindowShown(), GetParam().shown);
    // After a sign-in the window goes once the main window is on screen.
    QTRY_COMPARE_WITH_TIMEOUT(controller->window()->isVisible(), GetParam().shown, 5000);
    // Nothing left over from an earlier sign-in changes that afterwards.
    QCoreApplication::processEvents();
    // A second round takes up what the first may have queued, such as a late hide from a sign-in
    // that has since been overtaken.
    QCoreApplication::processEvents();
    EXPECT_EQ(controller->window()->isVisible(), GetParam().shown);
}

TEST_F(ShellFixture, TheSignInWindowStaysOnItsSigningInPageUntilTheMainWindowIsOnScreen)
{
    publish();
    ui::Application* app = startShell();
    QWidget* signInWindow = app->authWindowController()->window();
    QWidget* mainWindow = app->mainWindow();
    QTRY_VERIFY_WITH_TIMEOUT(signInWindow->windowHandle() && signInWindow->windowHandle()->isExposed(), 5000);
    // Empty until the window is first hidden, then fixed, so later hides cannot overwrite the
    // answer. Still empty at the end would mean that no hide was seen.
    std::optional<bool> mainExposedAtHide;
    brevont::utils::EventSpy hides(signInWindow, QEvent::Hide);
    // Reads the main window's state during the hide itself. Asked only after the wait, it might
    // have become exposed in the meantime and would hide a gap with no window on screen.
    QObject::connect(&hides, &brevont::utils::EventSpy::received, [&mainExposedAtHide, mainWindow](QEvent*) {
        if (!mainExposedAtHide)
            mainExposedAtHide = mainWindow->windowHandle() && mainWindow->windowHandle()->isExposed();
    });
    auto* signInWidget = app->authWindowController()->findChild<ui::auth::AuthWidgetController*>();
    ASSERT_NE(signInWidget, nullptr);
    auto* pages = qobject_cast<ui::auth::AuthWidget*>(signInWidget->authWidget());
    ASSERT_NE(pages, nullptr);
    // Comes before the sign-in as in a real session, and brings the pages to number 1, the
    // signing-in page.
    emit controller_->loggingIn();
    signIn();
    // The main window is asked to show; until it is exposed the sign-in window stays, signing in.
    EXPECT_FALSE(app->authWindowController()->isWindowShown());
    EXPECT_TRUE(mainWindow->isVisible());
    EXPECT_TRUE(signInWindow->isVisible());
    // This counts the pages inside the sign-in widget. The controller's currentPage() is another
    // count, where 1 is the maintenance page.
    EXPECT_EQ(pages->page(), 1);
    QTRY_VERIFY_WITH_TIMEOUT(!signInWindow->isVisible(), 5000);
    ASSERT_TRUE(mainExposedAtHide.has_value());
    EXPECT_TRUE(*mainExposedAtHide);
}

// Page 0 holds the sign-in pages, page 1 the maintenance text. In "failed re-login" the window
// goes at the first sign-in, returns on page 1 for the maintenance, is to go again at the second
// sign-in and returns on page 0 when that fails. The row after it adds a connecting signal, which
// must not change that end.
INSTANTIATE_TEST_SUITE_P(Session, SignInWindowReactionsTest,
    ::testing::Values(SignInWindowRow { "start", {}, 0, true },
        SignInWindowRow { "maintenance while shown", { maintenanceStep() }, 1, true },
        SignInWindowRow { "signed in", { signInStep() }, 0, false },
        SignInWindowRow { "maintenance after sign-in", { signInStep(), maintenanceStep() }, 1, true },
        // The failed re-login ends the session: with the main window gone, the sign-in window returns.
        SignInWindowRow {
            "failed re-login", { signInStep(), maintenanceStep(), signInStep(), failedStep() }, 0, true },
        SignInWindowRow { "failed then connecting",
            { signInStep(), maintenanceStep(), signInStep(), failedStep(), connectingStep() }, 0, true },
        SignInWindowRow { "signed out", { signInStep(), signOutStep() }, 0, true }),
    testsupport::rowNamedBy(&SignInWindowRow::label));

TEST_F(ShellFixture, TheSignInWindowHasItsFixedSizeAndStaysHiddenWhenStartedMinimized)
{
    publish();
    ui::Application* app = startShell({ true, nullptr });
    QWidget* window = app->authWindowController()->window();
    EXPECT_FALSE(window->isVisible());
    // A failed automatic sign-in changes the page only.
    emit controller_->loggingInFailed(brevont::domain::LoginError::WrongCredentials, QString());
    EXPECT_FALSE(window->isVisible());
    // The sign-in window counts as the current one though nothing is visible, so the tray has a
    // window to bring up.
    EXPECT_TRUE(app->authWindowController()->isWindowShown());
    // Equal minimum and maximum are what make the size fixed.
    EXPECT_EQ(window->minimumSize(), QSize(710, 500));
    EXPECT_EQ(window->maximumSize(), QSize(710, 500));
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Brevont"));
    EXPECT_EQ(ui::signInWindowSize(), QSize(710, 500));
    // An automatic sign-in: nothing visible to hide, the main window comes.
    signIn();
    EXPECT_TRUE(app->mainWindow()->isVisible());
}

// Where no window manager places it, a window given no place opens at the screen's corner.
TEST_F(ShellFixture, TheSignInWindowOpensCentredOnTheScreen)
{
    const QRect desktopArea(0, 0, 1920, 1080);
    // Must be in force before the shell is built, as the window picks its place from the screen
    // area.
    testsupport::DesktopScreenArea desktop(desktopArea);
    publish();
    ui::Application* app = startShell({ false, nullptr });
    QWidget* window = app->authWindowController()->window();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
    // Takes the window's real size, so the check also holds if a title bar of its own makes it
    // taller. For 710 x 500 the corner comes to (605, 290).
    QRect centred(QPoint(), window->size());
    centred.moveCenter(desktopArea.center());
    // No other window tells the frame a window manager would add: the window itself is centred.
    EXPECT_EQ(window->geometry(), centred);
}

TEST_F(ShellFixture, TheSignInPageHandsNicknameAndPasswordToTheSessionAndShowsTheServersWords)
{
    publish();
    ui::Application* app = startShell();
    // Tells the shell that its configuration has arrived; until then the connecting page stands in
    // place of the buttons used below.
    router_->bootstrapObserver()->setBootstrapped();
    QWidget* window = app->authWindowController()->window();
    // Looks by object name or accessible name, since the widgets used here carry one or the other.
    // Hidden ones are passed over, so a widget on a page not yet reached gives null and does not
    // receive clicks.
    const auto named = [window](const QString& name) -> QWidget* {
        for (QWidget* w : window->findChildren<QWidget*>()) {
            if ((w->objectName() == name || w->accessibleName() == name) && w->isVisible())
                return w;
        }
        return nullptr;
    };
    const auto click = [&named](const QString& name) {
        QWidget* w = named(name);
        // A failed ASSERT leaves this lambda only, not the test; the name in the message tells
        // which click found nothing.
        ASSERT_NE(w, nullptr) << name.toStdString();
        QTest::mouseClick(w, Qt::LeftButton, Qt::NoModifier, w->rect().center());
    };
    // A first run starts on sign-up: the flow switch leads to the log-in methods.
    click(QStringLiteral("LoginSignUpButton"));
    click(QStringLiteral("Log in with Nickname (Button)"));
    QWidget* nickname = named(QStringLiteral("LoginNicknameLineEdit"));
    auto* password = qobject_cast<QLineEdit*>(named(QStringLiteral("LoginPasswordLineEdit")));
    ASSERT_TRUE(nickname && password);
    EXPECT_EQ(password->echoMode(), QLineEdit::Password);

    click(QStringLiteral("LoginLoginButton"));
    // With both fields empty the button must not reach the server.
    EXPECT_FALSE(gateway_->calls.contains(QStringLiteral("initSession"))) << "nothing typed yet";
    // The named widget may be a frame around the real input. Keys go to the line edit inside it if
    // there is one, otherwise to the widget itself.
    QTest::keyClicks(nickname->findChild<QLineEdit*>() ? nickname->findChild<QLineEdit*>() : nickname,
        QStringLiteral("alice"));
    QTest::keyClicks(password, QStringLiteral("secret"));
    click(QStringLiteral("LoginLoginButton"));
    // Exactly one, so the earlier click with empty fields has not left a request behind that is
    // sent now as well.
    EXPECT_EQ(gateway_->calls.count(QStringLiteral("initSession")), 1);

    emit controller_->serverMaintenance(QStringLiteral("<b>Back</b> at 10:00."));
    auto* offline = window->findChild<ui::auth::OfflineServerWidget*>();
    ASSERT_NE(offline, nullptr);
    // The server's text arrives unchanged, markup included.
    EXPECT_EQ(offline->maintenanceText(), QStringLiteral("<b>Back</b> at 10:00."));
    EXPECT_EQ(app->authWindowController()->currentPage(), 1);
}

TEST_F(ShellFixture, TheDeveloperPanelSitsAtTheTopCentreAt45PercentOfThePages)
{
    bool panelVisible = true;
    // Every window with a developer panel (the main window's left panel too) follows the flag.
    QVector<std::function<void(bool)>> followers;
    // Plays the part of the setting's change signal: it passes the value to the followers without
    // touching panelVisible.
    const auto announce = [&followers](bool visible) {
        for (const auto& follow : followers)
            follow(visible);
    };
    // Replaces the real switch by three functions: read the flag, change it, and subscribe to
    // changes. It has to be in place before the shell is built, because the panels subscribe as
    // they are made.
    ui::setDeveloperPanelSwitch({ [&panelVisible] { return panelVisible; },
        [&panelVisible, &announce](bool visible) {
            panelVisible = visible;
            announce(visible);
        },
        [&followers](QObject*, std::function<void(bool)> apply) {
            // There is no signal behind this switch, so an empty connection is returned and the
            // follower stays in the list until the test ends.
            followers << std::move(apply);
            return QMetaObject::Connection();
        } });
    publish();
    ui::Application* app = startShell();
    QWidget* window = app->authWindowController()->window();
    auto* panel = window->findChild<ui::widgets::DeveloperConsolePanelWidget*>();
    ASSERT_NE(panel, nullptr);
    // 45 percent of 710 is 319.5, cut to 319. Centred, that leaves (710 - 319) / 2 = 195.5 on the
    // left, cut to the 195 checked below.
    EXPECT_TRUE(QTest::qWaitFor([&] { return panel->width() == 319 && panel->isVisible(); }, 10000));
    EXPECT_EQ(panel->width(), 319);
    EXPECT_EQ(panel->pos(), QPoint(195, 0));
    EXPECT_TRUE(panel->isVisible());
    announce(false);
    EXPECT_FALSE(panel->isVisible());
    // The shell goes while the locals its panels reach through the switch still exist. The switch
    // is process-wide and is emptied after that, so that no later test calls into this body.
    app_.reset();
    ui::setDeveloperPanelSwitch({});
}

TEST_F(ShellFixture, ClosingTheSignInWindowAsksToQuitInsteadOfClosing)
{
    // With a local configuration file the quit needs no answer, so close() returns and does not
    // wait in a question.
    publish({ true });
    ui::Application* app = startShell();
    QWidget* window = app->authWindowController()->window();
    // False means that the window refused the close event. The request went to the quit callback
    // instead, and the window stays until the program really ends.
    EXPECT_FALSE(window->close());
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(quits_, 1);
}

// What the main window must look like for one window mode at one font resolution; all sizes are in
// pixels after scaling.
struct MainSizeRow
{
    const char* label;
    bool multiWindow;
    int dpi;
    QSize minimum;
    QSize maximum;
    QSize size;
    bool maximizable;
};

class MainWindowSizeTest : public ShellFixture, public ::testing::WithParamInterface<MainSizeRow>
{
protected:
    void TearDown() override
    {
        // The shell goes first, so no living window has to react when the metrics change back. The
        // override is process-wide and would otherwise reach later tests.
        ShellFixture::TearDown();
        resetDisplayMetrics();
    }
};

TEST_P(MainWindowSizeTest, TakesTheSizesOfTheWindowModeAtSignIn)
{
    const MainSizeRow& row = GetParam();
    // Set before the shell is built, so that its windows are laid out at this resolution from the
    // beginning.
    overrideDisplayMetrics(row.dpi, row.dpi, 1.0);
    // Writes the field and not the setter, so no change signal is sent: the mode is simply the
    // stored one when the shell starts.
    settings_.multiWindow = row.multiWindow;
    publish();
    // Created before the shell so that warnings from building the windows are caught too.
    testsupport::LogCapture log;
    ui::Application* app = startShell();
    signIn();
    QWidget* window = app->mainWindow();
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(window->minimumSize(), row.minimum);
    EXPECT_EQ(window->maximumSize(), row.maximum);
    EXPECT_EQ(window->size(), row.size);
    EXPECT_EQ(window->windowFlags().testFlag(Qt::WindowMaximizeButtonHint), row.maximizable);
    // Qt logs this when a maximum above QWIDGETSIZE_MAX is set. That value means "no limit" and
    // must not be scaled with the rest: at 120 dpi it would grow by a quarter.
    EXPECT_FALSE(log.contains(QtWarningMsg, QStringLiteral("largest allowed size")));
}

// The sizes at 96 dpi are the base. 120 dpi scales by 1.25 and cuts fractions: 1112 gives 1390,
// 655 gives 818.75 and so 818, 710 gives 887.5 and so 887. In multi-window mode the width is fixed
// at 245 and only the height is free, hence no maximize button.
INSTANTIATE_TEST_SUITE_P(Modes, MainWindowSizeTest,
    ::testing::Values(MainSizeRow { "single window", false, 96, { 1112, 655 },
                          { QWIDGETSIZE_MAX, QWIDGETSIZE_MAX }, { 1200, 710 }, true },
        MainSizeRow { "multi window", true, 96, { 245, 600 }, { 245, QWIDGETSIZE_MAX }, { 245, 655 }, false },
        MainSizeRow { "single window at 120 dpi", false, 120, { 1390, 818 },
            { QWIDGETSIZE_MAX, QWIDGETSIZE_MAX }, { 1500, 887 }, true }),
    testsupport::rowNamedBy(&MainSizeRow::label));

// A screen and a font resolution with the size that must come out. The minimum is listed too,
// because a minimum larger than the screen would push the window over its edge.
struct MainPlacementRow
{
    const char* label;
    QRect screen;
    int dpi;
    QSize minimum;
    QSize size;
};

class MainWindowPlacementTest : public ShellFixture, public ::testing::WithParamInterface<MainPlacementRow>
{
protected:
    void TearDown() override
    {
        // Same order as for the size test: first the windows go, then the metrics are put back.
        ShellFixture::TearDown();
        resetDisplayMetrics();
    }
};

TEST_P(MainWindowPlacementTest, OpensInsideTheScreenWithALimitTheScreenCanHold)
{
    const MainPlacementRow& row = GetParam();
    // Both overrides come before the shell is built, as size, limit and place are worked out from
    // them.
    diduda::WindowGeometryController::overrideScreenArea(row.screen);
    overrideDisplayMetrics(row.dpi, row.dpi, 1.0);
    publish();
    ui::Application* app = startShell();
    signIn();
    QWidget* window = app->mainWindow();
    ASSERT_TRUE(window->isVisible());
    EXPECT_EQ(window->minimumSize(), row.minimum);
    EXPECT_EQ(window->size(), row.size);
    EXPECT_TRUE(row.screen.contains(window->geometry()))
        << window->geometry().x() << "," << window->geometry().y();
}

// A 960 x 540 screen cannot hold the 1112 x 655 minimum, so limit and size both shrink to the
// screen. 144 dpi scales by 1.5: 1112 x 655 gives 1668 x 982, 1200 x 710 gives 1800 x 1065. Under
// the panel only 1040 of height are left, so the size is cut to that while the minimum of 982
// still fits and stays.
INSTANTIATE_TEST_SUITE_P(Screens, MainWindowPlacementTest,
    ::testing::Values(
        // A 1920 x 1080 display scaled twice by the toolkit.
        MainPlacementRow { "half size screen", QRect(0, 0, 960, 540), 96, { 960, 540 }, { 960, 540 } },
        MainPlacementRow { "fonts at 144 dpi", QRect(0, 0, 1920, 1080), 144, { 1668, 982 }, { 1800, 1065 } },
        MainPlacementRow { "fonts at 144 dpi under a panel", QRect(0, 40, 1920, 1040), 144, { 1668, 982 },
            { 1800, 1040 } }),
    testsupport::rowNamedBy(&MainPlacementRow::label));

TEST_F(ShellFixture, SwitchingTheModeWhileSignedInRestoresAndReappliesTheLimits)
{
    publish();
    ui::Application* app = startShell();
    signIn();
    QWidget* window = app->mainWindow();
    // A maximized window would contradict the 245 pixel limit of the other mode, so the switch has
    // to restore it first.
    window->showMaximized();
    settings_.setMultiWindowMode(true);
    EXPECT_FALSE(window->isMaximized());
    EXPECT_EQ(window->maximumWidth(), 245);
    // The limits are set at once, but the window system may carry out the resize later, so the
    // width is awaited.
    EXPECT_TRUE(QTest::qWaitFor([&] { return window->width() == 245; }, 10000)) << window->width();
    settings_.setMultiWindowMode(false);
    EXPECT_EQ(window->minimumSize(), QSize(1112, 655));
}

// Back to single-window mode the main window stays where it stood, also where a window of the
// multi-window mode still stands at that place as it goes.
TEST_F(ShellFixture, SwitchingBackToOneWindowKeepsTheMainWindowsPlace)
{
    publish();
    ui::Application* app = startShell();
    // The mode is chosen before the sign-in, so the main window first appears in its narrow form.
    settings_.setMultiWindowMode(true);
    signIn();
    QWidget* window = app->mainWindow();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
    window->move(645, 313);
    // A move is a request to the window system; the place has to be confirmed before it can serve
    // as the one to keep.
    QTRY_COMPARE(window->pos(), QPoint(645, 313));
    // Stands in for a window of the multi-window mode, with its corner on the very spot of the
    // main window. A placement that steers clear of occupied corners would move the main window
    // away.
    QWidget leaving;
    leaving.setGeometry(QRect(QPoint(645, 313), QSize(911, 656)));
    leaving.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&leaving));
    settings_.setMultiWindowMode(false);
    // Compared directly after the switch, while the other window is still there.
    EXPECT_EQ(window->pos(), QPoint(645, 313));
    EXPECT_EQ(window->minimumSize(), QSize(1112, 655));
}

TEST_F(ShellFixture, TheMainWindowFollowsTheSessionAndClearsTheBadgeAtSignOut)
{
    publish();
    ui::Application* app = startShell();
    ui::MainWindowController* controller = app->mainWindowController();
    QList<int> badge;
    int overlays = 0;
    // The two callbacks take the place of the taskbar and the overlay and record what they are
    // told, so neither has to exist.
    controller->setTaskbarOverlayCount([&badge](int count) { badge << count; });
    controller->setReconnectOverlay([&overlays] { ++overlays; });

    emit controller_->connectionLost();
    EXPECT_EQ(overlays, 0) << "not signed in yet";
    signIn();
    controller->onUnreadConversationsCountChanged(3);
    emit controller_->connectionLost();
    EXPECT_EQ(overlays, 1);
    EXPECT_TRUE(app->mainWindow()->isVisible()) << "the overlay covers the window; it stays";
    // During a session a failed login means that the reconnect was refused, and it is treated like
    // a sign-out.
    emit controller_->loggingInFailed(brevont::domain::LoginError::WrongCredentials, QString());
    EXPECT_FALSE(app->mainWindow()->isVisible());
    // The whole list is compared: 3 from the unread count, then one 0 at the end of the session. A
    // badge set by the lost connection would show up as an extra entry.
    EXPECT_EQ(badge, (QList<int> { 3, 0 })) << "the failed re-login ended the session";
}

struct CloseRow
{
    const char* label;
    bool tray;
    bool visibleAfter;
    // A minimized window still counts as visible in Qt, which is why the row without a tray
    // expects both flags to be true.
    bool minimizedAfter;
};

class MainWindowCloseTest : public ShellFixture, public ::testing::WithParamInterface<CloseRow>
{
};

TEST_P(MainWindowCloseTest, ClosingHidesToTheTrayOrMinimizesWithoutOne)
{
    publish();
    ui::Application* app = startShell();
    const bool tray = GetParam().tray;
    // The fixture's controller replaced by one that knows whether a tray exists.
    ui::MainWindowOptions options;
    options.trayAvailable = [tray] { return tray; };
    // Has to exist before the sign-in below, since it shows its window in answer to that signal.
    // As a local it is gone before TearDown takes down the shell and the services it uses.
    ui::MainWindowController controller(nullptr, options);
    signIn();
    QWidget* window = controller.window();
    ASSERT_TRUE(window->isVisible());
    // In both rows the close event is refused: the window is put away, not closed, and the session
    // goes on.
    EXPECT_FALSE(window->close());
    EXPECT_EQ(window->isVisible(), GetParam().visibleAfter);
    EXPECT_EQ(window->isMinimized(), GetParam().minimizedAfter);
    EXPECT_TRUE(controller.isWindowShown()) << "the tray or the menu can show it again";
    (void)app;
}

INSTANTIATE_TEST_SUITE_P(Trays, MainWindowCloseTest,
    ::testing::Values(
        CloseRow { "with a tray", true, false, false }, CloseRow { "without a tray", false, true, true }),
    testsupport::rowNamedBy(&CloseRow::label));

TEST_F(ShellFixture, InactivityPastTheThresholdSetsTheUserAwayAndInputBringsThemBack)
{
    // The threshold of 600 seconds comes from the configuration, here through the fixture's
    // bootstrap values.
    publish({ false, false, { { QStringLiteral("idle_monitor_timeout_in_seconds"), 600 } } });
    startShell();
    // Read by the callback at each poll, so assigning to it acts like a user who leaves or comes
    // back. It is declared before the controller and therefore outlives it.
    std::optional<quint32> idleSeconds = 0;
    ui::MainWindowOptions options;
    options.idleTimeSource = [&idleSeconds] { return idleSeconds; };
    // So short that the 30 ms waits below span several polls.
    options.idlePollIntervalMs = 5;
    ui::MainWindowController controller(nullptr, options);
    // The status to return to: the watch must bring back 1 after its own Away.
    me_->setStatus(1);
    signIn();

    idleSeconds = 600;
    QTest::qWait(30); // not away at the threshold itself: only a wait over several polls shows that
    EXPECT_FALSE(me_->isAutoAway());
    // The limit itself is still allowed: 600 leaves the user present, 601 is the first value past
    // it.
    idleSeconds = 601;
    QTRY_VERIFY_WITH_TIMEOUT(me_->isAutoAway(), 1000);
    EXPECT_EQ(me_->status(), 2);
    idleSeconds = 0;
    QTRY_VERIFY_WITH_TIMEOUT(!me_->isAutoAway(), 1000);
    EXPECT_EQ(me_->status(), 1);

    // A hand-set Away is left alone.
    me_->setStatus(2);
    // Nothing may change it: only waits over several polls show that.
    idleSeconds = 700;
    QTest::qWait(30);
    idleSeconds = 0;
    QTest::qWait(30);
    EXPECT_EQ(me_->status(), 2);
}

TEST_F(ShellFixture, TheHeaderTakesTheSkinColour)
{
    publish();
    ui::Application* app = startShell();
    signIn();
    QWidget* window = app->mainWindow();
    app->mainWindowController()->setMainWidget(new QWidget);
    // Renders the window and reads a pixel near its top, at half the 1200 pixel width of
    // single-window mode.
    const auto headerColour = [window] { return window->grab().toImage().pixelColor(600, 10); };
    EXPECT_TRUE(QTest::qWaitFor([&] { return headerColour() == QColor("#1795D2"); }, 10000))
        << headerColour().name().toStdString();
    // Goes to the other mode and back, so the colour has to survive a change of mode before the
    // real check.
    settings_.setMultiWindowMode(true);
    settings_.setMultiWindowMode(false);
    // Writes the field without its change signal, so that the next line alone makes the shell read
    // the mode again, as for a user whose stored mode differs.
    settings_.multiWindow = true;
    emit settings_.currentUserSpecified();
    EXPECT_EQ(app->skinManager()->skin(), ui::style::MultiWindowSkin);
    (void)QTest::qWaitFor([&] { return headerColour() == QColor("#366190"); }, 10000);
    const QImage image = window->grab().toImage();
    // Takes the middle of the picture and not a fixed 600, which would lie outside a window only
    // 245 pixels wide.
    EXPECT_EQ(image.pixelColor(image.width() / 2, 10), QColor("#366190"));
    EXPECT_EQ(image.pixelColor(0, image.height() / 2), QColor("#366190")) << "the frame too";
}

} // namespace
