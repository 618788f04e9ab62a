/*
 * Declares the state one WebView2-backed view keeps and the COM objects through which the runtime
 * calls back into it. Webview2EventsHandler takes nine callback interfaces in one object and
 * passes events on as signals, or through four callables where the view has to act during the
 * call. Permission requests, focus changes and script results have handlers of their own. The
 * handlers count their own references, starting from zero, so whoever keeps one must hold a
 * reference. The controller arrives by callback, so WebViewImplWinPrivate queues scripts asked for
 * before then.
 */
#pragma once

#include "ui/web/webview2/WebViewImplWin.h"

#include "platform/webview2/WebView2Api.h"

#include <QDateTime>
#include <QObject>
#include <QPointer>

#include <atomic>
#include <string>

namespace ui::helpers {
class ILoadNotifier;
} // namespace ui::helpers

namespace ui::widgets {
class StateWidget;
} // namespace ui::widgets

namespace ui::widgets::web {

namespace wv2 = brevont::platform::webview2;

enum class LoadResult : int { Ok = 0, Canceled = 1, Failed = 2 };
// Returned by the navigation filter, so the verdict is known before the runtime's
// navigation-starting call returns.
enum class UrlFuncResult : int { Proceed = 0, Cancel = 1 };

// A free function because Win32 stores a plain function pointer; per-view state has to be found
// from the window handle.
wv2::LRESULT webViewWindowProc(wv2::HWND window, wv2::UINT message, wv2::WPARAM wParam, wv2::LPARAM lParam);

class WebViewImplWinStaticObject;

// The runtime's callbacks of one view, turned into signals (direct connections, GUI thread).
class Webview2EventsHandler : public QObject,
                              public wv2::ICoreWebView2CreateCoreWebView2ControllerCompletedHandler,
                              public wv2::ICoreWebView2WebMessageReceivedEventHandler,
                              public wv2::ICoreWebView2NavigationStartingEventHandler,
                              public wv2::ICoreWebView2NavigationCompletedEventHandler,
                              public wv2::ICoreWebView2WindowCloseRequestedEventHandler,
                              public wv2::ICoreWebView2NewWindowRequestedEventHandler,
                              public wv2::ICoreWebView2WebResourceRequestedEventHandler,
                              public wv2::ICoreWebView2SourceChangedEventHandler,
                              public wv2::ICoreWebView2DOMContentLoadedEventHandler
{
    Q_OBJECT

public:
    // The callables have the signatures of filterNavigation, onNewWindowRequested,
    // addResourceFilters and onWebResourceRequested in WebViewImplWinPrivate.
    Webview2EventsHandler(std::function<UrlFuncResult(const QUrl&)> navigationFilter,
        std::function<void(const QUrl&)> newWindowHandler, std::function<void(wv2::ICoreWebView2*)> addFilters,
        std::function<void(wv2::ICoreWebView2WebResourceRequestedEventArgs*)> resourceHandler);

    // QObject is the first base, so the address of the whole object is not that of an interface.
    // What goes into `object` must be cast to the requested base first, since void** carries no
    // type to adjust it later.
    wv2::HRESULT QueryInterface(wv2::REFIID riid, void** object) override;
    wv2::ULONG AddRef() override;
    wv2::ULONG Release() override;

    // The overloads are told apart by their argument types. Here a failed `result` comes without a
    // usable controller.
    wv2::HRESULT Invoke(wv2::HRESULT result, wv2::ICoreWebView2Controller* controller) override;
    wv2::HRESULT Invoke(wv2::ICoreWebView2* sender, wv2::ICoreWebView2WebMessageReceivedEventArgs* args) override;
    // Cancelling has to happen on `args` before this returns; afterwards the navigation goes
    // ahead.
    wv2::HRESULT Invoke(wv2::ICoreWebView2* sender, wv2::ICoreWebView2NavigationStartingEventArgs* args) override;
    wv2::HRESULT Invoke(wv2::ICoreWebView2* sender, wv2::ICoreWebView2NavigationCompletedEventArgs* args) override;
    wv2::HRESULT Invoke(wv2::ICoreWebView2* sender, wv2::IUnknown* args) override;
    // Unless the arguments are marked as handled, the runtime opens a popup window of its own.
    wv2::HRESULT Invoke(wv2::ICoreWebView2* sender, wv2::ICoreWebView2NewWindowRequestedEventArgs* args) override;
    // The response must be set before returning, or a deferral taken; otherwise the runtime loads
    // the address itself.
    wv2::HRESULT Invoke(wv2::ICoreWebView2* sender, wv2::ICoreWebView2WebResourceRequestedEventArgs* args) override;
    wv2::HRESULT Invoke(wv2::ICoreWebView2* sender, wv2::ICoreWebView2SourceChangedEventArgs* args) override;
    wv2::HRESULT Invoke(wv2::ICoreWebView2* sender, wv2::ICoreWebView2DOMContentLoadedEventArgs* args) override;

    // The view went: the runtime may still call, but nobody listens.
    void detach();

signals:
    void loadStarted();
    // The types are spelled with their full namespaces because moc records signal parameters as
    // text.
    void loadComplete(ui::widgets::web::LoadResult result, quint64 navigationId);
    // The message's text and the document that sent it.
    void messageRecieved(std::string message, QUrl source);
    void controllerInitialized(brevont::platform::webview2::ICoreWebView2Controller* controller);
    void windowCloseRequested();
    void urlChanged(QUrl url);

private:
    // Private so that lifetime goes through Release. It doesn't stop deletion through QObject: a
    // parent or deleteLater would destroy the handler whatever its count says.
    ~Webview2EventsHandler() override;
    // Starts at 0, unlike the holder's count of 1: the creator has no reference until it calls
    // AddRef, and a Release before that would wrap the unsigned count.
    std::atomic<wv2::ULONG> count_{0};
    std::function<UrlFuncResult(const QUrl&)> navigationFilter_;
    std::function<void(const QUrl&)> newWindowHandler_;
    std::function<void(wv2::ICoreWebView2*)> addFilters_;
    std::function<void(wv2::ICoreWebView2WebResourceRequestedEventArgs*)> resourceHandler_;
    bool detached_ = false;
};

// Kept apart from the events handler with a count of its own. It stores its callables by value, so
// whatever they capture must stay valid as long as the runtime holds a reference.
class PermissioHandler : public wv2::ICoreWebView2PermissionRequestedEventHandler
{
public:
    // `predicate` is the grant flag; `originAllowed` the requesting document's origin check.
    PermissioHandler(std::function<bool()> predicate, std::function<bool(const QUrl&)> originAllowed);
    wv2::HRESULT QueryInterface(wv2::REFIID riid, void** object) override;
    wv2::ULONG AddRef() override;
    wv2::ULONG Release() override;
    wv2::HRESULT Invoke(wv2::ICoreWebView2* sender, wv2::ICoreWebView2PermissionRequestedEventArgs* args) override;

private:
    ~PermissioHandler() = default;
    std::atomic<wv2::ULONG> count_{0};
    // A callable rather than a bool, so a flag changed after construction can be seen at the next
    // request.
    std::function<bool()> predicate_;
    std::function<bool(const QUrl&)> originAllowed_;
};

class FocusChangedHandler : public wv2::ICoreWebView2FocusChangedEventHandler
{
public:
    FocusChangedHandler() = default;
    wv2::HRESULT QueryInterface(wv2::REFIID riid, void** object) override;
    wv2::ULONG AddRef() override;
    wv2::ULONG Release() override;
    wv2::HRESULT Invoke(wv2::ICoreWebView2Controller* sender, wv2::IUnknown* args) override;
    // Runs at once when the page had the focus before.
    void setAction(std::function<void()> action);

private:
    ~FocusChangedHandler() = default;
    std::atomic<wv2::ULONG> count_{0};
    // Remembers a focus event that came before an action was set, so setAction can tell that it is
    // already due.
    bool fired_ = false;
    std::function<void()> action_;
};

class EvalJavaScriptHandler : public wv2::ICoreWebView2ExecuteScriptCompletedHandler
{
public:
    // `resultJson` is JSON, not the bare value: a script yielding the string ok delivers it with
    // its double quotes, and undefined arrives as null. The handler pointer tells a shared
    // callback which evaluation has finished.
    explicit EvalJavaScriptHandler(std::function<void(const std::wstring& resultJson, EvalJavaScriptHandler*)> done);
    wv2::HRESULT QueryInterface(wv2::REFIID riid, void** object) override;
    wv2::ULONG AddRef() override;
    wv2::ULONG Release() override;
    // The text belongs to the runtime and is valid during the call, so it has to be copied to be
    // kept.
    wv2::HRESULT Invoke(wv2::HRESULT result, wv2::LPCWSTR resultAsJson) override;

private:
    ~EvalJavaScriptHandler() = default;
    std::atomic<wv2::ULONG> count_{0};
    std::function<void(const std::wstring&, EvalJavaScriptHandler*)> done_;
};

// A script kept while the view has no core web view, with the callback that waits for its result.
struct PendingScript
{
    std::string script;
    // May be empty, as executeScript's default is; calling an empty std::function throws, so test
    // it first.
    std::function<void(const QVariant&)> callback;
};

// Has no Q_OBJECT, so it declares no signals or slots, but it can still be the context of functor
// connections and an event filter.
class WebViewImplWinPrivate : public QObject
{
public:
    WebViewImplWinPrivate(WebViewImplWin* owner, int mode);
    ~WebViewImplWinPrivate() override;

    void create();
    void onControllerInitialized(wv2::ICoreWebView2Controller* controller);
    void applySettings();
    void createContainer();
    void load(const QUrl& url);
    UrlFuncResult filterNavigation(const QUrl& url);
    void onNewWindowRequested(const QUrl& url);
    void emitLinkClicked(const QUrl& url);
    void onLoadStarted();
    void onLoadComplete(LoadResult result, quint64 navigationId);
    void onUrlChanged(const QUrl& url);
    void updateGeometry();
    void applyBackgroundColor(const QColor& color);
    void updateMemoryUsageTarget();
    void closeView();
    bool recentlyClicked() const;
    bool eventFilter(QObject* watched, QEvent* event) override;

    // The script bridge.
    void addDocumentCreatedScript(const std::string& script);
    // The result comes later through `callback`, since the runtime runs scripts asynchronously.
    void executeScript(const std::string& script, std::function<void(const QVariant&)> callback = {});
    void installBridgeObject(core::web::js::BaseBridge* bridge, const QString& name);
    void defineBridgeStubs();
    void onMessageReceived(const std::string& message, const QUrl& source);
    void answerRequest(const QString& id, const QString& verb, const QString& result);
    void runPendingScripts();

    // Custom schemes.
    void addResourceFilters(wv2::ICoreWebView2* coreWebView);
    void onWebResourceRequested(wv2::ICoreWebView2WebResourceRequestedEventArgs* args);

    int mode = 0;
    QWidget* container = nullptr;
    Webview2EventsHandler* eventsHandler = nullptr;
    // Null until the controller has been delivered, so code reachable before that must check it.
    wv2::ICoreWebView2* coreWebView = nullptr;
    wv2::ICoreWebView2Controller* controller = nullptr;
    int loadState = 0;
    helpers::ILoadNotifier* notifier = nullptr;
    StateWidget* stateWidget = nullptr;
    // Turns null by itself when the bridge is deleted elsewhere.
    QPointer<core::web::js::BaseBridge> bridgeObject;
    QString bridgeName;
    QUrl url;
    std::shared_ptr<IUrl> urlSource;
    wv2::HWND hostWindow = nullptr;
    // Text without a callback, unlike pendingRunScripts, whose entries may have someone waiting
    // for a result.
    QVector<std::string> pendingDocumentScripts;
    QVector<PendingScript> pendingRunScripts;
    bool focusOnNavigation = true;
    bool grantFeaturePermissions = false;
    QColor backgroundColor;
    int noReloadOnLanguageChange = 0;
    QUrl lastLinkUrl;
    qint64 lastLinkTime = 0;
    int linkPolicy = 0;
    WebViewImplWin* owner = nullptr;
    // Invalid until set. QDateTime::msecsTo returns 0 for an invalid time, which would read as a
    // click just now, so check validity before measuring.
    QDateTime lastClickTime;
    // The press the last navigation started after: one press is one user's link.
    QDateTime clickOfLastNavigation;
    // The address the client itself asked for last, until its navigation starts.
    QUrl clientNavigation;
    // The environment this view was made in (one reference), and the holder (one reference).
    wv2::ICoreWebView2Environment* environment = nullptr;
    WebViewImplWinStaticObject* holder = nullptr;
    bool closed = false;
};

} // namespace ui::widgets::web
