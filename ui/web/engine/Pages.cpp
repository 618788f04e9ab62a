#include "ui/web/engine/Pages.h"

#include <QDebug>
#include <QDir>
#include <QStandardPaths>
#include <QWebEngineProfile>

#include <algorithm>
#include <utility>

namespace core::web {
namespace {

std::function<void(const qos::QosEventData&)>& pageQosLog()
{
    static std::function<void(const qos::QosEventData&)> log;
    return log;
}

QString madeDirectory(const QString& path)
{
    QDir().mkpath(path);
    return path;
}

} // namespace

void setPageQosLog(std::function<void(const qos::QosEventData&)> log)
{
    pageQosLog() = std::move(log);
}

QString cookiesPath()
{
    return madeDirectory(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + QStringLiteral("/cookies/"));
}

QString qtWebEngineCachePath()
{
    return madeDirectory(
        QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + QStringLiteral("/cache/qtwebengine/"));
}

QString agentForOperatingSystem(QString agent, const QOperatingSystemVersion& os)
{
    if (os.type() != QOperatingSystemVersion::Windows)
        return agent;
    if (os >= QOperatingSystemVersion::Windows10)
        return agent.replace(QStringLiteral("Windows NT 6.2"), QStringLiteral("Windows NT 10.0"));
    if (os >= QOperatingSystemVersion::Windows8_1)
        return agent.replace(QStringLiteral("Windows NT 6.2"), QStringLiteral("Windows NT 6.3"));
    return agent;
}

HiddenPage::HiddenPage(QWebEngineProfile* profile, Page* owner)
    : QWebEnginePage(profile, owner)
    , owner_(owner)
{
}

bool HiddenPage::acceptNavigationRequest(const QUrl& url, NavigationType type, bool)
{
    if (type == NavigationTypeLinkClicked)
        emit owner_->linkClicked(url);
    return false;
}

PagePrivate::PagePrivate(Page* owner, Page::WindowFactory windowFactory)
    : owner(owner)
    , windowFactory(std::move(windowFactory))
{
    interactionTimer.setInterval(500);
    connect(&interactionTimer, &QTimer::timeout, this, [this] {
        userInteraction = false;
        interactionTimer.stop();
    });
}

PagePrivate::~PagePrivate()
{
    if (windowPage)
        windowPage->deleteLater();
}

void PagePrivate::flushPendingScripts()
{
    if (!loaded)
        return;
    const QVector<PendingScript> scripts = std::exchange(pendingScripts, {});
    for (const PendingScript& script : scripts) {
        if (script.document == document)
            owner->runJavaScript(script.source);
        else if (script.document > document)
            pendingScripts.append(script);
    }
}

void PagePrivate::navigationTaken(const QUrl& url, QWebEnginePage::NavigationType type)
{
    // A refusal's report follows it at once, before any later navigation.
    refusalReport = false;
    if (!loadAsked) {
        const bool sameDocument = url.hasFragment()
            && url.adjusted(QUrl::RemoveFragment) == owner->url().adjusted(QUrl::RemoveFragment);
        // The server sending this load on within its origin; a script's location change arrives
        // as a redirect too, but on an idle page.
        const bool redirectOfThisLoad = type == QWebEnginePage::NavigationTypeRedirect && engineLoading
            && url.scheme() == documentUrl.scheme() && url.host() == documentUrl.host()
            && url.port() == documentUrl.port();
        if (redirectOfThisLoad)
            documentUrl = url;
        if (sameDocument || redirectOfThisLoad)
            return;
    }
    ++document;
    documentUrl = url;
    documentOnItsWay = true;
    loadAsked = false;
    // Scripts of the documents before will find none of theirs.
    pendingScripts.erase(std::remove_if(pendingScripts.begin(), pendingScripts.end(),
                             [this](const PendingScript& script) { return script.document < document; }),
        pendingScripts.end());
}

void PagePrivate::navigationRefused()
{
    refusalReport = !engineLoading;
}

void PagePrivate::onLoadStarted()
{
    engineLoading = true;
    if (refusalReport)
        return;
    loaded = false;
    documentOnItsWay = true;
}

void PagePrivate::onLoadProgress(int progress)
{
    if (refusalReport)
        return;
    loaded = progress == 100;
    flushPendingScripts();
}

void PagePrivate::onLoadFinished(bool ok)
{
    engineLoading = false;
    lastLoadWasRefusal = refusalReport && !ok;
    refusalReport = false;
    if (lastLoadWasRefusal)
        return;
    loaded = ok;
    documentOnItsWay = false;
    flushPendingScripts();
}

void PagePrivate::onRenderProcessTerminated(QWebEnginePage::RenderProcessTerminationStatus status, int exitCode)
{
    const QString url = owner->url().toString();
    QTimer::singleShot(0, this, [this, status, exitCode, url] {
        qos::QosEventData record(4, 12, 10, 8);
        record.summary = QStringLiteral("QWebEnginePage::RenderProcessTerminated:%1;%2;%3")
                             .arg(int(status))
                             .arg(exitCode)
                             .arg(url);
        if (pageQosLog())
            pageQosLog()(record);
        auto connection = std::make_shared<QMetaObject::Connection>();
        *connection = connect(owner, &QWebEnginePage::loadFinished, this, [this, connection] {
            disconnect(*connection);
            owner->renderProcessRecovered();
        });
        owner->triggerAction(QWebEnginePage::Reload);
    });
}

Page::Page(QWebEngineProfile* profile, WindowFactory windowFactory, QObject* parent)
    : QWebEnginePage(profile, parent)
    , d(std::make_unique<PagePrivate>(this, std::move(windowFactory)))
{
    // Connected first, so the loaded state is current for every other receiver of these.
    connect(this, &QWebEnginePage::loadStarted, d.get(), &PagePrivate::onLoadStarted);
    connect(this, &QWebEnginePage::loadProgress, d.get(), &PagePrivate::onLoadProgress);
    connect(this, &QWebEnginePage::loadFinished, d.get(), &PagePrivate::onLoadFinished);
    connect(this, &QWebEnginePage::renderProcessTerminated, d.get(), &PagePrivate::onRenderProcessTerminated);
}

Page::~Page() = default;

void Page::runJavaScriptWhenLoaded(const QString& script)
{
    if (d->loaded && !d->loadAsked)
        runJavaScript(script);
    else
        d->pendingScripts.append(
            { d->documentOnItsWay && !d->loadAsked ? d->document : d->document + 1, script });
}

void Page::beginLoad()
{
    d->loadAsked = true;
}

bool Page::lastLoadWasRefusal() const
{
    return d->lastLoadWasRefusal;
}

void Page::setUserInteraction(bool interaction)
{
    d->userInteraction = interaction;
    if (interaction)
        d->interactionTimer.start();
    else
        d->interactionTimer.stop();
}

bool Page::userInteraction() const
{
    return d->userInteraction;
}

void Page::setAllowWindowsBeforeLoad(bool allow)
{
    d->allowWindowsBeforeLoad = allow;
}

void Page::setDelegateLinkClicks(bool delegate)
{
    d->delegateLinkClicks = delegate;
}

void Page::setHistoryNavigationBlocked(bool blocked)
{
    d->historyNavigationBlocked = blocked;
}

void Page::setLinkNavigationFilter(std::function<bool(const QUrl&)> takes)
{
    d->linkNavigationFilter = std::move(takes);
}

QWebEnginePage* Page::createWindow(WebWindowType)
{
    if (!d->loaded && !d->allowWindowsBeforeLoad)
        return nullptr;
    if (!d->windowPage && d->windowFactory)
        d->windowPage = d->windowFactory(this);
    return d->windowPage;
}

void Page::javaScriptAlert(const QUrl& securityOrigin, const QString& msg)
{
    qDebug() << "Security origin:" << securityOrigin << "msg:" << msg;
}

bool Page::javaScriptConfirm(const QUrl& securityOrigin, const QString& msg)
{
    qDebug() << "Security origin:" << securityOrigin << "msg:" << msg;
    return false;
}

bool Page::javaScriptPrompt(const QUrl& securityOrigin, const QString& msg, const QString& defaultValue, QString*)
{
    qDebug() << "Security origin:" << securityOrigin << "msg:" << msg << "defaultvalue:" << defaultValue;
    return false;
}

void Page::javaScriptConsoleMessage(
    JavaScriptConsoleMessageLevel, const QString& message, int lineNumber, const QString& sourceID)
{
    qDebug() << "WebPage [" << sourceID << "," << lineNumber << "]:" << message;
}

bool Page::acceptNavigationRequest(const QUrl& url, NavigationType type, bool isMainFrame)
{
    const auto refuse = [this, isMainFrame] {
        if (isMainFrame)
            d->navigationRefused();
        return false;
    };
    if (type == NavigationTypeBackForward && d->historyNavigationBlocked)
        return refuse();
    if (type == NavigationTypeLinkClicked && d->delegateLinkClicks && d->userInteraction) {
        emit linkClicked(url);
        d->userInteraction = false;
        d->interactionTimer.stop();
        return refuse();
    }
    const bool byLink = type == NavigationTypeLinkClicked || type == NavigationTypeFormSubmitted;
    if (isMainFrame && byLink && d->linkNavigationFilter && d->linkNavigationFilter(url))
        return refuse();
    if (!QWebEnginePage::acceptNavigationRequest(url, type, isMainFrame))
        return refuse();
    if (isMainFrame)
        d->navigationTaken(url, type);
    return true;
}

void Page::renderProcessRecovered()
{
}

PageFactoryPrivate::PageFactoryPrivate(PageFactory* owner, PageFactoryServices services)
    : owner(owner)
    , services(std::move(services))
{
}

QWebEngineProfile* PageFactoryPrivate::currentProfile()
{
    if (!services.isUserLoaded || !services.isUserLoaded())
        return defaultProfile();
    const int id = services.userId ? services.userId() : 0;
    auto found = userProfiles.constFind(id);
    if (found != userProfiles.constEnd())
        return found.value();
    QWebEngineProfile* profile = createUserProfile(id, userAgent());
    userProfiles.insert(id, profile);
    return profile;
}

QWebEngineProfile* PageFactoryPrivate::defaultProfile()
{
    if (!defaultProfile_) {
        auto* profile = new QWebEngineProfile(QStringLiteral("Default"), this);
        profile->setPersistentStoragePath(cookiesPath() + QStringLiteral("Default"));
        profile->setCachePath(qtWebEngineCachePath());
        profile->setPersistentCookiesPolicy(QWebEngineProfile::AllowPersistentCookies);
        defaultProfile_ = profile;
    }
    return defaultProfile_;
}

QWebEngineProfile* PageFactoryPrivate::createUserProfile(int id, const QString& userAgent)
{
    const QString name = QStringLiteral("profile_%1").arg(id);
    auto* profile = new QWebEngineProfile(name, this);
    profile->setPersistentCookiesPolicy(QWebEngineProfile::AllowPersistentCookies);
    profile->setPersistentStoragePath(cookiesPath() + name);
    profile->setCachePath(qtWebEngineCachePath());
    profile->setHttpUserAgent(userAgent);
    network::schemes::installUrlSchemeHandlers(profile, services.schemes);
    return profile;
}

QString PageFactoryPrivate::userAgent() const
{
    const QString own = services.userAgent ? services.userAgent() : QString();
    return own.isEmpty() ? defaultUserAgent() : own;
}

QString PageFactoryPrivate::defaultUserAgent()
{
    return agentForOperatingSystem(
        QWebEngineProfile::defaultProfile()->httpUserAgent(), QOperatingSystemVersion::current());
}

void PageFactoryPrivate::purgeStaleProfiles()
{
    const int stored = services.profileCacheVersion ? services.profileCacheVersion() : 0;
    if (stored == profileCacheVersion)
        return;
    if (services.setProfileCacheVersion)
        services.setProfileCacheVersion(profileCacheVersion);
    QWebEngineProfile* profile = defaultProfile();
    QDir(profile->cachePath()).removeRecursively();
    QDir(profile->persistentStoragePath()).removeRecursively();
    QDir cookies(cookiesPath());
    const QStringList stale
        = cookies.entryList({ QStringLiteral("profile_*") }, QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden);
    for (const QString& name : stale)
        QDir(cookies.filePath(name)).removeRecursively();
}

PageFactory::PageFactory(PageFactoryServices services, QObject* parent)
    : QObject(parent)
    , d(std::make_unique<PageFactoryPrivate>(this, std::move(services)))
{
    d->purgeStaleProfiles();
}

PageFactory::~PageFactory() = default;

Page* PageFactory::createPage(QObject* parent)
{
    return new Page(
        d->currentProfile(),
        [this](Page* owner) -> QWebEnginePage* { return new HiddenPage(d->currentProfile(), owner); },
        parent);
}

QWebEngineProfile* PageFactory::currentProfile()
{
    return d->currentProfile();
}

QString PageFactory::userAgent() const
{
    return d->userAgent();
}

} // namespace core::web
