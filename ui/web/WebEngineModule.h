#pragma once

// The seam between the program and the web engine module. The module is loaded at run time with
// the first web view, so nothing here may need the engine's headers or a moc-generated symbol:
// the interfaces are plain abstract classes and the module calls back through a listener.

#include "core/network/SchemeHandlers.h"
#include "core/qos/QosEventData.h"

#include <QColor>
#include <QString>
#include <QUrl>
#include <QVector>
#include <QtPlugin>

#include <functional>

class QObject;
class QVariant;
class QWebEnginePage;
class QWidget;

namespace core::web {
class PageFactory;
} // namespace core::web

namespace ui::widgets::web {

// What a back end reports to the view that owns it.
class WebViewBackendListener
{
public:
    virtual ~WebViewBackendListener() = default;
    virtual void backendLoadFinished(bool ok) = 0;
    // A link the user clicked, or a window the page opened, while links are delegated.
    virtual void backendLinkClicked(const QUrl& url) = 0;
    virtual void backendUrlChanged(const QUrl& url) = 0;
    // Page script asked to close its window.
    virtual void backendWindowCloseRequested() = 0;
};

// One engine page on screen; its widget is a child of the view and dies with it.
class WebViewBackend
{
public:
    virtual ~WebViewBackend() = default;
    virtual QWidget* widget() = 0;
    // keepOffDisk: the address carries a secret (the login key), so nothing of the page may be
    // stored on disk: no cache entry under its address, no cookies, no visited links.
    virtual void load(const QUrl& url, bool keepOffDisk) = 0;
    virtual QUrl url() const = 0;
    virtual void setBackgroundColor(const QColor& color) = 0;
    virtual void setLinkDelegationPolicy(int policy) = 0;
    virtual void setFocusOnNavigation(bool enabled) = 0;
    virtual int engineType() const = 0;
    // Runs once the current load has finished (at once when it has).
    virtual void runJavaScript(const QString& script) = 0;
    // Runs now; the callback gets the result on the GUI thread.
    virtual void runJavaScriptWithResult(const QString& script, std::function<void(const QVariant&)> callback) = 0;
    // Publishes the object to page script on the page's web channel under `name`, replacing the
    // object published before; `pageChanged` hears of every page the object is published on, and of
    // null when it is taken off.
    virtual void setBridgeObject(
        QObject* bridge, const QString& name, std::function<void(QWebEnginePage*)> pageChanged) = 0;
    // Runs the source at document ready in the main world of every top-level document, replacing
    // a script of the same name.
    virtual void addUserScript(const QString& name, const QString& source) = 0;
    // Shows the HTML as the page, on the base address "qrc://".
    virtual void setHtml(const QString& html) = 0;
    virtual void copy() = 0;
    virtual void back() = 0;
    // Off until enabled: back and forward navigations of the page are refused.
    virtual void setHistoryNavigationEnabled(bool enabled) = 0;
    // Whether the page may open windows before it has loaded (back ends whose pages let every
    // window through while links are delegated ignore it).
    virtual void setAllowWindowsBeforeLoad(bool allow) = 0;
    // Feature requests (camera, microphone, ...) are granted while `grant` is on and `originAllowed`
    // accepts the requesting origin, and denied at once otherwise.
    virtual void setGrantFeaturePermissions(bool grant, std::function<bool(const QUrl&)> originAllowed) = 0;
    // While set, main-frame links and form submissions the filter takes (true) do not load in the
    // view; the loads asked for here, reloads, redirects and frames never reach it. Null: none.
    virtual void setLinkNavigationFilter(std::function<bool(const QUrl&)> takes) = 0;
    // Opens the engine's developer tools for the page in a window of their own.
    virtual void showDevTools() = 0;
    // The page's zoom, now and on pages made later; the engine may reset it when a document loads.
    virtual void setZoomFactor(double factor) = 0;
};

// One of the program's own URL schemes and the function that answers its requests (the scheme
// handlers of core): the reply it returns finishes later; `context` is the engine's request.
struct UrlSchemeHandler
{
    QString scheme;
    core::network::schemes::handler::ResultReply* (*handle)(const QString& url, QObject* context) = nullptr;
};

// What the module's pages need of the program, as functions over its services: the own user,
// the stored profile cache version and the QoS log.
struct PageServices
{
    std::function<bool()> isUserLoaded;
    std::function<int()> userId;
    std::function<QString()> userAgent;
    std::function<int()> profileCacheVersion;
    std::function<void(int)> setProfileCacheVersion;
    std::function<void(const core::qos::QosEventData&)> qosLog;
    // A page's render widget took the focus programmatically (FocusUpdate with the value).
    std::function<void(int)> focusUpdate;
};

class WebEngineModule
{
public:
    virtual ~WebEngineModule() = default;
    // Called once, right after loading and before any back end: registers the schemes with the
    // engine (in list order) and answers them on every profile the module makes.
    virtual void setUrlSchemeHandlers(const QVector<UrlSchemeHandler>& handlers) = 0;
    // Called once, after the schemes: the module's page factory works over these.
    virtual void setPageServices(const PageServices& services) = 0;
    // The process-wide page factory (made on first call, gone with the application object).
    virtual core::web::PageFactory* pageFactory() = 0;
    // The listener outlives the back end: the view deletes the back end before itself.
    virtual WebViewBackend* createBackend(QWidget* parent, WebViewBackendListener* listener) = 0;
    // Loads the address in a page of the user's profile that is never shown; the page goes once it
    // has loaded (or failed, or after a minute at most).
    virtual void loadHiddenPage(const QUrl& url) = 0;
    // The current address of one of the module's pages (an empty one for null).
    virtual QUrl pageUrl(QWebEnginePage* page) const = 0;
};

} // namespace ui::widgets::web

#define BREVONT_WEB_ENGINE_MODULE_IID "org.brevont.WebEngineModule/9"
Q_DECLARE_INTERFACE(ui::widgets::web::WebEngineModule, BREVONT_WEB_ENGINE_MODULE_IID)
