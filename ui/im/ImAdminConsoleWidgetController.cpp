/*
 * Connects an admin-console session to its widget, header and detachable window. Widget signals go
 * to the session as commands, and session signals come back as appended or reloaded lines.
 * setSession binds a session, stores its connections in sessionConnections, fills the header and
 * log and emits opened; onSessionClosed undoes this and emits closed. The session may be absent at
 * any time between the two, so handlers check it before use. The private object is also the event
 * filter for the console widget and its detached container.
 */
#include "ui/im/ImAdminConsoleWidgetController.h"
#include "ui/im/ImAdminConsoleWidgetController_p.h"

#include "core/Core.h"
#include "core/IZul.h"
#include "core/im/SessionInterface.h"
#include "diduda/AttachDetachController.h"
#include "diduda/DefaultWindowContainer.h"
#include "domain/ProfilePictureRepositories.h"
#include "domain/settings/SettingsRepository.h"
#include "duzi/base/Reply.h"
#include "duzi/display/Pixmaps.h"
#include "duzi/utils/TextUtils.h"
#include "ui/helpers/Dpi.h"
#include "ui/helpers/StatusName.h"
#include "ui/im/DetachedImGeometry.h"
#include "ui/im/ImAdminConsoleWidget.h"
#include "ui/im/ImConversationShared.h"
#include "ui/im/ImWidgetTopPanel.h"

#include <QEvent>
#include <QTimer>

namespace ui::im {

namespace {

// Null while there is no core; callers check the result or pass it on to code that accepts null.
brevont::domain::SettingsRepository* consoleControllerSettings()
{
    auto* core = core::Core::instance();
    return core ? core->applicationSettingsRepository() : nullptr;
}

} // namespace

ImAdminConsoleWidgetControllerPrivate::ImAdminConsoleWidgetControllerPrivate(ImAdminConsoleWidgetController* owner)
    : q(owner)
{
}

// Watches two objects: the console widget for window activation and the detached container for
// being closed. It consumes nothing itself, so the events continue to their target.
bool ImAdminConsoleWidgetControllerPrivate::eventFilter(QObject* watched, QEvent* event)
{
    // The event type first: the widget's own destruction sends events here too, and reading the
    // guarded pointer then casts an object that is no longer a console widget.
    if ((event->type() == QEvent::WindowActivate || event->type() == QEvent::WindowDeactivate)
        && watched == widget.data()) {
        conversation::followWindowActivation(session, widget);
    } else if (attachDetach && watched == attachDetach->container() && event->type() == QEvent::Close) {
        conversation::closeSessionOnNextTurn(this);
    }
    return QObject::eventFilter(watched, event);
}

// Cuts the connections and drops the session before closed is emitted, so a listener finds the
// controller already unbound and can set another session at once.
void ImAdminConsoleWidgetControllerPrivate::onSessionClosed()
{
    for (const auto& connection : std::as_const(sessionConnections))
        QObject::disconnect(connection);
    sessionConnections.clear();
    session.reset();
    // Makes outstanding flair replies stale. A request made at 3 finds 4 here and its picture is
    // ignored, so it cannot land in the header of the next conversation.
    ++headerRequest;
    if (widget)
        widget->clear();
    emit q->closed();
}

// Rebuilds the log from the session's whole message list, so nothing is doubled when it runs
// again. The list goes in as one paragraph, whereas messages arriving later each start their own.
void ImAdminConsoleWidgetControllerPrivate::reloadLines()
{
    if (!widget || !session)
        return;
    widget->clear();
    widget->appendLines(session->messages());
}

void ImAdminConsoleWidgetControllerPrivate::updateHeader()
{
    const auto peer = session ? session->peer() : nullptr;
    if (!peer)
        return;
    topPanel->setDisplayName(peer->nickname());
    topPanel->setBigSpenderLevel(peer->bigSpenderTier().value());
    const int status = static_cast<int>(peer->status());
    const QString message = peer->roomName();
    // The room name serves as the status message; the plain name of the status stands in when
    // there is none.
    topPanel->setStatusMessage(status, message.isEmpty() ? helpers::statusName(status) : message);
    const int request = headerRequest;
    // There may be no icon to ask for. When there is one, the reply can come later, so the request
    // number is captured now and compared then.
    if (auto* flair = peer->flairIcon(helpers::dpiScaledSize(QSize(20, 20)))) {
        flair->subscribe(this, [this, request](duzi::base::Reply<QPixmap>* reply) {
            if (request == headerRequest && reply->hasValue())
                topPanel->setFlairPixmap(reply->value());
        });
    }
    topPanel->setAchievement(peer->achievement().value());
    topPanel->setGift(peer->gift());
}

void ImAdminConsoleWidgetControllerPrivate::updatePicture()
{
    const auto peer = session ? session->peer() : nullptr;
    auto* core = core::Core::instance();
    const auto pictures = core ? core->userProfilePictureRepository() : nullptr;
    if (!peer || !pictures)
        return;
    const auto picture
        = pictures->profilePicture(peer->userId(), peer->nickname(), helpers::dpiScaledSize(QSize(44, 44)));
    // A missing picture is passed on as a null pixmap and skips the circular crop.
    topPanel->setProfilePicture(picture.pixmap.isNull() ? QPixmap() : circularPixmap(picture.pixmap));
}

// The peer's nickname reduced to a displayable line, or the application's name while there is no
// peer.
QString ImAdminConsoleWidgetControllerPrivate::windowTitle() const
{
    const auto peer = session ? session->peer() : nullptr;
    return peer ? duzi::utils::displayedLine(peer->nickname()) : QStringLiteral("Brevont");
}

ImAdminConsoleWidgetController::ImAdminConsoleWidgetController()
    : d(new ImAdminConsoleWidgetControllerPrivate(this))
{
    // d is a plain pointer here, so this parent link is what deletes it along with the controller.
    d->setParent(this);
    d->topPanel = new ImWidgetTopPanel();
    d->topPanel->setButtonsEnabled(false);
    d->topPanel->setAddZulButtonVisible(false);
    d->topPanel->setCallButtonVisible(false);
    // The console puts the panel into its layout and thereby owns it; topPanel remains a plain
    // pointer to it.
    d->widget = new ImAdminConsoleWidget(d->topPanel);
    d->widget->setObjectName(QStringLiteral("ImAdminConsoleWidget"));
    d->widget->installEventFilter(d);
    connect(d->widget, &ImAdminConsoleWidget::sendCommandRequested, d, [this](const QString& text) {
        if (d->session)
            d->session->sendCommand(text);
    });
    connect(d->widget, &ImAdminConsoleWidget::clearTextLogButtonClicked, d, [this] {
        if (d->session)
            d->session->clearMessages();
    });
    connect(d->widget, &ImAdminConsoleWidget::keyUpPressed, d, [this] {
        if (!d->session)
            return;
        const QString command = d->session->previousCommand();
        // An empty answer from the history leaves whatever is typed in the command line as it is.
        if (!command.isEmpty() && d->widget)
            d->widget->setCommandText(command);
    });
    connect(d->widget, &ImAdminConsoleWidget::keyDownPressed, d, [this] {
        if (!d->session)
            return;
        const QString command = d->session->nextCommand();
        if (!command.isEmpty() && d->widget)
            d->widget->setCommandText(command);
    });
    d->attachDetach = new ImAdminConsoleWidgetControllerPrivate::Docking(d->widget, d);
    connect(d->attachDetach, &diduda::BaseAttachDetachController::detachedContainerCreated, d, [this] {
        QWidget* window = d->attachDetach->container();
        // Installed as soon as the container exists, because its Close event is how the filter
        // learns that the window was closed.
        window->installEventFilter(d);
        window->setObjectName(QStringLiteral("ImAdminConsole_DetachedWindow"));
        // The title is set here for a session that is already bound; setSession sets it for one
        // bound while the window is open.
        if (d->attachDetach->isDetached())
            window->setWindowTitle(d->windowTitle());
        restoreDetachedImGeometry(window, consoleControllerSettings());
    });
    auto* core = core::Core::instance();
    if (core && core->userProfilePictureRepository()) {
        connect(core->userProfilePictureRepository().get(),
            &brevont::domain::UserProfilePictureRepository::profilePictureChanged, d,
            [this](brevont::domain::UserId userId) {
                // Without a session peerUserId is nullopt, which equals no id, so the change is
                // ignored.
                if (peerUserId() == userId)
                    d->updatePicture();
            });
    }
    if (auto* settings = consoleControllerSettings()) {
        auto variant = [this, settings] { d->topPanel->setRoomButtonVariant(settings->multiWindowMode() ? 0 : 1); };
        connect(settings, &brevont::domain::SettingsRepository::currentUserSpecified, d, variant);
        connect(settings, &brevont::domain::SettingsRepository::multiWindowModeChanged, d, variant);
        // If the user is already known, the variant is applied now; otherwise the
        // currentUserSpecified signal brings it.
        if (settings->hasCurrentUser())
            variant();
    }
}

// The filters come off first, so that events raised while the objects are torn down no longer
// reach d. The docking object goes before the widget it works on, and widget is a guarded pointer,
// so deleting it does nothing if the console is already gone.
ImAdminConsoleWidgetController::~ImAdminConsoleWidgetController()
{
    if (d->attachDetach && d->attachDetach->container())
        d->attachDetach->container()->removeEventFilter(d);
    if (d->widget)
        d->widget->removeEventFilter(d);
    delete d->attachDetach;
    d->attachDetach = nullptr;
    delete d->widget.data();
}

QWidget* ImAdminConsoleWidgetController::widget() const
{
    return d->attachDetach ? d->attachDetach->widget() : nullptr;
}

QWidget* ImAdminConsoleWidgetController::window() const
{
    return conversation::shownWindow(d->attachDetach, d->widget);
}

ImAdminConsoleWidget* ImAdminConsoleWidgetController::consoleWidget() const
{
    return d->widget;
}

// Nullopt without a session or while the session has no peer, so callers need no check of their
// own before comparing.
std::optional<brevont::domain::UserId> ImAdminConsoleWidgetController::peerUserId() const
{
    const auto peer = d->session ? d->session->peer() : nullptr;
    if (!peer)
        return std::nullopt;
    return peer->userId();
}

// Binds a session; null is ignored and does not unbind the current one. The header, title and
// picture are filled before opened is emitted, so listeners find the console complete.
void ImAdminConsoleWidgetController::setSession(QSharedPointer<core::im::ImAdminConsoleSession> session)
{
    if (!session)
        return;
    conversation::replaceSession(*d, std::move(session));
    // Every connection made for a session goes into sessionConnections, since onSessionClosed cuts
    // exactly those. One left out would go on updating the console for an old peer.
    if (const auto peer = d->session->peer())
        d->sessionConnections << connect(peer.data(), &core::IZul::changed, d, [this] { d->updateHeader(); });
    if (d->attachDetach->isDetached() && d->attachDetach->container())
        d->attachDetach->container()->setWindowTitle(d->windowTitle());
    d->updateHeader();
    d->updatePicture();
    auto* bound = d->session.data();
    // Incoming and outgoing messages share this handler, so both appear in the log in the order in
    // which they are signalled.
    auto append = [this](const QString& text) {
        if (d->widget)
            d->widget->appendLines({ text });
    };
    d->sessionConnections << connect(bound, &core::im::ImAdminConsoleSession::addedIncomingTextMessage, d, append);
    d->sessionConnections << connect(bound, &core::im::ImAdminConsoleSession::addedOutgoingTextMessage, d, append);
    d->sessionConnections << connect(
        bound, &core::im::ImAdminConsoleSession::allMessagesRemoved, d, [this] { d->reloadLines(); });
    // onSessionClosed resets the session, so the check keeps a repeated signal from running the
    // clean-up and emitting closed twice.
    d->sessionConnections << connect(bound, &core::im::SessionInterface::closed, d, [this] {
        if (d->session)
            d->onSessionClosed();
    });
    // Shows the lines the session collected before it was bound; later ones arrive through the
    // connections above.
    d->reloadLines();
    emit opened();
}

// Asks the session to close and leaves the clean-up to the handler of its closed signal.
void ImAdminConsoleWidgetController::closeSession()
{
    if (d->session)
        d->session->close();
}

void ImAdminConsoleWidgetController::detach()
{
    if (!d->attachDetach || d->attachDetach->isDetached())
        return;
    d->attachDetach->detach();
    d->topPanel->setDetached(true);
}

void ImAdminConsoleWidgetController::attach()
{
    if (!d->attachDetach || !d->attachDetach->isDetached())
        return;
    // Taken off before attaching, so that a Close event sent to the container on the way is not
    // taken for the user closing the conversation.
    if (QWidget* container = d->attachDetach->container())
        container->removeEventFilter(d);
    d->attachDetach->attach();
    // The panel keeps its own detached state, so it is updated here and in detach to match the
    // docking.
    d->topPanel->setDetached(false);
}

bool ImAdminConsoleWidgetController::isDetached() const
{
    return d->attachDetach && d->attachDetach->isDetached();
}

} // namespace ui::im
