/*
 * Passes the client's two loader calls on to whichever Runtime was last installed, and supplies
 * the options object that such a runtime reads. installRuntime sets the one shared pointer; the
 * version query and the environment creation answer HRESULT_FILE_NOT_FOUND while it is null.
 * Options start with one reference, owned by the caller of createEnvironmentOptions, and delete
 * themselves at the last Release.
 */
#include "platform/webview2/WebView2Api.h"

#include <atomic>

namespace brevont::platform::webview2 {
namespace {

// The pointer is not owned: whoever installed a runtime must install null before destroying it.
Runtime*& installedWebView2Runtime()
{
    static Runtime* runtime = nullptr;
    return runtime;
}

// The standard options object: it records what the client sets, for the runtime to read.
class StandardEnvironmentOptions : public ICoreWebView2EnvironmentOptions, public ICoreWebView2EnvironmentOptions5
{
public:
    HRESULT QueryInterface(REFIID riid, void** object) override
    {
        if (!object)
            return E_POINTER;
        // IUnknown is answered through the first base each time, which gives the object one
        // identity whichever face was asked.
        if (riid == IID_IUnknown || riid == IID_ICoreWebView2EnvironmentOptions)
            *object = static_cast<ICoreWebView2EnvironmentOptions*>(this);
        else if (riid == IID_ICoreWebView2EnvironmentOptions5)
            *object = static_cast<ICoreWebView2EnvironmentOptions5*>(this);
        else {
            *object = nullptr;
            return E_NOINTERFACE;
        }
        AddRef();
        return S_OK;
    }
    ULONG AddRef() override { return ++count_; }
    ULONG Release() override
    {
        // The count is copied, since count_ is gone after the delete.
        const ULONG left = --count_;
        if (left == 0)
            delete this;
        return left;
    }
    HRESULT get_AdditionalBrowserArguments(LPWSTR* arguments) override
    {
        if (!arguments)
            return E_POINTER;
        *arguments = taskMemString(arguments_);
        return S_OK;
    }
    HRESULT put_AdditionalBrowserArguments(LPCWSTR arguments) override
    {
        // Null clears the arguments, as fromWide turns it into a null string.
        arguments_ = fromWide(arguments);
        return S_OK;
    }
    HRESULT get_TargetCompatibleBrowserVersion(LPWSTR* version) override
    {
        if (!version)
            return E_POINTER;
        *version = taskMemString(fromWide(kDefaultTargetBrowserVersion));
        return S_OK;
    }
    HRESULT get_EnableTrackingPrevention(BOOL* enabled) override
    {
        if (!enabled)
            return E_POINTER;
        *enabled = trackingPrevention_;
        return S_OK;
    }
    HRESULT put_EnableTrackingPrevention(BOOL enabled) override
    {
        trackingPrevention_ = enabled;
        return S_OK;
    }

private:
    ~StandardEnvironmentOptions() = default;
    std::atomic<ULONG> count_{1};
    QString arguments_;
    BOOL trackingPrevention_ = 1;
};

} // namespace

ICoreWebView2EnvironmentOptions* createEnvironmentOptions()
{
    return new StandardEnvironmentOptions;
}

void installRuntime(Runtime* runtime)
{
    installedWebView2Runtime() = runtime;
}

Runtime* installedRuntime()
{
    return installedWebView2Runtime();
}

HRESULT GetAvailableCoreWebView2BrowserVersionString(LPCWSTR, LPWSTR* version)
{
    if (!version)
        return E_POINTER;
    *version = nullptr;
    // The out pointer is already null here, so a caller may free it after this failure too.
    if (!installedWebView2Runtime())
        return HRESULT_FILE_NOT_FOUND;
    return installedWebView2Runtime()->versionString(version);
}

HRESULT CreateCoreWebView2EnvironmentWithOptions(LPCWSTR, LPCWSTR userDataFolder,
    ICoreWebView2EnvironmentOptions* options, ICoreWebView2CreateCoreWebView2EnvironmentCompletedHandler* handler)
{
    // Checked before the runtime is looked up: without a handler the result could reach nobody.
    if (!handler)
        return E_POINTER;
    if (!installedWebView2Runtime())
        return HRESULT_FILE_NOT_FOUND;
    return installedWebView2Runtime()->createEnvironment(userDataFolder, options, handler);
}

} // namespace brevont::platform::webview2
