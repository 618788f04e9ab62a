#pragma once

#include "domain/UserId.h"

#include <QList>
#include <QObject>
#include <QPoint>

#include <functional>
#include <memory>

class QAction;
class QMenu;

namespace ui {

class AddZulContextMenuPrivate;

struct AddZulMenuServices
{
    std::function<int()> ownUserId;
    std::function<bool(brevont::domain::UserId)> isBlocked;

    static AddZulMenuServices fromCore();
};

// The menu of a find-contacts result row: open a conversation, view the profile, add or remove the
// Zul, block or unblock.
class AddZulContextMenu : public QObject
{
    Q_OBJECT

public:
    explicit AddZulContextMenu(
        QObject* parent = nullptr, AddZulMenuServices services = AddZulMenuServices::fromCore());
    ~AddZulContextMenu() override;

    // Runs the menu at the global point until it closes; the parent owns the menu while it runs.
    void popup(brevont::domain::UserId userId, bool isBuddy, const QPoint& globalPoint, QObject* parent);
    // The menu while it runs, else null.
    QMenu* runningMenu() const;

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
