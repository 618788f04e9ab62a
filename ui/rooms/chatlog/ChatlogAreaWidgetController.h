#pragma once

#include "domain/gateway/MessageIds.h"
#include "ui/coach/CoachPopupAnchor.h"

#include <QObject>
#include <QPointer>
#include <QSharedPointer>

#include <memory>

namespace core::rooms {
class Session;
}

namespace ui::widgets {
class MessageEditingPanel;
}

namespace ui::rooms {

class ChatlogAreaWidget;
class ChatlogAreaWidgetControllerPrivate;
class InfoTooltipController;
class RoomEditMessageWidgetController;
class RoomInteractor;

// The chat column of one room window: the edit box and its buttons, whispers, editing an own message,
// the restricted-chat explanation and the input's dependence on the join.
class ChatlogAreaWidgetController : public QObject
{
    Q_OBJECT

public:
    ChatlogAreaWidgetController(QSharedPointer<core::rooms::Session> session,
        std::shared_ptr<InfoTooltipController> tooltip, QWidget* chatlogWidget, QWidget* giftAnimationWidget,
        QWidget* micButtonWidget, QObject* parent = nullptr);
    ~ChatlogAreaWidgetController() override;

    // Made without a parent; the room window's layout owns it.
    ChatlogAreaWidget* widget() const;
    void setRoomInteractor(QPointer<RoomInteractor> roomInteractor);
    void startWhisper(int userId);
    void startMessageEditing(brevont::domain::ClientMessageId messageId);
    void stopMessageEditing();
    bool isEditingMessage() const;
    void setHideChatButtonVisible(bool visible);
    ui::CoachPopupAnchor coachPopupPlacement() const;

    RoomEditMessageWidgetController* editController() const;
    ui::widgets::MessageEditingPanel* editingPanel() const;

signals:
    void hideChatlogButtonClicked();

private:
    std::unique_ptr<ChatlogAreaWidgetControllerPrivate> d;
};

} // namespace ui::rooms
