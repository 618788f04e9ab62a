#include "ui/web/WebViewWithStatesWidget.h"

#include "ui/url/UrlOpener.h"
#include "ui/web/WebView.h"

#include "core/Core.h"
#include "core/events/Bus.h"
#include "core/events/MainWindowEvents.h"
#include "core/session/MyUserInfo.h"
#include "core/web/WebEventsListener.h"
#include "core/web/js/BrevontWebBridge.h"
#include "core/web/js/Notifiers.h"
#include "diduda/StandInTitleBar.h"

#include <QDebug>
#include <QVBoxLayout>
#include <QSharedPointer>

namespace ui::widgets {

class WebViewWithStatesWidgetPrivate : public QObject
{
public:
    WebViewWithStatesWidgetPrivate()
        : notifier(QSharedPointer<core::web::js::BrevontWebBridgeNotifier>::create())
        , bridge(new core::web::js::BrevontWebBridge(notifier))
    {
    }
    ~WebViewWithStatesWidgetPrivate() override { delete bridge; }

    // Page requests count only while the view shows one of the service's pages.
    bool pageIsTrusted() const
    {
        if (webView && web::isTrustedWebOrigin(webView->url()))
            return true;
        qWarning() << "Page request from an untrusted page ignored";
        return false;
    }

    QSharedPointer<core::web::js::BrevontWebBridgeNotifier> notifier;
    core::web::js::BrevontWebBridge* bridge = nullptr;
    QUrl currentUrl;
    web::WebView* webView = nullptr;
};

WebViewWithStatesWidget::WebViewWithStatesWidget(const QString& objectName, QWidget* parent)
    : web::PageView(parent)
    , d(std::make_unique<WebViewWithStatesWidgetPrivate>())
{
    d->webView = new web::WebView(this, 1, objectName);
    d->webView->setBridgeObject(d->bridge, QStringLiteral("QtBridge"));
    d->webView->addUserScript({ { QStringLiteral("QtBridge"), QString() } }, QStringLiteral("kvqtscript.js"));
    connect(d->webView, &web::WebView::windowCloseRequested, this, &WebViewWithStatesWidget::accept);
    connect(d->webView, &web::WebView::loadComplete, this, &web::PageView::loadComplete);
    connect(d->webView, &web::WebView::loadFailed, this, &web::PageView::loadFailed);
    using N = core::web::js::BrevontWebBridgeNotifier;
    connect(d->notifier.data(), &N::refreshRequested, this, [this] {
        if (d->pageIsTrusted())
            d->webView->load(d->currentUrl);
    });
    connect(d->notifier.data(), &N::openHyperlinkRequested, this,
        [this](const QString& hyperlink, core::globals::Sson sson, core::globals::Browser browser) {
            if (!d->pageIsTrusted())
                return;
            QUrl url(hyperlink, QUrl::TolerantMode);
            core::Core* locator = core::Core::instance();
            // The key goes only to the service's own hosts (urlWithLoginKey checks the host).
            if (sson == core::globals::Sson::WithSson && locator && locator->myUserInfo())
                url = locator->myUserInfo()->urlWithLoginKey(url);
            // The page's link: web pages go to the browser, own links run as other people's text.
            if (browser == core::globals::Browser::External)
                ui::url::openUrl(url, brevont::domain::LinkOrigin::OthersText);
            else
                load(url);
        });
    connect(d->notifier.data(), &N::showIMChatLogRequested, this, [this](int uid) {
        if (!d->pageIsTrusted())
            return;
        emit reject();
        if (core::events::Bus::isInitialized())
            core::events::Bus::send(new core::events::OpenIm(uid, QString()));
    });
    connect(d->notifier.data(), &N::closeWindowRequested, this, [this] {
        if (d->pageIsTrusted())
            emit reject();
    });
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    // Made as a window of its own (the store window): without a window manager nothing else
    // would move or close it.
    if (!parent)
        layout->addWidget(new diduda::StandInTitleBar(this));
    layout->addWidget(d->webView);
    core::Core* locator = core::Core::instance();
    if (core::web::WebEventsListener* events = locator ? locator->webEventsListener() : nullptr) {
        connect(events, &core::web::WebEventsListener::refreshPage, this,
            [this](core::web::WebEventsListener::PageType type, const QString& url) {
                if (type == core::web::WebEventsListener::Vgifts || type == core::web::WebEventsListener::Stickers)
                    load(QUrl(url, QUrl::TolerantMode));
            });
    }
}

WebViewWithStatesWidget::~WebViewWithStatesWidget()
{
    // The view publishes the bridge: it goes first.
    delete d->webView;
    d->webView = nullptr;
}

void WebViewWithStatesWidget::load(const QUrl& url)
{
    d->currentUrl = url;
    d->webView->load(url);
}

void WebViewWithStatesWidget::setBackgroundColor(const QColor& color)
{
    d->webView->setBackgroundColor(color);
}

QUrl WebViewWithStatesWidget::currentUrl() const
{
    return d->currentUrl;
}

web::WebView* WebViewWithStatesWidget::webView() const
{
    return d->webView;
}

} // namespace ui::widgets
