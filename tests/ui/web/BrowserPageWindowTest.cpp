// The window the simulated service's pages open in, as a browser's would: Escape closes it
// whatever in it has the keyboard focus.

#include "support/DesktopScreenArea.h"
#include "support/FakeWebEngine.h"
#include "ui/web/BrowserPageWindow.h"
#include "ui/web/WebView.h"

#include <gtest/gtest.h>

#include <QPointer>
#include <QTest>

namespace {

TEST(BrowserPageWindowTest, EscapeClosesTheWindowFromItsPage)
{
    testsupport::FakeWebEngine engine;
    ui::widgets::web::WebView* view
        = ui::widgets::web::showBrowserPage(QUrl(QStringLiteral("http://127.0.0.1:1/pages/buy_credits_url")));
    ASSERT_NE(view, nullptr);
    QPointer<QWidget> window = view->window();
    ASSERT_NE(window.data(), view) << "the page sits in a window of its own";
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    ASSERT_EQ(engine.alive().size(), 1);
    QWidget* page = engine.alive().value(0);
    page->setFocusPolicy(Qt::StrongFocus);
    page->setFocus();
    QTRY_VERIFY(page->hasFocus());

    QTest::keyClick(page, Qt::Key_Escape);
    QTRY_VERIFY(window.isNull() || !window->isVisible());
    delete window.data();
}

} // namespace

namespace {

// The page comes over the window the user asked from, not in the screen's middle.
TEST(BrowserPageWindowTest, OpensOverTheWindowItWasAskedFrom)
{
    testsupport::FakeWebEngine engine;
    testsupport::DesktopScreenArea desktop;
    QWidget asking;
    asking.setGeometry(60, 40, 900, 700);
    asking.show();
    asking.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&asking));
    ui::widgets::web::WebView* view
        = ui::widgets::web::showBrowserPage(QUrl(QStringLiteral("http://127.0.0.1:1/pages/buy_credits_url")));
    ASSERT_NE(view, nullptr);
    QPointer<QWidget> window = view->window();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
    const QPoint off = window->frameGeometry().center() - asking.frameGeometry().center();
    EXPECT_LE(off.manhattanLength(), 4) << off.x() << "," << off.y();
    delete window.data();
}

} // namespace
