/*
 * State behind the context menu: one set of action pointers, the values of the situation a menu is
 * shown for, and the helpers that build items and emit. The values are optional, so a value that
 * does not apply is told apart from a zero id or an empty text. The helpers take the public
 * object's signals as member pointers and reach that object through q.
 */
#pragma once

#include "domain/UserId.h"
#include "domain/gateway/MessageIds.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>

#include <optional>

namespace diduda::menu {
class Menu;
class TextAction;
} // namespace diduda::menu
namespace core::chatlog::messages {
struct Message;
} // namespace core::chatlog::messages

namespace ui {
class ImWidgetManager;
} // namespace ui

namespace ui::widgets {

class ZulContextMenu;

class ZulContextMenuPrivate : public QObject
{
    Q_OBJECT

public:
    explicit ZulContextMenuPrivate(ZulContextMenu* q);

    // Made for the first menu shown and shared by every later one: many runs show none.
    void createActions();
    void retranslate();
    // The signal is an argument, so one helper serves every signal that carries a single user id,
    // such as blockZulActionTriggered.
    void emitForUser(void (ZulContextMenu::*signal)(brevont::domain::UserId));
    // Fits the signals that name a message by conversation user and client message id together:
    // copy, download, edit and delete.
    void emitForMessage(
        void (ZulContextMenu::*signal)(brevont::domain::UserId, brevont::domain::ClientMessageId));
    void addEditAction(diduda::menu::Menu& menu, const core::chatlog::messages::Message& message);
    void addDeleteAction(diduda::menu::Menu& menu, const core::chatlog::messages::Message& message);
    bool mayChangeMessage(const core::chatlog::messages::Message& message) const;
    void clearValues();

    // Not owned: the public object owns this one through its unique_ptr.
    ZulContextMenu* q = nullptr;
    diduda::menu::TextAction* openConsole = nullptr;
    diduda::menu::TextAction* openIm = nullptr;
    diduda::menu::TextAction* openImInNewWindow = nullptr;
    diduda::menu::TextAction* call = nullptr;
    diduda::menu::TextAction* viewProfile = nullptr;
    diduda::menu::TextAction* sendGift = nullptr;
    diduda::menu::TextAction* buyGiftSubscription = nullptr;
    diduda::menu::TextAction* block = nullptr;
    diduda::menu::TextAction* unblock = nullptr;
    diduda::menu::TextAction* removeFromZulList = nullptr;
    diduda::menu::TextAction* addToZulList = nullptr;
    diduda::menu::TextAction* removeFromRecent = nullptr;
    diduda::menu::TextAction* copySelection = nullptr;
    diduda::menu::TextAction* copyMessage = nullptr;
    diduda::menu::TextAction* saveImage = nullptr;
    diduda::menu::TextAction* editMessage = nullptr;
    diduda::menu::TextAction* deleteMessage = nullptr;
    std::optional<brevont::domain::UserId> userId;
    std::optional<brevont::domain::UserId> conversationUserId;
    std::optional<QString> selectedText;
    std::optional<brevont::domain::ClientMessageId> messageId;
    // Turns null by itself when the manager is destroyed, so test it before each use.
    QPointer<ImWidgetManager> imWidgetManager;
    QList<diduda::menu::TextAction*> actions;
};

} // namespace ui::widgets
