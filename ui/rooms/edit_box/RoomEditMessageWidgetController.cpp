/*
 * Connects a room session to its edit box: it sends what is typed, colours mentions and decides
 * whether the user may write. The box is built on the first call of widget(); before that, most
 * calls that need it do nothing. Return leads to send(), which picks between saving an edit,
 * whispering and writing to the room. Text changes lead to a timed refresh that finds the mentions
 * and repaints them over the current text colour. Session and settings signals keep the input
 * state, font and colour up to date.
 */
#include "ui/rooms/edit_box/RoomEditMessageWidgetController.h"

#include "core/Core.h"
#include "core/chatlog/MentionMarkup.h"
#include "core/rooms/IMember.h"
#include "core/rooms/Info.h"
#include "core/rooms/Session.h"
#include "core/router/Router.h"
#include "domain/settings/SettingsRepository.h"
#include "ui/chatlog/ColorDocumentRange.h"
#include "ui/compose/EmojiStickerPopupController.h"
#include "ui/rooms/edit_box/MentionEditorController.h"
#include "ui/rooms/edit_box/RoomEditMessageWidget.h"
#include "ui/rooms/edit_box/RoomEditMessageWidgetController_p.h"
#include "ui/widgets/MessageEditFontSettingsObserver.h"

#include <QCoreApplication>
#include <QSignalBlocker>

namespace ui::rooms {

namespace {

// Time between the first change of the text and the search for mentions, in milliseconds; see
// onTextChanged().
constexpr int kMentionRefreshMs = 200;

} // namespace

// Collects what the controller takes from the running application. Without a core the environment
// stays empty, which is why settings and coloredTextEnabled are tested before use. The router is
// captured as a plain pointer and must live as long as the function may be called.
RoomEditMessageWidgetController::Environment RoomEditMessageWidgetController::Environment::fromCore()
{
    Environment e;
    core::Core* c = core::Core::instance();
    if (!c)
        return e;
    e.settings = c->applicationSettingsRepository();
    e.emojiStorage = c->emojiStorage();
    if (core::Router* router = c->router())
        e.coloredTextEnabled = [router] { return router->coloredTextV1Enabled(); };
    return e;
}

RoomEditMessageWidgetControllerPrivate::RoomEditMessageWidgetControllerPrivate(
    RoomEditMessageWidgetController* o, QSharedPointer<core::rooms::Session> s,
    RoomEditMessageWidgetController::Environment env)
    : q(o)
    , session(std::move(s))
    , environment(std::move(env))
{
}

// A box that has a parent is left alone, since Qt deletes it together with that parent.
RoomEditMessageWidgetControllerPrivate::~RoomEditMessageWidgetControllerPrivate()
{
    // A box nobody took into a window goes with its controller.
    if (widget && !widget->parent())
        delete widget.data();
}

void RoomEditMessageWidgetControllerPrivate::buildWidget()
{
    pickerController = new ui::EmojiStickerPopupController(this);
    auto* w = new RoomEditMessageWidget(nullptr);
    w->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Minimum);
    // Set before the calls further down: applyFont(), updateInput() and the others return at once
    // while there is no box.
    widget = w;
    mentionEditor = new ui::MentionEditorController(session, w->editField(), w);

    using W = RoomEditMessageWidget;
    using C = RoomEditMessageWidgetController;
    // These signals are passed on as they are; acting on them is left to whoever holds the
    // controller.
    connect(w, &W::sendGiftButtonClicked, q, &C::sendGiftButtonClicked);
    connect(w, &W::startedWhisperEdit, q, &C::startedWhisperEdit);
    connect(w, &W::emojiButtonMouseEntered, q, &C::emojiButtonMouseEntered);
    connect(w, &W::emojiButtonMouseLeave, q, &C::emojiButtonMouseLeave);
    connect(w, &W::innerEditFieldMouseEntered, q, &C::innerEditFieldMouseEntered);
    connect(w, &W::innerEditFieldMouseLeave, q, &C::innerEditFieldMouseLeave);
    connect(w, &W::saveButtonClicked, q, &C::saveButtonClicked);
    connect(w, &W::returnPressed, this, [this] { send(); });
    connect(w, &W::emojiButtonClicked, this, [this] {
        if (widget)
            pickerController->showPopup(widget);
    });
    // A box that can no longer be used must not leave its picker or suggestion list open.
    connect(w, &W::disabled, pickerController, &ui::EmojiStickerPopupController::hidePopup);
    connect(w, &W::disabled, mentionEditor, &ui::MentionEditorController::hideSuggestions);
    connect(w, &W::textChanged, this, [this] { onTextChanged(); });
    // Stickers go straight to the session, so the text typed so far stays in the box.
    connect(pickerController, &ui::EmojiStickerPopupController::sendingSticker, this,
        [this](const QString& pack, const QString& sticker) { session->sendSticker(pack, sticker); });
    connect(pickerController, &ui::EmojiStickerPopupController::emojiClicked, w, &W::insertEmoji);
    connect(pickerController, &ui::EmojiStickerPopupController::emojiIconStateUpdated, w,
        &W::setEmojiButtonState);
    connect(pickerController, &ui::EmojiStickerPopupController::storeButtonClicked, q,
        &C::storeButtonFromEmojiStickerPopupClicked);
    connect(mentionEditor, &ui::MentionEditorController::mentionClicked, this,
        [this](const brevont::domain::Mention& mention) { insertMention(mention); });
    connect(mentionEditor, &ui::MentionEditorController::followButtonClicked, q, &C::followButtonClicked);

    fontObserver = new ui::widgets::MessageEditFontSettingsObserver(environment.settings, this);
    connect(
        fontObserver, &ui::widgets::MessageEditFontSettingsObserver::changed, this, [this] { applyFont(); });
    // The observer reports changes, so the present font has to be applied once here.
    applyFont();

    core::rooms::Session* s = session.data();
    connect(s, &core::rooms::Session::fullyJoined, this, [this] { onFullyJoined(); });
    connect(s, &core::rooms::Session::restrictionTypeChanged, this, [this] { updateInput(); });
    connect(s, &core::rooms::Session::memberListCompleted, this, [this] { watchOwnMember(); });
    connect(s->info().data(), &core::rooms::IInfo::followedByMeChanged, this, [this] { refreshMentions(); });
    // A box built after the join (a window opened on a joined room) starts from the room's state.
    if (s->isMemberListCompleted())
        watchOwnMember();
    if (s->isFullyJoined())
        onFullyJoined();
}

void RoomEditMessageWidgetControllerPrivate::applyFont()
{
    if (!widget)
        return;
    const ui::widgets::MessageEditFontSettingsObserver::Settings s = fontObserver->settings();
    widget->setEditorFont(s.font);
    widget->setEmojiSize(s.emojiSize);
}

// Handles Return. The order of the checks matters: an edit is saved and never sent as a new
// message, and whisper mode is settled before anything can go to the whole room.
void RoomEditMessageWidgetControllerPrivate::send()
{
    if (!widget)
        return;
    if (editingMessage) {
        emit q->saveButtonClicked();
        return;
    }
    if (const std::optional<int> target = widget->whisperTarget()) {
        // The text and target are read before the box is cleared and cancelWhisper() forgets the
        // addressee.
        session->sendWhisper(*target, widget->text());
        widget->clear();
        widget->cancelWhisper();
        return;
    }
    if (widget->editMode() == 1) {
        // Whispering without an addressee: the text must not go to the whole room. It stays, and
        // the whisper menu opens again to choose someone.
        emit q->startedWhisperEdit();
        return;
    }
    // A line the room cannot take yet (its member list still on the way) stays in the box.
    if (session->sendMessage(widget->text()))
        widget->clear();
}

// Picks the colour of the text. An edited message keeps its own colour or gets the standard one;
// otherwise the user's stored colour counts only while coloured text is switched on. So a stored
// red with the feature off still gives the standard colour.
void RoomEditMessageWidgetControllerPrivate::updateTextColor()
{
    const QColor standard = ui::chatlog::colors::dark90();
    if (editingMessage) {
        textColor = editedMessageColor.value_or(standard);
    } else {
        const std::optional<QColor> stored
            = environment.settings ? environment.settings->myTextColor() : std::nullopt;
        // Without a function to ask, coloured text counts as switched off.
        const bool enabled = environment.coloredTextEnabled && environment.coloredTextEnabled();
        textColor = enabled && stored ? *stored : standard;
    }
    if (widget)
        repaintMentions();
}

void RoomEditMessageWidgetControllerPrivate::repaintMentions()
{
    if (!widget)
        return;
    // Colouring may make the field report a changed text. With the box's signals blocked this does
    // not come back to onTextChanged() and start the timer again.
    const QSignalBlocker blocker(widget.data());
    const int length = int(widget->plainText().size());
    // The whole text comes first: highlightRange() drops marks that a later range covers, so after
    // the mentions this call would remove them.
    widget->highlightRange(0, length, textColor, ui::chatlog::colors::white());
    // Where mentions are not allowed the text keeps its plain colour, even if ranges are still
    // stored.
    if (!session->canMention())
        return;
    // The ranges come from the last refresh and may be older than the text. highlightRange()
    // clamps them: 3 to 8 in a text cut to 5 characters is drawn as 3 to 5.
    for (const brevont::domain::ExtractedMention& range : mentionRanges) {
        const QColor background = range.mention.addressesOthers ? ui::chatlog::colors::lightBlueE9F5FB()
                                                                : ui::chatlog::colors::lightYellowFDF4CC();
        widget->highlightRange(range.start, range.end, ui::chatlog::colors::blue1895D2(), background);
    }
}

// Limits the search for mentions while the user types. The first change repaints with the known
// ranges and starts the timer; later ones return without restarting it. Changes at 0, 80 and 150
// ms thus lead to one refresh at about 200 ms, which sees all three.
void RoomEditMessageWidgetControllerPrivate::onTextChanged()
{
    if (refreshTimer.isActive())
        return;
    repaintMentions();
    refreshTimer.start();
}

// Finds the mentions anew and draws them. It uses plainText(), where an inline emoji is one
// character as in cursorPosition(), so the ranges and the cursor count alike.
void RoomEditMessageWidgetControllerPrivate::refreshMentions()
{
    if (!widget || !mentionEditor)
        return;
    const QPoint point = widget->cursorPoint();
    mentionRanges = mentionEditor->updateMentions(
        widget->plainText(), maxMentions, widget->cursorPosition(), point.x(), point.y());
    repaintMentions();
}

// Replaces the part of a mention already typed before the cursor. If that prefix is "@al", its 3
// characters go and "@alex " takes their place; the space lets the user type on after the name.
void RoomEditMessageWidgetControllerPrivate::insertMention(const brevont::domain::Mention& mention)
{
    if (!widget)
        return;
    using brevont::domain::MentionType;
    const QString prefix
        = core::chatlog::mentionPrefixAtCursor(widget->plainText(), widget->cursorPosition());
    QString insertion;
    // These three address a group and are written by the name of their type; other mentions use
    // their own text.
    if (mention.type == MentionType::All || mention.type == MentionType::Admins
        || mention.type == MentionType::Here)
        insertion = QStringLiteral("@%1").arg(core::chatlog::mentionTypeName(mention.type));
    else
        insertion = QStringLiteral("@") + mention.text.value_or(QString());
    widget->replaceBeforeCursor(int(prefix.size()), insertion + QLatin1Char(' '));
}

// Works out whether the user may write: fully joined, not invisible and, where the room restricts
// text, known as a member who is not restricted. Without such a room restriction the member's own
// flag is not looked at. An own member that is still missing counts as restricted.
void RoomEditMessageWidgetControllerPrivate::updateInput()
{
    if (!widget)
        return;
    const QSharedPointer<core::rooms::IMember> own = session->ownMember();
    const bool textRestricted = session->restrictionType() & core::rooms::Session::RestrictionText;
    const bool mayChat = session->isFullyJoined() && !session->isInvisible()
        && (!textRestricted || (own && !own->isRestricted()));
    widget->setInputEnabled(mayChat);
}

// Follows the restriction of the user's own member. If the member is not known yet, the next
// memberListCompleted tries again.
void RoomEditMessageWidgetControllerPrivate::watchOwnMember()
{
    const QSharedPointer<core::rooms::IMember> own = session->ownMember();
    if (!own)
        return;
    // The list can complete more than once, and UniqueConnection keeps a second call from doubling
    // the connection. It works with a member function but not with a lambda, hence the different
    // form here.
    connect(own.data(), &core::rooms::IMember::restrictedChanged, this,
        &RoomEditMessageWidgetControllerPrivate::updateInput, Qt::UniqueConnection);
    updateInput();
}

void RoomEditMessageWidgetControllerPrivate::onFullyJoined()
{
    if (widget && session->isInvisible()) {
        // Must come before the notice is set: disabling the box makes its changeEvent() clear the
        // field, which would wipe the text.
        widget->setEnabled(false);
        widget->setText(QCoreApplication::translate("General", "You are invisible - view only mode"));
    }
    updateInput();
}

RoomEditMessageWidgetController::RoomEditMessageWidgetController(
    QSharedPointer<core::rooms::Session> session, QObject* parent)
    : RoomEditMessageWidgetController(std::move(session), Environment::fromCore(), parent)
{
}

RoomEditMessageWidgetController::RoomEditMessageWidgetController(
    QSharedPointer<core::rooms::Session> session, Environment environment, QObject* parent)
    : QObject(parent)
    , d(std::make_unique<RoomEditMessageWidgetControllerPrivate>(
          this, std::move(session), std::move(environment)))
{
    // Single shot, so that it falls silent after a refresh until the text changes again.
    d->refreshTimer.setSingleShot(true);
    d->refreshTimer.setInterval(kMentionRefreshMs);
    connect(&d->refreshTimer, &QTimer::timeout, d.get(), [this] { d->refreshMentions(); });
    d->textColor = ui::chatlog::colors::dark90();
    if (d->environment.settings) {
        connect(d->environment.settings, &brevont::domain::SettingsRepository::myOutgoingTextColorChanged,
            d.get(), [this] { d->updateTextColor(); });
    }
    // There is no box to repaint yet, but textColor() gives the right answer from here on.
    d->updateTextColor();
}

// Defined here, where the private class is complete, as unique_ptr needs that to delete it.
RoomEditMessageWidgetController::~RoomEditMessageWidgetController() = default;

// Builds the box on the first call. The flag is raised before building, so a call that comes back
// in during the build does not start a second one.
RoomEditMessageWidget* RoomEditMessageWidgetController::widget()
{
    if (!d->built) {
        d->built = true;
        d->buildWidget();
    }
    return d->widget;
}

RoomEditMessageWidget* RoomEditMessageWidgetController::editWidget()
{
    return widget();
}

// Counts from the next refresh on; mentions already marked stay as they are until then.
void RoomEditMessageWidgetController::setMaxMentions(int maximum)
{
    d->maxMentions = maximum;
}

// Turns Return into Save and drops the current draft. The text to edit has to be set after this
// call, because clear() would remove it.
void RoomEditMessageWidgetController::startMessageEditing()
{
    d->editingMessage = true;
    if (!d->widget)
        return;
    d->widget->clear();
    d->widget->setSaveButtonVisible(true);
}

void RoomEditMessageWidgetController::stopMessageEditing()
{
    // Lowered before updateTextColor(), which would otherwise still choose the colour for an
    // edited message.
    d->editingMessage = false;
    if (d->widget) {
        d->widget->clear();
        d->widget->setSaveButtonVisible(false);
    }
    d->editedMessageColor.reset();
    d->updateTextColor();
}

// Outside of editing the colour is only stored: updateTextColor() reads it while a message is
// edited, and stopMessageEditing() drops it.
void RoomEditMessageWidgetController::setEditedMessageColor(const std::optional<QColor>& color)
{
    d->editedMessageColor = color;
    d->updateTextColor();
}

void RoomEditMessageWidgetController::setText(const QString& text)
{
    if (d->widget)
        d->widget->setText(text);
}

QString RoomEditMessageWidgetController::text() const
{
    return d->widget ? d->widget->text() : QString();
}

void RoomEditMessageWidgetController::setFocus()
{
    if (d->widget)
        d->widget->setFocus();
}

// Sends the caller's text to the room, whatever the box holds, and does not go through the edit
// and whisper checks of send().
void RoomEditMessageWidgetController::sendText(const QString& text)
{
    d->session->sendMessage(text);
    if (d->widget)
        d->widget->clear();
}

// The addressee is the one passed in, not the one the box remembers. Afterwards the box is back in
// normal mode, as after a whisper sent with Return.
void RoomEditMessageWidgetController::sendWhisperText(int userId, const QString& text)
{
    d->session->sendWhisper(userId, text);
    if (d->widget) {
        d->widget->clear();
        d->widget->cancelWhisper();
    }
}

void RoomEditMessageWidgetController::startWhisperPattern(const QString& pattern)
{
    if (d->widget)
        d->widget->startWhisperPattern(pattern);
}

void RoomEditMessageWidgetController::startWhisperTo(int userId, const QString& nickname)
{
    if (d->widget)
        d->widget->startWhisperTo(userId, nickname);
}

void RoomEditMessageWidgetController::cancelUntargetedWhisper()
{
    if (d->widget)
        d->widget->cancelUntargetedWhisper();
}

// Gives the point (0, 0) while there is no box.
QPoint RoomEditMessageWidgetController::whisperMenuPosition(int menuHeight) const
{
    return d->widget ? d->widget->whisperMenuPosition(menuHeight) : QPoint();
}

QColor RoomEditMessageWidgetController::textColor() const
{
    return d->textColor;
}

// Created together with the box, so widget() has to be called first; the same holds for
// pickerController().
ui::MentionEditorController* RoomEditMessageWidgetController::mentionEditor() const
{
    return d->mentionEditor;
}

ui::EmojiStickerPopupController* RoomEditMessageWidgetController::pickerController() const
{
    return d->pickerController;
}

} // namespace ui::rooms
