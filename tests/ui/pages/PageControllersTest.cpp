// The four page controllers of the main window share one life: attached in the main window,
// detached into a window of their own in multi-window mode, loaded only while shown. One table
// of controllers runs through the shared behaviour; each controller's own rules follow.

#include "core/events/Bus.h"
#include "support/DesktopScreenArea.h"
#include "support/FakePageViews.h"
#include "support/ShellServices.h"
#include "ui/pages/HomeWidget.h"
#include "ui/pages/HomeWidgetController.h"
#include "ui/pages/LeaderboardWidget.h"
#include "ui/pages/LeaderboardWidgetController.h"
#include "ui/pages/RewardsWidget.h"
#include "ui/pages/RewardsWidgetController.h"
#include "ui/rooms/browser/RoomBrowserWidget.h"
#include "ui/rooms/browser/RoomBrowserWidgetController.h"

#include "duzi/display/DisplayScale.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QScreen>
#include <QUrlQuery>
#include <QTest>
#include <QTranslator>

#include <functional>
#include <memory>

namespace {

// One controller seen through the operations every page controller has.
struct PageUnderTest
{
    std::shared_ptr<QObject> controller;
    // Gives the holder, the controller's own widget in which the page sits while attached. The
    // functions made below each keep a share of the controller, so it goes only when the whole
    // struct is cleared.
    std::function<QWidget*()> widget;
    std::function<void()> activate;
    std::function<void()> deactivate;
    std::function<void()> unload;
    // Borrowed, not owned. It stays valid while the page moves between holder and window, but
    // dangles once the holder is deleted with the page inside.
    QWidget* page = nullptr;
};

struct PageKind
{
    const char* name;
    std::function<PageUnderTest()> make;
    const char* title;
    // Both sizes are unscaled; the tests pass them through dpiScaledSize before comparing.
    QSize minimumSize;
    QSize defaultSize;
    // Where the window's geometry is kept; null when it is not remembered.
    QByteArray testsupport::ShellSettings::*geometry;
    // Name of the page view that activate loads, and the configuration key of its address.
    const char* viewName;
    const char* addressKey;
};

// Leaves unload empty, because the controllers do not share a name for it. Each caller has to set
// it, since calling an empty std::function throws.
template <typename Controller, typename Page> PageUnderTest pageUnderTest(std::shared_ptr<Controller> c)
{
    PageUnderTest p;
    p.controller = c;
    p.widget = [c] { return c->widget(); };
    p.activate = [c] { c->activate(); };
    p.deactivate = [c] { c->deactivate(); };
    // Looked up while the page is still attached, as a detached page is no longer below the
    // holder. The word template is needed because the type of c depends on the template parameter.
    p.page = c->widget()->template findChild<Page*>();
    return p;
}

PageUnderTest homePage()
{
    auto c = std::make_shared<ui::HomeWidgetController>();
    PageUnderTest p = pageUnderTest<ui::HomeWidgetController, ui::HomeWidget>(c);
    p.unload = [c] { c->unloadPage(); };
    return p;
}

PageUnderTest leaderboardPage()
{
    auto c = std::make_shared<ui::LeaderboardWidgetController>();
    PageUnderTest p = pageUnderTest<ui::LeaderboardWidgetController, ui::widgets::LeaderboardWidget>(c);
    p.unload = [c] { c->unloadPage(); };
    return p;
}

PageUnderTest rewardsPage()
{
    auto c = std::make_shared<ui::RewardsWidgetController>();
    PageUnderTest p = pageUnderTest<ui::RewardsWidgetController, ui::widgets::RewardsWidget>(c);
    p.unload = [c] { c->unloadPage(); };
    return p;
}

PageUnderTest roomBrowserPage()
{
    auto c = std::make_shared<ui::RoomBrowserWidgetController>();
    PageUnderTest p = pageUnderTest<ui::RoomBrowserWidgetController, ui::widgets::RoomBrowserWidget>(c);
    // The directory has no unload of its own; leaving Featured releases it.
    p.unload = [c] { c->showAllRooms(); };
    return p;
}

void PrintTo(const PageKind& kind, std::ostream* os)
{
    *os << kind.name;
}

// The order counts: the title test below picks entries by index. View names are compared exactly,
// including the space at the start of " Rewards", and each name also serves as the path of the
// page's address and as a test name suffix.
const PageKind kPageKinds[] = {
    { "Home", homePage, "Home", { 470, 600 }, { 600, 600 }, &testsupport::ShellSettings::homeGeometry,
        "Home", "home_dashboard_url" },
    { "Leaderboard", leaderboardPage, "Leaderboard", { 470, 600 }, { 600, 600 },
        &testsupport::ShellSettings::leaderboardGeometry, "Leader board", "leaderboard_url" },
    { "Rewards", rewardsPage, "Brevont Rewards", { 500, 600 }, { 800, 600 }, nullptr, " Rewards",
        "props_rewards_url" },
    { "RoomBrowser", roomBrowserPage, "Room Browser", { 866, 600 }, { 866, 600 },
        &testsupport::ShellSettings::roomBrowserGeometry, "Discover", "discover_url" },
};

class PageControllers : public ::testing::TestWithParam<PageKind>
{
protected:
    void SetUp() override
    {
        services_.bootstrap(QJsonObject { { QLatin1String(GetParam().addressKey),
            QStringLiteral("https://pages.test/%1").arg(QLatin1String(GetParam().name)) } });
        page_ = GetParam().make();
    }
    // Drops the controller together with the functions that share it, while the services and the
    // fake views are still there.
    void TearDown() override { page_ = {}; }

    // An attached page has the same top-level window as its holder, whether or not anything is
    // shown; a detached one has its own.
    bool detached() const { return page_.page->window() != page_.widget()->window(); }
    // The setting is written before the signal goes out, since a controller reads it when the
    // signal reaches it.
    void switchMode(bool on)
    {
        services_.settings->multiWindow = on;
        emit services_.settings->multiWindowModeChanged();
    }
    // Views of this page still alive once deferred deletes ran.
    QVector<testsupport::FakePageView*> loadedViews()
    {
        // A view released with deleteLater() lives until its DeferredDelete event is delivered.
        // Without this step a replaced or unloaded view would still be counted.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVector<testsupport::FakePageView*> list;
        for (testsupport::FakePageView* v : views_.factory->alive()) {
            if (v->objectName() == QLatin1String(GetParam().viewName))
                list << v;
        }
        return list;
    }

    // The page is declared last, so whatever is left of it is destroyed before the views, services
    // and screen area it relies on.
    testsupport::DesktopScreenArea desktop_;
    testsupport::ShellServices services_;
    testsupport::FakePageViews views_;
    PageUnderTest page_;
};

TEST_P(PageControllers, FollowTheWindowModeWithOneWindowAtATime)
{
    QWidget* holder = page_.widget();
    ASSERT_TRUE(holder);
    // Nothing is read at construction: the first settings signal decides.
    services_.settings->multiWindow = true;
    EXPECT_EQ(page_.page->parentWidget(), holder);

    services_.specifyUser();
    // Held by QPointer, so that the deletion of the window on attaching shows as null below.
    QPointer<QWidget> first = page_.page->window();
    ASSERT_NE(first.data(), holder->window());
    EXPECT_TRUE(first->isWindow());
    EXPECT_TRUE(first->isHidden()) << "shown only when the user opens the page";
    EXPECT_EQ(first->windowTitle(), QLatin1String(GetParam().title));
    // The holder stays the controller's widget while its page is away, so the main window can keep
    // it in place.
    EXPECT_EQ(page_.widget(), holder);

    emit services_.settings->multiWindowModeChanged();
    EXPECT_EQ(page_.page->window(), first.data()) << "a second switch keeps the one window";

    switchMode(false);
    EXPECT_TRUE(first.isNull());
    EXPECT_EQ(page_.page->parentWidget(), holder);
    EXPECT_FALSE(page_.page->isHidden());
}

TEST_P(PageControllers, DetachedWindowSizes)
{
    switchMode(true);
    QWidget* w = page_.page->window();
    EXPECT_EQ(w->minimumSize(), dpiScaledSize(GetParam().minimumSize));
    // QWIDGETSIZE_MAX is Qt's value for no upper limit, so the window can grow freely in both
    // directions.
    EXPECT_EQ(w->maximumSize(), QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX));
    EXPECT_EQ(w->size(), dpiScaledSize(GetParam().defaultSize));
}

TEST_P(PageControllers, GeometryIsRememberedOnlyWhereItShouldBe)
{
    switchMode(true);
    page_.activate();
    // Differs from the default and stays above the minimum, so a size that comes back can only be
    // the remembered one. Unscaled, Home goes from 600x600 to 640x600.
    const QSize wider = dpiScaledSize(GetParam().defaultSize) + QSize(40, 0);
    page_.page->window()->resize(wider);
    // Attaching deletes the window, which saves what is pending.
    switchMode(false);
    switchMode(true);
    if (GetParam().geometry) {
        // The table names the settings field through a member pointer, and ->* needs the raw
        // pointer that get() gives.
        const QByteArray saved = services_.settings.get()->*GetParam().geometry;
        // The saved bytes are in Qt's own format, so a plain widget restores them and its size and
        // place are compared instead.
        QWidget probe;
        ASSERT_TRUE(probe.restoreGeometry(saved));
        EXPECT_EQ(probe.size(), wider);
        // The remembered size comes back wherever it was; a place off every screen (the offscreen
        // one is 800 x 600) is moved onto one.
        EXPECT_EQ(page_.page->window()->size(), wider);
        // The place is compared only if the saved rectangle lies wholly on the screen. The room
        // browser, 866 + 40 = 906 wide when unscaled, cannot fit on 800 and is checked for size
        // alone.
        if (QGuiApplication::primaryScreen()->geometry().contains(probe.geometry())) {
            EXPECT_EQ(page_.page->window()->geometry(), probe.geometry());
        }
    } else {
        // For a page without a geometry field the widening is lost: Rewards is back at its default
        // width, not 40 more.
        EXPECT_EQ(page_.page->window()->size(), dpiScaledSize(GetParam().defaultSize));
    }
}

TEST_P(PageControllers, PagesLoadOnlyWhileShown)
{
    const QUrl address(QStringLiteral("https://pages.test/%1").arg(QLatin1String(GetParam().name)));
    EXPECT_TRUE(loadedViews().isEmpty()) << "nothing loads before the page is opened";

    page_.activate();
    ASSERT_EQ(loadedViews().size(), 1);
    // value(0) gives an empty address when nothing was requested, so a missing load fails the
    // comparison instead of reading past the list.
    EXPECT_EQ(loadedViews().first()->loaded.value(0), address);

    page_.deactivate();
    EXPECT_TRUE(loadedViews().isEmpty()) << "an attached page unloads when another view comes";

    // Activated twice on purpose: the second call loads again, and the count of one shows that the
    // first view was released rather than kept beside the new one.
    page_.activate();
    page_.activate();
    EXPECT_EQ(loadedViews().size(), 1) << "reloading replaces the view";
    page_.unload();
    EXPECT_TRUE(loadedViews().isEmpty());
}

TEST_P(PageControllers, DetachedPageStaysLoadedUntilItsWindowCloses)
{
    switchMode(true);
    page_.activate();
    QWidget* w = page_.page->window();
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(loadedViews().size(), 1);

    page_.deactivate();
    EXPECT_EQ(loadedViews().size(), 1) << "another view in the main window leaves the window alone";

    // The raw pointer is used again after this, so closing may only hide the window. A window that
    // deleted itself on closing would leave the pointer dangling.
    w->close();
    EXPECT_FALSE(w->isVisible());
    EXPECT_TRUE(detached());
    EXPECT_TRUE(loadedViews().isEmpty()) << "closing the window unloads its page";

    page_.activate();
    EXPECT_EQ(page_.page->window(), w) << "the same window comes back";
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(loadedViews().size(), 1);
}

TEST_P(PageControllers, SignOutClosesTheWindowAndKeepsThePageDetached)
{
    switchMode(true);
    page_.activate();
    QWidget* w = page_.page->window();
    services_.signIn();
    services_.signOut();
    EXPECT_FALSE(w->isVisible());
    EXPECT_TRUE(detached());

    // Sign-out leaves the setting as it was, and the page stays detached until a settings signal
    // arrives with the mode off.
    switchMode(false);
    EXPECT_FALSE(detached()) << "the next sign-in without multi-window mode attaches it again";
}

TEST_P(PageControllers, GoesCleanlyWhateverHoldsThePage)
{
    // The main window deletes the holder, with the attached page in it, before the controller.
    QPointer<QWidget> page = page_.page;
    delete page_.widget();
    EXPECT_TRUE(page.isNull());
    // Holder and page are gone by now, and the calls must simply do nothing harmful. The page
    // pointer in the struct dangles here, so it is not touched.
    switchMode(true);
    page_.activate();
    page_.deactivate();
    page_ = {};

    // A detached window on screen goes with its controller.
    page_ = GetParam().make();
    // The setting is still on from the first half, so it is turned off first and the new
    // controller sees a real change to multi-window mode.
    switchMode(false);
    switchMode(true);
    page_.activate();
    QPointer<QWidget> window = page_.page->window();
    ASSERT_TRUE(window->isVisible());
    // Clearing the struct releases the last shares of the controller, which must take its visible
    // window along.
    page_ = {};
    EXPECT_TRUE(window.isNull());
}

// The empty first argument leaves out the prefix, so the tests are named PageControllers.… with
// the page's name at the end.
INSTANTIATE_TEST_SUITE_P(, PageControllers, ::testing::ValuesIn(kPageKinds),
    [](const ::testing::TestParamInfo<PageKind>& info) { return std::string(info.param.name); });

// Window titles follow the language (the rewards window keeps the title it was made with).
class PageTitleTranslator : public QTranslator
{
public:
    QString translate(const char* context, const char* source, const char*, int) const override
    {
        // A null string tells Qt that there is no translation here, so texts of other contexts
        // keep their source wording.
        if (qstrcmp(context, "General") != 0)
            return {};
        return QStringLiteral("[%1]").arg(QLatin1String(source));
    }
    // A QTranslator with no file loaded reports itself empty, and installing an empty one
    // announces no language change.
    bool isEmpty() const override { return false; }
};

TEST(PageControllerTitles, FollowTheLanguageWhileDetached)
{
    testsupport::ShellServices services;
    testsupport::FakePageViews views;
    // Index 2, Rewards, is left out because its title does not follow the language.
    const PageKind* kinds[] = { &kPageKinds[0], &kPageKinds[1], &kPageKinds[3] };
    for (const PageKind* kind : kinds) {
        SCOPED_TRACE(kind->name);
        PageUnderTest page = kind->make();
        services.settings->multiWindow = true;
        services.specifyUser();
        PageTitleTranslator translator;
        QCoreApplication::installTranslator(&translator);
        // Installing the translator only posts the language change, so it has to be delivered
        // before the title is read. The same goes for the removal below.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
        EXPECT_EQ(page.page->window()->windowTitle(), QStringLiteral("[%1]").arg(QLatin1String(kind->title)));
        QCoreApplication::removeTranslator(&translator);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
        // Attaches the page again before it is destroyed, so the next one starts with the mode
        // off.
        services.settings->multiWindow = false;
        services.specifyUser();
    }
}

TEST(PageControllersWithoutServices, StayAttachedAndUsable)
{
    // Holds only while no services object is alive. With no settings to send a signal, each page
    // has to stay in its holder and still take activation and deactivation.
    ASSERT_EQ(core::Core::instance(), nullptr);
    for (const PageKind& kind : kPageKinds) {
        SCOPED_TRACE(kind.name);
        PageUnderTest page = kind.make();
        ASSERT_TRUE(page.widget());
        page.activate();
        page.deactivate();
        EXPECT_EQ(page.page->parentWidget(), page.widget());
    }
}

// For rules of single controllers. No page address is configured here, so a test that needs one
// sets it itself, and the controllers are locals of the tests, destroyed before the services and
// views.
class PageControllerRules : public ::testing::Test
{
protected:
    void switchMode(bool on)
    {
        services_.settings->multiWindow = on;
        emit services_.settings->multiWindowModeChanged();
    }

    testsupport::ShellServices services_;
    testsupport::FakePageViews views_;
};

TEST_F(PageControllerRules, LeaderboardBarShowsOnlyInTheMainWindow)
{
    ui::LeaderboardWidgetController controller;
    auto* page = controller.widget()->findChild<ui::widgets::LeaderboardWidget*>();
    // Takes the first direct child widget of the page to be its bar, so a widget created ahead of
    // the bar would be picked instead.
    auto* bar = page->findChild<QWidget*>(QString(), Qt::FindDirectChildrenOnly);
    ASSERT_TRUE(bar);
    switchMode(true);
    EXPECT_TRUE(bar->isHidden());
    switchMode(false);
    EXPECT_FALSE(bar->isHidden());
    EXPECT_EQ(bar->height(), dpiScaledY(53));
}

TEST_F(PageControllerRules, RewardsIgnoresASignalThatChangesNothing)
{
    ui::RewardsWidgetController controller;
    auto* page = controller.widget()->findChild<ui::widgets::RewardsWidget*>();
    auto* bar = page->findChild<QWidget*>(QString(), Qt::FindDirectChildrenOnly);
    ASSERT_TRUE(bar);
    bar->hide(); // would be shown again by a top-bar update
    services_.specifyUser();
    EXPECT_TRUE(bar->isHidden());
    EXPECT_EQ(page->window(), controller.widget()->window());
}

TEST_F(PageControllerRules, RewardsActivationMarksTheDashboardOpened)
{
    ui::RewardsWidgetController controller;
    // Making the controller must not set the flag; activation alone does.
    EXPECT_FALSE(services_.settings->dashboardOpened);
    controller.activate();
    EXPECT_TRUE(services_.settings->dashboardOpened);
}

TEST_F(PageControllerRules, RoomBrowserReloadsOnlyFeaturedAndClearsTheSearchAtSignOut)
{
    ui::RoomBrowserWidgetController controller;
    ui::widgets::RoomBrowserWidget* page = controller.roomBrowserWidget();
    controller.showAllRooms();
    EXPECT_EQ(page->currentSection(), ui::widgets::RoomBrowserWidget::AllRooms);
    controller.activate();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(views_.factory->alive().isEmpty()) << "All Rooms is left as it is";

    controller.showFeatured();
    EXPECT_EQ(views_.factory->alive().size(), 1);
    controller.search(QStringLiteral("jazz"));
    EXPECT_EQ(page->searchText(), QStringLiteral("jazz"));

    // Sign-out has to clear the search whether the page is attached or detached. The text is
    // entered anew in each round, because the sign-out before it has emptied the field.
    for (bool multiWindow : { false, true }) {
        switchMode(multiWindow);
        controller.search(QStringLiteral("jazz"));
        services_.signIn();
        services_.signOut();
        EXPECT_TRUE(page->searchText().isEmpty()) << "multi-window " << multiWindow;
    }
}

TEST_F(PageControllerRules, RoomBrowserCoachAnchors)
{
    ui::RoomBrowserWidgetController controller;
    // The cast crosses from the controller to an interface it implements, and gives null if the
    // controller does not declare that interface to Qt's meta-object system.
    auto* info = qobject_cast<ui::CoachPopupInfoFromRoomBrowserWidget*>(&controller);
    ASSERT_TRUE(info);
    // Sized and shown first, so that the layout has given the tab and the search box their real
    // sizes before the anchors are worked out from them.
    controller.widget()->resize(1000, 600);
    controller.widget()->show();
    const ui::CoachPopupAnchor tab = info->allRoomsTabAnchor();
    EXPECT_EQ(tab.type, core::CoachPopupType::AllRoomsTab);
    ASSERT_TRUE(tab.widget);
    EXPECT_EQ(tab.widget->objectName(), QStringLiteral("RoomsBrowser_AllRoomsTab"));
    EXPECT_EQ(tab.x, tab.widget->width() / 2);
    // Anchors are in the widget's own coordinates, with y growing downwards. A tab 100 wide and 30
    // high gives (50, 24), just inside its lower edge, while a search box of that size gives (50,
    // 32), just below it.
    EXPECT_EQ(tab.y, tab.widget->height() - 6);
    const ui::CoachPopupAnchor search = info->searchRoomsAnchor();
    EXPECT_EQ(search.type, core::CoachPopupType::SearchRooms);
    ASSERT_EQ(search.widget, controller.roomBrowserWidget()->searchBox());
    EXPECT_EQ(search.x, search.widget->width() / 2);
    EXPECT_EQ(search.y, search.widget->height() + 2);
}

TEST_F(PageControllerRules, HomeDeepLinksSwitchTheTabWhileHidden)
{
    // The bus is shared by the whole process, so it is set up before the controller and taken down
    // after it; the inner block ends the controller in between.
    core::events::Bus::init();
    {
        ui::HomeWidgetController controller;
        auto* home = controller.widget()->findChild<ui::HomeWidget*>();
        // The widget has not been shown at this point, so the change of tab must not depend on the
        // page being visible or loaded.
        core::events::Bus::send(new QEvent(static_cast<QEvent::Type>(2322)));
        EXPECT_EQ(home->currentTab(), ui::HomeWidget::Leaderboard);
        services_.signIn();
        services_.signOut();
        // Signing out brings the tab back to Dashboard, so the next user does not start on the tab
        // the last one left.
        EXPECT_EQ(home->currentTab(), ui::HomeWidget::Dashboard);
        core::events::Bus::send(new QEvent(static_cast<QEvent::Type>(2321)));
        EXPECT_EQ(home->currentTab(), ui::HomeWidget::Dashboard);
    }
    core::events::Bus::teardown();
}

} // namespace

// The featured page is told the variant the user was last given, read at every load.
TEST_F(PageControllerRules, FeaturedPageCarriesTheStoredVariant)
{
    services_.bootstrap(QJsonObject { { QStringLiteral("discover_url"), QStringLiteral("https://pages.test/d?x=1") } });
    ui::RoomBrowserWidgetController controller;
    // One controller serves both rounds, so a variant read once and kept would fail the second.
    for (const char* variant : { "", "B" }) {
        services_.settings->discoverVariant = QLatin1String(variant);
        controller.showFeatured();
        // The view of the round before may still be waiting for its deletion, and would make the
        // count two.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        ASSERT_EQ(views_.factory->alive().size(), 1) << variant;
        testsupport::FakePageView* view = views_.factory->alive().first();
        EXPECT_EQ(view->objectName(), QStringLiteral("Discover"));
        const QUrlQuery query(view->loaded.value(0));
        EXPECT_EQ(query.queryItemValue(QStringLiteral("x")), QStringLiteral("1"));
        // An empty variant leaves the item out of the address altogether rather than sending it
        // without a value; the x=1 already there is kept either way.
        EXPECT_EQ(query.hasQueryItem(QStringLiteral("dcvr")), *variant != 0) << variant;
        EXPECT_EQ(query.queryItemValue(QStringLiteral("dcvr")), QLatin1String(variant));
    }
}
