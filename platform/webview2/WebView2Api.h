/*
 * Declares abstract, reference-counted interfaces for driving an embedded browser, together with
 * the loader calls that lead to them. A client starts an environment and receives it in a
 * completion handler, asks it for a controller on a parent window, receives that the same way, and
 * takes the core web view from the controller. Settings, filters and event handlers go onto the
 * core web view before the first navigation, because events raised earlier do not reach a handler
 * added later. Newer abilities sit on numbered interfaces, which a client obtains through
 * QueryInterface and has to be able to do without. Behind the loader stands one replaceable
 * Runtime.
 */
#pragma once

// The WebView2 interfaces the back end uses, in the COM subset of ComBase.h: the environment, its
// controllers and core web views, their settings, the event arguments and the handler interfaces
// the client implements. Newer interfaces derive from the ones they extend, as in the runtime.

#include "platform/webview2/ComBase.h"
#include "platform/webview2/Win32.h"

namespace brevont::platform::webview2 {

// Gives an interface its id twice, as a constant and through the InterfaceId trait, so templates
// can find it from the type. The id is built from the interface's own name as text:
// ICoreWebView2_2 yields IID_ICoreWebView2_2 made from "ICoreWebView2_2". Two interfaces therefore
// need different names. The inline constant is one object across translation units, and the
// trait's reference denotes that same object.
#define BREVONT_WEBVIEW2_INTERFACE_ID(Name)                                                                            \
    inline constexpr IID IID_##Name{#Name};                                                                            \
    template <> struct InterfaceId<Name>                                                                               \
    {                                                                                                                  \
        static constexpr const IID& value = IID_##Name;                                                                \
    };

// The numbers are fixed by the WebView2 API and jump from 1 to 9, so a status can arrive that has
// no name here. A switch over it needs a default branch.
enum COREWEBVIEW2_WEB_ERROR_STATUS {
    COREWEBVIEW2_WEB_ERROR_STATUS_UNKNOWN = 0,
    COREWEBVIEW2_WEB_ERROR_STATUS_CERTIFICATE_COMMON_NAME_IS_INCORRECT = 1,
    COREWEBVIEW2_WEB_ERROR_STATUS_CONNECTION_ABORTED = 9,
    COREWEBVIEW2_WEB_ERROR_STATUS_CONNECTION_RESET = 10,
    COREWEBVIEW2_WEB_ERROR_STATUS_DISCONNECTED = 11,
    COREWEBVIEW2_WEB_ERROR_STATUS_CANNOT_CONNECT = 12,
    COREWEBVIEW2_WEB_ERROR_STATUS_HOST_NAME_NOT_RESOLVED = 13,
    COREWEBVIEW2_WEB_ERROR_STATUS_OPERATION_CANCELED = 14,
};

enum COREWEBVIEW2_PERMISSION_KIND {
    COREWEBVIEW2_PERMISSION_KIND_UNKNOWN_PERMISSION = 0,
    COREWEBVIEW2_PERMISSION_KIND_MICROPHONE = 1,
    COREWEBVIEW2_PERMISSION_KIND_CAMERA = 2,
    COREWEBVIEW2_PERMISSION_KIND_GEOLOCATION = 3,
    COREWEBVIEW2_PERMISSION_KIND_NOTIFICATIONS = 4,
    COREWEBVIEW2_PERMISSION_KIND_OTHER_SENSORS = 5,
    COREWEBVIEW2_PERMISSION_KIND_CLIPBOARD_READ = 6,
};

// DEFAULT leaves the decision to the runtime, which may ask the user; ALLOW and DENY settle it
// without a prompt.
enum COREWEBVIEW2_PERMISSION_STATE {
    COREWEBVIEW2_PERMISSION_STATE_DEFAULT = 0,
    COREWEBVIEW2_PERMISSION_STATE_ALLOW = 1,
    COREWEBVIEW2_PERMISSION_STATE_DENY = 2,
};

// NEXT and PREVIOUS are for focus arriving by Tab or Shift+Tab, so that the page can continue the
// tab order from the matching end. PROGRAMMATIC is for focus set by code.
enum COREWEBVIEW2_MOVE_FOCUS_REASON {
    COREWEBVIEW2_MOVE_FOCUS_REASON_PROGRAMMATIC = 0,
    COREWEBVIEW2_MOVE_FOCUS_REASON_NEXT = 1,
    COREWEBVIEW2_MOVE_FOCUS_REASON_PREVIOUS = 2,
};

// Decides the unit of put_Bounds. With raw pixels a width of 1200 covers 1200 physical pixels;
// with the rasterization scale at 1.5, a width of 800 covers the same 1200.
enum COREWEBVIEW2_BOUNDS_MODE {
    COREWEBVIEW2_BOUNDS_MODE_USE_RAW_PIXELS = 0,
    COREWEBVIEW2_BOUNDS_MODE_USE_RASTERIZATION_SCALE = 1,
};

enum COREWEBVIEW2_WEB_RESOURCE_CONTEXT {
    COREWEBVIEW2_WEB_RESOURCE_CONTEXT_ALL = 0,
};

// Bit flags: DOCUMENT with SERVICE_WORKER is 1 | 4 = 5, and the result of | is an integer that
// must be cast back to the enum. ALL does not fit a signed 32-bit integer, where it would turn
// into -1. ScriptedFilter uses -1 for "no kinds given", which is why it stores the kinds in 64
// bits.
enum COREWEBVIEW2_WEB_RESOURCE_REQUEST_SOURCE_KINDS {
    COREWEBVIEW2_WEB_RESOURCE_REQUEST_SOURCE_KINDS_NONE = 0,
    COREWEBVIEW2_WEB_RESOURCE_REQUEST_SOURCE_KINDS_DOCUMENT = 1,
    COREWEBVIEW2_WEB_RESOURCE_REQUEST_SOURCE_KINDS_SHARED_WORKER = 2,
    COREWEBVIEW2_WEB_RESOURCE_REQUEST_SOURCE_KINDS_SERVICE_WORKER = 4,
    COREWEBVIEW2_WEB_RESOURCE_REQUEST_SOURCE_KINDS_ALL = 0xFFFFFFFF,
};

enum COREWEBVIEW2_TRACKING_PREVENTION_LEVEL {
    COREWEBVIEW2_TRACKING_PREVENTION_LEVEL_NONE = 0,
    COREWEBVIEW2_TRACKING_PREVENTION_LEVEL_BASIC = 1,
    COREWEBVIEW2_TRACKING_PREVENTION_LEVEL_BALANCED = 2,
    COREWEBVIEW2_TRACKING_PREVENTION_LEVEL_STRICT = 3,
};

enum COREWEBVIEW2_MEMORY_USAGE_TARGET_LEVEL {
    COREWEBVIEW2_MEMORY_USAGE_TARGET_LEVEL_NORMAL = 0,
    COREWEBVIEW2_MEMORY_USAGE_TARGET_LEVEL_LOW = 1,
};

// Alpha comes first, so brace initialisation reads A, R, G, B. A default-constructed colour has
// alpha 0 and is fully transparent, not opaque black.
struct COREWEBVIEW2_COLOR
{
    BYTE A = 0;
    BYTE R = 0;
    BYTE G = 0;
    BYTE B = 0;
};

// The handler interfaces below name these types as senders and results before they are defined;
// pointers need no more than the declaration.
class ICoreWebView2;
class ICoreWebView2Controller;
class ICoreWebView2Environment;
class ICoreWebView2WebResourceResponse;

// --- event arguments -------------------------------------------------------------------------

class ICoreWebView2NavigationStartingEventArgs : public IUnknown
{
public:
    // By COM convention a string returned through LPWSTR* belongs to the caller, who frees it with
    // CoTaskMemFree. The same holds for the other string getters of these interfaces.
    virtual HRESULT get_Uri(LPWSTR* uri) = 0;
    // The same id comes back in the DOMContentLoaded and NavigationCompleted arguments. Comparing
    // it tells the events of the current navigation from late ones of a navigation it replaced.
    virtual HRESULT get_NavigationId(UINT64* id) = 0;
    virtual HRESULT get_Cancel(BOOL* cancel) = 0;
    // These arguments offer no deferral, so the verdict has to be set before the handler's Invoke
    // returns.
    virtual HRESULT put_Cancel(BOOL cancel) = 0;

protected:
    // Protected and not virtual, here and in the other interfaces: a client cannot delete an
    // object through an interface pointer and has to call Release. Destruction is left to the
    // implementing class when its count reaches zero.
    ~ICoreWebView2NavigationStartingEventArgs() = default;
};
BREVONT_WEBVIEW2_INTERFACE_ID(ICoreWebView2NavigationStartingEventArgs)

class ICoreWebView2NavigationCompletedEventArgs : public IUnknown
{
public:
    virtual HRESULT get_IsSuccess(BOOL* success) = 0;
    // Explains a failure, so read get_IsSuccess first. OPERATION_CANCELED usually means the
    // navigation was stopped or replaced, which is seldom worth an error page.
    virtual HRESULT get_WebErrorStatus(COREWEBVIEW2_WEB_ERROR_STATUS* status) = 0;
    virtual HRESULT get_NavigationId(UINT64* id) = 0;

protected:
    ~ICoreWebView2NavigationCompletedEventArgs() = default;
};
BREVONT_WEBVIEW2_INTERFACE_ID(ICoreWebView2NavigationCompletedEventArgs)

class ICoreWebView2DOMContentLoadedEventArgs : public IUnknown
{
public:
    virtual HRESULT get_NavigationId(UINT64* id) = 0;

protected:
    ~ICoreWebView2DOMContentLoadedEventArgs() = default;
};
BREVONT_WEBVIEW2_INTERFACE_ID(ICoreWebView2DOMContentLoadedEventArgs)

class ICoreWebView2NewWindowRequestedEventArgs : public IUnknown
{
public:
    virtual HRESULT get_Uri(LPWSTR* uri) = 0;
    virtual HRESULT get_Handled(BOOL* handled) = 0;
    // TRUE tells the runtime that the client has dealt with the request, so it opens no popup
    // window of its own. It has to be set before Invoke returns.
    virtual HRESULT put_Handled(BOOL handled) = 0;

protected:
    ~ICoreWebView2NewWindowRequestedEventArgs() = default;
};
BREVONT_WEBVIEW2_INTERFACE_ID(ICoreWebView2NewWindowRequestedEventArgs)

class ICoreWebView2WebMessageReceivedEventArgs : public IUnknown
{
public:
    // The document that sent the message.
    virtual HRESULT get_Source(LPWSTR* source) = 0;
    // E_INVALIDARG when the message is not a string.
    virtual HRESULT TryGetWebMessageAsString(LPWSTR* message) = 0;

protected:
    ~ICoreWebView2WebMessageReceivedEventArgs() = default;
};
BREVONT_WEBVIEW2_INTERFACE_ID(ICoreWebView2WebMessageReceivedEventArgs)

class ICoreWebView2WebResourceRequest : public IUnknown
{
public:
    // The address is all this interface tells of a request; method and headers are not exposed, so
    // an answer can depend on nothing else.
    virtual HRESULT get_Uri(LPWSTR* uri) = 0;

protected:
    ~ICoreWebView2WebResourceRequest() = default;
};
BREVONT_WEBVIEW2_INTERFACE_ID(ICoreWebView2WebResourceRequest)

class ICoreWebView2Deferral : public IUnknown
{
public:
    // Releases the request that GetDeferral held back. Each path that took a deferral has to reach
    // this call, including the failing ones, or the page waits for the resource without end. Put
    // the response in first, since completion is what lets the runtime use it.
    virtual HRESULT Complete() = 0;

protected:
    ~ICoreWebView2Deferral() = default;
};
BREVONT_WEBVIEW2_INTERFACE_ID(ICoreWebView2Deferral)

class ICoreWebView2WebResourceResponse : public IUnknown
{
public:
    // The stream carries a read position, so a reader that needs the whole body has to seek to the
    // start first. The returned reference is the caller's to release.
    virtual HRESULT get_Content(IStream** content) = 0;
    virtual HRESULT get_StatusCode(int* status) = 0;
    virtual HRESULT get_ReasonPhrase(LPWSTR* reason) = 0;
    // The header lines as given at creation.
    virtual HRESULT get_HeadersText(LPWSTR* headers) = 0;

protected:
    ~ICoreWebView2WebResourceResponse() = default;
};
BREVONT_WEBVIEW2_INTERFACE_ID(ICoreWebView2WebResourceResponse)

class ICoreWebView2WebResourceRequestedEventArgs : public IUnknown
{
public:
    virtual HRESULT get_Request(ICoreWebView2WebResourceRequest** request) = 0;
    virtual HRESULT get_Response(ICoreWebView2WebResourceResponse** response) = 0;
    // Answers the request in place of the network. If no response is put, the request goes on as
    // if it had not been intercepted.
    virtual HRESULT put_Response(ICoreWebView2WebResourceResponse* response) = 0;
    // For an answer that is not ready yet. Take the deferral inside Invoke and keep a reference to
    // the arguments; later call put_Response, then Complete. Once Invoke has returned without a
    // deferral, the request is no longer held.
    virtual HRESULT GetDeferral(ICoreWebView2Deferral** deferral) = 0;

protected:
    ~ICoreWebView2WebResourceRequestedEventArgs() = default;
};
BREVONT_WEBVIEW2_INTERFACE_ID(ICoreWebView2WebResourceRequestedEventArgs)

class ICoreWebView2PermissionRequestedEventArgs : public IUnknown
{
public:
    // The requesting document.
    virtual HRESULT get_Uri(LPWSTR* uri) = 0;
    virtual HRESULT get_PermissionKind(COREWEBVIEW2_PERMISSION_KIND* kind) = 0;
    virtual HRESULT get_State(COREWEBVIEW2_PERMISSION_STATE* state) = 0;
    // Replaces the DEFAULT state. There is no deferral here either, so the decision must be made
    // synchronously within Invoke.
    virtual HRESULT put_State(COREWEBVIEW2_PERMISSION_STATE state) = 0;

protected:
    ~ICoreWebView2PermissionRequestedEventArgs() = default;
};
BREVONT_WEBVIEW2_INTERFACE_ID(ICoreWebView2PermissionRequestedEventArgs)

class ICoreWebView2SourceChangedEventArgs : public IUnknown
{
public:
    // FALSE when the address changed within the same document, as with a fragment link or
    // history.pushState. State tied to the loaded document should then be kept.
    virtual HRESULT get_IsNewDocument(BOOL* isNew) = 0;

protected:
    ~ICoreWebView2SourceChangedEventArgs() = default;
};
BREVONT_WEBVIEW2_INTERFACE_ID(ICoreWebView2SourceChangedEventArgs)

// --- handlers the client implements --------------------------------------------------------

#define BREVONT_WEBVIEW2_HANDLER(Name, Sender, Args)                                                                   \
    class Name : public IUnknown                                                                                       \
    {                                                                                                                  \
    public:                                                                                                            \
        virtual HRESULT Invoke(Sender* sender, Args* args) = 0;                                                        \
                                                                                                                       \
    protected:                                                                                                         \
        ~Name() = default;                                                                                             \
    };                                                                                                                 \
    BREVONT_WEBVIEW2_INTERFACE_ID(Name)

BREVONT_WEBVIEW2_HANDLER(ICoreWebView2WebMessageReceivedEventHandler, ICoreWebView2,
    ICoreWebView2WebMessageReceivedEventArgs)
BREVONT_WEBVIEW2_HANDLER(ICoreWebView2NavigationStartingEventHandler, ICoreWebView2,
    ICoreWebView2NavigationStartingEventArgs)
BREVONT_WEBVIEW2_HANDLER(ICoreWebView2NavigationCompletedEventHandler, ICoreWebView2,
    ICoreWebView2NavigationCompletedEventArgs)
BREVONT_WEBVIEW2_HANDLER(ICoreWebView2WindowCloseRequestedEventHandler, ICoreWebView2, IUnknown)
BREVONT_WEBVIEW2_HANDLER(ICoreWebView2NewWindowRequestedEventHandler, ICoreWebView2,
    ICoreWebView2NewWindowRequestedEventArgs)
BREVONT_WEBVIEW2_HANDLER(ICoreWebView2WebResourceRequestedEventHandler, ICoreWebView2,
    ICoreWebView2WebResourceRequestedEventArgs)
BREVONT_WEBVIEW2_HANDLER(ICoreWebView2SourceChangedEventHandler, ICoreWebView2, ICoreWebView2SourceChangedEventArgs)
BREVONT_WEBVIEW2_HANDLER(ICoreWebView2DOMContentLoadedEventHandler, ICoreWebView2,
    ICoreWebView2DOMContentLoadedEventArgs)
BREVONT_WEBVIEW2_HANDLER(ICoreWebView2PermissionRequestedEventHandler, ICoreWebView2,
    ICoreWebView2PermissionRequestedEventArgs)
BREVONT_WEBVIEW2_HANDLER(ICoreWebView2FocusChangedEventHandler, ICoreWebView2Controller, IUnknown)

#undef BREVONT_WEBVIEW2_HANDLER

class ICoreWebView2CreateCoreWebView2ControllerCompletedHandler : public IUnknown
{
public:
    // Check the result before touching the pointer. The controller is lent for the duration of the
    // call; a client that keeps it has to AddRef it, or it may be destroyed once the handler
    // returns.
    virtual HRESULT Invoke(HRESULT result, ICoreWebView2Controller* controller) = 0;

protected:
    ~ICoreWebView2CreateCoreWebView2ControllerCompletedHandler() = default;
};
BREVONT_WEBVIEW2_INTERFACE_ID(ICoreWebView2CreateCoreWebView2ControllerCompletedHandler)

class ICoreWebView2CreateCoreWebView2EnvironmentCompletedHandler : public IUnknown
{
public:
    // The environment is lent under the same rule as the controller above: test the result, then
    // AddRef to keep it.
    virtual HRESULT Invoke(HRESULT result, ICoreWebView2Environment* environment) = 0;

protected:
    ~ICoreWebView2CreateCoreWebView2EnvironmentCompletedHandler() = default;
};
BREVONT_WEBVIEW2_INTERFACE_ID(ICoreWebView2CreateCoreWebView2EnvironmentCompletedHandler)

class ICoreWebView2ExecuteScriptCompletedHandler : public IUnknown
{
public:
    // The value is JSON, not plain text: a script returning the string ok yields "ok" with its
    // quotes, four characters, and one returning undefined yields null. Parse it, and copy what is
    // needed before returning.
    virtual HRESULT Invoke(HRESULT result, LPCWSTR resultAsJson) = 0;

protected:
    ~ICoreWebView2ExecuteScriptCompletedHandler() = default;
};
BREVONT_WEBVIEW2_INTERFACE_ID(ICoreWebView2ExecuteScriptCompletedHandler)

class ICoreWebView2AddScriptToExecuteOnDocumentCreatedCompletedHandler : public IUnknown
{
public:
    virtual HRESULT Invoke(HRESULT result, LPCWSTR id) = 0;

protected:
    ~ICoreWebView2AddScriptToExecuteOnDocumentCreatedCompletedHandler() = default;
};
BREVONT_WEBVIEW2_INTERFACE_ID(ICoreWebView2AddScriptToExecuteOnDocumentCreatedCompletedHandler)

// --- settings and profile --------------------------------------------------------------------

class ICoreWebView2Settings : public IUnknown
{
public:
    // Settings take effect with the next navigation, so put them before the first Navigate for the
    // first page to follow them. These interfaces have no getters; a client that needs a value
    // later has to remember it.
    virtual HRESULT put_AreDefaultContextMenusEnabled(BOOL enabled) = 0;
    virtual HRESULT put_AreDefaultScriptDialogsEnabled(BOOL enabled) = 0;
    // With FALSE a failed load leaves the view without the browser's own error page, and showing
    // something falls to the client's NavigationCompleted handler.
    virtual HRESULT put_IsBuiltInErrorPageEnabled(BOOL enabled) = 0;
    virtual HRESULT put_IsStatusBarEnabled(BOOL enabled) = 0;
    virtual HRESULT put_IsZoomControlEnabled(BOOL enabled) = 0;

protected:
    ~ICoreWebView2Settings() = default;
};
BREVONT_WEBVIEW2_INTERFACE_ID(ICoreWebView2Settings)

class ICoreWebView2Settings2 : public ICoreWebView2Settings
{
public:
    // Reached by QueryInterface from the first settings interface. When that fails, the client has
    // to carry on with the runtime's default user agent.
    virtual HRESULT put_UserAgent(LPCWSTR userAgent) = 0;

protected:
    ~ICoreWebView2Settings2() = default;
};
BREVONT_WEBVIEW2_INTERFACE_ID(ICoreWebView2Settings2)

class ICoreWebView2Settings8 : public ICoreWebView2Settings2
{
public:
    // Settings8 derives directly from Settings2 here, so an object that offers it also has to
    // implement the user agent and the five basic settings, and answer QueryInterface for all
    // three ids.
    virtual HRESULT put_IsReputationCheckingRequired(BOOL required) = 0;

protected:
    ~ICoreWebView2Settings8() = default;
};
BREVONT_WEBVIEW2_INTERFACE_ID(ICoreWebView2Settings8)

class ICoreWebView2Profile : public IUnknown
{
protected:
    // The interface adds no methods to IUnknown. It serves as the handle from which a client
    // queries ICoreWebView2Profile3.
    ~ICoreWebView2Profile() = default;
};
BREVONT_WEBVIEW2_INTERFACE_ID(ICoreWebView2Profile)

class ICoreWebView2Profile3 : public ICoreWebView2Profile
{
public:
    // Belongs to the profile, so views sharing that profile share the level. The environment
    // option that enables tracking prevention is a separate switch, set before any view exists.
    virtual HRESULT put_PreferredTrackingPreventionLevel(COREWEBVIEW2_TRACKING_PREVENTION_LEVEL level) = 0;

protected:
    ~ICoreWebView2Profile3() = default;
};
BREVONT_WEBVIEW2_INTERFACE_ID(ICoreWebView2Profile3)

// --- core web view -----------------------------------------------------------------------------

class ICoreWebView2 : public IUnknown
{
public:
    // Carries messages from page script to the client. As with the other add_ methods, the token
    // receives the registration's identity. No remove_ methods are declared, so a handler stays
    // registered for the life of the view and must cope with late calls. A handler that holds a
    // reference to the view forms a cycle.
    virtual HRESULT add_WebMessageReceived(ICoreWebView2WebMessageReceivedEventHandler* handler,
        EventRegistrationToken* token)
        = 0;
    // A successful load raises NavigationStarting, SourceChanged, DOMContentLoaded and
    // NavigationCompleted, in that order. A failed one may skip the middle two.
    virtual HRESULT add_NavigationStarting(ICoreWebView2NavigationStartingEventHandler* handler,
        EventRegistrationToken* token)
        = 0;
    virtual HRESULT add_NavigationCompleted(ICoreWebView2NavigationCompletedEventHandler* handler,
        EventRegistrationToken* token)
        = 0;
    // Raised when page script calls window.close(). The runtime does not close the host window;
    // that is up to the handler.
    virtual HRESULT add_WindowCloseRequested(ICoreWebView2WindowCloseRequestedEventHandler* handler,
        EventRegistrationToken* token)
        = 0;
    virtual HRESULT add_NewWindowRequested(ICoreWebView2NewWindowRequestedEventHandler* handler,
        EventRegistrationToken* token)
        = 0;
    // A handler alone hears nothing: at least one filter must match the request's address. Filter
    // and handler have to be in place before the navigation whose requests they should catch.
    virtual HRESULT add_WebResourceRequested(ICoreWebView2WebResourceRequestedEventHandler* handler,
        EventRegistrationToken* token)
        = 0;
    virtual HRESULT add_SourceChanged(ICoreWebView2SourceChangedEventHandler* handler, EventRegistrationToken* token)
        = 0;
    virtual HRESULT add_PermissionRequested(ICoreWebView2PermissionRequestedEventHandler* handler,
        EventRegistrationToken* token)
        = 0;
    virtual HRESULT AddWebResourceRequestedFilter(LPCWSTR uri, COREWEBVIEW2_WEB_RESOURCE_CONTEXT context) = 0;
    virtual HRESULT get_Settings(ICoreWebView2Settings** settings) = 0;
    // The script runs in each document created from then on, before the page's own scripts, but
    // not in one already loaded. Registration is asynchronous; navigate after the handler has
    // reported if the first page depends on the script.
    virtual HRESULT AddScriptToExecuteOnDocumentCreated(LPCWSTR script,
        ICoreWebView2AddScriptToExecuteOnDocumentCreatedCompletedHandler* handler)
        = 0;
    // Runs in the current document, so a navigation in between can send the script to a different
    // page than intended. The handler may be null when the result is of no interest.
    virtual HRESULT ExecuteScript(LPCWSTR script, ICoreWebView2ExecuteScriptCompletedHandler* handler) = 0;
    // Success means that the navigation was accepted, not that the page loaded; the outcome
    // arrives through NavigationCompleted.
    virtual HRESULT Navigate(LPCWSTR uri) = 0;
    // The document has no address of its own and reports about:blank, so address checks on its
    // messages or navigations must allow for that.
    virtual HRESULT NavigateToString(LPCWSTR html) = 0;
    virtual HRESULT Reload() = 0;
    virtual HRESULT GoBack() = 0;
    virtual HRESULT OpenDevToolsWindow() = 0;
    virtual HRESULT get_Source(LPWSTR* uri) = 0;
    // The counterpart of WebMessageReceived: the page gets the text through its
    // window.chrome.webview message event. A document that is not listening yet misses it.
    virtual HRESULT PostWebMessageAsString(LPCWSTR message) = 0;

protected:
    ~ICoreWebView2() = default;
};
BREVONT_WEBVIEW2_INTERFACE_ID(ICoreWebView2)

class ICoreWebView2_2 : public ICoreWebView2
{
public:
    // Absent on runtimes that offer just the first interface. ScriptedRuntime plays such a runtime
    // when newerInterfaces is false, so the path without this event can be tested.
    virtual HRESULT add_DOMContentLoaded(ICoreWebView2DOMContentLoadedEventHandler* handler,
        EventRegistrationToken* token)
        = 0;

protected:
    ~ICoreWebView2_2() = default;
};
BREVONT_WEBVIEW2_INTERFACE_ID(ICoreWebView2_2)

class ICoreWebView2_13 : public ICoreWebView2_2
{
public:
    virtual HRESULT get_Profile(ICoreWebView2Profile** profile) = 0;

protected:
    ~ICoreWebView2_13() = default;
};
BREVONT_WEBVIEW2_INTERFACE_ID(ICoreWebView2_13)

class ICoreWebView2_19 : public ICoreWebView2_13
{
public:
    // A hint for views in the background. LOW lets the runtime give up memory while scripts keep
    // running; put NORMAL back when the view is shown again.
    virtual HRESULT put_MemoryUsageTargetLevel(COREWEBVIEW2_MEMORY_USAGE_TARGET_LEVEL level) = 0;

protected:
    ~ICoreWebView2_19() = default;
};
BREVONT_WEBVIEW2_INTERFACE_ID(ICoreWebView2_19)

class ICoreWebView2_22 : public ICoreWebView2_19
{
public:
    // Extends interception to requests made by shared and service workers, which the plain filter
    // cannot name. Where this interface is missing, fall back to AddWebResourceRequestedFilter.
    virtual HRESULT AddWebResourceRequestedFilterWithRequestSourceKinds(LPCWSTR uri,
        COREWEBVIEW2_WEB_RESOURCE_CONTEXT context, COREWEBVIEW2_WEB_RESOURCE_REQUEST_SOURCE_KINDS kinds)
        = 0;

protected:
    ~ICoreWebView2_22() = default;
};
BREVONT_WEBVIEW2_INTERFACE_ID(ICoreWebView2_22)

// --- controller --------------------------------------------------------------------------------

class ICoreWebView2Controller : public IUnknown
{
public:
    // Returns a counted reference that the caller releases separately from the controller's. An
    // implementation may serve both from one object, as ScriptedWebView does, so neither pointer's
    // lifetime says anything about the other's.
    virtual HRESULT get_CoreWebView2(ICoreWebView2** coreWebView) = 0;
    virtual HRESULT add_GotFocus(ICoreWebView2FocusChangedEventHandler* handler, EventRegistrationToken* token) = 0;
    virtual HRESULT put_IsVisible(BOOL visible) = 0;
    virtual HRESULT MoveFocus(COREWEBVIEW2_MOVE_FOCUS_REASON reason) = 0;
    // Relative to the parent window's client area. The view does not follow its parent's size, so
    // the host has to call this on each resize.
    virtual HRESULT put_Bounds(RECT bounds) = 0;
    // Shuts the browser side down whatever references remain. The object itself lives until its
    // last Release, so pointers stay valid while the view behind them no longer works.
    virtual HRESULT Close() = 0;

protected:
    ~ICoreWebView2Controller() = default;
};
BREVONT_WEBVIEW2_INTERFACE_ID(ICoreWebView2Controller)

class ICoreWebView2Controller2 : public ICoreWebView2Controller
{
public:
    virtual HRESULT put_DefaultBackgroundColor(COREWEBVIEW2_COLOR color) = 0;

protected:
    ~ICoreWebView2Controller2() = default;
};
BREVONT_WEBVIEW2_INTERFACE_ID(ICoreWebView2Controller2)

class ICoreWebView2Controller3 : public ICoreWebView2Controller2
{
public:
    virtual HRESULT put_BoundsMode(COREWEBVIEW2_BOUNDS_MODE mode) = 0;
    // Put FALSE before setting a scale by hand; otherwise the runtime replaces that scale when the
    // window moves to a monitor with a different one.
    virtual HRESULT put_ShouldDetectMonitorScaleChanges(BOOL detect) = 0;
    virtual HRESULT put_RasterizationScale(double scale) = 0;

protected:
    ~ICoreWebView2Controller3() = default;
};
BREVONT_WEBVIEW2_INTERFACE_ID(ICoreWebView2Controller3)

class ICoreWebView2Controller4 : public ICoreWebView2Controller3
{
public:
    virtual HRESULT put_AllowExternalDrop(BOOL allow) = 0;

protected:
    ~ICoreWebView2Controller4() = default;
};
BREVONT_WEBVIEW2_INTERFACE_ID(ICoreWebView2Controller4)

// --- environment -------------------------------------------------------------------------------

class ICoreWebView2Environment : public IUnknown
{
public:
    // S_OK means that creation has begun. The parent window has to outlive the wait, and the
    // handler has to expect that the client gave up on the view in the meantime.
    virtual HRESULT CreateCoreWebView2Controller(HWND parentWindow,
        ICoreWebView2CreateCoreWebView2ControllerCompletedHandler* handler)
        = 0;
    // Responses come from the environment, so a client that answers intercepted requests has to
    // keep its environment reference for as long as requests can arrive. Headers are "Name: value"
    // lines in one string. The new response carries a reference that the caller releases after
    // put_Response.
    virtual HRESULT CreateWebResourceResponse(IStream* content, int statusCode, LPCWSTR reasonPhrase,
        LPCWSTR headers, ICoreWebView2WebResourceResponse** response)
        = 0;

protected:
    ~ICoreWebView2Environment() = default;
};
BREVONT_WEBVIEW2_INTERFACE_ID(ICoreWebView2Environment)

class ICoreWebView2EnvironmentOptions : public IUnknown
{
public:
    virtual HRESULT get_AdditionalBrowserArguments(LPWSTR* arguments) = 0;
    virtual HRESULT put_AdditionalBrowserArguments(LPCWSTR arguments) = 0;
    // The lowest runtime version the client accepts; environment creation fails on an older
    // runtime.
    virtual HRESULT get_TargetCompatibleBrowserVersion(LPWSTR* version) = 0;

protected:
    ~ICoreWebView2EnvironmentOptions() = default;
};
BREVONT_WEBVIEW2_INTERFACE_ID(ICoreWebView2EnvironmentOptions)

class ICoreWebView2EnvironmentOptions5 : public IUnknown
{
public:
    // This interface derives from IUnknown and not from the basic options, so a cast between the
    // two does not compile as an upcast; use QueryInterface. An object offering both has two
    // IUnknown bases and must return the same one for each IUnknown query.
    virtual HRESULT get_EnableTrackingPrevention(BOOL* enabled) = 0;
    virtual HRESULT put_EnableTrackingPrevention(BOOL enabled) = 0;

protected:
    ~ICoreWebView2EnvironmentOptions5() = default;
};
BREVONT_WEBVIEW2_INTERFACE_ID(ICoreWebView2EnvironmentOptions5)

// The standard options object (count 1 at creation; Release it when done).
ICoreWebView2EnvironmentOptions* createEnvironmentOptions();

// The same text as the version ScriptedRuntime reports by default. Changing one without the other
// makes target and reported version differ.
inline constexpr const wchar_t kDefaultTargetBrowserVersion[] = L"131.0.2903.40";

// --- loader ------------------------------------------------------------------------------------

// The installed runtime's version (task memory), or a failure when none is installed.
HRESULT GetAvailableCoreWebView2BrowserVersionString(LPCWSTR browserExecutableFolder, LPWSTR* version);
// Starts an environment; the handler hears of it later on the GUI thread, never inside this call.
HRESULT CreateCoreWebView2EnvironmentWithOptions(LPCWSTR browserExecutableFolder, LPCWSTR userDataFolder,
    ICoreWebView2EnvironmentOptions* options, ICoreWebView2CreateCoreWebView2EnvironmentCompletedHandler* handler);

// What stands behind the loader. Linux has no WebView2 runtime: until one is installed (the tests'
// scripted runtime), the loader reports none.
class Runtime
{
public:
    // Public and virtual, unlike the interfaces' destructors: a Runtime has no reference count,
    // and its owner may delete it through this type.
    virtual ~Runtime() = default;
    virtual HRESULT versionString(LPWSTR* version) = 0;
    // Failure can show in two places: the returned HRESULT, when creation did not start, and the
    // result passed to the handler later. ScriptedRuntime lets a test set each on its own, through
    // createResult and environmentResult.
    virtual HRESULT createEnvironment(LPCWSTR userDataFolder, ICoreWebView2EnvironmentOptions* options,
        ICoreWebView2CreateCoreWebView2EnvironmentCompletedHandler* handler)
        = 0;
};

// Not owned; null restores "no runtime".
void installRuntime(Runtime* runtime);
// Null while none is installed. The pointer is borrowed, so whoever installed a runtime has to
// uninstall it before destroying it, as ScriptedRuntime's destructor does.
Runtime* installedRuntime();

} // namespace brevont::platform::webview2
