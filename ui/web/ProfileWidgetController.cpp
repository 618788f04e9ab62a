/*
 * Shows another user's profile page in a web view that is made on the first load and dropped on
 * closing. A load needs a user id and a loaded own user; until the own user is there, the address
 * is parked. Successive views share one bridge and one notifier, and a request coming through them
 * acts only if it concerns the current view and that view is on the profile's origin. Session
 * changes enable, disable or close the page.
 */
#include "ui/web/ProfileWidgetController.h"

#include "core/Core.h"
#include "core/events/Bus.h"
#include "core/events/MainWindowEvents.h"
#include "core/rooms/Id.h"
#include "core/router/Router.h"
#include "core/session/MyUserInfo.h"
#include "core/session/SessionState.h"
#include "core/web/WebEventsListener.h"
#include "core/web/js/BrevontWebBridge.h"
#include "core/web/js/Notifiers.h"
#include "ui/widgets/WebViewLayeredWidget.h"

#include <QDebug>
#include <QDesktopServices>
#include <QHBoxLayout>
#include <QPointer>
#include <QSharedPointer>
#include <QWidget>

#include <optional>

namespace ui::widgets::web {

namespace {

// Join source of a room joined from a profile page.
constexpr int profilePageJoinSource = 38;

core::MyUserInfo* ownUserInfo()
{
    core::Core* locator = core::Core::instance();
    return locator ? locator->myUserInfo() : nullptr;
}

} // namespace

ProfileUrl::ProfileUrl(int userId)
    : userId_(userId)
{
}

QUrl ProfileUrl::url() const
{
    core::Core* locator = core::Core::instance();
    core::Router* router = locator ? locator->router() : nullptr;
    core::MyUserInfo* me = ownUserInfo();
    // Without a router the address is empty. isOnProfileOrigin then fails on the empty host, so
    // the page's requests are refused too.
    if (!router)
        return QUrl();
    return router->userMiniProfileUrl(me ? me->uid() : 0, userId_);
}

// Ports are compared as written: port(-1) gives -1 when none is spelled out, so an https address
// with an explicit 443 does not match one without a port. An empty profile host matches no page.
bool isOnProfileOrigin(const QUrl& page, const QUrl& profile)
{
    // The port counts too: another service on the same host is another site.
    return page.isValid() && !profile.host().isEmpty() && page.scheme() == profile.scheme()
        && page.host().compare(profile.host(), Qt::CaseInsensitive) == 0 && page.port(-1) == profile.port(-1);
}

class ProfileWidgetControllerPrivate : public QObject
{
public:
    explicit ProfileWidgetControllerPrivate(ProfileWidgetController* q)
        : notifier(QSharedPointer<core::web::js::BrevontWebBridgeNotifier>::create())
        , bridge(new core::web::js::BrevontWebBridge(notifier, this))
        , controller(q)
    {
    }

    void load(const QUrl& address);
    void createView();
    void connectView(WebView* view);
    bool pageOnProfileOrigin(WebView* view) const;
    void openLink(WebView* view, const QString& hyperlink, core::globals::Sson sson, core::globals::Browser browser);
    void waitForOwnUser(const QUrl& address);

    // Must stay declared before the bridge: members are initialised in the order of declaration,
    // and the bridge is built from the notifier.
    QSharedPointer<core::web::js::BrevontWebBridgeNotifier> notifier;
    core::web::js::BrevontWebBridge* bridge = nullptr;
    // Empty until setUserId is called, which keeps "no user chosen" apart from every number, zero
    // included.
    std::optional<int> userId;
    // The widgets can be deleted by their Qt parents at any time. The pointers then turn null, and
    // the next widget() or load() makes what is missing.
    QPointer<QWidget> host;
    QPointer<QWidget> container;
    QPointer<WebView> view;
    ProfileWidgetController* controller = nullptr;
    // A show asked for before the own user was known, run once it is.
    std::optional<QUrl> pendingLoad;
};

void ProfileWidgetControllerPrivate::load(const QUrl& address)
{
    if (!userId) {
        qWarning().noquote() << "No UID was ever specified for this UserProfile page";
        return;
    }
    core::MyUserInfo* me = ownUserInfo();
    if (!me || !me->isLoaded()) {
        waitForOwnUser(address);
        return;
    }
    pendingLoad.reset();
    if (!view)
        createView();
    if (!view)
        return;
    if (!address.isEmpty())
        view->load(address);
    else
        view->setUrlSource(std::make_shared<ProfileUrl>(*userId));
}

void ProfileWidgetControllerPrivate::waitForOwnUser(const QUrl& address)
{
    core::MyUserInfo* me = ownUserInfo();
    if (!me)
        return;
    // Only the first waiting call connects. Later ones just replace the parked address, so the
    // latest wins and the signal is not handled twice.
    const bool waiting = pendingLoad.has_value();
    pendingLoad = address;
    if (waiting)
        return;
    // Queued: the URL processor takes the login key from the same update, and must have it first.
    connect(
        me, &core::MyUserInfo::loaded, this,
        [this, me] {
            // The connection serves one wait. With no slot named, this cuts every connection of
            // the signal to this object, including one left from a wait that closePage cancelled:
            // closing clears the parked address but does not disconnect.
            disconnect(me, &core::MyUserInfo::loaded, this, nullptr);
            if (pendingLoad)
                load(*pendingLoad);
        },
        Qt::QueuedConnection);
}

void ProfileWidgetControllerPrivate::createView()
{
    // The container is missing if widget() was never called or if it was deleted along with its
    // host. The layout used below comes from there.
    if (!container)
        controller->widget(host);
    auto* created = new WebView(host ? host.data() : container.data(), 1, QStringLiteral("Profile"));
    view = created;
    // The view gets its address only after this method returns, so the bridge and the script are
    // set before the first page loads.
    created->setBridgeObject(bridge, QStringLiteral("QtBridge"));
    created->addUserScript(
        { { QStringLiteral("QtBridge"), QStringLiteral("QtBridge.pageLoadComplete();") } }, QStringLiteral("kvqtscript.js"));
    container->layout()->addWidget(created);
    // A child added to a shown container stays hidden until shown; the page loads once visible.
    created->show();
    connectView(created);
}

bool ProfileWidgetControllerPrivate::pageOnProfileOrigin(WebView* page) const
{
    // A closed view waiting for its deletion acts no more.
    if (!userId || !page || page != view)
        return false;
    // What counts is where the view is now, not where it was sent: once a link has led it to
    // another site, requests are refused.
    const QUrl url = page->url();
    if (isOnProfileOrigin(url, ProfileUrl(*userId).url()))
        return true;
    // The query is cut from the log because a profile address can carry the login key there.
    qWarning().noquote() << "Profile page request from another site ignored:"
                         << url.adjusted(QUrl::RemoveQuery | QUrl::RemoveFragment | QUrl::RemoveUserInfo).toString();
    return false;
}

void ProfileWidgetControllerPrivate::connectView(WebView* created)
{
    // Every connection ends with its view, so a later view has exactly one of each.
    connect(created, &WebView::linkClicked, created,
        [created](const QUrl& url) { created->load(QUrl(url.toString())); });
    using N = core::web::js::BrevontWebBridgeNotifier;
    connect(notifier.data(), &N::openHyperlinkRequested, created,
        [this, created](const QString& hyperlink, core::globals::Sson sson, core::globals::Browser browser) {
            if (pageOnProfileOrigin(created))
                openLink(created, hyperlink, sson, browser);
        });
    connect(notifier.data(), &N::refreshRequested, created, [this, created] {
        if (pageOnProfileOrigin(created))
            created->reload();
    });
    // The id sent along is ignored: the page belongs to one user, and the signal carries no
    // argument.
    connect(notifier.data(), &N::showIMChatLogRequested, created, [this, created](int) {
        if (pageOnProfileOrigin(created))
            emit controller->closeProfileClicked();
    });
    connect(notifier.data(), &N::joinRoomRequested, created, [this, created](int tableId) {
        if (!pageOnProfileOrigin(created) || !core::events::Bus::isInitialized())
            return;
        core::events::Bus::send(
            new core::events::JoinRoom(core::rooms::Id::fromTableId(tableId), profilePageJoinSource));
    });
}

void ProfileWidgetControllerPrivate::openLink(
    WebView* page, const QString& hyperlink, core::globals::Sson sson, core::globals::Browser browser)
{
    // Relative links are completed first, since the steps below look at the host and the scheme.
    // On a page with the path /user/profile, "gifts?id=5" becomes /user/gifts?id=5.
    QUrl target = page->url().resolved(QUrl(hyperlink, QUrl::TolerantMode));
    core::MyUserInfo* me = ownUserInfo();
    // The key is added for the service's own hosts only (the builder leaves others unchanged).
    if (sson == core::globals::Sson::WithSson && me)
        target = me->urlWithLoginKey(target);
    if (browser == core::globals::Browser::External) {
        // Only web addresses go to the desktop: no files, no other programs' schemes.
        if (!isWebPageAddress(target)) {
            qWarning().noquote() << "Profile page link refused:" << target.scheme();
            return;
        }
        QDesktopServices::openUrl(target);
        return;
    }
    WebViewLayeredWidget::open(target, host ? host.data() : container.data(), QStringLiteral("RoomWebViewWidget"));
}

ProfileWidgetController::ProfileWidgetController(QObject* parent)
    : QObject(parent)
    , d(std::make_unique<ProfileWidgetControllerPrivate>(this))
{
    core::Core* locator = core::Core::instance();
    if (core::web::WebEventsListener* events = locator ? locator->webEventsListener() : nullptr) {
        connect(events, &core::web::WebEventsListener::refreshPage, this,
            [this](core::web::WebEventsListener::PageType type, const QString& url) {
                // Without the check for a view, a refresh would open a page nobody asked for, as
                // load() makes a missing view.
                if (d->view && type == core::web::WebEventsListener::Profile)
                    d->load(QUrl(url, QUrl::TolerantMode));
            });
    }
    if (core::SessionState* state = locator ? locator->sessionState() : nullptr) {
        connect(state, &core::SessionState::loggedIn, this, [this] {
            if (d->view)
                d->view->setEnabled(true);
        });
        // A lost connection keeps the page and only blocks input until the next login; logging out
        // closes it, because it was loaded for that own user.
        connect(state, &core::SessionState::connectionLost, this, [this] {
            if (d->view)
                d->view->setEnabled(false);
        });
        connect(state, &core::SessionState::loggedOut, this, [this] { closePage(); });
    }
}

ProfileWidgetController::~ProfileWidgetController() = default;

QWidget* ProfileWidgetController::widget(QWidget* host)
{
    // The host is recorded on each call, but an existing container keeps its first parent. A new
    // host matters only for what is opened afterwards.
    d->host = host;
    if (!d->container) {
        d->container = new QWidget(host);
        auto* layout = new QHBoxLayout(d->container);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->setSpacing(0);
    }
    return d->container;
}

void ProfileWidgetController::setUserId(int userId)
{
    // Does not reload: an open page stays as it is until show() is called.
    d->userId = userId;
}

void ProfileWidgetController::show()
{
    d->load(QUrl());
}

void ProfileWidgetController::closePage()
{
    d->pendingLoad.reset();
    if (!d->view)
        return;
    WebView* view = d->view;
    // Cleared before close(), so that code running during the closing already finds no current
    // view and requests from the old one are refused. The deletion is deferred to let a call still
    // running inside the view finish.
    d->view = nullptr;
    view->close();
    if (d->container && d->container->layout())
        d->container->layout()->removeWidget(view);
    view->deleteLater();
}

WebView* ProfileWidgetController::view() const
{
    return d->view;
}

core::web::js::BrevontWebBridge* ProfileWidgetController::bridge() const
{
    return d->bridge;
}

core::web::js::BrevontWebBridgeNotifier* ProfileWidgetController::notifier() const
{
    return d->notifier.data();
}

} // namespace ui::widgets::web
