// The slider that shows a page the server pushed: its place and size, its bridge, and what the
// page's calls do (only from the service's own pages).

#include "ui/web/WebCastWidget.h"

#include "core/web/js/BrevontWebBridge.h"
#include "support/FakeWebEngine.h"
#include "support/ShellServices.h"
#include "support/UrlOpenRecorder.h"
#include "ui/web/WebView.h"

#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QJsonObject>
#include <QPointer>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>

namespace {

using testsupport::FakeWebEngine;
using ui::sliders::WebCastWidget;

class WebCastWidgetTest : public ::testing::Test
{
protected:
    // The tests take pages under this address as the service's own, so it is set before any slider
    // opens.
    WebCastWidgetTest()
    {
        services_.router.setRuntimeOverride(QJsonObject {
            { "client", QJsonObject { { "service_base_url", QStringLiteral("https://service.test") } } } });
    }

    // Several engine pages can be alive at once, so the slider's own is found by widget ancestry.
    // The result is null for a null slider, for a slider without a page, and for a published
    // object of another type.
    core::web::js::BrevontWebBridge* bridgeOf(WebCastWidget* slider) const
    {
        for (testsupport::FakeWebViewBackend* backend : engine_.alive()) {
            if (slider && slider->isAncestorOf(backend))
                return qobject_cast<core::web::js::BrevontWebBridge*>(backend->bridgeObject.data());
        }
        return nullptr;
    }

    testsupport::ShellServices services_;
    FakeWebEngine engine_;
};

TEST_F(WebCastWidgetTest, ABridgedPageAtTheBottomRightOfTheScreen)
{
    const QUrl page(QStringLiteral("https://service.test/pages/cast"));
    // The slider is deleted once it closes, so the tests hold it by a guarded pointer and wait for
    // that to become null.
    QPointer<WebCastWidget> slider = WebCastWidget::open(page, QSize(300, 200));
    ASSERT_NE(slider, nullptr);
    EXPECT_TRUE(slider->isVisible());
    EXPECT_TRUE(slider->isWindow());
    EXPECT_TRUE(slider->windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_TRUE(slider->testAttribute(Qt::WA_ShowWithoutActivating));
    ui::widgets::web::WebView* view = slider->webView();
    EXPECT_EQ(view->engine(), 3);
    EXPECT_EQ(view->mode(), 1);
    ASSERT_EQ(engine_.alive().size(), 1);
    testsupport::FakeWebViewBackend* backend = engine_.alive().first();
    EXPECT_EQ(backend->loaded, QVector<QUrl>({ page }));
    EXPECT_EQ(backend->bridgeName, QStringLiteral("QtBridge"));
    EXPECT_TRUE(backend->userScripts.contains(QStringLiteral("kvqtscript.js")));

    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    const QRect frame = slider->geometry();
    EXPECT_TRUE(area.contains(frame));
    // QRect::right() is one less than x plus width, but that holds for both rectangles, so the
    // difference is the real margin of 10 pixels.
    EXPECT_EQ(area.right() - frame.right(), 10);
    EXPECT_EQ(area.bottom() - frame.bottom(), 10);
    // The 300 by 200 asked for is the size of the page's view, so it is checked there and not on
    // the slider around it.
    EXPECT_EQ(view->height(), 200);
    EXPECT_EQ(view->width(), 300);

    // A size larger than the screen stays on it.
    QPointer<WebCastWidget> huge = WebCastWidget::open(page, QSize(20000, 20000));
    EXPECT_TRUE(area.contains(huge->geometry()));
    huge->close();
    QTest::mouseClick(slider->findChild<QWidget*>(QStringLiteral("WebCastWidget_CloseButton")), Qt::LeftButton);
    // Deletion can come after the close itself, so the event loop has to run before the pointers
    // become null.
    QTRY_VERIFY(slider.isNull());
    QTRY_VERIFY(huge.isNull());
}

TEST_F(WebCastWidgetTest, HyperlinksGoToTheBrowserOrStayInTheSlider)
{
    const QUrl page(QStringLiteral("https://service.test/pages/cast"));
    QPointer<WebCastWidget> slider = WebCastWidget::open(page, QSize(300, 200));
    QSignalSpy requested(slider.data(), &WebCastWidget::openHyperlinkRequested);
    // It has to exist before the first bridge call, since the opened addresses are read from it.
    testsupport::UrlOpenRecorder browser({ QStringLiteral("https") });
    core::web::js::BrevontWebBridge* bridge = bridgeOf(slider);
    ASSERT_NE(bridge, nullptr);

    bridge->openHyperlink(QStringLiteral("https://service.test/offer"));
    QTRY_COMPARE(browser.opened.size(), 1);
    EXPECT_EQ(browser.opened.first(), QUrl(QStringLiteral("https://service.test/offer")));
    ASSERT_EQ(requested.count(), 1);
    EXPECT_EQ(requested.at(0).at(0).toUrl(), QUrl(QStringLiteral("https://service.test/offer")));
    // Argument 0 of the signal is the address and argument 2 the choice of browser.
    EXPECT_EQ(requested.at(0).at(2).value<core::globals::Browser>(), core::globals::Browser::External);

    bridge->openHyperlinkEmbedded(QStringLiteral("/pages/more"));
    testsupport::FakeWebViewBackend* backend = engine_.alive().first();
    QTRY_COMPARE(backend->loaded.size(), 2);
    EXPECT_EQ(backend->loaded.last(), QUrl(QStringLiteral("https://service.test/pages/more"))) << "resolved on the page";
    EXPECT_EQ(browser.opened.size(), 1);
    slider->close();
}

// Calls from a page that is not the service's do nothing; from the service's, a close call or a
// conversation asked for closes the slider.
TEST_F(WebCastWidgetTest, PageCallsOnlyFromTheServicesPages)
{
    testsupport::UrlOpenRecorder browser({ QStringLiteral("https") });
    // A page of another site still gets its slider and bridge, so the silence checked below comes
    // from the page's address and not from a lacking bridge.
    QPointer<WebCastWidget> foreign = WebCastWidget::open(QUrl(QStringLiteral("https://evil.test/cast")), QSize());
    core::web::js::BrevontWebBridge* foreignBridge = bridgeOf(foreign);
    ASSERT_NE(foreignBridge, nullptr);
    QSignalSpy foreignRequests(foreign.data(), &WebCastWidget::openHyperlinkRequested);
    foreignBridge->openHyperlink(QStringLiteral("https://evil.test/x"));
    foreignBridge->closeWindow();
    foreignBridge->showIMChatLog(1002);
    // Queued calls get their turn here; without this the checks could pass just because nothing
    // had run yet.
    QCoreApplication::processEvents();
    EXPECT_FALSE(foreign.isNull());
    EXPECT_EQ(foreignRequests.count(), 0);
    EXPECT_TRUE(browser.opened.isEmpty());
    foreign->close();

    const struct
    {
        const char* what;
        std::function<void(core::web::js::BrevontWebBridge*)> call;
    } closers[] = {
        { "close call", [](core::web::js::BrevontWebBridge* b) { b->closeWindow(); } },
        { "conversation", [](core::web::js::BrevontWebBridge* b) { b->showIMChatLog(1002); } },
    };
    for (const auto& c : closers) {
        SCOPED_TRACE(c.what);
        // Each case closes its slider, so the next needs a new one.
        QPointer<WebCastWidget> slider
            = WebCastWidget::open(QUrl(QStringLiteral("https://service.test/pages/cast")), QSize(300, 200));
        c.call(bridgeOf(slider));
        QTRY_VERIFY(slider.isNull());
    }
}

} // namespace
