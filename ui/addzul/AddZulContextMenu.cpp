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

    QAction* entry(const QString& text)
    {
        // Not parented to the menu of one showing: the entries are reused by every showing.
        return new QAction(text, this);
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
    d->openConversation = d->entry(QCoreApplication::translate("ContactList", "Open IM"));
    d->viewProfile = d->entry(QCoreApplication::translate("General", "View Profile"));
    d->block = d->entry(QCoreApplication::translate("General", "Block this Member"));
    d->unblock = d->entry(QCoreApplication::translate("General", "Unblock this Member"));
    d->remove = d->entry(QCoreApplication::translate("General", "Remove from Zul List"));
    d->add = d->entry(QCoreApplication::translate("General", "Add to Zul List"));
    connect(d->openConversation, &QAction::triggered, this,
        [this] { emit startConversationActionTriggered(d->userId); });
    connect(
        d->viewProfile, &QAction::triggered, this, [this] { emit viewProfileActionTriggered(d->userId); });
    connect(d->block, &QAction::triggered, this, [this] { emit blockZulActionTriggered(d->userId); });
    connect(d->unblock, &QAction::triggered, this, [this] { emit unblockZulActionTriggered(d->userId); });
    connect(
        d->remove, &QAction::triggered, this, [this] { emit removeFromZullistActionTriggered(d->userId); });
    connect(d->add, &QAction::triggered, this, [this] { emit addToZullistActionTriggered(d->userId); });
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
