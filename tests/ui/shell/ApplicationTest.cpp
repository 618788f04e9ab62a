// The application object: UI language at start-up, the current window, bringing windows forward,
// the first-run lift after sign-in and the one exit question.

#include "ShellFixture.h"

#include "core/languages/Languages.h"
#include "diduda/animation/AnimationManager.h"
#include "diduda/animation/BaseAnimated.h"
#include "data/session/ApplicationUsersRepositoryImpl.h"
#include "support/NullSettingsRepository.h"
#include "support/TestNames.h"
#include "ui/AuthWindowController.h"
#include "ui/MainWindowController.h"
#include "ui/helpers/WindowFront.h"
#include "ui/zez/ConfirmationMessageBox.h"
#include "ui/zez/LayeredWidget.h"

#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QTranslator>

#include <functional>
#include <optional>

namespace {

using shelltest::ShellFixture;

// One start of the shell. `stored` and `system` go in, the other numbers are what must hold
// afterwards. `loaded` and `storedAfter` are kept apart because they can differ: a stored 3 starts
// the shell in 0 but stays 3 in the settings.
struct LanguageRow
{
    const char* label;
    int stored;
    QLocale::Language system;
    int loaded;
    int storedAfter;
    // Counts calls of setLanguageId, so writing back the value already stored would count too. 0
    // means the start left the settings alone.
    int writes;
};

class ApplicationLanguageTest : public ShellFixture, public ::testing::WithParamInterface<LanguageRow>
{
};

TEST_P(ApplicationLanguageTest, ChoosesTheLanguageAtStartUp)
{
    const LanguageRow& row = GetParam();
    settings_.storedLanguage = row.stored;
    // The current language is process-wide state. Setting it to one that no row expects shows that
    // the start chose the language and did not merely leave it as it was.
    core::setCurrentLanguage(core::Italian);
    publish();
    ui::ApplicationOptions options;
    options.startMinimized = true;
    // `row` refers to the parameter held by gtest, not to a local of this body, so the callback
    // stays valid for as long as the shell may call it.
    options.systemLanguage = [&row] { return row.system; };
    startShell(options);
    EXPECT_EQ(core::currentLanguage(), row.loaded);
    EXPECT_EQ(settings_.storedLanguage, row.storedAfter);
    EXPECT_EQ(settings_.languageWrites, row.writes);
}

// A stored -1 means "follow the system" and is settled at the first start: German gives 8, which
// is written back once. Japanese has no catalogue to offer and becomes 0, also written. A stored 0
// is an ordinary language, so a German system does not change it. An unsupported 3 falls back to 0
// for this run without overwriting the setting.
INSTANTIATE_TEST_SUITE_P(Languages, ApplicationLanguageTest,
    ::testing::Values(LanguageRow { "follow a German system", -1, QLocale::German, 8, 8, 1 },
        LanguageRow { "follow a Japanese system", -1, QLocale::Japanese, 0, 0, 1 },
        LanguageRow { "follow a Swedish system", -1, QLocale::Swedish, 17, 17, 1 },
        LanguageRow { "never stored", 0, QLocale::German, 0, 0, 0 },
        LanguageRow { "stored French", 7, QLocale::German, 7, 7, 0 },
        LanguageRow { "stored unsupported 3", 3, QLocale::German, 0, 3, 0 }),
    testsupport::rowNamedBy(&LanguageRow::label));

TEST_F(ShellFixture, SetLanguageLoadsOnlySupportedLanguages)
{
    publish();
    ui::Application* app = startShell({ true, nullptr });
    app->setLanguage(16);
    EXPECT_EQ(core::currentLanguage(), 16);
    // 4 is not supported, so the call is ignored and 16 stays in force; it does not fall back to 0
    // as an unsupported stored value does at start-up.
    app->setLanguage(4);
    EXPECT_EQ(core::currentLanguage(), 16);
    app->setLanguage(0);
    EXPECT_EQ(core::currentLanguage(), 0);
}

// Needs no shell, just the list of languages and their paths. A language added to the list without
// its catalogue in the build fails here, and the message names the path.
TEST(ApplicationCatalogueTest, EveryLanguageOfferedHasItsCatalogueCompiledIn)
{
    for (int language : core::supportedLanguages()) {
        QTranslator translator;
        EXPECT_TRUE(translator.load(core::languageFilePath(language), QString(), QString(), QString()))
            << qPrintable(core::languageFilePath(language));
    }
}

// The open "something went wrong" boxes' texts.
QStringList openProblemTexts()
{
    QStringList texts;
    for (ui::zez::LayeredWidget* w : ui::zez::LayeredWidget::allLayeredWidgets()) {
        auto* box = qobject_cast<ui::zez::ConfirmationMessageBox*>(w);
        // Three filters: the cast drops other layered widgets, a finished box does not count even
        // if the list still holds it, and the boxKind property tells the kind without depending on
        // translated text. A box without the property gives an empty string and is skipped.
        if (!box || box->isFinished() || box->property("boxKind").toString() != QLatin1String("somethingWentWrong"))
            continue;
        texts << box->text();
    }
    return texts;
}

struct MissingCatalogueRow
{
    const char* label;
    // The German catalogue's file: absent, or present with these bytes.
    std::optional<QByteArray> germanBytes;
};

class ApplicationMissingCatalogueTest : public ShellFixture,
                                        public ::testing::WithParamInterface<MissingCatalogueRow>
{
};

// The languageFile option sends German alone to a file under the test's control; the other
// languages keep their real catalogues. So one run shows both the silent case and the one that
// must be told.
TEST_P(ApplicationMissingCatalogueTest, AChosenLanguageThatDoesNotLoadIsToldToTheUser)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString germanFile = dir.filePath(QStringLiteral("german_de.qm"));
    if (GetParam().germanBytes) {
        // Closed, and with that flushed, at the end of this block, before the shell can try to
        // load it.
        QFile file(germanFile);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(*GetParam().germanBytes);
    }
    publish();
    ui::ApplicationOptions options;
    options.languageFile = [germanFile](int language) {
        return language == core::German ? germanFile : core::languageFilePath(language);
    };
    ui::Application* app = startShell(options);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(app->currentWindow()));

    // Languages that load say nothing.
    app->setLanguage(core::French);
    app->setLanguage(core::English);
    // A box might come only through the event loop, so events have to run for a while before its
    // absence means anything.
    QTest::qWait(50);
    EXPECT_TRUE(openProblemTexts().isEmpty());

    app->setLanguage(core::German);
    // The choice stands although its catalogue could not be loaded: the failure is reported, not
    // undone.
    EXPECT_EQ(core::currentLanguage(), core::German);
    ASSERT_TRUE(QTest::qWaitFor([] { return !openProblemTexts().isEmpty(); }, 5000));
    // The message has to name the language the user picked, in that language's own spelling.
    EXPECT_TRUE(openProblemTexts().join(QLatin1Char('\n')).contains(QStringLiteral("Deutsch")))
        << qPrintable(openProblemTexts().join(QLatin1Char('|')));
}

INSTANTIATE_TEST_SUITE_P(Files, ApplicationMissingCatalogueTest,
    ::testing::Values(MissingCatalogueRow { "missing", std::nullopt },
        MissingCatalogueRow { "not a catalogue", QByteArray("not a catalogue at all") }),
    testsupport::rowNamedBy(&MissingCatalogueRow::label));

// Saved accounts over a secret store that is locked or gone: every secret answer fails.
class LockedKeyringSettings final : public testsupport::NullSettingsRepository
{
public:
    QVector<brevont::domain::UserLoginParams> savedAccounts() const override { return accounts; }
    duzi::base::Reply<brevont::domain::SecretResult>* setSavedAccounts(
        const QVector<brevont::domain::UserLoginParams>& list) override
    {
        // The names and the remember flags are kept, the passwords dropped. A later
        // savedAccounts() therefore still lists an account marked as remembered, but with nothing
        // to sign in with.
        accounts = list;
        for (auto& account : accounts)
            account.password.clear();
        // No value: the store could not be reached.
        auto* reply = new duzi::base::Reply<brevont::domain::SecretResult>();
        // The caller gets the reply only through the return below, so it must not finish before
        // that. No pointer to it is kept here.
        reply->finishLater();
        return reply;
    }

    // Public so that a test can put in accounts from "an earlier run" before the repository is
    // built over them.
    QVector<brevont::domain::UserLoginParams> accounts;
};

// The two moments at which the locked store can show itself: when a password remembered earlier is
// read at the start, and when a new one is to be kept after a sign-in.
struct LockedKeyringRow
{
    const char* label;
    bool rememberedBefore; // a password was remembered in an earlier run
};

class ApplicationLockedKeyringTest : public ShellFixture,
                                     public ::testing::WithParamInterface<LockedKeyringRow>
{
};

// Runs the real users repository over the failing settings, so the failure takes the same way to
// the user as it would in the program.
TEST_P(ApplicationLockedKeyringTest, TheUserIsToldOnceThatPasswordsAreNotKept)
{
    auto settings = std::make_shared<LockedKeyringSettings>();
    if (GetParam().rememberedBefore)
        settings->accounts = { { QStringLiteral("alice"), QString(), true } };
    auto accounts = std::make_shared<brevont::data::ApplicationUsersRepositoryImpl>(settings);
    shelltest::ShellServices wanted;
    wanted.more = [accounts](core::Core::Services& services) { services.applicationUsersRepository = accounts; };
    publish(wanted);
    ui::Application* app = startShell();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(app->currentWindow()));
    // The loading may have ended while the window was awaited, before this spy existed. Hence the
    // flag is asked first and the signal awaited only if it is still to come; no events run in
    // between, so it cannot be missed.
    QSignalSpy ready(accounts.get(), &brevont::domain::ApplicationUsersRepository::passwordsReady);
    if (!accounts->passwordsLoaded()) {
        ASSERT_TRUE(ready.wait(5000));
    }

    // The box belongs over the window the user is looking at: the sign-in window at the start, the
    // main window once signed in.
    QWidget* expectedHost = app->currentWindow();
    if (!GetParam().rememberedBefore) {
        QTest::qWait(50); // nothing failed yet, so nothing may be said: only a wait shows that
        EXPECT_TRUE(openProblemTexts().isEmpty());
        // The sign-in goes on; only the password asked to be remembered is not kept.
        signIn();
        expectedHost = app->mainWindow();
        // The last value asks for the password to be remembered, which is what meets the locked
        // store.
        accounts->addUser({ QStringLiteral("alice"), QStringLiteral("pw"), true });
    }
    ASSERT_TRUE(QTest::qWaitFor([] { return !openProblemTexts().isEmpty(); }, 5000));
    EXPECT_EQ(openProblemTexts().size(), 1);
    EXPECT_TRUE(openProblemTexts().first().contains(QStringLiteral("keyring")))
        << qPrintable(openProblemTexts().first());
    // Comparing window() on both sides works whether the layered widget is a child of the host or
    // nested deeper in it.
    bool overHost = false;
    for (ui::zez::LayeredWidget* w : ui::zez::LayeredWidget::allLayeredWidgets())
        overHost = overHost || (!w->isFinished() && w->window() == expectedHost->window());
    EXPECT_TRUE(overHost);

    // Closed, it stays closed: later failures in the run say nothing more.
    for (ui::zez::LayeredWidget* w : ui::zez::LayeredWidget::allLayeredWidgets())
        w->reject();
    // Waited for, as a rejected box need not be finished at once.
    ASSERT_TRUE(QTest::qWaitFor([] { return openProblemTexts().isEmpty(); }, 5000));
    // Another password that cannot be kept, and then a sign-out: two more occasions on which a
    // second box could appear.
    accounts->addUser({ QStringLiteral("bob"), QStringLiteral("pw2"), true });
    signOut();
    QTest::qWait(50); // nothing more may be said: only a wait shows that
    EXPECT_TRUE(openProblemTexts().isEmpty());
    EXPECT_EQ(quits_, 0);
}

INSTANTIATE_TEST_SUITE_P(Moments, ApplicationLockedKeyringTest,
    ::testing::Values(LockedKeyringRow { "at_start", true }, LockedKeyringRow { "when_remembering", false }),
    testsupport::rowNamedBy(&LockedKeyringRow::label));

TEST_F(ShellFixture, TheCurrentWindowFollowsTheSignInWindowsShownFlag)
{
    publish();
    ui::Application* app = startShell();
    EXPECT_EQ(ui::Application::instance(), app);
    QWidget* signInWindow = app->authWindowController()->window();
    QWidget* mainWindow = app->mainWindow();
    ASSERT_TRUE(signInWindow && mainWindow);
    EXPECT_EQ(app->currentWindow(), signInWindow);
    EXPECT_TRUE(signInWindow->isVisible());

    signIn();
    EXPECT_EQ(app->currentWindow(), mainWindow);
    EXPECT_TRUE(mainWindow->isVisible());
    // The sign-in window goes once the main window is on screen.
    QTRY_VERIFY_WITH_TIMEOUT(!signInWindow->isVisible(), 5000);

    signOut();
    // Checked without a wait: at sign-out the two windows swap at once, unlike at sign-in, where
    // the old window stays until the new one is on screen.
    EXPECT_EQ(app->currentWindow(), signInWindow);
    EXPECT_TRUE(signInWindow->isVisible());
    EXPECT_FALSE(mainWindow->isVisible());

    // Dropped here and not left to TearDown, so that the cleared instance can be seen. TearDown's
    // own reset then finds an empty pointer and does nothing.
    app_.reset();
    EXPECT_EQ(ui::Application::instance(), nullptr);
}

// The animation driver lives from before the windows until after them: an animation running in a
// window at teardown leaves a live driver, and none is left once the shell is gone.
TEST_F(ShellFixture, TheShellOwnsTheAnimationDriver)
{
    // Removes a driver left by an earlier test in the same process; with it still there the first
    // check would pass without the shell having made one.
    diduda::destroyAnimationDriver();
    publish();
    startShell();
    EXPECT_NE(diduda::animation::AnimationManager::existingInstance(), nullptr);
    app_.reset();
    EXPECT_EQ(diduda::animation::AnimationManager::existingInstance(), nullptr);
}

TEST_F(ShellFixture, TheTrayClickHidesTheCurrentWindowAndBringsItBackAsItWas)
{
    publish();
    ui::Application* app = startShell();
    signIn();
    QWidget* mainWindow = app->mainWindow();
    // Maximized on purpose: a return that merely showed the window in its normal size would fail
    // below.
    mainWindow->showMaximized();
    QList<bool> told;
    app->setApplicationVisibilityListener([&told](bool visible) { told << visible; });
    // Setting the listener reports the current visibility straight away, so the list starts with
    // one entry and last() has something to return.
    EXPECT_EQ(told, QList<bool> { true });

    app->toggleCurrentWindow();
    EXPECT_FALSE(mainWindow->isVisible());
    // Told after the queued visibility report.
    EXPECT_TRUE(QTest::qWaitFor([&] { return !told.last(); }, 10000));
    app->toggleCurrentWindow();
    EXPECT_TRUE(mainWindow->isVisible());
    EXPECT_TRUE(mainWindow->isMaximized());
    // Coming forward must not leave the window pinned above all others.
    EXPECT_FALSE(mainWindow->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    EXPECT_TRUE(QTest::qWaitFor([&] { return told.last(); }, 10000));

    // A second start of the program while hidden in the tray.
    app->hideCurrentWindow();
    app->showCurrentWindow();
    EXPECT_TRUE(mainWindow->isVisible());
}

TEST(BringWindowToFrontTest, ShowsNormalOrMaximizedAndEndsWithoutStayOnTop)
{
    QWidget normal;
    ui::helpers::bringWindowToFrontOnTop(&normal);
    EXPECT_TRUE(normal.isVisible());
    EXPECT_FALSE(normal.isMaximized());
    EXPECT_FALSE(normal.windowFlags().testFlag(Qt::WindowStaysOnTopHint));

    QWidget maximized;
    // Sets the state while the window is still hidden; the helper has to show it maximized and not
    // reset it to normal.
    maximized.setWindowState(Qt::WindowMaximized);
    ui::helpers::bringWindowToFront(&maximized);
    EXPECT_TRUE(maximized.isVisible());
    EXPECT_TRUE(maximized.isMaximized());
    // Both helpers must accept null. Nothing is compared: getting past these calls is the check.
    ui::helpers::bringWindowToFront(nullptr);
    ui::helpers::bringWindowToFrontOnTop(nullptr);
}

struct LiftRow
{
    const char* label;
    bool firstRun;
    bool topmost;
    // In seconds, as the configuration gives it; the timer counts milliseconds, so 5 becomes an
    // interval of 5000.
    int delaySec;
    // Tells whether a lift is pending right after the sign-in. With a delay of 0 there is nothing
    // to wait for, so false there does not mean that no lift took place.
    bool timerRuns;
};

class ApplicationLiftTest : public ShellFixture, public ::testing::WithParamInterface<LiftRow>
{
};

TEST_P(ApplicationLiftTest, LiftsTheMainWindowAfterTheFirstSignInOnly)
{
    const LiftRow& row = GetParam();
    // The first member stands for no local configuration file. With firstRun false the fixture
    // records the running version as the last one seen, which makes this a later run.
    publish({ false, row.firstRun,
        { { QStringLiteral("topmost_after_login"), row.topmost },
            { QStringLiteral("topmost_after_login_delayed_sec"), row.delaySec } } });
    ui::Application* app = startShell();
    auto* timer = app->findChild<QTimer*>(QStringLiteral("bringToFrontTimer"));
    ASSERT_NE(timer, nullptr);
    signIn();
    // No events run between the sign-in and this check, so a pending timer cannot have fired yet.
    EXPECT_EQ(timer->isActive(), row.timerRuns);
    if (row.timerRuns) {
        EXPECT_EQ(timer->interval(), row.delaySec * 1000);
    }
    signOut();
    EXPECT_FALSE(timer->isActive()) << "a sign-out cancels the pending lift";
}

INSTANTIATE_TEST_SUITE_P(Lifts, ApplicationLiftTest,
    ::testing::Values(LiftRow { "first run with a delay", true, true, 5, true },
        LiftRow { "first run without a delay", true, true, 0, false },
        LiftRow { "later run", false, true, 5, false }),
    testsupport::rowNamedBy(&LiftRow::label));

// Gives the exit box only if exactly one is open. Null stands for none as well as for several, so
// a non-null result also proves that there is no second question.
ui::zez::ConfirmationMessageBox* openExitBox()
{
    ui::zez::ConfirmationMessageBox* found = nullptr;
    int open = 0;
    for (ui::zez::LayeredWidget* w : ui::zez::LayeredWidget::allLayeredWidgets()) {
        auto* box = qobject_cast<ui::zez::ConfirmationMessageBox*>(w);
        if (box && !box->isFinished() && box->property("boxKind").toString() == QLatin1String("exit")) {
            found = box;
            ++open;
        }
    }
    return open == 1 ? found : nullptr;
}

struct QuitRow
{
    const char* label;
    bool accept;
};

class ApplicationQuitTest : public ShellFixture, public ::testing::WithParamInterface<QuitRow>
{
};

TEST_P(ApplicationQuitTest, AsksOnceAndAnswersASecondRequestWithFalse)
{
    publish();
    ui::Application* app = startShell();
    QString title;
    // Both flags start with the wrong answer, so the test fails if the timer below never gets to
    // run.
    bool secondAnswer = true;
    bool stillOneBox = false;
    // requestQuit() does not return until the question is answered, so the answer has to come from
    // inside its event loop. The timer is therefore set before the call.
    QTimer::singleShot(50, app, [&] {
        ui::zez::ConfirmationMessageBox* box = openExitBox();
        ASSERT_NE(box, nullptr);
        title = box->title();
        // The tray's Exit while the question is open: no second question, no nested loop.
        secondAnswer = app->requestQuit();
        stillOneBox = openExitBox() == box;
        if (GetParam().accept)
            box->accept();
        else
            box->reject();
    });
    // Yes returns true and calls the quit callback once; Cancel returns false and leaves the count
    // at 0.
    EXPECT_EQ(app->requestQuit(), GetParam().accept);
    EXPECT_EQ(quits_, GetParam().accept ? 1 : 0);
    EXPECT_EQ(title, QStringLiteral("Close Brevont?"));
    EXPECT_FALSE(secondAnswer);
    EXPECT_TRUE(stillOneBox);
    // The question is over: the next request asks again.
    QTimer::singleShot(50, app, [] {
        if (ui::zez::ConfirmationMessageBox* box = openExitBox())
            box->reject();
    });
    // The fixture's quit callback only counts, so the shell lives on in the accepting row too and
    // can be asked again.
    EXPECT_FALSE(app->requestQuit());
    EXPECT_TRUE(app->authWindowController()->window()->isVisible());
}

INSTANTIATE_TEST_SUITE_P(Answers, ApplicationQuitTest,
    ::testing::Values(QuitRow { "Yes, Close", true }, QuitRow { "Cancel", false }),
    testsupport::rowNamedBy(&QuitRow::label));

TEST_F(ShellFixture, WithALocalConfigurationFileTheProgramQuitsWithoutAsking)
{
    // The local configuration file is what skips the question. No timer stands ready to answer one
    // here, so a box would hold up requestQuit().
    publish({ true });
    ui::Application* app = startShell();
    EXPECT_TRUE(app->requestQuit());
    EXPECT_EQ(openExitBox(), nullptr);
    EXPECT_EQ(quits_, 1);
}

} // namespace
