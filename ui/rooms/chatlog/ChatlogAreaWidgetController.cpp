/*
 * Ties the edit box controller, the chat area widget and the room session together. Input signals
 * from the edit box go to the room interactor, the room browser or the whisper menu; choices in
 * that menu come back as whisper targets, and session signals decide whether the box is shown.
 * Editing a message runs from startMessageEditing() through the save signal to the interactor,
 * with editedMessage marking the mode until stopMessageEditing(). The area belongs to whoever
 * places it and may go first, so it is held by a QPointer.
 */
#include "ui/rooms/chatlog/ChatlogAreaWidgetController.h"
#include "ui/rooms/chatlog/ChatlogAreaWidgetController_p.h"

#include "core/Core.h"
#include "core/chatlog/CommonChatlogImpl.h"
#include "core/chatlog/messages/Text.h"
#include "core/rooms/IMember.h"
#include "core/rooms/Info.h"
#include "core/rooms/RoomBrowser.h"
#include "core/rooms/Session.h"
#include "core/router/Router.h"
#include "domain/settings/SettingsRepository.h"
#include "ui/chatlog/ChatFont.h"
#include "ui/helpers/Dpi.h"
#include "ui/rooms/RoomInteractor.h"
#include "ui/rooms/chatlog/ChatlogAreaWidget.h"
#include "ui/rooms/edit_box/RoomEditMessageWidget.h"
#include "ui/rooms/edit_box/RoomEditMessageWidgetController.h"
#include "ui/rooms/tooltips/InfoTooltipController.h"
#include "ui/chatlog/MessageEditingPanel.h"

#include <QCoreApplication>

namespace ui::rooms {

namespace {

// Goes to startWhisperTo() in the place of a user id.
constexpr int kAllAdminsWhisperTarget = -99;
// The send-gift panel remembers where it was opened from; the chat area is origin 1.
constexpr int kSendGiftFromChatAreaOrigin = 1;

brevont::domain::SettingsRepository* chatAreaSettings()
{
    // Null when there is no core instance, so callers have to check.
    core::Core* c = core::Core::instance();
    return c ? c->applicationSettingsRepository() : nullptr;
}

} // namespace

ChatlogAreaWidgetControllerPrivate::ChatlogAreaWidgetControllerPrivate(ChatlogAreaWidgetController* q,
    QSharedPointer<core::rooms::Session> s, std::shared_ptr<InfoTooltipController> t)
    : q(q)
    , tooltip(std::move(t))
    , session(std::move(s))
{
}

// Runs before the area exists and before setRoomInteractor(), so the handlers look at both when a
// signal arrives, not at connection time.
void ChatlogAreaWidgetControllerPrivate::connectEditBox()
{
    using E = RoomEditMessageWidgetController;
    connect(edit, &E::sendGiftButtonClicked, this, [this] {
        if (roomInteractor)
            roomInteractor->openSendGiftPanel(kSendGiftFromChatAreaOrigin);
    });
    connect(edit, &E::storeButtonFromEmojiStickerPopupClicked, this, [this] {
        if (roomInteractor)
            roomInteractor->openStickerStore(area);
    });
    connect(edit, &E::followButtonClicked, this, [this] {
        core::Core* c = core::Core::instance();
        if (c && c->roomBrowser())
            c->roomBrowser()->addFavorite(session->info()->id());
    });
    // Hands over the new text only while a message is being edited. The editing mode stays on
    // here; stopMessageEditing() ends it.
    connect(edit, &E::saveButtonClicked, this, [this] {
        if (editedMessage && roomInteractor)
            roomInteractor->editMessage(*editedMessage, edit->text(), area);
    });
    connect(edit, &E::startedWhisperEdit, this, [this] { openWhisperMenu(); });
    // The emoji button and the text field share one explanation: entering either may show it,
    // leaving either lets it hide with a delay.
    connect(edit, &E::emojiButtonMouseEntered, this, [this] { showRestrictedChatTooltip(); });
    connect(edit, &E::innerEditFieldMouseEntered, this, [this] { showRestrictedChatTooltip(); });
    connect(edit, &E::emojiButtonMouseLeave, this, [this] {
        if (tooltip)
            tooltip->hideLater();
    });
    connect(edit, &E::innerEditFieldMouseLeave, this, [this] {
        if (tooltip)
            tooltip->hideLater();
    });
}

// Needs the area, so the constructor calls it after creating one.
void ChatlogAreaWidgetControllerPrivate::connectWhisperMenu()
{
    connect(area, &ChatlogAreaWidget::whisperMenuPatternChanged, this,
        [this](const QString& pattern) { edit->startWhisperPattern(pattern); });
    connect(area, &ChatlogAreaWidget::whisperMenuUserClicked, this,
        [this](int userId) { q->startWhisper(userId); });
    // Goes straight to the edit box, because startWhisper() drops ids for which the session has no
    // member.
    connect(area, &ChatlogAreaWidget::whisperMenuAllAdminsClicked, this, [this] {
        edit->startWhisperTo(kAllAdminsWhisperTarget, QCoreApplication::translate("General", "All Admins"));
        edit->setFocus();
    });
    connect(area, &ChatlogAreaWidget::whisperMenuVisibleChanged, this, [this](bool visible) {
        // Only closing matters, with or without a choice: a whisper that still lacks a target is
        // cancelled and the keyboard returns to the edit box.
        if (visible)
            return;
        edit->cancelUntargetedWhisper();
        edit->setFocus();
    });
}

void ChatlogAreaWidgetControllerPrivate::connectSession()
{
    using S = core::rooms::Session;
    connect(session.data(), &S::fullyJoined, this, [this] { onFullyJoined(); });
    // Takes the input away until fullyJoined brings it back; the banner is left as it is.
    connect(session.data(), &S::connectionLost, this, [this] {
        if (area)
            area->hideEditBox();
    });
    connect(session.data(), &S::presentationModeChanged, this, [this] {
        if (area)
            area->setPresentationBannerVisible(session->isPresentationMode());
    });
}

// Reached from the signal and from applyJoinState(). The presentation mode is read again, so the
// banner matches the session after a rejoin too.
void ChatlogAreaWidgetControllerPrivate::onFullyJoined()
{
    if (!area)
        return;
    area->showEditBox();
    area->setPresentationBannerVisible(session->isPresentationMode());
}

// Sets the starting state, since the session may have been joined before this controller connected
// to its signals.
void ChatlogAreaWidgetControllerPrivate::applyJoinState()
{
    if (session->isFullyJoined())
        onFullyJoined();
    else if (area)
        area->hideEditBox();
}

void ChatlogAreaWidgetControllerPrivate::openWhisperMenu()
{
    // Without an own member there is nobody to leave out and no role to judge by, so the menu
    // stays closed.
    const QSharedPointer<core::rooms::IMember> own = session->ownMember();
    if (!own || !area)
        return;
    std::vector<ChatlogAreaWidget::WhisperMember> entries;
    const auto members = session->members();
    entries.reserve(size_t(members.size()));
    for (const QSharedPointer<core::rooms::IMember>& m : members) {
        // Null entries and the user are left out: members 3, 7 and 9 with own id 7 give entries 3
        // and 9.
        if (!m || m->uid() == own->uid())
            continue;
        entries.push_back({ m->uid(), m->nickname(), m->nameColor() });
    }
    // The callback holds a guarded pointer and falls back to an empty point if the edit controller
    // is gone.
    QPointer<RoomEditMessageWidgetController> editor(edit);
    // Any role other than 0 turns on the menu's entry for all admins.
    area->showWhisperMenu(entries, own->role() != 0,
        [editor](int height) { return editor ? editor->whisperMenuPosition(height) : QPoint(); });
}

void ChatlogAreaWidgetControllerPrivate::showRestrictedChatTooltip()
{
    // The tooltip needs a full join, the text bit in the session's restrictions and a restriction
    // on the own member. Testing with & lets other restriction bits be set as well.
    if (!tooltip || !session->isFullyJoined()
        || !(session->restrictionType() & core::rooms::Session::RestrictionText))
        return;
    const QSharedPointer<core::rooms::IMember> own = session->ownMember();
    if (!own || !own->isRestricted())
        return;
    tooltip->setText(QCoreApplication::translate(
        "General", "You can't send messages right now - a room admin has restricted your chat access"));
    tooltip->showAt(helpers::dpiScaledPoint(QPoint(90, 6)), edit->editWidget());
}

// Called on the first edit, with a living area, which becomes the panel's parent and owner.
void ChatlogAreaWidgetControllerPrivate::createPanel()
{
    panel = new ui::widgets::MessageEditingPanel(area);
    area->setEditingPanel(panel);
    connect(panel, &ui::widgets::MessageEditingPanel::cancelButtonClicked, this,
        [this] { q->stopMessageEditing(); });
    // The level is derived from a setting, so it is worked out again when the size or the current
    // user changes.
    if (auto* settings = chatAreaSettings()) {
        connect(settings, &brevont::domain::SettingsRepository::chatlogFontSizeInPixelsChanged, this,
            [this] { applyPanelFontSize(); });
        connect(settings, &brevont::domain::SettingsRepository::currentUserSpecified, this,
            [this] { applyPanelFontSize(); });
    }
    // The signals tell only of later changes, so the present size is applied once here.
    applyPanelFontSize();
}

void ChatlogAreaWidgetControllerPrivate::applyPanelFontSize()
{
    auto* settings = chatAreaSettings();
    if (panel && settings)
        panel->setFontSizeLevel(int(ui::chatlog::chatFontSizeLevel(settings->chatlogFontSizePx())));
}

ChatlogAreaWidgetController::ChatlogAreaWidgetController(QSharedPointer<core::rooms::Session> session,
    std::shared_ptr<InfoTooltipController> tooltip, QWidget* chatlogWidget, QWidget* giftAnimationWidget,
    QWidget* micButtonWidget, QObject* parent)
    : QObject(parent)
    , d(std::make_unique<ChatlogAreaWidgetControllerPrivate>(this, std::move(session), std::move(tooltip)))
{
    // The session parameter has been moved into d by now, so d->session is read. The edit
    // controller is a child of d and lives as long as it does.
    d->edit = new RoomEditMessageWidgetController(d->session, d.get());
    core::Core* c = core::Core::instance();
    if (c && c->router())
        d->edit->setMaxMentions(c->router()->maxMentionsPerMessage());
    d->connectEditBox();
    // The area takes the edit controller's widget as its child, so the controller must exist
    // first. The connections below and the join state then need the area.
    d->area = new ChatlogAreaWidget(chatlogWidget, giftAnimationWidget, d->edit->widget(), micButtonWidget);
    connect(d->area, &ChatlogAreaWidget::hideChatlogButtonClicked, this,
        &ChatlogAreaWidgetController::hideChatlogButtonClicked);
    d->connectWhisperMenu();
    d->connectSession();
    d->applyJoinState();
}

ChatlogAreaWidgetController::~ChatlogAreaWidgetController()
{
    // An area nobody placed is owned by nobody.
    if (d->area && !d->area->parent())
        delete d->area.data();
}

ChatlogAreaWidget* ChatlogAreaWidgetController::widget() const
{
    return d->area.data();
}

void ChatlogAreaWidgetController::setRoomInteractor(QPointer<RoomInteractor> roomInteractor)
{
    d->roomInteractor = std::move(roomInteractor);
}

void ChatlogAreaWidgetController::startWhisper(int userId)
{
    // An id the session does not know, such as that of a member who has left, is ignored.
    const QSharedPointer<core::rooms::IMember> member = d->session->member(userId);
    if (!member)
        return;
    d->edit->startWhisperTo(userId, member->nickname());
    d->edit->setFocus();
}

void ChatlogAreaWidgetController::startMessageEditing(brevont::domain::ClientMessageId messageId)
{
    const auto chatlog = d->session->chatlog();
    const auto message = chatlog ? chatlog->findMessage(messageId) : nullptr;
    // Only text messages can be edited, and this check is what makes the static_cast below valid.
    if (!message || message->type != core::chatlog::messages::Message::Type::Text || !d->area)
        return;
    // Starting on another message while one is being edited replaces the id, so a later save goes
    // to the newer one.
    d->editedMessage = messageId;
    const auto& text = static_cast<const core::chatlog::messages::Text&>(*message);
    if (!d->panel)
        d->createPanel();
    d->panel->setText(text.text, text.mentions);
    d->panel->show();
    d->edit->startMessageEditing();
    d->edit->setText(text.text);
    d->edit->setEditedMessageColor(text.textColor);
}

// Also runs when the panel's cancel button is clicked, and may be called when nothing is being
// edited. The panel is hidden and emptied but kept for the next edit.
void ChatlogAreaWidgetController::stopMessageEditing()
{
    d->editedMessage.reset();
    if (d->panel) {
        d->panel->hide();
        d->panel->clearText();
    }
    d->edit->stopMessageEditing();
}

bool ChatlogAreaWidgetController::isEditingMessage() const
{
    return d->editedMessage.has_value();
}

void ChatlogAreaWidgetController::setHideChatButtonVisible(bool visible)
{
    if (d->area)
        d->area->setHideChatButtonVisible(visible);
}

ui::CoachPopupAnchor ChatlogAreaWidgetController::coachPopupPlacement() const
{
    // Once the area is gone, a default anchor is returned.
    return d->area ? d->area->coachPopupAnchor() : ui::CoachPopupAnchor();
}

RoomEditMessageWidgetController* ChatlogAreaWidgetController::editController() const
{
    return d->edit;
}

ui::widgets::MessageEditingPanel* ChatlogAreaWidgetController::editingPanel() const
{
    // Null until the first message is edited, and again after the area has been destroyed.
    return d->panel.data();
}

} // namespace ui::rooms
