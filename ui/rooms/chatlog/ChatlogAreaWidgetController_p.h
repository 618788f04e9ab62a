/*
 * Holds the state and signal handlers behind ChatlogAreaWidgetController; being a QObject, it
 * serves as context for the connections, which end with it.
 */
#pragma once

#include "domain/gateway/MessageIds.h"

#include <QObject>
#include <QPointer>
#include <QSharedPointer>

#include <memory>
#include <optional>

namespace core::rooms {
class Session;
}

namespace ui::widgets {
class MessageEditingPanel;
}

namespace ui::rooms {

class ChatlogAreaWidget;
class ChatlogAreaWidgetController;
class InfoTooltipController;
class RoomEditMessageWidgetController;
class RoomInteractor;

class ChatlogAreaWidgetControllerPrivate : public QObject
{
public:
    ChatlogAreaWidgetControllerPrivate(ChatlogAreaWidgetController* q,
        QSharedPointer<core::rooms::Session> session, std::shared_ptr<InfoTooltipController> tooltip);

    void connectEditBox();
    void connectWhisperMenu();
    void connectSession();
    void applyJoinState();
    void onFullyJoined();
    void openWhisperMenu();
    void showRestrictedChatTooltip();
    void createPanel();
    void applyPanelFontSize();

    ChatlogAreaWidgetController* q;
    // Set in the controller's constructor before any handler is connected, hence used unchecked.
    RoomEditMessageWidgetController* edit = nullptr;
    // Can become null while the controller lives, so later uses check it.
    QPointer<ChatlogAreaWidget> area;
    QPointer<ui::widgets::MessageEditingPanel> panel;
    std::shared_ptr<InfoTooltipController> tooltip;
    // Must not be null: the handlers use it without a check.
    QSharedPointer<core::rooms::Session> session;
    QPointer<RoomInteractor> roomInteractor;
    // Has a value exactly while a message is being edited.
    std::optional<brevont::domain::ClientMessageId> editedMessage;
};

} // namespace ui::rooms
