#pragma once

#include <QObject>
#include <QPointer>
#include <QSharedPointer>
#include <QUrl>

#include <functional>
#include <memory>

class QWidget;

namespace core::web::js {
class BrevontWebBridge;
class BrevontWebBridgeNotifier;
} // namespace core::web::js

#include "ui/web/WebView.h"

namespace ui::widgets::web {

class PageView;

// The configured page addresses, asked again at every reload (placeholders expanded then).
class HomeUrl : public IUrl
{
public:
    QUrl url() const override;
};

class LeaderboardUrl : public IUrl
{
public:
    QUrl url() const override;
};

// "[NICKNAME]" is filled with the own nickname.
class RewardsUrl : public IUrl
{
public:
    QUrl url() const override;
};

// What a page of the main window asks of its controller. Unset: a plain page with no bridge.
struct PageWebViewOptions
{
    // 1: the page under a spinner until it has loaded.
    int mode = 0;
    // The server's refresh type that reloads the page (WebEventsListener::PageType), or -1.
    int refreshPageType = -1;
    // The page gets "QtBridge" and its links, refreshes and the requests below are followed.
    bool bridged = false;
    bool joinsRooms = false;
    bool opensConversations = false;
    // The page's start-up script also calls the service's setClientGlobalParams() through "QtCommon".
    bool setsClientGlobals = false;
    // The page's address source; unset: one that asks `address` again.
    std::function<std::shared_ptr<IUrl>()> urlSource;
};

// Keeps one web page in a holder widget: a view exists from `load` until `closeWidget`.
class PageWebViewController : public QObject
{
    Q_OBJECT

public:
    // `address` is read at every load, so the page follows the configuration.
    PageWebViewController(std::function<QUrl()> address, QString viewName, QObject* parent);
    PageWebViewController(
        std::function<QUrl()> address, QString viewName, const PageWebViewOptions& options, QObject* parent);
    ~PageWebViewController() override;

    // The holder, made with a margin-less horizontal layout on the first call.
    QWidget* container(QWidget* host);
    QWidget* containerWidget(QWidget* host) { return container(host); }
    // Makes the view unless it exists and loads the page's address (asked again at every reload).
    // An address that still waits for the own user's values (the login key) is read again when
    // they change, and only then loaded.
    void load();
    // Closes the view and deletes it later, and stops waiting for the own user's values.
    void closeWidget();
    // Null while no page is loaded.
    PageView* view() const;
    core::web::js::BrevontWebBridge* bridge() const;
    core::web::js::BrevontWebBridgeNotifier* notifier() const;

signals:
    // The view of the last `load` finished loading.
    void loadComplete();

private:
    void waitForOwnUser();
    void loadAddress(const QUrl& explicitAddress);
    void connectBridgedView();
    void openPageLink(const QString& hyperlink, int sson, int browser);
    // The bridge acts only for the service's own pages and the local web application.
    bool pageIsTrusted() const;

    std::function<QUrl()> address_;
    QString viewName_;
    PageWebViewOptions options_;
    QPointer<QWidget> host_;
    QPointer<QWidget> container_;
    QPointer<PageView> view_;
    QSharedPointer<core::web::js::BrevontWebBridgeNotifier> notifier_;
    core::web::js::BrevontWebBridge* bridge_ = nullptr;
    QMetaObject::Connection ownUserWait_;
    bool waitingForOwnUser_ = false;
};

// The user's dashboard, the first tab of the home page ("Home").
class HomeWebViewWidgetController : public PageWebViewController
{
    Q_OBJECT

public:
    explicit HomeWebViewWidgetController(QObject* parent);
};

// The leaderboard page ("Leader board").
class LeaderboardWebViewWidgetController : public PageWebViewController
{
    Q_OBJECT

public:
    explicit LeaderboardWebViewWidgetController(QObject* parent);
};

} // namespace ui::widgets::web
