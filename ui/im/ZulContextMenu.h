#pragma once

#include "domain/UserId.h"
#include "domain/gateway/MessageIds.h"

#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QSharedPointer>

#include <memory>

class QWidget;

namespace core {
class IZul;
} // namespace core
namespace core::chatlog::messages {
struct Message;
} // namespace core::chatlog::messages

namespace ui {
class ImWidgetManager;
} // namespace ui

namespace ui::widgets {

class ZulContextMenuPrivate;

// The right-click menu of a contact row and of a private conversation's message. It decides which
// items a situation offers, runs the menu and turns the chosen item into one signal with the user,
// the selected text or the message it acts on; it does no work of its own.
class ZulContextMenu : public QObject
{
    Q_OBJECT

public:
    ZulContextMenu();
    ~ZulContextMenu() override;

    void setImWidgetManager(QPointer<ImWidgetManager> manager);
    QPointer<ImWidgetManager> imWidgetManager() const;
    // Sets the item texts again in the current language.
    void retranslate();

    // Runs the contact menu at the position and returns when it has closed; nothing for a null contact.
    void showForContact(QSharedPointer<core::IZul> contact, const QPoint& globalPosition, QWidget* parent);
    // Runs the message menu at the mouse cursor and returns when it has closed.
    void showForMessage(QSharedPointer<core::IZul> conversationPartner, const QString& selectedText,
        QSharedPointer<core::chatlog::messages::Message> message, QWidget* parent);

signals:
    void startConversationActionTriggered(brevont::domain::UserId userId);
    void openDetachedImActionTriggered(brevont::domain::UserId userId);
    void startCallActionTriggered(brevont::domain::UserId userId);
    void viewProfileActionTriggered(brevont::domain::UserId userId);
    void sendVirtualGiftActionTriggered(brevont::domain::UserId userId);
    void buyGiftSubscriptionActionTriggered();
    void blockZulActionTriggered(brevont::domain::UserId userId);
    void unblockZulActionTriggered(brevont::domain::UserId userId);
    void removeFromZullistActionTriggered(brevont::domain::UserId userId);
    void addToZullistActionTriggered(brevont::domain::UserId userId);
    void removeFromRecentActionTriggered(brevont::domain::UserId userId);
    void copySelectionActionTriggered(const QString& selectedText);
    void copyMessageActionTriggered(
        brevont::domain::UserId conversationUserId, brevont::domain::ClientMessageId messageId);
    void downloadImageActionTriggered(
        brevont::domain::UserId conversationUserId, brevont::domain::ClientMessageId messageId);
    void editMessageActionTriggered(
        brevont::domain::UserId conversationUserId, brevont::domain::ClientMessageId messageId);
    void deleteMessageActionTriggered(
        brevont::domain::UserId conversationUserId, brevont::domain::ClientMessageId messageId);

private:
    friend class ZulContextMenuPrivate;
    std::unique_ptr<ZulContextMenuPrivate> d;
};

} // namespace ui::widgets
