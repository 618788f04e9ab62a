#include "ui/gifts/GiftStoreController.h"

#include "core/Core.h"
#include "core/gifts/GiftStorePlacement.h"
#include "core/router/Router.h"
#include "core/session/SessionState.h"
#include "diduda/WindowPlacement.h"
#include "domain/analytics/Analytics.h"
#include "domain/gifts/GiftStoreRepository.h"
#include "domain/settings/SettingsRepository.h"
#include "ui/gifts/GiftStorePages.h"
#include "ui/helpers/Dpi.h"
#include "ui/helpers/WindowFront.h"
#include "ui/url/UrlOpener.h"
#include "ui/web/WebViewWithStatesWidget.h"
#include "ui/widgets/WebViewLayeredWidget.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDebug>
#include <QPointer>

namespace ui::gifts {

namespace {

const QSize kGiftStoreWindowSize(590, 600);

QString giftStoreTitle()
{
    return QCoreApplication::translate("General", "Virtual Gift Store");
}

void prepareGiftStoreWindow(QWidget* window)
{
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->setWindowTitle(giftStoreTitle());
    window->setFixedSize(helpers::dpiScaledSize(kGiftStoreWindowSize));
    // Windows' fixed-size frame; on X11 the fixed size does it.
    window->setWindowFlag(Qt::MSWindowsFixedSizeDialogHint);
}

QList<int> giftStoreUserIds(const QVector<brevont::domain::UserId>& userIds)
{
    QList<int> ids;
    ids.reserve(userIds.size());
    for (const brevont::domain::UserId id : userIds)
        ids.append(int(id));
    return ids;
}

template <typename Builder, typename... Args>
QUrl builtStoreUrl(const Builder& builder, Args&&... args)
{
    return builder ? builder(std::forward<Args>(args)...) : QUrl();
}

// Only web pages go to the browser: a configured address of any other scheme would run there.
void openInBrowser(const QUrl& url, const char* what)
{
    const QString scheme = url.scheme().toLower();
    if (scheme != QLatin1String("http") && scheme != QLatin1String("https")) {
        qWarning().noquote() << "[GiftStore] no" << what << "page of scheme http or https is configured";
        return;
    }
    url::openUrl(url::withLoginKey(url), brevont::domain::LinkOrigin::Program);
}

} // namespace

GiftStoreWebApp::~GiftStoreWebApp() = default;

class GiftStoreControllerPrivate : public QObject
{
public:
    explicit GiftStoreControllerPrivate(GiftStoreController* controller)
        : q(controller)
    {
    }

    enum class Remember { Room, Users, Nothing };

    void openPage(const QUrl& url, QWidget* parent, const QString& objectName);
    void openWebApp(QWidget* parent);
    void openWebPage(const QUrl& url, QWidget* parent, const QString& objectName);
    void onWebAppShown();
    void sendStoreData();
    void reportOpened(GiftStoreSource source, int analyticsKind);

    QVector<brevont::domain::UserId> recipients;
    brevont::domain::RoomId roomId;
    QPointer<widgets::WebViewLayeredWidget> pageWindow;
    QPointer<widgets::WebViewWithStatesWidget> storeWindow;
    QPointer<GiftStoreWebApp> webApp;
    GiftStoreController* q;
};

void GiftStoreControllerPrivate::openPage(const QUrl& url, QWidget* parent, const QString& objectName)
{
    core::Core* locator = core::Core::instance();
    core::Router* router = locator ? locator->router() : nullptr;
    if (router && router->incompleteFeaturesEnabled()) {
        if (giftStorePages().createWebApp) {
            openWebApp(parent);
            return;
        }
        qWarning().noquote() << "[GiftStore] no web application store in this client: the store page opens";
    }
    openWebPage(url, parent, objectName);
}

void GiftStoreControllerPrivate::openWebApp(QWidget* parent)
{
    if (webApp)
        return;
    GiftStoreWebApp* app = giftStorePages().createWebApp(QStringLiteral("gift_store"), parent);
    if (!app)
        return;
    webApp = app;
    QWidget* widget = app->widget();
    if (!widget) {
        app->deleteLater();
        return;
    }
    prepareGiftStoreWindow(widget);
    connect(app, &GiftStoreWebApp::shown, this, &GiftStoreControllerPrivate::onWebAppShown);
    // The application lives as long as its window.
    app->setParent(widget);
    widget->show();
    widget->raise();
}

void GiftStoreControllerPrivate::onWebAppShown()
{
    core::Core* locator = core::Core::instance();
    const auto repository = locator ? locator->giftStoreRepository() : nullptr;
    if (!repository) {
        qWarning().noquote() << "[GiftStore] no gift store documents to hand to the web application";
        return;
    }
    if (repository->isDataReady()) {
        sendStoreData();
        return;
    }
    // Once per showing: the waiter lets go at the first readiness, before its deferred deletion,
    // so a second readiness in the same turn sends nothing more.
    auto* waiter = new QObject(this);
    brevont::domain::GiftStoreRepository* source = repository.get();
    connect(source, &brevont::domain::GiftStoreRepository::dataReady, waiter, [this, waiter, source] {
        QObject::disconnect(source, nullptr, waiter, nullptr);
        sendStoreData();
        waiter->deleteLater();
    });
}

void GiftStoreControllerPrivate::sendStoreData()
{
    if (!webApp)
        return;
    const GiftStorePages& pages = giftStorePages();
    core::Core* locator = core::Core::instance();
    core::Router* router = locator ? locator->router() : nullptr;
    QVariantMap event;
    event.insert(QStringLiteral("path_categories"), pages.localCategoriesDataUrl ? pages.localCategoriesDataUrl() : QString());
    event.insert(QStringLiteral("path_gifts"), pages.localGiftsDataUrl ? pages.localGiftsDataUrl() : QString());
    event.insert(
        QStringLiteral("path_gifts_assets"), pages.localGiftsAssetsDataUrl ? pages.localGiftsAssetsDataUrl() : QString());
    event.insert(QStringLiteral("assets_url"), router ? router->assetsDomain().toString() : QString());
    webApp->sendEvent(event);
}

void GiftStoreControllerPrivate::openWebPage(const QUrl& url, QWidget* parent, const QString& objectName)
{
    if (pageWindow)
        pageWindow->reject();
    roomId = brevont::domain::RoomId();
    recipients.clear();

    core::Core* locator = core::Core::instance();
    brevont::domain::SettingsRepository* settings = locator ? locator->applicationSettingsRepository() : nullptr;
    if (settings && settings->multiWindowMode()) {
        if (!storeWindow) {
            const QString name = QStringLiteral("Gift Store");
            auto* window = new widgets::WebViewWithStatesWidget(name, nullptr);
            window->setObjectName(name);
            prepareGiftStoreWindow(window);
            // The page's end closes its window.
            connect(window, &widgets::WebViewWithStatesWidget::accept, window, &QWidget::close);
            connect(window, &widgets::WebViewWithStatesWidget::reject, window, &QWidget::close);
            // Over the window it was opened from: without a window manager nothing else places it.
            diduda::placeOnOwner(window, parent);
            storeWindow = window;
        }
        // The host loads whatever it is given: only web pages go into it.
        if (widgets::isWebPageAddress(url))
            storeWindow->load(url);
        else
            qWarning().noquote() << "[GiftStore] refused a store page of scheme" << url.scheme();
        helpers::bringWindowToFront(storeWindow);
        return;
    }
    auto* page = new widgets::WebViewLayeredWidget(objectName);
    pageWindow = page;
    page->setWindowTitle(giftStoreTitle());
    page->setWindowFlag(Qt::MSWindowsFixedSizeDialogHint);
    page->load(url);
    page->showOver(parent);
}

void GiftStoreControllerPrivate::reportOpened(GiftStoreSource source, int analyticsKind)
{
    core::Core* locator = core::Core::instance();
    if (locator && locator->analytics())
        locator->analytics()->giftStoreOpened(core::gifts::giftStoreAnalyticsSource(source, analyticsKind));
}

GiftStoreController::GiftStoreController()
    : d(std::make_unique<GiftStoreControllerPrivate>(this))
{
    core::Core* locator = core::Core::instance();
    if (!locator)
        return;
    if (core::SessionState* session = locator->sessionState())
        connect(session, &core::SessionState::loggedOut, d.get(), [this] { closeAll(true); });
    if (brevont::domain::SettingsRepository* settings = locator->applicationSettingsRepository()) {
        connect(settings, &brevont::domain::SettingsRepository::multiWindowModeChanged, d.get(),
            [this] { closeAll(true); });
    }
}

GiftStoreController::~GiftStoreController()
{
    closeAll(true);
}

void GiftStoreController::openRoomGiftStore(
    const brevont::domain::RoomId& roomId, const QString& roomName, QWidget* parent, GiftStoreSource source)
{
    const QUrl url = builtStoreUrl(giftStorePages().roomGiftStoreUrl, roomId, source, roomName);
    d->openPage(url, parent, QStringLiteral("GiftWidget"));
    d->reportOpened(source, 1);
    d->roomId = roomId;
}

void GiftStoreController::openGiftWidget(const QVector<brevont::domain::UserId>& userIds,
    const brevont::domain::RoomId& roomId, const QString& roomName, QWidget* parent, GiftStoreSource source)
{
    const QUrl url = builtStoreUrl(
        giftStorePages().roomMembersGiftStoreUrl, giftStoreUserIds(userIds), roomId, source, roomName);
    d->openPage(url, parent, QStringLiteral("GiftWidget"));
    d->reportOpened(source, 1);
    d->roomId = roomId;
}

void GiftStoreController::openGiftWidgetForGift(const QVector<brevont::domain::UserId>& userIds,
    const brevont::domain::RoomId& roomId, const QString& roomName, int giftId, QWidget* parent,
    GiftStoreSource source)
{
    const QUrl url = builtStoreUrl(
        giftStorePages().roomMembersGiftUrl, giftStoreUserIds(userIds), roomId, giftId, source, roomName);
    d->openPage(url, parent, QStringLiteral("GiftWidget"));
    d->reportOpened(source, 1);
    d->roomId = roomId;
}

void GiftStoreController::openGiftStoreForUsers(
    const QVector<brevont::domain::UserId>& userIds, int giftId, QWidget* parent, GiftStoreSource source)
{
    const QUrl url = builtStoreUrl(giftStorePages().usersGiftStoreUrl, giftStoreUserIds(userIds), giftId, source);
    d->openPage(url, parent, QStringLiteral("GiftWidget"));
    d->reportOpened(source, 0);
    d->recipients = userIds;
}

void GiftStoreController::openGiftStoreForRecipient(const GiftReplyRequest& request)
{
    const bool toRoom = request.roomId.has_value();
    const int receiverId = toRoom ? request.roomId->tableId() : (request.userId ? int(*request.userId) : 0);
    const QUrl url = builtStoreUrl(giftStorePages().receivedGiftInfoUrl, int(request.senderUserId),
        request.giftId, request.source, toRoom, receiverId, request.message);
    d->openPage(url, request.parent, QStringLiteral("GiftWidget"));
    d->reportOpened(request.source, 0);
    d->recipients = { request.senderUserId };
}

void GiftStoreController::openStickerStore(QWidget* parent, GiftStoreSource source)
{
    const QUrl url = builtStoreUrl(giftStorePages().stickerStoreUrl, source);
    d->openPage(url, parent, QStringLiteral("StickerWidget"));
    d->reportOpened(source, 0);
}

void GiftStoreController::openStickerPack(
    const QString& packId, QWidget* parent, GiftStoreSource source, int analyticsKind)
{
    const QUrl url = builtStoreUrl(giftStorePages().stickerPackUrl, packId, source);
    d->openPage(url, parent, QStringLiteral("StickerWidget"));
    d->reportOpened(source, analyticsKind);
}

void GiftStoreController::openBuyCredits(GiftStoreSource source)
{
    core::Core* locator = core::Core::instance();
    core::Router* router = locator ? locator->router() : nullptr;
    openInBrowser(router ? router->buyCreditsUrl() : QUrl(), "credits purchase");
    if (locator && locator->analytics())
        locator->analytics()->buyCreditsOpened(source);
}

void GiftStoreController::openGiftSubscription(GiftStoreSource source)
{
    core::Core* locator = core::Core::instance();
    core::Router* router = locator ? locator->router() : nullptr;
    openInBrowser(router ? router->giftSubscriptionUrl(QStringLiteral("kvgiftsub")) : QUrl(), "gift subscription");
    if (locator && locator->analytics())
        locator->analytics()->buyGiftSubscriptionOpened(source);
}

void GiftStoreController::closeForRoom(const brevont::domain::RoomId& roomId)
{
    if (!d->roomId.isEmpty() && roomId == d->roomId)
        closeAll(true);
}

void GiftStoreController::closeAll(bool alsoStoreWindow)
{
    if (alsoStoreWindow && d->storeWindow)
        d->storeWindow->close();
    if (d->pageWindow)
        d->pageWindow->reject();
    d->roomId = brevont::domain::RoomId();
    d->recipients.clear();
}

void GiftStoreController::raiseForRecipient(brevont::domain::UserId userId)
{
    if (d->storeWindow && d->recipients.contains(userId))
        helpers::bringWindowToFront(d->storeWindow);
}

std::optional<brevont::domain::RoomId> GiftStoreController::roomOfGiftStore() const
{
    return d->roomId.isEmpty() ? std::nullopt : std::optional<brevont::domain::RoomId>(d->roomId);
}

QVector<brevont::domain::UserId> GiftStoreController::recipients() const
{
    return d->recipients;
}

QWidget* GiftStoreController::pageWindow() const
{
    return d->pageWindow;
}

QWidget* GiftStoreController::storeWindow() const
{
    return d->storeWindow;
}

QWidget* GiftStoreController::webAppStore() const
{
    return d->webApp ? d->webApp->widget() : nullptr;
}

} // namespace ui::gifts
