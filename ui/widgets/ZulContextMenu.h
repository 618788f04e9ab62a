#pragma once

#include "domain/UserId.h"

#include <QObject>
#include <QPointer>

#include <memory>

namespace ui {
class ImWidgetManager;
} // namespace ui

namespace ui::widgets {

class ZulContextMenuPrivate;

// The right-click menu of a contact: turns the chosen item into one signal with the user it acts
// on. It does no work of its own.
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

private:
    std::unique_ptr<ZulContextMenuPrivate> d;
};

} // namespace ui::widgets
