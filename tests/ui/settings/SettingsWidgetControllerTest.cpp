#include "tests/ui/settings/SettingsFixture.h"

#include "diduda/FlatButton.h"
#include "diduda/StandInTitleBar.h"
#include "tests/support/XvfbRerun.h"
#include "ui/settings/PageController.h"
#include "ui/settings/SettingsWidgetController.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QPointer>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTest>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace {

using ui::settings::SettingsCategory;

// Indexed by the numeric value of the category, so the order must follow the enum: index 0 gives G
// for General, index 6 gives A for Appearance. Reordering the enum without this string mislabels
// the log.
const char* const kControllerTestLetters = "GPMCVSA";

// Writes each call as "<category letter>.<call>" into a shared log.
class RecordingPageController : public QObject, public ui::settings::PageController
{
    Q_OBJECT

public:
    // The label text is built from the member letter, so letter has to stay declared before view:
    // members are initialised in declaration order, not in the order written here.
    RecordingPageController(SettingsCategory category, std::vector<std::string>* log)
        : letter(kControllerTestLetters[static_cast<int>(category)])
        , log(log)
        , view(new QLabel(QString(QLatin1Char(letter))))
    {
        view->setObjectName(QStringLiteral("RecordedPage_%1").arg(QLatin1Char(letter)));
    }
    // A parent widget may have deleted the label already. The QPointer is null then, and deleting
    // null does nothing, so the label is not freed twice.
    ~RecordingPageController() override { delete view.data(); }

    QWidget* page() override { return view; }
    void reload() override { record("reload"); }
    void close() override { record("close"); }
    void activate() override { record("activate"); }
    void deactivate() override { record("deactivate"); }

    // Lets a test raise the signal as if the user had changed the mode on the page.
    void changeWindowMode() { emit multiWindowModeChanged(); }

signals:
    void multiWindowModeChanged();

private:
    // Privacy being reloaded, for example, is logged as "P.reload".
    void record(const char* call) { log->push_back(std::string(1, letter) + "." + call); }

    char letter;
    // Borrowed from the fixture, which must outlive the page because a call can still arrive while
    // the controller is being destroyed.
    std::vector<std::string>* log;
    QPointer<QLabel> view;
};

class SettingsWidgetControllerTest : public ::testing::Test
{
protected:
    // The factory captures the fixture, so the controller must not outlive it. Nothing is built
    // here; the factory runs when the controller first needs its pages.
    SettingsWidgetControllerTest()
    {
        controller = std::make_unique<ui::settings::SettingsWidgetController>(nullptr, [this](SettingsCategory c) {
            auto made = std::make_shared<RecordingPageController>(c, &log);
            // A plain pointer that keeps nothing alive: it is good as long as the controller holds
            // the shared page.
            made_[static_cast<int>(c)] = made.get();
            // Counts factory calls, so a page built twice would push the total past seven.
            ++built;
            return made;
        });
    }

    // Swapping with an empty vector hands over the calls and leaves the log empty, so a later
    // check doesn't see them again.
    std::vector<std::string> takeLog()
    {
        std::vector<std::string> taken;
        taken.swap(log);
        return taken;
    }

    settingsuitest::RealSettingsStore store;
    std::vector<std::string> log;
    RecordingPageController* made_[7] = {};
    int built = 0;
    // Declared last and so destroyed first, while the log and the store it works with still exist.
    std::unique_ptr<ui::settings::SettingsWidgetController> controller;
};

enum class Step { Select, Show, Hide, HideAndReset };

// One row of the sequence test: an action, then the state expected after it. The category is read
// for Select alone; the other rows fill it with General.
struct SequenceStep
{
    Step step;
    SettingsCategory category;
    // Compared whole and in order; an empty list means that no page may be called.
    std::vector<std::string> calls;
    bool shownAfter;
    SettingsCategory currentAfter;
};

// One controller goes through all the rows, so each row starts from the state the row before it
// left, and moving a row changes what the later ones should expect.
TEST_F(SettingsWidgetControllerTest, PageCallsFollowShowingHidingAndChoosing)
{
    using C = SettingsCategory;
    // Choosing while hidden changes the current category silently, and the reload waits for the
    // next show. While shown, choosing closes the old page before reloading the new one, even when
    // both are Privacy. A second show or a second hide calls nothing.
    const std::vector<SequenceStep> steps = {
        // Pages are made by the first use, with no page call.
        { Step::Select, C::Privacy, {}, false, C::Privacy },
        { Step::Show, C::General, { "P.reload" }, true, C::Privacy },
        { Step::Show, C::General, {}, true, C::Privacy },
        { Step::Select, C::Privacy, { "P.close", "P.reload" }, true, C::Privacy },
        { Step::Select, C::Messaging, { "P.close", "M.reload" }, true, C::Messaging },
        { Step::Hide, C::General, { "M.close" }, false, C::Messaging },
        { Step::Hide, C::General, {}, false, C::Messaging },
        { Step::Select, C::Appearance, {}, false, C::Appearance },
        { Step::Show, C::General, { "A.reload" }, true, C::Appearance },
        // Sign-out: hidden, General current, nothing reloaded until shown again.
        { Step::HideAndReset, C::General, { "A.close" }, false, C::General },
        { Step::Show, C::General, { "G.reload" }, true, C::General },
        { Step::HideAndReset, C::General, { "G.close" }, false, C::General },
        { Step::HideAndReset, C::General, {}, false, C::General },
    };
    int index = 0;
    for (const SequenceStep& s : steps) {
        // Puts the row's position, counted from 0, into any failure message, since all rows share
        // the same three checks.
        SCOPED_TRACE(index++);
        switch (s.step) {
        case Step::Select:
            controller->selectCategory(s.category);
            break;
        case Step::Show:
            controller->showSettings();
            break;
        case Step::Hide:
            controller->hideSettings();
            break;
        case Step::HideAndReset:
            controller->hideSettingsAndReset();
            break;
        }
        // Taking the log here also clears it for the next row.
        EXPECT_EQ(takeLog(), s.calls);
        EXPECT_EQ(controller->isShown(), s.shownAfter);
        EXPECT_EQ(controller->currentCategory(), s.currentAfter);
    }
    // The count is read after the whole sequence, so it covers the resets and repeated shows as
    // well as the first use.
    EXPECT_EQ(built, 7) << "all seven once, never again";
}

TEST_F(SettingsWidgetControllerTest, NothingIsBuiltBeforeTheFirstUseAndPagesStackInCategoryOrder)
{
    EXPECT_EQ(built, 0);
    // Asking for the host widget must not count as a use: the stack exists but is still empty.
    QWidget* host = controller->widget();
    ASSERT_NE(host, nullptr);
    auto* stack = host->findChild<QStackedWidget*>(QStringLiteral("Settings_PageStack"));
    ASSERT_NE(stack, nullptr);
    EXPECT_EQ(stack->count(), 0) << "no page before the first use";
    controller->showSettings();
    ASSERT_EQ(built, 7);
    // The loop below reads seven entries of both the stack and the array, so a wrong count has to
    // stop the test here.
    ASSERT_EQ(stack->count(), 7);
    for (int i = 0; i < 7; ++i)
        EXPECT_EQ(stack->widget(i), made_[i]->page()) << i;
    // With no category chosen, the first one, General, is current.
    EXPECT_EQ(stack->currentWidget(), made_[0]->page());
}

TEST_F(SettingsWidgetControllerTest, SidePanelClicksChooseAndBackAsksToLeave)
{
    QSignalSpy leave(controller.get(), &ui::settings::SettingsWidgetController::closeSettingsRequested);
    QWidget* host = controller->widget();
    // The host gets a size and is shown so that the buttons are laid out before the clicks aim at
    // their centres.
    host->resize(1000, 700);
    host->show();
    controller->showSettings();
    // Drops the reload caused by showing, which would otherwise precede the calls checked after
    // the click.
    takeLog();
    auto* chatRoom = host->findChild<diduda::FlatButton*>(QStringLiteral("Settings_ChatRoom_Category"));
    ASSERT_NE(chatRoom, nullptr);
    QTest::mouseClick(chatRoom, Qt::LeftButton, {}, chatRoom->rect().center());
    EXPECT_EQ(takeLog(), (std::vector<std::string> { "G.close", "C.reload" }));
    EXPECT_EQ(controller->currentCategory(), SettingsCategory::ChatRoom);
    auto* back = host->findChild<diduda::FlatButton*>(QStringLiteral("Settings_CategoryBackButton"));
    ASSERT_NE(back, nullptr);
    QTest::mouseClick(back, Qt::LeftButton, {}, back->rect().center());
    // The back button only asks: one signal goes out and the page is not closed by the controller
    // itself.
    EXPECT_EQ(leave.count(), 1);
    EXPECT_TRUE(takeLog().empty()) << "leaving is the main window's: it calls hideSettings";
}

TEST_F(SettingsWidgetControllerTest, ActivationReachesTheCurrentPageOnceThePagesExist)
{
    QWidget* host = controller->widget();
    // sendEvent delivers before it returns, so the log can be read on the next line without
    // running the event loop.
    QEvent early(QEvent::WindowActivate);
    QApplication::sendEvent(host->findChild<QWidget*>(QStringLiteral("SettingsWidget")), &early);
    EXPECT_TRUE(takeLog().empty()) << "no pages yet: skipped";
    // Builds the pages and makes VideoAudio current. The settings stay hidden, so no reload enters
    // the log.
    controller->selectCategory(SettingsCategory::VideoAudio);
    QWidget* body = host->findChild<QWidget*>(QStringLiteral("SettingsWidget"));
    ASSERT_NE(body, nullptr);
    QEvent activate(QEvent::WindowActivate);
    QApplication::sendEvent(body, &activate);
    QEvent deactivate(QEvent::WindowDeactivate);
    QApplication::sendEvent(body, &deactivate);
    EXPECT_EQ(takeLog(), (std::vector<std::string> { "V.activate", "V.deactivate" }))
        << "also while the settings are hidden";
}

TEST_F(SettingsWidgetControllerTest, MultiWindowModeMovesTheBodyIntoItsOwnWindowAndBack)
{
    QSignalSpy open(controller.get(), &ui::settings::SettingsWidgetController::openSettingsRequested);
    QWidget* host = controller->widget();
    // The body changes parents twice in this test, so it is held by a guarded pointer and not
    // looked up again under the host.
    QPointer<QWidget> body = host->findChild<QWidget*>(QStringLiteral("SettingsWidget"));
    auto* back = host->findChild<diduda::FlatButton*>(QStringLiteral("Settings_CategoryBackButton"));
    ASSERT_TRUE(body && back);
    controller->selectCategory(SettingsCategory::Appearance);

    // The controller follows the store at once: the next line already finds the body in another
    // top-level window.
    store.store->setMultiWindowMode(true);
    QPointer<QWidget> window = body->window();
    ASSERT_NE(window.data(), host->window());
    EXPECT_TRUE(back->isHidden()) << "no way back from a window of its own";
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Brevont Settings"));
    EXPECT_FALSE(window->isVisible()) << "showSettings shows it";
    controller->showSettings();
    EXPECT_TRUE(window->isVisible());
    // Drops the reload from showing, so that the close below stands alone in the log.
    takeLog();

    // Closing the window hides the settings for the page once; showing reopens it.
    window->close();
    EXPECT_EQ(takeLog(), (std::vector<std::string> { "A.close" }));
    EXPECT_FALSE(controller->isShown());
    controller->showSettings();
    EXPECT_EQ(takeLog(), (std::vector<std::string> { "A.reload" }));
    EXPECT_TRUE(window->isVisible());

    // Leaving the mode from the page: the window hides at once and goes after the click.
    made_[6]->changeWindowMode();
    // A stop here, because the next line reads the first recorded signal.
    ASSERT_EQ(open.count(), 1);
    EXPECT_FALSE(open.first().at(0).toBool()) << "shown again without animation";
    store.store->setMultiWindowMode(false);
    EXPECT_FALSE(window->isVisible());
    // Hiding is immediate but the deletion is not, so this waits with the event loop running.
    QTRY_VERIFY(window.isNull());
    EXPECT_EQ(body->parentWidget(), host);
    EXPECT_FALSE(back->isHidden());
}

// As the Appearance page does it: the store changes first, then the main window shows the settings
// again; the window on its way out stays hidden until it goes.
TEST_F(SettingsWidgetControllerTest, LeavingMultiWindowModeDoesNotBringTheOldWindowBack)
{
    // Both objects live on the same thread, so the slot runs inside the page's signal. The
    // settings are thus shown while the old window still waits for its deletion, which is the
    // moment under test.
    QObject::connect(controller.get(), &ui::settings::SettingsWidgetController::openSettingsRequested, controller.get(),
        [this] { controller->showSettings(); });
    QWidget* host = controller->widget();
    QPointer<QWidget> body = host->findChild<QWidget*>(QStringLiteral("SettingsWidget"));
    ASSERT_TRUE(body);
    controller->selectCategory(SettingsCategory::Appearance);
    store.store->setMultiWindowMode(true);
    QPointer<QWidget> window = body->window();
    controller->showSettings();
    ASSERT_TRUE(window->isVisible());

    store.store->setMultiWindowMode(false);
    made_[6]->changeWindowMode();
    EXPECT_FALSE(window->isVisible()) << "the old window came back on screen";
    QTRY_VERIFY(window.isNull());
    EXPECT_EQ(body->parentWidget(), host);
    // The settings remain shown, now with the body back in the host.
    EXPECT_TRUE(controller->isShown());
}

// The Settings window of multi-window mode on a bare X server, where no window manager frames it.
class SettingsWindowOnBareDisplay : public SettingsWidgetControllerTest
{
protected:
    // A skip in SetUp keeps the test body from running, so the body may take an X display for
    // granted.
    void SetUp() override
    {
        if (!testsupport::onXDisplay())
            GTEST_SKIP() << "needs a display (run again under Xvfb by SettingsWindowBareDisplay.UnderXvfb)";
    }
};

// The name pattern must match the fixture below. This suite's own name does not match it, so the
// rerun doesn't start itself again.
TEST(SettingsWindowBareDisplay, UnderXvfb)
{
    testsupport::XvfbRerun rerun { QStringLiteral("1920x1080x24"),
        QStringLiteral("SettingsWindowOnBareDisplay.*"), 1, 60,
        QStringLiteral("the Settings window without a window manager") };
    testsupport::expectPassesUnderXvfb(rerun);
}

TEST_F(SettingsWindowOnBareDisplay, ItsOwnTitleBarCarriesItsTitleAndItsCloseButtonHidesTheSettings)
{
    QPointer<QWidget> body = controller->widget()->findChild<QWidget*>(QStringLiteral("SettingsWidget"));
    ASSERT_TRUE(body);
    controller->selectCategory(SettingsCategory::Appearance);
    store.store->setMultiWindowMode(true);
    controller->showSettings();
    // Taken after the mode is on; before that, the body's window would be the host's.
    QPointer<QWidget> window = body->window();
    // The geometry checks need a window that is really on screen and laid out.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
    auto* bar = window->findChild<diduda::StandInTitleBar*>();
    ASSERT_TRUE(bar && bar->isVisible());
    EXPECT_EQ(bar->geometry(), QRect(0, 0, window->width(), bar->height()));
    EXPECT_EQ(body->y(), bar->height()) << "the body starts below the bar";
    auto* title = window->findChild<QLabel*>(QStringLiteral("StandInTitleBar_Title"));
    ASSERT_TRUE(title);
    EXPECT_EQ(title->text(), QStringLiteral("Brevont Settings"));
    takeLog();

    auto* close = window->findChild<QWidget*>(QStringLiteral("StandInTitleBar_Close"));
    ASSERT_TRUE(close && close->isVisible());
    QTest::mouseClick(close, Qt::LeftButton);
    QTRY_VERIFY(!window->isVisible());
    // The window going may also take the activation from the page: closed once, first.
    const std::vector<std::string> calls = takeLog();
    // Reading the front of an empty vector is undefined, so an empty log ends the test here.
    ASSERT_FALSE(calls.empty());
    EXPECT_EQ(calls.front(), "A.close");
    // Other calls, such as a deactivate, may follow the close, so the close is counted instead of
    // comparing the whole log.
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "A.close"), 1);
    EXPECT_FALSE(controller->isShown());
}

} // namespace

#include "SettingsWidgetControllerTest.moc"
