/*
 * Keeps one WebView2 environment for the signed-in user and tells whether pages can be made in it.
 * isReady() compares the current user id with the one the environment was made for and starts a
 * creation when they differ; the runtime answers later through Invoke(), which stores the
 * environment and sets ready_. The object is its own COM completion handler, so its lifetime
 * follows the reference count. The free functions at the end combine this state with a check for
 * an installed runtime.
 */
#include "ui/web/webview2/WebViewImplWinStaticObject.h"

#include "ui/web/webview2/WebViewImplWin_p.h"

#include "core/Core.h"
#include "core/network/SchemesWin.h"
#include "core/session/MyUserInfo.h"

#include <QDebug>
#include <QDir>
#include <QStandardPaths>

namespace ui::widgets::web {

using namespace brevont::platform::webview2;

namespace {

WebViewImplWinStaticObject*& webView2Holder()
{
    static WebViewImplWinStaticObject* holder = nullptr;
    return holder;
}

} // namespace

WebViewImplWinStaticObject::WebViewImplWinStaticObject(Services services)
    : services_(std::move(services))
{
    // The newest instance takes the holder's place. The holder owns nothing, and the destructor
    // clears it only if it still points to the object being destroyed.
    webView2Holder() = this;
    WNDCLASS windowClass;
    windowClass.lpfnWndProc = &webViewWindowProc;
    windowClass.hInstance = GetModuleHandle(nullptr);
    windowClass.lpszClassName = L"webview";
    RegisterClass(&windowClass);
    // Called for its effect: with a user signed in, the environment starts to be made at once.
    isReady();
}

WebViewImplWinStaticObject::~WebViewImplWinStaticObject()
{
    if (webView2Holder() == this)
        webView2Holder() = nullptr;
}

WebViewImplWinStaticObject* WebViewImplWinStaticObject::instance()
{
    return webView2Holder();
}

HRESULT WebViewImplWinStaticObject::QueryInterface(REFIID riid, void** object)
{
    if (!object)
        return E_POINTER;
    if (riid == IID_IUnknown || riid == IID_ICoreWebView2CreateCoreWebView2EnvironmentCompletedHandler) {
        *object = static_cast<ICoreWebView2CreateCoreWebView2EnvironmentCompletedHandler*>(this);
        AddRef();
        return S_OK;
    }
    *object = nullptr;
    return E_NOINTERFACE;
}

ULONG WebViewImplWinStaticObject::AddRef()
{
    return ++count_;
}

ULONG WebViewImplWinStaticObject::Release()
{
    const ULONG left = --count_;
    // Adapters and environment are freed here and not in the destructor, so the object has to end
    // through Release().
    if (left == 0) {
        qDebug() << "web view 2 deinitialize()";
        qDeleteAll(schemeAdapters_);
        schemeAdapters_.clear();
        if (environment_)
            environment_->Release();
        environment_ = nullptr;
        delete this;
    }
    return left;
}

QString WebViewImplWinStaticObject::browserArguments()
{
    // Nothing that turns off the same-origin policy or answers camera and microphone prompts for
    // every page: the engine runs with its defaults.
    return QString();
}

bool WebViewImplWinStaticObject::isReady()
{
    // When user 7 follows user 5, the first call starts a creation, and the answer is false until
    // Invoke() delivers it; further calls find the uid equal and start nothing. After sign-out uid
    // is 0, so the environment kept for 7 reads as not ready, and is usable again if 7 returns.
    const int uid = services_.userId ? services_.userId() : 0;
    // One folder per signed-in user: no cookies or storage of one account reach another.
    if (uid > 0 && uid != environmentUid_)
        createEnvironment(uid);
    return ready_ && uid == environmentUid_;
}

void WebViewImplWinStaticObject::createEnvironment(int uid)
{
    environmentUid_ = uid;
    ready_ = false;
    if (environment_)
        environment_->Release();
    environment_ = nullptr;
    const QString cookies = services_.cookiesPath ? services_.cookiesPath() : QString();
    userDataFolder_ = cookies + QStringLiteral("/edge/profile_%1").arg(uid);
    ICoreWebView2EnvironmentOptions* options = createEnvironmentOptions();
    const std::wstring arguments = toWide(browserArguments());
    options->put_AdditionalBrowserArguments(arguments.c_str());
    ICoreWebView2EnvironmentOptions5* options5 = nullptr;
    // Options that lack this interface are used as they are, without the tracking setting.
    if (SUCCEEDED(queryInterface(options, &options5))) {
        options5->put_EnableTrackingPrevention(0);
        options5->Release();
    }
    const std::wstring folder = toWide(userDataFolder_);
    ++creationsStarted_;
    const HRESULT result = CreateCoreWebView2EnvironmentWithOptions(nullptr, folder.c_str(), options, this);
    if (result == HRESULT_FILE_NOT_FOUND)
        qDebug() << "WebView2 runtime not found";
    if (FAILED(result))
        ++creationsAnswered_;
    options->Release();
}

HRESULT WebViewImplWinStaticObject::Invoke(HRESULT result, ICoreWebView2Environment* environment)
{
    // With creations for users 5 and 7 both under way, creationsStarted_ is 2: the first answer
    // counts 1 and is dropped, the second counts 2 and is adopted.
    ++creationsAnswered_;
    // An older creation, overtaken by one for the user signed in since.
    if (creationsAnswered_ != creationsStarted_)
        return S_OK;
    if (FAILED(result))
        return result;
    // The pointer is only lent for the call, so a reference is taken to keep it. Taking it before
    // releasing the old one also holds if both are the same object.
    if (environment)
        environment->AddRef();
    if (environment_)
        environment_->Release();
    environment_ = environment;
    ready_ = environment_ != nullptr;
    if (schemeAdapters_.isEmpty())
        createSchemeAdapters();
    return S_OK;
}

void WebViewImplWinStaticObject::createSchemeAdapters()
{
    // The list owns these objects until Release() deletes them. Assigning over a filled list would
    // lose the old ones, hence the isEmpty() check in Invoke(), which also lets later environments
    // reuse them.
    schemeAdapters_ = {new core::network::schemes::ResourceSchemeWin, new core::network::schemes::AchievementSchemeWin,
        new core::network::schemes::GiftIdSchemeWin, new core::network::schemes::FontsSchemeWin};
}

bool isWebView2RuntimeAvailable()
{
    LPWSTR version = nullptr;
    const HRESULT result = GetAvailableCoreWebView2BrowserVersionString(nullptr, &version);
    // Evaluated before the string is freed, since it reads the first character; an empty version
    // counts as no runtime.
    const bool available = SUCCEEDED(result) && version && *version;
    CoTaskMemFree(version);
    return available;
}

bool isWebView2Ready()
{
    WebViewImplWinStaticObject* holder = WebViewImplWinStaticObject::instance();
    // The order matters: isReady() can start a creation, and is not reached when no runtime is
    // installed.
    return isWebView2RuntimeAvailable() && holder && holder->isReady();
}

WebViewImplWinStaticObject::Services programWebView2Services()
{
    WebViewImplWinStaticObject::Services services;
    services.cookiesPath = [] {
        return QDir::toNativeSeparators(
            QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + QStringLiteral("/cookies/"));
    };
    services.userId = [] {
        core::Core* locator = core::Core::instance();
        const core::MyUserInfo* me = locator ? locator->myUserInfo() : nullptr;
        // Looked up afresh on each call, so a change of user is noticed; 0 stands for nobody
        // signed in, for which isReady() creates nothing.
        return me ? me->uid() : 0;
    };
    return services;
}

} // namespace ui::widgets::web
