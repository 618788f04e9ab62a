/*
 * Declares the state and wiring helpers behind the room chat log controller.
 */
#pragma once

#include <QObject>
#include <QPointer>
#include <QSharedPointer>

class QUrl;

namespace core::rooms {
class Session;
}

namespace ui::chatlog {
class BaseChatlogWidgetController;
}

namespace ui::rooms {

class ChatlogWidgetController;
class RoomHost;
class RoomInteractor;

// Its connections use lambdas with this object as context, which takes a QObject base but no
// Q_OBJECT macro.
class ChatlogWidgetControllerPrivate : public QObject
{
public:
    ChatlogWidgetControllerPrivate(ChatlogWidgetController* q, QSharedPointer<core::rooms::Session> session);
    ~ChatlogWidgetControllerPrivate() override;

    void connectBase();
    void connectSession();
    QWidget* anchor() const;
    void openUpgradePage();
    void openLink(const QUrl& url);

    ChatlogWidgetController* q;
    // Owned, and deleted in the destructor.
    ui::chatlog::BaseChatlogWidgetController* base = nullptr;
    QSharedPointer<core::rooms::Session> session;
    // Not owned; reads null before it is set and after the host is destroyed.
    QPointer<RoomHost> mainInteractor;
    QPointer<RoomInteractor> roomInteractor;
};

} // namespace ui::rooms
