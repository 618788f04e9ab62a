// The furniture of the main views (the coloured band each one starts with and the line beside the
// left panel), then the home, leaderboard and rewards pages built on it: their bands, what each
// page loads and when its web views go.

#include "diduda/TabScroller.h"
#include "diduda/TabScrollerButton.h"
#include "support/FakePageViews.h"
#include "support/ShellServices.h"
#include "support/Shots.h"
#include "ui/main/MainViewWidgetVerticalSeparator.h"
#include "ui/pages/HomeWidget.h"
#include "ui/pages/LeaderboardWidget.h"
#include "ui/pages/RewardsWidget.h"
#include "ui/pages/web/RewardsWebViewWidgetController.h"
#include "ui/style/SkinManager.h"
#include "ui/widgets/BackgroundColorWidget.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLayout>
#include <QPointer>
#include <QStackedWidget>
#include <QTest>

#include <functional>
#include <memory>

namespace {

// Checks the band and the separator alone, then the pages that carry the band, by reading pixels
// from grabbed widgets and by counting live web views in the fake factory. Skin changes are played
// by emitting the page's own colour signal, sign-outs by the shell services. A closed view may be
// gone only after deferred deletes have run, so the tests send those events before they count. The
// services and fake views are set up before a page and outlive it. The two colours here are the
// band before and after a skin change.
const QColor kPageBandBlue(QStringLiteral("#1795D2"));
const QColor kPageBandSkinOne(QStringLiteral("#366190"));

// grab() paints the widget anew into a picture, even if it is hidden. The pixel therefore tells
// what the widget would draw now, not whether it has repainted itself on screen; PagePaintCounter
// is there for that.
QColor pageWidgetPixel(QWidget* widget, int x, int y)
{
    return widget->grab().toImage().pixelColor(x, y);
}

// Gives null if the page has no band of that name, so callers check the result before using it.
ui::widgets::BackgroundColorWidget* pageBand(QWidget* page)
{
    return page->findChild<ui::widgets::BackgroundColorWidget*>(QStringLiteral("topWidget"));
}

// Stands for a skin change: the page's own skin colour announces a new value.
void switchPageSkin(QWidget* page, const QColor& color)
{
    // A failed assertion leaves only this helper, not the calling test; the pixel checks after the
    // call then fail too.
    auto* skinColor = page->findChild<ui::style::SkinDependentColor*>();
    ASSERT_TRUE(skinColor);
    // Only what is connected to this one colour object hears the signal; the skin manager itself
    // is left alone.
    emit skinColor->changed(color);
}

// Counts the paint events a widget receives.
class PagePaintCounter : public QObject
{
public:
    bool eventFilter(QObject*, QEvent* event) override
    {
        // Only counted, never held back: returning false lets the widget handle the event as
        // usual.
        if (event->type() == QEvent::Paint)
            ++paints;
        return false;
    }
    int paints = 0;
};

TEST(PageBand, FillsItselfAndRepaintsAtOnceInTheNewColour)
{
    ui::widgets::BackgroundColorWidget bar;
    EXPECT_EQ(bar.objectName(), QStringLiteral("topWidget"));
    EXPECT_FALSE(bar.color().isValid()) << "no colour until its user sets one";
    bar.resize(300, 53);
    bar.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&bar));
    PagePaintCounter counter;
    // Installed once the window is exposed, so the paints up to that point are not counted.
    bar.installEventFilter(&counter);

    bar.setColor(kPageBandSkinOne);
    // Nothing but setColor asks for a paint here. The wait has to come before the first grab,
    // because grabbing sends the widget a paint event as well and would raise the count.
    QTRY_VERIFY_WITH_TIMEOUT(counter.paints > 0, 1000);
    EXPECT_EQ(pageWidgetPixel(&bar, 0, 0), kPageBandSkinOne);
    // The last pixel of a 300 by 53 widget, so the fill reaches the far corner.
    EXPECT_EQ(pageWidgetPixel(&bar, 299, 52), kPageBandSkinOne);

    // Two bars follow only their own colours.
    ui::widgets::BackgroundColorWidget other;
    other.resize(300, 53);
    // This bar is never shown; grabbing paints it all the same.
    other.setColor(kPageBandBlue);
    EXPECT_EQ(pageWidgetPixel(&other, 10, 10), kPageBandBlue);
    EXPECT_EQ(pageWidgetPixel(&bar, 10, 10), kPageBandSkinOne);
}

TEST(PageSeparator, BlueBesideTheBandAndGreyBelowInEverySkin)
{
    const QColor grey(QStringLiteral("#E6E6E6"));
    struct Case
    {
        int height;
        // The smaller of the height and 53, less one: a height of 30 gives row 29, while 54 and
        // 400 both give row 52.
        int lastBlueRow;
    };
    // Shorter than the band: blue over the whole height.
    const Case cases[] = { { 30, 29 }, { 53, 52 }, { 54, 52 }, { 400, 52 } };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.height);
        ui::MainViewWidgetVerticalSeparator separator;
        separator.resize(10, c.height);
        // Asked for a width of 10, the separator stays one pixel wide.
        EXPECT_EQ(separator.width(), 1);
        const QImage picture = separator.grab().toImage();
        EXPECT_EQ(picture.pixelColor(0, 0), kPageBandBlue);
        EXPECT_EQ(picture.pixelColor(0, c.lastBlueRow), kPageBandBlue);
        // Heights 30 and 53 have no row below the blue. At 54 row 53 is the only grey one, so both
        // checks read the same pixel.
        if (c.lastBlueRow + 1 < c.height) {
            EXPECT_EQ(picture.pixelColor(0, c.lastBlueRow + 1), grey);
            EXPECT_EQ(picture.pixelColor(0, c.height - 1), grey);
        }
    }
}

// One page seen through what the three pages share: a band over a page holder.
struct BandedPage
{
    const char* name;
    // The caller owns the new page; the test puts it straight into a unique_ptr.
    std::function<QWidget*()> make;
    const char* objectName;
    // Hides the band as the page's controller does in multi-window mode; null: the band always shows.
    std::function<void(QWidget*, bool)> setBandVisible;
};

// Each cast is valid because a row's function is only ever given the page made by the same row.
// Home has no function, as its band cannot be switched off here.
const BandedPage kBandedPages[] = {
    { "Home", [] { return new ui::HomeWidget; }, "HOME_WIDGET", nullptr },
    { "Leaderboard", [] { return new ui::widgets::LeaderboardWidget; }, "LEADERBOARD_WIDGET",
        [](QWidget* page, bool visible) {
            static_cast<ui::widgets::LeaderboardWidget*>(page)->setTopBarVisible(visible);
        } },
    { "Rewards", [] { return new ui::widgets::RewardsWidget; }, "PROPS_REWARDS_WIDGET",
        [](QWidget* page, bool visible) {
            // Multi-window mode on means band off, hence the negation.
            static_cast<ui::widgets::RewardsWidget*>(page)->setMultiWindowMode(!visible);
        } },
};

TEST(PageWidgets, BandOverTheHolderFollowingTheSkinEvenWhileHidden)
{
    testsupport::ShellServices services;
    testsupport::FakePageViews views;
    for (const BandedPage& kind : kBandedPages) {
        SCOPED_TRACE(kind.name);
        std::unique_ptr<QWidget> page(kind.make());
        EXPECT_EQ(page->objectName(), QLatin1String(kind.objectName));
        page->resize(800, 600);
        page->show();
        // Without an exposed window the layout might not have run, and the sizes below would mean
        // nothing.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(page.get()));
        ui::widgets::BackgroundColorWidget* band = pageBand(page.get());
        ASSERT_TRUE(band);
        (void)QTest::qWaitFor([&] { return band->geometry() == QRect(0, 0, 800, 53); }, 10000);
        EXPECT_EQ(band->geometry(), QRect(0, 0, 800, 53));
        // Sampled near the right end, ten pixels from the edge, so a band that stops short of the
        // page's width is noticed.
        EXPECT_EQ(pageWidgetPixel(page.get(), 790, 3), kPageBandBlue);

        page->hide();
        // The signal comes while the page is hidden and is not repeated after show(), so the page
        // has to take in the colour at once.
        switchPageSkin(page.get(), kPageBandSkinOne);
        page->show();
        (void)QTest::qWaitFor([&] { return pageWidgetPixel(page.get(), 790, 3) == kPageBandSkinOne; }, 10000);
        EXPECT_EQ(pageWidgetPixel(page.get(), 790, 3), kPageBandSkinOne);

        // The home page's round ends here; the other two go on to hide and restore the band.
        if (!kind.setBandVisible)
            continue;
        // The holder is the page's other widget.
        QWidget* holder = page->layout()->itemAt(1)->widget();
        ASSERT_TRUE(holder);
        // With the band gone the holder must move up to row 0 and gain its 53 rows, rather than
        // leave a gap.
        kind.setBandVisible(page.get(), false);
        (void)QTest::qWaitFor([&] { return holder->geometry() == QRect(0, 0, 800, 600); }, 10000);
        EXPECT_TRUE(band->isHidden());
        EXPECT_EQ(holder->geometry(), QRect(0, 0, 800, 600)) << "the page fills the whole widget";
        kind.setBandVisible(page.get(), true);
        (void)QTest::qWaitFor([&] { return holder->geometry() == QRect(0, 53, 800, 547); }, 10000);
        EXPECT_EQ(band->geometry(), QRect(0, 0, 800, 53));
        // 53 rows of band and 547 of holder make up the 600 of the page.
        EXPECT_EQ(holder->geometry(), QRect(0, 53, 800, 547));
        // The band comes back in the colour it had when hidden, not in the blue it started with.
        EXPECT_EQ(pageWidgetPixel(page.get(), 790, 3), kPageBandSkinOne);
    }
}

// Holds a home page that is built but neither shown nor loaded, with its two tabs and its stack
// looked up once. Each test gets a fresh set.
class HomePage : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The addresses are in place before the page is built; the tests expect them to be loaded
        // later.
        services_.bootstrap(
            QJsonObject { { QStringLiteral("home_dashboard_url"), QStringLiteral("https://pages.test/home") },
                { QStringLiteral("leaderboard_url"), QStringLiteral("https://pages.test/leaderboard") } });
        home_ = std::make_unique<ui::HomeWidget>();
        home_->resize(800, 600);
        dashboardTab_ = home_->findChild<diduda::TabScrollerButton*>(QStringLiteral("Home_DashboardTab"));
        leaderboardTab_ = home_->findChild<diduda::TabScrollerButton*>(QStringLiteral("Home_LeaderboardTab"));
        stack_ = home_->findChild<QStackedWidget*>();
        // A fatal failure in SetUp keeps the test body from running, so the tests use these
        // pointers without checking them again.
        ASSERT_TRUE(dashboardTab_ && leaderboardTab_ && stack_);
    }

    // Names of the live views, once deferred deletes ran.
    QStringList liveViews()
    {
        // Without this a view that is closed but still waiting for its deferred delete would be
        // listed as live.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QStringList names;
        for (testsupport::FakePageView* view : views_.factory->alive())
            names << view->objectName();
        return names;
    }

    // Members are destroyed in reverse order, so the page goes first, while the services and the
    // view factory still exist.
    testsupport::ShellServices services_;
    testsupport::FakePageViews views_;
    std::unique_ptr<ui::HomeWidget> home_;
    // The tabs and the stack are children of the page and are not owned here.
    diduda::TabScrollerButton* dashboardTab_ = nullptr;
    diduda::TabScrollerButton* leaderboardTab_ = nullptr;
    QStackedWidget* stack_ = nullptr;
};

TEST_F(HomePage, StartsOnTheDashboardWithNothingLoaded)
{
    EXPECT_EQ(home_->currentTab(), ui::HomeWidget::Dashboard);
    EXPECT_TRUE(dashboardTab_->isChecked());
    EXPECT_FALSE(leaderboardTab_->isChecked());
    EXPECT_EQ(dashboardTab_->text(), QStringLiteral("My Dashboard"));
    EXPECT_EQ(leaderboardTab_->text(), QStringLiteral("Leaderboard"));
    // Building the page selects a tab but opens no view; that takes a call to showTab or a click.
    EXPECT_TRUE(liveViews().isEmpty());

    home_->show();
    QTest::qWait(10);
    // The icon's expected top comes to 9: the row of tabs starts at 5, and half of the 9 spare
    // pixels is rounded down to 4.
    auto* icon = home_->findChild<QLabel*>();
    ASSERT_TRUE(icon);
    // The row of tabs (40 high) sits 8 above the band's bottom; the icon is centred on it.
    EXPECT_EQ(icon->geometry(), QRect(15, 53 - 8 - 40 + (40 - 31) / 2, 31, 31));
    EXPECT_EQ(dashboardTab_->height(), 40);
}

TEST_F(HomePage, OnlyTheCurrentTabHoldsAPageAndEveryClickReloadsIt)
{
    // The dashboard is current already, yet the call has to load it: showTab is not skipped for
    // the current tab.
    home_->showTab(ui::HomeWidget::Dashboard);
    EXPECT_EQ(liveViews(), QStringList { QStringLiteral("Home") });
    EXPECT_EQ(stack_->currentIndex(), 0);

    home_->showTab(ui::HomeWidget::Leaderboard);
    // The list holds one name, so the dashboard's view was closed when the other tab opened.
    EXPECT_EQ(liveViews(), QStringList { QStringLiteral("Leader board") });
    EXPECT_EQ(home_->currentTab(), ui::HomeWidget::Leaderboard);
    EXPECT_TRUE(leaderboardTab_->isChecked());
    EXPECT_FALSE(dashboardTab_->isChecked());
    EXPECT_EQ(stack_->currentIndex(), 1);

    // The current tab clicked again: its page is closed and loaded afresh.
    const QPointer<testsupport::FakePageView> first = views_.factory->alive().value(0);
    // A real click goes by way of the button, not by a direct call to showTab.
    QTest::mouseClick(leaderboardTab_, Qt::LeftButton);
    EXPECT_EQ(liveViews(), QStringList { QStringLiteral("Leader board") });
    // The names look the same before and after the click; only the cleared pointer proves that the
    // view was replaced and not kept.
    EXPECT_TRUE(first.isNull());
    ASSERT_EQ(views_.factory->alive().size(), 1);
    // Comparing the whole list also shows that the new view loaded exactly one address.
    EXPECT_EQ(views_.factory->alive().at(0)->loaded,
        QVector<QUrl> { QUrl(QStringLiteral("https://pages.test/leaderboard")) });

    home_->closeCurrentPage();
    EXPECT_TRUE(liveViews().isEmpty());
    EXPECT_EQ(home_->currentTab(), ui::HomeWidget::Leaderboard) << "the tab stays";

    // A value that is no tab closes the shown page and loads nothing.
    home_->showTab(ui::HomeWidget::Leaderboard);
    // Starts with a page loaded again, so that there is something for the bad value to close; the
    // current tab stays as it was.
    home_->showTab(7);
    EXPECT_TRUE(liveViews().isEmpty());
    EXPECT_EQ(home_->currentTab(), ui::HomeWidget::Leaderboard);
}

TEST_F(HomePage, SignOutClosesBothPagesAndGoesBackToTheDashboard)
{
    home_->showTab(ui::HomeWidget::Leaderboard);
    // The sign-in comes first so that the sign-out is a real change of state.
    services_.signIn();
    services_.signOut();
    EXPECT_TRUE(liveViews().isEmpty());
    EXPECT_EQ(home_->currentTab(), ui::HomeWidget::Dashboard);
    EXPECT_TRUE(dashboardTab_->isChecked());
    EXPECT_FALSE(leaderboardTab_->isChecked());
    EXPECT_EQ(stack_->currentIndex(), 1) << "the stack page is left as it was";

    // After the sign-out the current tab is the dashboard while the stack still stands at index 1.
    // The next showTab brings the two together again, which is why the tab has to be shown afresh
    // and not taken as already open.
    home_->showTab(home_->currentTab());
    EXPECT_EQ(liveViews(), QStringList { QStringLiteral("Home") });
    EXPECT_EQ(stack_->currentIndex(), 0);
}

TEST_F(HomePage, TheTabFadesTakeTheNewSkinColour)
{
    // Narrow enough for the tabs to scroll, so the right fade is drawn over the band.
    home_->resize(150, 300);
    home_->show();
    // Gives the layout time to settle and the fades to appear before the colour changes.
    QTest::qWait(50);
    switchPageSkin(home_.get(), kPageBandSkinOne);
    QTest::qWait(10);
    auto* scroller = home_->findChild<diduda::TabScroller*>();
    ASSERT_TRUE(scroller);
    // The rectangle counts from the scroller's parent, so the loop relies on that parent starting
    // at the page's top left corner.
    const QRect area = scroller->geometry();
    const QImage picture = home_->grab().toImage();
    // Above the tab texts the scroller shows only the band, fades included (blending may round by one).
    const auto near = [](const QColor& a, const QColor& b) {
        // Each channel may be off by two: a red of 54 passes from 52 to 56.
        return qAbs(a.red() - b.red()) <= 2 && qAbs(a.green() - b.green()) <= 2
            && qAbs(a.blue() - b.blue()) <= 2;
    };
    // Runs over every column, the last included, because right() is still inside the rectangle. A
    // fade left in the old blue at either end would fail.
    for (int x = area.left(); x <= area.right(); ++x)
        EXPECT_PRED2(near, picture.pixelColor(x, area.top() + 3), kPageBandSkinOne) << x;
}

TEST(LeaderboardPage, SignOutClosesThePageAndTheNextLoadMakesANewOne)
{
    testsupport::ShellServices services;
    testsupport::FakePageViews views;
    services.bootstrap(QJsonObject {
        { QStringLiteral("leaderboard_url"), QStringLiteral("https://pages.test/leaderboard") } });
    ui::widgets::LeaderboardWidget page;
    page.load();
    QPointer<testsupport::FakePageView> first = views.factory->alive().value(0);
    ASSERT_TRUE(first);
    // Item 1 of the layout is the holder under the band, so the view fills the page area and does
    // not cover the band.
    EXPECT_EQ(first->parentWidget(), page.layout()->itemAt(1)->widget());
    services.signIn();
    services.signOut();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // The QPointer clears itself when the view is deleted, so this shows that the view is gone and
    // not just hidden.
    EXPECT_TRUE(first.isNull());
    page.load();
    EXPECT_EQ(views.factory->alive().size(), 1);
    // Closing by hand has the same effect as the sign-out: no view is left.
    page.closePage();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(views.factory->alive().isEmpty());
}

TEST(RewardsPage, SignOutClosesTheWebViewsEvenWhileHidden)
{
    testsupport::ShellServices services;
    testsupport::FakePageViews views;
    services.bootstrap(QJsonObject {
        { QStringLiteral("props_rewards_url"), QStringLiteral("https://pages.test/rewards") } });
    ui::widgets::RewardsWidget page;
    // Loads the page without ever showing the widget, so closing cannot depend on its being
    // visible.
    page.webViewController()->showWebPage();
    ASSERT_EQ(views.factory->alive().size(), 1);
    EXPECT_FALSE(page.isVisible());
    services.signIn();
    services.signOut();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(views.factory->alive().isEmpty());
    // The frame stays and builds its view again.
    page.webViewController()->showWebPage();
    EXPECT_EQ(views.factory->alive().size(), 1);
}

TEST(PageWidgetShots, BandsTabsAndSeparator)
{
    testsupport::ShellServices services;
    testsupport::FakePageViews views;
    services.bootstrap(
        QJsonObject { { QStringLiteral("home_dashboard_url"), QStringLiteral("https://pages.test/home") },
            { QStringLiteral("leaderboard_url"), QStringLiteral("https://pages.test/leaderboard") },
            { QStringLiteral("props_rewards_url"), QStringLiteral("https://pages.test/rewards") } });

    ui::HomeWidget home;
    home.resize(800, 400);
    home.show();
    auto* dashboardTab = home.findChild<diduda::BaseButton*>(QStringLiteral("Home_DashboardTab"));
    auto* leaderboardTab = home.findChild<diduda::BaseButton*>(QStringLiteral("Home_LeaderboardTab"));
    ASSERT_TRUE(dashboardTab && leaderboardTab);
    // The band's colour at its left and right ends, taken from the saved picture.
    const auto bandEnds = [&home](const QString& name) {
        // The picture is saved under the given name and read back, so the colours are those of the
        // saved file.
        const QImage shot = testsupport::loadShot(testsupport::saveShot(&home, name));
        const ui::widgets::BackgroundColorWidget* band = pageBand(&home);
        // ASSERT needs a function that returns nothing, so a missing picture or band is reported
        // as two invalid colours instead.
        if (shot.isNull() || !band)
            return std::make_pair(QColor(), QColor());
        // The points count from the band's own corner: in a band 800 wide they are columns 2 and
        // 797.
        return std::make_pair(testsupport::shotPixel(shot, &home, band, { 2, 2 }),
            testsupport::shotPixel(shot, &home, band, { band->width() - 3, 2 }));
    };
    const auto settle = [](QWidget* widget) {
        // Layouts first, then stillness; a picture taken earlier could catch the page half
        // arranged.
        testsupport::flushLayouts();
        EXPECT_TRUE(testsupport::waitUntilStill(widget));
    };
    home.showTab(ui::HomeWidget::Dashboard);
    settle(&home);
    EXPECT_TRUE(dashboardTab->isChecked());
    EXPECT_FALSE(leaderboardTab->isChecked());
    EXPECT_TRUE(testsupport::showsInOrder(&home, { QStringLiteral("My Dashboard"), QStringLiteral("Leaderboard") }));
    // Checked before the height is read, because pageBand may give null.
    ASSERT_TRUE(pageBand(&home));
    EXPECT_EQ(pageBand(&home)->height(), 53);
    auto ends = bandEnds(QStringLiteral("home_dashboard"));
    EXPECT_TRUE(testsupport::sameColour(ends.first, kPageBandBlue, 0));
    EXPECT_TRUE(testsupport::sameColour(ends.second, kPageBandBlue, 0));
    home.showTab(ui::HomeWidget::Leaderboard);
    settle(&home);
    EXPECT_FALSE(dashboardTab->isChecked());
    EXPECT_TRUE(leaderboardTab->isChecked());
    ends = bandEnds(QStringLiteral("home_leaderboard"));
    EXPECT_TRUE(testsupport::sameColour(ends.first, kPageBandBlue, 0));
    // Narrow enough to squeeze the tabs, while the band still has to reach the right edge.
    home.resize(170, 400);
    settle(&home);
    EXPECT_EQ(pageBand(&home)->width(), 170) << "the band spans the narrow page";
    ends = bandEnds(QStringLiteral("home_narrow"));
    EXPECT_TRUE(testsupport::sameColour(ends.second, kPageBandBlue, 0));
    // The skin changes at the narrow width, so the picture shows the tabs and the band together in
    // the new colour.
    switchPageSkin(&home, kPageBandSkinOne);
    settle(&home);
    ends = bandEnds(QStringLiteral("home_narrow_skin1"));
    EXPECT_TRUE(testsupport::sameColour(ends.first, kPageBandSkinOne, 0)) << "the band follows the skin";
    EXPECT_TRUE(testsupport::sameColour(ends.second, kPageBandSkinOne, 0));

    ui::widgets::LeaderboardWidget leaderboard;
    leaderboard.resize(600, 300);
    leaderboard.show();
    // Loaded after show(), so the picture has the page's view under the band.
    leaderboard.load();
    settle(&leaderboard);
    {
        const QImage shot = testsupport::loadShot(testsupport::saveShot(&leaderboard, QStringLiteral("leaderboard_page")));
        ASSERT_FALSE(shot.isNull());
        EXPECT_TRUE(testsupport::sameColour(shot.pixelColor(2, 2), kPageBandBlue, 0));
        // Three pixels in from the right edge of a page 600 wide.
        EXPECT_TRUE(testsupport::sameColour(shot.pixelColor(597, 2), kPageBandBlue, 0));
    }

    ui::widgets::RewardsWidget rewards;
    rewards.resize(600, 300);
    rewards.show();
    rewards.webViewController()->showWebPage();
    settle(&rewards);
    {
        const QImage shot = testsupport::loadShot(testsupport::saveShot(&rewards, QStringLiteral("rewards_page")));
        ASSERT_FALSE(shot.isNull());
        EXPECT_TRUE(testsupport::sameColour(shot.pixelColor(2, 2), kPageBandBlue, 0));
    }

    // The band continued past the line beside the left panel.
    QWidget row;
    auto* layout = new QHBoxLayout(&row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    // The widgets are made without a parent; the layout hands them to the row, which deletes them.
    auto* panel = new QWidget;
    panel->setFixedWidth(60);
    layout->addWidget(panel);
    layout->addWidget(new ui::MainViewWidgetVerticalSeparator);
    auto* page = new ui::widgets::LeaderboardWidget;
    layout->addWidget(page);
    row.resize(300, 150);
    row.show();
    settle(&row);
    // The panel takes columns 0 to 59, so the separator is column 60 and the page starts at 61.
    // Row 10 lies beside the band, row 100 below its 53 rows.
    EXPECT_EQ(pageWidgetPixel(&row, 60, 10), kPageBandBlue);
    EXPECT_EQ(pageWidgetPixel(&row, 60, 100), QColor(QStringLiteral("#E6E6E6")));
    testsupport::saveShot(&row, QStringLiteral("page_separator"));
}

} // namespace
