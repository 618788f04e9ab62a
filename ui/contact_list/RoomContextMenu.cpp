/*
 * Runs a menu for one room and turns each choice into a signal with the room's id, apart from the
 * copy action, which writes the group id to the clipboard. The actions are made once; exec stores
 * the room, picks the actions that fit it and puts them into a new menu for each run.
 */
#include "ui/contact_list/RoomContextMenu.h"

#include "diduda/menu/Menu.h"
#include "diduda/menu/TextAction.h"

#include <QClipboard>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QPointer>
#include <QVector>
#include <QWidget>

namespace ui::contact_list {

class RoomContextMenuPrivate
{
public:
    QPointer<QWidget> parentWidget;
    RoomContextMenuServices services;
    diduda::menu::TextAction* leave = nullptr;
    diduda::menu::TextAction* follow = nullptr;
    diduda::menu::TextAction* unfollow = nullptr;
    diduda::menu::TextAction* details = nullptr;
    diduda::menu::TextAction* copyGroupId = nullptr;
    // The room of the latest exec. The handlers read it when they fire, so exec must set it before
    // the menu opens.
    brevont::domain::RoomId roomId;
    QVector<diduda::menu::TextAction*> actions;
};

RoomContextMenu::RoomContextMenu(QWidget* parent, RoomContextMenuServices services)
    : d(std::make_unique<RoomContextMenuPrivate>())
{
    d->parentWidget = parent;
    d->services = std::move(services);
    const auto make = [this](const QString& text, const char* name) {
        auto* action = new diduda::menu::TextAction(text, this);
        action->setObjectName(QLatin1String(name));
        d->actions.append(action);
        return action;
    };
    d->leave = make(QCoreApplication::translate("ContactList", "Leave Chat Room"), "RoomMenu_Leave");
    d->follow = make(QCoreApplication::translate("ContactList", "Follow Chat Room"), "RoomMenu_Follow");
    d->unfollow = make(QCoreApplication::translate("ContactList", "Unfollow Chat Room"), "RoomMenu_Unfollow");
    d->details
        = make(QCoreApplication::translate("ContactList", "View Chat Room's Details"), "RoomMenu_Details");
    d->copyGroupId = make(QStringLiteral("Copy GID"), "RoomMenu_CopyGid");
    connect(d->leave, &QAction::triggered, this, [this] { emit leaveRoomActionTriggered(d->roomId); });
    connect(d->follow, &QAction::triggered, this, [this] { emit followRoomActionTriggered(d->roomId); });
    connect(d->unfollow, &QAction::triggered, this, [this] { emit unfollowRoomActionTriggered(d->roomId); });
    connect(
        d->details, &QAction::triggered, this, [this] { emit viewRoomDetailsActionTriggered(d->roomId); });
    connect(d->copyGroupId, &QAction::triggered, this,
        [this] { QGuiApplication::clipboard()->setText(QString::number(d->roomId.groupId())); });
}

RoomContextMenu::~RoomContextMenu() = default;

void RoomContextMenu::exec(const brevont::domain::RoomId& roomId, const QPoint& globalPosition)
{
    // The actions are used again by each menu, so a hover left over from the last run is ended
    // first.
    for (auto* action : d->actions)
        action->hoverLeave();
    d->roomId = roomId;
    // Held here, not by the list widget: the widget may go while the menu runs.
    QPointer<diduda::menu::Menu> menu = new diduda::menu::Menu(static_cast<QObject*>(nullptr));
    menu->addAction(d->leave);
    // A followed room offers only Unfollow. One that is not followed offers Follow, unless it is
    // transient and private, which gets neither.
    if (d->services.isFollowedFavorite && d->services.isFollowedFavorite(roomId))
        menu->addAction(d->unfollow);
    else if (!roomId.isTransientPrivate())
        menu->addAction(d->follow);
    if (!roomId.isPrivate()) {
        menu->addSeparator();
        menu->addAction(d->details);
    }
    if (d->services.isServiceStaff && d->services.isServiceStaff()) {
        menu->addSeparator();
        menu->addAction(d->copyGroupId);
    }
    menu->exec(globalPosition);
    // The menu may be deleted while exec is still running; the pointer is then null and the delete
    // does nothing. Only the local pointer is used after exec returns.
    delete menu.data();
}

} // namespace ui::contact_list
