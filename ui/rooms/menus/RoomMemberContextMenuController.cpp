/*
 * Builds and runs the context menu for a room member, a chat message or a member's video. One
 * action per entry is created at construction, keyed by its English text and connected to a
 * handler; each menu is then put together from these shared actions according to the member, the
 * message and the user's rights. The target (user id, message id, selected text) sits in the
 * private object while a menu runs, because the handlers read it when triggered, and is cleared
 * afterwards. The preview takes the same building path but returns the row names instead of
 * running the menu.
 */
#include "ui/rooms/menus/RoomMemberContextMenuController.h"
#include "ui/rooms/menus/RoomMemberContextMenuController_p.h"

#include "core/BlockedUsers.h"
#include "core/Core.h"
#include "core/IZul.h"
#include "core/chatlog/CommonChatlogImpl.h"
#include "core/chatlog/messages/Text.h"
#include "core/events/Bus.h"
#include "core/events/FocusUpdate.h"
#include "core/managers/ZulManager.h"
#include "core/rooms/IMember.h"
#include "core/rooms/Info.h"
#include "core/rooms/RoomBrowser.h"
#include "core/rooms/Session.h"
#include "core/router/Router.h"
#include "core/session/MyUserInfo.h"
#include "diduda/menu/Menu.h"
#include "diduda/menu/TextAction.h"
#include "domain/rooms/RoomAdminConsole.h"
#include "ui/helpers/Dpi.h"
#include "ui/rooms/RoomHost.h"
#include "ui/rooms/RoomInteractor.h"

#include <QCoreApplication>
#include <QCursor>
#include <QMenu>
#include <QUrl>
#include <QWidget>

namespace ui::rooms {

using Mode = RoomMemberContextMenuController::Mode;
using core::chatlog::messages::Message;

namespace {

// One row of the entry table: its English text and the translation context to look it up in.
struct MenuEntryText
{
    // Doubles as the key of the action, so it has to be unique in the table and match the literals
    // used below character for character, line breaks included.
    const char* text;
    // Null: shown as written.
    const char* context;
};

// Actions are created in this order, and retranslate() pairs action and entry by index, so the
// table and the action list must stay parallel. The order of rows in a menu does not come from
// here but from buildMenu().
const MenuEntryText kMenuEntries[] = {
    { QT_TRANSLATE_NOOP("General", "Edit message"), "General" },
    { QT_TRANSLATE_NOOP("General", "Delete message"), "General" },
    { QT_TRANSLATE_NOOP("General", "Delete ALL messages from\nthis user"), "General" },
    { QT_TRANSLATE_NOOP("General", "Report message"), "General" },
    { QT_TRANSLATE_NOOP("General", "Mute"), "General" },
    { QT_TRANSLATE_NOOP("General", "Set as Presenter"), "General" },
    { QT_TRANSLATE_NOOP("General", "Restrict"), "General" },
    { QT_TRANSLATE_NOOP("General", "Remove from Mic Queue"), "General" },
    { QT_TRANSLATE_NOOP("General", "Move up"), "General" },
    { QT_TRANSLATE_NOOP("General", "Move down"), "General" },
    { QT_TRANSLATE_NOOP("General", "Move to top"), "General" },
    { QT_TRANSLATE_NOOP("General", "Move to bottom"), "General" },
    { QT_TRANSLATE_NOOP("General", "Remove Restrictions"), "General" },
    { QT_TRANSLATE_NOOP("General", "Spamming (text)"), "General" },
    { QT_TRANSLATE_NOOP("General", "Harassing room members"), "General" },
    { QT_TRANSLATE_NOOP("General", "Adult Video/Text in non 18+ Room"), "General" },
    { QT_TRANSLATE_NOOP("General", "Annoying or Rude"), "General" },
    { QT_TRANSLATE_NOOP("General", "View next video"), "General" },
    { QT_TRANSLATE_NOOP("General", "View Another Video"), "General" },
    { QT_TRANSLATE_NOOP("General", "Mute my mic"), "General" },
    { QT_TRANSLATE_NOOP("General", "Unmute my mic"), "General" },
    { QT_TRANSLATE_NOOP("General", "Send IM"), "General" },
    { QT_TRANSLATE_NOOP("General", "Send Whisper"), "General" },
    { QT_TRANSLATE_NOOP("ContactList", "Call"), "ContactList" },
    { QT_TRANSLATE_NOOP("General", "Send a Virtual Gift"), "General" },
    { QT_TRANSLATE_NOOP("General", "Buy a Gift Subscription"), "General" },
    { QT_TRANSLATE_NOOP("General", "View Webcam"), "General" },
    { QT_TRANSLATE_NOOP("General", "View Profile"), "General" },
    { QT_TRANSLATE_NOOP("General", "Copy selection"), "General" },
    { QT_TRANSLATE_NOOP("General", "Copy message"), "General" },
    { "Copy UID/Nickname", nullptr },
    { "Copy server message id", nullptr },
    { "Copy link", nullptr },
    { QT_TRANSLATE_NOOP("General", "Add to Zul List"), "General" },
    { QT_TRANSLATE_NOOP("General", "Remove from Zul List"), "General" },
    { QT_TRANSLATE_NOOP("General", "Block this Member"), "General" },
    { QT_TRANSLATE_NOOP("General", "Unblock this Member"), "General" },
    { QT_TRANSLATE_NOOP("General", "Ignore member"), "General" },
    { QT_TRANSLATE_NOOP("General", "Stop ignoring member"), "General" },
    { "Copy UID", nullptr },
};

// Each reason must also stand in kMenuEntries with the same spelling, since the text is used to
// find the action as well as to tell the server why.
const char* const kBounceReasons[]
    = { "Spamming (text)", "Harassing room members", "Adult Video/Text in non 18+ Room", "Annoying or Rude" };

QString menuEntryText(const MenuEntryText& e)
{
    return e.context ? QCoreApplication::translate(e.context, e.text) : QString::fromLatin1(e.text);
}

// Gives 0 while there is no core or no user info; a target with a non-zero id then does not count
// as the own user.
int menuOwnUserId()
{
    core::Core* c = core::Core::instance();
    return c && c->myUserInfo() ? c->myUserInfo()->uid() : 0;
}

// Adds rows and notes them for a preview.
class MenuBuilder
{
public:
    // The preview list may be null, as it is for a menu that is really shown; then nothing is
    // noted.
    MenuBuilder(diduda::menu::Menu* menu, QStringList* preview)
        : menu_(menu)
        , preview_(preview)
    {
    }
    bool isEmpty() const { return empty_; }
    // Drops a separator that would open the menu. Two calls in a row would still draw two lines,
    // so callers add at least one row after each call.
    void separator()
    {
        if (empty_)
            return;
        menu_->addSeparator();
        note(QStringLiteral("-"));
    }
    // Sets the enabled state on each call because the action is shared between menus and may still
    // carry the state of the last one.
    void add(QAction* action, const char* text, bool enabled = true)
    {
        action->setEnabled(enabled);
        menu_->addAction(action);
        note(QString::fromLatin1(text) + (enabled ? QString() : QStringLiteral(" (off)")));
        empty_ = false;
    }
    // Starts a submenu that the caller fills directly and then ends with closeSub(). There is one
    // pending slot, so submenus are built one after the other, not nested. The translated title is
    // for the menu, the untranslated one for the preview.
    diduda::menu::Menu* sub(const QString& title, const char* untranslated)
    {
        auto* subMenu = new diduda::menu::Menu(menu_);
        pendingTitle_ = QStringLiteral("[%1]").arg(QString::fromLatin1(untranslated));
        pendingSub_ = subMenu;
        subTitle_ = title;
        return subMenu;
    }
    // Adds the submenu built since sub() when it holds rows.
    void closeSub(const QStringList& rows)
    {
        // The caller's row list decides whether the submenu counts as filled; the submenu itself
        // is not asked. An empty one is deleted, so no title without rows appears.
        if (!pendingSub_ || rows.isEmpty()) {
            delete pendingSub_;
            pendingSub_ = nullptr;
            return;
        }
        // The same 28 scaled pixels that createEntries() uses as its icon column.
        menu_->addMenu(pendingSub_, subTitle_, helpers::dpiScaledX(28));
        note(pendingTitle_);
        // A submenu is flattened in the preview: "[Bounce]", its four reasons, then "[/]" make six
        // entries.
        for (const QString& r : rows)
            note(r);
        note(QStringLiteral("[/]"));
        pendingSub_ = nullptr;
        empty_ = false;
    }

private:
    void note(const QString& row)
    {
        if (preview_)
            *preview_ << row;
    }
    diduda::menu::Menu* menu_;
    QStringList* preview_;
    bool empty_ = true;
    diduda::menu::Menu* pendingSub_ = nullptr;
    QString pendingTitle_;
    QString subTitle_;
};

} // namespace

RoomMemberContextMenuControllerPrivate::RoomMemberContextMenuControllerPrivate(
    RoomMemberContextMenuController* q, QSharedPointer<core::rooms::Session> s, QWidget* parent)
    : q(q)
    , session(std::move(s))
    , parentWidget(parent)
{
}

// Gives null for a text that is not in the table. The callers here use the result unchecked, so a
// misspelt literal shows up as a null action.
QAction* RoomMemberContextMenuControllerPrivate::at(const char* text) const
{
    return byText.value(QString::fromLatin1(text));
}

// Has to run once, and before connectEntries(), which finds the actions through byText. The
// actions get this object as parent, not a menu, so they survive the deletion of each menu they
// appear in.
void RoomMemberContextMenuControllerPrivate::createEntries()
{
    const int iconColumn = helpers::dpiScaledX(28);
    for (const MenuEntryText& e : kMenuEntries) {
        const QString key = QString::fromLatin1(e.text);
        diduda::menu::TextAction* action = key == QLatin1String("Send a Virtual Gift")
            ? new diduda::menu::TextAction(
                menuEntryText(e), QStringLiteral(":/resources/images/context_menus/seng_gift_icon"), this)
            : new diduda::menu::TextAction(menuEntryText(e), iconColumn, this);
        if (key == QLatin1String("Delete message")
            || key == QLatin1String("Delete ALL messages from\nthis user"))
            action->setTextColors(deleteTextColor, deleteHoverTextColor);
        if (key == QLatin1String("Call"))
            action->setEnabled(false);
        // Both containers point to the same actions: the list gives access by table index, the
        // hash by English text.
        actions << action;
        byText.insert(key, action);
    }
}

// Connects each action once for the controller's whole life. That works because the handlers hold
// no target of their own but look it up when they run.
void RoomMemberContextMenuControllerPrivate::connectEntries()
{
    // Using this object as the connection's context ends the connection when it is destroyed.
    auto on = [this](const char* text, std::function<void()> handler) {
        connect(at(text), &QAction::triggered, this, [handler = std::move(handler)] { handler(); });
    };
    // Skips the call when the room interactor is gone or was not set, so an entry then does
    // nothing.
    auto room = [this](const std::function<void(RoomInteractor&)>& call) {
        if (roomInteractor)
            call(*roomInteractor);
    };
    // Read at the time of the click, with 0 standing in for a missing id. The handlers copy these
    // small lambdas because they run long after this function has returned; the inner ones may
    // capture by reference, as room() calls them at once.
    const auto uid = [this] { return userId.value_or(0); };
    const auto mid = [this] { return static_cast<brevont::domain::ClientMessageId>(messageId.value_or(0)); };

    on("Edit message",
        [=] { room([&](RoomInteractor& r) { r.requestMessageEditing(mid(), parentWidget); }); });
    on("Delete message", [=] { room([&](RoomInteractor& r) { r.deleteMessage(mid(), parentWidget); }); });
    on("Delete ALL messages from\nthis user",
        [=] { room([&](RoomInteractor& r) { r.deleteAllMessagesFromUser(mid(), parentWidget); }); });
    on("Report message", [=] { room([&](RoomInteractor& r) { r.reportMessage(mid(), parentWidget); }); });
    on("Mute", [=] { room([&](RoomInteractor& r) { r.muteMember(uid()); }); });
    on("Set as Presenter", [=] { room([&](RoomInteractor& r) { r.setPresenter(uid()); }); });
    on("Restrict", [=] { room([&](RoomInteractor& r) { r.restrictMember(uid()); }); });
    on("Remove from Mic Queue", [=] { room([&](RoomInteractor& r) { r.removeFromMicQueue(uid()); }); });
    on("Move up", [=] { room([&](RoomInteractor& r) { r.moveUpInMicQueue(uid()); }); });
    on("Move down", [=] { room([&](RoomInteractor& r) { r.moveDownInMicQueue(uid()); }); });
    on("Move to top", [=] { room([&](RoomInteractor& r) { r.moveToTopOfMicQueue(uid()); }); });
    on("Move to bottom", [=] { room([&](RoomInteractor& r) { r.moveToBottomOfMicQueue(uid()); }); });
    on("Remove Restrictions", [=] { room([&](RoomInteractor& r) { r.unrestrictMember(uid()); }); });
    for (const char* reason : kBounceReasons) {
        // The server gets the English reason whatever the menu's language.
        const QString english = QString::fromLatin1(reason);
        // The English text is copied into the handler, so a later change of language does not
        // alter what is sent.
        on(reason, [=] { room([&](RoomInteractor& r) { r.bounceMember(uid(), english); }); });
    }
    // The two video entries are passed straight on as signals of the public controller, which
    // leaves the choice of the video to the receiver.
    connect(at("View next video"), &QAction::triggered, q,
        &RoomMemberContextMenuController::viewNextVideoActionTriggered);
    connect(at("View Another Video"), &QAction::triggered, q,
        &RoomMemberContextMenuController::viewAnotherVideoActionTriggered);
    on("Mute my mic", [=] { room([](RoomInteractor& r) { r.muteMyMic(); }); });
    on("Unmute my mic", [=] { room([](RoomInteractor& r) { r.unmuteMyMic(); }); });
    // Messages, calls and Zul list changes go through the main interactor. It is checked
    // separately, because either interactor can be missing without the other.
    on("Send IM", [=] {
        if (mainInteractor)
            mainInteractor->openIm(uid());
    });
    on("Send Whisper", [=] { emit q->sendWhisperActionTriggered(uid()); });
    on("Call", [=] {
        if (mainInteractor)
            mainInteractor->startCall(uid());
    });
    on("Send a Virtual Gift",
        [=] { room([&](RoomInteractor& r) { r.sendGiftToMember(uid(), parentWidget); }); });
    on("Buy a Gift Subscription",
        [=] { room([&](RoomInteractor& r) { r.buyGiftSubscription(parentWidget); }); });
    on("View Webcam", [=] { room([&](RoomInteractor& r) { r.viewUserWebcam(uid(), 0); }); });
    on("View Profile", [=] { room([&](RoomInteractor& r) { r.openUserProfile(uid()); }); });
    // A missing selection is passed on as an empty string.
    on("Copy selection",
        [=] { room([&](RoomInteractor& r) { r.copyText(selectedText.value_or(QString())); }); });
    on("Copy message", [=] { room([&](RoomInteractor& r) { r.copyMessageText(mid()); }); });
    on("Copy UID/Nickname", [=] { room([&](RoomInteractor& r) { r.copyNicknameAndUserId(uid(), mid()); }); });
    on("Copy server message id", [=] { copyServerMessageId(); });
    on("Copy link", [=] { copyLink(); });
    on("Add to Zul List", [=] {
        if (mainInteractor)
            mainInteractor->watchUser(uid());
    });
    on("Remove from Zul List", [=] {
        if (mainInteractor)
            mainInteractor->removeZulWithConfirmation(uid(), parentWidget);
    });
    on("Block this Member", [=] { room([&](RoomInteractor& r) { r.blockMember(uid(), parentWidget); }); });
    on("Unblock this Member",
        [=] { room([&](RoomInteractor& r) { r.unblockMember(uid(), parentWidget); }); });
    on("Ignore member", [=] { room([&](RoomInteractor& r) { r.ignoreMember(uid(), parentWidget); }); });
    on("Stop ignoring member", [=] { room([&](RoomInteractor& r) { r.unignoreMember(uid()); }); });
    on("Copy UID", [=] { room([&](RoomInteractor& r) { r.copyUserId(uid()); }); });
}

// Copies nothing when there is no chatlog, the message is no longer found in it, or the message
// carries no server id.
void RoomMemberContextMenuControllerPrivate::copyServerMessageId()
{
    const auto chatlog = session->chatlog();
    const auto message = chatlog && messageId ? chatlog->findMessage(*messageId) : nullptr;
    if (message && message->serverMessageId && roomInteractor)
        roomInteractor->copyText(QString::number(*message->serverMessageId));
}

// Puts together a link that names the room and the message. A room with table id 12 and a message
// with server id 345 give the query "room_id=12&message_id=345"; a private room is named by its
// join token instead.
void RoomMemberContextMenuControllerPrivate::copyLink()
{
    const auto chatlog = session->chatlog();
    const auto message = chatlog && messageId ? chatlog->findMessage(*messageId) : nullptr;
    // The link names the message by its server id, so without one there is nothing to copy.
    if (!message || !message->serverMessageId || !roomInteractor)
        return;
    const core::rooms::Id id = session->info()->id();
    QByteArray query;
    if (id.isPrivate()) {
        core::Core* c = core::Core::instance();
        // The token stays empty when the core, the room browser or the private id is missing, and
        // the check below then ends the copy.
        const QString token = c && c->roomBrowser() && id.hasPrivateId()
            ? c->roomBrowser()->joinToken(id.privateId())
            : QString();
        // Without the room's token the link would lead nowhere.
        if (token.isEmpty())
            return;
        // Percent-encoding keeps characters of the token from being read as query syntax: "a&b"
        // becomes "a%26b" and stays one value.
        query = "join_token=" + QUrl::toPercentEncoding(token);
    } else {
        query = "room_id=" + QByteArray::number(id.tableId());
    }
    query += "&message_id=" + QByteArray::number(*message->serverMessageId);
    roomInteractor->copyText(QStringLiteral("brevont://gotomessage?") + QString::fromLatin1(query));
}

// Reads the target fields, so these must be set beforehand. The caller owns the returned menu and
// has to delete it; the actions in it stay with this object. Rows are decided afresh on each call
// from the session's state at that moment.
diduda::menu::Menu* RoomMemberContextMenuControllerPrivate::buildMenu(
    Mode mode, QWidget* parent, QStringList* preview)
{
    // The actions are reused from menu to menu, so hover state left from the last one is dropped
    // first. The cast holds because createEntries() puts nothing but TextAction objects into the
    // list.
    for (QAction* a : qAsConst(actions))
        static_cast<diduda::menu::TextAction*>(a)->hoverLeave();
    auto* menu = new diduda::menu::Menu(parent);
    MenuBuilder b(menu, preview);

    const int target = userId.value_or(0);
    // Without a member object the member sections below are left out, while the message, copy and
    // service rows can still appear.
    const QSharedPointer<core::rooms::IMember> member = session->member(target);
    const bool self = target == menuOwnUserId();
    const bool admin = session->isAdmin();
    const bool privateRoom = session->isPrivateRoom();
    core::Core* c = core::Core::instance();

    // Stays null outside a message menu or when the message is not found. The three flags below
    // are then false, so they also serve as null checks for later uses of the message.
    QSharedPointer<Message> message;
    if (messageId) {
        const auto chatlog = session->chatlog();
        message = chatlog ? chatlog->findMessage(static_cast<brevont::domain::ClientMessageId>(*messageId))
                          : nullptr;
    }
    const bool hasServerId = message && message->serverMessageId.has_value();
    const bool isText = message && message->type == Message::Type::Text;
    const bool isDeletable = message
        && (message->type == Message::Type::Text || message->type == Message::Type::Sticker
            || message->type == Message::Type::Image);

    if (mode == Mode::Message) {
        if (self && isText && hasServerId)
            b.add(at("Edit message"), "Edit message");
        // An admin who opens the menu on another member's sticker that has a server id gets this
        // entry but not "Edit message", which needs an own text message.
        if ((self || admin) && isDeletable && hasServerId)
            b.add(at("Delete message"), "Delete message");
        // Unlike the single deletion above, this entry depends on neither the message's type nor
        // its server id, only on the admin's rights and on the target being someone else.
        const auto console = session->adminConsole();
        // Wiping or restricting oneself only hurts the one who asks: never offered against oneself.
        if (admin && !self && console && console->isDeleteAllMessagesFromUserAllowed())
            b.add(at("Delete ALL messages from\nthis user"), "Delete ALL messages from\nthis user");
    }

    if (member) {
        // Admin section.
        struct Row
        {
            const char* text;
            bool shown;
        };
        // Empty when nobody presents; "Set as Presenter" is then offered for any target in
        // presentation mode, the own user included.
        const std::optional<int> presenter = session->presenterId();
        // Private rooms use muting, other rooms use restricting. In a public room another member
        // who is not restricted gets "Restrict", a restricted one gets "Remove Restrictions", and
        // "Mute" does not appear for either.
        const Row adminRows[] = {
            { "Mute", privateRoom && !self && !member->isMuted() },
            { "Set as Presenter",
                session->isPresentationMode() && (!presenter || *presenter != member->uid()) },
            { "Restrict", !privateRoom && !self && !member->isRestricted() },
            { "Remove Restrictions", !privateRoom && member->isRestricted() },
        };
        const bool queued = member->isAskingForMic();
        // Works out beforehand whether the admin section will hold anything, since the separator
        // is added first. A queued member brings the mic queue submenu and any other person the
        // bounce submenu; for oneself, when not queued, it depends on the rows above.
        bool anyAdmin = queued || !self;
        for (const Row& r : adminRows)
            anyAdmin = anyAdmin || r.shown;
        if (admin && anyAdmin) {
            b.separator();
            for (const Row& r : adminRows)
                if (r.shown)
                    b.add(at(r.text), r.text);
            if (queued) {
                diduda::menu::Menu* sub
                    = b.sub(QCoreApplication::translate("General", "Mic Queue"), "Mic Queue");
                QStringList rows;
                QList<const char*> texts { "Remove from Mic Queue" };
                // Without a core or router, or with reordering switched off, removal is the
                // submenu's only row.
                if (c && c->router() && c->router()->waitingListReorderingEnabled())
                    texts << "Move up"
                          << "Move down"
                          << "Move to top"
                          << "Move to bottom";
                for (const char* t : texts) {
                    sub->addAction(at(t));
                    // These actions go to the submenu directly, past MenuBuilder::add(), which
                    // would have enabled them.
                    at(t)->setEnabled(true);
                    rows << QString::fromLatin1(t);
                }
                // The same list serves as proof that the submenu has rows and as its preview.
                b.closeSub(rows);
            }
            if (!self) {
                diduda::menu::Menu* sub = b.sub(QCoreApplication::translate("General", "Bounce"), "Bounce");
                QStringList rows;
                for (const char* t : kBounceReasons) {
                    sub->addAction(at(t));
                    rows << QString::fromLatin1(t);
                }
                b.closeSub(rows);
            }
        }
        if (mode == Mode::Video) {
            b.separator();
            b.add(at("View next video"), "View next video");
            b.add(at("View Another Video"), "View Another Video");
        }
        // In a private room the user's own menu shows exactly one of the two mic entries. "Unmute
        // my mic" stays visible but greyed when voice activation cannot be used, and the preview
        // then lists it as "Unmute my mic (off)".
        if (privateRoom && self) {
            b.separator();
            if (session->isVoiceActivationModeOn())
                b.add(at("Mute my mic"), "Mute my mic");
            else
                b.add(at("Unmute my mic"), "Unmute my mic", session->canUseVoiceActivation());
        }
        b.separator();
        b.add(at("Send IM"), "Send IM");
        if (!self)
            b.add(at("Send Whisper"), "Send Whisper");
        if (!self) {
            b.separator();
            b.add(at("Call"), "Call");
        }
        b.separator();
        b.add(at("Send a Virtual Gift"), "Send a Virtual Gift");
        b.add(at("Buy a Gift Subscription"), "Buy a Gift Subscription");
        b.separator();
        // The webcam entry needs a publishing member in a room that is not private. "View Profile"
        // below has no condition, so the separator above is followed by a row in either case.
        if (!privateRoom && member->isPublishing())
            b.add(at("View Webcam"), "View Webcam");
        b.add(at("View Profile"), "View Profile");
    }

    if (mode == Mode::Message) {
        // Both values are optional, as a preview may leave them out. An empty selection is
        // different from a missing one: the row is then shown, but disabled.
        if (selectedText && messageId) {
            b.separator();
            b.add(at("Copy selection"), "Copy selection", !selectedText->isEmpty());
            b.add(at("Copy message"), "Copy message");
        }
        // The type check comes first and stops the expression for a null message or another type,
        // so the downcast to Text is reached for text messages only.
        const bool reported = isText && static_cast<const core::chatlog::messages::Text&>(*message).reported;
        // Offered for another user's text message that has a server id and is not already marked
        // as reported.
        if (messageId && !self && isText && hasServerId && !reported)
            b.add(at("Report message"), "Report message");
    }

    if (member) {
        // Being found is not enough: the entry's roles are a bit set, and without the ZulRole bit
        // the member is still offered "Add to Zul List".
        const auto zul = c && c->zulManager() ? c->zulManager()->findZul(target) : nullptr;
        const bool isZul = zul && (zul->roles() & core::IZul::ZulRole);
        // Counts as not blocked when the core or its block list is missing, so "Block this Member"
        // is the one offered.
        const bool blocked = c && c->blockedUsers() && c->blockedUsers()->isBlocked(target);
        // Members with role 3 or 4 get neither of the two ignore rows.
        const bool ignorable = member->role() != 3 && member->role() != 4;
        // Opposite actions exclude each other, so at most one of each pair is shown. For oneself
        // only the Zul row remains, which is enough to give the separator below a row.
        QList<QPair<const char*, bool>> rows {
            { isZul ? "Remove from Zul List" : "Add to Zul List", true },
            { "Block this Member", !self && !blocked },
            { "Unblock this Member", !self && blocked },
            { "Ignore member", !self && ignorable && !member->isIgnored() },
            { "Stop ignoring member", !self && ignorable && member->isIgnored() },
        };
        b.separator();
        for (const auto& r : rows)
            if (r.second)
                b.add(at(r.first), r.first);
    }

    const bool staff = c && c->myUserInfo() && c->myUserInfo()->isServiceStaff();
    const bool option = c && c->router() && c->router()->roomMemberContextMenuServiceToolsEnabled();
    if (staff || option) {
        b.separator();
        // The submenu's entries act on the message, so it is left out for member and video menus.
        // "Copy UID" follows in each mode and keeps the separator from ending the menu.
        if (mode == Mode::Message) {
            diduda::menu::Menu* sub = b.sub(QStringLiteral("Service Tools"), "Service Tools");
            QStringList rows;
            for (const char* t : { "Copy link", "Copy server message id", "Copy UID/Nickname" }) {
                sub->addAction(at(t));
                rows << QString::fromLatin1(t);
            }
            b.closeSub(rows);
        }
        b.add(at("Copy UID"), "Copy UID");
    }
    return menu;
}

// Runs the menu to its end and then deletes it. The caller sets the target before and clears it
// after, because the handlers read it while the menu is open.
void RoomMemberContextMenuControllerPrivate::show(Mode mode, QWidget* parent, QObject* closeWith)
{
    // Guarded, because the menu can be destroyed together with its parent while its event loop
    // runs.
    QPointer<diduda::menu::Menu> menu = buildMenu(mode, parent, nullptr);
    // Closes the menu when the given object is destroyed, for instance the video it was opened on.
    // The menu is the connection's context, so the connection ends with it and does not pile up on
    // an object that lives longer.
    if (closeWith)
        QObject::connect(closeWith, &QObject::destroyed, menu.data(), [menu] {
            if (menu)
                menu->menu()->close();
        });
    // Watches this object itself: once it is destroyed during exec(), no member may be touched any
    // more, and only the local guard can tell.
    QPointer<RoomMemberContextMenuControllerPrivate> alive(this);
    menu->exec(QCursor::pos());
    // The room may have been closed from inside the menu's own event loop.
    if (!alive)
        return;
    // Sent after the menu has closed, whether or not an entry was chosen, and skipped while there
    // is no event bus.
    if (core::events::Bus::isInitialized())
        core::events::Bus::send(new core::events::FocusUpdate(1));
    // Deletes nothing when the menu is already gone, since the guarded pointer is null by then.
    delete menu.data();
}

// Being a child of the parent widget, the controller is destroyed with it at the latest. The
// actions must exist before they can be connected, which fixes the order of the two calls.
RoomMemberContextMenuController::RoomMemberContextMenuController(
    QSharedPointer<core::rooms::Session> session, QWidget* parentWidget)
    : QObject(parentWidget)
    , d(std::make_unique<RoomMemberContextMenuControllerPrivate>(this, std::move(session), parentWidget))
{
    d->createEntries();
    d->connectEntries();
}

RoomMemberContextMenuController::~RoomMemberContextMenuController() = default;

void RoomMemberContextMenuController::setMainInteractor(QPointer<RoomHost> mainInteractor)
{
    d->mainInteractor = std::move(mainInteractor);
}

void RoomMemberContextMenuController::setRoomInteractor(QPointer<RoomInteractor> roomInteractor)
{
    d->roomInteractor = std::move(roomInteractor);
}

void RoomMemberContextMenuController::showForMember(int userId, const QPoint&, QWidget* parent)
{
    d->userId = userId;
    // The controller can be destroyed while the menu is open, and d with it. The guard is a local
    // variable, so it can be tested afterwards without touching the object.
    QPointer<RoomMemberContextMenuControllerPrivate> alive(d.get());
    d->show(Mode::Member, parent);
    if (alive)
        d->userId.reset();
}

// Sets all three target fields, as message rows need the message and the selection besides the
// user. They are cleared once the menu has closed, unless the controller was destroyed in the
// meantime.
void RoomMemberContextMenuController::showForMessage(
    int userId, const QString& selectedText, int messageId, const QPoint&, QWidget* parent)
{
    d->userId = userId;
    d->selectedText = selectedText;
    d->messageId = messageId;
    QPointer<RoomMemberContextMenuControllerPrivate> alive(d.get());
    d->show(Mode::Message, parent);
    if (!alive)
        return;
    d->userId.reset();
    d->selectedText.reset();
    d->messageId.reset();
}

// Works like the member menu, but also closes the menu when closeWith is destroyed.
void RoomMemberContextMenuController::showForVideo(
    int userId, const QPoint&, QWidget* parent, QObject* closeWith)
{
    d->userId = userId;
    QPointer<RoomMemberContextMenuControllerPrivate> alive(d.get());
    d->show(Mode::Video, parent, closeWith);
    if (alive)
        d->userId.reset();
}

void RoomMemberContextMenuController::retranslate()
{
    for (int i = 4; i < d->actions.size(); ++i) {
        const MenuEntryText& e = kMenuEntries[i];
        // Entries without a context keep their English text. Submenu titles need no update here,
        // since buildMenu() translates them for each menu.
        if (e.context)
            d->actions.at(i)->setText(menuEntryText(e));
    }
}

// Returns the rows a menu would have, in English and in order: "-" for a separator, " (off)" after
// a disabled row, and brackets around a submenu's title. It uses the same target fields as a shown
// menu and leaves them cleared.
QStringList RoomMemberContextMenuController::previewEntries(
    Mode mode, int userId, const std::optional<QString>& selectedText, std::optional<int> messageId)
{
    d->userId = userId;
    d->selectedText = selectedText;
    d->messageId = messageId;
    QStringList preview;
    // The menu has no parent and is not run, so it is deleted right away; the shared actions stay
    // with the private object.
    delete d->buildMenu(mode, nullptr, &preview);
    d->userId.reset();
    d->selectedText.reset();
    d->messageId.reset();
    return preview;
}

// Takes the English text whatever the menu's language and gives null for an unknown one. The
// action remains owned by the controller's private object.
QAction* RoomMemberContextMenuController::entry(const QString& untranslatedText) const
{
    return d->byText.value(untranslatedText);
}

} // namespace ui::rooms
