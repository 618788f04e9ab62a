/*
 * Keeps one ad slot on screen: a container holding the web page and a Remove Ads button next to
 * it. A page address is stored whenever it arrives, while the web view that loads it lives only
 * from a sign-in to the next sign-out or lost connection, so whichever of the two comes second
 * starts the load. Show and hide events register the slot with the ads manager and take it off
 * again, and clicks and load failures leave through the slot's signals. The layout is built once
 * by placement; the ad size and each resize then adjust it.
 */
#include "ui/ads/ViewWidget.h"

#include "diduda/FlatButton.h"
#include "diduda/FocusOrder.h"
#include "diduda/base/StateColors.h"
#include "duzi/display/Fonts.h"
#include "ui/ads/Manager.h"
#include "ui/ads/ViewWidget_p.h"
#include "ui/helpers/Dpi.h"
#include "ui/web/WebView.h"

#include "core/Core.h"
#include "core/router/Router.h"
#include "core/session/SessionState.h"

#include <QChildEvent>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QResizeEvent>
#include <QVBoxLayout>

#include <stdexcept>

namespace ui::ads {

namespace {

using helpers::dpiScaledX;
using helpers::dpiScaledY;

QString removeAdsText()
{
    return QCoreApplication::translate("General", "Remove Ads");
}

// The manager may be gone at shutdown, while windows holding views are still destroyed.
Manager* adsManagerOrNull()
{
    try {
        return Manager::instance();
    } catch (const std::logic_error&) {
        return nullptr;
    }
}

// Null while there is no core; the constructor then makes no sign-in connections.
core::SessionState* sessionStateOrNull()
{
    core::Core* locator = core::Core::instance();
    return locator ? locator->sessionState() : nullptr;
}

// "native" asks for the WebView2 back end when it is ready; anything else, missing included, for
// QtWebEngine.
int webViewBackendFlags()
{
    core::Core* locator = core::Core::instance();
    core::Router* router = locator ? locator->router() : nullptr;
    const QString type = router ? router->adsWebViewType() : QString();
    return type == QLatin1String("native") ? 12 : 3;
}

} // namespace

ViewWidgetPrivate::ViewWidgetPrivate(ViewWidget* q, int placement, const QString& name)
    : q(q)
    , placement(placement)
    , name(name)
{
}

void ViewWidgetPrivate::buildRemoveAdsButton()
{
    removeAdsButton = new diduda::FlatButton(
        QStringLiteral(":/resources/images/common/ads_remove_button"), dpiScaledX(4), removeAdsText(), q);
    removeAdsButton->setObjectName(QStringLiteral("Room_AdsRemoveButton"));
    removeAdsButton->setFixedSize(dpiScaledX(110), dpiScaledY(30));
    removeAdsButton->setFont(robotoNormalFontPt(9));
    removeAdsButton->setBorderVisible(false);
    removeAdsButton->setBackgroundColors(
        diduda::StateColors(QColor("#ff8400"), QColor("#ffa000"), QColor("#ee7b00"), QColor("#cc6700")));
    removeAdsButton->setTextColors(diduda::StateColors(QColor("#ffffff")));
    removeAdsButton->setAnimationDuration(100);
    removeAdsButton->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    removeAdsButton->setSpacing(dpiScaledX(5));
    removeAdsButton->setAccessibleName(QStringLiteral("Remove Ads"));
    removeAdsButton->setFocusPolicy(Qt::TabFocus);
    removeAdsButton->setAccessibleDescription(QStringLiteral("Remove Ads"));
}

void ViewWidgetPrivate::buildLayout()
{
    leadingSpacer = new QWidget(q);
    trailingSpacer = new QWidget(q);
    if (placement == ViewWidget::Top) {
        // As wide as the button and one gap, 110 + 13 = 123, to weigh against them on the banner's
        // other side.
        leadingSpacer->setFixedSize(dpiScaledX(123), dpiScaledY(30));
        auto* trailing = new QHBoxLayout(trailingSpacer);
        trailing->setContentsMargins(0, 0, 0, 0);
        trailing->setSpacing(0);
        // This stretch lets the trailing spacer grow against the stretch that opens the row; once
        // resizeEvent() hides the spacer, the opening stretch takes the spare width alone.
        trailing->addStretch();
        auto* root = new QHBoxLayout(q);
        root->setContentsMargins(0, 0, 0, 0);
        root->setSpacing(0);
        root->addStretch();
        root->addWidget(leadingSpacer);
        root->addWidget(container);
        root->addSpacing(dpiScaledX(13));
        root->addWidget(removeAdsButton);
        root->addSpacing(dpiScaledX(13));
        root->addWidget(trailingSpacer);
    } else if (placement == ViewWidget::Right) {
        auto* trailing = new QVBoxLayout(trailingSpacer);
        trailing->setContentsMargins(0, 0, 0, 0);
        trailing->setSpacing(0);
        trailing->addStretch();
        auto* root = new QVBoxLayout(q);
        root->setContentsMargins(0, 0, 0, 0);
        root->setSpacing(0);
        root->addStretch();
        root->addWidget(leadingSpacer);
        root->addWidget(container);
        root->addWidget(removeAdsButton);
        root->addWidget(trailingSpacer);
    } else {
        leadingSpacer->hide();
        trailingSpacer->hide();
        removeAdsButton->hide();
        auto* root = new QVBoxLayout(q);
        root->setContentsMargins(0, 0, 0, 0);
        root->setSpacing(0);
        root->addWidget(container);
    }
}

void ViewWidgetPrivate::createWebView()
{
    if (webView)
        return;
    webView = new widgets::web::WebView(
        q, 0, webViewBackendFlags(), QStringLiteral("Ads view widget - %1").arg(name));
    webView->setLinkDelegationPolicy(1);
    webView->setFocusOnNavigation(false);
    container->layout()->addWidget(webView);
    // Not left to the layout's queued show: the page loads as soon as the view is on screen.
    webView->show();
    removeAdsButton->show();
    connect(webView, &widgets::web::WebView::linkClicked, q, &ViewWidget::advertClicked);
    connect(webView, &widgets::web::PageView::loadFailed, q, &ViewWidget::loadFailed);
    // The engine's input widget is added to one of these as a page is drawn.
    for (QWidget* part : webView->findChildren<QWidget*>())
        part->installEventFilter(this);
    // The address may have been set while signed out, or be left from the view destroyed before.
    if (!url.isEmpty())
        webView->load(url);
}

bool ViewWidgetPrivate::eventFilter(QObject* watched, QEvent* event)
{
    // The child is still being constructed when ChildAdded arrives, so the reordering waits in the
    // queue; with this object as its context the call is dropped if the object dies first. The
    // event itself goes on to its receiver.
    if (event->type() == QEvent::ChildAdded && static_cast<QChildEvent*>(event)->child()->isWidgetType()) {
        QMetaObject::invokeMethod(
            this, [this] { placeRemoveAdsAfterPage(); }, Qt::QueuedConnection);
    }
    return QObject::eventFilter(watched, event);
}

void ViewWidgetPrivate::placeRemoveAdsAfterPage(int attempt)
{
    if (!webView)
        return;
    // The input is where a part of the view hands its focus; the view's own order is the input's,
    // so the button goes after the input only once the input follows the part handing it the focus.
    for (QWidget* part : webView->findChildren<QWidget*>()) {
        QWidget* input = part->focusProxy();
        // A proxy may hand the focus to a further one; the last in the chain is the widget that
        // really gets it.
        while (input && input->focusProxy())
            input = input->focusProxy();
        if (!input || !webView->isAncestorOf(input) || input->isHidden())
            continue;
        // Attempts 0, 1 and 2 each queue another pass and attempt 3 does not, so one added child
        // leads to four looks at the order at most. The search ends at the first part whose input
        // lies inside the view and is not hidden.
        if (part->nextInFocusChain() == input)
            QWidget::setTabOrder(input, removeAdsButton);
        else if (attempt < 3)
            QMetaObject::invokeMethod(
                this, [this, attempt] { placeRemoveAdsAfterPage(attempt + 1); }, Qt::QueuedConnection);
        return;
    }
}

void ViewWidgetPrivate::destroyWebView()
{
    if (!webView)
        return;
    // The member is cleared first, so a setUrl() or a queued reordering from here on finds no
    // view. The address stays in url for the next createWebView().
    widgets::web::WebView* view = webView;
    webView = nullptr;
    container->layout()->removeWidget(view);
    removeAdsButton->hide();
    // Nothing from the old page reaches the manager once it is let go.
    view->disconnect(q);
    view->hide();
    // Deferred, so that a call still running inside the view can return before it is deleted.
    view->deleteLater();
}

ViewWidget::ViewWidget(int placement, const QString& name, QWidget* parent)
    : QWidget(parent)
{
    // White shows wherever no page covers the slot; without the autofill below the palette colour
    // would not be painted.
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, Qt::white);
    setPalette(palette);
    setAutoFillBackground(true);
    d = std::make_unique<ViewWidgetPrivate>(this, placement, name);
    d->container = new QWidget(this);
    auto* containerLayout = new QHBoxLayout(d->container);
    containerLayout->setContentsMargins(0, 0, 0, 0);
    containerLayout->setSpacing(0);
    d->buildRemoveAdsButton();
    d->buildLayout();
    // The page's own stops, then Remove Ads beside it, whenever the engine adds the page's input.
    diduda::keepFocusOrder(this, [d = d.get()] { return QList<QWidget*> { d->container, d->removeAdsButton }; });
    connect(d->removeAdsButton, &diduda::BaseButton::clicked, this, &ViewWidget::removeAdsButtonClicked);
    // The connections are made only here, so the session state has to exist before the slot is
    // built. With d as the receiver they end when it is destroyed.
    if (core::SessionState* state = sessionStateOrNull()) {
        connect(state, &core::SessionState::loggedIn, d.get(), &ViewWidgetPrivate::createWebView);
        connect(state, &core::SessionState::loggedOut, d.get(), &ViewWidgetPrivate::destroyWebView);
        connect(state, &core::SessionState::connectionLost, d.get(), &ViewWidgetPrivate::destroyWebView);
        // For a user who signed in before the slot was built, that signal has already passed.
        if (state->isLoggedIn())
            d->createWebView();
    }
}

ViewWidget::~ViewWidget()
{
    // A widget still visible is hidden by QWidget's own destructor, when this class's hideEvent()
    // can no longer be reached, so the slot is taken off the manager here. A hidden one was
    // removed in hideEvent().
    if (isVisible()) {
        if (Manager* manager = adsManagerOrNull())
            manager->removeView(this);
    }
    d->destroyWebView();
}

int ViewWidget::adSize() const
{
    return d->adSize;
}

void ViewWidget::setAdSize(int kind)
{
    d->adSize = kind;
    // Kinds other than 1, 2 and 3 change no geometry but are still stored and announced.
    switch (kind) {
    case 1:
        setFixedHeight(dpiScaledY(90));
        // Where the window cannot give the banner its 728 (a screen narrower than the window's
        // minimum, as at twice the scale), the banner narrows, keeping "Remove Ads" in view.
        setMinimumWidth(dpiScaledX(110 + 2 * 13));
        d->container->setMinimumWidth(dpiScaledX(728));
        d->container->setMaximumWidth(dpiScaledX(728));
        d->removeAdsButton->setFixedSize(dpiScaledX(110), dpiScaledY(32));
        d->removeAdsButton->setBorderRadius(dpiScaledX(4));
        break;
    case 2:
    case 3: {
        const int width = dpiScaledX(kind == 2 ? 160 : 300);
        setFixedWidth(width);
        setMinimumHeight(dpiScaledY(600));
        d->container->setFixedHeight(dpiScaledY(600));
        d->removeAdsButton->setFixedSize(width, dpiScaledY(33));
        d->removeAdsButton->setBorderRadius(0);
        break;
    }
    default:
        break;
    }
    emit adSizeChanged();
}

bool ViewWidget::isAdultAdsAvailable() const
{
    return d->adultAdsAvailable;
}

void ViewWidget::setAdultAdsAvailable(bool available)
{
    d->adultAdsAvailable = available;
    emit adultAdsAvailabilityChanged();
}

QUrl ViewWidget::url() const
{
    return d->url;
}

void ViewWidget::setUrl(const QUrl& url)
{
    // Kept even with no web view, for createWebView(). There is no comparison with the old
    // address, so setting the same one calls load() again.
    d->url = url;
    if (d->webView)
        d->webView->load(url);
}

void ViewWidget::showEvent(QShowEvent* event)
{
    if (Manager* manager = adsManagerOrNull())
        manager->addView(this);
    QWidget::showEvent(event);
    emit activeChanged();
}

void ViewWidget::hideEvent(QHideEvent* event)
{
    if (Manager* manager = adsManagerOrNull())
        manager->removeView(this);
    QWidget::hideEvent(event);
}

void ViewWidget::resizeEvent(QResizeEvent* event)
{
    int available = 0;
    int needed = 0;
    if (d->placement == Top) {
        const int button = d->removeAdsButton->width();
        available = event->size().width();
        // The full row: at scale 1 a button of 110 gives 220 + 728 + 39 = 987, which is the
        // leading spacer of 123, the banner, the button and two gaps of 13.
        needed = 2 * button + dpiScaledX(728) + dpiScaledX(39);
        // Below 110 + 728 + 13 = 851 the banner gives way: at a width of 800 its minimum becomes
        // 800 - 110 - 13 = 677.
        const bool narrow = event->size().width() < button + dpiScaledX(728) + dpiScaledX(13);
        d->container->setMinimumWidth(
            narrow ? event->size().width() - button - dpiScaledX(13) : dpiScaledX(728));
    } else if (d->placement == Right) {
        available = event->size().height();
        // With a button 33 high this is 66 + 600 = 666.
        needed = 2 * d->removeAdsButton->height() + dpiScaledY(600);
    }
    // Exactly the needed size does not count as room. Any other placement leaves both at 0, so its
    // spacers stay hidden.
    const bool room = available > needed;
    d->leadingSpacer->setVisible(room);
    d->trailingSpacer->setVisible(room);
    QWidget::resizeEvent(event);
}

bool ViewWidget::event(QEvent* event)
{
    // Qt sends these to the widgets inside a window when it gains or loses activation, so the slot
    // needs no filter on its window.
    if (event->type() == QEvent::WindowActivate || event->type() == QEvent::WindowDeactivate)
        emit activeChanged();
    return QWidget::event(event);
}

void ViewWidget::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        d->removeAdsButton->setText(removeAdsText());
    QWidget::changeEvent(event);
}

} // namespace ui::ads
