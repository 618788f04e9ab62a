/*
 * Shows a WebView2 page inside a Qt widget. The private part creates a host window and asks the
 * runtime for a controller; the answer arrives later through Webview2EventsHandler, whose COM
 * callbacks become Qt signals that the private part acts on. An address, colour or script given
 * before that is kept and applied later. loadState follows a navigation: 1 when it is let through,
 * 2 when loaded, 3 when failed, 0 after closing. closeView takes the page, windows and references
 * down in a fixed order.
 */
#include "ui/web/webview2/WebViewImplWin_p.h"

#include "ui/web/WebEngineLoader.h"
#include "ui/web/WebEngineModule.h"
#include "ui/web/WebView.h"
#include "ui/web/webview2/WebViewImplWinStaticObject.h"
#include "ui/helpers/Dpi.h"
#include "ui/helpers/ILoadNotifier.h"
#include "ui/widgets/StateWidget.h"

#include "diduda/Spinner.h"

#include <QApplication>
#include <QEvent>
#include <QFile>
#include <QGuiApplication>
#include <QResizeEvent>
#include <QTimer>
#include <QVBoxLayout>

namespace ui::widgets::web {

using namespace brevont::platform::webview2;

namespace {

std::function<qint64()>& webView2Clock()
{
    static std::function<qint64()> clock;
    return clock;
}

// Takes over a string the runtime allocated: it is freed here, so a caller must not use it again.
QUrl urlFromRuntime(LPWSTR text)
{
    const std::string utf8 = wideToUtf8(text);
    CoTaskMemFree(text);
    return QUrl(QString::fromStdString(utf8), QUrl::TolerantMode);
}

// Clearing the pointer makes a second call do nothing, and null checks elsewhere then see that the
// object is gone.
template <class T> void releaseAndClear(T*& pointer)
{
    if (pointer)
        pointer->Release();
    pointer = nullptr;
}

} // namespace

void setWebView2ClockForTests(std::function<qint64()> nowMs)
{
    webView2Clock() = std::move(nowMs);
}

// Click and link times both come from here, so a clock set for a test moves the 500 ms windows in
// recentlyClicked and emitLinkClicked together.
qint64 webView2NowMs()
{
    return webView2Clock() ? webView2Clock()() : QDateTime::currentMSecsSinceEpoch();
}

// --- COM sinks ---------------------------------------------------------------------------------

Webview2EventsHandler::Webview2EventsHandler(std::function<UrlFuncResult(const QUrl&)> navigationFilter,
    std::function<void(const QUrl&)> newWindowHandler, std::function<void(ICoreWebView2*)> addFilters,
    std::function<void(ICoreWebView2WebResourceRequestedEventArgs*)> resourceHandler)
    : navigationFilter_(std::move(navigationFilter))
    , newWindowHandler_(std::move(newWindowHandler))
    , addFilters_(std::move(addFilters))
    , resourceHandler_(std::move(resourceHandler))
{
}

Webview2EventsHandler::~Webview2EventsHandler() = default;

// Cuts the handler off from the view while the runtime may still hold it. The stored functions and
// the signal connections lead back to the view, so they go before the view does; a callback that
// arrives afterwards finds nothing to call.
void Webview2EventsHandler::detach()
{
    detached_ = true;
    navigationFilter_ = nullptr;
    newWindowHandler_ = nullptr;
    addFilters_ = nullptr;
    resourceHandler_ = nullptr;
    disconnect();
}

HRESULT Webview2EventsHandler::QueryInterface(REFIID riid, void** object)
{
    if (!object)
        return E_POINTER;
    *object = nullptr;
    // Each interface is a separate base with its own address inside the object, so the cast has to
    // name the one asked for. IID_IUnknown goes through the same base every time, because COM
    // compares objects by that pointer.
    if (riid == IID_IUnknown || riid == IID_ICoreWebView2CreateCoreWebView2ControllerCompletedHandler)
        *object = static_cast<ICoreWebView2CreateCoreWebView2ControllerCompletedHandler*>(this);
    else if (riid == IID_ICoreWebView2WebMessageReceivedEventHandler)
        *object = static_cast<ICoreWebView2WebMessageReceivedEventHandler*>(this);
    else if (riid == IID_ICoreWebView2NavigationStartingEventHandler)
        *object = static_cast<ICoreWebView2NavigationStartingEventHandler*>(this);
    else if (riid == IID_ICoreWebView2NavigationCompletedEventHandler)
        *object = static_cast<ICoreWebView2NavigationCompletedEventHandler*>(this);
    else if (riid == IID_ICoreWebView2WindowCloseRequestedEventHandler)
        *object = static_cast<ICoreWebView2WindowCloseRequestedEventHandler*>(this);
    else if (riid == IID_ICoreWebView2NewWindowRequestedEventHandler)
        *object = static_cast<ICoreWebView2NewWindowRequestedEventHandler*>(this);
    else if (riid == IID_ICoreWebView2WebResourceRequestedEventHandler)
        *object = static_cast<ICoreWebView2WebResourceRequestedEventHandler*>(this);
    else if (riid == IID_ICoreWebView2SourceChangedEventHandler)
        *object = static_cast<ICoreWebView2SourceChangedEventHandler*>(this);
    else if (riid == IID_ICoreWebView2DOMContentLoadedEventHandler)
        *object = static_cast<ICoreWebView2DOMContentLoadedEventHandler*>(this);
    if (!*object)
        return E_NOINTERFACE;
    AddRef();
    return S_OK;
}

ULONG Webview2EventsHandler::AddRef()
{
    return ++count_;
}

ULONG Webview2EventsHandler::Release()
{
    const ULONG left = --count_;
    if (left == 0)
        delete this;
    return left;
}

// Ends the creation begun in create(): registers this object for the page's events, sets the
// resource filters, then announces the controller. The order matters, since the slot on
// controllerInitialized may start the first load, whose events and scheme requests need the
// registrations in place.
HRESULT Webview2EventsHandler::Invoke(HRESULT result, ICoreWebView2Controller* controller)
{
    if (FAILED(result))
        return result;
    if (detached_ || !controller)
        return S_OK;
    controller->AddRef();
    ICoreWebView2* core = nullptr;
    controller->get_CoreWebView2(&core);
    if (core) {
        // The tokens are not kept, as nothing here takes a registration back; detach is what
        // silences the handler.
        EventRegistrationToken token;
        core->add_WebMessageReceived(this, &token);
        core->add_NavigationStarting(this, &token);
        core->add_NavigationCompleted(this, &token);
        core->add_WindowCloseRequested(this, &token);
        core->add_NewWindowRequested(this, &token);
        core->add_WebResourceRequested(this, &token);
        core->add_SourceChanged(this, &token);
        if (addFilters_)
            addFilters_(core);
        core->Release();
    }
    emit controllerInitialized(controller);
    // The private part took its own reference.
    controller->Release();
    return S_OK;
}

HRESULT Webview2EventsHandler::Invoke(ICoreWebView2* sender, ICoreWebView2WebMessageReceivedEventArgs* args)
{
    LPWSTR text = nullptr;
    if (FAILED(args->TryGetWebMessageAsString(&text)) || !text)
        return S_OK;
    LPWSTR source = nullptr;
    QUrl sourceUrl;
    if (SUCCEEDED(args->get_Source(&source)) && source)
        sourceUrl = urlFromRuntime(source);
    emit messageRecieved(wideToUtf8(text), sourceUrl);
    // Checked after the signal, because a slot may have taken the view down meanwhile. The text is
    // also sent back to the page, so it is freed after that.
    if (!detached_ && sender)
        sender->PostWebMessageAsString(text);
    CoTaskMemFree(text);
    return S_OK;
}

HRESULT Webview2EventsHandler::Invoke(ICoreWebView2*, ICoreWebView2NavigationStartingEventArgs* args)
{
    if (detached_ || !navigationFilter_)
        return S_OK;
    LPWSTR uri = nullptr;
    args->get_Uri(&uri);
    const QUrl url = urlFromRuntime(uri);
    // A cancelled navigation emits no loadStarted, so the current page stays visible.
    if (navigationFilter_(url) == UrlFuncResult::Cancel)
        args->put_Cancel(1);
    else
        emit loadStarted();
    return S_OK;
}

HRESULT Webview2EventsHandler::Invoke(ICoreWebView2*, ICoreWebView2NavigationCompletedEventArgs* args)
{
    COREWEBVIEW2_WEB_ERROR_STATUS status = COREWEBVIEW2_WEB_ERROR_STATUS_UNKNOWN;
    BOOL success = 0;
    UINT64 id = 0;
    args->get_WebErrorStatus(&status);
    args->get_IsSuccess(&success);
    args->get_NavigationId(&id);
    LoadResult result = LoadResult::Ok;
    // The unknown status counts as loaded whatever the success flag says, and an aborted or
    // cancelled navigation is neither loaded nor failed. For the other statuses the flag decides.
    if (status == COREWEBVIEW2_WEB_ERROR_STATUS_UNKNOWN)
        result = LoadResult::Ok;
    else if (status == COREWEBVIEW2_WEB_ERROR_STATUS_CONNECTION_ABORTED
        || status == COREWEBVIEW2_WEB_ERROR_STATUS_OPERATION_CANCELED)
        result = LoadResult::Canceled;
    else
        result = success ? LoadResult::Ok : LoadResult::Failed;
    emit loadComplete(result, id);
    return S_OK;
}

HRESULT Webview2EventsHandler::Invoke(ICoreWebView2*, IUnknown*)
{
    emit windowCloseRequested();
    return S_OK;
}

HRESULT Webview2EventsHandler::Invoke(ICoreWebView2*, ICoreWebView2NewWindowRequestedEventArgs* args)
{
    LPWSTR uri = nullptr;
    args->get_Uri(&uri);
    const QUrl url = urlFromRuntime(uri);
    if (newWindowHandler_)
        newWindowHandler_(url);
    // Marked as handled in every case, so the runtime opens no window of its own; whether the
    // address goes anywhere is up to newWindowHandler_.
    args->put_Handled(1);
    return S_OK;
}

HRESULT Webview2EventsHandler::Invoke(ICoreWebView2*, ICoreWebView2WebResourceRequestedEventArgs* args)
{
    if (resourceHandler_)
        resourceHandler_(args);
    return S_OK;
}

HRESULT Webview2EventsHandler::Invoke(ICoreWebView2* sender, ICoreWebView2SourceChangedEventArgs*)
{
    LPWSTR source = nullptr;
    if (!sender || FAILED(sender->get_Source(&source)))
        return S_OK;
    emit urlChanged(urlFromRuntime(source));
    return S_OK;
}

HRESULT Webview2EventsHandler::Invoke(ICoreWebView2*, ICoreWebView2DOMContentLoadedEventArgs* args)
{
    UINT64 id = 0;
    args->get_NavigationId(&id);
    emit loadComplete(LoadResult::Ok, id);
    return S_OK;
}

PermissioHandler::PermissioHandler(std::function<bool()> predicate, std::function<bool(const QUrl&)> originAllowed)
    : predicate_(std::move(predicate))
    , originAllowed_(std::move(originAllowed))
{
}

HRESULT PermissioHandler::QueryInterface(REFIID riid, void** object)
{
    if (!object)
        return E_POINTER;
    if (riid == IID_IUnknown || riid == IID_ICoreWebView2PermissionRequestedEventHandler) {
        *object = static_cast<ICoreWebView2PermissionRequestedEventHandler*>(this);
        AddRef();
        return S_OK;
    }
    *object = nullptr;
    return E_NOINTERFACE;
}

ULONG PermissioHandler::AddRef()
{
    return ++count_;
}

ULONG PermissioHandler::Release()
{
    const ULONG left = --count_;
    if (left == 0)
        delete this;
    return left;
}

HRESULT PermissioHandler::Invoke(ICoreWebView2*, ICoreWebView2PermissionRequestedEventArgs* args)
{
    COREWEBVIEW2_PERMISSION_KIND kind = COREWEBVIEW2_PERMISSION_KIND_UNKNOWN_PERMISSION;
    args->get_PermissionKind(&kind);
    LPWSTR uri = nullptr;
    const QUrl origin = SUCCEEDED(args->get_Uri(&uri)) && uri ? urlFromRuntime(uri) : QUrl();
    // Only the service's own pages and the local web app are granted anything; other origins
    // are left to the engine, which asks the user.
    if (!originAllowed_ || !originAllowed_(origin))
        return S_OK;
    // Clipboard reading is granted on the origin alone. Other kinds also need the predicate to
    // agree, asked at the moment of the request; if it does not, the state stays untouched and the
    // engine decides.
    if (kind == COREWEBVIEW2_PERMISSION_KIND_CLIPBOARD_READ || (predicate_ && predicate_()))
        args->put_State(COREWEBVIEW2_PERMISSION_STATE_ALLOW);
    return S_OK;
}

HRESULT FocusChangedHandler::QueryInterface(REFIID riid, void** object)
{
    if (!object)
        return E_POINTER;
    if (riid == IID_IUnknown || riid == IID_ICoreWebView2FocusChangedEventHandler) {
        *object = static_cast<ICoreWebView2FocusChangedEventHandler*>(this);
        AddRef();
        return S_OK;
    }
    *object = nullptr;
    return E_NOINTERFACE;
}

ULONG FocusChangedHandler::AddRef()
{
    return ++count_;
}

ULONG FocusChangedHandler::Release()
{
    const ULONG left = --count_;
    if (left == 0)
        delete this;
    return left;
}

HRESULT FocusChangedHandler::Invoke(ICoreWebView2Controller*, IUnknown*)
{
    fired_ = true;
    if (action_)
        action_();
    return S_OK;
}

// The handler is registered before its action is set, so focus may come in between; fired_
// remembers it and the action then runs at once.
void FocusChangedHandler::setAction(std::function<void()> action)
{
    action_ = std::move(action);
    if (fired_ && action_)
        action_();
}

// --- window procedure --------------------------------------------------------------------------

LRESULT webViewWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    auto* d = reinterpret_cast<WebViewImplWinPrivate*>(GetWindowLongPtr(window, GWL_USERDATA));
    // Null while CreateWindowEx is still running, before create() stores the pointer, and again
    // once closeView has cleared it.
    if (!d)
        return DefWindowProc(window, message, wParam, lParam);
    switch (message) {
    case WM_DESTROY:
        d->closeView();
        return 0;
    case WM_SIZE:
        d->updateGeometry();
        return 0;
    case WM_ACTIVATE:
        // Activation of the host window is passed on to the Qt window if that is already active or
        // the page is to take the focus.
        if (d->owner->isActiveWindow() || d->focusOnNavigation)
            d->owner->activateWindow();
        return 0;
    case WM_CLOSE:
        DestroyWindow(window);
        return 0;
    case WM_PARENTNOTIFY:
        // Presses in the page land in the engine's child windows, and this notice to the parent is
        // how the host window learns of them. The time stored here is what recentlyClicked
        // compares with.
        if (wParam == WM_LBUTTONDOWN)
            d->lastClickTime = QDateTime::fromMSecsSinceEpoch(webView2NowMs());
        return 0;
    default:
        return DefWindowProc(window, message, wParam, lParam);
    }
}

// --- the view ----------------------------------------------------------------------------------

WebViewImplWinPrivate::WebViewImplWinPrivate(WebViewImplWin* owner, int mode)
    : mode(mode)
    , owner(owner)
{
}

WebViewImplWinPrivate::~WebViewImplWinPrivate()
{
    closeView();
    if (eventsHandler) {
        // The runtime may keep the handler beyond this Release, so it is detached first: its
        // functions hold a plain pointer to this object.
        eventsHandler->detach();
        eventsHandler->Release();
        eventsHandler = nullptr;
    }
    releaseAndClear(environment);
    if (holder)
        holder->Release();
    holder = nullptr;
    // closeView locks foreground changes. The unlock runs a second later with the application as
    // context, because this object no longer exists by then.
    QTimer::singleShot(1000, QCoreApplication::instance(), [] { LockSetForegroundWindow(LSFW_UNLOCK); });
}

void WebViewImplWinPrivate::create()
{
    holder = WebViewImplWinStaticObject::instance();
    if (holder) {
        holder->AddRef();
        environment = holder->environment();
        if (environment)
            environment->AddRef();
    }
    auto* layout = new QVBoxLayout(owner);
    layout->setContentsMargins(0, 0, 0, 0);
    // The two filters serve eventFilter below: reparenting shows up on the parent widget,
    // activation of the program on the application object.
    if (owner->parentWidget())
        owner->parentWidget()->installEventFilter(this);
    qApp->installEventFilter(this);
    eventsHandler = new Webview2EventsHandler([this](const QUrl& url) { return filterNavigation(url); },
        [this](const QUrl& url) { onNewWindowRequested(url); },
        [this](ICoreWebView2* core) { addResourceFilters(core); },
        [this](ICoreWebView2WebResourceRequestedEventArgs* args) { onWebResourceRequested(args); });
    // The runtime may hold the handler longer than the view lives: one reference of our own until
    // the view goes.
    eventsHandler->AddRef();
    connect(eventsHandler, &Webview2EventsHandler::controllerInitialized, this,
        [this](ICoreWebView2Controller* c) { onControllerInitialized(c); });
    connect(eventsHandler, &Webview2EventsHandler::loadStarted, this, [this] { onLoadStarted(); });
    connect(eventsHandler, &Webview2EventsHandler::loadComplete, this,
        [this](LoadResult result, quint64 id) { onLoadComplete(result, id); });
    connect(eventsHandler, &Webview2EventsHandler::messageRecieved, this,
        [this](const std::string& message, const QUrl& source) { onMessageReceived(message, source); });
    connect(eventsHandler, &Webview2EventsHandler::urlChanged, this, [this](const QUrl& url) { onUrlChanged(url); });
    connect(eventsHandler, &Webview2EventsHandler::windowCloseRequested, owner, &IWebViewImpl::windowCloseRequested);
    // A top-level window at first; createContainer later gets a widget for it. The window class
    // must already be registered, or the handle is null and no controller is requested.
    hostWindow = CreateWindowEx(0, L"webview", L"", 0, CW_USEDEFAULT, CW_USEDEFAULT, owner->width(), owner->height(),
        nullptr, nullptr, GetModuleHandle(nullptr), nullptr);
    // Set before the controller is requested, so that messages the window receives from then on
    // reach this object.
    SetWindowLongPtr(hostWindow, GWL_USERDATA, reinterpret_cast<LONG_PTR>(this));
    if (environment && hostWindow)
        environment->CreateCoreWebView2Controller(hostWindow, eventsHandler);
}

void WebViewImplWinPrivate::onControllerInitialized(ICoreWebView2Controller* newController)
{
    // The view can be closed while the runtime is still creating the controller; then it is not
    // taken over.
    if (closed)
        return;
    controller = newController;
    controller->AddRef();
    // Decided once, with the value of focusOnNavigation at this moment: a later
    // setFocusOnNavigation neither adds nor removes this handler.
    if (!focusOnNavigation) {
        auto* focusHandler = new FocusChangedHandler;
        EventRegistrationToken token;
        focusHandler->AddRef();
        controller->add_GotFocus(focusHandler, &token);
        // The handler can outlive the view, so the action holds a guarded pointer.
        QPointer<WebViewImplWin> guard(owner);
        focusHandler->setAction([guard] {
            if (guard && guard->window())
                guard->window()->activateWindow();
        });
        focusHandler->Release();
    }
    controller->get_CoreWebView2(&coreWebView);
    // The flag is read when a page asks, so setGrantFeaturePermissions takes effect later too,
    // without registering again.
    auto* permissions = new PermissioHandler([this] { return grantFeaturePermissions; }, &isTrustedWebOrigin);
    EventRegistrationToken token;
    permissions->AddRef();
    coreWebView->add_PermissionRequested(permissions, &token);
    permissions->Release();
    ICoreWebView2_2* core2 = nullptr;
    if (SUCCEEDED(queryInterface(coreWebView, &core2))) {
        core2->add_DOMContentLoaded(eventsHandler, &token);
        core2->Release();
    }
    ICoreWebView2Controller3* controller3 = nullptr;
    if (SUCCEEDED(queryInterface(controller, &controller3))) {
        // Bounds are given in raw pixels, matching the client rectangle updateGeometry passes, and
        // the scale comes from dpiScaleFactor in place of the monitor detection switched off here.
        controller3->put_BoundsMode(COREWEBVIEW2_BOUNDS_MODE_USE_RAW_PIXELS);
        controller3->put_ShouldDetectMonitorScaleChanges(0);
        controller3->put_RasterizationScale(helpers::dpiScaleFactor());
        controller3->Release();
    }
    ICoreWebView2Controller4* controller4 = nullptr;
    if (SUCCEEDED(queryInterface(controller, &controller4))) {
        controller4->put_AllowExternalDrop(0);
        controller4->Release();
    }
    applySettings();
    // Gives pages window.external.invoke, which posts a message that arrives as messageRecieved.
    // It is added before load, so that the first document has it too.
    addDocumentCreatedScript("window.external={invoke:s=>window.chrome.webview.postMessage(s)}");
    updateMemoryUsageTarget();
    createContainer();
    if (backgroundColor.isValid())
        applyBackgroundColor(backgroundColor);
    // Only the bridge stubs become document-created scripts; scripts asked for once run once, after
    // the first navigation has loaded.
    const QVector<std::string> documentScripts = pendingDocumentScripts;
    pendingDocumentScripts.clear();
    for (const std::string& script : documentScripts)
        addDocumentCreatedScript(script);
    if (!url.isEmpty())
        load(url);
}

// Settings a runtime may lack sit behind newer interfaces: where queryInterface fails, that one
// keeps its default and the rest still apply. This runs before the first load, so the first
// request already carries the user agent.
void WebViewImplWinPrivate::applySettings()
{
    ICoreWebView2Settings* settings = nullptr;
    if (FAILED(coreWebView->get_Settings(&settings)) || !settings)
        return;
    settings->put_AreDefaultContextMenusEnabled(0);
    settings->put_AreDefaultScriptDialogsEnabled(0);
    settings->put_IsBuiltInErrorPageEnabled(1);
    settings->put_IsStatusBarEnabled(0);
    settings->put_IsZoomControlEnabled(0);
    ICoreWebView2Settings2* settings2 = nullptr;
    if (SUCCEEDED(queryInterface(settings, &settings2))) {
        const PageServices services = programPageServices();
        const std::wstring agent = toWide(services.userAgent ? services.userAgent() : QString());
        settings2->put_UserAgent(agent.c_str());
        settings2->Release();
    }
    ICoreWebView2Settings8* settings8 = nullptr;
    if (SUCCEEDED(queryInterface(settings, &settings8))) {
        settings8->put_IsReputationCheckingRequired(0);
        settings8->Release();
    }
    settings->Release();
    ICoreWebView2_13* core13 = nullptr;
    if (SUCCEEDED(queryInterface(coreWebView, &core13))) {
        ICoreWebView2Profile* profile = nullptr;
        if (SUCCEEDED(core13->get_Profile(&profile)) && profile) {
            ICoreWebView2Profile3* profile3 = nullptr;
            if (SUCCEEDED(queryInterface(profile, &profile3))) {
                profile3->put_PreferredTrackingPreventionLevel(COREWEBVIEW2_TRACKING_PREVENTION_LEVEL_NONE);
                profile3->Release();
            }
            profile->Release();
        }
        core13->Release();
    }
}

void WebViewImplWinPrivate::createContainer()
{
    container = containerFor(hostWindow);
    if (!container)
        return;
    container->resize(owner->size());
    // Mode 0 puts the page straight into the layout. Other modes wrap it in a StateWidget with a
    // spinner, and container and controller start hidden until onLoadComplete shows them.
    if (mode == 0) {
        owner->layout()->addWidget(container);
        return;
    }
    notifier = new helpers::ILoadNotifier();
    auto* spinner = new diduda::Spinner(Qt::Horizontal, QColor(QStringLiteral("#949494")),
        QColor(QStringLiteral("#f2f2f2")), owner);
    spinner->setObjectName(QStringLiteral("WebViewLoaderSpinner"));
    stateWidget = new StateWidget(notifier, spinner, container, owner);
    stateWidget->setMinimumHeight(1);
    owner->layout()->addWidget(stateWidget);
    emit notifier->loading();
    container->hide();
    if (controller)
        controller->put_IsVisible(0);
    connect(owner, &IWebViewImpl::loadComplete, notifier, &helpers::ILoadNotifier::loaded);
    // The notifier is the context, so the connection goes together with the pointer it captured
    // when closeView deletes the notifier.
    connect(owner, &IWebViewImpl::loadFailed, notifier, [n = notifier] { emit n->error(-1); });
}

void WebViewImplWinPrivate::load(const QUrl& requested)
{
    // Stored before the check for a page: this is how an address given too early is kept until
    // onControllerInitialized loads it.
    url = QUrl(requested.toString(QUrl::FullyEncoded));
    if (!coreWebView)
        return;
    emit owner->urlChanged(requested);
    if (requested.scheme() == QLatin1String("qrc")) {
        // Only the leading "qrc:" goes; the compiled-in page is UTF-8.
        QString path = requested.toString();
        // Three characters go and the colon stays, since a path starting with a colon is how QFile
        // finds compiled-in files: qrc:/web/start.html becomes :/web/start.html. A file that does
        // not open gives an empty page.
        path.remove(0, 3);
        QFile file(path);
        QString text;
        if (file.open(QIODevice::ReadOnly))
            text = QString::fromUtf8(file.readAll());
        const std::wstring html = toWide(text);
        coreWebView->NavigateToString(html.c_str());
        url = requested;
        emit owner->urlChanged(requested);
        return;
    }
    // Tells filterNavigation that the next navigation to this address is the client's, even right
    // after a press in the page.
    clientNavigation = url;
    const std::wstring address = toWide(requested.toString());
    coreWebView->Navigate(address.c_str());
}

bool WebViewImplWinPrivate::recentlyClicked() const
{
    // With a press at 10000 ms, 10499 still counts as recent and 10500 does not. The time is
    // invalid until the first press.
    return lastClickTime.isValid() && lastClickTime.msecsTo(QDateTime::fromMSecsSinceEpoch(webView2NowMs())) < 500;
}

UrlFuncResult WebViewImplWinPrivate::filterNavigation(const QUrl& target)
{
    // The runtime names no link or form here: the first navigation after a press inside the page
    // counts as the user's, unless the client asked for it.
    const bool byClient = !clientNavigation.isEmpty() && target == clientNavigation;
    // Used up by one match, so a later navigation to the same address can count as the user's.
    if (byClient)
        clientNavigation = QUrl();
    // One press vouches for one navigation. A press at 1000 ms makes a navigation at 1100 the
    // user's; another at 1200 finds clickOfLastNavigation equal to the press and is not.
    const bool userLink = !byClient && recentlyClicked() && clickOfLastNavigation != lastClickTime;
    clickOfLastNavigation = lastClickTime;
    UrlFuncResult result = UrlFuncResult::Proceed;
    // Addresses of this scheme go to the program as links and are not navigated to, clicked or
    // not.
    if (target.scheme() == QLatin1String("brevont")) {
        emitLinkClicked(target);
        result = UrlFuncResult::Cancel;
    } else if (linkPolicy == 1 && recentlyClicked()) {
        emitLinkClicked(target);
        result = UrlFuncResult::Cancel;
    } else if (userLink && bridgeObject && openLinkOfOtherOriginInBrowser(target)) {
        result = UrlFuncResult::Cancel;
    }
    // onLoadComplete acts on state 1 alone, so a cancelled navigation must not set it.
    if (result == UrlFuncResult::Proceed)
        loadState = 1;
    return result;
}

void WebViewImplWinPrivate::onNewWindowRequested(const QUrl& target)
{
    // A window requested without a recent press, such as one from a script's timer, is dropped:
    // the runtime is told it was handled.
    if (recentlyClicked())
        emitLinkClicked(target);
}

void WebViewImplWinPrivate::emitLinkClicked(const QUrl& target)
{
    const qint64 now = webView2NowMs();
    // Two paths lead here, filterNavigation and onNewWindowRequested. The same address again
    // within 500 ms is dropped: emitted at 1000, it is ignored at 1499 and emitted again at 1500.
    if (target == lastLinkUrl && now - lastLinkTime < 500)
        return;
    lastLinkUrl = target;
    lastLinkTime = now;
    emit owner->linkClicked(target);
}

void WebViewImplWinPrivate::onLoadStarted()
{
    if (container) {
        // Hidden until onLoadComplete shows it again, which it does for a cancelled load too.
        container->hide();
        if (controller)
            controller->put_IsVisible(0);
    }
    if (notifier)
        emit notifier->loading();
}

void WebViewImplWinPrivate::onLoadComplete(LoadResult result, quint64)
{
    // A good load is reported twice, by DOMContentLoaded and by NavigationCompleted; the first
    // moves the state on from 1 and the second stops here.
    if (loadState != 1)
        return;
    if (result == LoadResult::Ok) {
        loadState = 2;
        emit owner->loadComplete();
        // The stubs come before the waiting scripts, which may call the bridge.
        if (bridgeObject)
            defineBridgeStubs();
        runPendingScripts();
    } else if (result == LoadResult::Failed) {
        loadState = 3;
        emit owner->loadFailed();
    }
    if (container) {
        UpdateWindow(hostWindow);
        if (controller) {
            controller->put_IsVisible(1);
            if (focusOnNavigation)
                controller->MoveFocus(COREWEBVIEW2_MOVE_FOCUS_REASON_PROGRAMMATIC);
        }
        container->show();
    }
}

void WebViewImplWinPrivate::onUrlChanged(const QUrl& changed)
{
    url = changed;
    emit owner->urlChanged(changed);
}

void WebViewImplWinPrivate::updateGeometry()
{
    if (container)
        container->resize(owner->size());
    if (controller) {
        RECT bounds;
        GetClientRect(hostWindow, &bounds);
        controller->put_Bounds(bounds);
    }
    if (stateWidget)
        stateWidget->resize(owner->size());
}

void WebViewImplWinPrivate::applyBackgroundColor(const QColor& color)
{
    ICoreWebView2Controller2* controller2 = nullptr;
    if (controller && SUCCEEDED(queryInterface(controller, &controller2))) {
        COREWEBVIEW2_COLOR value;
        value.A = BYTE(color.alpha());
        value.R = BYTE(color.red());
        value.G = BYTE(color.green());
        value.B = BYTE(color.blue());
        controller2->put_DefaultBackgroundColor(value);
        controller2->Release();
    }
    if (stateWidget)
        stateWidget->setColor(color);
}

void WebViewImplWinPrivate::updateMemoryUsageTarget()
{
    ICoreWebView2_19* core19 = nullptr;
    if (!coreWebView || FAILED(queryInterface(coreWebView, &core19)))
        return;
    // While the program is in the background the runtime is asked to use less memory; eventFilter
    // calls this again when the program becomes active.
    core19->put_MemoryUsageTargetLevel(QGuiApplication::applicationState() == Qt::ApplicationActive
            ? COREWEBVIEW2_MEMORY_USAGE_TARGET_LEVEL_NORMAL
            : COREWEBVIEW2_MEMORY_USAGE_TARGET_LEVEL_LOW);
    core19->Release();
}

bool WebViewImplWinPrivate::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == owner->parentWidget() && event->type() == QEvent::ParentChange) {
        // Put off to the event loop, so the check sees which window is active after the move has
        // finished.
        QTimer::singleShot(0, this, [this] {
            if (container && container->isActiveWindow())
                owner->window()->activateWindow();
        });
    } else if (watched == qApp
        && (event->type() == QEvent::ApplicationActivate || event->type() == QEvent::ApplicationDeactivate)) {
        updateMemoryUsageTarget();
    }
    return QObject::eventFilter(watched, event);
}

void WebViewImplWinPrivate::closeView()
{
    // Reached from the destructor and from WM_DESTROY; whichever comes first does the work.
    if (closed)
        return;
    closed = true;
    loadState = 0;
    url = QUrl();
    urlSource.reset();
    // A caller waiting for a result hears that none comes.
    QVector<std::function<void(const QVariant&)>> waiting;
    for (const PendingScript& pending : qAsConst(pendingRunScripts)) {
        if (pending.callback)
            waiting.append(pending.callback);
    }
    if (!waiting.isEmpty()) {
        // The callbacks are copied and run from the event loop with the application as context:
        // this object may be destroyed by then, and no callback runs in the middle of closing.
        QTimer::singleShot(0, QCoreApplication::instance(), [waiting] {
            for (const auto& callback : waiting)
                callback(QVariant());
        });
    }
    pendingRunScripts.clear();
    pendingDocumentScripts.clear();
    if (container) {
        container->close();
        container->deleteLater();
        container = nullptr;
    }
    // The controller is closed while its host window still exists; the references go after the
    // window.
    if (controller)
        controller->Close();
    LockSetForegroundWindow(LSFW_LOCK);
    if (hostWindow) {
        // The window procedure must not come back here while the window goes.
        SetWindowLongPtr(hostWindow, GWL_USERDATA, 0);
        DestroyWindow(hostWindow);
        hostWindow = nullptr;
    }
    releaseAndClear(controller);
    releaseAndClear(coreWebView);
    if (stateWidget) {
        notifier->deleteLater();
        stateWidget->deleteLater();
        notifier = nullptr;
        stateWidget = nullptr;
    }
}

WebViewImplWin::WebViewImplWin(QWidget* parent, int mode)
    : IWebViewImpl(parent)
    , d(new WebViewImplWinPrivate(this, mode))
{
    // Called once d is set, because events during the creation can reach overrides such as
    // resizeEvent, which use d.
    d->create();
}

WebViewImplWin::~WebViewImplWin()
{
    // closeView works on child widgets, so the private part must go before the base class destroys
    // them.
    delete d;
}

void WebViewImplWin::setUrlSource(std::shared_ptr<IUrl> source)
{
    // Kept so that reload can ask it for the address anew. A null source drops the old one and
    // leaves the current page.
    d->urlSource = std::move(source);
    if (d->urlSource)
        d->load(d->urlSource->url());
}

void WebViewImplWin::load(const QUrl& url)
{
    d->load(url);
}

void WebViewImplWin::setHtml(const QString& html)
{
    // Nothing is kept for a page that does not exist yet.
    if (!d->coreWebView)
        return;
    const std::wstring text = toWide(html);
    d->coreWebView->NavigateToString(text.c_str());
}

void WebViewImplWin::runJavaScriptWithResult(const QString& script, std::function<void(const QVariant&)> callback)
{
    d->executeScript(script.toStdString(), std::move(callback));
}

void WebViewImplWin::runJavaScript(const QString& script)
{
    d->executeScript(script.toStdString());
}

void WebViewImplWin::reload()
{
    if (d->urlSource) {
        d->load(d->urlSource->url());
    } else if (!d->url.isEmpty() && d->coreWebView) {
        // Marks the reload as the client's, so that one soon after a press is not taken for a
        // clicked link.
        d->clientNavigation = d->url;
        d->coreWebView->Reload();
    }
}

void WebViewImplWin::addUserScript(const QVector<QPair<QString, QString>>&, const QString&)
{
}

void WebViewImplWin::setBridgeObject(core::web::js::BaseBridge* bridge, const QString& name)
{
    d->installBridgeObject(bridge, name);
}

QUrl WebViewImplWin::url() const
{
    return d->url;
}

void WebViewImplWin::setFocusOnNavigation(bool enabled)
{
    d->focusOnNavigation = enabled;
}

void WebViewImplWin::copy()
{
}

void WebViewImplWin::setBackgroundColor(const QColor& color)
{
    // Stored in any case; onControllerInitialized applies it when the controller comes later.
    d->backgroundColor = color;
    if (d->controller)
        d->applyBackgroundColor(color);
}

void WebViewImplWin::setGrantFeaturePermissions(bool grant)
{
    d->grantFeaturePermissions = grant;
}

void WebViewImplWin::setLinkPolicy(const int& policy)
{
    d->linkPolicy = policy;
}

void WebViewImplWin::setAllowWindowsBeforeLoad(bool)
{
}

void WebViewImplWin::setNoReloadOnLanguageChange(bool on)
{
    d->noReloadOnLanguageChange = on ? 1 : 0;
}

void WebViewImplWin::back()
{
    if (d->coreWebView)
        d->coreWebView->GoBack();
}

void WebViewImplWin::showDevTools()
{
    if (d->coreWebView)
        d->coreWebView->OpenDevToolsWindow();
}

int WebViewImplWin::loadState() const
{
    return d->loadState;
}

void* WebViewImplWin::hostWindow() const
{
    return d->hostWindow;
}

QWidget* WebViewImplWin::stateWidget() const
{
    return d->stateWidget;
}

QWidget* WebViewImplWin::container() const
{
    return d->container;
}

void WebViewImplWin::resizeEvent(QResizeEvent* event)
{
    // The layout does not know the controller, whose bounds have to be set separately.
    d->updateGeometry();
    IWebViewImpl::resizeEvent(event);
}

void WebViewImplWin::showEvent(QShowEvent* event)
{
    if (d->focusOnNavigation && d->controller)
        d->controller->MoveFocus(COREWEBVIEW2_MOVE_FOCUS_REASON_PROGRAMMATIC);
    IWebViewImpl::showEvent(event);
}

void WebViewImplWin::changeEvent(QEvent* event)
{
    // With a urlSource the reload asks for the address again, so a source that puts the language
    // in it leads to the page in the new one.
    if (event->type() == QEvent::LanguageChange && !d->noReloadOnLanguageChange)
        reload();
}

IWebViewImpl::~IWebViewImpl() = default;

// An empty default: a back end without such a feature needs no override. The same holds for the
// ones below.
void IWebViewImpl::setNoReloadOnLanguageChange(bool)
{
}

void IWebViewImpl::setHistoryNavigationEnabled(bool)
{
}

void IWebViewImpl::back()
{
}

void IWebViewImpl::showDevTools()
{
}

void IWebViewImpl::setZoomFactor(double)
{
}

} // namespace ui::widgets::web
