#include "ui/web/WebView.h"

#include "ui/web/WebEngineLoader.h"
#include "ui/web/WebView_p.h"

#include "core/Core.h"
#include "core/session/MyUserInfo.h"

#include <QHBoxLayout>

namespace ui::widgets::web {
namespace {

bool addressCarriesLoginKey(const QUrl& url)
{
    core::Core* locator = core::Core::instance();
    const core::MyUserInfo* me = locator ? locator->myUserInfo() : nullptr;
    const QString key = me ? me->loginKey() : QString();
    if (key.isEmpty())
        return false;
    return url.toString().contains(key) || url.toEncoded().contains(QUrl::toPercentEncoding(key));
}

} // namespace

WebViewPrivate::WebViewPrivate(WebView* q)
    : q(q)
{
}

void WebViewPrivate::loadPendingIfShown()
{
    if (!urlPending || !q->isVisible())
        return;
    // Without an engine the address is only kept: a failure reported here would have a caller
    // that falls back to another page go round for ever.
    if (!backend)
        return;
    urlPending = false;
    backend->load(url, addressCarriesLoginKey(url));
}

void WebViewPrivate::backendLoadFinished(bool ok)
{
    if (ok)
        emit q->loadComplete();
    else
        emit q->loadFailed();
}

void WebViewPrivate::backendLinkClicked(const QUrl& url)
{
    emit q->linkClicked(url);
}

void WebViewPrivate::backendUrlChanged(const QUrl& url)
{
    emit q->urlChanged(url);
}

WebView::WebView(QWidget* parent, QObject* bridge, int backendFlags, const QString& objectName)
    : PageView(parent)
    , d(std::make_unique<WebViewPrivate>(this))
{
    setObjectName(objectName);
    d->bridge = bridge;
    d->backendFlags = backendFlags;
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    // Linux has no WebView2 runtime: every choice of back end ends at QtWebEngine.
    if (WebEngineModule* module = webEngineModule()) {
        d->backend = module->createBackend(this, d.get());
        if (d->backend)
            layout->addWidget(d->backend->widget());
    }
}

WebView::~WebView()
{
    // The engine may still report while its widget goes; it must go while the listener lives.
    if (d->backend)
        delete d->backend->widget();
}

void WebView::load(const QUrl& url)
{
    d->url = url;
    d->urlPending = true;
    d->loadPendingIfShown();
}

void WebView::setBackgroundColor(const QColor& color)
{
    if (d->backend)
        d->backend->setBackgroundColor(color);
}

void WebView::setLinkDelegationPolicy(int policy)
{
    if (d->backend)
        d->backend->setLinkDelegationPolicy(policy);
}

void WebView::setFocusOnNavigation(bool enabled)
{
    if (d->backend)
        d->backend->setFocusOnNavigation(enabled);
}

QUrl WebView::url() const
{
    if (d->urlPending || !d->backend)
        return d->url;
    return d->backend->url();
}

int WebView::engineType() const
{
    return d->backend ? d->backend->engineType() : 0;
}

int WebView::backendFlags() const
{
    return d->backendFlags;
}

void WebView::showEvent(QShowEvent* event)
{
    PageView::showEvent(event);
    d->loadPendingIfShown();
}

QString engineTypeName(int engineType)
{
    switch (engineType) {
    case 3:
        return QStringLiteral("QtWebEngine");
    case 4:
        return QStringLiteral("MicrosoftEdge");
    case 8:
        return QStringLiteral("Darwin");
    default:
        return QString();
    }
}

} // namespace ui::widgets::web
