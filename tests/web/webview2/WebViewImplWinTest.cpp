// The WebView2 back end over the scripted runtime: the controller's set-up, loads before and after
// it, the link filter and its 500 ms windows, the load states, permissions, focus, geometry,
// language changes and the teardown.

#include "tests/web/webview2/WebView2Fixture.h"

#include "ui/helpers/Dpi.h"
#include "ui/web/WebView.h"

#include <QFile>
#include <QSignalSpy>

namespace {

namespace wv2 = brevont::platform::webview2;
using ui::widgets::web::WebViewImplWin;
using WebViewImplWinTest = webview2test::WebView2Fixture;

// makeView hands back the view with its controller already set up, so the scripted page can be
// asked at once for what it recorded. Registrations and settings are compared as whole lists: a
// step that is moved, repeated or left out fails here.
TEST_F(WebViewImplWinTest, ControllerSetUpInOrder)
{
    // GotFocus is registered for a view whose focus on navigation is off, as FocusFollowsTheFlag
    // shows, so the flag is cleared before the set-up runs. With the default flag the expected
    // list would be one entry shorter.
    auto* view = makeView(0, [](WebViewImplWin* v) { v->setFocusOnNavigation(false); });
    wv2::ScriptedWebView* page = scripted(view);
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->registrations(),
        QStringList({ "WebMessageReceived", "NavigationStarting", "NavigationCompleted", "WindowCloseRequested",
            "NewWindowRequested", "WebResourceRequested", "SourceChanged", "GotFocus", "PermissionRequested",
            "DOMContentLoaded" }));
    const wv2::ScriptedSettings& settings = page->settings();
    // The order list holds the setting names in the sequence they were written; their values are
    // checked one by one below. The last three names are those an older runtime does without.
    EXPECT_EQ(settings.order,
        QStringList({ "contextMenus", "scriptDialogs", "builtInErrorPage", "statusBar", "zoomControl", "userAgent",
            "reputationChecking", "trackingPrevention" }));
    EXPECT_EQ(settings.contextMenus, 0);
    EXPECT_EQ(settings.scriptDialogs, 0);
    EXPECT_EQ(settings.builtInErrorPage, 1);
    EXPECT_EQ(settings.statusBar, 0);
    EXPECT_EQ(settings.zoomControl, 0);
    EXPECT_EQ(settings.reputationChecking, 0);
    EXPECT_EQ(settings.trackingPrevention, wv2::COREWEBVIEW2_TRACKING_PREVENTION_LEVEL_NONE);
    EXPECT_EQ(page->boundsMode(), wv2::COREWEBVIEW2_BOUNDS_MODE_USE_RAW_PIXELS);
    EXPECT_EQ(page->detectsScaleChanges(), 0);
    EXPECT_DOUBLE_EQ(page->rasterizationScale(), ui::helpers::dpiScaleFactor());
    EXPECT_EQ(page->allowsExternalDrop(), 0);
    // first() on an empty list is undefined, so the test has to stop here when no script was
    // added.
    ASSERT_FALSE(page->documentScripts().isEmpty());
    const QString shim = page->documentScripts().first();
    // The exact text matters: a page calls window.external.invoke(s), and this line turns that
    // into the postMessage that raises WebMessageReceived.
    EXPECT_EQ(shim, QStringLiteral("window.external={invoke:s=>window.chrome.webview.postMessage(s)}"));
    EXPECT_EQ(shim.size(), 64);
    QStringList filters;
    for (const wv2::ScriptedFilter& filter : page->filters()) {
        filters << filter.uri;
        // Widening through quint32 keeps a value with its top bit set from being sign-extended to
        // a negative qint64, where it could be taken for the -1 of a filter added without source
        // kinds.
        EXPECT_EQ(filter.sourceKinds, qint64(quint32(wv2::COREWEBVIEW2_WEB_RESOURCE_REQUEST_SOURCE_KINDS_ALL)));
    }
    EXPECT_EQ(filters, QStringList({ "resources:*", "achievements:*", "gifts:*", "qrc:*" }));
    EXPECT_EQ(page->memoryTargets().size(), 1);
    EXPECT_EQ(view->container()->parentWidget(), view) << "mode 0: the page alone in the layout";
}

TEST_F(WebViewImplWinTest, AnOlderRuntimeSkipsTheStepsItCannotTake)
{
    // The runtime has to be made old before makeView, because the set-up looks for the newer
    // interfaces while the view is being made.
    runtime.newerInterfaces = false;
    auto* view = makeView();
    wv2::ScriptedWebView* page = scripted(view);
    ASSERT_NE(page, nullptr);
    EXPECT_FALSE(page->registrations().contains(QStringLiteral("DOMContentLoaded")));
    EXPECT_EQ(page->settings().order,
        QStringList({ "contextMenus", "scriptDialogs", "builtInErrorPage", "statusBar", "zoomControl" }));
    // The scripted page answers -1 for a value that was not set. A view that wrote a default here
    // would fail the check.
    EXPECT_EQ(page->boundsMode(), -1);
    EXPECT_EQ(page->allowsExternalDrop(), -1);
    EXPECT_TRUE(page->memoryTargets().isEmpty());
    ASSERT_EQ(page->filters().size(), 4);
    EXPECT_EQ(page->filters().first().sourceKinds, -1) << "the plain filter form";
    // Without the interface for it the colour is dropped quietly: the call has to return normally
    // and the page's colour stays invalid.
    view->setBackgroundColor(QColor(1, 2, 3));
    EXPECT_FALSE(page->backgroundColor().isValid());
    // Loads still report without DOMContentLoaded.
    QSignalSpy complete(view, &WebViewImplWin::loadComplete);
    // The end of the navigation has to finish the load by itself on this runtime, and it must
    // still count once.
    page->loadPage(QStringLiteral("https://service.test/a"));
    EXPECT_EQ(complete.count(), 1);
}

TEST_F(WebViewImplWinTest, LoadBeforeTheControllerWaitsForIt)
{
    // Made directly instead of through makeView, so that the calls up to the QTRY_VERIFY below run
    // before the controller exists.
    auto* view = new WebViewImplWin(window.get(), 0);
    QSignalSpy changed(view, &WebViewImplWin::urlChanged);
    const QUrl target(QStringLiteral("https://service.test/home?lang=en"));
    // Of these early calls the address and the colour are kept and applied later. Going back, the
    // developer tools and the HTML are dropped, which the page's counters show once it is there.
    view->load(target);
    view->setBackgroundColor(QColor(0x11, 0x22, 0x33, 0x44));
    view->back();
    view->showDevTools();
    view->setHtml(QStringLiteral("<p>early</p>"));
    EXPECT_EQ(changed.count(), 0) << "nothing before the controller";
    // url() already answers with the address asked for, while urlChanged waits until the
    // navigation is really handed to the page.
    EXPECT_EQ(view->url(), target);
    // The controller arrives through the event loop, which this macro keeps running while it
    // polls.
    QTRY_VERIFY(scripted(view) && view->container());
    wv2::ScriptedWebView* page = scripted(view);
    EXPECT_EQ(page->navigations(), QStringList({ target.toString() }));
    ASSERT_EQ(changed.count(), 1);
    EXPECT_EQ(changed.at(0).at(0).toUrl(), target);
    EXPECT_EQ(page->backgroundColor(), QColor(0x11, 0x22, 0x33, 0x44));
    EXPECT_EQ(page->goBacks(), 0);
    EXPECT_EQ(page->devToolsOpened(), 0);
    EXPECT_TRUE(page->htmlNavigations().isEmpty()) << "HTML asked for before the page is not kept";
    // The same two calls now reach the page, so the zeros above come from the timing and not from
    // calls that do nothing.
    view->back();
    view->showDevTools();
    EXPECT_EQ(page->goBacks(), 1);
    EXPECT_EQ(page->devToolsOpened(), 1);
}

TEST_F(WebViewImplWinTest, CompiledInPagesShowTheirTextOnly)
{
    auto* view = makeView();
    wv2::ScriptedWebView* page = scripted(view);
    QSignalSpy changed(view, &WebViewImplWin::urlChanged);
    // A resource whose own path holds "qrc": only the leading "qrc:" goes.
    const QUrl notes(QStringLiteral("qrc:/wv2test/qrcpages/qrc_notes.html"));
    // The ":/" path names the same resource as the "qrc:/" address, which gives the test its own
    // reading of the text to compare with.
    QFile file(QStringLiteral(":/wv2test/qrcpages/qrc_notes.html"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(file.readAll());
    // The non-ASCII letters make the comparison below meaningful: a page read in another encoding
    // than UTF-8 would come out different.
    ASSERT_TRUE(text.contains(QStringLiteral("Grüße")));
    view->load(notes);
    ASSERT_EQ(page->htmlNavigations().size(), 1);
    EXPECT_EQ(page->htmlNavigations().first(), text) << "read whole, as UTF-8";
    EXPECT_TRUE(page->navigations().isEmpty());
    // One load of a compiled-in page reports its address twice, both times as the qrc address and
    // not as that of the HTML shown in its place.
    ASSERT_EQ(changed.count(), 2);
    EXPECT_EQ(changed.at(0).at(0).toUrl(), notes);
    EXPECT_EQ(changed.at(1).at(0).toUrl(), notes);
    EXPECT_EQ(view->url(), notes);

    view->load(QUrl(QStringLiteral("qrc:/wv2test/missing.html")));
    EXPECT_EQ(page->htmlNavigations().value(1), QString()) << "a missing file is an empty page";
}

TEST_F(WebViewImplWinTest, LinksFollowThePolicyAndTheClickWindow)
{
    // Policy 1 hands the user's clicks to the program, policy 0 lets the page follow them. A click
    // counts while it is less than 500 ms old, so 499 is reported and 500 is not. An address of
    // the program's own scheme is reported under either policy and without a recent click.
    const struct
    {
        const char* name;
        int policy;
        qint64 clickAgoMs; // -1: no click
        const char* target;
        bool reported;
    } cases[] = {
        { "delegated click", 1, 100, "https://service.test/next", true },
        { "delegated, 499 ms", 1, 499, "https://service.test/next", true },
        { "delegated, script after 500 ms", 1, 500, "https://service.test/next", false },
        { "delegated, never clicked", 1, -1, "https://service.test/next", false },
        { "followed click", 0, 100, "https://service.test/next", false },
        { "own scheme, followed policy", 0, -1, "brevont://join/5001", true },
        { "own scheme, old click", 1, 5000, "brevont://join/5001", true },
    };
    // A new view for each row keeps the click time and the last reported address of one row out of
    // the next.
    for (const auto& c : cases) {
        auto* view = makeView();
        view->setLinkPolicy(c.policy);
        wv2::ScriptedWebView* page = scripted(view);
        QSignalSpy clicked(view, &WebViewImplWin::linkClicked);
        QSignalSpy started(view, &WebViewImplWin::loadComplete);
        if (c.clickAgoMs >= 0) {
            // The press is stamped with the test's clock, which is then moved on, so the age of
            // the click is exactly clickAgoMs without any real waiting.
            page->pressInside();
            nowMs += c.clickAgoMs;
        }
        // startNavigation answers false when the view cancelled the navigation, and a link that is
        // reported must be cancelled, or it would open twice.
        const bool goesOn = page->startNavigation(QLatin1String(c.target));
        EXPECT_EQ(goesOn, !c.reported) << c.name;
        EXPECT_EQ(clicked.count(), c.reported ? 1 : 0) << c.name;
        if (c.reported) {
            // value(0) on a missing emission gives an empty value, so a row without its signal
            // fails with its name instead of reading past the list.
            EXPECT_EQ(clicked.value(0).value(0).toUrl(), QUrl(QLatin1String(c.target))) << c.name;
            EXPECT_EQ(view->loadState(), 0) << c.name << ": a cancelled navigation starts no load";
        } else {
            EXPECT_EQ(view->loadState(), 1) << c.name;
        }
        delete view;
        nowMs += 10000;
    }
}

TEST_F(WebViewImplWinTest, NewWindowsAreNeverOpenedAndOneClickReportsOnce)
{
    auto* view = makeView();
    view->setLinkPolicy(1);
    wv2::ScriptedWebView* page = scripted(view);
    QSignalSpy clicked(view, &WebViewImplWin::linkClicked);
    const QString target = QStringLiteral("https://service.test/popup");

    EXPECT_TRUE(page->requestNewWindow(target)) << "handled, whatever the click";
    EXPECT_EQ(clicked.count(), 0) << "a script window without a click";

    page->pressInside();
    nowMs += 50;
    EXPECT_TRUE(page->requestNewWindow(target));
    // This navigation is cancelled like the first request but not reported again: the address was
    // already reported for this click.
    EXPECT_FALSE(page->startNavigation(target)) << "the same click's navigation";
    EXPECT_EQ(clicked.count(), 1) << "one click, one report";

    // 499 ms after the report a fresh press on the same address is still held back, although the
    // navigation stays cancelled.
    nowMs += 499;
    page->pressInside();
    EXPECT_FALSE(page->startNavigation(target));
    EXPECT_EQ(clicked.count(), 1) << "the same address again within 500 ms";
    // Now exactly 500 ms have passed since the report. The repeat held back 1 ms ago did not
    // restart the window, otherwise this one would be swallowed too.
    nowMs += 1;
    page->pressInside();
    EXPECT_FALSE(page->startNavigation(target));
    EXPECT_EQ(clicked.count(), 2) << "500 ms later it counts again";
    // A clock that went back still counts as within the window.
    nowMs -= 2000;
    page->pressInside();
    EXPECT_FALSE(page->startNavigation(target));
    EXPECT_EQ(clicked.count(), 2);
}

TEST_F(WebViewImplWinTest, EachNavigationReportsOnce)
{
    // State 1 is loading, 2 loaded and 3 failed. An aborted or cancelled navigation sends no
    // signal and leaves the state at 1. An unknown status counts as loaded even without success,
    // and a failure that follows DOMContentLoaded no longer changes the result.
    const struct
    {
        const char* name;
        bool domContentLoaded;
        wv2::COREWEBVIEW2_WEB_ERROR_STATUS status;
        bool success;
        int complete;
        int failed;
        int state;
    } cases[] = {
        { "DOMContentLoaded and success", true, wv2::COREWEBVIEW2_WEB_ERROR_STATUS_UNKNOWN, true, 1, 0, 2 },
        { "unknown status without success", false, wv2::COREWEBVIEW2_WEB_ERROR_STATUS_UNKNOWN, false, 1, 0, 2 },
        { "aborted", false, wv2::COREWEBVIEW2_WEB_ERROR_STATUS_CONNECTION_ABORTED, false, 0, 0, 1 },
        { "cancelled", false, wv2::COREWEBVIEW2_WEB_ERROR_STATUS_OPERATION_CANCELED, false, 0, 0, 1 },
        { "host not found", false, wv2::COREWEBVIEW2_WEB_ERROR_STATUS_HOST_NAME_NOT_RESOLVED, false, 0, 1, 3 },
        { "another status with success", false, wv2::COREWEBVIEW2_WEB_ERROR_STATUS_CONNECTION_RESET, true, 1, 0, 2 },
        { "failure after DOMContentLoaded", true, wv2::COREWEBVIEW2_WEB_ERROR_STATUS_CANNOT_CONNECT, false, 1, 0, 2 },
    };
    for (const auto& c : cases) {
        // Mode 1 hides the page's container during a load, which the visibility checks below
        // depend on.
        auto* view = makeView(1);
        wv2::ScriptedWebView* page = scripted(view);
        QSignalSpy complete(view, &WebViewImplWin::loadComplete);
        QSignalSpy failed(view, &WebViewImplWin::loadFailed);
        // The id is filled in by startNavigation and passed to both later events, so that they
        // belong to the same navigation.
        wv2::UINT64 id = 0;
        ASSERT_TRUE(page->startNavigation(QStringLiteral("https://service.test/p"), &id));
        EXPECT_FALSE(view->container()->isVisibleTo(view)) << c.name << ": hidden while loading";
        if (c.domContentLoaded)
            page->domContentLoaded(id);
        // In the rows with DOMContentLoaded this is the second end of the same load; it must not
        // report again.
        page->completeNavigation(id, c.status, c.success);
        EXPECT_EQ(complete.count(), c.complete) << c.name;
        EXPECT_EQ(failed.count(), c.failed) << c.name;
        EXPECT_EQ(view->loadState(), c.state) << c.name;
        EXPECT_TRUE(view->container()->isVisibleTo(view)) << c.name << ": shown at any end";
        EXPECT_EQ(page->visible(), 1) << c.name;
        EXPECT_EQ(page->focusMoves(), 1) << c.name << ": the view takes the focus after a load";
        delete view;
    }
}

TEST_F(WebViewImplWinTest, TheSpinnerShowsUntilTheFirstLoadEnds)
{
    for (bool fails : { false, true }) {
        auto* view = makeView(1);
        wv2::ScriptedWebView* page = scripted(view);
        // isVisible() is true only when the parents are shown as well, so the window has to be on
        // screen before the spinner is looked at.
        window->show();
        ASSERT_NE(view->stateWidget(), nullptr);
        auto* spinner = view->findChild<QWidget*>(QStringLiteral("WebViewLoaderSpinner"));
        ASSERT_NE(spinner, nullptr);
        QTRY_VERIFY(spinner->isVisible());
        EXPECT_EQ(page->visible(), 0);
        wv2::UINT64 id = 0;
        page->startNavigation(QStringLiteral("https://service.test/p"), &id);
        page->completeNavigation(id,
            fails ? wv2::COREWEBVIEW2_WEB_ERROR_STATUS_HOST_NAME_NOT_RESOLVED : wv2::COREWEBVIEW2_WEB_ERROR_STATUS_UNKNOWN,
            !fails);
        // Success and failure both have to take the spinner away, since a failed first load would
        // otherwise keep it turning.
        QTRY_VERIFY(!spinner->isVisible());
        // The window is shared by both rounds: the view goes and the window is hidden, so the
        // second round starts as the first did.
        delete view;
        window->hide();
    }
}

TEST_F(WebViewImplWinTest, PermissionsOnlyForTheServicesPages)
{
    // Reading the clipboard is granted to the service with the flag off. Geolocation needs the
    // flag as well, and the flag gives nothing to other sites. The last row differs from the
    // service by its scheme alone: plain http is not enough.
    const struct
    {
        const char* name;
        wv2::COREWEBVIEW2_PERMISSION_KIND kind;
        const char* origin;
        bool grant;
        wv2::COREWEBVIEW2_PERMISSION_STATE state;
    } cases[] = {
        { "clipboard, service, flag off", wv2::COREWEBVIEW2_PERMISSION_KIND_CLIPBOARD_READ, "https://service.test/p",
            false, wv2::COREWEBVIEW2_PERMISSION_STATE_ALLOW },
        { "clipboard, other site", wv2::COREWEBVIEW2_PERMISSION_KIND_CLIPBOARD_READ, "https://evil.test/p", false,
            wv2::COREWEBVIEW2_PERMISSION_STATE_DEFAULT },
        { "geolocation, service, flag off", wv2::COREWEBVIEW2_PERMISSION_KIND_GEOLOCATION, "https://service.test/p",
            false, wv2::COREWEBVIEW2_PERMISSION_STATE_DEFAULT },
        { "geolocation, service, flag on", wv2::COREWEBVIEW2_PERMISSION_KIND_GEOLOCATION, "https://service.test/p",
            true, wv2::COREWEBVIEW2_PERMISSION_STATE_ALLOW },
        { "camera, other site, flag on", wv2::COREWEBVIEW2_PERMISSION_KIND_CAMERA, "https://evil.test/p", true,
            wv2::COREWEBVIEW2_PERMISSION_STATE_DEFAULT },
        { "microphone, plain http of the service", wv2::COREWEBVIEW2_PERMISSION_KIND_MICROPHONE,
            "http://service.test/p", true, wv2::COREWEBVIEW2_PERMISSION_STATE_DEFAULT },
    };
    // One view serves all rows, which also shows that the flag is read at each request and not
    // just at the set-up.
    auto* view = makeView();
    wv2::ScriptedWebView* page = scripted(view);
    for (const auto& c : cases) {
        view->setGrantFeaturePermissions(c.grant);
        EXPECT_EQ(page->requestPermission(c.kind, QLatin1String(c.origin)), c.state) << c.name;
    }
}

TEST_F(WebViewImplWinTest, FocusFollowsTheFlag)
{
    // The flag is set in the callback, ahead of the set-up, because it decides whether the
    // GotFocus handler is registered.
    auto* keeps = makeView(0, [](WebViewImplWin* v) { v->setFocusOnNavigation(false); });
    auto* takes = makeView();
    EXPECT_EQ(scripted(keeps)->gotFocusHandlers(), 1);
    EXPECT_EQ(scripted(takes)->gotFocusHandlers(), 0);
    for (WebViewImplWin* view : { keeps, takes })
        scripted(view)->loadPage(QStringLiteral("https://service.test/p"));
    EXPECT_EQ(scripted(keeps)->focusMoves(), 0) << "focus on navigation off: the page takes none";
    EXPECT_EQ(scripted(takes)->focusMoves(), 1);
    // The page got the focus from a click: the handler runs its action without harm, at once.
    scripted(keeps)->focusPage();
    window->show();
    // Counted after the window is shown, since showing it may move the focus too; the check is
    // about the hide and show that follow.
    const int before = scripted(takes)->focusMoves();
    takes->hide();
    takes->show();
    EXPECT_EQ(scripted(takes)->focusMoves(), before + 1) << "shown again: the page takes the focus";
}

TEST_F(WebViewImplWinTest, GeometryUrlAndCloseRequests)
{
    auto* view = makeView();
    wv2::ScriptedWebView* page = scripted(view);
    // A hidden widget gets its resize event only when it is shown, so the window comes first and
    // the new size reaches the page at once.
    window->show();
    view->resize(333, 222);
    EXPECT_EQ(view->container()->size(), QSize(333, 222));
    EXPECT_EQ(page->bounds().right, 333);
    EXPECT_EQ(page->bounds().bottom, 222);

    QSignalSpy changed(view, &WebViewImplWin::urlChanged);
    // The fragment is part of the address and has to survive the way from the page to url().
    page->changeSource(QStringLiteral("https://service.test/moved#part"));
    ASSERT_EQ(changed.count(), 1);
    EXPECT_EQ(view->url(), QUrl(QStringLiteral("https://service.test/moved#part")));

    QSignalSpy close(view, &WebViewImplWin::windowCloseRequested);
    page->requestWindowClose();
    EXPECT_EQ(close.count(), 1);
}

TEST_F(WebViewImplWinTest, LanguageChangesReloadUnlessSwitchedOff)
{
    auto* view = makeView();
    wv2::ScriptedWebView* page = scripted(view);
    // sendEvent delivers at once and does not take the event over, so one object on the stack
    // serves all three sends.
    QEvent change(QEvent::LanguageChange);
    QCoreApplication::sendEvent(view, &change);
    EXPECT_EQ(page->reloads(), 0) << "no page yet";
    view->load(QUrl(QStringLiteral("https://service.test/p")));
    QCoreApplication::sendEvent(view, &change);
    EXPECT_EQ(page->reloads(), 1);
    // The count stays at 1 below because the flag is looked at when the event arrives, after the
    // page was loaded.
    view->setNoReloadOnLanguageChange(true);
    QCoreApplication::sendEvent(view, &change);
    EXPECT_EQ(page->reloads(), 1);
}

TEST_F(WebViewImplWinTest, TeardownLocksTheForegroundWhileTheWindowGoes)
{
    auto* view = makeView(1);
    wv2::ScriptedWebView* page = scripted(view);
    // This reference keeps the scripted page alive after the view is gone, so that it can still be
    // asked what happened to it.
    page->AddRef();
    const int windows = wv2::liveWindowCount();
    // Calls left by earlier views would otherwise show up in the exact lists compared below.
    wv2::clearForegroundLockCalls();
    delete view;
    EXPECT_TRUE(page->closed());
    EXPECT_EQ(wv2::liveWindowCount(), windows - 1);
    // Only the lock is there right after the delete; the unlock comes later from the event loop,
    // so the next check waits for it.
    EXPECT_EQ(wv2::foregroundLockCalls(), QVector<wv2::UINT>({ wv2::LSFW_LOCK }));
    QTRY_COMPARE_WITH_TIMEOUT(wv2::foregroundLockCalls(), QVector<wv2::UINT>({ wv2::LSFW_LOCK, wv2::LSFW_UNLOCK }), 3000);
    EXPECT_TRUE(page->registrations().size() > 0);
    // The runtime let go of every handler: events after the close reach nobody.
    page->startNavigation(QStringLiteral("https://service.test/late"));
    // Given back last, because the page is used until the line before.
    page->Release();
}

TEST_F(WebViewImplWinTest, TheFacadeChoosesWebView2WhenReady)
{
    auto* facade = new ui::widgets::web::WebView(window.get(), 0, 12, QStringLiteral("Native view"));
    EXPECT_EQ(facade->engine(), 4);
    auto* impl = facade->findChild<WebViewImplWin*>();
    ASSERT_NE(impl, nullptr);
    // The facade's back end is set up asynchronously as well. Waiting here makes the load below go
    // straight to the page.
    QTRY_VERIFY(scripted(impl) && impl->container());
    window->show();
    QSignalSpy complete(facade, &ui::widgets::web::WebView::loadComplete);
    QSignalSpy failed(facade, &ui::widgets::web::WebView::loadFailed);
    // The call goes to the facade, while the scripted page behind the back end shows that it was
    // passed on.
    facade->load(QUrl(QStringLiteral("https://service.test/x")));
    wv2::ScriptedWebView* page = scripted(impl);
    EXPECT_EQ(page->navigations(), QStringList({ "https://service.test/x" }));
    page->loadPage(QStringLiteral("https://service.test/x"));
    EXPECT_EQ(complete.count(), 1);
    EXPECT_EQ(facade->errorHeader(), nullptr);
    wv2::UINT64 id = 0;
    // A second navigation on the same page, this time failing, has to reach the facade's own
    // loadFailed and bring up its header.
    page->startNavigation(QStringLiteral("https://service.test/y"), &id);
    page->completeNavigation(id, wv2::COREWEBVIEW2_WEB_ERROR_STATUS_HOST_NAME_NOT_RESOLVED, false);
    EXPECT_EQ(failed.count(), 1);
    EXPECT_NE(facade->errorHeader(), nullptr) << "the facade's header over a failed WebView2 load";
    delete facade;
}

} // namespace
