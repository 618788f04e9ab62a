// The web engine module: QtWebEngine behind the program's web view facade. Only this library links
// the engine, so the engine is mapped into the program with the first web view and not before.

#include "ui/web/WebEngineModule.h"

#include <QCoreApplication>
#include <QPointer>
#include <QWebEnginePage>
#include <QWebEngineProfile>
#include <QWebEngineSettings>
#include <QWebEngineView>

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

class EnginePage : public QWebEnginePage
{
public:
    EnginePage(
        QWebEngineProfile* profile, QObject* parent, ui::widgets::web::WebViewBackendListener* listener)
        : QWebEnginePage(profile, parent)
        , listener_(listener)
    {
    }

    void setDelegateLinks(bool delegate) { delegateLinks_ = delegate; }
    void reportLink(const QUrl& url)
    {
        if (listener_)
            listener_->backendLinkClicked(url);
    }
    void detach() { listener_ = nullptr; }

protected:
    bool acceptNavigationRequest(const QUrl& url, NavigationType type, bool isMainFrame) override
    {
        if (delegateLinks_ && type == NavigationTypeLinkClicked) {
            reportLink(url);
            return false;
        }
        return QWebEnginePage::acceptNavigationRequest(url, type, isMainFrame);
    }

    QWebEnginePage* createWindow(WebWindowType) override
    {
        // Without delegation a page opens no windows of its own in the program.
        if (!delegateLinks_)
            return nullptr;
        return new OpenedWindowPage(profile(), this);
    }

private:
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

class EngineView : public QWebEngineView, public ui::widgets::web::WebViewBackend
{
public:
    EngineView(QWidget* parent, ui::widgets::web::WebViewBackendListener* listener)
        : QWebEngineView(parent)
        , listener_(listener)
    {
        setContextMenuPolicy(Qt::NoContextMenu);
        page_ = new EnginePage(QWebEngineProfile::defaultProfile(), this, listener);
        setPage(page_);
        connect(page_, &QWebEnginePage::loadFinished, this, [this](bool ok) {
            if (listener_)
                listener_->backendLoadFinished(ok);
        });
        connect(page_, &QWebEnginePage::urlChanged, this, [this](const QUrl& url) {
            if (listener_)
                listener_->backendUrlChanged(url);
        });
        // The shared profile goes with the application object; pages must be gone before it,
        // though windows holding views may live longer.
        connect(QCoreApplication::instance(), &QCoreApplication::aboutToQuit, this, [this] { dropPage(); });
    }

    ~EngineView() override { dropPage(); }

    QWidget* widget() override { return this; }
    void load(const QUrl& url) override
    {
        if (page_)
            page_->load(url);
    }
    QUrl url() const override { return page_ ? page_->url() : QUrl(); }
    void setBackgroundColor(const QColor& color) override
    {
        if (page_)
            page_->setBackgroundColor(color);
    }
    void setLinkDelegationPolicy(int policy) override
    {
        if (page_)
            page_->setDelegateLinks(policy == 1);
    }
    void setFocusOnNavigation(bool enabled) override
    {
        if (page_)
            page_->settings()->setAttribute(QWebEngineSettings::FocusOnNavigationEnabled, enabled);
    }
    int engineType() const override { return qtWebEngineType; }

private:
    // Nothing more reaches the facade while the page is torn down.
    void dropPage()
    {
        listener_ = nullptr;
        if (!page_)
            return;
        EnginePage* page = page_;
        page_ = nullptr;
        page->detach();
        delete page;
    }

    ui::widgets::web::WebViewBackendListener* listener_ = nullptr;
    EnginePage* page_ = nullptr;
};

} // namespace

class QtWebEngineModule : public QObject, public ui::widgets::web::WebEngineModule
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID BREVONT_WEB_ENGINE_MODULE_IID)
    Q_INTERFACES(ui::widgets::web::WebEngineModule)

public:
    ui::widgets::web::WebViewBackend* createBackend(
        QWidget* parent, ui::widgets::web::WebViewBackendListener* listener) override
    {
        return new EngineView(parent, listener);
    }
};

#include "QtWebEngineModule.moc"
