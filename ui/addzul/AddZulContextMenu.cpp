/*
 * Makes six entries once and lends them to a new menu at each showing. An entry's trigger is
 * turned into a signal that carries the user id stored by the latest popup. Which entries can be
 * seen depends on whether the user is a buddy, is blocked or is the signed-in user, the last two
 * asked through the services at each showing.
 */
#include "ui/addzul/AddZulContextMenu.h"

#include "diduda/menu/Menu.h"
#include "diduda/menu/TextAction.h"
#include "ui/addzul/AddZulContextMenu_p.h"
#include "ui/helpers/Dpi.h"

#include <QCoreApplication>
#include <QPointer>

namespace ui {

AddZulContextMenuPrivate::AddZulContextMenuPrivate(AddZulContextMenu* q)
    : q(q)
{
}

AddZulContextMenuPrivate::~AddZulContextMenuPrivate() = default;

// The text is translated here, once, so the entries keep the language that was set when they were
// made. The list collects them for the highlight reset in popup.
diduda::menu::TextAction* AddZulContextMenuPrivate::createAction(const char* context, const char* text)
{
    // Not parented to the menu of one showing: every showing reuses the entries.
    auto* action = new diduda::menu::TextAction(
        QCoreApplication::translate(context, text), helpers::dpiScaledX(28), this);
    actions.append(action);
    return action;
}

AddZulContextMenu::AddZulContextMenu(QObject* parent, AddZulMenuServices services)
    : QObject(parent)
    , d(new AddZulContextMenuPrivate(this))
{
    d->services = std::move(services);
    setObjectName(QStringLiteral("AddZulContextMenu"));
    // The macro only marks the text for the translation tools and must repeat the context that is
    // passed on; the lookup itself happens in createAction.
    d->openConversation = d->createAction("ContactList", QT_TRANSLATE_NOOP("ContactList", "Open IM"));
    d->viewProfile = d->createAction("General", QT_TRANSLATE_NOOP("General", "View Profile"));
    d->block = d->createAction("General", QT_TRANSLATE_NOOP("General", "Block this Member"));
    d->unblock = d->createAction("General", QT_TRANSLATE_NOOP("General", "Unblock this Member"));
    d->removeFromList = d->createAction("General", QT_TRANSLATE_NOOP("General", "Remove from Zul List"));
    d->addToList = d->createAction("General", QT_TRANSLATE_NOOP("General", "Add to Zul List"));
    // The id is read when the entry fires: the one of the latest showing.
    connect(d->openConversation, &QAction::triggered, this,
        [this] { emit startConversationActionTriggered(d->userId); });
    connect(
        d->viewProfile, &QAction::triggered, this, [this] { emit viewProfileActionTriggered(d->userId); });
    connect(d->block, &QAction::triggered, this, [this] { emit blockZulActionTriggered(d->userId); });
    connect(d->unblock, &QAction::triggered, this, [this] { emit unblockZulActionTriggered(d->userId); });
    connect(d->removeFromList, &QAction::triggered, this,
        [this] { emit removeFromZullistActionTriggered(d->userId); });
    connect(d->addToList, &QAction::triggered, this, [this] { emit addToZullistActionTriggered(d->userId); });
}

AddZulContextMenu::~AddZulContextMenu() = default;

// Blocks until the menu closes. Triggers may fire during that time, so whatever they read has to
// be set before the menu runs.
void AddZulContextMenu::popup(
    brevont::domain::UserId userId, bool isBuddy, const QPoint& globalPoint, QObject* parent)
{
    // No entry may keep a highlight from the last showing.
    for (QAction* action : qAsConst(d->actions))
        static_cast<diduda::menu::TextAction*>(action)->hoverLeave();
    // Guarded, because the parent owns the menu and may delete it while it runs.
    QPointer<diduda::menu::Menu> menu = new diduda::menu::Menu(parent);
    d->userId = userId;
    menu->addAction(d->openConversation);
    menu->addAction(d->viewProfile);
    menu->addAction(isBuddy ? d->removeFromList : d->addToList);
    menu->addAction(d->block);
    menu->addAction(d->unblock);
    // Without the function nobody counts as the signed-in user; likewise, without the other one
    // nobody counts as blocked.
    const bool own = d->services.ownUserId && d->services.ownUserId() == userId;
    const bool blocked = !own && d->services.isBlocked && d->services.isBlocked(userId);
    // At most one of the two shows: Block for another user who is not blocked, Unblock for one who
    // is, and neither for the signed-in user.
    d->block->setVisible(!own && !blocked);
    d->unblock->setVisible(!own && blocked);
    menu->exec(globalPoint);
    // The parent, and this object with its owner, may have gone while the menu ran.
    if (menu)
        delete menu.data();
}

} // namespace ui
