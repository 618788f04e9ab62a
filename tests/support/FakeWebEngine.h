/*
 * Installing a FakeWebEngine makes it the engine module, and createBackend then hands out widgets
 * that store what they are asked in public fields for a test to read. finishLoad, clickLink and
 * closeWindow go the other way, into the listener passed at creation. Nothing loads or runs here:
 * a load finishes only when the test says so. The engine follows its back ends through QPointer
 * and does not own them.
 */
#pragma once

// Stands in for the web engine module: web views get back ends that record what they are asked
// and let a test play the page's part (finished loads, clicked links).

#include "ui/web/WebEngineLoader.h"
#include "ui/web/WebEngineModule.h"

#include <QHash>
#include <QMap>
#include <QPointer>
#include <QStringList>
#include <QVariant>
#include <QVector>
#include <QWidget>

namespace testsupport {

class FakeWebViewBackend : public QWidget, public ui::widgets::web::WebViewBackend
{
public:
    // In the initializer the name in parentheses is the parameter, the one outside is the member.
    // The pointer is kept without ownership or a null check, so the listener must still live when
    // a test plays the page's side.
    FakeWebViewBackend(QWidget* parent, ui::widgets::web::WebViewBackendListener* listener)
        : QWidget(parent)
        , listener(listener)
    {
    }

    QWidget* widget() override { return this; }
    void load(const QUrl& url, bool keepOffDisk) override
    {
        // Both lists grow together, so one index describes one load: load(a, false) then load(b,
        // true) gives loaded {a, b} and offDisk {false, true}.
        loaded << url;
        offDisk << keepOffDisk;
    }
    // Answers with the last address asked for at once, without waiting for finishLoad; an empty
    // QUrl before the first load.
    QUrl url() const override { return loaded.isEmpty() ? QUrl() : loaded.last(); }
    void setBackgroundColor(const QColor& color) override { background = color; }
    void setLinkDelegationPolicy(int policy) override { linkDelegationPolicy = policy; }
    void setFocusOnNavigation(bool enabled) override { focusOnNavigation = enabled; }
    int engineType() const override { return engine; }
    void runJavaScript(const QString& script) override { scripts << script; }
    void runJavaScriptWithResult(const QString& script, std::function<void(const QVariant&)> callback) override
    {
        scripts << script;
        // The callback is only kept; the test calls it with the result it wants. Indexes differ
        // from scripts, which also takes plain runJavaScript calls: one call of each kind leaves
        // two scripts and one callback.
        resultCallbacks << std::move(callback);
    }
    void setBridgeObject(
        QObject* bridge, const QString& name, std::function<void(QWebEnginePage*)> pageChanged) override
    {
        bridgeObject = bridge;
        bridgeName = name;
        bridgePageChanged = std::move(pageChanged);
    }
    // A second script under the same name replaces the first.
    void addUserScript(const QString& name, const QString& source) override { userScripts.insert(name, source); }
    void setHtml(const QString& html) override { htmls << html; }
    void copy() override { ++copies; }
    void back() override { ++backs; }
    void setHistoryNavigationEnabled(bool enabled) override { historyNavigationEnabled = enabled; }
    void setAllowWindowsBeforeLoad(bool allow) override { windowsBeforeLoad = allow; }
    void setGrantFeaturePermissions(bool grant, std::function<bool(const QUrl&)> originAllowed) override
    {
        grantFeaturePermissions = grant;
        permissionOriginAllowed = std::move(originAllowed);
    }
    void setLinkNavigationFilter(std::function<bool(const QUrl&)> takes) override
    {
        linkNavigationFilter = std::move(takes);
    }
    void showDevTools() override { ++devTools; }
    void setZoomFactor(double factor) override { zoomFactors << factor; }

    // The page's side.
    void finishLoad(bool ok) { listener->backendLoadFinished(ok); }
    void clickLink(const QUrl& url) { listener->backendLinkClicked(url); }
    void closeWindow() { listener->backendWindowCloseRequested(); }

    ui::widgets::web::WebViewBackendListener* listener = nullptr;
    // The engine kind the back end reports.
    int engine = 3;
    QVector<QUrl> loaded;
    // Per load: whether it was kept off the disk.
    QVector<bool> offDisk;
    QColor background;
    int linkDelegationPolicy = 0;
    bool focusOnNavigation = true;
    QStringList scripts;
    QVector<std::function<void(const QVariant&)>> resultCallbacks;
    // Not owned; turns null when the bridge is deleted.
    QPointer<QObject> bridgeObject;
    QString bridgeName;
    std::function<void(QWebEnginePage*)> bridgePageChanged;
    QMap<QString, QString> userScripts;
    QStringList htmls;
    int copies = 0;
    int backs = 0;
    int devTools = 0;
    bool historyNavigationEnabled = false;
    bool windowsBeforeLoad = false;
    bool grantFeaturePermissions = false;
    std::function<bool(const QUrl&)> permissionOriginAllowed;
    std::function<bool(const QUrl&)> linkNavigationFilter;
    // Every zoom factor set, in order.
    QVector<double> zoomFactors;
};

// Installs itself in place of the engine module for its lifetime.
class FakeWebEngine : public ui::widgets::web::WebEngineModule
{
public:
    FakeWebEngine() { ui::widgets::web::overrideWebEngineModule(this); }
    // Clears the override whoever set it, so keep one FakeWebEngine alive at a time.
    ~FakeWebEngine() override { ui::widgets::web::overrideWebEngineModule(nullptr); }
    // A copy's destructor would clear the override while the original still lives.
    FakeWebEngine(const FakeWebEngine&) = delete;
    FakeWebEngine& operator=(const FakeWebEngine&) = delete;

    void setUrlSchemeHandlers(const QVector<ui::widgets::web::UrlSchemeHandler>& handlers) override
    {
        schemeHandlers = handlers;
    }
    void setPageServices(const ui::widgets::web::PageServices& services) override { pageServices = services; }
    // Pages are the engine's: the fake makes none.
    core::web::PageFactory* pageFactory() override { return nullptr; }

    ui::widgets::web::WebViewBackend* createBackend(
        QWidget* parent, ui::widgets::web::WebViewBackendListener* listener) override
    {
        auto* backend = new FakeWebViewBackend(parent, listener);
        // Read at creation, so changing nextEngine leaves earlier back ends as they were.
        backend->engine = nextEngine;
        backends << backend;
        return backend;
    }

    void loadHiddenPage(const QUrl& url) override { hiddenPages << url; }
    // The page pointer serves only as a key and is never dereferenced, so made-up values work; an
    // unknown page gives an empty QUrl.
    QUrl pageUrl(QWebEnginePage* page) const override { return pageUrls.value(page); }

    // Back ends whose views still live.
    QVector<FakeWebViewBackend*> alive() const
    {
        QVector<FakeWebViewBackend*> list;
        // Deleted back ends stay in the list as null pointers, so they are skipped here. The cast
        // holds because createBackend adds only FakeWebViewBackend objects.
        for (const QPointer<QWidget>& backend : backends) {
            if (backend)
                list << static_cast<FakeWebViewBackend*>(backend.data());
        }
        return list;
    }

    QVector<QPointer<QWidget>> backends;
    // The engine kind of the next back ends.
    int nextEngine = 3;
    QVector<ui::widgets::web::UrlSchemeHandler> schemeHandlers;
    QVector<QUrl> hiddenPages;
    // What pageUrl answers for each made-up page.
    QHash<QWebEnginePage*, QUrl> pageUrls;
    ui::widgets::web::PageServices pageServices;
};

} // namespace testsupport
