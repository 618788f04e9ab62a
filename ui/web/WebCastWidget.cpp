/*
 * Shows a web page in a frameless tool window at the bottom right of the primary screen. The
 * constructor connects the page's bridge, places the window and starts the load last. Requests
 * arriving through the notifier act only while the view's current address passes
 * isTrustedWebOrigin. Hyperlinks leave as a signal, which open() turns into a browser call or a
 * load in the same view.
 */
#include "ui/web/WebCastWidget.h"

#include "ui/helpers/Dpi.h"
#include "ui/url/UrlOpener.h"
#include "ui/web/WebView.h"

#include "core/Core.h"
#include "core/events/Bus.h"
#include "core/events/MainWindowEvents.h"
#include "core/rooms/Id.h"
#include "core/rooms/Manager.h"
#include "core/session/MyUserInfo.h"
#include "core/web/js/BrevontWebBridge.h"
#include "core/web/js/Notifiers.h"
#include "diduda/IconedButton.h"

#include <QDebug>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QScreen>
#include <QSharedPointer>

namespace ui::sliders {
namespace {

// The room joins a page asks for count as joins from a service page.
constexpr int webCastJoinSource = 37;
// Given before scaling; the constructor converts it for the display and keeps that much free on
// each side.
constexpr int webCastScreenMargin = 10;

} // namespace

class WebCastWidgetPrivate
{
public:
    // Calls act only while the page shown is one of the service's.
    bool pageIsTrusted() const
    {
        const QUrl page = view ? view->url() : QUrl();
        if (widgets::web::isTrustedWebOrigin(page))
            return true;
        qWarning().noquote() << "Slider page request from an untrusted page ignored:"
                             << page.adjusted(QUrl::RemoveQuery).toString();
        return false;
    }

    QSharedPointer<core::web::js::BrevontWebBridgeNotifier> notifier {
        QSharedPointer<core::web::js::BrevontWebBridgeNotifier>::create()
    };
    core::web::js::BrevontWebBridge* bridge = nullptr;
    widgets::web::WebView* view = nullptr;
};

WebCastWidget::WebCastWidget(const QUrl& url, const QSize& preferredSize, QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint)
    , d(std::make_unique<WebCastWidgetPrivate>())
{
    // The cross, the page's close call and the view's own close request all end in close(), which
    // through this flag deletes the window. It must therefore be created with new.
    setAttribute(Qt::WA_DeleteOnClose);
    setAttribute(Qt::WA_ShowWithoutActivating);
    setObjectName(QStringLiteral("WebCastWidget"));
    d->view = new widgets::web::WebView(this, 1, 3, QStringLiteral("Web cast"));
    d->bridge = new core::web::js::BrevontWebBridge(d->notifier, this);
    // The bridge and the script have to be set before the load at the end of the constructor, or
    // the first page could start without them.
    d->view->setBridgeObject(d->bridge, QStringLiteral("QtBridge"));
    d->view->addUserScript({ { QStringLiteral("QtBridge"), QString() } }, QStringLiteral("kvqtscript.js"));
    // The page loads while the slider is being placed, so it shows with its first state.
    d->view->setLoadsWhileHidden(true);
    connect(d->view, &widgets::web::WebView::windowCloseRequested, this, &QWidget::close);

    using N = core::web::js::BrevontWebBridgeNotifier;
    connect(d->notifier.data(), &N::openHyperlinkRequested, this,
        [this](const QString& hyperlink, core::globals::Sson sson, core::globals::Browser browser) {
            // The link is passed on as the page wrote it and may be relative; whoever handles the
            // signal has to resolve it, as open() does.
            if (d->pageIsTrusted())
                emit openHyperlinkRequested(QUrl(hyperlink, QUrl::TolerantMode), sson, browser);
        });
    connect(d->notifier.data(), &N::refreshRequested, this, [this] {
        if (d->pageIsTrusted())
            d->view->reload();
    });
    connect(d->notifier.data(), &N::joinRoomRequested, this, [this](int tableId) {
        core::Core* locator = core::Core::instance();
        if (d->pageIsTrusted() && locator && locator->roomManager())
            locator->roomManager()->joinRoom(core::rooms::Id::fromTableId(tableId), webCastJoinSource);
    });
    connect(d->notifier.data(), &N::showIMChatLogRequested, this, [this](int uid) {
        if (!d->pageIsTrusted())
            return;
        // Only the conversation depends on the bus; the slider closes even when there is none.
        if (core::events::Bus::isInitialized())
            core::events::Bus::send(new core::events::OpenIm(uid, QString()));
        close();
    });
    connect(d->notifier.data(), &N::closeWindowRequested, this, [this] {
        if (d->pageIsTrusted())
            close();
    });

    auto* closeButton = new diduda::IconedButton(
        QStringLiteral(":/resources/images/common/webview-layered-close-button"), this);
    closeButton->setObjectName(QStringLiteral("WebCastWidget_CloseButton"));
    closeButton->setFixedSize(helpers::dpiScaledSize(QSize(27, 27)));
    closeButton->setAnimationDuration(0);
    connect(closeButton, &diduda::BaseButton::clicked, this, &QWidget::close);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(d->view);
    // The cross stands beside the page and not over it, which is why its width is added to the
    // size below.
    layout->addWidget(closeButton, 0, Qt::AlignTop);

    // About the size asked for, within the screen's free area, at its bottom right.
    const QSize asked = preferredSize.isValid() && !preferredSize.isEmpty() ? preferredSize : QSize(400, 300);
    QScreen* screen = QGuiApplication::primaryScreen();
    const QRect area = screen ? screen->availableGeometry() : QRect(0, 0, 1280, 800);
    const int margin = helpers::dpiScaledX(webCastScreenMargin);
    // At a scale of 1, the default 400 by 300 and the 27 wide cross make 427 by 300. A 1280 by 800
    // area with margins of 10 allows 1260 by 780, so nothing is cut.
    const QSize size = (helpers::dpiScaledSize(asked) + QSize(closeButton->width(), 0))
                           .boundedTo(area.size() - QSize(2 * margin, 2 * margin));
    resize(size);
    // QRect's right() and bottom() name the last pixel inside, hence the + 1. In the same example
    // x is 1279 - 10 - 427 + 1 = 843 and y is 799 - 10 - 300 + 1 = 490; the window ends at column
    // 1269, leaving 10 free.
    move(area.right() - margin - size.width() + 1, area.bottom() - margin - size.height() + 1);
    d->view->load(url);
}

WebCastWidget::~WebCastWidget() = default;

widgets::web::WebView* WebCastWidget::webView() const
{
    return d->view;
}

WebCastWidget* WebCastWidget::open(const QUrl& url, const QSize& preferredSize)
{
    // Made without a parent, the slider lives until it is closed, and the returned pointer is
    // valid only until then.
    auto* slider = new WebCastWidget(url, preferredSize);
    connect(slider, &WebCastWidget::openHyperlinkRequested, slider,
        [slider](const QUrl& hyperlink, core::globals::Sson sson, core::globals::Browser browser) {
            // Resolving comes before the key is added, because a relative link has no host to
            // check.
            QUrl link = slider->webView()->url().resolved(hyperlink);
            core::Core* locator = core::Core::instance();
            // The key goes only to the service's own hosts (urlWithLoginKey checks the host).
            if (sson == core::globals::Sson::WithSson && locator && locator->myUserInfo())
                link = locator->myUserInfo()->urlWithLoginKey(link);
            // The page's link: web pages go to the browser, own links run as other people's text.
            if (browser == core::globals::Browser::External)
                ui::url::openUrl(link, brevont::domain::LinkOrigin::OthersText);
            else
                slider->webView()->load(link);
        });
    slider->show();
    return slider;
}

} // namespace ui::sliders
