// Pictures of the pages' own windows (multi-window mode) and of the two update banners, to compare
// with their design; the sizes and colours that matter are checked here too.

#include "diduda/StandInTitleBar.h"
#include "support/DesktopScreenArea.h"
#include "support/FakePageViews.h"
#include "support/FakeUpdateChecker.h"
#include "support/ShellServices.h"
#include "support/Shots.h"
#include "ui/pages/HomeWidgetController.h"
#include "ui/pages/LeaderboardWidgetController.h"
#include "ui/pages/RewardsWidgetController.h"
#include "ui/rooms/browser/RoomBrowserWidgetController.h"
#include "ui/update/UpdateNotificationController.h"
#include "ui/update/UpdateNotificationWidget.h"
#include "ui/widgets/DailyCheckinStreakWidget.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QTest>
#include <QVBoxLayout>

#include <functional>
#include <memory>

namespace {

// Opens pages, banners and the check-in card one after another, waits until each stands still,
// saves a picture of it and checks sizes and single pixels. The page windows are driven by a
// table: each row holds a factory that builds a controller and hands out the call that activates
// it, plus the size, title and band expected of the window. Multi-window mode has to be on before
// a controller is activated, and goes off again at the end of each pass. The tests share nothing
// with each other; each builds its own services.
struct DetachedPageShot
{
    const char* file;
    // The result is a plain QObject, enough to keep the controller alive; the call that opens the
    // window comes back through the reference, because QObject has no activate().
    std::function<std::shared_ptr<QObject>(std::function<void()>&)> make;
    QSize size;
    // The window is looked up by this title, so it has to match exactly.
    const char* title;
    bool band; // the blue band heads the window (pages without tabs drop it in a window of their own)
};

// Lets one loop drive controller classes that are used here only through QObject. Each
// instantiation fits the type of the make field.
template <typename Controller>
std::shared_ptr<QObject> detachedPageController(std::function<void()>& activate)
{
    auto controller = std::make_shared<Controller>();
    // The closure keeps a raw pointer and so does not extend the controller's life. It may be
    // called only while the returned shared pointer is held, as the loop does for the whole pass.
    activate = [c = controller.get()] { c->activate(); };
    return controller;
}

TEST(PageShots, DetachedPageWindows)
{
    const testsupport::DesktopScreenArea desktop;
    testsupport::ShellServices services;
    testsupport::FakePageViews views;
    // One address for each of the four rows, in place before the first controller is made.
    services.bootstrap(
        QJsonObject { { QStringLiteral("home_dashboard_url"), QStringLiteral("https://pages.test/home") },
            { QStringLiteral("leaderboard_url"), QStringLiteral("https://pages.test/leaderboard") },
            { QStringLiteral("props_rewards_url"), QStringLiteral("https://pages.test/rewards") },
            { QStringLiteral("discover_url"), QStringLiteral("https://pages.test/discover") } });
    const DetachedPageShot shots[] = {
        { "home", detachedPageController<ui::HomeWidgetController>, { 600, 600 }, "Home", true },
        { "leaderboard", detachedPageController<ui::LeaderboardWidgetController>, { 600, 600 },
            "Leaderboard", false },
        { "rewards", detachedPageController<ui::RewardsWidgetController>, { 800, 600 }, "Brevont Rewards", false },
        { "room_browser", detachedPageController<ui::RoomBrowserWidgetController>, { 866, 600 },
            "Room Browser", true },
    };
    for (const DetachedPageShot& shot : shots) {
        // Names the row in each failure message of the pass.
        SCOPED_TRACE(shot.file);
        std::function<void()> activate;
        std::shared_ptr<QObject> controller = shot.make(activate);
        // The mode changes while the controller already exists but has not been activated, so
        // activation has to open a window of its own.
        services.settings->setMultiWindowMode(true);
        activate();
        QWidget* window = nullptr;
        // The window is not handed out, so it is searched for among the application's top-level
        // widgets. Hidden ones are passed over, and if several match the last one is taken.
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (w->isVisible() && w->windowTitle() == QLatin1String(shot.title))
                window = w;
        }
        // A missing window ends the whole test, later rows included, since the lines below use the
        // pointer.
        ASSERT_TRUE(window);
        // Without a window manager the window grows by its stand-in title bar, above the page.
        const auto* bar = window->findChild<diduda::StandInTitleBar*>(QString(), Qt::FindDirectChildrenOnly);
        // With a bar that adds 30, for example, the 600 by 600 home page is expected as a 600 by
        // 630 window, and the band is sampled at row 33 instead of row 3.
        const int top = bar ? bar->addedHeight() : 0;
        const QSize size = shot.size + QSize(0, top);
        // The window may reach its size only after some events, so the comparison is repeated for
        // a while.
        QTRY_COMPARE(window->size(), size);
        testsupport::flushLayouts();
        EXPECT_TRUE(testsupport::waitUntilStill(window));
        // The checks read the picture back from what was saved, so they cover the saved shot and
        // not just the widget.
        const QImage picture = testsupport::loadShot(testsupport::saveShot(window, QLatin1String(shot.file)));
        ASSERT_FALSE(picture.isNull());
        // One picture pixel for each unit of the window: the samples below use window coordinates
        // unchanged.
        EXPECT_EQ(picture.size(), size);
        // The page fills the window: its band runs edge to edge, or the page starts at the top.
        const QColor blue(QStringLiteral("#1795D2"));
        // Comparing with the flag checks both kinds of row: a page with a band must be blue here,
        // a page without one must not.
        EXPECT_EQ(testsupport::sameColour(picture.pixelColor(3, top + 3), blue, 0), shot.band);
        EXPECT_EQ(testsupport::sameColour(picture.pixelColor(size.width() - 3, top + 3), blue, 0), shot.band);
        // The lower left corner is never blue, so a window painted blue all over fails as well.
        EXPECT_FALSE(testsupport::sameColour(picture.pixelColor(3, size.height() - 3), blue, 0));
        // The next controller is built with the mode off again, as the first one was.
        services.settings->setMultiWindowMode(false);
    }
}

TEST(PageShots, UpdateBanners)
{
    // Declared before the services, which are given its address, so it is destroyed after them.
    testsupport::FakeUpdateChecker checker;
    testsupport::ShellServices services([&](core::Core::Services& s) { s.autoupdateChecker = &checker; });
    ui::UpdateNotificationController controller;
    // The strip over the main window's width, the card in the 245-pixel multi-window column.
    QWidget mainArea;
    // Adding the banner makes it a child of this host, which, declared later, is destroyed before
    // the controller.
    auto* mainLayout = new QVBoxLayout(&mainArea);
    mainLayout->setContentsMargins(0, 0, 0, 0);
    mainLayout->addWidget(controller.banner());
    // The stretch takes the spare height: the strip keeps its own 39 of the 80 pixels instead of
    // being pulled taller.
    mainLayout->addStretch();
    mainArea.resize(1112, 80);
    QWidget column;
    auto* columnLayout = new QVBoxLayout(&column);
    columnLayout->setContentsMargins(0, 0, 0, 0);
    columnLayout->addWidget(controller.multiWindowBanner());
    columnLayout->addStretch();
    column.setFixedWidth(245);
    column.resize(245, 260);

    // The update is announced while both hosts are still hidden, so the banners must show up once
    // their host does.
    checker.announce();
    mainArea.show();
    QTest::qWait(20);
    EXPECT_EQ(controller.banner()->height(), 39);
    // Only the banner is grabbed, so the point counts from its own corner and not from the host's.
    EXPECT_EQ(controller.banner()->grab().toImage().pixelColor(5, 5), QColor(QStringLiteral("#6ccbbf")));
    testsupport::saveShot(&mainArea, QStringLiteral("update_strip"));

    // From here the card takes over from the strip, with no second announcement.
    services.settings->setMultiWindowMode(true);
    column.show();
    QTest::qWait(20);
    // isHidden() asks for the strip's own hidden state, which a merely hidden host would not set.
    EXPECT_TRUE(controller.banner()->isHidden());
    ui::widgets::UpdateNotificationMultiWindowWidget* card = controller.multiWindowBanner();
    EXPECT_EQ(card->grab().toImage().pixelColor(5, card->height() / 2), QColor(QStringLiteral("#5fdb90")));
    testsupport::saveShot(&column, QStringLiteral("update_card"));
}

TEST(PageShots, DailyCheckinCard)
{
    testsupport::ShellServices services;
    testsupport::FakePageViews views;
    QWidget host;
    host.resize(1000, 700);
    host.show();
    auto* card = new ui::widgets::DailyCheckinStreakWidget(true);
    card->load(QUrl(QStringLiteral("https://pages.test/checkin")));
    card->showOver(&host);
    // The width is made of the page's 348 and the button's 27.
    QTRY_COMPARE(card->size(), QSize(375, 375)); // over a window it fits into, with the close button
    EXPECT_TRUE(testsupport::waitUntilStill(card));
    // The button is recognised by its accessible name, which is thereby checked too.
    QWidget* close = nullptr;
    for (auto* child : card->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
        if (child->accessibleName() == QLatin1String("Daily Check-in Close Button"))
            close = child;
    }
    ASSERT_TRUE(close);
    EXPECT_TRUE(close->isVisible());
    EXPECT_EQ(close->size(), QSize(27, 27));
    // QRect's right edge is the last column inside it, so in a card 375 wide this is column 374.
    EXPECT_EQ(close->geometry().topRight(), QPoint(card->width() - 1, 0)) << "top right, beside the page";
    const QImage shot = testsupport::loadShot(testsupport::saveShot(card, QStringLiteral("daily_checkin_card")));
    ASSERT_FALSE(shot.isNull());
    // The button's picture is drawn in its square; below it the card's column stays see-through.
    int drawn = 0;
    for (int y = 0; y < 27; ++y) {
        for (int x = 0; x < 27; ++x)
            drawn += testsupport::shotPixel(shot, card, close, { x, y }).alpha() > 0 ? 1 : 0;
    }
    // The square has 729 pixels and a quarter of it is 182 in whole numbers, so at least 183 must
    // be drawn.
    EXPECT_GT(drawn, 27 * 27 / 4) << "the close button's picture is drawn";
    auto* page = card->findChild<QWidget*>(QStringLiteral("Daily checkin streak widget"));
    ASSERT_TRUE(page);
    EXPECT_EQ(page->geometry(), QRect(0, 0, 348, 375)) << "the page fills the card left of the button";
    card->reject();
    // Deferred deletes wait for an event loop, and none runs after this line. They are carried out
    // here while the host and the services still exist.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace
