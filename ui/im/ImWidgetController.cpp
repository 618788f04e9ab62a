/*
 * Connects one conversation widget to whichever session is bound to it. The constructor builds the
 * sub-controllers, header, widget, docking controller and menu once and wires them up;
 * setSession() then binds a session and pushes its peer's state into them. Connections that belong
 * to one session are kept in sessionConnections, and onSessionClosed() drops them, stores the
 * draft and scroll state under the peer's id and empties the widget for the next session. Session,
 * peer, widget and interactor can each be absent, so handlers test for them when they run. Answers
 * that arrive later are compared with the peer id or request number they were asked for.
 */
#include "ui/im/ImWidgetController.h"
#include "ui/im/ImWidgetController_p.h"

#include "core/BlockedUsers.h"
#include "core/Core.h"
#include "core/IZul.h"
#include "core/chatlog/ChatImageFiles.h"
#include "core/chatlog/CommonChatlog.h"
#include "core/chatlog/messages/Text.h"
#include "core/emote/StickerManager.h"
#include "core/helpers/UserPrivacyChecker.h"
#include "core/im/SessionInterface.h"
#include "core/managers/ZulManager.h"
#include "core/session/MyUserInfo.h"
#include "core/session/SessionState.h"
#include "diduda/AttachDetachController.h"
#include "diduda/DefaultWindowContainer.h"
#include "diduda/menu/Menu.h"
#include "diduda/menu/TextAction.h"
#include "domain/ProfilePictureRepositories.h"
#include "domain/image/ChatlogImageGateway.h"
#include "domain/settings/SettingsRepository.h"
#include "duzi/base/Reply.h"
#include "duzi/display/Pixmaps.h"
#include "duzi/utils/TextUtils.h"
#include "ui/chatlog/ChatFont.h"
#include "ui/chatlog/MessageEditingPanel.h"
#include "ui/gifts/GiftStoreController.h"
#include "ui/helpers/Dpi.h"
#include "ui/helpers/StatusName.h"
#include "ui/im/ChatlogWidgetController.h"
#include "ui/im/ConfirmationScreenNewMessagesFromStranger.h"
#include "ui/im/DetachedImGeometry.h"
#include "ui/im/GiftAnimationPlayerController.h"
#include "ui/im/ImConversationShared.h"
#include "ui/im/ImEditMessageWidgetController.h"
#include "ui/im/ImInteractor.h"
#include "ui/im/ImNotificationFilter.h"
#include "ui/im/ImWidget.h"
#include "ui/im/ImWidgetContextMenu.h"
#include "ui/im/ImWidgetDataStorage.h"
#include "ui/im/ImWidgetTopPanel.h"
#include "ui/im/ZulContextMenu.h"
#include "ui/sounds/Sounds.h"
#include "ui/widgets/ImageDropArea.h"
#include "ui/widgets/OpenFileDialog.h"
#include "ui/zez/MessageBoxes.h"

#include <QApplication>
#include <QClipboard>
#include <QCoreApplication>
#include <QCursor>
#include <QDragEnterEvent>
#include <QMetaMethod>
#include <QMimeData>
#include <QEvent>
#include <QLayout>
#include <QRegularExpression>
#include <QTimer>

namespace ui::im {

namespace {

using brevont::domain::ClientMessageId;
using brevont::domain::UserId;

// The sent-message sound.
constexpr int kImMessageSentSound = 7;

core::Core* imControllerCore()
{
    return core::Core::instance();
}

brevont::domain::SettingsRepository* imControllerSettings()
{
    auto* core = imControllerCore();
    return core ? core->applicationSettingsRepository() : nullptr;
}

// False as well when there is no core, no settings or no current user yet, so callers fall back to
// single-window behaviour until a user is known.
bool imControllerMultiWindowMode()
{
    auto* settings = imControllerSettings();
    return settings && settings->hasCurrentUser() && settings->multiWindowMode();
}

bool isPeerBlocked(UserId userId)
{
    auto* core = imControllerCore();
    return core && core->blockedUsers() && core->blockedUsers()->isBlocked(userId);
}

// Returns 0 when no user information is available; comparisons with a peer's id then treat the
// peer as somebody else.
UserId ownUserId()
{
    auto* core = imControllerCore();
    return core && core->myUserInfo() ? core->myUserInfo()->uid() : 0;
}

// The side is given unscaled and scaled here. The result is a null pixmap when there is no
// repository or it has no picture, and callers pass that on as it is.
QPixmap circularPeerPicture(UserId userId, const QString& nickname, int side)
{
    auto* core = imControllerCore();
    const auto pictures = core ? core->userProfilePictureRepository() : nullptr;
    if (!pictures)
        return {};
    const auto picture = pictures->profilePicture(userId, nickname, helpers::dpiScaledSize(QSize(side, side)));
    return picture.pixmap.isNull() ? QPixmap() : circularPixmap(picture.pixmap);
}

} // namespace

ImWidgetControllerPrivate::ImWidgetControllerPrivate(ImWidgetController* owner)
    : q(owner)
{
}

ImWidgetControllerPrivate::~ImWidgetControllerPrivate() = default;

// Null when no session is bound. Callers keep the returned pointer in a local, so the peer stays
// alive for the length of their call even if the session goes.
QSharedPointer<core::IZul> ImWidgetControllerPrivate::peer() const
{
    return session ? session->peer() : nullptr;
}

// Empty without a peer. An empty optional differs from every id, so a check such as peerId() !=
// userId also turns away requests that arrive when nothing is bound.
std::optional<UserId> ImWidgetControllerPrivate::peerId() const
{
    const auto zul = peer();
    if (!zul)
        return std::nullopt;
    return zul->userId();
}

// Such peers get no editor, message menu or enabled header buttons. False without a peer.
bool ImWidgetControllerPrivate::peerIsServiceAccount() const
{
    const auto zul = peer();
    return zul && (zul->isReservedAccount28() || zul->isTeamAccount());
}

// The pointer is handed out only while its QObject side is set. Callers fetch it anew each time
// instead of keeping it, and do without when it is null.
ImInteractor* ImWidgetControllerPrivate::interactor() const
{
    return mainInteractorObject ? mainInteractor : nullptr;
}

QString ImWidgetControllerPrivate::windowTitle() const
{
    const auto zul = peer();
    return zul ? duzi::utils::displayedLine(zul->nickname()) : QStringLiteral("Brevont");
}

bool ImWidgetControllerPrivate::eventFilter(QObject* watched, QEvent* event)
{
    // The widget's own destruction still sends events here; reading the guarded pointer then casts
    // an object that is no longer a conversation widget, so other events are passed on first.
    switch (event->type()) {
    case QEvent::DragEnter:
    case QEvent::WindowActivate:
    case QEvent::WindowDeactivate:
    case QEvent::Close:
        break;
    default:
        return QObject::eventFilter(watched, event);
    }
    // Drags and window activation count on the conversation widget, a close only on the docking
    // controller's container. Nothing is swallowed: control goes on to the base filter, and the
    // event still reaches its target.
    if (watched == widget.data()) {
        if (event->type() == QEvent::DragEnter)
            acceptDraggedPicture(static_cast<QDragEnterEvent*>(event));
        if (event->type() == QEvent::WindowActivate || event->type() == QEvent::WindowDeactivate) {
            conversation::followWindowActivation(session, widget);
        }
    } else if (attachDetachController && watched == attachDetachController->container()
        && event->type() == QEvent::Close) {
        conversation::closeSessionOnNextTurn(this);
    }
    return QObject::eventFilter(watched, event);
}

// Unbinds the session in an order that matters. Its signals are cut first, so that none arrives
// halfway through. Whatever has to be remembered is read next, while the session still names the
// peer and the chat log and editor still hold their contents, and only then are they cleared.
void ImWidgetControllerPrivate::onSessionClosed()
{
    for (const auto& connection : std::as_const(sessionConnections))
        QObject::disconnect(connection);
    sessionConnections.clear();
    // Cancelling empties the editor, so the text of a half-edited message is not stored below as
    // the peer's draft.
    if (editedMessageId)
        cancelEditing();
    // Kept under the peer's id; setSession() reads the draft, scroll position and played gifts
    // back when the same peer is bound again.
    if (const auto id = peerId()) {
        ImWidgetData data;
        data.text = editMessageController->text();
        data.scrolledToBottom = chatlogController->isScrolledToBottom();
        data.playedGiftMessageIds = giftAnimationPlayer->playedGiftMessageIds();
        if (dataStorage)
            dataStorage->setData(*id, data);
    }
    chatlogController->clearChatlog();
    giftAnimationPlayer->unbind();
    session.reset();
    // Moving both counters on makes pending flair and privacy answers stale: one asked for under
    // request 4 finds 5 and is ignored.
    ++headerRequest;
    ++welcomeRequest;
    if (widget)
        widget->removeScreens();
    editMessageController->clearAndHidePopup();
    // The session is already reset here, so a listener that asks for peerUserId() gets nothing.
    emit q->closed();
    if (widget)
        widget->deactivate();
    // A picture chosen after this would go to whoever is bound next.
    helpers::rejectFileDialogOf(widget);
}

// Installing the filter is what lets eventFilter() see the window's Close and end the session. The
// title is set here only if the conversation is already detached; setSession() renews it for each
// new peer.
void ImWidgetControllerPrivate::onDetachedContainerCreated()
{
    QWidget* window = attachDetachController->container();
    window->installEventFilter(this);
    window->setObjectName(QStringLiteral("ImWidget_DetachedWindow"));
    if (attachDetachController->isDetached())
        window->setWindowTitle(windowTitle());
    restoreDetachedImGeometry(window, imControllerSettings());
}

// Copies the peer's name, status, flair and awards into the header. It runs when a session is
// bound, when the peer changes and after a change of language, since the status text is
// translated.
void ImWidgetControllerPrivate::refreshHeader()
{
    // The header goes with the conversation widget.
    if (!widget)
        return;
    const auto zul = peer();
    if (!zul)
        return;
    topPanel->setDisplayName(zul->nickname());
    topPanel->setBigSpenderLevel(zul->bigSpenderTier().value());
    // A peer with a room id gets the room form of the status. Otherwise the text is chosen in
    // order: the announcement line for a team account, then a room name if there is one, then the
    // name of the status. An empty room id with the room name "Jazz" therefore shows "Jazz" as an
    // ordinary status message.
    if (zul->roomId().isEmpty()) {
        QString text;
        if (zul->isTeamAccount())
            text = QCoreApplication::translate("InstantMessage", "Brevont updates, special offers and announcements");
        else if (!zul->roomName().isEmpty())
            text = zul->roomName();
        else
            text = helpers::statusName(static_cast<int>(zul->status()));
        topPanel->setStatusMessage(static_cast<int>(zul->status()), text);
    } else {
        topPanel->setRoomStatus(zul->roomName());
    }
    // Copied into the callback below, which compares it with the counter at the time of the reply;
    // onSessionClosed() moves the counter on.
    const int request = headerRequest;
    if (auto* flair = zul->flairIcon(helpers::dpiScaledSize(QSize(20, 20)))) {
        flair->subscribe(this, [this, request](duzi::base::Reply<QPixmap>* reply) {
            // A reply asked for an earlier peer must not land on this one's header.
            if (request == headerRequest && reply->hasValue())
                topPanel->setFlairPixmap(reply->value());
        });
    }
    topPanel->setAchievement(zul->achievement().value());
    topPanel->setGift(zul->gift());
}

// The button shows only for a peer for whom isZul() is false. Without a peer it stays as it was,
// unlike the call button, which is then hidden.
void ImWidgetControllerPrivate::updateAddZulButton()
{
    if (!widget)
        return;
    if (const auto zul = peer())
        topPanel->setAddZulButtonVisible(!zul->isZul());
}

// Calls are offered for a regular user other than oneself. onLoggedIn() relies on this to restore
// the button that onConnectionLost() hides.
void ImWidgetControllerPrivate::updateCallButton()
{
    if (!widget)
        return;
    const auto zul = peer();
    topPanel->setCallButtonVisible(zul && zul->isRegularUser() && zul->userId() != ownUserId());
}

void ImWidgetControllerPrivate::updateHeaderPicture()
{
    if (!widget)
        return;
    if (const auto zul = peer())
        topPanel->setProfilePicture(circularPeerPicture(zul->userId(), zul->nickname(), 44));
}

void ImWidgetControllerPrivate::updateHeaderButtons()
{
    if (!widget)
        return;
    topPanel->setButtonsEnabled(!peerIsServiceAccount());
}

// Variant 0 stands for multi-window mode, 1 for everything else, including the time before a user
// is known. The constructor connects it to both settings signals that can change the answer.
void ImWidgetControllerPrivate::updateRoomButtonVariant()
{
    if (!widget)
        return;
    topPanel->setRoomButtonVariant(imControllerMultiWindowMode() ? 0 : 1);
}

// Only the bottom margin changes; the other three are read back and kept. The zero for ordinary
// peers is needed because the same widget serves one peer after another and would otherwise keep
// the service account's 10 pixels.
void ImWidgetControllerPrivate::updateChatlogMargins()
{
    QWidget* log = chatlogController->widget();
    if (!log || !log->layout())
        return;
    QMargins margins = log->layout()->contentsMargins();
    margins.setBottom(peerIsServiceAccount() ? helpers::dpiScaledY(10) : 0);
    log->layout()->setContentsMargins(margins);
}

// Passes 1 to the widget when the editor is to be hidden, else 0. It is hidden for a peer who is
// not a regular user, for a blocked one and for a conversation not yet accepted.
void ImWidgetControllerPrivate::updateEditorState()
{
    const auto zul = peer();
    if (!widget || !zul)
        return;
    const auto status = session->acceptanceStatus();
    // The status has three values: absent and true both count as accepted, and only an explicit
    // false hides the editor.
    const bool accepted = !status.has_value() || *status;
    const bool hidden = !zul->isRegularUser() || isPeerBlocked(zul->userId()) || !accepted;
    widget->setEditMessageWidgetState(hidden ? 1 : 0);
}

// Needs the flag in one's own user information and a peer that is not a team account. Missing
// information counts as no, and the constructor runs this again when that information changes.
void ImWidgetControllerPrivate::updateAdsPermission()
{
    const auto zul = peer();
    if (!widget || !zul)
        return;
    auto* core = imControllerCore();
    const bool flag = core && core->myUserInfo() && core->myUserInfo()->roomDirectoryFlag();
    widget->setAdsAllowed(!zul->isTeamAccount() && flag);
}

// Runs for each bound session and whenever the list of blocked users changes. It ends by
// refreshing the editor, whose state depends on the same block.
void ImWidgetControllerPrivate::updateBlockedScreen()
{
    const auto zul = peer();
    if (!widget || !zul || !zul->isRegularUser())
        return;
    if (isPeerBlocked(zul->userId()))
        widget->showBlockedScreen();
    else
        widget->hideBlockedScreen();
    updateEditorState();
}

// Shows the request screen while the acceptance status is an explicit false and removes it
// otherwise. A screen that is already up is kept and not rebuilt, so repeated calls do not pile up
// screens.
void ImWidgetControllerPrivate::updateStrangerScreen()
{
    const auto zul = peer();
    if (!widget || !zul)
        return;
    const auto status = session->acceptanceStatus();
    if (!status.has_value() || *status) {
        widget->hideStrangerScreen();
    } else if (!widget->hasStrangerScreen()) {
        auto* screen = new ConfirmationScreenNewMessagesFromStranger();
        // Accepting only tells the session. The screen goes when acceptanceStatusChanged runs this
        // method again and it finds the new status.
        connect(screen, &ConfirmationScreenNewMessagesFromStranger::acceptButtonClicked, this, [this] {
            if (session)
                session->accept();
        });
        connect(screen, &ConfirmationScreenNewMessagesFromStranger::blockButtonClicked, this,
            &ImWidgetControllerPrivate::blockStranger);
        connect(screen, &ConfirmationScreenNewMessagesFromStranger::privacySettingsClicked, this, [this] {
            if (auto* host = interactor())
                host->openSettings(1, true, false);
        });
        screen->setDisplayName(zul->nickname());
        screen->setDisplayNameColor(zul->color());
        screen->setBigSpenderLevel(zul->bigSpenderTier().value());
        screen->setAchievement(zul->achievement().value());
        screen->setFlair(zul->flairIconName());
        // Copies for the picture callback below, which has to compare with the peer this screen
        // was built for and not with whoever is bound later.
        const UserId id = zul->userId();
        const QString nickname = zul->nickname();
        screen->setProfilePicture(circularPeerPicture(id, nickname, 80));
        // The screen is the connection's context, so the connection ends when the screen is
        // destroyed.
        if (auto* core = imControllerCore(); core && core->userProfilePictureRepository()) {
            connect(core->userProfilePictureRepository().get(),
                &brevont::domain::UserProfilePictureRepository::profilePictureChanged, screen,
                [screen, id, nickname](UserId changed) {
                    if (changed == id)
                        screen->setProfilePicture(circularPeerPicture(id, nickname, 80));
                });
        }
        widget->showStrangerScreen(screen);
    }
    updateEditorState();
}

// Decides whether an empty conversation shows a welcome, and which of the two. Whether the peer
// can be written to comes as a reply, so the screen may appear some time after this returns. It
// runs again when history loads or messages are added.
void ImWidgetControllerPrivate::updateWelcomeScreen()
{
    const auto zul = peer();
    if (!widget || !zul)
        return;
    // Counted up before the early return below, so that a call which hides the screen also
    // invalidates an answer still on its way. Without that, a message arriving after request 7
    // would hide the welcome and the answer to 7 would bring it back.
    const int request = ++welcomeRequest;
    auto* core = imControllerCore();
    auto* checker = core ? core->userPrivacyChecker() : nullptr;
    const UserId own = ownUserId();
    // No welcome for oneself, service accounts or blocked peers, nor before the history has
    // loaded, when an empty log does not yet mean that there are no messages.
    if (!checker || zul->userId() == own || !zul->isRegularUser() || isPeerBlocked(zul->userId())
        || !session->isChatHistoryLoaded() || session->hasMessages()) {
        widget->hideWelcomeScreen();
        return;
    }
    const UserId asked = zul->userId();
    checker->canIm(asked)->subscribe(this, [this, request, asked, own](duzi::base::Reply<bool>* answer) {
        // A later update, an unbinding or another peer makes this answer stale.
        const auto zul = peer();
        if (!answer->hasValue() || request != welcomeRequest || !session || !widget || !zul || zul->userId() != asked)
            return;
        // True means the peer can be written to: both pictures are shown. False gives the screen
        // for a private user, which shows the name alone.
        if (answer->value()) {
            auto* core = imControllerCore();
            const QString ownName = core && core->myUserInfo() ? core->myUserInfo()->nickname() : QString();
            widget->showWelcomeToNonPrivateUser(zul->nickname(), circularPeerPicture(own, ownName, 54),
                circularPeerPicture(asked, zul->nickname(), 54));
        } else {
            widget->showWelcomeToPrivateUser(zul->nickname());
        }
    });
}

// Page 0 is the conversation, so a click on the header goes to the profile from there and back
// from any other page. The picture, achievement, gift and name in the header all lead here.
void ImWidgetControllerPrivate::toggleProfile()
{
    const auto zul = peer();
    if (!widget || !zul || !zul->isRegularUser())
        return;
    if (widget->currentPage() == 0)
        widget->showProfile(zul->userId(), false);
    else
        widget->showConversation(false);
}

// Serves both the header's add button and the menu entry. The interactor is preferred when there
// is one.
void ImWidgetControllerPrivate::watchPeer()
{
    const auto id = peerId();
    if (!id)
        return;
    if (auto* host = interactor()) {
        host->watchUser(*id);
        return;
    }
    // The request needs no window of the application's: it goes to the contact manager itself.
    auto* core = imControllerCore();
    if (auto* zuls = core ? core->zulManager() : nullptr)
        zuls->watchUser(*id);
}

// Gathers the state the menu depends on at the moment it opens, so the entries match the current
// peer, block list and docking state. The menu's choices come back through the connections made in
// the constructor.
void ImWidgetControllerPrivate::showMenu(const QPoint& topRight)
{
    const auto zul = peer();
    if (!zul || !widget)
        return;
    const bool multiWindow = imControllerMultiWindowMode();
    const bool detached = attachDetachController->isDetached();
    const bool self = zul->userId() == ownUserId();
    const bool blocked = isPeerBlocked(zul->userId());
    auto* core = imControllerCore();
    const bool staff = core && core->myUserInfo() && core->myUserInfo()->isServiceStaff();
    // Without a notification filter the peer counts as allowed, so staff are offered mute and not
    // unmute.
    const bool allowed = !notificationFilter || notificationFilter->isNotificationAllowed(zul->userId());
    ImWidgetContextMenu::Options options;
    options.displayName = zul->nickname();
    // Attach and detach exclude each other, and multi-window mode offers neither. A docked
    // conversation in single-window mode gives attach false and detach true.
    options.attachVisible = !multiWindow && detached;
    options.detachVisible = !multiWindow && !detached;
    // A peer whose roles have bit 3 set, the value 8, sees the detach entry disabled rather than
    // left out.
    options.detachEnabled = !multiWindow && !(zul->roles() & (1 << 3));
    options.addToZulListVisible = !zul->isZul();
    options.removeFromZulListVisible = zul->isZul();
    options.clearHistoryEnabled = true;
    // Block and unblock also exclude each other, and neither is offered in a conversation with
    // oneself.
    options.blockVisible = !self && !blocked;
    options.unblockVisible = !self && blocked;
    // Offered only while someone runs reports.
    options.reportVisible
        = !self && q->isSignalConnected(QMetaMethod::fromSignal(&ImWidgetController::reportRequested));
    options.muteVisible = staff && allowed;
    options.unmuteVisible = staff && !allowed;
    // The menu reports its choice by signal after its own loop; nothing here runs after it.
    contextMenu->show(options, topRight, widget);
}

// Asks first and clears on the answer. The second argument is false in a conversation with
// oneself. An answer other than the two handled below leaves the history alone.
void ImWidgetControllerPrivate::clearHistory()
{
    const auto zul = peer();
    if (!zul)
        return;
    auto* reply = zez::confirmClearChatHistory(zul->nickname(), zul->userId() != ownUserId(), widget);
    const UserId asked = zul->userId();
    reply->subscribe(this, [this, asked](duzi::base::Reply<zez::ClearChatHistoryAction>* answer) {
        // The answer belongs to the peer it was asked for.
        if (!answer->hasValue() || !session || peerId() != asked)
            return;
        if (answer->value() == zez::ClearChatHistoryAction::ClearForMe)
            session->clearChatHistoryForMe();
        else if (answer->value() == zez::ClearChatHistoryAction::ClearForBoth)
            session->clearChatHistoryForBoth();
    });
}

// Asks for confirmation through the interactor and, once the user has agreed, takes the peer off
// the recent list.
void ImWidgetControllerPrivate::blockStranger()
{
    const auto zul = peer();
    auto* host = interactor();
    if (!zul || !host)
        return;
    const UserId asked = zul->userId();
    auto* reply = host->blockUserWithConfirmation(asked, zul->nickname(), widget);
    // The interactor may return no reply at all; nothing is left to wait for then.
    if (!reply)
        return;
    reply->subscribe(this, [this, asked](duzi::base::Reply<bool>* answer) {
        // The interactor is fetched again because it may have gone while the question was open.
        // The id was copied beforehand, so the right peer is removed even if another session is
        // bound by now.
        if (answer->hasValue() && answer->value())
            if (auto* again = interactor())
                again->removeFromRecents(asked);
    });
}

// Switches off the parts of the window that need the connection but keeps the session bound and
// its messages in view. onLoggedIn() reverses it.
void ImWidgetControllerPrivate::onConnectionLost()
{
    if (!widget)
        return;
    topPanel->setUserInfoEnabled(false);
    topPanel->setButtonsEnabled(false);
    topPanel->setCallButtonVisible(false);
    if (QWidget* log = chatlogController->widget())
        log->setEnabled(false);
}

void ImWidgetControllerPrivate::onLoggedIn()
{
    if (!widget)
        return;
    topPanel->setUserInfoEnabled(true);
    // The buttons come back through the update methods and not by a plain true, since a service
    // account's buttons must stay disabled and its call button hidden.
    updateHeaderButtons();
    updateCallButton();
    if (QWidget* log = chatlogController->widget())
        log->setEnabled(true);
}

// The sound follows the handing over to the session; it does not wait for the message to be
// delivered.
void ImWidgetControllerPrivate::sendText(const QString& text)
{
    if (!session)
        return;
    session->sendTextMessage(text);
    sounds::play(kImMessageSentSound);
}

// Opens the shared context menu for one message. The menu is given the peer of the bound session,
// and the user id that came with the signal is not used. A negative id, or one no longer in the
// chat log, opens nothing.
void ImWidgetControllerPrivate::showMessageMenu(UserId, ClientMessageId messageId)
{
    if (!session || messageId < 0 || peerIsServiceAccount() || !zulContextMenu)
        return;
    const auto chatlog = session->chatlog();
    const auto message = chatlog ? chatlog->findMessage(messageId) : nullptr;
    if (!message)
        return;
    // Read before the menu opens and passed along, so the menu works with the selection as it was
    // at the click.
    const QString selected = chatlogController->selectedText(messageId);
    zulContextMenu->showForMessage(peer(), selected, message, widget);
}

// The menu for several selected messages, which offers copying only.
void ImWidgetControllerPrivate::showMessagesMenu(const QVector<ClientMessageId>& messageIds)
{
    if (!session || peerIsServiceAccount() || messageIds.isEmpty())
        return;
    // Guarded because the conversation widget, its parent, may be destroyed while exec() runs; the
    // delete below then meets a null pointer. The copy entry gets the menu as parent and is
    // deleted with it.
    QPointer<diduda::menu::Menu> menu = new diduda::menu::Menu(widget.data());
    auto* copy = new diduda::menu::TextAction(QCoreApplication::translate("General", "Copy messages"), menu);
    // The texts are read when chosen: a row may have gone while the menu was open.
    connect(copy, &QAction::triggered, this, [this, messageIds] {
        QString text;
        for (ClientMessageId id : messageIds) {
            const QString one = chatlogController->messageText(id);
            // Skipping empty texts keeps the separator from doubling: "a", "" and "b" become "a"
            // and "b" with one blank line between them.
            if (one.isEmpty())
                continue;
            if (!text.isEmpty())
                text += QStringLiteral("\n\n");
            text += one;
        }
        // If no row had any text left, the clipboard keeps what it held.
        if (!text.isEmpty())
            QApplication::clipboard()->setText(text, QClipboard::Clipboard);
    });
    menu->addAction(copy);
    menu->exec(QCursor::pos());
    delete menu.data();
}

// The menu object is handed in as a shared pointer, so the user id tells whether a choice concerns
// this conversation. The edit, delete and download handlers check it in the same way.
void ImWidgetControllerPrivate::copyMessage(UserId userId, ClientMessageId messageId)
{
    if (!session || peerId() != userId)
        return;
    QApplication::clipboard()->setText(chatlogController->messageText(messageId), QClipboard::Clipboard);
}

// Puts a text message into the editor for changing and shows the original in a panel.
// editedMessageId marks the editing state from here until cancelEditing().
void ImWidgetControllerPrivate::startEditingMessage(UserId userId, ClientMessageId messageId)
{
    if (!session || peerId() != userId)
        return;
    // With another edit under way the user is asked to give it up. Agreeing cancels that edit and
    // calls this method again, which then finds no edit in progress and repeats the peer check for
    // whatever is bound by that time.
    if (editedMessageId) {
        auto* reply = zez::confirmDiscardMessageEdit(widget);
        reply->subscribe(this, [this, userId, messageId](duzi::base::Reply<bool>* answer) {
            if (!answer->hasValue() || !answer->value())
                return;
            cancelEditing();
            startEditingMessage(userId, messageId);
        });
        return;
    }
    const auto chatlog = session->chatlog();
    const auto message = chatlog ? chatlog->findMessage(messageId) : nullptr;
    // Only text messages can be edited. The type check also has to come before the static_cast
    // below, which does no check of its own.
    if (!message || message->type != core::chatlog::messages::Message::Type::Text)
        return;
    const auto* text = static_cast<const core::chatlog::messages::Text*>(message.data());
    editedMessageId = messageId;
    // Made at the first edit and reused later, so the font connections below are made once and not
    // at each edit.
    if (!messageEditingPanel) {
        messageEditingPanel = new widgets::MessageEditingPanel(widget);
        connect(messageEditingPanel, &widgets::MessageEditingPanel::cancelButtonClicked, this,
            &ImWidgetControllerPrivate::cancelEditing);
        if (widget)
            widget->setMessageEditingPanel(messageEditingPanel);
        // The panel shows the edited text at the chat log's size, which the user may change.
        if (auto* settings = imControllerSettings()) {
            // Needed on both signals, because another user brings another stored size. The direct
            // call afterwards covers the size already in force when the panel is made.
            auto followFontSize = [this, settings] {
                if (messageEditingPanel) {
                    const int px = settings->chatlogFontSizePx();
                    messageEditingPanel->setFontSizeLevel(int(ui::chatlog::chatFontSizeLevel(px)));
                }
            };
            connect(settings, &brevont::domain::SettingsRepository::chatlogFontSizeInPixelsChanged,
                messageEditingPanel, followFontSize);
            connect(settings, &brevont::domain::SettingsRepository::currentUserSpecified, messageEditingPanel,
                followFontSize);
            followFontSize();
        }
    }
    messageEditingPanel->setText(text->text, {});
    messageEditingPanel->show();
    messageEditingPanel->raise();
    editMessageController->startEditing();
    editMessageController->setText(text->text);
    editMessageController->setEditedMessageColor(text->textColor);
}

// Leaves the editing state; the cancel button, saving, discarding and closing the session all end
// here. It clears the editor, so a caller that still needs the text must read it first. The panel
// may not exist yet.
void ImWidgetControllerPrivate::cancelEditing()
{
    editedMessageId.reset();
    if (messageEditingPanel) {
        messageEditingPanel->hide();
        messageEditingPanel->clearText();
    }
    editMessageController->clear();
}

void ImWidgetControllerPrivate::saveEditedMessage()
{
    if (!editedMessageId)
        return;
    // Both are copied before cancelEditing(), which resets the id and empties the editor.
    const ClientMessageId id = *editedMessageId;
    const QString text = editMessageController->text();
    cancelEditing();
    if (!session)
        return;
    // Surrounding blanks are dropped: "  hi " is saved as "hi", while a text of blanks alone
    // counts as emptied and leads to the question below.
    const QString trimmed = text.trimmed();
    if (!trimmed.isEmpty()) {
        session->editMessage(id, trimmed);
        return;
    }
    // Saving an emptied message means deleting it, which the user confirms first.
    const UserId asked = peerId().value_or(0);
    zez::confirmDeleteMessage(widget, zez::DeleteMessageKind::Private)
        ->subscribe(this, [this, id, asked](duzi::base::Reply<bool>* answer) {
            // Editing has already ended by now, so declining simply leaves the message as it was.
            // The peer is compared again because the session may have changed while the question
            // was open.
            if (answer->hasValue() && answer->value() && session && peerId() == asked)
                session->deleteMessage(id);
        });
}

// The peer is checked twice: now, to ignore requests meant for another conversation, and again on
// the answer, since the session can change in between.
void ImWidgetControllerPrivate::deleteMessage(UserId userId, ClientMessageId messageId)
{
    if (!session || peerId() != userId)
        return;
    zez::confirmDeleteMessage(widget, zez::DeleteMessageKind::Private)
        ->subscribe(this, [this, userId, messageId](duzi::base::Reply<bool>* answer) {
            if (answer->hasValue() && answer->value() && session && peerId() == userId)
                session->deleteMessage(messageId);
        });
}

void ImWidgetControllerPrivate::openGiftStore(UserId userId, int giftId, int source)
{
    if (!giftStoreController)
        return;
    // Any negative gift id becomes -1, the value callers here pass when no particular gift is
    // meant: -5 gives -1, while 0 and above go through unchanged.
    giftStoreController->openGiftStoreForUsers({ userId }, giftId >= 0 ? giftId : -1, widget, source);
}

// Chooses how a clicked link opens by who sent it. Links of regular users go through the link
// checker; those of other accounts are unwrapped if they match one of two patterns and opened
// directly.
void ImWidgetControllerPrivate::openLink(const QUrl& url)
{
    const auto zul = peer();
    auto* host = interactor();
    if (!zul || !host)
        return;
    if (zul->isRegularUser()) {
        host->openUrlWithLinkChecker(url, chatlogController->widget());
        return;
    }
    // The service's accounts wrap their links; the wrapped address is what opens.
    const QString text = url.toString();
    // Each pattern captures what stands between the encoded quotes (%22) inside the parentheses:
    // openHyperlink(%22abc%22) gives abc. The second cannot match the first form, as it wants the
    // parenthesis right after openHyperlink. Being static, both are compiled only once.
    static const QRegularExpression withoutKey(QStringLiteral("openHyperlinkNoSson\\(%22(.*)%22\\)"));
    static const QRegularExpression withKey(QStringLiteral("openHyperlink\\(%22(.*)%22\\)"));
    // Without a match captured(1) is an empty string, so one test covers both no match and an
    // empty target. Control then goes on to the next pattern and finally to the unchanged url.
    if (const QString target = withoutKey.match(text).captured(1); !target.isEmpty()) {
        host->openUrl(QUrl(target, QUrl::TolerantMode));
        return;
    }
    if (const QString target = withKey.match(text).captured(1); !target.isEmpty()) {
        host->openUrlWithLoginKey(QUrl(target, QUrl::TolerantMode));
        return;
    }
    host->openUrl(url);
}

// Called by eventFilter() for each drag that enters the widget. The drag is accepted only if it
// yields an image file, the session is open and the peer is a regular user; the drop itself is
// then taken by an area laid over the whole window.
void ImWidgetControllerPrivate::acceptDraggedPicture(QDragEnterEvent* event)
{
    const auto zul = peer();
    if (!session || !zul || !widget)
        return;
    const QString path = core::chatlog::imageFileFromMimeData(event->mimeData());
    if (path.isEmpty() || !session->isOpened() || !zul->isRegularUser())
        return;
    event->acceptProposedAction();
    // One area at a time: a drag that enters again while it exists is accepted without making a
    // second one.
    if (imageDropArea)
        return;
    QWidget* window = widget->window();
    auto* area = new widgets::ImageDropArea(zul->nickname(), window);
    imageDropArea = area;
    area->setFixedSize(window->size());
    // A tool window is not placed by every window manager: put it over the conversation's window.
    area->move(window->mapToGlobal(QPoint()));
    area->show();
    connect(area, &widgets::ImageDropArea::dropped, area, [this](const QMimeData* data) { sendDroppedPictures(data); });
}

// A drop counts only as a whole: one file that is not an image means that none is sent.
void ImWidgetControllerPrivate::sendDroppedPictures(const QMimeData* data)
{
    if (!session || !data)
        return;
    QList<QUrl> urls = data->urls();
    if (urls.isEmpty() || !core::chatlog::areAllImageFiles(urls))
        return;
    // The veil takes any drag once it is open: a handful of pictures at a time, not a folder's worth.
    constexpr int kMostDroppedPictures = 10;
    // Twelve pictures give a warning in the log and the first ten are sent; the rest are dropped.
    if (urls.size() > kMostDroppedPictures) {
        qWarning().noquote() << "Dropped" << urls.size() << "pictures; sending the first" << kMostDroppedPictures;
        urls = urls.mid(0, kMostDroppedPictures);
    }
    for (const QUrl& url : std::as_const(urls))
        session->sendImage(url.toLocalFile());
}

// Builds everything that outlives a single session. The order follows the dependencies: the
// sub-controllers and the header come first because the conversation widget takes them in, and the
// docking controller comes after the widget it holds. The session may be missing whenever one of
// these signals arrives, so handlers test for it or for the peer.
ImWidgetController::ImWidgetController(std::shared_ptr<gifts::GiftStoreController> giftStore,
    std::shared_ptr<widgets::ZulContextMenu> zulContextMenu, std::shared_ptr<ImWidgetDataStorage> dataStorage,
    std::shared_ptr<ImNotificationFilter> notificationFilter)
    : d(new ImWidgetControllerPrivate(this))
{
    // Makes the private object a child, so it is deleted by the QObject base after this class's
    // destructor body has run. Most connections below use it as context and end with it.
    d->setParent(this);
    d->giftStoreController = std::move(giftStore);
    d->zulContextMenu = std::move(zulContextMenu);
    d->dataStorage = std::move(dataStorage);
    d->notificationFilter = std::move(notificationFilter);

    d->chatlogController = new ChatlogWidgetController(d);
    auto* log = d->chatlogController;
    connect(log, &ChatlogWidgetController::showMessageContextMenuRequested, d,
        &ImWidgetControllerPrivate::showMessageMenu);
    connect(log, &ChatlogWidgetController::showMessagesContextMenuRequested, d,
        &ImWidgetControllerPrivate::showMessagesMenu);
    connect(log, &ChatlogWidgetController::messageRetryActionRequested, d, [this](ClientMessageId id) {
        if (d->session)
            d->session->resendMessage(id);
    });
    connect(log, &ChatlogWidgetController::linkClicked, d, [this](const QUrl& url) {
        if (d->session)
            d->openLink(url);
    });
    connect(log, &ChatlogWidgetController::sendGiftToUserClicked, d,
        [this](UserId userId, int giftId) { d->openGiftStore(userId, giftId, 3); });
    connect(log, &ChatlogWidgetController::replyGiftClicked, d,
        [this](UserId userId, int giftId, std::optional<UserId> receiverUserId,
            std::optional<brevont::domain::RoomId> receiverRoomId, const QString& message) {
            // The store is optional, so a reply gift is ignored without it. The receiver may be a
            // user, a room or neither, as both ids are optional and are passed on as they came.
            if (!d->giftStoreController)
                return;
            gifts::GiftReplyRequest reply;
            reply.senderUserId = userId;
            reply.giftId = giftId;
            reply.source = 3;
            reply.userId = receiverUserId;
            reply.roomId = receiverRoomId;
            reply.message = message;
            reply.parent = d->widget;
            d->giftStoreController->openGiftStoreForRecipient(reply);
        });
    connect(log, &ChatlogWidgetController::stickerClicked, d, [this](const QString& stickerId) {
        auto* core = imControllerCore();
        auto* stickers = core ? core->stickerManager() : nullptr;
        if (stickerId.isEmpty() || !stickers || !d->giftStoreController)
            return;
        // An empty pack id means the sticker belongs to no known pack, and there is nothing to
        // open.
        const QString pack = stickers->packIdForSticker(stickerId);
        if (!pack.isEmpty())
            d->giftStoreController->openStickerPack(pack, d->widget, 3, 0);
    });
    connect(log, &ChatlogWidgetController::joinRoomButtonClicked, d, [this](const brevont::domain::RoomId& roomId) {
        if (auto* host = d->interactor())
            host->joinRoom(roomId, 28);
    });

    d->giftAnimationPlayer = new GiftAnimationPlayerController(d);

    d->editMessageController = new ImEditMessageWidgetController(d);
    connect(d->editMessageController, &ImEditMessageWidgetController::sendingMessage, d,
        &ImWidgetControllerPrivate::sendText);
    connect(d->editMessageController, &ImEditMessageWidgetController::sendingSticker, d,
        [this](const QString& pack, const QString& sticker) {
            if (!d->session)
                return;
            d->session->sendSticker(pack, sticker);
            sounds::play(kImMessageSentSound);
        });
    connect(d->editMessageController, &ImEditMessageWidgetController::sendingImage, d,
        [this](const QString& path) {
            if (!d->session)
                return;
            d->session->sendImage(path);
            sounds::play(kImMessageSentSound);
        });
    connect(d->editMessageController, &ImEditMessageWidgetController::saveButtonClicked, d,
        &ImWidgetControllerPrivate::saveEditedMessage);
    connect(d->editMessageController, &ImEditMessageWidgetController::sendGiftButtonClicked, d, [this] {
        // The peer is looked up at the click and not when connecting, since one connection serves
        // every session bound later.
        if (d->peerId())
            d->openGiftStore(*d->peerId(), -1, 1);
    });
    connect(d->editMessageController, &ImEditMessageWidgetController::storeButtonFromEmojiStickerPopupClicked, d,
        [this] {
            if (d->giftStoreController)
                d->giftStoreController->openStickerStore(d->widget, 7);
        });

    // Made without a parent and given to the conversation widget below, with which it is
    // destroyed. A null widget therefore also means that topPanel must not be used.
    d->topPanel = new ImWidgetTopPanel();
    for (auto signal : { &ImWidgetTopPanel::userAvatarClicked, &ImWidgetTopPanel::userAchievementImageClicked,
             &ImWidgetTopPanel::userGiftImageClicked, &ImWidgetTopPanel::userDisplayNameClicked })
        connect(d->topPanel, signal, d, &ImWidgetControllerPrivate::toggleProfile);
    connect(d->topPanel, &ImWidgetTopPanel::addZulButtonClicked, d, &ImWidgetControllerPrivate::watchPeer);
    connect(d->topPanel, &ImWidgetTopPanel::menuButtonClicked, d, &ImWidgetControllerPrivate::showMenu);
    connect(d->topPanel, &ImWidgetTopPanel::giftButtonClicked, d, [this] {
        if (d->peerId())
            d->openGiftStore(*d->peerId(), -1, 0);
    });
    connect(d->topPanel, &ImWidgetTopPanel::statusButtonClicked, d, [this] {
        const auto zul = d->peer();
        auto* host = d->interactor();
        if (zul && host && !zul->roomId().isEmpty())
            host->joinRoom(zul->roomId(), 29);
    });
    connect(d->topPanel, &ImWidgetTopPanel::callButtonClicked, d, [this] {
        if (auto* host = d->interactor(); host && d->peerId())
            host->startCall(*d->peerId());
    });

    d->widget = new ImWidget(
        d->topPanel, log->widget(), d->giftAnimationPlayer->widget(), d->editMessageController->widget());
    d->widget->setObjectName(QStringLiteral("IM_WIDGET"));
    // Sends the widget's events through eventFilter(). The next line is needed as well, since Qt
    // delivers no drag events to a widget that does not accept drops.
    d->widget->installEventFilter(d);
    d->widget->setAcceptDrops(true);
    connect(d->widget, &ImWidget::unblockButtonClicked, d, [this] {
        const auto zul = d->peer();
        // The session accepts the conversation itself once the unblock is done; a cancelled
        // unblock must leave it as it was.
        if (auto* host = d->interactor(); host && zul)
            host->unblockUserWithConfirmation(zul->userId(), zul->nickname(), d->widget);
    });
    connect(d->widget, &ImWidget::sendGiftRequestedFromWelcomeToPrivateUserWidget, d, [this](int giftId) {
        if (d->peerId())
            d->openGiftStore(*d->peerId(), giftId, 4);
    });
    connect(d->widget, &ImWidget::sendGiftRequestedFromWelcomeToNonPrivateUserWidget, d, [this] {
        if (d->peerId())
            d->openGiftStore(*d->peerId(), -1, 5);
    });
    // The menu's entries outlive each showing and keep their old texts unless renewed here. The
    // header is refreshed only with a session, as its status text comes from the peer.
    connect(d->widget, &ImWidget::languageChanged, d, [this] {
        d->contextMenu->retranslate();
        if (d->session)
            d->refreshHeader();
    });

    d->attachDetachController = new ImWidgetControllerPrivate::Docking(d->widget, d);
    connect(d->attachDetachController, &diduda::BaseAttachDetachController::detachedContainerCreated, d,
        &ImWidgetControllerPrivate::onDetachedContainerCreated);

    d->contextMenu = new ImWidgetContextMenu(d);
    // Queued, so attaching starts once control is back in the event loop and not inside the menu
    // entry's signal. Detaching is passed on at once.
    connect(d->contextMenu, &ImWidgetContextMenu::attachImActionTriggered, this,
        &ImWidgetController::attachImButtonClicked, Qt::QueuedConnection);
    connect(d->contextMenu, &ImWidgetContextMenu::detachImActionTriggered, this,
        &ImWidgetController::detachImButtonClicked, Qt::DirectConnection);
    connect(d->contextMenu, &ImWidgetContextMenu::addToZulListActionTriggered, d,
        &ImWidgetControllerPrivate::watchPeer);
    connect(d->contextMenu, &ImWidgetContextMenu::removeFromZulListActionTriggered, d, [this] {
        if (auto* host = d->interactor(); host && d->peerId())
            host->removeZulWithConfirmation(*d->peerId(), d->widget);
    });
    connect(d->contextMenu, &ImWidgetContextMenu::clearMessagesActionTriggered, d,
        &ImWidgetControllerPrivate::clearHistory);
    connect(d->contextMenu, &ImWidgetContextMenu::blockUserActionTriggered, d, [this] {
        const auto zul = d->peer();
        if (auto* host = d->interactor(); host && zul)
            host->blockUserWithConfirmation(zul->userId(), zul->nickname(), d->widget);
    });
    connect(d->contextMenu, &ImWidgetContextMenu::unblockUserActionTriggered, d, [this] {
        const auto zul = d->peer();
        if (auto* host = d->interactor(); host && zul)
            host->unblockUserWithConfirmation(zul->userId(), zul->nickname(), d->widget);
    });
    // The entry is offered only while this signal has a listener, which showMenu() checks at each
    // opening.
    connect(d->contextMenu, &ImWidgetContextMenu::reportActionTriggered, d, [this] {
        if (const auto zul = d->peer())
            emit reportRequested(d->widget, zul->nickname(), zul->userId());
    });
    connect(d->contextMenu, &ImWidgetContextMenu::muteNotificationsActionTriggered, d, [this] {
        if (d->notificationFilter && d->peerId())
            d->notificationFilter->muteUser(*d->peerId());
    });
    connect(d->contextMenu, &ImWidgetContextMenu::unmuteNotificationsActionTriggered, d, [this] {
        if (d->notificationFilter && d->peerId())
            d->notificationFilter->unmuteUser(*d->peerId());
    });

    auto* core = imControllerCore();
    if (core && core->userProfilePictureRepository()) {
        connect(core->userProfilePictureRepository().get(),
            &brevont::domain::UserProfilePictureRepository::profilePictureChanged, d, [this](UserId userId) {
                // The signal is raised for any user's picture; only the peer's concerns this
                // header. With nothing bound the comparison is false.
                if (d->peerId() == userId)
                    d->updateHeaderPicture();
            });
    }
    if (d->zulContextMenu) {
        auto* menu = d->zulContextMenu.get();
        connect(menu, &widgets::ZulContextMenu::copyMessageActionTriggered, d,
            &ImWidgetControllerPrivate::copyMessage);
        connect(menu, &widgets::ZulContextMenu::editMessageActionTriggered, d,
            &ImWidgetControllerPrivate::startEditingMessage);
        connect(menu, &widgets::ZulContextMenu::deleteMessageActionTriggered, d,
            &ImWidgetControllerPrivate::deleteMessage);
        connect(menu, &widgets::ZulContextMenu::downloadImageActionTriggered, d,
            [this](UserId userId, ClientMessageId id) {
                if (d->session && d->peerId() == userId)
                    d->chatlogController->openMessageImage(id);
            });
    }
    if (core && core->chatlogImageGateway()) {
        connect(core->chatlogImageGateway(), &brevont::domain::image::ChatlogImageGateway::imageUploadError, d,
            [this](const QString& errorString, UserId imUserId) {
                // Uploads of every conversation report here, so the error is shown only in the one
                // whose peer it names.
                if (d->session && d->peerId() == imUserId)
                    zez::showSomethingWentWrong(errorString, d->widget);
            });
    }
    if (core && core->myUserInfo())
        connect(core->myUserInfo(), &core::MyUserInfo::changed, d, [this] { d->updateAdsPermission(); });
    if (core && core->blockedUsers())
        connect(core->blockedUsers(), &core::BlockedUsers::changed, d, [this] { d->updateBlockedScreen(); });
    if (core && core->sessionState()) {
        connect(core->sessionState(), &core::SessionState::loggedIn, d, [this] { d->onLoggedIn(); });
        connect(core->sessionState(), &core::SessionState::connectionLost, d, [this] { d->onConnectionLost(); });
    }
    if (auto* settings = imControllerSettings()) {
        connect(settings, &brevont::domain::SettingsRepository::currentUserSpecified, d,
            [this] { d->updateRoomButtonVariant(); });
        connect(settings, &brevont::domain::SettingsRepository::multiWindowModeChanged, d,
            [this] { d->updateRoomButtonVariant(); });
        // A user who is already known will not be announced again on this account, so the variant
        // is set at once; otherwise the first signal above does it.
        if (settings->hasCurrentUser())
            d->updateRoomButtonVariant();
    }
    // Built here rather than on the first drag, which would stall while the image plug-ins load.
    core::chatlog::supportedImageSuffixes();
}

// The event filters go first, so that the private object does not handle events sent while the
// windows are being destroyed.
ImWidgetController::~ImWidgetController()
{
    if (d->attachDetachController && d->attachDetachController->container())
        d->attachDetachController->container()->removeEventFilter(d);
    if (d->widget)
        d->widget->removeEventFilter(d);
    // The docking controller deletes the host and the detached window, and the widget with them.
    delete d->attachDetachController;
    d->attachDetachController = nullptr;
    // The pointer is guarded: it is null if the docking controller has already deleted the widget,
    // and the delete then does nothing.
    delete d->widget.data();
}

// Binds a session and brings every part of the window into line with its peer. A null session is
// ignored and leaves the present one bound. Each connection to the session, its peer or its chat
// log must go into sessionConnections; one left out would outlast the binding and act on the next
// peer.
void ImWidgetController::setSession(QSharedPointer<core::im::ImSession> session)
{
    if (!session)
        return;
    conversation::replaceSession(*d, std::move(session));
    const auto zul = d->peer();
    if (zul) {
        d->sessionConnections << connect(zul.data(), &core::IZul::changed, d, [this] {
            d->refreshHeader();
            d->updateAddZulButton();
        });
    }
    // The detached window is reused from one session to the next and would otherwise keep the
    // former peer's name in its title.
    if (d->attachDetachController->isDetached() && d->attachDetachController->container())
        d->attachDetachController->container()->setWindowTitle(d->windowTitle());
    d->refreshHeader();
    d->updateAddZulButton();
    d->updateCallButton();
    d->updateHeaderPicture();
    d->updateHeaderButtons();
    if (d->widget)
        d->widget->showConversation(true);
    d->updateChatlogMargins();
    d->updateEditorState();
    // Restores the draft that onSessionClosed() stored. Without storage the editor is set to an
    // empty text, so nothing from the previous peer remains.
    if (zul && !d->peerIsServiceAccount()) {
        d->editMessageController->setText(d->dataStorage ? d->dataStorage->data(zul->userId()).text : QString());
        d->editMessageController->setPeerDisplayName(zul->nickname());
    }
    d->updateAdsPermission();
    d->updateWelcomeScreen();
    d->updateStrangerScreen();
    d->updateBlockedScreen();
    // The call above withholds the welcome until the history has loaded, so it has to be decided
    // again at this point. The three chat log signals below repeat it because any message removes
    // the reason for a welcome.
    d->sessionConnections << connect(d->session.data(), &core::im::ImSession::chatHistoryLoaded, d,
        [this] { d->updateWelcomeScreen(); });
    d->sessionConnections << connect(d->session.data(), &core::im::ImSession::acceptanceStatusChanged, d,
        [this] { d->updateStrangerScreen(); });
    const auto chatlog = d->session->chatlog();
    if (chatlog) {
        auto* log = chatlog.get();
        d->sessionConnections << connect(log, &core::chatlog::CommonChatlog::messagesAddedToBeginning, d,
            [this] { d->updateWelcomeScreen(); });
        d->sessionConnections << connect(log, &core::chatlog::CommonChatlog::messagesAddedToEnd, d,
            [this] { d->updateWelcomeScreen(); });
        d->sessionConnections << connect(log, &core::chatlog::CommonChatlog::messagesAddedBeforeMessage, d,
            [this] { d->updateWelcomeScreen(); });
    }
    d->chatlogController->setChatlog(chatlog);
    d->chatlogController->setAutoLoadEnabled(d->session->isChatHistoryAvailable());
    // Whether more history is available can change with each load, so the value set just above is
    // renewed every time.
    d->sessionConnections << connect(d->session.data(), &core::im::ImSession::chatHistoryLoaded, d, [this] {
        if (d->session)
            d->chatlogController->setAutoLoadEnabled(d->session->isChatHistoryAvailable());
    });
    d->sessionConnections << connect(d->session.data(), &core::im::ImSession::messageSent, d,
        [this] { d->chatlogController->scrollToPresent(); });
    // Read back after the chat log is set, so the scroll state applies to this peer's messages.
    // The played gifts are given to the animation player before it receives the log, so it already
    // knows them when it sees the messages.
    if (zul && d->dataStorage) {
        const ImWidgetData stored = d->dataStorage->data(zul->userId());
        d->chatlogController->setScrolledToBottom(stored.scrolledToBottom);
        d->giftAnimationPlayer->setPlayedGiftMessageIds(stored.playedGiftMessageIds);
    }
    d->giftAnimationPlayer->setPeer(zul);
    d->giftAnimationPlayer->setChatlog(chatlog);
    // Connected last among the session's signals. The test skips a repeated signal after the
    // session has been reset.
    d->sessionConnections << connect(d->session.data(), &core::im::SessionInterface::closed, d, [this] {
        if (d->session)
            d->onSessionClosed();
    });
    // Sent once everything is bound, so a listener finds the new peer in place; the widget is
    // activated after that.
    emit opened();
    if (d->widget)
        d->widget->activate();
}

// Only asks the session to close. The unbinding happens in onSessionClosed(), which the session's
// closed signal starts.
void ImWidgetController::closeSession()
{
    if (d->session)
        d->session->close();
}

// The docking controller's widget, which is the one to place in a layout; imWidget() gives the
// conversation widget itself.
QWidget* ImWidgetController::widget() const
{
    return d->attachDetachController ? d->attachDetachController->widget() : nullptr;
}

QWidget* ImWidgetController::window() const
{
    return conversation::shownWindow(d->attachDetachController, d->widget);
}

ImWidget* ImWidgetController::imWidget() const
{
    return d->widget;
}

// Does nothing if the conversation is already detached or its widget is gone. The header is told
// afterwards, when the window has been separated.
void ImWidgetController::detach()
{
    if (!d->attachDetachController || d->attachDetachController->isDetached() || !d->widget)
        return;
    d->attachDetachController->detach();
    d->topPanel->setDetached(true);
}

bool ImWidgetController::isDetached() const
{
    return d->attachDetachController && d->attachDetachController->isDetached();
}

void ImWidgetController::showChat()
{
    if (d->widget)
        d->widget->showConversation(false);
}

void ImWidgetController::showProfile()
{
    if (d->widget && d->peerId())
        d->widget->showProfile(*d->peerId(), false);
}

void ImWidgetController::setMainInteractor(ImInteractor* interactor)
{
    d->mainInteractor = interactor;
    // Keeps the QObject side of the interface next to the pointer itself, for interactor() to
    // test. An implementation that is not a QObject gives null here and is treated as absent.
    d->mainInteractorObject = dynamic_cast<QObject*>(interactor);
}

std::optional<UserId> ImWidgetController::peerUserId() const
{
    return d->peerId();
}

CoachPopupAnchor ImWidgetController::addZulButtonAnchor() const
{
    // The header is destroyed with the widget, so without the widget an empty anchor is returned
    // and topPanel is not touched. The two anchors below follow the same rule.
    return d->widget ? d->topPanel->addZulButtonAnchor() : CoachPopupAnchor {};
}

CoachPopupAnchor ImWidgetController::profilePictureAnchor() const
{
    return d->widget ? d->topPanel->profilePictureAnchor() : CoachPopupAnchor {};
}

CoachPopupAnchor ImWidgetController::sendGiftButtonAnchor() const
{
    return d->widget ? d->topPanel->sendGiftButtonAnchor() : CoachPopupAnchor {};
}

} // namespace ui::im
