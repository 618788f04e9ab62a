#pragma once

#include "ui/web/WebView.h"

#include <QObject>
#include <QString>
#include <QUrl>

#include <memory>

class QWidget;

namespace core::web::js {
class BrevontWebBridge;
class BrevontWebBridgeNotifier;
} // namespace core::web::js

namespace ui::widgets::web {

// The mini-profile address of one user as seen by the own user, read afresh at every load (the
// login key and the configuration may have changed).
class ProfileUrl : public IUrl
{
public:
    explicit ProfileUrl(int userId);
    QUrl url() const override;
    int userId() const { return userId_; }

private:
    int userId_;
};

class ProfileWidgetControllerPrivate;

// Another user's profile page with "QtBridge": links, reloads, joining a room and going back to
// the conversation, the requests followed only while the page is on the profile's own origin.
class ProfileWidgetController : public QObject
{
    Q_OBJECT

public:
    explicit ProfileWidgetController(QObject* parent = nullptr);
    ~ProfileWidgetController() override;

    // The page's container, made on the first call as a child of `host`.
    QWidget* widget(QWidget* host);
    void setUserId(int userId);
    // Loads the profile page; before the own user is known it waits for it.
    void show();
    void closePage();

    // Null until the first load and after closing.
    WebView* view() const;
    core::web::js::BrevontWebBridge* bridge() const;
    core::web::js::BrevontWebBridgeNotifier* notifier() const;

signals:
    // The page asked to show the conversation.
    void closeProfileClicked();

private:
    friend class ProfileWidgetControllerPrivate;
    std::unique_ptr<ProfileWidgetControllerPrivate> d;
};

// True when `page` is on the scheme, host and port of `profile`.
bool isOnProfileOrigin(const QUrl& page, const QUrl& profile);

} // namespace ui::widgets::web
