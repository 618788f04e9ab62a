#pragma once

#include "domain/gateway/MessageIds.h"

#include <QObject>
#include <QPointer>
#include <QSharedPointer>

#include <memory>

namespace core::rooms {
class Session;
}

namespace ui::chatlog {
class BaseChatlogWidgetController;
}

namespace ui::rooms {

class ChatlogWidgetControllerPrivate;
class RoomHost;
class RoomInteractor;

// The chat log of one room window: binds the log view to the room's chat log and turns what the
// user does in its rows into room actions.
class ChatlogWidgetController : public QObject
{
    Q_OBJECT

public:
    explicit ChatlogWidgetController(QSharedPointer<core::rooms::Session> session, QObject* parent = nullptr);
    ~ChatlogWidgetController() override;

    QWidget* widget() const;
    void setMainInteractor(QPointer<RoomHost> mainInteractor);
    void setRoomInteractor(QPointer<RoomInteractor> roomInteractor);

    QString messageText(brevont::domain::ClientMessageId messageId) const;
    QString messageSenderNickname(brevont::domain::ClientMessageId messageId) const;
    QString selectedText(brevont::domain::ClientMessageId messageId) const;

    ui::chatlog::BaseChatlogWidgetController* base() const;

private:
    std::unique_ptr<ChatlogWidgetControllerPrivate> d;
};

} // namespace ui::rooms
