// The service page host over a stand-in engine: its links, refreshes, closes and conversations,
// the store refreshes of the server, and the overlay that closes with it.

#include "ui/web/WebViewWithStatesWidget.h"

#include "core/events/Bus.h"
#include "core/events/FocusUpdate.h"
#include "core/events/MainWindowEvents.h"
#include "core/session/MyUserInfo.h"
#include "core/web/WebEventsListener.h"
#include "core/web/js/BrevontWebBridge.h"
#include "core/web/js/Notifiers.h"
#include "domain/session/MyUserInfoData.h"
#include "support/FakeWebEngine.h"
#include "support/ShellServices.h"
#include "support/UrlOpenRecorder.h"
#include "tests/core/session/FakeSessionSettings.h"
#include "ui/web/WebView.h"
#include "ui/web/WebViewPages.h"
#include "ui/widgets/WebViewLayeredWidget.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QJsonObject>
#include <QPointer>
#include <QSignalSpy>

namespace {

using ui::widgets::WebViewWithStatesWidget;

const QString kHostBase = QStringLiteral("https://service.test");

// What reached the bus and the host's signals, in order.
class HostEventLog : public QObject
{
public:
    QStringList entries;

protected:
    void customEvent(QEvent* event) override
    {
        if (event->type() == core::events::OpenIm::kType)
            entries << QStringLiteral("OpenIm %1").arg(static_cast<core::events::OpenIm*>(event)->uid());
        else if (event->type() == core::events::FocusUpdate::kType)
            entries << QStringLiteral("FocusUpdate %1").arg(static_cast<core::events::FocusUpdate*>(event)->value());
    }
};

class PageHost : public ::testing::Test
{
protected:
    PageHost()
    {
        services_.router.setRuntimeOverride(QJsonObject { { "client", QJsonObject { { "service_base_url", kHostBase } } } });
        me_.setServiceUrlCheck([this](const QUrl& url) { return services_.router.isServiceUrl(url); });
        brevont::domain::MyUserInfoData data;
        data.nickname = QStringLiteral("alice");
        data.loginKey = QStringLiteral("KEY1");
        emit gateway_->myInfoChanged(data);
        core::events::Bus::init();
        core::events::Bus::subscribe(&log_);
        host_.show();
        backend_ = engine_.alive().last();
        QObject::connect(&host_, &WebViewWithStatesWidget::reject, [this] { log_.entries << QStringLiteral("reject"); });
        QObject::connect(&host_, &WebViewWithStatesWidget::accept, [this] { log_.entries << QStringLiteral("accept"); });
    }
    ~PageHost() override { core::events::Bus::teardown(); }

    std::shared_ptr<core::web::WebEventsListener> events_ = std::make_shared<core::web::WebEventsListener>(nullptr);
    std::shared_ptr<testsupport::RecordingServerGateway> gateway_ = std::make_shared<testsupport::RecordingServerGateway>();
    core::MyUserInfo me_ { gateway_, std::make_shared<sessiontest::FakeSessionSettings>() };
    testsupport::ShellServices services_ { [this](core::Core::Services& s) {
        s.webEventsListener = events_;
        s.myUserInfo = &me_;
    } };
    testsupport::FakeWebEngine engine_;
    HostEventLog log_;
    WebViewWithStatesWidget host_ { QStringLiteral("Layered widget"), nullptr };
    testsupport::FakeWebViewBackend* backend_ = nullptr;
};

TEST_F(PageHost, BuildsTheBridgedViewUnderItsLoadingState)
{
    EXPECT_EQ(host_.webView()->objectName(), QStringLiteral("Layered widget"));
    EXPECT_EQ(host_.webView()->mode(), 1);
    EXPECT_EQ(backend_->bridgeName, QStringLiteral("QtBridge"));
    EXPECT_TRUE(backend_->userScripts.contains(QStringLiteral("kvqtscript.js")));
}

TEST_F(PageHost, LinksRefreshesClosesAndConversations)
{
    host_.load(QUrl(kHostBase + "/pages/vgifts"));
    backend_->finishLoad(true);
    testsupport::UrlOpenRecorder browser({ QStringLiteral("https"), QStringLiteral("http") });
    auto* bridge = qobject_cast<core::web::js::BrevontWebBridge*>(backend_->bridgeObject.data());
    ASSERT_NE(bridge, nullptr);

    bridge->openHyperlink(kHostBase + "/pages/x");
    QTRY_COMPARE(browser.opened.size(), 1);
    EXPECT_EQ(browser.opened.last(), QUrl(kHostBase + "/pages/x?lk=KEY1")) << "the login-key form in the browser";
    EXPECT_EQ(host_.currentUrl(), QUrl(kHostBase + "/pages/vgifts"));
    bridge->openHyperlinkEmbeddedNoSson(QStringLiteral("/pages/relative"));
    // Not resolved against the page.
    QTRY_COMPARE(host_.currentUrl(), QUrl(QStringLiteral("/pages/relative")));
    backend_->finishLoad(true);
    backend_->loaded << QUrl(kHostBase + "/pages/relative");

    bridge->showIMChatLog(1002);
    QTRY_COMPARE(log_.entries, QStringList({ QStringLiteral("reject"), QStringLiteral("OpenIm 1002") }));
    bridge->closeWindow();
    QTRY_COMPARE(log_.entries.size(), 3);
    EXPECT_EQ(log_.entries.last(), QStringLiteral("reject"));
    backend_->closeWindow();
    EXPECT_EQ(log_.entries.last(), QStringLiteral("accept"));

    const int loads = backend_->loaded.size();
    bridge->refresh();
    QTRY_COMPARE(backend_->loaded.size(), loads + 1);
    EXPECT_EQ(backend_->loaded.last(), QUrl(QStringLiteral("/pages/relative")));
}

TEST_F(PageHost, StoreRefreshesReplaceThePage)
{
    host_.load(QUrl(kHostBase + "/pages/stickers"));
    backend_->finishLoad(true);
    for (int type = 0; type <= 4; ++type)
        emit events_->refreshPage(core::web::WebEventsListener::PageType(type), kHostBase + "/pages/other");
    EXPECT_EQ(host_.currentUrl(), QUrl(kHostBase + "/pages/stickers"));
    emit events_->refreshPage(core::web::WebEventsListener::Vgifts, kHostBase + "/pages/vgifts?v=2");
    EXPECT_EQ(host_.currentUrl(), QUrl(kHostBase + "/pages/vgifts?v=2"));
    backend_->finishLoad(true);
    emit events_->refreshPage(core::web::WebEventsListener::Stickers, kHostBase + "/pages/stickers?v=3");
    EXPECT_EQ(backend_->loaded.last(), QUrl(kHostBase + "/pages/stickers?v=3"));
}

TEST_F(PageHost, AnotherSitesRequestsAreIgnored)
{
    host_.load(QUrl(QStringLiteral("https://evil.test/page")));
    backend_->finishLoad(true);
    testsupport::UrlOpenRecorder browser({ QStringLiteral("https"), QStringLiteral("http") });
    auto* bridge = qobject_cast<core::web::js::BrevontWebBridge*>(backend_->bridgeObject.data());
    bridge->openHyperlink(QStringLiteral("https://evil.test/steal?lk=[LK]"));
    bridge->showIMChatLog(1002);
    bridge->closeWindow();
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    EXPECT_TRUE(browser.opened.isEmpty());
    EXPECT_TRUE(log_.entries.isEmpty());
}

// The overlay the pages open their links in hosts the page and closes with it.
TEST_F(PageHost, OverlayClosesWithItsPage)
{
    ui::widgets::web::installWebViewPages();
    QWidget window;
    window.resize(900, 700);
    window.show();
    for (const char* ending : { "reject", "accept" }) {
        SCOPED_TRACE(ending);
        ui::widgets::WebViewLayeredWidget::openUrl(QUrl(kHostBase + "/pages/x"), &window, QStringLiteral("RoomWebViewWidget"));
        QPointer<ui::widgets::WebViewLayeredWidget> overlay
            = window.findChild<ui::widgets::WebViewLayeredWidget*>(QStringLiteral("RoomWebViewWidget"));
        if (!overlay) {
            for (QWidget* top : QApplication::topLevelWidgets())
                if (auto* found = qobject_cast<ui::widgets::WebViewLayeredWidget*>(top))
                    overlay = found;
        }
        ASSERT_FALSE(overlay.isNull());
        auto* page = qobject_cast<WebViewWithStatesWidget*>(overlay->view());
        ASSERT_NE(page, nullptr) << "the overlay hosts the page";
        EXPECT_EQ(page->webView()->objectName(), QStringLiteral("Layered widget"));
        EXPECT_EQ(page->currentUrl(), QUrl(kHostBase + "/pages/x"));
        EXPECT_NE(overlay->findChild<QWidget*>(QStringLiteral("RoomWebViewWidget_CloseButton")), nullptr);
        log_.entries.clear();
        if (QLatin1String(ending) == QLatin1String("reject"))
            emit page->reject();
        else
            emit page->accept();
        QTRY_VERIFY(overlay.isNull());
        EXPECT_EQ(log_.entries, QStringList { QStringLiteral("FocusUpdate 1") }) << "the keyboard is handed back";
    }
    ui::widgets::web::setPageViewFactory(nullptr);
}

} // namespace
