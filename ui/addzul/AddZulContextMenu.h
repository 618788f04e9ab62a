#pragma once

#include "domain/UserId.h"

#include <QObject>
#include <QPoint>

#include <functional>
#include <memory>

namespace ui {

class AddZulContextMenuPrivate;

struct AddZulMenuServices
{
    std::function<int()> ownUserId;
    std::function<bool(brevont::domain::UserId)> isBlocked;
};

// The menu of a find-contacts result row: open a conversation, view the profile, add or remove the
// Zul, block or unblock. Its entries are made once and reused by every showing.
class AddZulContextMenu : public QObject
{
    Q_OBJECT

public:
    explicit AddZulContextMenu(QObject* parent, AddZulMenuServices services);
    ~AddZulContextMenu() override;

    // Runs the menu for the user at the global point until it closes; the parent (may be null) owns
    // the menu of this showing.
    void popup(brevont::domain::UserId userId, bool isBuddy, const QPoint& globalPoint, QObject* parent);

signals:
    void startConversationActionTriggered(brevont::domain::UserId userId);
    void viewProfileActionTriggered(brevont::domain::UserId userId);
    void addToZullistActionTriggered(brevont::domain::UserId userId);
    void removeFromZullistActionTriggered(brevont::domain::UserId userId);
    void blockZulActionTriggered(brevont::domain::UserId userId);
    void unblockZulActionTriggered(brevont::domain::UserId userId);

private:
    std::unique_ptr<AddZulContextMenuPrivate> d;
};

} // namespace ui
