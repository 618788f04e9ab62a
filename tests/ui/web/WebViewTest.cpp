// The web view facade over a stand-in engine: pages load only while shown, the engine's reports
// become the view's signals, and the main window's pages are made as web views.

#include "ui/web/WebView.h"
#include "core/session/MyUserInfo.h"
#include "core/web/js/PageBridges.h"
#include "diduda/IconedButton.h"
#include "diduda/PlainText.h"
#include "domain/session/MyUserInfoData.h"
#include "duzi/display/DisplayScale.h"
#include "support/FakeWebEngine.h"
#include "support/ShellServices.h"
#include "support/TestNames.h"
#include "support/UrlOpenRecorder.h"
#include "tests/core/session/FakeSessionSettings.h"
#include "ui/web/ErrorHeader.h"
#include "ui/web/WebViewImplQt.h"
#include "ui/web/WebViewLoaderWidget.h"
#include "ui/web/WebViewPages.h"

#include <QTest>

#include <gtest/gtest.h>

#include <QHBoxLayout>
#include <QJsonObject>
#include <QSignalSpy>

namespace {

using testsupport::FakeWebEngine;
using ui::widgets::web::WebView;

TEST(WebViewTest, PageLoadsOnlyWhileShown)
{
    FakeWebEngine engine;
    QWidget window;
    window.resize(400, 300);
    // The arguments after the parent are the mode, the engine set and the object name. The window
    // is not shown yet, so the view starts hidden.
    auto* view = new WebView(&window, 0, 3, QStringLiteral("Facade view"));
    ASSERT_EQ(engine.alive().size(), 1);
    testsupport::FakeWebViewBackend* backend = engine.alive().value(0);
    auto* impl = qobject_cast<ui::widgets::web::WebViewImplQt*>(backend->parentWidget());
    ASSERT_NE(impl, nullptr) << "the engine's page sits in the QtWebEngine back end";
    EXPECT_EQ(impl->parentWidget(), view);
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
    // value(0) gives null for an empty list where an index would be out of range, and the
    // assertion that follows then reports that no page was made.
    testsupport::FakeWebViewBackend* backend = engine.alive().value(0);
    ASSERT_NE(backend, nullptr);
    view.show();

    const QString key = QStringLiteral("0123456789abcdef0123456789abcdef");
    const QUrl keyed(QStringLiteral("https://pages.test/discover?lk=%1&lang=en").arg(key));
    view.load(keyed);
    // The default of true makes this fail if no load was recorded, instead of passing on a missing
    // entry.
    EXPECT_EQ(backend->offDisk.value(0, true), false) << "no own key yet: nothing to keep off the disk";

    brevont::domain::MyUserInfoData data;
    data.loginKey = key;
    // This signal is how the user object gets its login key. From here on the address loaded above
    // counts as one that carries the own key.
    emit gateway->myInfoChanged(data);
    // What decides is the exact text of the own key at any place in the address. The parameter's
    // name makes no difference (lk or ek), and a fragment counts too. The same key in capitals
    // does not count, nor does the literal [LK].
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
        // The first case loads the address that is still loading from above, and such a repeat
        // would be ignored. Ending the load first makes sure that each case adds one entry to the
        // list.
        backend->finishLoad(true);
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
    QSignalSpy urls(&view, &WebView::urlChanged);
    view.show();

    const QUrl first(QStringLiteral("https://pages.test/first"));
    view.load(first);
    ASSERT_EQ(urls.count(), 1) << "the asked address, before the engine has it";
    EXPECT_EQ(urls.at(0).at(0).toUrl(), first);
    backend->finishLoad(true);
    // Navigations inside the page end too: only the loads asked for are reported.
    backend->finishLoad(true);
    // One load was asked for and three ends have come: good, good, failed. Only the first belongs
    // to the request, so completed stands at 1 and failed at 0.
    backend->finishLoad(false);
    EXPECT_EQ(completed.count(), 1);
    EXPECT_EQ(failed.count(), 0);
    view.load(QUrl(QStringLiteral("https://pages.test/second")));
    // A new request makes the next end count again, so this failure brings failed to 1 and leaves
    // completed at 1.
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
    // The factory is shared by the whole program. It is cleared as soon as the page exists, ahead
    // of the assertion that could leave the test early, so that later tests do not get web views
    // from it.
    ui::widgets::web::setPageViewFactory(nullptr);
    auto* view = qobject_cast<WebView*>(page);
    ASSERT_NE(view, nullptr) << "pages are web views";
    EXPECT_EQ(view->parentWidget(), &holder);
    EXPECT_EQ(view->objectName(), QStringLiteral("Home page"));
    EXPECT_EQ(engine.alive().size(), 1);
}

// A source that hands out a new address each time it is asked.
class CountingUrl : public ui::widgets::web::IUrl
{
public:
    QUrl url() const override
    {
        ++asked;
        return QUrl(QStringLiteral("https://pages.test/home?n=%1").arg(asked));
    }
    // It is mutable because url() is const and still has to count. The count goes into the
    // address, so the n of a loaded address tells how often the source had been asked by then: the
    // first load gets n=1, the next n=2.
    mutable int asked = 0;
};

TEST(WebViewTest, ModeOneShowsTheSpinnerUntilTheLoadEnds)
{
    FakeWebEngine engine;
    QWidget window;
    window.resize(400, 300);
    auto* layout = new QHBoxLayout(&window);
    auto* view = new WebView(&window, 1, QStringLiteral("Home"));
    layout->addWidget(view);
    // In mode 1 a loader widget sits between the view and the engine's page, and the spinner
    // belongs to it.
    auto* loader = view->findChild<ui::widgets::WebViewLoaderWidget*>();
    ASSERT_NE(loader, nullptr);
    testsupport::FakeWebViewBackend* backend = engine.alive().value(0);
    ASSERT_NE(backend, nullptr);
    EXPECT_EQ(loader->webView(), backend);
    EXPECT_TRUE(loader->isAncestorOf(backend));
    window.show();
    QWidget* spinner = loader->spinner();
    // No address has been given yet, and the spinner shows all the same: it waits for a load to
    // end, not for one to begin.
    QTRY_VERIFY(spinner->isVisible());

    // Both ways a load can end are tried, since a spinner that went away only on success would
    // turn for ever over a failed page. The name of the case also serves as the page's path, which
    // gives the two loads different addresses.
    const struct
    {
        const char* what;
        bool ok;
    } loads[] = { { "loaded", true }, { "failed", false } };
    for (const auto& l : loads) {
        SCOPED_TRACE(l.what);
        view->load(QUrl(QStringLiteral("https://pages.test/%1").arg(QLatin1String(l.what))));
        QTRY_VERIFY(spinner->isVisible());
        backend->finishLoad(l.ok);
        QTRY_VERIFY(!spinner->isVisible());
    }
    // Mode 0 alone takes the focus setting.
    view->setFocusOnNavigation(false);
    EXPECT_TRUE(backend->focusOnNavigation);
}

TEST(WebViewTest, ErrorHeaderAfterFailedLoads)
{
    FakeWebEngine engine;
    auto source = std::make_shared<CountingUrl>();
    QWidget window;
    window.resize(600, 400);
    auto* layout = new QHBoxLayout(&window);
    auto* view = new WebView(&window, 0, QStringLiteral("Header view"));
    layout->addWidget(view);
    window.show();
    testsupport::FakeWebViewBackend* backend = engine.alive().value(0);
    ASSERT_NE(backend, nullptr);
    // The window is already shown, so the source is asked now and the first load has n=1.
    view->setUrlSource(source);
    ASSERT_EQ(backend->loaded.size(), 1) << "a source loads at once";
    EXPECT_EQ(view->errorHeader(), nullptr);

    backend->finishLoad(false);
    // The header goes away by itself later in the test, so it is held by a guarded pointer that
    // turns null when it is deleted.
    QPointer<QWidget> header = view->errorHeader();
    ASSERT_NE(header, nullptr);
    EXPECT_EQ(view->layout()->indexOf(header), 0) << "above the page";
    EXPECT_EQ(header->height(), 45);
    auto* errorHeader = static_cast<ui::widgets::web::ErrorHeader*>(header.data());
    EXPECT_TRUE(errorHeader->closeTimer()->isActive());
    EXPECT_EQ(errorHeader->closeTimer()->interval(), 10000);
    EXPECT_TRUE(errorHeader->closeTimer()->isSingleShot());
    // The colour is read from a rendered picture of the band, so the check is on what is painted
    // and not on a palette or style setting.
    EXPECT_EQ(errorHeader->grab().toImage().pixelColor(3, 3), QColor(QStringLiteral("#116C99")));
    EXPECT_TRUE(errorHeader->label()->text().contains(QStringLiteral("<a href=\"reload\"")));

    // A second failure keeps the one header and starts its 10 s again.
    errorHeader->closeTimer()->stop();
    view->reload();
    ASSERT_EQ(backend->loaded.size(), 2);
    backend->finishLoad(false);
    EXPECT_EQ(view->errorHeader(), header.data());
    EXPECT_TRUE(errorHeader->closeTimer()->isActive());
    EXPECT_EQ(view->findChildren<QWidget*>(QStringLiteral("WebViewErrorHeader")).size(), 1);

    // Its link loads the source's current address again.
    emit errorHeader->label()->linkActivated(QStringLiteral("reload"));
    ASSERT_EQ(backend->loaded.size(), 3);
    // The first load took n=1 and the reload n=2, so n=3 shows that the link asks the source anew
    // and does not repeat the last address.
    EXPECT_EQ(backend->loaded.last(), QUrl(QStringLiteral("https://pages.test/home?n=3")));

    // A good load closes it at once.
    backend->finishLoad(true);
    QTRY_VERIFY(header.isNull());
    EXPECT_EQ(view->errorHeader(), nullptr);

    // The timer closes it too, and so does its button.
    view->reload();
    backend->finishLoad(false);
    header = view->errorHeader();
    ASSERT_NE(header, nullptr);
    // Starting the timer again with 1 ms brings its end forward, so the test need not wait 10 s.
    // This changes the interval of this header alone; the next failure makes a new one.
    static_cast<ui::widgets::web::ErrorHeader*>(header.data())->closeTimer()->start(1);
    QTRY_VERIFY(header.isNull());
    view->reload();
    backend->finishLoad(false);
    header = view->errorHeader();
    ASSERT_NE(header, nullptr);
    QTest::mouseClick(
        static_cast<ui::widgets::web::ErrorHeader*>(header.data())->closeButton(), Qt::LeftButton);
    QTRY_VERIFY(header.isNull());
}

// A page that fails while its view is off screen (it loads before it shows, or its window is hidden)
// keeps its band until the user has had it in view for the 10 s: the band shows in every session,
// however late the window comes up.
TEST(WebViewTest, AFailureOffScreenKeepsItsHeaderUntilItHasBeenSeen)
{
    FakeWebEngine engine;
    QWidget window;
    window.resize(600, 400);
    auto* layout = new QHBoxLayout(&window);
    auto* view = new WebView(&window, 0, QStringLiteral("Early view"));
    // Without this the load would wait until the view is shown, and there could be no failure off
    // screen to test.
    view->setLoadsWhileHidden(true);
    layout->addWidget(view);
    testsupport::FakeWebViewBackend* backend = engine.alive().value(0);
    ASSERT_NE(backend, nullptr);
    view->load(QUrl(QStringLiteral("https://pages.test/fails")));
    ASSERT_EQ(backend->loaded.size(), 1) << "loads while hidden";
    backend->finishLoad(false);
    auto* header = static_cast<ui::widgets::web::ErrorHeader*>(view->errorHeader());
    ASSERT_NE(header, nullptr);
    EXPECT_FALSE(header->closeTimer()->isActive()) << "the 10 s run out before anybody sees the band";

    window.show();
    // show() returns before the window is sure to be on screen, so the test waits for that before
    // it looks at the timer.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    EXPECT_TRUE(header->isVisible());
    EXPECT_TRUE(header->closeTimer()->isActive()) << "shown: the 10 s start";
    window.hide();
    EXPECT_FALSE(header->closeTimer()->isActive()) << "hidden again: the count stops";
    window.show();
    EXPECT_TRUE(header->closeTimer()->isActive());

    // A minimised window keeps its widgets visible, and its band waits just the same.
    window.setWindowState(Qt::WindowMinimized);
    EXPECT_FALSE(header->closeTimer()->isActive()) << "minimised: the count stops";
    // The load before this one has ended, so the reload goes through to the engine. Its failure
    // finds the band already there and keeps it, but must not start the count that the minimised
    // window has stopped.
    view->reload();
    backend->finishLoad(false);
    EXPECT_EQ(view->errorHeader(), header);
    EXPECT_FALSE(header->closeTimer()->isActive()) << "a failure while minimised starts no count";
    window.setWindowState(Qt::WindowNoState);
    EXPECT_TRUE(header->closeTimer()->isActive()) << "restored: the 10 s start";
}

TEST(WebViewTest, SameAddressWhileLoadingLoadsOnce)
{
    FakeWebEngine engine;
    WebView view(nullptr, 0, QStringLiteral("Guard view"));
    testsupport::FakeWebViewBackend* backend = engine.alive().value(0);
    ASSERT_NE(backend, nullptr);
    view.show();
    // The guard holds from the start of a load to its end, good or bad, and covers load() and
    // reload() alike. Of the five calls below three reach the engine: the first load, the one
    // after the good end and the reload after the failure.
    const QUrl url(QStringLiteral("https://pages.test/a"));
    view.load(url);
    view.load(url);
    EXPECT_EQ(backend->loaded.size(), 1) << "still loading";
    backend->finishLoad(true);
    view.load(url);
    EXPECT_EQ(backend->loaded.size(), 2) << "finished: loads again";
    view.reload();
    EXPECT_EQ(backend->loaded.size(), 2) << "a reload of the address still loading does nothing";
    backend->finishLoad(false);
    view.reload();
    EXPECT_EQ(backend->loaded.size(), 3);
}

TEST(WebViewTest, RegistryAndWindowClose)
{
    FakeWebEngine engine;
    auto* registry = ui::widgets::web::WebViewStaticObject::instance();
    QStringList addedNames;
    QVector<WebView*> removed;
    // The connections end with this object. It is declared after the two lists, so it is destroyed
    // before them and no late signal can write into a list that is gone.
    QObject context;
    QObject::connect(registry, &ui::widgets::web::WebViewStaticObject::webViewAdded, &context,
        [&addedNames](WebView* view) { addedNames << view->objectName(); });
    QObject::connect(registry, &ui::widgets::web::WebViewStaticObject::webViewRemoved, &context,
        [&removed](WebView* view) { removed << view; });
    // The registry is shared by the whole program and may already hold other views, so sizes and
    // positions are counted from what is there now.
    const int before = registry->webViews().size();
    auto* first = new WebView(nullptr, 0, QStringLiteral("First"));
    auto* second = new WebView(nullptr, 1, 3, QStringLiteral("Second"));
    EXPECT_EQ(addedNames, QStringList({ QStringLiteral("First"), QStringLiteral("Second") }))
        << "named before it is announced";
    ASSERT_EQ(registry->webViews().size(), before + 2);
    EXPECT_EQ(registry->webViews().value(before), first);
    EXPECT_EQ(registry->webViews().value(before + 1), second);

    QSignalSpy closing(first, &WebView::windowCloseRequested);
    // The engine lists its pages in the order they were made, so entry 0 belongs to the first
    // view.
    engine.alive().value(0)->closeWindow();
    EXPECT_EQ(closing.count(), 1);

    delete first;
    // The view is already deleted here: its pointer may be compared, but not followed.
    EXPECT_EQ(removed, QVector<WebView*>({ first }));
    EXPECT_EQ(registry->webViews().size(), before + 1);
    EXPECT_FALSE(registry->webViews().contains(first));
    delete second;
    EXPECT_EQ(registry->webViews().size(), before);
}

TEST(WebViewTest, EngineChoiceAndNames)
{
    FakeWebEngine engine;
    // Each set asked for ends in engine 3, even 4, although that number has an engine name of its
    // own. The loop asks the static function and a built view, so the two cannot come to differ
    // unnoticed.
    const struct
    {
        int engineSet;
        int engine;
    } sets[] = { { 0, 3 }, { 3, 3 }, { 12, 3 }, { 4, 3 } };
    for (const auto& s : sets) {
        SCOPED_TRACE(s.engineSet);
        EXPECT_EQ(WebView::resolveEngine(s.engineSet), s.engine);
        WebView view(nullptr, 0, s.engineSet, QString());
        EXPECT_EQ(view.engine(), s.engine);
    }
    EXPECT_EQ(WebView::defaultEngine(), 3);
    EXPECT_EQ(WebView::engineName(WebView::defaultEngine()), QStringLiteral("QtWebEngine"));
    EXPECT_EQ(WebView::engineName(8), QStringLiteral("Darwin"));
    // A number without an engine gives an empty name, so a caller has to be ready for one.
    EXPECT_TRUE(WebView::engineName(5).isEmpty());
}

TEST(WebViewTest, BridgeIsPublishedAndTakenOff)
{
    FakeWebEngine engine;
    WebView view(nullptr, 0, QStringLiteral("Bridged view"));
    testsupport::FakeWebViewBackend* backend = engine.alive().value(0);
    ASSERT_NE(backend, nullptr);
    core::web::js::FlutterBridge first;
    core::web::js::FlutterBridge second;
    view.setBridgeObject(&first, QStringLiteral("QtBridge"));
    EXPECT_EQ(backend->bridgeObject, &first);
    EXPECT_EQ(backend->bridgeName, QStringLiteral("QtBridge"));
    // The engine names the page the object is published on (any page pointer will do here).
    auto* page = reinterpret_cast<QWebEnginePage*>(&view);
    backend->bridgePageChanged(page);
    EXPECT_EQ(first.page(), page);
    view.setBridgeObject(&second, QStringLiteral("QtYtPlayer"));
    EXPECT_EQ(first.page(), nullptr) << "the replaced object loses its page";
    EXPECT_EQ(backend->bridgeObject, &second);
    EXPECT_EQ(backend->bridgeName, QStringLiteral("QtYtPlayer"));
}

TEST(WebViewTest, PageOperationsAndPermissionsForTheServiceOnly)
{
    testsupport::ShellServices services;
    services.router.setRuntimeOverride(QJsonObject {
        { "client", QJsonObject { { "service_base_url", QStringLiteral("https://service.test") } } } });
    FakeWebEngine engine;
    WebView page(nullptr, 0, QStringLiteral("Page"));
    // The second view is in mode 1, to set the two modes side by side: copy() is called on both
    // and reaches the engine from the first alone.
    WebView loading(nullptr, 1, QStringLiteral("Loading page"));
    testsupport::FakeWebViewBackend* backend = engine.alive().value(0);
    testsupport::FakeWebViewBackend* loadingBackend = engine.alive().value(1);
    ASSERT_NE(loadingBackend, nullptr);

    page.setHtml(QStringLiteral("<p>x</p>"));
    page.copy();
    loading.copy();
    page.back();
    page.setHistoryNavigationEnabled(true);
    page.setAllowWindowsBeforeLoad(true);
    page.showDevTools();
    EXPECT_EQ(backend->htmls, QStringList({ QStringLiteral("<p>x</p>") }));
    EXPECT_EQ(backend->copies, 1);
    EXPECT_EQ(loadingBackend->copies, 0) << "mode 1 copies nothing";
    EXPECT_EQ(backend->backs, 1);
    EXPECT_TRUE(backend->historyNavigationEnabled);
    EXPECT_TRUE(backend->windowsBeforeLoad);
    EXPECT_EQ(backend->devTools, 1);

    page.setGrantFeaturePermissions(true);
    EXPECT_TRUE(backend->grantFeaturePermissions);
    // Besides the switch, the view gives the engine a function that judges the asking site. It
    // must be set before the loop can call it.
    ASSERT_TRUE(backend->permissionOriginAllowed);
    // Scheme and host both count. The www host is accepted with the bare one, while plain http is
    // refused for the very same host. The last entry begins with the service's whole address but
    // belongs to evil.test, so comparing only the beginning would wrongly accept it.
    const struct
    {
        const char* origin;
        bool allowed;
    } origins[] = { { "https://service.test", true }, { "https://www.service.test", true },
        { "https://evil.test", false }, { "http://service.test", false },
        { "https://service.test.evil.test", false } };
    for (const auto& o : origins)
        EXPECT_EQ(backend->permissionOriginAllowed(QUrl(QLatin1String(o.origin))), o.allowed) << o.origin;
}

// A view with a bridge keeps to the service's sites: the engine hands it links and forms, and
// those to other sites go to the browser without the own key; a view without one hands none.
TEST(WebViewTest, BridgedViewsSendLinksOfOtherSitesToTheBrowser)
{
    auto gateway = std::make_shared<testsupport::RecordingServerGateway>();
    core::MyUserInfo me(gateway, std::make_shared<sessiontest::FakeSessionSettings>());
    testsupport::ShellServices services([&me](core::Core::Services& s) { s.myUserInfo = &me; });
    services.router.setRuntimeOverride(QJsonObject {
        { "client", QJsonObject { { "service_base_url", QStringLiteral("https://service.test") } } } });
    const QString key = QStringLiteral("0123456789abcdef0123456789abcdef");
    brevont::domain::MyUserInfoData data;
    data.loginKey = key;
    // The own key has to be known before the links are tried, since it is what gets cut out of
    // them.
    emit gateway->myInfoChanged(data);
    FakeWebEngine engine;
    WebView bridged(nullptr, 0, QStringLiteral("Bridged view"));
    WebView plain(nullptr, 0, QStringLiteral("Plain view"));
    testsupport::FakeWebViewBackend* backend = engine.alive().value(0);
    ASSERT_NE(backend, nullptr);
    ASSERT_NE(engine.alive().value(1), nullptr);
    EXPECT_FALSE(backend->linkNavigationFilter) << "no bridge yet";
    core::web::js::FlutterBridge bridge;
    bridged.setBridgeObject(&bridge, QStringLiteral("QtBridge"));
    ASSERT_TRUE(backend->linkNavigationFilter);
    EXPECT_FALSE(engine.alive().value(1)->linkNavigationFilter) << "views without a bridge keep their links";

    // The file scheme is recorded as well, so that a file link sent out by mistake would show up
    // in the count.
    testsupport::UrlOpenRecorder browser(
        { QStringLiteral("https"), QStringLiteral("http"), QStringLiteral("file") });
    const struct
    {
        QString link;
        bool taken;
        QString opened;
    } cases[] = {
        { QStringLiteral("https://service.test/pages/other?lk=%1").arg(key), false, QString() },
        { QStringLiteral("https://www.service.test/x"), false, QString() },
        { QStringLiteral("https://evil.test/x?a=1"), true, QStringLiteral("https://evil.test/x?a=1") },
        { QStringLiteral("http://service.test/x"), true, QStringLiteral("http://service.test/x") },
        { QStringLiteral("https://evil.test/p?Uid=2&lk=%1&b=%1x").arg(key), true,
            QStringLiteral("https://evil.test/p?Uid=2") },
        { QStringLiteral("https://evil.test/p?lk=%1").arg(key), true, QStringLiteral("https://evil.test/p") },
        { QStringLiteral("https://evil.test/%1").arg(key), true, QString() },
        { QStringLiteral("file:///etc/passwd"), false, QString() },
        { QStringLiteral("brevont://joinRoom/5001"), false, QString() },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.link.toStdString());
        // The recorder keeps what earlier cases opened, so each case looks at the growth of the
        // list and not at its size.
        const int before = browser.opened.size();
        EXPECT_EQ(backend->linkNavigationFilter(QUrl(c.link)), c.taken);
        ASSERT_EQ(browser.opened.size() - before, c.opened.isEmpty() ? 0 : 1);
        if (!c.opened.isEmpty()) {
            EXPECT_EQ(browser.opened.last(), QUrl(c.opened));
            EXPECT_FALSE(browser.opened.last().toString().contains(key));
        }
    }
    bridged.setBridgeObject(nullptr, QStringLiteral("QtBridge"));
    EXPECT_FALSE(backend->linkNavigationFilter) << "the bridge taken off, the view's links are its own";
}

// Qt sends a language change to every widget: the page reloads once, from the back end, unless
// the view was told not to, and never before it had a page.
TEST(WebViewTest, LanguageChangeReloadsOnceUnlessAskedNot)
{
    FakeWebEngine engine;
    const struct
    {
        const char* what;
        bool loadFirst;
        bool noReload;
        int loads;
    } cases[] = {
        { "a page shown", true, false, 2 },
        { "told not to", true, true, 1 },
        { "no page yet", false, false, 0 },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        WebView view(nullptr, 0, QStringLiteral("Language view"));
        // The page just made is the last in the list, whatever else is in it.
        testsupport::FakeWebViewBackend* backend = engine.alive().value(engine.alive().size() - 1);
        ASSERT_NE(backend, nullptr);
        view.show();
        if (c.noReload)
            view.setNoReloadOnLanguageChange(true);
        if (c.loadFirst) {
            view.load(QUrl(QStringLiteral("https://pages.test/lang")));
            // The load has to end before the event comes, because a reload of an address still
            // loading does nothing and the expected second load would be missing.
            backend->finishLoad(true);
        }
        // The view and its back end both get the event, as they would in a running program. In the
        // first case one load and one reload make 2; with the reload switched off it stays at 1,
        // and without a page at 0.
        for (QWidget* widget :
            QVector<QWidget*> { &view, view.findChild<ui::widgets::web::IWebViewImpl*>() }) {
            ASSERT_NE(widget, nullptr);
            QEvent change(QEvent::LanguageChange);
            QCoreApplication::sendEvent(widget, &change);
        }
        EXPECT_EQ(backend->loaded.size(), c.loads);
    }
}

// A source given while hidden is asked for its address only when the page loads, so the address
// (with a fresh key) is the one of that moment.
TEST(WebViewTest, SourceGivenWhileHiddenIsAskedOnShow)
{
    FakeWebEngine engine;
    auto source = std::make_shared<CountingUrl>();
    // Mode 1 is used because the refresh at the end comes from its loader widget.
    WebView view(nullptr, 1, QStringLiteral("Hidden source view"));
    testsupport::FakeWebViewBackend* backend = engine.alive().value(0);
    ASSERT_NE(backend, nullptr);
    view.setUrlSource(source);
    // A reload while hidden must not ask the source either. Together with setting the source it
    // leads to a single question on show, hence n=1 and one load.
    view.reload();
    EXPECT_EQ(source->asked, 0);
    EXPECT_TRUE(backend->loaded.isEmpty());
    view.show();
    ASSERT_EQ(backend->loaded, QVector<QUrl>({ QUrl(QStringLiteral("https://pages.test/home?n=1")) }));
    backend->finishLoad(true);
    // The loader's own refresh asks the source again.
    emit view.findChild<ui::widgets::WebViewLoaderWidget*>()->refreshClicked();
    EXPECT_EQ(backend->loaded.last(), QUrl(QStringLiteral("https://pages.test/home?n=2")));
}

// A display density and the zoom expected for it, with 96 dpi as the plain scale: 144 / 96 = 1.5.
struct ZoomCase
{
    int dpi;
    double factor;
};

class WebViewZoomTest : public ::testing::TestWithParam<ZoomCase>
{
protected:
    // The display metrics are shared by the whole program. They are set before the test body
    // builds its view and put back afterwards, so that other tests do not run at this density.
    void SetUp() override { overrideDisplayMetrics(GetParam().dpi, GetParam().dpi, 1.0); }
    void TearDown() override { resetDisplayMetrics(); }
};

// The engine may drop the zoom with each new document, so every finished load sets it again.
TEST_P(WebViewZoomTest, EveryFinishedLoadZoomsByTheDisplaysScale)
{
    FakeWebEngine engine;
    WebView view(nullptr, 0, QStringLiteral("Zoom view"));
    testsupport::FakeWebViewBackend* backend = engine.alive().value(0);
    ASSERT_NE(backend, nullptr);
    view.show();
    view.load(QUrl(QStringLiteral("https://pages.test/zoom")));
    EXPECT_TRUE(backend->zoomFactors.isEmpty()) << "not before the page is there";
    backend->finishLoad(false);
    ASSERT_EQ(backend->zoomFactors.size(), 1) << "a failed load shows a document too";
    EXPECT_DOUBLE_EQ(backend->zoomFactors.last(), GetParam().factor);
    view.load(QUrl(QStringLiteral("https://pages.test/zoom")));
    backend->finishLoad(true);
    // A navigation inside the page, not asked for here.
    backend->finishLoad(true);
    // One zoom for the failed load, one for the good load and one for the navigation inside the
    // page. The zoom thus follows each end the engine reports, unlike loadComplete, which is sent
    // just for loads that were asked for.
    ASSERT_EQ(backend->zoomFactors.size(), 3);
    EXPECT_DOUBLE_EQ(backend->zoomFactors.last(), GetParam().factor);
}

// A zoom asked for holds over later loads instead of the display's scale.
TEST_P(WebViewZoomTest, AnAskedZoomHoldsOverLoads)
{
    FakeWebEngine engine;
    WebView view(nullptr, 1, QStringLiteral("Asked zoom view"));
    testsupport::FakeWebViewBackend* backend = engine.alive().value(0);
    ASSERT_NE(backend, nullptr);
    // Set while the view is hidden and before it has an address, so the factor has to be kept for
    // the loads to come as well as handed on.
    view.setZoomFactor(2.0);
    EXPECT_EQ(backend->zoomFactors, QVector<double> { 2.0 }) << "at once, for the page to come";
    view.show();
    view.load(QUrl(QStringLiteral("https://pages.test/zoom")));
    backend->finishLoad(true);
    backend->finishLoad(true);
    // One entry comes from the call itself and two from the finished loads. The extra parentheses
    // keep the macro from taking the commas in the braces for its own.
    EXPECT_EQ(backend->zoomFactors, (QVector<double> { 2.0, 2.0, 2.0 }));
    // Nothing sensible to zoom by: back to the display's scale.
    view.setZoomFactor(0);
    backend->finishLoad(true);
    // After the first three entries, the call with 0 adds the fourth at once and the finished load
    // the fifth. Both have to be the display's factor, 1.5 at 144 dpi, and not 0 or the earlier
    // 2.0.
    ASSERT_EQ(backend->zoomFactors.size(), 5);
    EXPECT_DOUBLE_EQ(backend->zoomFactors.at(3), GetParam().factor);
    EXPECT_DOUBLE_EQ(backend->zoomFactors.at(4), GetParam().factor);
}

INSTANTIATE_TEST_SUITE_P(Dpi, WebViewZoomTest, ::testing::Values(ZoomCase { 96, 1.0 }, ZoomCase { 144, 1.5 }),
    [](const ::testing::TestParamInfo<ZoomCase>& info) {
        // GoogleTest wants case names that are unique and hold only letters, digits and
        // underscores. The dpi differs between the cases and is a whole number, while a factor
        // such as 1.5 would bring in a point.
        return "At" + testsupport::numberName(info.param.dpi);
    });

} // namespace
