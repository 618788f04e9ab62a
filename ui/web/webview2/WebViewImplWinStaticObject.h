#pragma once

#include "platform/webview2/WebView2Api.h"

#include <QString>
#include <QVector>

#include <atomic>
#include <functional>

namespace core::network::schemes {
class ISchemeWin;
} // namespace core::network::schemes

namespace ui::widgets::web {

// The one WebView2 environment every WebView2 view shares, with the scheme adapters its views answer
// custom URLs from. The facade holds the first reference, every view one more; the last Release
// destroys it.
class WebViewImplWinStaticObject
    : public brevont::platform::webview2::ICoreWebView2CreateCoreWebView2EnvironmentCompletedHandler
{
public:
    using HRESULT = brevont::platform::webview2::HRESULT;
    using ULONG = brevont::platform::webview2::ULONG;

    // What the holder reads of the program: the cookies folder (with its trailing separator) and the
    // signed-in user's id (0 before sign-in).
    struct Services
    {
        std::function<QString()> cookiesPath;
        std::function<int()> userId;
    };

    // Registers the window class "webview" and starts the environment for the signed-in user.
    explicit WebViewImplWinStaticObject(Services services);

    HRESULT QueryInterface(brevont::platform::webview2::REFIID riid, void** object) override;
    ULONG AddRef() override;
    ULONG Release() override;
    HRESULT Invoke(HRESULT result, brevont::platform::webview2::ICoreWebView2Environment* environment) override;

    // The holder, or null before initialisation and after the last release.
    static WebViewImplWinStaticObject* instance();

    // True once the environment of the user signed in now has arrived. A different user than the
    // one the environment was made for starts a new one in that user's folder (ready once it arrives);
    // nothing starts before a user has signed in.
    bool isReady();
    brevont::platform::webview2::ICoreWebView2Environment* environment() const { return environment_; }
    const QVector<core::network::schemes::ISchemeWin*>& schemeAdapters() const { return schemeAdapters_; }
    // The folder the current environment was asked for (empty before any).
    QString userDataFolder() const { return userDataFolder_; }
    static QString browserArguments();
    void createSchemeAdapters();

private:
    ~WebViewImplWinStaticObject();
    void createEnvironment(int uid);

    Services services_;
    brevont::platform::webview2::ICoreWebView2Environment* environment_ = nullptr;
    QVector<core::network::schemes::ISchemeWin*> schemeAdapters_;
    bool ready_ = false;
    std::atomic<ULONG> count_{1};
    // The user the environment is for, -1 while none was asked for; and the creations still out,
    // so that only the newest one's completion counts.
    int environmentUid_ = -1;
    int creationsStarted_ = 0;
    int creationsAnswered_ = 0;
    QString userDataFolder_;
};

bool isWebView2RuntimeAvailable();
bool isWebView2Ready();
// The holder's services from the program (cookies folder under the application data, the own user).
WebViewImplWinStaticObject::Services programWebView2Services();

} // namespace ui::widgets::web
