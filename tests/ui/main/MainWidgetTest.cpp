// The main widget's hand placement (strip, left panel, separator, page stack), its two stacks and
// its two signals, with plain widgets standing in for the feature pages.

#include "ui/main/MainWidget.h"
#include "ui/main/MainViewWidgetVerticalSeparator.h"

#include <gtest/gtest.h>

#include <QEvent>
#include <QImage>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTest>

#include <array>

namespace {

// Builds a real main widget around plain widgets, in a known starting state: banner hidden and
// both cast areas zero pixels high, so nothing asks for the strip. Each test then changes one part
// and watches the placement.
struct MainWidgetParts
{
    MainWidgetParts()
    {
        // This width fixes the horizontal positions in the tests: the panel covers x 0 to 244, the
        // separator is at 245 and the pages start at 246.
        leftPanel->setFixedWidth(245);
        for (QWidget* page : pages)
            page->setAutoFillBackground(true);
        banner->setFixedHeight(40);
        // Hidden explicitly, because showing the main widget also shows its children unless they
        // were hidden on purpose.
        banner->hide();
        lowerCast->setFixedHeight(0);
        main = std::make_unique<ui::MainWidget>(leftPanel, pages[0], pages[1], pages[2], pages[3], pages[4],
            pages[5], settings, banner, multiBanner, upperCast, lowerCast);
        multiBanner->hide();
        upperCast->setFixedHeight(0);
        main->resize(1200, 710);
    }

    QWidget* leftPanel = new QWidget();
    // The order is that of the constructor arguments and also the expected index in the page
    // stack.
    std::array<QWidget*, 6> pages { new QWidget(), new QWidget(), new QWidget(), new QWidget(), new QWidget(),
        new QWidget() };
    QWidget* settings = new QWidget();
    QWidget* banner = new QWidget();
    QWidget* multiBanner = new QWidget();
    QWidget* upperCast = new QWidget();
    QWidget* lowerCast = new QWidget();
    std::unique_ptr<ui::MainWidget> main;
};

QStackedWidget* mainPageStack(ui::MainWidget& main)
{
    return main.findChild<QStackedWidget*>(QStringLiteral("MainWidget_Pages"));
}

TEST(MainWidget, PlacesPanelSeparatorAndPagesBelowTheStrip)
{
    MainWidgetParts parts;
    parts.main->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(parts.main.get()));
    QWidget* content = parts.main->contentContainer();
    QStackedWidget* pages = mainPageStack(*parts.main);
    auto* separator = content->findChild<ui::MainViewWidgetVerticalSeparator*>();
    ASSERT_NE(separator, nullptr);
    const int h = content->height();

    EXPECT_FALSE(parts.main->strip()->isVisible()) << "no banner and no cast: no strip";
    EXPECT_EQ(parts.leftPanel->geometry(), QRect(0, 0, 245, h));
    EXPECT_EQ(separator->geometry(), QRect(245, 0, 1, h));
    EXPECT_EQ(pages->geometry(), QRect(246, 0, content->width() - 246, h));

    parts.banner->show();
    // Waits for the full height of 15 as well as for visibility, since a strip that is visible
    // need not have its final size yet.
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return parts.main->strip()->isVisible() && parts.main->strip()->geometry().height() == 15; },
        10000));
    // Read again because the banner, 40 pixels high, takes its room above the content; the height
    // stored in h belongs to the layout without it.
    const int shownHeight = content->height();
    EXPECT_TRUE(parts.main->strip()->isVisible());
    EXPECT_EQ(parts.main->strip()->geometry(), QRect(0, 0, content->width(), 15));
    EXPECT_EQ(parts.leftPanel->geometry(), QRect(0, 15, 245, shownHeight - 15));
    EXPECT_EQ(separator->geometry(), QRect(245, 15, 1, shownHeight - 15));
    EXPECT_EQ(pages->geometry(), QRect(246, 15, content->width() - 246, shownHeight - 15));

    // The strip takes the accent colour of the single-window skin; the separator is one pixel.
    const QImage picture = parts.main->grab().toImage();
    // The picture covers the whole main widget, so the banner's height is added to content
    // coordinates: 40 + 7 = 47, the middle row of the 15-pixel strip.
    const int stripY = parts.banner->height() + 7;
    EXPECT_EQ(picture.pixelColor(600, stripY).name(), QStringLiteral("#1795d2"));
    // 40 + 100 = 140 is below the strip. In that row x 245 is the separator and x 246 the first
    // column of the page, which must have another colour.
    const int below = parts.banner->height() + 100;
    // Light grey below the band.
    EXPECT_EQ(picture.pixelColor(245, below), QColor("#E6E6E6"));
    EXPECT_NE(picture.pixelColor(246, below), QColor("#E6E6E6"));

    parts.banner->hide();
    EXPECT_TRUE(QTest::qWaitFor([&] { return !parts.main->strip()->isVisible(); }, 10000));
    EXPECT_FALSE(parts.main->strip()->isVisible());
    EXPECT_EQ(parts.leftPanel->geometry().top(), 0);

    // A cast in the upper area shows the strip too.
    parts.upperCast->setFixedHeight(30);
    EXPECT_TRUE(QTest::qWaitFor([&] { return parts.main->strip()->isVisible(); }, 10000));
    EXPECT_TRUE(parts.main->strip()->isVisible());

    parts.main->resize(1500, 800);
    (void)QTest::qWaitFor([&] { return pages->geometry().right() == content->width() - 1; }, 10000);
    // QRect::right() is left + width - 1, so pages that start at 246 and are content width - 246
    // wide end at content width - 1.
    EXPECT_EQ(pages->geometry().right(), content->width() - 1) << "the pages fill the width";
}

TEST(MainWidget, StacksStartOnTheContentAndTheFirstPage)
{
    MainWidgetParts parts;
    EXPECT_EQ(parts.main->currentOuterPage(), parts.main->contentContainer());
    EXPECT_EQ(parts.main->currentPage(), parts.pages[0]);
    QStackedWidget* pages = mainPageStack(*parts.main);
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(pages->widget(i), parts.pages[static_cast<size_t>(i)]) << i;

    parts.main->setCurrentPage(parts.pages[3]);
    EXPECT_EQ(parts.main->currentPage(), parts.pages[3]);
    // The settings widget belongs to the outer stack, so asking the inner stack for it must be
    // ignored and leave page 3 current.
    parts.main->setCurrentPage(parts.settings); // not a main-view page
    EXPECT_EQ(parts.main->currentPage(), parts.pages[3]);
    // The outer stack switches between the settings and the content container that holds the panel
    // and the page stack.
    parts.main->showSettingsPage(false);
    EXPECT_EQ(parts.main->currentOuterPage(), parts.settings);
    parts.main->showMainContainer(false);
    EXPECT_EQ(parts.main->currentOuterPage(), parts.main->contentContainer());
}

TEST(MainWidget, AnnouncesTheContentOneTurnAfterItIsShownAndEveryLanguageChange)
{
    MainWidgetParts parts;
    QSignalSpy shown(parts.main.get(), &ui::MainWidget::mainContainerShown);
    QSignalSpy language(parts.main.get(), &ui::MainWidget::languageChanged);
    parts.main->show();
    // The signal needs a turn of the event loop after show(). QTRY_COMPARE runs the loop and then
    // expects a single announcement.
    EXPECT_EQ(shown.count(), 0) << "not inside the show event";
    QTRY_COMPARE(shown.count(), 1);

    QEvent change(QEvent::LanguageChange);
    // sendEvent() delivers before it returns and does not take ownership, so a stack event is fine
    // and the count can be checked without waiting.
    QCoreApplication::sendEvent(parts.main.get(), &change);
    EXPECT_EQ(language.count(), 1);
}

} // namespace
