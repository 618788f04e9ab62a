/*
 * Plays the WebView2 runtime in-process: it records what the client sets and asks for, and fires
 * the page events when told to. A ScriptedRuntime installs itself with the loader and creates a
 * ScriptedEnvironment, which creates ScriptedWebViews, each of them controller and core web view
 * in one object. The add_ methods store handlers; calls such as loadPage or requestResource build
 * an arguments object, invoke the handlers directly and read their decision back from it.
 * Completion handlers are instead posted to the event loop. Views hold a reference to their
 * environment, while the runtime's lists of both are uncounted.
 */
#include "platform/webview2/ScriptedRuntime.h"

#include <QCoreApplication>
#include <QTimer>
#include <QUrl>

namespace brevont::platform::webview2 {

// Reference counting for the classes below. The count starts at 1, so new gives its creator a
// reference that one Release must return. Expanded inside each class, delete this may reach the
// private destructor; left is a copy because count_ no longer exists afterwards. Members declared
// after the macro stay public.
#define BREVONT_SCRIPTED_COUNTING                                                                                      \
    ULONG AddRef() override { return ++count_; }                                                                       \
    ULONG Release() override                                                                                           \
    {                                                                                                                  \
        const ULONG left = --count_;                                                                                   \
        if (left == 0)                                                                                                 \
            delete this;                                                                                               \
        return left;                                                                                                   \
    }                                                                                                                  \
    std::atomic<ULONG> count_{1};

namespace {

// QueryInterface over a list of (id, face) pairs; IUnknown answers with the first face.
HRESULT answerQuery(IUnknown* self, REFIID riid, void** object, std::initializer_list<std::pair<const IID*, void*>> faces)
{
    // The faces come as void*, which carries no type: a caller with more than one base must cast
    // to the exact interface first, or the client would call through the wrong table.
    if (!object)
        return E_POINTER;
    *object = nullptr;
    if (riid == IID_IUnknown && faces.size() > 0) {
        *object = faces.begin()->second;
    } else {
        for (const auto& face : faces) {
            if (*face.first == riid) {
                *object = face.second;
                break;
            }
        }
    }
    // An unknown id leaves the out pointer null and the count untouched.
    if (!*object)
        return E_NOINTERFACE;
    self->AddRef();
    return S_OK;
}

// Runs the work on a later pass of the event loop, so no completion handler is entered before the
// call that asked for it has returned. If the loop does not run again, the references held by the
// work are not given back.
void postToGuiThread(std::function<void()> work)
{
    QTimer::singleShot(0, QCoreApplication::instance(), std::move(work));
}

class ScriptedEmptyArgs : public IUnknown
{
public:
    HRESULT QueryInterface(REFIID riid, void** object) override { return answerQuery(this, riid, object, {{&IID_IUnknown, this}}); }
    BREVONT_SCRIPTED_COUNTING

private:
    ~ScriptedEmptyArgs() = default;
};

// Carries one navigation's URI and id to the NavigationStarting handlers and their veto back:
// cancel_ is public because startNavigation reads it after the last handler has run.
class ScriptedStartingArgs : public ICoreWebView2NavigationStartingEventArgs
{
public:
    ScriptedStartingArgs(const QString& uri, UINT64 id)
        : uri_(uri)
        , id_(id)
    {
    }
    HRESULT QueryInterface(REFIID riid, void** object) override
    {
        return answerQuery(this, riid, object, {{&IID_ICoreWebView2NavigationStartingEventArgs, this}});
    }
    HRESULT get_Uri(LPWSTR* uri) override
    {
        *uri = taskMemString(uri_);
        return S_OK;
    }
    HRESULT get_NavigationId(UINT64* id) override
    {
        *id = id_;
        return S_OK;
    }
    HRESULT get_Cancel(BOOL* cancel) override
    {
        *cancel = cancel_;
        return S_OK;
    }
    HRESULT put_Cancel(BOOL cancel) override
    {
        cancel_ = cancel;
        return S_OK;
    }
    BREVONT_SCRIPTED_COUNTING
    BOOL cancel_ = 0;

private:
    ~ScriptedStartingArgs() = default;
    QString uri_;
    UINT64 id_;
};

// In loadPage the id is the one startNavigation gave out, which lets a handler match the end of a
// navigation to its start. Success and error status are separate values, as the caller of
// completeNavigation chose them.
class ScriptedCompletedArgs : public ICoreWebView2NavigationCompletedEventArgs
{
public:
    ScriptedCompletedArgs(UINT64 id, COREWEBVIEW2_WEB_ERROR_STATUS status, bool success)
        : id_(id)
        , status_(status)
        , success_(success)
    {
    }
    HRESULT QueryInterface(REFIID riid, void** object) override
    {
        return answerQuery(this, riid, object, {{&IID_ICoreWebView2NavigationCompletedEventArgs, this}});
    }
    HRESULT get_IsSuccess(BOOL* success) override
    {
        *success = success_ ? 1 : 0;
        return S_OK;
    }
    HRESULT get_WebErrorStatus(COREWEBVIEW2_WEB_ERROR_STATUS* status) override
    {
        *status = status_;
        return S_OK;
    }
    HRESULT get_NavigationId(UINT64* id) override
    {
        *id = id_;
        return S_OK;
    }
    BREVONT_SCRIPTED_COUNTING

private:
    ~ScriptedCompletedArgs() = default;
    UINT64 id_;
    COREWEBVIEW2_WEB_ERROR_STATUS status_;
    bool success_;
};

class ScriptedDomArgs : public ICoreWebView2DOMContentLoadedEventArgs
{
public:
    explicit ScriptedDomArgs(UINT64 id)
        : id_(id)
    {
    }
    HRESULT QueryInterface(REFIID riid, void** object) override
    {
        return answerQuery(this, riid, object, {{&IID_ICoreWebView2DOMContentLoadedEventArgs, this}});
    }
    HRESULT get_NavigationId(UINT64* id) override
    {
        *id = id_;
        return S_OK;
    }
    BREVONT_SCRIPTED_COUNTING

private:
    ~ScriptedDomArgs() = default;
    UINT64 id_;
};

// A handler takes the new window over by setting handled_; requestNewWindow returns that flag,
// which stays 0 when no handler speaks up.
class ScriptedNewWindowArgs : public ICoreWebView2NewWindowRequestedEventArgs
{
public:
    explicit ScriptedNewWindowArgs(const QString& uri)
        : uri_(uri)
    {
    }
    HRESULT QueryInterface(REFIID riid, void** object) override
    {
        return answerQuery(this, riid, object, {{&IID_ICoreWebView2NewWindowRequestedEventArgs, this}});
    }
    HRESULT get_Uri(LPWSTR* uri) override
    {
        *uri = taskMemString(uri_);
        return S_OK;
    }
    HRESULT get_Handled(BOOL* handled) override
    {
        *handled = handled_;
        return S_OK;
    }
    HRESULT put_Handled(BOOL handled) override
    {
        handled_ = handled;
        return S_OK;
    }
    BREVONT_SCRIPTED_COUNTING
    BOOL handled_ = 0;

private:
    ~ScriptedNewWindowArgs() = default;
    QString uri_;
};

class ScriptedMessageArgs : public ICoreWebView2WebMessageReceivedEventArgs
{
public:
    ScriptedMessageArgs(const QString& text, const QString& source, bool asString)
        : text_(text)
        , source_(source)
        , asString_(asString)
    {
    }
    HRESULT QueryInterface(REFIID riid, void** object) override
    {
        return answerQuery(this, riid, object, {{&IID_ICoreWebView2WebMessageReceivedEventArgs, this}});
    }
    HRESULT get_Source(LPWSTR* source) override
    {
        *source = taskMemString(source_);
        return S_OK;
    }
    HRESULT TryGetWebMessageAsString(LPWSTR* message) override
    {
        // A message that is not a string, such as a posted object, is refused: the handler gets
        // null and E_INVALIDARG and must check the result before using the text.
        if (!asString_) {
            *message = nullptr;
            return E_INVALIDARG;
        }
        *message = taskMemString(text_);
        return S_OK;
    }
    BREVONT_SCRIPTED_COUNTING

private:
    ~ScriptedMessageArgs() = default;
    QString text_, source_;
    bool asString_;
};

// state_ starts as DEFAULT, so that is what requestPermission returns when no handler decides.
class ScriptedPermissionArgs : public ICoreWebView2PermissionRequestedEventArgs
{
public:
    ScriptedPermissionArgs(COREWEBVIEW2_PERMISSION_KIND kind, const QString& uri)
        : kind_(kind)
        , uri_(uri)
    {
    }
    HRESULT QueryInterface(REFIID riid, void** object) override
    {
        return answerQuery(this, riid, object, {{&IID_ICoreWebView2PermissionRequestedEventArgs, this}});
    }
    HRESULT get_Uri(LPWSTR* uri) override
    {
        *uri = taskMemString(uri_);
        return S_OK;
    }
    HRESULT get_PermissionKind(COREWEBVIEW2_PERMISSION_KIND* kind) override
    {
        *kind = kind_;
        return S_OK;
    }
    HRESULT get_State(COREWEBVIEW2_PERMISSION_STATE* state) override
    {
        *state = state_;
        return S_OK;
    }
    HRESULT put_State(COREWEBVIEW2_PERMISSION_STATE state) override
    {
        state_ = state;
        return S_OK;
    }
    BREVONT_SCRIPTED_COUNTING
    COREWEBVIEW2_PERMISSION_STATE state_ = COREWEBVIEW2_PERMISSION_STATE_DEFAULT;

private:
    ~ScriptedPermissionArgs() = default;
    COREWEBVIEW2_PERMISSION_KIND kind_;
    QString uri_;
};

// Reports each change as a new document; the address itself is not carried here but read through
// get_Source.
class ScriptedSourceArgs : public ICoreWebView2SourceChangedEventArgs
{
public:
    HRESULT QueryInterface(REFIID riid, void** object) override
    {
        return answerQuery(this, riid, object, {{&IID_ICoreWebView2SourceChangedEventArgs, this}});
    }
    HRESULT get_IsNewDocument(BOOL* isNew) override
    {
        *isNew = 1;
        return S_OK;
    }
    BREVONT_SCRIPTED_COUNTING

private:
    ~ScriptedSourceArgs() = default;
};

class ScriptedRequestObject : public ICoreWebView2WebResourceRequest
{
public:
    explicit ScriptedRequestObject(const QString& uri)
        : uri_(uri)
    {
    }
    HRESULT QueryInterface(REFIID riid, void** object) override
    {
        return answerQuery(this, riid, object, {{&IID_ICoreWebView2WebResourceRequest, this}});
    }
    HRESULT get_Uri(LPWSTR* uri) override
    {
        *uri = taskMemString(uri_);
        return S_OK;
    }
    BREVONT_SCRIPTED_COUNTING

private:
    ~ScriptedRequestObject() = default;
    QString uri_;
};

// A response made by the client through CreateWebResourceResponse. It shares ownership of the
// content stream from construction to destruction, and may have no stream.
class ScriptedResponse : public ICoreWebView2WebResourceResponse
{
public:
    ScriptedResponse(IStream* content, int status, const QString& reason, const QString& headers)
        : content_(content)
        , status_(status)
        , reason_(reason)
        , headers_(headers)
    {
        if (content_)
            content_->AddRef();
    }
    HRESULT QueryInterface(REFIID riid, void** object) override
    {
        return answerQuery(this, riid, object, {{&IID_ICoreWebView2WebResourceResponse, this}});
    }
    HRESULT get_Content(IStream** content) override
    {
        *content = content_;
        // The caller gets the same stream, not a clone, so reads by different holders move one
        // common position.
        if (content_)
            content_->AddRef();
        return S_OK;
    }
    HRESULT get_StatusCode(int* status) override
    {
        *status = status_;
        return S_OK;
    }
    HRESULT get_ReasonPhrase(LPWSTR* reason) override
    {
        *reason = taskMemString(reason_);
        return S_OK;
    }
    HRESULT get_HeadersText(LPWSTR* headers) override
    {
        *headers = taskMemString(headers_);
        return S_OK;
    }
    BREVONT_SCRIPTED_COUNTING

private:
    ~ScriptedResponse()
    {
        if (content_)
            content_->Release();
    }
    IStream* content_;
    int status_;
    QString reason_, headers_;
};

// Takes ownership of a task memory string: the text is copied before the block is freed, so the
// pointer must not be used afterwards. Null gives a null QString.
QString takeTaskString(LPWSTR text)
{
    const QString copy = fromWide(text);
    CoTaskMemFree(text);
    return copy;
}

} // namespace

// Lets a handler answer a resource request later. It holds the request alive until the deferral
// itself is released, so Complete may come long after requestResource has returned.
class ScriptedDeferral : public ICoreWebView2Deferral
{
public:
    explicit ScriptedDeferral(ScriptedResourceRequest* request)
        : request_(request)
    {
        request_->AddRef();
    }
    HRESULT QueryInterface(REFIID riid, void** object) override
    {
        return answerQuery(this, riid, object, {{&IID_ICoreWebView2Deferral, this}});
    }
    HRESULT Complete() override
    {
        // Only sets a flag on the request: the response is put there separately, and a second call
        // changes nothing.
        request_->completed_ = true;
        return S_OK;
    }
    BREVONT_SCRIPTED_COUNTING

private:
    ~ScriptedDeferral() { request_->Release(); }
    ScriptedResourceRequest* request_;
};

// Writes the client's settings straight into the view's settings_, so the values outlive this
// object and each object from get_Settings works on the same record. It holds the view for as long
// as the client holds the settings.
class ScriptedSettingsObject : public ICoreWebView2Settings8
{
public:
    ScriptedSettingsObject(ScriptedWebView* view, bool newer)
        : view_(view)
        , newer_(newer)
    {
        view_->AddRef();
    }
    HRESULT QueryInterface(REFIID riid, void** object) override
    {
        // An older runtime is played by refusing the later interfaces: a query for Settings2 or
        // Settings8 fails with E_NOINTERFACE, and the client must do without them.
        if (!newer_)
            return answerQuery(this, riid, object, {{&IID_ICoreWebView2Settings, this}});
        return answerQuery(this, riid, object,
            {{&IID_ICoreWebView2Settings, this}, {&IID_ICoreWebView2Settings2, this},
                {&IID_ICoreWebView2Settings8, this}});
    }
    HRESULT put_AreDefaultContextMenusEnabled(BOOL enabled) override { return put("contextMenus", view_->settings_.contextMenus, enabled); }
    HRESULT put_AreDefaultScriptDialogsEnabled(BOOL enabled) override { return put("scriptDialogs", view_->settings_.scriptDialogs, enabled); }
    HRESULT put_IsBuiltInErrorPageEnabled(BOOL enabled) override { return put("builtInErrorPage", view_->settings_.builtInErrorPage, enabled); }
    HRESULT put_IsStatusBarEnabled(BOOL enabled) override { return put("statusBar", view_->settings_.statusBar, enabled); }
    HRESULT put_IsZoomControlEnabled(BOOL enabled) override { return put("zoomControl", view_->settings_.zoomControl, enabled); }
    HRESULT put_UserAgent(LPCWSTR userAgent) override
    {
        view_->settings_.userAgent = fromWide(userAgent);
        view_->settings_.order.append(QStringLiteral("userAgent"));
        return S_OK;
    }
    HRESULT put_IsReputationCheckingRequired(BOOL required) override
    {
        return put("reputationChecking", view_->settings_.reputationChecking, required);
    }
    BREVONT_SCRIPTED_COUNTING

private:
    ~ScriptedSettingsObject() { view_->Release(); }
    // Stores any non-zero value as 1 and logs the name, so that both the final value and the order
    // of the calls can be read. A setting put twice appears twice in the order.
    HRESULT put(const char* name, int& field, BOOL value)
    {
        field = value ? 1 : 0;
        view_->settings_.order.append(QLatin1String(name));
        return S_OK;
    }
    ScriptedWebView* view_;
    bool newer_;
};

// Writes into the view's settings_ and its order list too, so profile and settings calls can be
// put in one sequence.
class ScriptedProfileObject : public ICoreWebView2Profile3
{
public:
    explicit ScriptedProfileObject(ScriptedWebView* view)
        : view_(view)
    {
        view_->AddRef();
    }
    HRESULT QueryInterface(REFIID riid, void** object) override
    {
        return answerQuery(this, riid, object, {{&IID_ICoreWebView2Profile, this}, {&IID_ICoreWebView2Profile3, this}});
    }
    HRESULT put_PreferredTrackingPreventionLevel(COREWEBVIEW2_TRACKING_PREVENTION_LEVEL level) override
    {
        view_->settings_.trackingPrevention = level;
        view_->settings_.order.append(QStringLiteral("trackingPrevention"));
        return S_OK;
    }
    BREVONT_SCRIPTED_COUNTING

private:
    ~ScriptedProfileObject() { view_->Release(); }
    ScriptedWebView* view_;
};

// --- resource request --------------------------------------------------------------------------

ScriptedResourceRequest::ScriptedResourceRequest(const QString& uri)
    : uri_(uri)
{
}

ScriptedResourceRequest::~ScriptedResourceRequest()
{
    if (response_)
        response_->Release();
}

HRESULT ScriptedResourceRequest::QueryInterface(REFIID riid, void** object)
{
    return answerQuery(this, riid, object, {{&IID_ICoreWebView2WebResourceRequestedEventArgs, this}});
}

ULONG ScriptedResourceRequest::AddRef()
{
    return ++count_;
}

ULONG ScriptedResourceRequest::Release()
{
    const ULONG left = --count_;
    if (left == 0)
        delete this;
    return left;
}

HRESULT ScriptedResourceRequest::get_Request(ICoreWebView2WebResourceRequest** request)
{
    *request = new ScriptedRequestObject(uri_);
    return S_OK;
}

HRESULT ScriptedResourceRequest::get_Response(ICoreWebView2WebResourceResponse** response)
{
    *response = response_;
    if (response_)
        response_->AddRef();
    return S_OK;
}

HRESULT ScriptedResourceRequest::put_Response(ICoreWebView2WebResourceResponse* response)
{
    // The new response is counted before the old one is released. Putting the same one again takes
    // its count from 1 to 2 and back to 1; in the other order it would reach 0 and be deleted
    // before being stored. Null clears the response.
    if (response)
        response->AddRef();
    if (response_)
        response_->Release();
    response_ = response;
    return S_OK;
}

HRESULT ScriptedResourceRequest::GetDeferral(ICoreWebView2Deferral** deferral)
{
    ++deferrals_;
    *deferral = new ScriptedDeferral(this);
    return S_OK;
}

// 0 stands for no response yet, as with a request whose deferral is still open.
int ScriptedResourceRequest::status() const
{
    int status = 0;
    if (response_)
        response_->get_StatusCode(&status);
    return status;
}

QString ScriptedResourceRequest::reason() const
{
    LPWSTR text = nullptr;
    if (!response_ || FAILED(response_->get_ReasonPhrase(&text)))
        return QString();
    return takeTaskString(text);
}

QString ScriptedResourceRequest::headers() const
{
    LPWSTR text = nullptr;
    if (!response_ || FAILED(response_->get_HeadersText(&text)))
        return QString();
    return takeTaskString(text);
}

QByteArray ScriptedResourceRequest::body() const
{
    IStream* stream = nullptr;
    if (!response_ || FAILED(response_->get_Content(&stream)) || !stream)
        return QByteArray();
    // The position is shared with the stream's other holders and may stand anywhere; the rewind
    // also lets body() be called again.
    stream->Seek(LARGE_INTEGER{0}, STREAM_SEEK_SET, nullptr);
    QByteArray bytes;
    char chunk[7];
    ULONG read = 0;
    // The small buffer makes longer bodies take several reads: 16 bytes can come as 7, 7 and 2,
    // then a read of 0 ends the loop. Bytes are taken only from reads that answer S_OK, a short
    // last piece included.
    while (stream->Read(chunk, sizeof chunk, &read) == S_OK && read > 0)
        bytes.append(chunk, int(read));
    stream->Release();
    return bytes;
}

// --- web view ----------------------------------------------------------------------------------

ScriptedWebView::ScriptedWebView(ScriptedEnvironment* environment, HWND host, bool newerInterfaces)
    : environment_(environment)
    , host_(host)
    , newer_(newerInterfaces)
{
    // The view keeps its environment alive. The runtime's list takes no reference, so the
    // destructor must remove the view from it.
    environment_->AddRef();
    if (environment_->runtime())
        environment_->runtime()->views_.append(this);
}

ScriptedWebView::~ScriptedWebView()
{
    releaseHandlers();
    if (environment_->runtime())
        environment_->runtime()->views_.removeAll(this);
    // Comes last, because it may delete the environment used just above.
    environment_->Release();
}

// One object serves both interface families. Each face is cast to its own type before it becomes
// void*, because the controller and core parts lie at different addresses. IUnknown is answered
// through the controller whichever side asks.
HRESULT ScriptedWebView::QueryInterface(REFIID riid, void** object)
{
    auto* controller = static_cast<ICoreWebView2Controller4*>(this);
    auto* core = static_cast<ICoreWebView2_22*>(this);
    // The older runtime offers only the first controller and core interfaces.
    if (!newer_) {
        return answerQuery(controller, riid, object,
            {{&IID_ICoreWebView2Controller, static_cast<ICoreWebView2Controller*>(controller)},
                {&IID_ICoreWebView2, static_cast<ICoreWebView2*>(core)}});
    }
    return answerQuery(controller, riid, object,
        {{&IID_ICoreWebView2Controller, static_cast<ICoreWebView2Controller*>(controller)},
            {&IID_ICoreWebView2Controller2, static_cast<ICoreWebView2Controller2*>(controller)},
            {&IID_ICoreWebView2Controller3, static_cast<ICoreWebView2Controller3*>(controller)},
            {&IID_ICoreWebView2Controller4, controller}, {&IID_ICoreWebView2, static_cast<ICoreWebView2*>(core)},
            {&IID_ICoreWebView2_2, static_cast<ICoreWebView2_2*>(core)},
            {&IID_ICoreWebView2_13, static_cast<ICoreWebView2_13*>(core)},
            {&IID_ICoreWebView2_19, static_cast<ICoreWebView2_19*>(core)}, {&IID_ICoreWebView2_22, core}});
}

ULONG ScriptedWebView::AddRef()
{
    return ++count_;
}

ULONG ScriptedWebView::Release()
{
    const ULONG left = --count_;
    if (left == 0)
        delete this;
    return left;
}

// Gives back every handler reference. Close and the destructor both call it; clearing the lists
// makes the second call harmless. Without it a handler that holds the view would keep both alive
// for ever.
void ScriptedWebView::releaseHandlers()
{
    auto drop = [](auto& list) {
        for (auto* handler : list)
            handler->Release();
        list.clear();
    };
    drop(messageHandlers_);
    drop(startingHandlers_);
    drop(completedHandlers_);
    drop(closeHandlers_);
    drop(windowHandlers_);
    drop(resourceHandlers_);
    drop(sourceHandlers_);
    drop(permissionHandlers_);
    drop(domHandlers_);
    drop(focusHandlers_);
}

// Shared by the add_ methods. The list holds a reference until releaseHandlers. The length of
// registrations_, common to all events, becomes the token: the third handler gets 3 whatever its
// event. Dropping handlers does not shorten it, so the tokens of one view stay distinct.
template <class H>
HRESULT ScriptedWebView::addHandler(QVector<H*>& list, H* handler, EventRegistrationToken* token, const char* name)
{
    if (!handler)
        return E_INVALIDARG;
    handler->AddRef();
    list.append(handler);
    registrations_.append(QLatin1String(name));
    if (token)
        token->value = registrations_.size();
    return S_OK;
}

// Hands out the same object by its core face; the added reference keeps the controller alive too.
HRESULT ScriptedWebView::get_CoreWebView2(ICoreWebView2** coreWebView)
{
    *coreWebView = static_cast<ICoreWebView2_22*>(this);
    AddRef();
    return S_OK;
}

HRESULT ScriptedWebView::add_GotFocus(ICoreWebView2FocusChangedEventHandler* handler, EventRegistrationToken* token)
{
    return addHandler(focusHandlers_, handler, token, "GotFocus");
}

HRESULT ScriptedWebView::put_IsVisible(BOOL visible)
{
    visible_ = visible ? 1 : 0;
    return S_OK;
}

HRESULT ScriptedWebView::MoveFocus(COREWEBVIEW2_MOVE_FOCUS_REASON)
{
    ++focusMoves_;
    return S_OK;
}

HRESULT ScriptedWebView::put_Bounds(RECT bounds)
{
    bounds_ = bounds;
    ++boundsChanges_;
    return S_OK;
}

// Marks the view closed and drops the handlers registered so far. The object itself lives on, and
// stays in the runtime's list, until its last reference is released.
HRESULT ScriptedWebView::Close()
{
    closed_ = true;
    releaseHandlers();
    return S_OK;
}

HRESULT ScriptedWebView::put_DefaultBackgroundColor(COREWEBVIEW2_COLOR color)
{
    background_ = QColor(color.R, color.G, color.B, color.A);
    return S_OK;
}

HRESULT ScriptedWebView::put_BoundsMode(COREWEBVIEW2_BOUNDS_MODE mode)
{
    boundsMode_ = mode;
    return S_OK;
}

HRESULT ScriptedWebView::put_ShouldDetectMonitorScaleChanges(BOOL detect)
{
    detectScale_ = detect ? 1 : 0;
    return S_OK;
}

HRESULT ScriptedWebView::put_RasterizationScale(double scale)
{
    scale_ = scale;
    return S_OK;
}

HRESULT ScriptedWebView::put_AllowExternalDrop(BOOL allow)
{
    externalDrop_ = allow ? 1 : 0;
    return S_OK;
}

HRESULT ScriptedWebView::add_WebMessageReceived(ICoreWebView2WebMessageReceivedEventHandler* handler,
    EventRegistrationToken* token)
{
    return addHandler(messageHandlers_, handler, token, "WebMessageReceived");
}

HRESULT ScriptedWebView::add_NavigationStarting(ICoreWebView2NavigationStartingEventHandler* handler,
    EventRegistrationToken* token)
{
    return addHandler(startingHandlers_, handler, token, "NavigationStarting");
}

HRESULT ScriptedWebView::add_NavigationCompleted(ICoreWebView2NavigationCompletedEventHandler* handler,
    EventRegistrationToken* token)
{
    return addHandler(completedHandlers_, handler, token, "NavigationCompleted");
}

HRESULT ScriptedWebView::add_WindowCloseRequested(ICoreWebView2WindowCloseRequestedEventHandler* handler,
    EventRegistrationToken* token)
{
    return addHandler(closeHandlers_, handler, token, "WindowCloseRequested");
}

HRESULT ScriptedWebView::add_NewWindowRequested(ICoreWebView2NewWindowRequestedEventHandler* handler,
    EventRegistrationToken* token)
{
    return addHandler(windowHandlers_, handler, token, "NewWindowRequested");
}

HRESULT ScriptedWebView::add_WebResourceRequested(ICoreWebView2WebResourceRequestedEventHandler* handler,
    EventRegistrationToken* token)
{
    return addHandler(resourceHandlers_, handler, token, "WebResourceRequested");
}

HRESULT ScriptedWebView::add_SourceChanged(ICoreWebView2SourceChangedEventHandler* handler, EventRegistrationToken* token)
{
    return addHandler(sourceHandlers_, handler, token, "SourceChanged");
}

HRESULT ScriptedWebView::add_PermissionRequested(ICoreWebView2PermissionRequestedEventHandler* handler,
    EventRegistrationToken* token)
{
    return addHandler(permissionHandlers_, handler, token, "PermissionRequested");
}

HRESULT ScriptedWebView::add_DOMContentLoaded(ICoreWebView2DOMContentLoadedEventHandler* handler,
    EventRegistrationToken* token)
{
    return addHandler(domHandlers_, handler, token, "DOMContentLoaded");
}

HRESULT ScriptedWebView::AddWebResourceRequestedFilter(LPCWSTR uri, COREWEBVIEW2_WEB_RESOURCE_CONTEXT)
{
    // -1 marks a filter added without source kinds.
    filters_.append(ScriptedFilter{fromWide(uri), -1});
    return S_OK;
}

HRESULT ScriptedWebView::AddWebResourceRequestedFilterWithRequestSourceKinds(LPCWSTR uri,
    COREWEBVIEW2_WEB_RESOURCE_CONTEXT, COREWEBVIEW2_WEB_RESOURCE_REQUEST_SOURCE_KINDS kinds)
{
    // Through quint32 the kinds stay non-negative: a mask with all 32 bits set becomes 4294967295
    // and not -1, which would read as no kinds given.
    filters_.append(ScriptedFilter{fromWide(uri), qint64(quint32(kinds))});
    return S_OK;
}

HRESULT ScriptedWebView::get_Settings(ICoreWebView2Settings** settings)
{
    *settings = new ScriptedSettingsObject(this, newer_);
    return S_OK;
}

HRESULT ScriptedWebView::get_Profile(ICoreWebView2Profile** profile)
{
    *profile = new ScriptedProfileObject(this);
    return S_OK;
}

HRESULT ScriptedWebView::put_MemoryUsageTargetLevel(COREWEBVIEW2_MEMORY_USAGE_TARGET_LEVEL level)
{
    memoryTargets_.append(level);
    return S_OK;
}

HRESULT ScriptedWebView::AddScriptToExecuteOnDocumentCreated(LPCWSTR script,
    ICoreWebView2AddScriptToExecuteOnDocumentCreatedCompletedHandler* handler)
{
    documentScripts_.append(fromWide(script));
    if (handler) {
        // The reference covers the time until the posted call has run; the client may release its
        // own at once.
        handler->AddRef();
        postToGuiThread([handler] {
            handler->Invoke(S_OK, L"");
            handler->Release();
        });
    }
    return S_OK;
}

HRESULT ScriptedWebView::ExecuteScript(LPCWSTR script, ICoreWebView2ExecuteScriptCompletedHandler* handler)
{
    const QString text = fromWide(script);
    executed_.append(text);
    // Grows together with executed_, so the same index in both describes one call.
    executedWithHandler_.append(handler != nullptr);
    if (handler) {
        handler->AddRef();
        // The answer is worked out now, at the call, and only its delivery is postponed. Without
        // answer_ the result is the JSON text null. A call without a handler does not ask answer_
        // at all.
        const QString answer = answer_ ? answer_(text) : QStringLiteral("null");
        postToGuiThread([handler, answer] {
            // The wide copy must live until Invoke returns, since the handler gets a bare pointer
            // into it.
            const std::wstring wide = answer.toStdWString();
            handler->Invoke(S_OK, wide.c_str());
            handler->Release();
        });
    }
    return S_OK;
}

// Records the request and fires nothing: the events of a navigation come from loadPage or from
// startNavigation and its companions.
HRESULT ScriptedWebView::Navigate(LPCWSTR uri)
{
    navigations_.append(fromWide(uri));
    return S_OK;
}

HRESULT ScriptedWebView::NavigateToString(LPCWSTR html)
{
    html_.append(fromWide(html));
    return S_OK;
}

HRESULT ScriptedWebView::Reload()
{
    ++reloads_;
    return S_OK;
}

HRESULT ScriptedWebView::GoBack()
{
    ++goBacks_;
    return S_OK;
}

HRESULT ScriptedWebView::OpenDevToolsWindow()
{
    ++devTools_;
    return S_OK;
}

HRESULT ScriptedWebView::get_Source(LPWSTR* uri)
{
    *uri = taskMemString(source_);
    return S_OK;
}

HRESULT ScriptedWebView::PostWebMessageAsString(LPCWSTR message)
{
    posted_.append(fromWide(message));
    return S_OK;
}

// Fires NavigationStarting and returns whether the navigation goes on, that is, whether no handler
// left it cancelled. Even a cancelled navigation uses up an id.
bool ScriptedWebView::startNavigation(const QString& uri, UINT64* id)
{
    const UINT64 navigation = nextNavigation_++;
    if (id)
        *id = navigation;
    auto* args = new ScriptedStartingArgs(uri, navigation);
    // A handler may release the last outside reference to the view; this one keeps it alive until
    // the end of the call.
    AddRef();
    // The loop runs over a copy: a handler registered during the event changes the member list
    // without disturbing the loop, and is first called at the next event.
    const auto handlers = startingHandlers_;
    for (auto* handler : handlers)
        handler->Invoke(this, args);
    const bool goesOn = !args->cancel_;
    args->Release();
    Release();
    return goesOn;
}

void ScriptedWebView::completeNavigation(UINT64 id, COREWEBVIEW2_WEB_ERROR_STATUS status, bool success)
{
    auto* args = new ScriptedCompletedArgs(id, status, success);
    const auto handlers = completedHandlers_;
    for (auto* handler : handlers)
        handler->Invoke(this, args);
    args->Release();
}

void ScriptedWebView::domContentLoaded(UINT64 id)
{
    auto* args = new ScriptedDomArgs(id);
    const auto handlers = domHandlers_;
    for (auto* handler : handlers)
        handler->Invoke(this, args);
    args->Release();
}

// Plays a whole successful load in a fixed order: starting, source changed, DOM loaded, completed.
// The later navigation events carry the id of the start. A cancelled start ends it at once, with
// source_ unchanged.
bool ScriptedWebView::loadPage(const QString& uri)
{
    UINT64 id = 0;
    if (!startNavigation(uri, &id))
        return false;
    changeSource(uri);
    domContentLoaded(id);
    completeNavigation(id, COREWEBVIEW2_WEB_ERROR_STATUS_UNKNOWN, true);
    return true;
}

void ScriptedWebView::changeSource(const QString& uri)
{
    // Set before the event, because the arguments carry no address and a handler calling
    // get_Source must get the new one.
    source_ = uri;
    auto* args = new ScriptedSourceArgs;
    const auto handlers = sourceHandlers_;
    for (auto* handler : handlers)
        handler->Invoke(this, args);
    args->Release();
}

// sourceUri is independent of source_, so a message can come from another address than the page's,
// such as an embedded frame's.
void ScriptedWebView::sendWebMessage(const QString& text, const QString& sourceUri, bool asString)
{
    auto* args = new ScriptedMessageArgs(text, sourceUri, asString);
    const auto handlers = messageHandlers_;
    for (auto* handler : handlers)
        handler->Invoke(this, args);
    args->Release();
}

bool ScriptedWebView::requestNewWindow(const QString& uri)
{
    auto* args = new ScriptedNewWindowArgs(uri);
    const auto handlers = windowHandlers_;
    for (auto* handler : handlers)
        handler->Invoke(this, args);
    const bool handled = args->handled_;
    args->Release();
    return handled;
}

// Asks the client for a resource as a page would. Null means that no filter matched and no handler
// was called. Otherwise the caller owns the reference returned; a handler that took a deferral may
// still add the response later.
ScriptedResourceRequest* ScriptedWebView::requestResource(const QString& uri)
{
    const QString scheme = QUrl(uri, QUrl::TolerantMode).scheme();
    bool matched = false;
    for (const ScriptedFilter& filter : qAsConst(filters_)) {
        if (filter.uri == QStringLiteral("*") || filter.uri == scheme + QStringLiteral(":*"))
            matched = true;
    }
    if (!matched)
        return nullptr;
    auto* request = new ScriptedResourceRequest(uri);
    const auto handlers = resourceHandlers_;
    for (auto* handler : handlers)
        handler->Invoke(this, request);
    return request;
}

COREWEBVIEW2_PERMISSION_STATE ScriptedWebView::requestPermission(COREWEBVIEW2_PERMISSION_KIND kind, const QString& uri)
{
    auto* args = new ScriptedPermissionArgs(kind, uri);
    const auto handlers = permissionHandlers_;
    for (auto* handler : handlers)
        handler->Invoke(this, args);
    // Read before the Release below, which may delete the arguments. The last handler to set a
    // state wins.
    const COREWEBVIEW2_PERMISSION_STATE state = args->state_;
    args->Release();
    return state;
}

void ScriptedWebView::focusPage()
{
    auto* args = new ScriptedEmptyArgs;
    const auto handlers = focusHandlers_;
    for (auto* handler : handlers)
        handler->Invoke(this, args);
    args->Release();
}

// Only fires the event; closing the view is left to the handlers.
void ScriptedWebView::requestWindowClose()
{
    auto* args = new ScriptedEmptyArgs;
    const auto handlers = closeHandlers_;
    for (auto* handler : handlers)
        handler->Invoke(this, args);
    args->Release();
}

void ScriptedWebView::pressInside()
{
    // Windows uses this message to tell a parent window of a button press in a child; the position
    // argument is 0 here.
    SendMessage(host_, WM_PARENTNOTIFY, WM_LBUTTONDOWN, 0);
}

// --- environment -------------------------------------------------------------------------------

ScriptedEnvironment::ScriptedEnvironment(ScriptedRuntime* runtime)
    : runtime_(runtime)
{
}

ScriptedEnvironment::~ScriptedEnvironment()
{
    // Tested because the environment can outlive the runtime. The list holds no reference, so the
    // environment takes itself out.
    if (runtime_)
        runtime_->environments_.removeAll(this);
}

HRESULT ScriptedEnvironment::QueryInterface(REFIID riid, void** object)
{
    return answerQuery(this, riid, object, {{&IID_ICoreWebView2Environment, this}});
}

ULONG ScriptedEnvironment::AddRef()
{
    return ++count_;
}

ULONG ScriptedEnvironment::Release()
{
    const ULONG left = --count_;
    if (left == 0)
        delete this;
    return left;
}

// Answers later through the handler: S_OK here means only that the request was taken. The
// environment and the handler are both held until then.
HRESULT ScriptedEnvironment::CreateCoreWebView2Controller(HWND parentWindow,
    ICoreWebView2CreateCoreWebView2ControllerCompletedHandler* handler)
{
    if (!handler)
        return E_POINTER;
    handler->AddRef();
    AddRef();
    postToGuiThread([this, parentWindow, handler] {
        // Read at delivery, so a result changed after the call still counts, and a runtime
        // destroyed meanwhile gives E_FAIL.
        const HRESULT result = runtime_ ? runtime_->controllerResult : E_FAIL;
        // The window is tested here and not at the call, since it can be destroyed in between. A
        // failing result takes precedence over the window's E_INVALIDARG.
        if (FAILED(result) || !IsWindow(parentWindow)) {
            handler->Invoke(FAILED(result) ? result : E_INVALIDARG, nullptr);
        } else {
            auto* view = new ScriptedWebView(this, parentWindow, runtime_->newerInterfaces);
            handler->Invoke(S_OK, static_cast<ICoreWebView2Controller4*>(view));
            // Drops the creator's reference: the view lives on only if the handler took one of its
            // own.
            view->Release();
        }
        handler->Release();
        // Comes last, since it may delete this environment.
        Release();
    });
    return S_OK;
}

HRESULT ScriptedEnvironment::CreateWebResourceResponse(IStream* content, int statusCode, LPCWSTR reasonPhrase,
    LPCWSTR headers, ICoreWebView2WebResourceResponse** response)
{
    if (!response)
        return E_POINTER;
    *response = new ScriptedResponse(content, statusCode, fromWide(reasonPhrase), fromWide(headers));
    return S_OK;
}

// --- runtime -----------------------------------------------------------------------------------

ScriptedRuntime::ScriptedRuntime()
{
    installRuntime(this);
}

ScriptedRuntime::~ScriptedRuntime()
{
    // A runtime installed later must stay in place when this one goes.
    if (installedRuntime() == this)
        installRuntime(nullptr);
    // Environments can outlive the runtime through the client's references, so each is cut loose
    // from it before the lists go.
    for (ScriptedEnvironment* environment : qAsConst(environments_))
        environment->detach();
    for (ScriptedWebView* view : qAsConst(views_))
        Q_UNUSED(view);
}

HRESULT ScriptedRuntime::versionString(LPWSTR* version)
{
    // An empty version plays a machine with no runtime installed; createEnvironment makes the same
    // test.
    if (this->version.isEmpty())
        return HRESULT_FILE_NOT_FOUND;
    *version = taskMemString(this->version);
    return S_OK;
}

HRESULT ScriptedRuntime::createEnvironment(LPCWSTR userDataFolder, ICoreWebView2EnvironmentOptions* options,
    ICoreWebView2CreateCoreWebView2EnvironmentCompletedHandler* handler)
{
    if (version.isEmpty())
        return HRESULT_FILE_NOT_FOUND;
    // Each call that gets past the version test adds one entry to each of the three lists, also
    // when createResult then fails, so equal indexes describe one call.
    userDataFolders.append(fromWide(userDataFolder));
    LPWSTR arguments = nullptr;
    if (options && SUCCEEDED(options->get_AdditionalBrowserArguments(&arguments)))
        browserArguments.append(takeTaskString(arguments));
    else
        browserArguments.append(QString());
    ICoreWebView2EnvironmentOptions5* options5 = nullptr;
    // -1 stays when there are no options or they lack the newer interface, and so differs from a
    // real 0 or 1.
    BOOL tracking = -1;
    if (options && SUCCEEDED(queryInterface(options, &options5))) {
        options5->get_EnableTrackingPrevention(&tracking);
        options5->Release();
    }
    trackingPreventionEnabled.append(tracking);
    // createResult fails the call itself and the handler hears nothing; environmentResult below
    // fails the later completion.
    if (FAILED(createResult))
        return createResult;
    handler->AddRef();
    // Taken now: a change to environmentResult before delivery has no effect on this call.
    const HRESULT completion = environmentResult;
    auto* environment = FAILED(completion) ? nullptr : new ScriptedEnvironment(this);
    if (environment)
        environments_.append(environment);
    postToGuiThread([handler, completion, environment] {
        handler->Invoke(completion, environment);
        handler->Release();
        // The runtime's list took no reference, so unless the handler took one the environment is
        // deleted here.
        if (environment)
            environment->Release();
    });
    return S_OK;
}

// The pointers are not counted: a caller that keeps one must AddRef it or look it up again.
QVector<ScriptedWebView*> ScriptedRuntime::views() const
{
    return views_;
}

// With several views in one window the first one created is returned.
ScriptedWebView* ScriptedRuntime::viewIn(HWND window) const
{
    for (ScriptedWebView* view : views_) {
        if (view->host() == window)
            return view;
    }
    return nullptr;
}

// The newest view still alive, as destroyed views leave the list.
ScriptedWebView* ScriptedRuntime::lastView() const
{
    return views_.isEmpty() ? nullptr : views_.last();
}

} // namespace brevont::platform::webview2
