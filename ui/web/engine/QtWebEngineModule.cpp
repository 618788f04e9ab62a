// The web engine module: QtWebEngine behind the program's web view facade. Only this library links
// the engine, so the engine is mapped into the program with the first web view and not before.

#include "ui/web/WebEngineModule.h"
#include "ui/web/engine/BridgeWrapper.h"
#include "ui/web/engine/Pages.h"
#include "ui/web/engine/SchemesQt.h"
#include "ui/web/engine/WebViewWidget.h"

#include <QCoreApplication>
#include <QPointer>
#include <QTimer>
#include <QWebChannel>
#include <QWebEnginePage>
#include <QWebEngineProfile>
#include <QWebEngineScript>
#include <QWebEngineScriptCollection>
#include <QWebEngineSettings>
#include <QWebEngineView>

#include <optional>

namespace {

// The engine kind the facade reports for this back end.
constexpr int qtWebEngineType = 3;

class EnginePage;

// A window the page asked to open: its first address is reported and nothing is shown.
class OpenedWindowPage : public QWebEnginePage
{
public:
    OpenedWindowPage(QWebEngineProfile* profile, EnginePage* opener);

protected:
    bool acceptNavigationRequest(const QUrl& url, NavigationType type, bool isMainFrame) override;

private:
    QPointer<EnginePage> opener_;
    bool reported_ = false;
};

// The program's page: links are delegated only as the user's own clicks (the page's click rule).
class EnginePage : public core::web::Page
{
public:
    EnginePage(
        QWebEngineProfile* profile, QObject* parent, ui::widgets::web::WebViewBackendListener* listener)
        : core::web::Page(profile, &EnginePage::openWindow, parent)
        , listener_(listener)
    {
        connect(this, &core::web::Page::linkClicked, this, &EnginePage::reportLink);
    }

    void setDelegateLinks(bool delegate)
    {
        delegateLinks_ = delegate;
        setDelegateLinkClicks(delegate);
    }
    void setHistoryNavigationEnabled(bool enabled) { setHistoryNavigationBlocked(!enabled); }

    void reportLink(const QUrl& url)
    {
        if (listener_)
            listener_->backendLinkClicked(url);
    }
    void detach() { listener_ = nullptr; }

protected:
    QWebEnginePage* createWindow(WebWindowType type) override
    {
        // A window is never shown: its first address is reported as a link. Without delegation
        // only a window the user's click asked for is (a new-window link); one that a script
        // opens by itself is not. With delegation, the page's rule says whether it may before it
        // has loaded.
        if (!delegateLinks_ && !userInteraction())
            return nullptr;
        return core::web::Page::createWindow(type);
    }

private:
    static QWebEnginePage* openWindow(core::web::Page* opener)
    {
        return new OpenedWindowPage(opener->profile(), static_cast<EnginePage*>(opener));
    }

    ui::widgets::web::WebViewBackendListener* listener_ = nullptr;
    bool delegateLinks_ = false;
};

OpenedWindowPage::OpenedWindowPage(QWebEngineProfile* profile, EnginePage* opener)
    : QWebEnginePage(profile, opener)
    , opener_(opener)
{
}

bool OpenedWindowPage::acceptNavigationRequest(const QUrl& url, NavigationType, bool isMainFrame)
{
    // A new window may start blank before it is sent where the page wanted it.
    if (isMainFrame && (url.isEmpty() || url.scheme() == QLatin1String("about")))
        return true;
    if (isMainFrame && !reported_) {
        reported_ = true;
        if (opener_)
            opener_->reportLink(url);
        deleteLater();
    }
    return false;
}

// The program's own schemes, as the program handed them over.
QVector<core::network::schemes::SchemeQtHandler>& urlSchemeHandlers()
{
    static QVector<core::network::schemes::SchemeQtHandler> handlers;
    return handlers;
}

// Pages of either profile load the program's pictures through its own schemes.
QWebEngineProfile* withUrlSchemes(QWebEngineProfile* profile)
{
    core::network::schemes::installUrlSchemeHandlers(profile, urlSchemeHandlers());
    return profile;
}

// Pages whose address carries the login key: nothing of theirs reaches the disk, neither the cached
// address nor cookies or visited links. Made with the first such page; gone with the application.
QWebEngineProfile* offTheRecordProfile()
{
    static QPointer<QWebEngineProfile> profile;
    if (!profile)
        profile = withUrlSchemes(new QWebEngineProfile(QCoreApplication::instance()));
    return profile;
}

class EngineView : public ui::widgets::WebViewWidget, public ui::widgets::web::WebViewBackend
{
public:
    // `userProfile` gives the signed-in user's profile (the factory's default one before sign-in).
    EngineView(QWidget* parent, ui::widgets::web::WebViewBackendListener* listener, std::function<void(int)> focusUpdate,
        std::function<QWebEngineProfile*()> userProfile)
        : ui::widgets::WebViewWidget(parent)
        , listener_(listener)
        , userProfile_(std::move(userProfile))
    {
        setFocusUpdateHandler(std::move(focusUpdate));
        // No page until one is needed: a page's profile is fixed when it is made, and the first
        // address decides it (a keyed one keeps off the disk).
        // The shared profile goes with the application object; pages must be gone before it,
        // though windows holding views may live longer.
        connect(QCoreApplication::instance(), &QCoreApplication::aboutToQuit, this, [this] {
            listener_ = nullptr;
            dropPage();
        });
    }

    ~EngineView() override
    {
        listener_ = nullptr;
        dropPage();
    }

    // A script waits for the document of the load asked for last and runs in no other; before
    // there is a page, for the first one.
    void runJavaScript(const QString& script) override
    {
        if (page_)
            page_->runJavaScriptWhenLoaded(script);
        else
            pendingScripts_ << script;
    }
    void runJavaScriptWithResult(const QString& script, std::function<void(const QVariant&)> callback) override
    {
        if (!ensurePage()) {
            if (callback)
                callback(QVariant());
            return;
        }
        page_->runJavaScript(script, [callback = std::move(callback)](const QVariant& result) {
            if (callback)
                callback(result);
        });
    }
    void setHtml(const QString& html) override
    {
        if (!ensurePage())
            return;
        page_->setHtml(html, QUrl(QStringLiteral("qrc://")));
    }
    void copy() override
    {
        if (page_)
            page_->triggerAction(QWebEnginePage::Copy);
    }
    // The view's own back() would make a page of the engine's default profile when it has none.
    void back() override
    {
        if (page_)
            page_->triggerAction(QWebEnginePage::Back);
    }
    void setHistoryNavigationEnabled(bool enabled) override
    {
        historyNavigationEnabled_ = enabled;
        if (page_)
            page_->setHistoryNavigationEnabled(enabled);
    }
    // Windows are reported (never shown) only while links are delegated.
    void setAllowWindowsBeforeLoad(bool allow) override
    {
        allowWindowsBeforeLoad_ = allow;
        if (page_)
            page_->setAllowWindowsBeforeLoad(allow);
    }
    void setGrantFeaturePermissions(bool grant, std::function<bool(const QUrl&)> originAllowed) override
    {
        grantFeaturePermissions_ = grant;
        permissionOriginAllowed_ = std::move(originAllowed);
    }
    void setLinkNavigationFilter(std::function<bool(const QUrl&)> takes) override
    {
        linkNavigationFilter_ = std::move(takes);
        if (page_)
            page_->setLinkNavigationFilter(linkNavigationFilter_);
    }
    void showDevTools() override
    {
        if (!page_)
            return;
        auto* tools = new QWebEngineView();
        tools->setAttribute(Qt::WA_DeleteOnClose);
        page_->setDevToolsPage(tools->page());
        tools->showNormal();
        tools->raise();
        tools->activateWindow();
    }
    void setZoomFactor(double factor) override
    {
        zoomFactor_ = factor;
        if (page_)
            page_->setZoomFactor(factor);
    }
    void addUserScript(const QString& name, const QString& source) override
    {
        userScripts_.insert(name, source);
        installUserScripts();
    }
    void setBridgeObject(
        QObject* bridge, const QString& name, std::function<void(QWebEnginePage*)> pageChanged) override
    {
        // The wrapper takes the object it replaces off the page.
        delete bridge_;
        bridge_ = new core::web::js::BridgeWrapper(bridge, this, std::move(pageChanged));
        bridgeName_ = name;
        publishBridge();
    }

    QWidget* widget() override { return this; }
    void load(const QUrl& url, bool keepOffDisk) override
    {
        if (!listener_)
            return;
        // Each account's cookies and storage stay in its own profile.
        QWebEngineProfile* profile = keepOffDisk ? offTheRecordProfile() : currentUserProfile();
        if (!page_ || page_->profile() != profile)
            usePage(profile);
        page_->beginLoad();
        page_->load(url);
    }
    QUrl url() const override { return page_ ? page_->url() : QUrl(); }
    void setBackgroundColor(const QColor& color) override
    {
        background_ = color;
        if (page_)
            page_->setBackgroundColor(color);
    }
    void setLinkDelegationPolicy(int policy) override
    {
        delegateLinks_ = policy == 1;
        if (page_)
            page_->setDelegateLinks(delegateLinks_);
    }
    void setFocusOnNavigation(bool enabled) override
    {
        focusOnNavigation_ = enabled;
        if (page_)
            page_->settings()->setAttribute(QWebEngineSettings::FocusOnNavigationEnabled, enabled);
    }
    int engineType() const override { return qtWebEngineType; }

protected:
    // The engine's view makes a page of the default profile when shown, hidden or closed without
    // one: without a page only the widget's part runs (a page made later asks the view).
    void showEvent(QShowEvent* event) override
    {
        if (page_)
            ui::widgets::WebViewWidget::showEvent(event);
        else
            QWidget::showEvent(event);
    }
    void hideEvent(QHideEvent* event) override
    {
        if (page_)
            ui::widgets::WebViewWidget::hideEvent(event);
        else
            QWidget::hideEvent(event);
    }
    void closeEvent(QCloseEvent* event) override
    {
        if (page_)
            ui::widgets::WebViewWidget::closeEvent(event);
        else
            QWidget::closeEvent(event);
    }

private:
    // False once the application is quitting: no new pages then.
    bool ensurePage()
    {
        if (!page_ && listener_)
            usePage(currentUserProfile());
        return page_ != nullptr;
    }

    QWebEngineProfile* currentUserProfile()
    {
        QWebEngineProfile* profile = userProfile_ ? userProfile_() : nullptr;
        return withUrlSchemes(profile ? profile : QWebEngineProfile::defaultProfile());
    }

    // A page lives on one profile for good: another profile takes a new page, set up as the last.
    void usePage(QWebEngineProfile* profile)
    {
        dropPage();
        page_ = new EnginePage(profile, this, listener_);
        if (background_.isValid())
            page_->setBackgroundColor(background_);
        if (zoomFactor_ > 0)
            page_->setZoomFactor(zoomFactor_);
        page_->setDelegateLinks(delegateLinks_);
        page_->setAllowWindowsBeforeLoad(allowWindowsBeforeLoad_);
        page_->setLinkNavigationFilter(linkNavigationFilter_);
        // Media may start without a gesture (the room's video player).
        page_->settings()->setAttribute(QWebEngineSettings::PlaybackRequiresUserGesture, false);
        if (focusOnNavigation_)
            page_->settings()->setAttribute(
                QWebEngineSettings::FocusOnNavigationEnabled, *focusOnNavigation_);
        setPage(page_);
        page_->setHistoryNavigationEnabled(historyNavigationEnabled_);
        connect(page_, &QWebEnginePage::featurePermissionRequested, this,
            [this](const QUrl& origin, QWebEnginePage::Feature feature) {
                // Granted only to the program's own origins while asked for; never left pending.
                const bool grant = grantFeaturePermissions_ && permissionOriginAllowed_ && permissionOriginAllowed_(origin);
                page_->setFeaturePermission(origin, feature,
                    grant ? QWebEnginePage::PermissionGrantedByUser : QWebEnginePage::PermissionDeniedByUser);
            });
        connect(page_, &QWebEnginePage::loadFinished, this, [this](bool ok) {
            // A refused link leaves the page as it was: no failure.
            if (page_->lastLoadWasRefusal())
                return;
            if (listener_)
                listener_->backendLoadFinished(ok);
        });
        connect(page_, &QWebEnginePage::windowCloseRequested, this, [this] {
            if (listener_)
                listener_->backendWindowCloseRequested();
        });
        installUserScripts();
        publishBridge();
        const QStringList scripts = std::exchange(pendingScripts_, {});
        for (const QString& script : scripts)
            page_->runJavaScriptWhenLoaded(script);
        connect(page_, &QWebEnginePage::urlChanged, this, [this](const QUrl& url) {
            if (listener_)
                listener_->backendUrlChanged(url);
        });
    }

    // Nothing more of this page reaches the facade while it is torn down.
    void dropPage()
    {
        if (!page_)
            return;
        EnginePage* page = page_;
        page_ = nullptr;
        page->disconnect(this);
        page->detach();
        if (bridge_)
            bridge_->unregister();
        delete page;
    }

    // Top-level documents only: frames of other origins inside a page get no bridge bindings.
    void installUserScripts()
    {
        if (!page_)
            return;
        for (auto it = userScripts_.cbegin(); it != userScripts_.cend(); ++it) {
            for (const QWebEngineScript& old : page_->scripts().findScripts(it.key()))
                page_->scripts().remove(old);
            QWebEngineScript script;
            script.setName(it.key());
            script.setSourceCode(it.value());
            script.setInjectionPoint(QWebEngineScript::DocumentReady);
            script.setWorldId(QWebEngineScript::MainWorld);
            script.setRunsOnSubFrames(false);
            page_->scripts().insert(script);
        }
    }

    // The object goes onto the current page's channel.
    void publishBridge()
    {
        if (page_ && bridge_)
            bridge_->registerOn(page_, bridgeName_);
    }

    ui::widgets::web::WebViewBackendListener* listener_ = nullptr;
    std::function<QWebEngineProfile*()> userProfile_;
    EnginePage* page_ = nullptr;
    QColor background_;
    // 0 until set: the engine's own.
    double zoomFactor_ = 0;
    bool delegateLinks_ = false;
    bool allowWindowsBeforeLoad_ = false;
    std::optional<bool> focusOnNavigation_;
    bool historyNavigationEnabled_ = false;
    bool grantFeaturePermissions_ = false;
    std::function<bool(const QUrl&)> permissionOriginAllowed_;
    std::function<bool(const QUrl&)> linkNavigationFilter_;
    QStringList pendingScripts_;
    QMap<QString, QString> userScripts_;
    core::web::js::BridgeWrapper* bridge_ = nullptr;
    QString bridgeName_;
};

} // namespace

class QtWebEngineModule : public QObject, public ui::widgets::web::WebEngineModule
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID BREVONT_WEB_ENGINE_MODULE_IID)
    Q_INTERFACES(ui::widgets::web::WebEngineModule)

public:
    void setUrlSchemeHandlers(const QVector<ui::widgets::web::UrlSchemeHandler>& handlers) override
    {
        QVector<core::network::schemes::SchemeQtHandler>& kept = urlSchemeHandlers();
        kept.clear();
        for (const ui::widgets::web::UrlSchemeHandler& handler : handlers)
            kept.append({ handler.scheme.toUtf8(), handler.handle });
        core::network::schemes::registerWebUrlSchemes(kept);
    }

    void setPageServices(const ui::widgets::web::PageServices& services) override
    {
        pageServices_ = services;
        core::web::setPageQosLog(services.qosLog);
    }

    core::web::PageFactory* pageFactory() override
    {
        if (!factory_) {
            const ui::widgets::web::PageServices& s = pageServices_;
            factory_ = new core::web::PageFactory({ s.isUserLoaded, s.userId, s.userAgent, s.profileCacheVersion,
                                                      s.setProfileCacheVersion, urlSchemeHandlers() },
                QCoreApplication::instance());
        }
        return factory_;
    }

    ui::widgets::web::WebViewBackend* createBackend(
        QWidget* parent, ui::widgets::web::WebViewBackendListener* listener) override
    {
        // The factory comes with the engine: its first start clears stale stored web data.
        pageFactory();
        QPointer<core::web::PageFactory> factory = factory_;
        return new EngineView(parent, listener, pageServices_.focusUpdate,
            [factory]() -> QWebEngineProfile* { return factory ? factory->currentProfile() : nullptr; });
    }

    void loadHiddenPage(const QUrl& url) override
    {
        core::web::Page* page = pageFactory()->createPage(QCoreApplication::instance());
        // It opens no windows and shows nothing; it goes when its load ends.
        connect(page, &QWebEnginePage::loadFinished, page, &QObject::deleteLater);
        QTimer::singleShot(hiddenPageLifetimeMs, page, &QObject::deleteLater);
        page->load(url);
    }

    QUrl pageUrl(QWebEnginePage* page) const override { return page ? page->url() : QUrl(); }

private:
    static constexpr int hiddenPageLifetimeMs = 60000;
    ui::widgets::web::PageServices pageServices_;
    QPointer<core::web::PageFactory> factory_;
};

#include "QtWebEngineModule.moc"
