#pragma once

#include <QObject>
#include <QPointer>
#include <QUrl>

#include <functional>

class QWidget;

namespace ui::widgets::web {

class PageView;

// Keeps one web page in a holder widget: a view exists from `load` until `closeWidget`.
class PageWebViewController : public QObject
{
    Q_OBJECT

public:
    // `address` is read at every load, so the page follows the configuration.
    PageWebViewController(std::function<QUrl()> address, QString viewName, QObject* parent);
    ~PageWebViewController() override;

    // The holder, made with a margin-less horizontal layout on the first call.
    QWidget* containerWidget(QWidget* parent);
    // Replaces any view by a new one loading the page. An address that still waits for the own
    // user's values (the login key) is read again when they change, and only then loaded.
    void load();
    // Closes the view and deletes it later, and stops waiting for the own user's values.
    void closeWidget();
    // Null while no page is loaded.
    PageView* view() const;

signals:
    // The view of the last `load` finished loading.
    void loadComplete();

private:
    void waitForOwnUser();

    std::function<QUrl()> address_;
    QString viewName_;
    QPointer<QWidget> container_;
    QPointer<PageView> view_;
    QMetaObject::Connection ownUserWait_;
    bool waitingForOwnUser_ = false;
};

// The user's dashboard, the first tab of the home page.
class HomeWebViewWidgetController : public PageWebViewController
{
    Q_OBJECT

public:
    explicit HomeWebViewWidgetController(QObject* parent);
};

// The leaderboard page.
class LeaderboardWebViewWidgetController : public PageWebViewController
{
    Q_OBJECT

public:
    explicit LeaderboardWebViewWidgetController(QObject* parent);
};

} // namespace ui::widgets::web
