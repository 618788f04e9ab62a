#pragma once

#include "ui/widgets/web/PageView.h"

#include <QUrl>
#include <QVariant>
#include <QPair>
#include <QVector>

#include <functional>
#include <memory>

namespace core::web::js {
class BaseBridge;
} // namespace core::web::js

namespace ui::widgets::web {

class WebViewPrivate;

// Presentation mode: 0 the page alone, 1 inside a loading-state widget with a spinner.
using WebViewMode = int;
// 0 links are followed; 1 a clicked link is reported by linkClicked and not followed.
using LinkPolicy = int;
// 3 QtWebEngine, 4 WebView2, 8 the macOS view; an engine set ORs them.
using WebViewEngine = int;

// A source of the address to load now (a new login key each time, for example).
class IUrl
{
public:
    virtual ~IUrl();
    virtual QUrl url() const = 0;
};

// The web view facade over one back end (QtWebEngine from the engine module, or WebView2), made
// when the view is made.
// A page loads only while the view is shown; an address given while hidden waits for the show.
// A page whose address carries the own login key leaves nothing on disk (no cached address).
// A failed load shows an error header above the page for 10 s; the next good load closes it.
class WebView : public PageView
{
    Q_OBJECT

public:
    WebView(QWidget* parent, WebViewMode mode, int engineSet, const QString& objectName);
    WebView(QWidget* parent, WebViewMode mode, const QString& objectName);
    ~WebView() override;

    void setUrlSource(std::shared_ptr<IUrl> source);
    void load(const QUrl& url) override;
    void runJavaScript(const QString& script);
    void runJavaScript(const QString& script, std::function<void(const QVariant&)> callback);
    // With a URL source its current address, otherwise the last address given to load.
    void reload();
    void setBridgeObject(core::web::js::BaseBridge* bridge, const QString& name);
    // Binds the named published objects in every top-level document and runs each one's code.
    void addUserScript(const QVector<QPair<QString, QString>>& entries, const QString& scriptName);
    void setBackgroundColor(const QColor& color) override;
    void setLinkPolicy(const LinkPolicy& policy);
    void setLinkDelegationPolicy(int policy) { setLinkPolicy(policy); }
    // false keeps keyboard focus out of the page when it navigates (mode 0 only).
    void setFocusOnNavigation(bool enabled);
    void setNoReloadOnLanguageChange(bool on);
    void setHtml(const QString& html);
    // Mode 0 only: the page's selection to the clipboard.
    void copy();
    void back();
    void setHistoryNavigationEnabled(bool enabled);
    void setAllowWindowsBeforeLoad(bool allow);
    // Grants the page's feature requests, to the service's own origins only; others are denied.
    void setGrantFeaturePermissions(bool grant);
    void showDevTools();
    // The page's zoom, kept over its loads; without it pages zoom by the display's scale.
    void setZoomFactor(double factor);
    // For screens that show the view only once its page has started: it loads while hidden.
    void setLoadsWhileHidden(bool on) override;
    // The page's address, or the one waiting for the view to be shown.
    QUrl url() const;
    WebViewMode mode() const;
    // 3 for QtWebEngine; 0 when the engine module could not be loaded.
    WebViewEngine engine() const;
    int engineType() const { return engine(); }
    int backendFlags() const;
    // The header shown after a failed load, or null.
    QWidget* errorHeader() const;

    // "QtWebEngine" for 3, "MicrosoftEdge" for 4, "Darwin" for 8, an empty text otherwise.
    static QString engineName(int engine);
    // 4 when the WebView2 environment is ready (never on Linux without an installed runtime), else 3.
    static WebViewEngine defaultEngine();
    static WebViewEngine resolveEngine(int engineSet);
    // Starts the shared WebView2 environment when a runtime is installed (never on Linux outside
    // the tests), and drops the start-up's reference to it at shutdown.
    static void initializeWebView2();
    static void releaseWebView2();

signals:
    void linkClicked(QUrl url);
    void windowCloseRequested();
    void urlChanged(QUrl url);

protected:
    void showEvent(QShowEvent* event) override;

private:
    friend class WebViewPrivate;
    std::unique_ptr<WebViewPrivate> d;
};

QString engineTypeName(int engineType);

// The service's own web hosts (the configuration's service base) and the local server's web
// application: the pages that a bridge, the login key and permissions are for.
bool isTrustedWebOrigin(const QUrl& url);

// A link or form of a page with a bridge that leads to another origin does not load there: http
// and https go to the system browser, without the own login key. False for the view's own.
bool openLinkOfOtherOriginInBrowser(const QUrl& url);

// The live views, in the order they were made (the developer console lists them).
class WebViewStaticObject : public QObject
{
    Q_OBJECT

public:
    static WebViewStaticObject* instance();
    QVector<WebView*> webViews() const;

signals:
    void webViewAdded(WebView* webView);
    // The view is being destroyed: compare the pointer, never use it.
    void webViewRemoved(WebView* webView);

private:
    friend class WebView;
    void add(WebView* view);
    void remove(WebView* view);
    QVector<WebView*> views_;
};

} // namespace ui::widgets::web
