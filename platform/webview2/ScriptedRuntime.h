#pragma once

// A WebView2 runtime that renders nothing: the tests' stand-in behind the loader. It hands out
// environments, controllers and core web views over the interfaces of WebView2Api.h, records what
// the client asks of them, and lets a test raise the runtime's events (navigations, messages,
// resource requests, permissions, focus) and answer scripts. Completions arrive on a later pass of
// the event loop, never inside the call that started them, as the real runtime's do.

#include "platform/webview2/WebView2Api.h"

#include <QByteArray>
#include <QColor>
#include <QPair>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QVector>

#include <atomic>
#include <functional>

namespace brevont::platform::webview2 {

class ScriptedEnvironment;
class ScriptedWebView;

// One intercepted resource request, as the test raised it.
class ScriptedResourceRequest : public ICoreWebView2WebResourceRequestedEventArgs
{
public:
    explicit ScriptedResourceRequest(const QString& uri);

    HRESULT QueryInterface(REFIID riid, void** object) override;
    ULONG AddRef() override;
    ULONG Release() override;
    HRESULT get_Request(ICoreWebView2WebResourceRequest** request) override;
    HRESULT get_Response(ICoreWebView2WebResourceResponse** response) override;
    HRESULT put_Response(ICoreWebView2WebResourceResponse* response) override;
    HRESULT GetDeferral(ICoreWebView2Deferral** deferral) override;

    QString uri() const { return uri_; }
    bool deferred() const { return deferrals_ > 0; }
    bool completed() const { return completed_; }
    bool answered() const { return response_ != nullptr; }
    int status() const;
    QString reason() const;
    QString headers() const;
    // The response's content, read through its stream from the start in small chunks.
    QByteArray body() const;

private:
    friend class ScriptedDeferral;
    ~ScriptedResourceRequest();
    std::atomic<ULONG> count_{1};
    QString uri_;
    int deferrals_ = 0;
    bool completed_ = false;
    ICoreWebView2WebResourceResponse* response_ = nullptr;
};

struct ScriptedSettings
{
    int contextMenus = -1;
    int scriptDialogs = -1;
    int builtInErrorPage = -1;
    int statusBar = -1;
    int zoomControl = -1;
    int reputationChecking = -1;
    QString userAgent;
    int trackingPrevention = -1;
    // The order the settings were put in.
    QStringList order;
};

struct ScriptedFilter
{
    QString uri;
    // -1 for the plain form without request source kinds.
    qint64 sourceKinds = -1;
};

// A controller and its core web view in one object (one reference count, two faces).
class ScriptedWebView : public ICoreWebView2Controller4, public ICoreWebView2_22
{
public:
    ScriptedWebView(ScriptedEnvironment* environment, HWND host, bool newerInterfaces);

    HRESULT QueryInterface(REFIID riid, void** object) override;
    ULONG AddRef() override;
    ULONG Release() override;

    // Controller.
    HRESULT get_CoreWebView2(ICoreWebView2** coreWebView) override;
    HRESULT add_GotFocus(ICoreWebView2FocusChangedEventHandler* handler, EventRegistrationToken* token) override;
    HRESULT put_IsVisible(BOOL visible) override;
    HRESULT MoveFocus(COREWEBVIEW2_MOVE_FOCUS_REASON reason) override;
    HRESULT put_Bounds(RECT bounds) override;
    HRESULT Close() override;
    HRESULT put_DefaultBackgroundColor(COREWEBVIEW2_COLOR color) override;
    HRESULT put_BoundsMode(COREWEBVIEW2_BOUNDS_MODE mode) override;
    HRESULT put_ShouldDetectMonitorScaleChanges(BOOL detect) override;
    HRESULT put_RasterizationScale(double scale) override;
    HRESULT put_AllowExternalDrop(BOOL allow) override;

    // Core web view.
    HRESULT add_WebMessageReceived(ICoreWebView2WebMessageReceivedEventHandler* handler,
        EventRegistrationToken* token) override;
    HRESULT add_NavigationStarting(ICoreWebView2NavigationStartingEventHandler* handler,
        EventRegistrationToken* token) override;
    HRESULT add_NavigationCompleted(ICoreWebView2NavigationCompletedEventHandler* handler,
        EventRegistrationToken* token) override;
    HRESULT add_WindowCloseRequested(ICoreWebView2WindowCloseRequestedEventHandler* handler,
        EventRegistrationToken* token) override;
    HRESULT add_NewWindowRequested(ICoreWebView2NewWindowRequestedEventHandler* handler,
        EventRegistrationToken* token) override;
    HRESULT add_WebResourceRequested(ICoreWebView2WebResourceRequestedEventHandler* handler,
        EventRegistrationToken* token) override;
    HRESULT add_SourceChanged(ICoreWebView2SourceChangedEventHandler* handler, EventRegistrationToken* token) override;
    HRESULT add_PermissionRequested(ICoreWebView2PermissionRequestedEventHandler* handler,
        EventRegistrationToken* token) override;
    HRESULT add_DOMContentLoaded(ICoreWebView2DOMContentLoadedEventHandler* handler,
        EventRegistrationToken* token) override;
    HRESULT AddWebResourceRequestedFilter(LPCWSTR uri, COREWEBVIEW2_WEB_RESOURCE_CONTEXT context) override;
    HRESULT AddWebResourceRequestedFilterWithRequestSourceKinds(LPCWSTR uri, COREWEBVIEW2_WEB_RESOURCE_CONTEXT context,
        COREWEBVIEW2_WEB_RESOURCE_REQUEST_SOURCE_KINDS kinds) override;
    HRESULT get_Settings(ICoreWebView2Settings** settings) override;
    HRESULT get_Profile(ICoreWebView2Profile** profile) override;
    HRESULT put_MemoryUsageTargetLevel(COREWEBVIEW2_MEMORY_USAGE_TARGET_LEVEL level) override;
    HRESULT AddScriptToExecuteOnDocumentCreated(LPCWSTR script,
        ICoreWebView2AddScriptToExecuteOnDocumentCreatedCompletedHandler* handler) override;
    HRESULT ExecuteScript(LPCWSTR script, ICoreWebView2ExecuteScriptCompletedHandler* handler) override;
    HRESULT Navigate(LPCWSTR uri) override;
    HRESULT NavigateToString(LPCWSTR html) override;
    HRESULT Reload() override;
    HRESULT GoBack() override;
    HRESULT OpenDevToolsWindow() override;
    HRESULT get_Source(LPWSTR* uri) override;
    HRESULT PostWebMessageAsString(LPCWSTR message) override;

    // --- what the client asked -------------------------------------------------------------
    HWND host() const { return host_; }
    bool closed() const { return closed_; }
    QStringList navigations() const { return navigations_; }
    QStringList htmlNavigations() const { return html_; }
    int reloads() const { return reloads_; }
    int goBacks() const { return goBacks_; }
    int devToolsOpened() const { return devTools_; }
    QStringList documentScripts() const { return documentScripts_; }
    // Every script run, in order, and whether it came with a completion handler.
    QStringList executedScripts() const { return executed_; }
    QVector<bool> executedWithHandler() const { return executedWithHandler_; }
    QStringList postedMessages() const { return posted_; }
    QVector<ScriptedFilter> filters() const { return filters_; }
    const ScriptedSettings& settings() const { return settings_; }
    QVector<int> memoryTargets() const { return memoryTargets_; }
    int visible() const { return visible_; }
    int focusMoves() const { return focusMoves_; }
    RECT bounds() const { return bounds_; }
    int boundsChanges() const { return boundsChanges_; }
    QColor backgroundColor() const { return background_; }
    int boundsMode() const { return boundsMode_; }
    int detectsScaleChanges() const { return detectScale_; }
    double rasterizationScale() const { return scale_; }
    int allowsExternalDrop() const { return externalDrop_; }
    int gotFocusHandlers() const { return focusHandlers_.size(); }
    // The registered handler counts per event, in registration order of their names.
    QStringList registrations() const { return registrations_; }

    // --- raising the runtime's events -------------------------------------------------------
    // NavigationStarting for a new navigation; true when the client let it go on. The id of the
    // navigation goes to `id`.
    bool startNavigation(const QString& uri, UINT64* id = nullptr);
    void completeNavigation(UINT64 id, COREWEBVIEW2_WEB_ERROR_STATUS status, bool success);
    void domContentLoaded(UINT64 id);
    // A whole successful navigation: starting, the new source, DOMContentLoaded, completion.
    bool loadPage(const QString& uri);
    void changeSource(const QString& uri);
    // A message from the document at `sourceUri`; `asString` false for a message that is not text.
    void sendWebMessage(const QString& text, const QString& sourceUri, bool asString = true);
    // Whether the client marked the request handled.
    bool requestNewWindow(const QString& uri);
    // A request through the filters; null when no filter matches. The caller releases it.
    ScriptedResourceRequest* requestResource(const QString& uri);
    COREWEBVIEW2_PERMISSION_STATE requestPermission(COREWEBVIEW2_PERMISSION_KIND kind, const QString& uri);
    void focusPage();
    void requestWindowClose();
    // A left press inside the page, as the host window hears of it.
    void pressInside();
    // Answers every script run with a handler that has not been answered, on a later pass.
    void setScriptAnswer(std::function<QString(const QString& script)> answer) { answer_ = std::move(answer); }

private:
    friend class ScriptedSettingsObject;
    friend class ScriptedProfileObject;
    ~ScriptedWebView();
    void releaseHandlers();
    template <class H> HRESULT addHandler(QVector<H*>& list, H* handler, EventRegistrationToken* token, const char* name);

    std::atomic<ULONG> count_{1};
    ScriptedEnvironment* environment_;
    HWND host_;
    bool newer_;
    bool closed_ = false;
    QString source_;
    UINT64 nextNavigation_ = 1;
    QStringList navigations_, html_, documentScripts_, executed_, posted_, registrations_;
    QVector<bool> executedWithHandler_;
    QVector<ScriptedFilter> filters_;
    ScriptedSettings settings_;
    QVector<int> memoryTargets_;
    int reloads_ = 0, goBacks_ = 0, devTools_ = 0;
    int visible_ = -1, focusMoves_ = 0, boundsChanges_ = 0, boundsMode_ = -1, detectScale_ = -1, externalDrop_ = -1;
    double scale_ = 0;
    RECT bounds_;
    QColor background_;
    std::function<QString(const QString&)> answer_;
    QVector<ICoreWebView2WebMessageReceivedEventHandler*> messageHandlers_;
    QVector<ICoreWebView2NavigationStartingEventHandler*> startingHandlers_;
    QVector<ICoreWebView2NavigationCompletedEventHandler*> completedHandlers_;
    QVector<ICoreWebView2WindowCloseRequestedEventHandler*> closeHandlers_;
    QVector<ICoreWebView2NewWindowRequestedEventHandler*> windowHandlers_;
    QVector<ICoreWebView2WebResourceRequestedEventHandler*> resourceHandlers_;
    QVector<ICoreWebView2SourceChangedEventHandler*> sourceHandlers_;
    QVector<ICoreWebView2PermissionRequestedEventHandler*> permissionHandlers_;
    QVector<ICoreWebView2DOMContentLoadedEventHandler*> domHandlers_;
    QVector<ICoreWebView2FocusChangedEventHandler*> focusHandlers_;
};

class ScriptedRuntime : public Runtime
{
public:
    // Installs itself behind the loader; the destructor uninstalls it.
    ScriptedRuntime();
    ~ScriptedRuntime() override;

    HRESULT versionString(LPWSTR* version) override;
    HRESULT createEnvironment(LPCWSTR userDataFolder, ICoreWebView2EnvironmentOptions* options,
        ICoreWebView2CreateCoreWebView2EnvironmentCompletedHandler* handler) override;

    // What the loader says: a version, or none (no runtime installed).
    QString version = QStringLiteral("131.0.2903.40");
    // What the creation call returns, and what its completion reports.
    HRESULT createResult = S_OK;
    HRESULT environmentResult = S_OK;
    HRESULT controllerResult = S_OK;
    // Whether controllers, core web views and settings offer the interfaces newer than the first.
    bool newerInterfaces = true;

    // Recorded per environment creation.
    QStringList userDataFolders;
    QStringList browserArguments;
    QVector<int> trackingPreventionEnabled;
    int environmentCreations() const { return userDataFolders.size(); }

    // Live views in creation order; the one hosted in `window`; the last one made.
    QVector<ScriptedWebView*> views() const;
    ScriptedWebView* viewIn(HWND window) const;
    ScriptedWebView* lastView() const;

private:
    friend class ScriptedEnvironment;
    friend class ScriptedWebView;
    QVector<ScriptedEnvironment*> environments_;
    QVector<ScriptedWebView*> views_;
};

class ScriptedEnvironment : public ICoreWebView2Environment
{
public:
    explicit ScriptedEnvironment(ScriptedRuntime* runtime);

    HRESULT QueryInterface(REFIID riid, void** object) override;
    ULONG AddRef() override;
    ULONG Release() override;
    HRESULT CreateCoreWebView2Controller(HWND parentWindow,
        ICoreWebView2CreateCoreWebView2ControllerCompletedHandler* handler) override;
    HRESULT CreateWebResourceResponse(IStream* content, int statusCode, LPCWSTR reasonPhrase, LPCWSTR headers,
        ICoreWebView2WebResourceResponse** response) override;

    ULONG references() const { return count_; }
    // The runtime went first: nothing is reported to it any more.
    void detach() { runtime_ = nullptr; }
    ScriptedRuntime* runtime() const { return runtime_; }

private:
    ~ScriptedEnvironment();
    std::atomic<ULONG> count_{1};
    ScriptedRuntime* runtime_;
};

} // namespace brevont::platform::webview2
