/*
 * Shows the context menu of a contact or of a chat message and turns the chosen item into a
 * signal. The items are created once, at the first showing, and shared by all later menus, while
 * each menu object lives for one showing. A showing stores the ids it is about, fills a menu and
 * runs it; the items' handlers read those stored values, which are cleared once the menu has
 * closed. Since items are shared, visibility and enabled state left by one menu carry over to the
 * next, so they have to be set again wherever they matter.
 */
#include "ui/im/ZulContextMenu.h"

#include "core/BlockedUsers.h"
#include "core/Core.h"
#include "core/IZul.h"
#include "core/chatlog/messages/Message.h"
#include "core/events/Bus.h"
#include "core/events/FocusUpdate.h"
#include "core/session/MyUserInfo.h"
#include "diduda/menu/Menu.h"
#include "diduda/menu/TextAction.h"
#include "domain/settings/SettingsRepository.h"
#include "ui/helpers/Dpi.h"
#include "ui/im/ImWidgetManager.h"
#include "ui/im/ZulContextMenu_p.h"

#include <QCoreApplication>
#include <QCursor>

#include <iterator>

namespace ui::widgets {

namespace {

using MessageType = core::chatlog::messages::Message::Type;

// Holds untranslated literals; the translation is looked up at each use, so the table stays valid
// when the language changes.
struct ItemText
{
    const char* context;
    const char* text;
};

// In creation order; the gift item brings its own icon column.
const ItemText itemTexts[] = {
    { "ContactList", "Open Console" },
    { "ContactList", "Open IM" },
    { "ContactList", "Open IM in New Window" },
    { "ContactList", "Call" },
    { "General", "View Profile" },
    { "General", "Send a Virtual Gift" },
    { "General", "Buy a Gift Subscription" },
    { "General", "Block this Member" },
    { "General", "Unblock this Member" },
    { "General", "Remove from Zul List" },
    { "General", "Add to Zul List" },
    { "ContactList", "Remove from Recent" },
    { "General", "Copy selection" },
    { "General", "Copy message" },
    { "General", "Save Image" },
    { "General", "Edit message" },
    { "General", "Delete message" },
};
// Zero-based place of "Send a Virtual Gift" in the table; it has to move along when an item is
// inserted before it.
constexpr int giftItemIndex = 5;

// The index is not checked and must lie within the table.
QString itemText(int index)
{
    return QCoreApplication::translate(itemTexts[index].context, itemTexts[index].text);
}

// Gives 0 while there is no core or no user info; a real user id then doesn't compare as one's
// own.
int ownUserId()
{
    const core::Core* core = core::Core::instance();
    return core && core->myUserInfo() ? core->myUserInfo()->uid() : 0;
}

// Without a core or a block list nobody counts as blocked, so the menus offer Block.
bool isBlocked(brevont::domain::UserId userId)
{
    const core::Core* core = core::Core::instance();
    return core && core->blockedUsers() && core->blockedUsers()->isBlocked(userId);
}

// False when the settings can't be reached, which keeps the new-window item on offer.
bool multiWindowMode()
{
    const core::Core* core = core::Core::instance();
    brevont::domain::SettingsRepository* settings = core ? core->applicationSettingsRepository() : nullptr;
    return settings && settings->multiWindowMode();
}

} // namespace

ZulContextMenuPrivate::ZulContextMenuPrivate(ZulContextMenu* q)
    : q(q)
{
}

// Runs at the start of each showing, but does its work once: a second pass would create every item
// and connection again.
void ZulContextMenuPrivate::createActions()
{
    if (!actions.isEmpty())
        return;
    const int iconColumn = helpers::dpiScaledX(28);
    // Must keep the order of itemTexts, because one index serves the text, the member and the
    // place in the actions list. Index 3, for example, sets call, labels it "Call" and is where
    // retranslate finds it again.
    diduda::menu::TextAction** items[] = { &openConsole, &openIm, &openImInNewWindow, &call, &viewProfile,
        &sendGift, &buyGiftSubscription, &block, &unblock, &removeFromZulList, &addToZulList,
        &removeFromRecent, &copySelection, &copyMessage, &saveImage, &editMessage, &deleteMessage };
    for (int i = 0; i < int(std::size(items)); ++i) {
        // Parented to this object and not to a menu, since the menus are deleted after each
        // showing and the items are used again.
        auto* action = i == giftItemIndex ? new diduda::menu::TextAction(itemText(i),
                           QStringLiteral(":/resources/images/context_menus/seng_gift_icon"), this)
                                          : new diduda::menu::TextAction(itemText(i), iconColumn, this);
        *items[i] = action;
        actions.append(action);
    }
    // These names are fixed English texts, set once; retranslate renews the visible text alone.
    openIm->setAccessibleText(QStringLiteral("Start Conversation"));
    openImInNewWindow->setAccessibleText(QStringLiteral("Start Conversation in New Window"));
    sendGift->setAccessibleText(QStringLiteral("Send Virtual Gift"));
    buyGiftSubscription->setAccessibleText(QStringLiteral("Buy Gift Subscription"));
    removeFromZulList->setAccessibleText(QStringLiteral("Remove from Zul List"));
    addToZulList->setAccessibleText(QStringLiteral("Add to Zul List"));
    deleteMessage->setTextColors(QColor("#EB5757"), QColor("#E62A2A"));

    // Every item acts on the values its showing set; they are only set while a menu runs.
    using M = ZulContextMenu;
    const auto forUser = [this](diduda::menu::TextAction* item, void (M::*signal)(brevont::domain::UserId)) {
        connect(item, &QAction::triggered, this, [this, signal] { emitForUser(signal); });
    };
    const auto forMessage
        = [this](diduda::menu::TextAction* item,
              void (M::*signal)(brevont::domain::UserId, brevont::domain::ClientMessageId)) {
              connect(item, &QAction::triggered, this, [this, signal] { emitForMessage(signal); });
          };
    // Open Console and Open IM differ in their label but emit the same signal.
    forUser(openConsole, &M::startConversationActionTriggered);
    forUser(openIm, &M::startConversationActionTriggered);
    forUser(openImInNewWindow, &M::openDetachedImActionTriggered);
    forUser(call, &M::startCallActionTriggered);
    forUser(viewProfile, &M::viewProfileActionTriggered);
    forUser(sendGift, &M::sendVirtualGiftActionTriggered);
    // Carries no user, so it is connected directly and does not depend on the stored values.
    connect(buyGiftSubscription, &QAction::triggered, q, &M::buyGiftSubscriptionActionTriggered);
    forUser(block, &M::blockZulActionTriggered);
    forUser(unblock, &M::unblockZulActionTriggered);
    forUser(removeFromZulList, &M::removeFromZullistActionTriggered);
    forUser(addToZulList, &M::addToZullistActionTriggered);
    forUser(removeFromRecent, &M::removeFromRecentActionTriggered);
    connect(copySelection, &QAction::triggered, this, [this] {
        if (selectedText)
            emit q->copySelectionActionTriggered(*selectedText);
    });
    forMessage(copyMessage, &M::copyMessageActionTriggered);
    forMessage(saveImage, &M::downloadImageActionTriggered);
    forMessage(editMessage, &M::editMessageActionTriggered);
    forMessage(deleteMessage, &M::deleteMessageActionTriggered);
}

// The stored user is the contact in a contact menu, but the sender of the message in a message
// menu.
void ZulContextMenuPrivate::emitForUser(void (ZulContextMenu::*signal)(brevont::domain::UserId))
{
    if (userId)
        emit(q->*signal)(*userId);
}

// Needs both the conversation and the message id; if either is unset, nothing is emitted.
void ZulContextMenuPrivate::emitForMessage(
    void (ZulContextMenu::*signal)(brevont::domain::UserId, brevont::domain::ClientMessageId))
{
    if (conversationUserId && messageId)
        emit(q->*signal)(*conversationUserId, *messageId);
}

// Relies on the actions having the table's order. Before the first showing the list is empty and
// nothing happens; the items then get the current language when they are created.
void ZulContextMenuPrivate::retranslate()
{
    for (int i = 0; i < actions.size(); ++i)
        actions.at(i)->setText(itemText(i));
}

// Reads the stored ids, so showForMessage has to set them first. The message must be one's own,
// have an id and be confirmed.
bool ZulContextMenuPrivate::mayChangeMessage(const core::chatlog::messages::Message& message) const
{
    return userId && *userId == ownUserId() && messageId && message.isConfirmed();
}

void ZulContextMenuPrivate::addEditAction(
    diduda::menu::Menu& menu, const core::chatlog::messages::Message& message)
{
    if (mayChangeMessage(message) && message.type == MessageType::Text)
        menu.addAction(editMessage);
}

// Allows more types than editing: one's own confirmed image or sticker gets Delete but no Edit.
void ZulContextMenuPrivate::addDeleteAction(
    diduda::menu::Menu& menu, const core::chatlog::messages::Message& message)
{
    if (!mayChangeMessage(message))
        return;
    if (message.type == MessageType::Text || message.type == MessageType::Sticker
        || message.type == MessageType::Image)
        menu.addAction(deleteMessage);
}

void ZulContextMenuPrivate::clearValues()
{
    userId.reset();
    conversationUserId.reset();
    selectedText.reset();
    messageId.reset();
}

ZulContextMenu::ZulContextMenu()
    : d(std::make_unique<ZulContextMenuPrivate>(this))
{
    setObjectName(QStringLiteral("ZulContextMenu"));
}

ZulContextMenu::~ZulContextMenu() = default;

// Held as a QPointer, so it turns null when the manager is destroyed; the contact menu then leaves
// out the new-window item for ordinary users.
void ZulContextMenu::setImWidgetManager(QPointer<ImWidgetManager> manager)
{
    d->imWidgetManager = std::move(manager);
}

QPointer<ImWidgetManager> ZulContextMenu::imWidgetManager() const
{
    return d->imWidgetManager;
}

void ZulContextMenu::retranslate()
{
    d->retranslate();
}

// Does not return until the menu is closed; signals of the chosen item are emitted before that. A
// null contact shows nothing.
void ZulContextMenu::showForContact(
    QSharedPointer<core::IZul> contact, const QPoint& globalPosition, QWidget* parent)
{
    if (!contact)
        return;
    d->createActions();
    // The items are shared by every menu: none may keep a highlight from the last one.
    for (diduda::menu::TextAction* action : qAsConst(d->actions))
        action->hoverLeave();

    // Held as a QPointer because the parent may delete the menu while it runs; deleting a null
    // pointer afterwards does nothing.
    QPointer<diduda::menu::Menu> menu = new diduda::menu::Menu(parent);
    const brevont::domain::UserId userId = contact->userId();
    d->userId = userId;
    const bool multiWindow = multiWindowMode();

    // These two ids get a short menu without call, gift, profile, list or block items.
    if (userId == 1 || userId == 2) {
        menu->addAction(d->openConsole);
        if (!multiWindow)
            menu->addAction(d->openImInNewWindow);
        if (contact->isRecent())
            menu->addAction(d->removeFromRecent);
    } else if (userId == 10 || userId == 28) {
        menu->addAction(d->openIm);
        if (!multiWindow)
            menu->addAction(d->openImInNewWindow);
        menu->addSeparator();
        menu->addAction(d->removeFromRecent);
    } else {
        const bool own = userId == ownUserId();
        menu->addAction(d->openIm);
        // Offered when the user has no detached window yet and windows are not separate anyway.
        if (d->imWidgetManager && !d->imWidgetManager->hasDetachedWindow(userId) && !multiWindow)
            menu->addAction(d->openImInNewWindow);
        if (!own) {
            menu->addSeparator();
            menu->addAction(d->call);
        }
        menu->addSeparator();
        menu->addAction(d->sendGift);
        menu->addAction(d->buyGiftSubscription);
        menu->addSeparator();
        menu->addAction(d->viewProfile);
        menu->addSeparator();
        if (contact->isRecent())
            menu->addAction(d->removeFromRecent);
        menu->addAction(contact->isZul() ? d->removeFromZulList : d->addToZulList);
        menu->addAction(d->block);
        menu->addAction(d->unblock);
        const bool blocked = isBlocked(userId);
        // Both items are in the menu and at most one is shown: Unblock for a blocked user, Block
        // for another, neither for oneself. Both are set each time because the last showing's
        // state remains on them.
        d->block->setVisible(!own && !blocked);
        d->unblock->setVisible(!own && blocked);
    }

    menu->exec(globalPosition);
    // The contact menu sets no other stored value, so this is all it has to clear.
    d->userId.reset();
    delete menu.data();
}

// Opens at the mouse cursor and blocks until closed. The items depend on the partner, on who sent
// the message and on its type.
void ZulContextMenu::showForMessage(QSharedPointer<core::IZul> conversationPartner,
    const QString& selectedText, QSharedPointer<core::chatlog::messages::Message> message, QWidget* parent)
{
    if (!conversationPartner || !message)
        return;
    d->createActions();
    // A handler run from the menu may destroy this object, and this tells so afterwards.
    const QPointer<ZulContextMenu> alive(this);
    // Sender and partner are kept apart: when user 300 writes to 500, userId is 300 and
    // conversationUserId 500. Edit and Delete are allowed by the first, while their signals carry
    // the second.
    d->userId = message->senderId;
    d->conversationUserId = conversationPartner->userId();
    d->selectedText = selectedText;
    d->messageId = message->clientMessageId;
    QPointer<diduda::menu::Menu> menu = new diduda::menu::Menu(parent);

    const brevont::domain::UserId partner = conversationPartner->userId();
    const int own = ownUserId();
    const bool image = message->type == MessageType::Image;
    if (partner == 1) {
        menu->addAction(d->copySelection);
        menu->addAction(d->copyMessage);
    } else if (partner == own) {
        // The conversation with oneself has no profile, gift, list or block items.
        d->addEditAction(*menu, *message);
        d->addDeleteAction(*menu, *message);
        // Without this test the menu would begin with a separator whenever neither Edit nor Delete
        // applies.
        if (!menu->isEmpty())
            menu->addSeparator();
        menu->addAction(d->copySelection);
        menu->addAction(d->copyMessage);
        if (image)
            menu->addAction(d->saveImage);
    } else {
        d->addEditAction(*menu, *message);
        d->addDeleteAction(*menu, *message);
        if (!menu->isEmpty())
            menu->addSeparator();
        menu->addAction(d->viewProfile);
        menu->addSeparator();
        menu->addAction(d->sendGift);
        menu->addAction(d->buyGiftSubscription);
        menu->addSeparator();
        menu->addAction(d->copySelection);
        menu->addAction(d->copyMessage);
        if (image)
            menu->addAction(d->saveImage);
        if (message->senderId != own) {
            menu->addSeparator();
            menu->addAction(conversationPartner->isZul() ? d->removeFromZulList : d->addToZulList);
            // Unlike the contact menu, this adds just the one item that fits the current state.
            diduda::menu::TextAction* blockItem = isBlocked(partner) ? d->unblock : d->block;
            menu->addAction(blockItem);
            // A contact menu may have hidden this shared item, so it has to be shown again.
            blockItem->setVisible(true);
        }
    }
    // Set at each showing, as the item keeps the state from the last message.
    d->copySelection->setEnabled(!selectedText.isEmpty());

    menu->exec(QCursor::pos());
    // The private object and its items are gone in this case, so only local variables may be used
    // from here on.
    if (!alive) {
        delete menu.data();
        return;
    }
    d->clearValues();
    if (core::events::Bus::isInitialized())
        core::events::Bus::send(new core::events::FocusUpdate(1));
    delete menu.data();
}

} // namespace ui::widgets
