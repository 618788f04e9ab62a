// The web view facade over a stand-in engine: pages load only while shown, the engine's reports
// become the view's signals, and the main window's pages are made as web views.

#include "ui/web/WebView.h"
#include "core/session/MyUserInfo.h"
#include "domain/session/MyUserInfoData.h"
#include "support/FakeWebEngine.h"
#include "support/ShellServices.h"
#include "tests/core/session/FakeSessionSettings.h"
#include "ui/web/WebViewPages.h"

#include <gtest/gtest.h>

#include <QSignalSpy>

namespace {

using testsupport::FakeWebEngine;
using ui::widgets::web::WebView;

TEST(WebViewTest, PageLoadsOnlyWhileShown)
{
    FakeWebEngine engine;
    QWidget window;
    window.resize(400, 300);
    auto* view = new WebView(&window, 0, 3, QStringLiteral("Facade view"));
    ASSERT_EQ(engine.alive().size(), 1);
    testsupport::FakeWebViewBackend* backend = engine.alive().value(0);
    EXPECT_EQ(backend->parentWidget(), view);
    EXPECT_EQ(view->objectName(), QStringLiteral("Facade view"));
    EXPECT_EQ(view->engineType(), 3);
    EXPECT_EQ(view->backendFlags(), 3);

    const QUrl first(QStringLiteral("https://pages.test/first"));
    const QUrl second(QStringLiteral("https://pages.test/second"));
    view->load(first);
    view->load(second);
    EXPECT_TRUE(backend->loaded.isEmpty()) << "hidden: nothing loads";
    EXPECT_EQ(view->url(), second) << "the waiting address";

    window.show();
    EXPECT_EQ(backend->loaded, QVector<QUrl>({ second })) << "the last address, once, when shown";
    window.hide();
    window.show();
    EXPECT_EQ(backend->loaded.size(), 1) << "showing again does not reload";

    view->load(first);
    EXPECT_EQ(backend->loaded.last(), first) << "shown: loads at once";
    EXPECT_EQ(view->url(), first);
}

TEST(WebViewTest, AddressesWithTheLoginKeyStayOffTheDisk)
{
    auto gateway = std::make_shared<testsupport::RecordingServerGateway>();
    core::MyUserInfo me(gateway, std::make_shared<sessiontest::FakeSessionSettings>());
    testsupport::ShellServices services([&me](core::Core::Services& s) { s.myUserInfo = &me; });
    FakeWebEngine engine;
    WebView view(nullptr, 0, 3, QStringLiteral("Keyed view"));
    testsupport::FakeWebViewBackend* backend = engine.alive().value(0);
    ASSERT_NE(backend, nullptr);
    view.show();

    const QString key = QStringLiteral("0123456789abcdef0123456789abcdef");
    const QUrl keyed(QStringLiteral("https://pages.test/discover?lk=%1&lang=en").arg(key));
    view.load(keyed);
    EXPECT_EQ(backend->offDisk.value(0, true), false) << "no own key yet: nothing to keep off the disk";

    brevont::domain::MyUserInfoData data;
    data.loginKey = key;
    emit gateway->myInfoChanged(data);
    const struct
    {
        QUrl url;
        bool offDisk;
    } cases[] = {
        { keyed, true },
        { QUrl(QStringLiteral("https://pages.test/report?ek=%1").arg(key.toUpper())), false },
        { QUrl(QStringLiteral("https://pages.test/report?ek=%1").arg(key)), true },
        { QUrl(QStringLiteral("https://pages.test/p#%1").arg(key)), true },
        { QUrl(QStringLiteral("https://pages.test/ad?nick=alice")), false },
        { QUrl(QStringLiteral("https://pages.test/discover?lk=[LK]")), false },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.url.toString().toStdString());
        const int before = backend->loaded.size();
        view.load(c.url);
        ASSERT_EQ(backend->loaded.size(), before + 1);
        EXPECT_EQ(backend->offDisk.last(), c.offDisk);
    }
}

TEST(WebViewTest, EngineReportsBecomeSignals)
{
    FakeWebEngine engine;
    WebView view(nullptr, 0, 0, QStringLiteral("Signals view"));
    testsupport::FakeWebViewBackend* backend = engine.alive().value(0);
    ASSERT_NE(backend, nullptr);
    QSignalSpy completed(&view, &WebView::loadComplete);
    QSignalSpy failed(&view, &WebView::loadFailed);
    QSignalSpy clicked(&view, &WebView::linkClicked);

    backend->finishLoad(true);
    backend->finishLoad(false);
    backend->clickLink(QUrl(QStringLiteral("https://ads.test/x")));
    EXPECT_EQ(completed.count(), 1);
    EXPECT_EQ(failed.count(), 1);
    ASSERT_EQ(clicked.count(), 1);
    EXPECT_EQ(clicked.at(0).at(0).toUrl(), QUrl(QStringLiteral("https://ads.test/x")));

    view.setLinkDelegationPolicy(1);
    view.setFocusOnNavigation(false);
    view.setBackgroundColor(Qt::transparent);
    EXPECT_EQ(backend->linkDelegationPolicy, 1);
    EXPECT_FALSE(backend->focusOnNavigation);
    EXPECT_EQ(backend->background, QColor(Qt::transparent));
}

TEST(WebViewTest, EngineNamesAndPageFactory)
{
    EXPECT_EQ(ui::widgets::web::engineTypeName(3), QStringLiteral("QtWebEngine"));
    EXPECT_EQ(ui::widgets::web::engineTypeName(4), QStringLiteral("MicrosoftEdge"));
    EXPECT_EQ(ui::widgets::web::engineTypeName(8), QStringLiteral("Darwin"));
    EXPECT_TRUE(ui::widgets::web::engineTypeName(0).isEmpty());

    FakeWebEngine engine;
    ui::widgets::web::installWebViewPages();
    QWidget holder;
    ui::widgets::web::PageView* page = ui::widgets::web::createPageView(&holder, QStringLiteral("Home page"));
    ui::widgets::web::setPageViewFactory(nullptr);
    auto* view = qobject_cast<WebView*>(page);
    ASSERT_NE(view, nullptr) << "pages are web views";
    EXPECT_EQ(view->parentWidget(), &holder);
    EXPECT_EQ(view->objectName(), QStringLiteral("Home page"));
    EXPECT_EQ(engine.alive().size(), 1);
}

} // namespace
