#include "ui/addzul/AddZulContextMenu.h"

#include "core/BlockedUsers.h"
#include "core/Core.h"
#include "core/session/MyUserInfo.h"

#include <QAction>
#include <QCoreApplication>
#include <QMenu>
#include <QPointer>
#include <QWidget>

namespace ui {

class AddZulContextMenuPrivate : public QObject
{
public:
    AddZulContextMenu* q = nullptr;
    AddZulMenuServices services;
    QAction* openConversation = nullptr;
    QAction* viewProfile = nullptr;
    QAction* block = nullptr;
    QAction* unblock = nullptr;
    QAction* remove = nullptr;
    QAction* add = nullptr;
    brevont::domain::UserId userId = 0;
    QPointer<QMenu> menu;

    QAction* entry(const QString& text, void (AddZulContextMenu::*signal)(brevont::domain::UserId))
    {
        auto* action = new QAction(text, this);
        connect(action, &QAction::triggered, this, [this, signal] { emit(q->*signal)(userId); });
        return action;
    }
};

AddZulMenuServices AddZulMenuServices::fromCore()
{
    AddZulMenuServices s;
    s.ownUserId = [] {
        core::Core* c = core::Core::instance();
        return c && c->myUserInfo() ? c->myUserInfo()->uid() : 0;
    };
    s.isBlocked = [](brevont::domain::UserId userId) {
        core::Core* c = core::Core::instance();
        return c && c->blockedUsers() && c->blockedUsers()->isBlocked(userId);
    };
    return s;
}

AddZulContextMenu::AddZulContextMenu(QObject* parent, AddZulMenuServices services)
    : QObject(parent)
    , d(std::make_unique<AddZulContextMenuPrivate>())
{
    d->q = this;
    d->services = std::move(services);
    setObjectName(QStringLiteral("AddZulContextMenu"));
    using M = AddZulContextMenu;
    d->openConversation = d->entry(
        QCoreApplication::translate("ContactList", "Open IM"), &M::startConversationActionTriggered);
    d->viewProfile
        = d->entry(QCoreApplication::translate("General", "View Profile"), &M::viewProfileActionTriggered);
    d->block
        = d->entry(QCoreApplication::translate("General", "Block this Member"), &M::blockZulActionTriggered);
    d->unblock = d->entry(
        QCoreApplication::translate("General", "Unblock this Member"), &M::unblockZulActionTriggered);
    d->remove = d->entry(
        QCoreApplication::translate("General", "Remove from Zul List"), &M::removeFromZullistActionTriggered);
    d->add = d->entry(
        QCoreApplication::translate("General", "Add to Zul List"), &M::addToZullistActionTriggered);
}

AddZulContextMenu::~AddZulContextMenu()
{
    if (d->menu)
        delete d->menu.data();
}

void AddZulContextMenu::popup(
    brevont::domain::UserId userId, bool isBuddy, const QPoint& globalPoint, QObject* parent)
{
    d->userId = userId;
    auto* menu = new QMenu(qobject_cast<QWidget*>(parent));
    menu->setObjectName(QStringLiteral("AddZulContextMenu_Menu"));
    d->menu = menu;
    menu->addAction(d->openConversation);
    menu->addAction(d->viewProfile);
    menu->addAction(isBuddy ? d->remove : d->add);
    menu->addAction(d->block);
    menu->addAction(d->unblock);
    const bool own = d->services.ownUserId && d->services.ownUserId() == userId;
    const bool blocked = !own && d->services.isBlocked && d->services.isBlocked(userId);
    d->block->setVisible(!own && !blocked);
    d->unblock->setVisible(!own && blocked);
    menu->exec(globalPoint);
    // The parent may have gone with the menu while it ran.
    if (d->menu)
        delete d->menu.data();
}

QMenu* AddZulContextMenu::runningMenu() const
{
    return d->menu.data();
}

} // namespace ui
