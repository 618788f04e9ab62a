/*
 * Keeps the invite window in step with the room and the contacts, and passes the chosen ids on to
 * the invitations repository. show() makes the window on demand; members leaving and changes among
 * the contacts lead through scheduleRefresh() to refreshCandidates(), which rebuilds the rows and
 * ends in updateButtons(). The ticks are kept by the window alone, so a rebuild reads them first
 * and puts them back. The window destroys itself on close, which is why the update methods check
 * the pointer.
 */
#include "ui/rooms/invite/RoomInviteWidgetController.h"
#include "ui/rooms/invite/RoomInviteWidgetController_p.h"

#include "core/BlockedUsers.h"
#include "core/Core.h"
#include "core/IZul.h"
#include "core/managers/ZulManager.h"
#include "core/rooms/IInfo.h"
#include "core/rooms/IMember.h"
#include "core/rooms/Info.h"
#include "core/rooms/Session.h"
#include "core/session/SessionController.h"
#include "diduda/WindowPlacement.h"
#include "domain/ProfilePictureRepositories.h"
#include "domain/rooms/RoomInvitesRepository.h"
#include "duzi/display/Pixmaps.h"
#include "ui/helpers/Dpi.h"
#include "ui/helpers/WindowFront.h"
#include "ui/rooms/invite/RoomInviteWidget.h"
#include "ui/widgets/InviteCodeWidgetController.h"
#include "ui/widgets/Room18PlusBadge.h"

#include <QSet>
#include <QTimer>

#include <algorithm>
#include <type_traits>

namespace ui::rooms {

namespace {

// The invite-code block of a room (as opposed to the user's own invitation link).
constexpr int kRoomInviteCodeKind = 1;
// Content rating of rooms for adults.
constexpr int kAdultRoomRating = 2;

// Statuses 0 and 3 count as absent and the rest as present. The candidate filter and the status
// signal share this test: a change from 1 to 2 leads to no refresh, one from 1 to 0 does.
bool isPresentStatus(int status)
{
    return status != 0 && status != 3;
}

// The rows share the contact manager's entries.
QSharedPointer<core::IZul> rowPointer(const QSharedPointer<core::IZul>& zul)
{
    return zul;
}

} // namespace

// Where the window is the receiver, the connection ends with it, so the next window does not
// double it. The session, the core and its managers may be absent; their connections are then left
// out.
void RoomInviteWidgetControllerPrivate::createInviteWindow()
{
    QWidget* inviteCodeWidget
        = session && !session->isTransientPrivateRoom() ? inviteCode->widget(nullptr) : nullptr;
    auto* widget = new RoomInviteWidget(inviteCodeWidget);
    window = widget;
    if (sessionController)
        connect(sessionController, &core::SessionController::connectionLost, widget, &QWidget::close);
    connect(
        widget, &RoomInviteWidget::invited, this, [this](const std::vector<qint32>& ids) { onInvited(ids); });
    connect(widget, &RoomInviteWidget::selectedUserIdsChanged, this, [this] { updateButtons(); });
    connect(widget, &RoomInviteWidget::addZulsRequested, q, &RoomInviteWidgetController::addZulsRequested);
    if (session) {
        connect(session.data(), &core::rooms::Session::membersJoined, widget,
            [this](const QVector<qint32>& ids) { onMembersJoined(ids); });
        connect(session.data(), &core::rooms::Session::memberExited, widget, [this] { scheduleRefresh(); });
    }
    auto* core = core::Core::instance();
    if (auto* zuls = core ? core->zulManager() : nullptr) {
        connect(zuls, &core::managers::ZulManager::buddyStatusChanged, widget,
            [this](int, auto oldStatus, auto newStatus) {
                // Only a change between present and absent decides anything.
                if (isPresentStatus(int(oldStatus)) != isPresentStatus(int(newStatus)))
                    scheduleRefresh();
            });
        connect(zuls, &core::managers::ZulManager::buddiesAdded, widget,
            [this, zuls](const QVector<brevont::domain::UserId>& ids) {
                for (const auto id : ids) {
                    if (const auto zul = zuls->findZul(id)) {
                        // The receiver here is this object, so the connection outlives the window;
                        // UniqueConnection keeps a contact added again, perhaps under a later
                        // window, from being connected twice.
                        connect(zul.get(), &core::IZul::roleChanged, this,
                            &RoomInviteWidgetControllerPrivate::scheduleRefresh, Qt::UniqueConnection);
                    }
                }
            });
        connect(zuls, &core::managers::ZulManager::buddyRemoved, widget, [this, zuls](int userId) {
            if (const auto zul = zuls->findZul(userId))
                disconnect(zul.get(), &core::IZul::roleChanged, this,
                    &RoomInviteWidgetControllerPrivate::scheduleRefresh);
            scheduleRefresh();
        });
    }
    if (const auto pictures = core ? core->roomProfilePictureRepository() : nullptr) {
        connect(pictures.get(), &brevont::domain::RoomProfilePictureRepository::profilePictureChanged, widget,
            [this](const brevont::domain::RoomId& roomId) {
                if (session && session->info() && roomId == session->info()->id())
                    updateRoomPicture();
            });
    }
}

// Gathers a burst of signals into one rebuild: the zero timer fires once control is back in the
// event loop, and calls made before that find the flag set. Thirty members leaving in one go cost
// one refresh.
void RoomInviteWidgetControllerPrivate::scheduleRefresh()
{
    if (refreshPending)
        return;
    refreshPending = true;
    QTimer::singleShot(0, this, [this] {
        refreshCandidates();
        refreshPending = false;
    });
}

void RoomInviteWidgetControllerPrivate::refreshCandidates()
{
    RoomInviteWidget* widget = window;
    if (!widget)
        return;
    // Read before clearUsers(), which takes the ticks away with the rows. A ticked contact who is
    // no longer a candidate gets no row and so loses the tick.
    const QVector<int> selected = widget->selectedUserIds();
    auto* core = core::Core::instance();
    auto* zuls = core ? core->zulManager() : nullptr;
    auto* blocked = core ? core->blockedUsers() : nullptr;
    QSet<int> memberIds;
    if (session) {
        for (const auto& member : session->members()) {
            if (member)
                memberIds.insert(member->uid());
        }
    }
    using ZulPointer = std::decay_t<decltype(zuls->users().front())>;
    std::vector<ZulPointer> found;
    if (zuls) {
        for (const auto& zul : zuls->users()) {
            if (!zul || !zul->isZul() || !zul->isRegularUser() || !isPresentStatus(int(zul->status())))
                continue;
            if ((blocked && blocked->isBlocked(zul->userId())) || memberIds.contains(zul->userId()))
                continue;
            found.push_back(zul);
        }
    }
    // Sorts without regard to case; the stable sort keeps contacts with equal nicknames in the
    // manager's order.
    std::stable_sort(found.begin(), found.end(),
        [](const auto& a, const auto& b) { return a->nickname().toLower() < b->nickname().toLower(); });
    std::vector<QSharedPointer<core::IZul>> candidates;
    candidates.reserve(found.size());
    for (const auto& zul : found)
        candidates.push_back(rowPointer(zul));
    // The order matters: setUsers() only inserts, the selection needs rows to land on, and
    // updateButtons() counts the restored ticks.
    widget->clearUsers();
    widget->setUsers(std::move(candidates));
    widget->setSelectedUserIds(selected);
    updateButtons();
}

// With 3 invitations left, 2 ticks allow both Invite and further ticks, 3 ticks lock the unticked
// rows, and 4 ticks, possible once the remaining number has dropped, also disable Invite until one
// is removed. Without a repository the number is 0, so Invite stays disabled and unticked rows are
// locked.
void RoomInviteWidgetControllerPrivate::updateButtons()
{
    RoomInviteWidget* widget = window;
    if (!widget)
        return;
    const int selected = widget->selectedUserIds().size();
    const int available = invitesRepository ? invitesRepository->remainingInvites() : 0;
    // More ticked than may be sent would drop some silently: Invite waits until they fit.
    widget->setInviteEnabled(selected > 0 && selected <= available);
    widget->setUncheckedUsersEnabled(selected < available);
    widget->setEmpty(widget->userIds().isEmpty());
}

void RoomInviteWidgetControllerPrivate::updateRoomPicture()
{
    RoomInviteWidget* widget = window;
    const auto info = session ? session->info() : nullptr;
    auto* core = core::Core::instance();
    const auto pictures = core ? core->roomProfilePictureRepository() : nullptr;
    if (!widget || !info || !pictures)
        return;
    QPixmap picture = squareMaskedPixmap(
        pictures->profilePicture(info->id(), helpers::dpiScaledSize(QSize(35, 35))).pixmap);
    if (info->rating() == kAdultRoomRating && !picture.isNull())
        widgets::paintRoom18PlusBadge(&picture, helpers::dpiScaledRectF(QRectF(0, 0, 28, 28)));
    widget->setRoomPicture(picture);
}

// Takes out only the joiners who were ticked, so they stop counting against the remaining
// invitations; the other rows and ticks stay as they are. A joiner without a tick goes at the next
// refresh, which leaves members out.
void RoomInviteWidgetControllerPrivate::onMembersJoined(const QVector<qint32>& userIds)
{
    RoomInviteWidget* widget = window;
    if (!widget)
        return;
    const QVector<int> selected = widget->selectedUserIds();
    for (const qint32 id : userIds) {
        if (selected.contains(id))
            widget->removeUser(id);
    }
    updateButtons();
}

void RoomInviteWidgetControllerPrivate::onInvited(const std::vector<qint32>& userIds)
{
    if (!invitesRepository || !session || !session->info())
        return;
    invitesRepository->inviteUsers(session->info()->id(), userIds, inviteCode->link());
}

RoomInviteWidgetController::RoomInviteWidgetController(const QSharedPointer<core::rooms::Session>& session,
    core::SessionController* sessionController,
    std::shared_ptr<brevont::domain::RoomInvitesRepository> invitesRepository)
    : d(std::make_unique<RoomInviteWidgetControllerPrivate>(this))
{
    d->session = session;
    d->sessionController = sessionController;
    d->invitesRepository = std::move(invitesRepository);
    d->inviteCode = new widgets::InviteCodeWidgetController(this, kRoomInviteCodeKind);
    if (session && session->info())
        d->inviteCode->setRoomId(session->info()->id());
}

// Deleting the window before d goes also ends the connections whose lambdas use d. A window
// already closed and destroyed is a null pointer here, which delete accepts.
RoomInviteWidgetController::~RoomInviteWidgetController()
{
    // The window is a top level of its own; it goes with its room.
    delete d->window.data();
}

void RoomInviteWidgetController::setRoomWidget(QWidget* room)
{
    d->roomWidget = room;
}

// Placing happens only for a new window, so one that is already open stays where the user moved
// it. The list is filled directly and not through the timer, so the window comes to the front with
// its rows in place.
void RoomInviteWidgetController::show()
{
    if (!d->window) {
        d->createInviteWindow();
        diduda::placeOnOwner(d->window, d->roomWidget);
    }
    const auto info = d->session ? d->session->info() : nullptr;
    d->window->setRoomName(info ? info->name() : QString());
    d->updateRoomPicture();
    d->refreshCandidates();
    helpers::bringWindowToFront(d->window);
}

void RoomInviteWidgetController::closeWindow()
{
    if (d->window)
        d->window->close();
}

RoomInviteWidget* RoomInviteWidgetController::window() const
{
    return d->window;
}

} // namespace ui::rooms
