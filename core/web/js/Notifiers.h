#pragma once

#include "core/globals/LinkOpening.h"

#include <QObject>
#include <QString>

namespace core::web::js {

// Created and held by a page's owner, which connects the signals to its own slots; the bridge
// holds it too, and either may outlive the other.
class GiftAnimationPlayerBridgeNotifier : public QObject
{
    Q_OBJECT

signals:
    void finished();
};

class BrevontWebBridgeNotifier : public QObject
{
    Q_OBJECT

signals:
    void openHyperlinkRequested(const QString& hyperlink, core::globals::Sson sson, core::globals::Browser browser);
    void refreshRequested();
    void pageLoadCompleted();
    void joinRoomRequested(int tableId);
    void closeMyRoomRequested(int tableId);
    void showIMChatLogRequested(int uid);
    void closeWindowRequested();
    void ssonFailed(int uid, const QString& url, const QString& lk);
    void loginUserRequested(const QString& nickname, const QString& password);
};

class YtPlayerBridgeNotifier : public QObject
{
    Q_OBJECT

signals:
    void playerReady();
};

} // namespace core::web::js
