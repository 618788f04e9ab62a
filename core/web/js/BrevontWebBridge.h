#pragma once

#include "core/web/js/BaseBridge.h"
#include "core/web/js/Notifiers.h"

#include <QSharedPointer>
#include <QString>

#include <memory>

namespace core::web::js {

class BrevontWebBridgePrivate;

// "QtBridge" of the service's pages. With a notifier, calls become its signals on a later pass of
// the event loop (never inside the page's call); without one they become application events.
class BrevontWebBridge : public BaseBridge
{
    Q_OBJECT

public:
    explicit BrevontWebBridge(QObject* parent = nullptr);
    BrevontWebBridge(QSharedPointer<BrevontWebBridgeNotifier> notifier, QObject* parent = nullptr);
    ~BrevontWebBridge() override;

    Q_INVOKABLE void openHyperlink(const QString& hyperlink);
    Q_INVOKABLE void openHyperlinkEmbedded(const QString& hyperlink);
    Q_INVOKABLE void openHyperlinkNoSson(const QString& hyperlink);
    Q_INVOKABLE void openHyperlinkEmbeddedNoSson(const QString& hyperlink);
    Q_INVOKABLE void refresh();
    Q_INVOKABLE void pageLoadComplete();
    Q_INVOKABLE void joinRoom(int tableId);
    Q_INVOKABLE void joinMyRoom(int tableId);
    Q_INVOKABLE void closeMyRoom(int tableId);
    Q_INVOKABLE void showIMChatLog(int uid);
    Q_INVOKABLE void closeWindow();
    Q_INVOKABLE void ssonFailed(int uid, const QString& url, const QString& lk);
    Q_INVOKABLE void loginUser(const QString& nickname, const QString& password);
    Q_INVOKABLE void openUserMiniProfile(int userId);

private:
    void openLink(const QString& hyperlink, globals::Sson sson, globals::Browser browser);

    std::unique_ptr<BrevontWebBridgePrivate> d;
};

} // namespace core::web::js
