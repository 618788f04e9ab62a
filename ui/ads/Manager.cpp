/*
 * Keeps an ad address for each size class, separately for ordinary and adult views, and hands them
 * to registered view widgets. reload() puts the built-in pages back and downloads a configuration;
 * onConfigReply() fills in the slots it accepts and starts the timer that calls rotate(). A failed
 * download arms a second timer that leads back to reload(). A change of a view's size class or
 * adult setting updates it outside the rotation. init() must come before instance(), and
 * shutdown() deletes the shared manager.
 */
#include "ui/ads/Manager.h"

#include "core/Core.h"
#include "core/download/DownloadManager.h"
#include "core/router/Router.h"
#include "core/router/RouterEnvironment.h"
#include "core/session/MyUserInfo.h"
#include "core/session/SessionState.h"
#include "domain/analytics/Analytics.h"
#include "duzi/base/Reply.h"
#include "ui/ads/HouseAd.h"
#include "ui/ads/Manager_p.h"
#include "ui/ads/ViewWidget.h"

#include <QDebug>
#include <QDesktopServices>
#include <QElapsedTimer>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRandomGenerator>

#include <stdexcept>

namespace ui::ads {

namespace {

Manager* theManager = nullptr;

// The host the house-ad pages open when their picture is clicked; reserved, never resolvable.
const QString houseAdMarkerHost = QStringLiteral("housead.invalid");

// An address without a scheme, such as an empty or relative one, does not count as a web address.
bool isWebUrl(const QUrl& url)
{
    const QString scheme = url.scheme().toLower();
    return scheme == QLatin1String("http") || scheme == QLatin1String("https");
}

QString replacedIgnoringCase(QString text, const QString& placeholder, const QString& value)
{
    return text.replace(placeholder, value, Qt::CaseInsensitive);
}

} // namespace

ManagerPrivate::ManagerPrivate(Manager* q, core::SessionState* sessionState, core::Router* router,
    std::unique_ptr<core::DownloadManager> downloads)
    : q(q)
    , downloads(downloads ? std::move(downloads) : std::make_unique<core::DownloadManager>())
    , sessionState(sessionState)
    , router(router)
{
    // Intervals are measured from an elapsed timer rather than the time of day. The shared pointer
    // keeps it alive inside the stored function after the constructor returns.
    auto monotonic = std::make_shared<QElapsedTimer>();
    monotonic->start();
    nowMs = [monotonic] { return monotonic->elapsed(); };

    if (router) {
        // A change before sign-in is ignored here, because loggedIn triggers a reload anyway.
        connect(router, &core::Router::changed, this, [this] {
            if (this->sessionState && this->sessionState->isLoggedIn())
                reload();
        });
    }
    resetToHouseAds();
    if (sessionState) {
        connect(sessionState, &core::SessionState::loggedIn, this, [this] { reload(); });
        connect(sessionState, qOverload<const QString&>(&core::SessionState::loggedOut), this, [this] {
            rotationTimer.stop();
            retryTimer.stop();
        });
    }
    // The own information can complete after the session reports the sign-in; whether ads are
    // shown is only known then.
    const core::Core* core = core::Core::instance();
    if (core && core->myUserInfo()) {
        connect(core->myUserInfo(), &core::MyUserInfo::loaded, this, [this] {
            if (waitingForOwnInfo && this->sessionState && this->sessionState->isLoggedIn())
                reload();
        });
    }
    // Ticks are the finest step of rotation: a slot with 12000 ms shown at 0 is skipped at 5 and
    // 10 seconds and shown again at 15.
    rotationTimer.setInterval(5000);
    connect(&rotationTimer, &QTimer::timeout, this, [this] { this->q->rotate(); });
    retryTimer.setSingleShot(true);
    connect(&retryTimer, &QTimer::timeout, this, [this] { reload(); });
}

// Only the addresses are overwritten; a rotationMs set earlier stays. Afterwards both maps hold an
// entry for kinds 1 to 3.
void ManagerPrivate::resetToHouseAds()
{
    for (AdSize kind : { 1, 2, 3 }) {
        ads[kind].url = houseAdUrl(kind);
        adultAds[kind].url = houseAdUrl(kind);
    }
}

void ManagerPrivate::reload()
{
    // Counted up before any early return, so a download still under way becomes outdated even when
    // this call starts none. If reload 5 follows reload 4, the answer to 4 is dropped.
    ++generation;
    resetToHouseAds();
    const core::Core* core = core::Core::instance();
    const core::MyUserInfo* me = core ? core->myUserInfo() : nullptr;
    // Set only when the own information exists but has not loaded; its loaded signal then calls
    // reload() again, which works the flag out afresh.
    waitingForOwnInfo = me && !me->isLoaded();
    if (!me || !me->adsEnabled() || !router)
        return;
    showHouseAdInInactiveWindows = router->showHouseAdInNonTopmostWindows();
    const QUrl configUrl = router->advertConfigUrl();
    if (!isWebUrl(configUrl)) {
        qDebug() << "Ads config address is not a web address; house ads stay:" << configUrl.scheme();
        return;
    }
    const quint64 requested = generation;
    duzi::base::Reply<QByteArray>* reply = downloads->download(configUrl, 3);
    reply->subscribe(
        this, [this, requested](duzi::base::Reply<QByteArray>* answer) { onConfigReply(answer, requested); });
}

void ManagerPrivate::onConfigReply(duzi::base::Reply<QByteArray>* reply, quint64 requested)
{
    // This comes before the failure check, so an outdated failure cannot arm the retry timer
    // either.
    if (requested != generation)
        return;
    if (!reply->hasValue()) {
        qDebug() << "Ads config download failed.";
        // Restarting the one timer keeps a single retry chain however many reloads failed.
        retryTimer.start(QRandomGenerator::global()->bounded(8000, 18001));
        return;
    }
    const QJsonDocument document = QJsonDocument::fromJson(reply->value());
    // An answer that arrives but cannot be used is not retried, unlike a failed download; the
    // house addresses stay until another reload.
    if (!document.isObject()) {
        qDebug() << "Ads config is not a valid JSON";
        return;
    }
    const QJsonValue adsValue = document.object().value(QLatin1String("ads"));
    if (!adsValue.isObject()) {
        qDebug() << "Ads config has incorrect format";
        return;
    }
    const core::Core* core = core::Core::instance();
    // Without a core or user information the name is empty, and parseSlot() then leaves the
    // nickname placeholder in the address.
    const QString nickname = core && core->myUserInfo() ? core->myUserInfo()->nickname() : QString();
    const QJsonObject adsObject = adsValue.toObject();
    // Each slot stands alone: one that is missing or rejected keeps its house page while the
    // others are replaced.
    parseSlot(adsObject.value(QLatin1String("hor_728")), 1, ads, nickname);
    parseSlot(adsObject.value(QLatin1String("ver_160")), 2, ads, nickname);
    parseSlot(adsObject.value(QLatin1String("ver_300")), 3, ads, nickname);
    // A missing "adult" value turns into an empty object, so the three calls below change nothing.
    const QJsonObject adult = adsObject.value(QLatin1String("adult")).toObject();
    parseSlot(adult.value(QLatin1String("hor_728")), 1, adultAds, nickname);
    parseSlot(adult.value(QLatin1String("ver_160")), 2, adultAds, nickname);
    parseSlot(adult.value(QLatin1String("ver_300")), 3, adultAds, nickname);
    rotationTimer.start();
    // Shows new ads without waiting for the first tick, though a view whose interval is still
    // running is passed over.
    q->rotate();
}

// Fills in the placeholders, checks the result and only then writes the entry, so a rejected slot
// keeps its old address and interval together. The nickname goes in percent-encoded: "a&b" becomes
// "a%26b". Its square brackets are encoded too, so a nickname that looks like another placeholder
// is not replaced by the later steps.
void ManagerPrivate::parseSlot(
    const QJsonValue& value, AdSize kind, QMap<AdSize, AdEntry>& map, const QString& nickname)
{
    if (!value.isObject())
        return;
    const QJsonObject slot = value.toObject();
    if (!slot.contains(QLatin1String("url")) || !slot.contains(QLatin1String("rotation_ms")))
        return;
    QString text = slot.value(QLatin1String("url")).toString();
    // A value that is not a whole number reads as 0, which rotate() takes as no rotation.
    const int rotationMs = slot.value(QLatin1String("rotation_ms")).toInt();
    // The nickname is one query value: "&", "#" or "?" in it must not end or cut the query.
    if (!nickname.isEmpty())
        text = replacedIgnoringCase(
            text, QStringLiteral("[NICKNAME]"), QString::fromLatin1(QUrl::toPercentEncoding(nickname)));
    text = replacedIgnoringCase(
        text, QStringLiteral("[CLIENT_BUILD]"), core::RouterEnvironment::current().appVersion);
    text = replacedIgnoringCase(text, QStringLiteral("[CLIENT_TYPE]"), QStringLiteral("43"));
    const QUrl url(text, QUrl::TolerantMode);
    // Ad pages come from the web only: a configuration must not load local files or resources.
    if (!isWebUrl(url)) {
        qDebug() << "Ads config slot" << kind << "is not a web address; it keeps its house ad";
        return;
    }
    AdEntry& entry = map[kind];
    entry.url = url;
    entry.rotationMs = rotationMs;
}

AdEntry ManagerPrivate::entryFor(const ViewWidget* view) const
{
    const QMap<AdSize, AdEntry>& map = view->isAdultAdsAvailable() ? adultAds : ads;
    // value() returns a default entry for an unknown size, where operator[] could not be used on a
    // const map without the same fallback.
    return map.value(view->adSize(), AdEntry());
}

void ManagerPrivate::showEntry(ViewWidget* view, const AdEntry& entry)
{
    // The configured ad is held back only when the window is inactive and the router asked for
    // house ads there.
    if (view->isActiveWindow() || !showHouseAdInInactiveWindows)
        view->setUrl(entry.url);
    else
        view->setUrl(houseAdUrl(view->adSize()));
}

// Ignores views that are not registered. It leaves lastShownMs alone, so an update does not
// postpone the view's next rotation.
void ManagerPrivate::updateView(ViewWidget* view)
{
    if (!view || !entryOf(view))
        return;
    showEntry(view, entryFor(view));
}

// The result points into the views container, so do not keep it across adding or removing a view.
ViewEntry* ManagerPrivate::entryOf(const QObject* view)
{
    for (ViewEntry& entry : views) {
        if (entry.key == view)
            return &entry;
    }
    return nullptr;
}

// Each caller passes its own ref and source, which keeps the remove button and house-ad clicks
// apart.
void ManagerPrivate::openUpgradePage(const QString& ref, int source)
{
    if (router)
        QDesktopServices::openUrl(router->upgradeSubscriptionUrl(ref));
    const core::Core* core = core::Core::instance();
    if (core && core->analytics())
        core->analytics()->upgradePageOpened(source);
}

void ManagerPrivate::onRemoveAdsClicked()
{
    openUpgradePage(QStringLiteral("kvremoveadsbtn"), 40);
}

// Sorts a click by scheme first: https opens at once, and anything other than http is dropped. The
// marker host is therefore looked for only in http addresses, where it leads to the upgrade page
// instead of being opened.
void ManagerPrivate::onAdvertClicked(const QUrl& url)
{
    const QString scheme = url.scheme().toLower();
    if (scheme == QLatin1String("https")) {
        QDesktopServices::openUrl(url);
        return;
    }
    if (scheme != QLatin1String("http")) {
        // Ad content is outside input: no local files, other programs' handlers or our own deep links.
        qDebug() << "Ad click with the scheme" << url.scheme() << "not opened";
        return;
    }
    if (url.host(QUrl::FullyDecoded).compare(houseAdMarkerHost, Qt::CaseInsensitive) != 0) {
        QDesktopServices::openUrl(url);
        return;
    }
    openUpgradePage(QStringLiteral("kvdefaultad"), 41);
}

Manager::Manager(
    core::SessionState* sessionState, core::Router* router, std::unique_ptr<core::DownloadManager> downloads)
    : d(std::make_unique<ManagerPrivate>(this, sessionState, router, std::move(downloads)))
{
}

Manager::~Manager()
{
    // The connected functions use d, which is destroyed before the QObject base would drop the
    // connections, so they are cut here first.
    for (ViewEntry& entry : d->views) {
        for (const QMetaObject::Connection& connection : qAsConst(entry.connections))
            disconnect(connection);
    }
}

void Manager::init(core::SessionState* sessionState, core::Router* router)
{
    init(sessionState, router, nullptr);
}

void Manager::init(
    core::SessionState* sessionState, core::Router* router, std::unique_ptr<core::DownloadManager> downloads)
{
    // A second call keeps the existing manager and discards the download manager passed in.
    if (theManager)
        return;
    theManager = new Manager(sessionState, router, std::move(downloads));
}

void Manager::shutdown()
{
    delete theManager;
    // Cleared so that instance() throws rather than returning a deleted object, and so that init()
    // can create a new manager.
    theManager = nullptr;
}

Manager* Manager::instance()
{
    if (!theManager)
        throw std::logic_error("instance() is called after shutdown or prior to initalization");
    return theManager;
}

void Manager::addView(ViewWidget* view)
{
    // Adding a view twice would double its connections, so that one click would be handled twice.
    if (!view || d->entryOf(view))
        return;
    ViewEntry entry;
    entry.view = view;
    entry.key = view;
    entry.connections << connect(
        view, &ViewWidget::adSizeChanged, this, [this, view] { d->updateView(view); });
    entry.connections << connect(
        view, &ViewWidget::adultAdsAvailabilityChanged, this, [this, view] { d->updateView(view); });
    if (d->showHouseAdInInactiveWindows)
        entry.connections << connect(
            view, &ViewWidget::activeChanged, this, [this, view] { d->updateView(view); });
    // A page that fails to load is replaced by the house page for the view's current size.
    entry.connections << connect(
        view, &ViewWidget::loadFailed, this, [view] { view->setUrl(houseAdUrl(view->adSize())); });
    entry.connections << connect(
        view, &ViewWidget::removeAdsButtonClicked, this, [this] { d->onRemoveAdsClicked(); });
    entry.connections << connect(
        view, &ViewWidget::advertClicked, this, [this](const QUrl& url) { d->onAdvertClicked(url); });
    // Must precede updateView(), which skips views it cannot find in the list.
    d->views.append(entry);
    if (!d->showHouseAdInInactiveWindows)
        d->updateView(view);
}

// Compares addresses only and never uses the object, so a plain QObject pointer is enough. erase()
// returns the next position, hence the separate increment.
void Manager::removeView(QObject* view)
{
    for (auto it = d->views.begin(); it != d->views.end();) {
        if (it->key == view) {
            for (const QMetaObject::Connection& connection : qAsConst(it->connections))
                disconnect(connection);
            it = d->views.erase(it);
        } else {
            ++it;
        }
    }
}

// rotate() calls the clock unchecked, so it must not be empty. Times already stored in the views
// are compared with the new clock's values.
void Manager::setClock(std::function<qint64()> nowMs)
{
    d->nowMs = std::move(nowMs);
}

void Manager::rotate()
{
    const qint64 now = d->nowMs();
    for (ViewEntry& entry : d->views) {
        ViewWidget* view = entry.view;
        if (!view)
            continue;
        const AdEntry ad = d->entryFor(view);
        // Zero leaves the slot out of rotation; updateView() can still show its address.
        if (ad.rotationMs == 0)
            continue;
        // A view never shown by rotation is due at once. After that the elapsed time must exceed
        // the interval: with 10000 ms, a view shown at 0 is skipped at exactly 10000.
        if (entry.lastShownMs && now - *entry.lastShownMs <= qint64(ad.rotationMs))
            continue;
        d->showEntry(view, ad);
        entry.lastShownMs = now;
    }
}

bool Manager::isRotating() const
{
    return d->rotationTimer.isActive();
}

int Manager::pendingRetryMs() const
{
    // Gives the whole delay chosen for the pending retry, not the time left, and 0 when none is
    // pending.
    return d->retryTimer.isActive() ? d->retryTimer.interval() : 0;
}

} // namespace ui::ads
