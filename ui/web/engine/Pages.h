#pragma once

// The program's web profiles and its page class. Part of the engine module only: what the pages
// need of the program (the own user, one stored setting, QoS) comes in as functions.

#include "core/qos/QosEventData.h"
#include "ui/web/engine/SchemesQt.h"

#include <QHash>
#include <QObject>
#include <QOperatingSystemVersion>
#include <QPointer>
#include <QStringList>
#include <QTimer>
#include <QVector>
#include <QWebEnginePage>

#include <functional>
#include <memory>

class QWebEngineProfile;

namespace core::web {

// The program's side of the page factory. Unset functions count as "not loaded", 0 and empty.
struct PageFactoryServices
{
    // The own-user information.
    std::function<bool()> isUserLoaded;
    std::function<int()> userId;
    std::function<QString()> userAgent;
    // The stored profile cache version.
    std::function<int()> profileCacheVersion;
    std::function<void(int)> setProfileCacheVersion;
    // The program's own URL schemes, installed on every user's profile in this order.
    QVector<network::schemes::SchemeQtHandler> schemes;
};

// Where pages send their QoS records (render process ends); nothing while unset.
void setPageQosLog(std::function<void(const qos::QosEventData&)> log);

// Application data directory + "/cookies/", and + "/cache/qtwebengine/"; both made when missing.
QString cookiesPath();
QString qtWebEngineCachePath();

// The engine's agent text as the operating system `os` should read in it: the engine names every
// Windows from 8 on "Windows NT 6.2".
QString agentForOperatingSystem(QString agent, const QOperatingSystemVersion& os);

class Page;
class PagePrivate;
class PageFactoryPrivate;

// A window a page asked for: never shown, it only reports the links that would open in it.
class HiddenPage : public QWebEnginePage
{
public:
    HiddenPage(QWebEngineProfile* profile, Page* owner);

protected:
    bool acceptNavigationRequest(const QUrl& url, NavigationType type, bool isMainFrame) override;

private:
    Page* owner_;
};

class Page : public QWebEnginePage
{
    Q_OBJECT

public:
    using WindowFactory = std::function<QWebEnginePage*(Page*)>;

    Page(QWebEngineProfile* profile, WindowFactory windowFactory, QObject* parent);
    ~Page() override;

    // Runs now when loaded, otherwise once the document it waits for has loaded, in the order given:
    // the one loading, or the next when none is. It never runs in another document.
    void runJavaScriptWhenLoaded(const QString& script);
    // The program asked for a load the engine has not taken yet: scripts wait for its document.
    void beginLoad();
    // The engine's last loadFinished only reported a navigation the page refused.
    bool lastLoadWasRefusal() const;
    // A mouse press or release over the view: link clicks count as the user's for 500 ms.
    void setUserInteraction(bool interaction);
    bool userInteraction() const;
    void setAllowWindowsBeforeLoad(bool allow);
    void setDelegateLinkClicks(bool delegate);
    void setHistoryNavigationBlocked(bool blocked);
    // Main-frame links and form submissions the filter takes (true) do not load in the page; the
    // page's own loads, reloads, redirects and frames never reach it. Null: none taken.
    void setLinkNavigationFilter(std::function<bool(const QUrl&)> takes);

signals:
    void linkClicked(const QUrl& url);

protected:
    QWebEnginePage* createWindow(WebWindowType type) override;
    void javaScriptAlert(const QUrl& securityOrigin, const QString& msg) override;
    bool javaScriptConfirm(const QUrl& securityOrigin, const QString& msg) override;
    bool javaScriptPrompt(
        const QUrl& securityOrigin, const QString& msg, const QString& defaultValue, QString* result) override;
    void javaScriptConsoleMessage(
        JavaScriptConsoleMessageLevel level, const QString& message, int lineNumber, const QString& sourceID) override;
    bool acceptNavigationRequest(const QUrl& url, NavigationType type, bool isMainFrame) override;
    // After a render process ended and the reload that followed finished.
    virtual void renderProcessRecovered();

private:
    friend class PagePrivate;
    std::unique_ptr<PagePrivate> d;
};

class PageFactory : public QObject
{
public:
    explicit PageFactory(PageFactoryServices services, QObject* parent = nullptr);
    ~PageFactory() override;

    // A page on the current user's profile (the "Default" one before the own user is known).
    Page* createPage(QObject* parent);
    // That profile: the signed-in user's, made on first use.
    QWebEngineProfile* currentProfile();
    // The own user's agent text when there is one, otherwise the engine's.
    QString userAgent() const;

private:
    std::unique_ptr<PageFactoryPrivate> d;
};

class PagePrivate : public QObject
{
public:
    PagePrivate(Page* owner, Page::WindowFactory windowFactory);
    ~PagePrivate() override;

    struct PendingScript
    {
        int document;
        QString source;
    };

    void flushPendingScripts();
    void onRenderProcessTerminated(QWebEnginePage::RenderProcessTerminationStatus status, int exitCode);
    // A main-frame navigation the page follows; most begin a new document.
    void navigationTaken(const QUrl& url, QWebEnginePage::NavigationType type);
    void navigationRefused();
    void onLoadStarted();
    void onLoadProgress(int progress);
    void onLoadFinished(bool ok);

    Page* owner;
    QPointer<QWebEnginePage> windowPage;
    bool loaded = false;
    QVector<PendingScript> pendingScripts;
    // Documents are numbered by the navigations that begin them; `document` is the one shown or
    // on its way, `documentUrl` where its navigation went.
    int document = 0;
    QUrl documentUrl;
    bool documentOnItsWay = false;
    bool loadAsked = false;
    // Between the engine's loadStarted and loadFinished.
    bool engineLoading = false;
    // A main-frame navigation refused while the engine was idle comes back as a load of its own
    // that fails at once, the document staying: that report is still to come or running. Refused
    // while a load runs, it gets no report.
    bool refusalReport = false;
    bool lastLoadWasRefusal = false;
    bool userInteraction = false;
    bool allowWindowsBeforeLoad = false;
    bool delegateLinkClicks = false;
    bool historyNavigationBlocked = false;
    std::function<bool(const QUrl&)> linkNavigationFilter;
    QTimer interactionTimer;
    Page::WindowFactory windowFactory;
};

class PageFactoryPrivate : public QObject
{
public:
    PageFactoryPrivate(PageFactory* owner, PageFactoryServices services);

    QWebEngineProfile* currentProfile();
    QWebEngineProfile* defaultProfile();
    QWebEngineProfile* createUserProfile(int id, const QString& userAgent);
    QString userAgent() const;
    static QString defaultUserAgent();
    void purgeStaleProfiles();

    PageFactory* owner;
    const int profileCacheVersion = 1;
    PageFactoryServices services;
    QPointer<QWebEngineProfile> defaultProfile_;
    QHash<int, QWebEngineProfile*> userProfiles;
};

} // namespace core::web
