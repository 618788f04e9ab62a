// The window the simulated service's pages open in, as a browser's would: Escape closes it
// whatever in it has the keyboard focus.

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
