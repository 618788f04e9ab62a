/*
 * Keeps one room's admin state and turns admin actions into gateway requests. The actions do not
 * touch the mirrored settings or the admin, bounced and banned lists; those change when the
 * gateway's signals come in, are filtered by room and stored, and in many cases announced by a
 * signal of the console. The member and recent lists are different: they are kept locally, through
 * addMembers and removeMember. Promotion takes two steps, since the nickname must be resolved to a
 * user id first and remembered until the gateway confirms.
 */
#include "data/rooms/RoomAdminConsoleImpl.h"
#include "data/rooms/RoomAdminConsoleImpl_p.h"

#include "core/helpers/UserInfoQuery.h"
#include "domain/ServerGateway.h"
#include "duzi/base/Reply.h"

#include <QLoggingCategory>
#include <QTimer>

#include <algorithm>

Q_LOGGING_CATEGORY(lcAdminConsole, "data.rooms.adminconsole")

namespace brevont::data {

namespace {

constexpr size_t kMaxRecentMembers = 50;

// Merges a received list into the stored one; true when an entry was added or removed. Kept
// entries keep their stored nickname and level.
template <typename Entry> bool mergeAdminList(std::vector<Entry>& stored, const std::vector<Entry>& received)
{
    // With users 1, 2, 3 stored and 2, 3, 4 received, 1 is dropped, 2 and 3 are kept and 4 is
    // added, giving 2, 3, 4 and a result of true.
    const auto changes = domain::admin::listChanges(stored, received);
    std::vector<Entry> merged;
    merged.reserve(changes.size());
    // Collected apart so that new entries land behind the kept ones, wherever they stood in the
    // change list.
    std::vector<Entry> added;
    bool changed = false;
    // Same result as applying the change list entry by entry, without erasing from the middle.
    for (const auto& change : changes) {
        switch (change.change) {
        case domain::admin::ListChange::Kept:
            merged.push_back(change.entry);
            break;
        case domain::admin::ListChange::Removed:
            changed = true;
            break;
        case domain::admin::ListChange::Added:
            added.push_back(change.entry);
            changed = true;
            break;
        }
    }
    // An unchanged list is left as it was, and the caller then emits nothing.
    if (!changed)
        return false;
    merged.insert(merged.end(), added.begin(), added.end());
    stored = std::move(merged);
    return true;
}

// Gives the first entry with this id, or end() when there is none; callers must test for that
// before using the iterator.
template <typename Entry> auto findUser(std::vector<Entry>& list, domain::UserId userId)
{
    return std::find_if(list.begin(), list.end(), [userId](const Entry& e) { return e.userId == userId; });
}

} // namespace

RoomAdminConsoleImplPrivate::RoomAdminConsoleImplPrivate(RoomAdminConsoleImpl* q, domain::RoomId roomId,
    std::shared_ptr<domain::ServerGateway> gateway,
    std::shared_ptr<core::helpers::UserInfoQuery> userInfoQuery)
    : q(q)
    , gateway(std::move(gateway))
    , userInfoQuery(std::move(userInfoQuery))
    , roomId(roomId)
{
}

// This object is the receiver of each connection, so they end when it is destroyed. The gateway
// serves more than one room, which is why handlers test the room before they touch any state.
void RoomAdminConsoleImplPrivate::connectGateway()
{
    using G = domain::ServerGateway;
    G* g = gateway.get();
    connect(g, &G::restrictionsDataReceived, this,
        [this](const domain::RoomId& room, const std::optional<bool>& autoRestrict,
            const std::optional<bool>& webcamRestrict, const std::optional<bool>& textRestrict) {
            if (!isThisRoom(room))
                return;
            bool changed = false;
            // A value that is absent leaves its field alone. With false, false, true stored and
            // true, nothing, true received, only the first field changes, and one signal covers
            // all three.
            const auto store = [&changed](bool& field, const std::optional<bool>& value) {
                if (value && *value != field) {
                    field = *value;
                    changed = true;
                }
            };
            store(isAutoRestrictEnabled, autoRestrict);
            store(isWebcamRestrictEnabled, webcamRestrict);
            store(isTextRestrictEnabled, textRestrict);
            if (changed)
                emit q->changedRestrictions();
        });
    connect(g, &G::protectedModeDataReceived, this,
        [this](const domain::RoomId& room, const domain::RoomProtectedModeParams& params) {
            if (!isThisRoom(room) || params == protectedModeParams)
                return;
            protectedModeParams = params;
            emit q->protectedModeChanged();
        });
    connect(g, &G::adminsListReceived, this,
        [this](const domain::RoomId& room, const std::vector<domain::admin::AdminUserInfo>& users) {
            if (isThisRoom(room) && mergeAdminList(admins, users))
                emit q->changedAdmins();
        });
    connect(g, &G::bouncedUsersListReceived, this,
        [this](const domain::RoomId& room, const std::vector<domain::admin::UserInfo>& users) {
            if (isThisRoom(room) && mergeAdminList(bounced, users))
                emit q->changedBounced();
        });
    connect(g, &G::bannedUsersListReceived, this,
        [this](const domain::RoomId& room, const std::vector<domain::admin::UserInfo>& users) {
            if (isThisRoom(room) && mergeAdminList(banned, users))
                emit q->changedBanned();
        });
    // Stored without a signal, as are the permission flags for presentation mode and history
    // below; users of the console see the new value when they next call the getter.
    connect(g, &G::maxBanCountReceived, this, [this](const domain::RoomId& room, int count) {
        if (isThisRoom(room))
            maxBanCount = count;
    });
    connect(g, &G::isAllowedSuperAdminsToManageAdminsReceived, this,
        [this](const domain::RoomId& room, bool value) {
            if (!isThisRoom(room) || value == superAdminsAllowedToManageAdmins)
                return;
            superAdminsAllowedToManageAdmins = value;
            emit q->superAdminsAllowedToManageAdminsChanged();
        });
    connect(g, &G::isPresentationModeAllowedReceived, this, [this](const domain::RoomId& room, bool value) {
        if (isThisRoom(room))
            isPresentationModeAllowed = value;
    });
    connect(g, &G::isClearRoomHistoryAllowedReceived, this, [this](const domain::RoomId& room, bool value) {
        if (isThisRoom(room))
            isClearRoomHistoryAllowed = value;
    });
    connect(g, &G::isHistoryModeChangeAllowedReceived, this, [this](const domain::RoomId& room, bool value) {
        if (isThisRoom(room))
            isHistoryModeChangeAllowed = value;
    });
    connect(g, &G::isDeleteAllMessagesFromUserAllowedReceived, this,
        [this](const domain::RoomId& room, bool value) {
            if (isThisRoom(room))
                isDeleteAllMessagesFromUserAllowed = value;
        });
    // Announced even when the value is the same as before, unlike the restriction and protected
    // mode handlers.
    connect(g, &G::isRoomHistoryEnabledReceived, this, [this](const domain::RoomId& room, bool value) {
        if (!isThisRoom(room))
            return;
        isRoomHistoryEnabled = value;
        emit q->roomChatHistoryStateChanged();
    });
    connect(g, &G::micTimerDurationReceived, this, [this](const domain::RoomId& room, int seconds) {
        if (!isThisRoom(room))
            return;
        micTimerDuration = seconds;
        emit q->micTimerDurationUpdated();
    });
    connect(g, &G::addAdminSucceeded, this, [this](const domain::RoomId& room, domain::UserId userId) {
        if (isThisRoom(room))
            confirmPromotion(userId);
    });
    // The list is announced as changed even if the user was not in it.
    connect(g, &G::removeAdminSucceeded, this, [this](const domain::RoomId& room, domain::UserId userId) {
        if (!isThisRoom(room))
            return;
        admins.erase(std::remove_if(admins.begin(), admins.end(),
                         [userId](const domain::admin::AdminUserInfo& a) { return a.userId == userId; }),
            admins.end());
        emit q->changedAdmins();
    });
    // Levels in the admin list are 2 for a superadmin and 1 for a plain admin; the demotion below
    // sets the entry back to 1 and keeps it in the list.
    connect(
        g, &G::promoteToSuperAdminSucceeded, this, [this](const domain::RoomId& room, domain::UserId userId) {
            if (isThisRoom(room))
                setAdminLevel(userId, 2,
                    "Promoting to superadmin succeeded, but no such userId exists in admins list.");
        });
    connect(
        g, &G::demoteSuperAdminSucceeded, this, [this](const domain::RoomId& room, domain::UserId userId) {
            if (isThisRoom(room))
                setAdminLevel(userId, 1,
                    "Demoting from superadmin succeeded, but no such userId exists in admins list.");
        });
    // The signal carries no value, so the new one follows from which of the two signals arrived:
    // true here, false in the next handler.
    connect(g, &G::allowSuperAdminsToManageAdminsSucceeded, this, [this](const domain::RoomId& room) {
        if (!isThisRoom(room))
            return;
        superAdminsAllowedToManageAdmins = true;
        emit q->superAdminsAllowedToManageAdminsChanged();
    });
    connect(g, &G::disallowSuperAdminsToManageAdminsSucceeded, this, [this](const domain::RoomId& room) {
        if (!isThisRoom(room))
            return;
        superAdminsAllowedToManageAdmins = false;
        emit q->superAdminsAllowedToManageAdminsChanged();
    });
    connect(
        g, &G::adminManagementRequestFailed, this, [this](const domain::RoomId& room, const QString& error) {
            if (isThisRoom(room))
                emit q->makeAdminFailed(error);
        });
    // Success and failure both end the running state that clearRoomChatHistory began.
    connect(g, &G::roomChatHistoryCleared, this, [this](const domain::RoomId& room) {
        if (!isThisRoom(room))
            return;
        isClearingRoomChatHistory = false;
        emit q->roomChatHistoryCleared();
    });
    // Carries no room: every console's request is over.
    connect(g, &G::clearChatHistoryFailed, this, [this] {
        isClearingRoomChatHistory = false;
        emit q->clearRoomChatHistoryFailed();
    });
}

// Emits nothing; the callers announce the change once the list has its final form.
void RoomAdminConsoleImplPrivate::removeRecentEntry(domain::UserId userId)
{
    const auto it = findUser(recents, userId);
    if (it != recents.end())
        recents.erase(it);
}

// Moves a known user to the end instead of listing them twice, so the front is the one added
// longest ago. The argument must not refer to an entry of the recent list itself, because the
// first step may erase it.
void RoomAdminConsoleImplPrivate::appendRecent(const domain::admin::UserInfo& user)
{
    removeRecentEntry(user.userId);
    recents.push_back(user);
    // Each call adds at most one entry, so one removal restores the limit: the 51st entry pushes
    // out the first. removeRecent emits changedRecents itself, before the caller does so again.
    if (recents.size() > kMaxRecentMembers)
        q->removeRecent(recents.front().userId);
}

// The confirmation carries only the user id, so the nickname comes from what makeAdmin stored.
// Without it no entry is made and no signal is sent.
void RoomAdminConsoleImplPrivate::confirmPromotion(domain::UserId userId)
{
    const auto pending = pendingAdminNicknames.find(userId);
    if (pending == pendingAdminNicknames.end()) {
        qCWarning(lcAdminConsole) << "Weird, we don't know the nickname of this userId" << userId;
        return;
    }
    admins.push_back({ userId, pending->second, 1 });
    // Erased only after the nickname has been copied into the admin list, since the iterator is
    // invalid from here on.
    pendingAdminNicknames.erase(pending);
    emit q->changedAdmins();
    emit q->makeAdminSucceeded();
}

// Changes an entry that is already listed; an unknown user is logged and not added, because no
// nickname is at hand.
void RoomAdminConsoleImplPrivate::setAdminLevel(
    domain::UserId userId, qint32 level, const char* missingWarning)
{
    const auto it = findUser(admins, userId);
    if (it == admins.end()) {
        qCWarning(lcAdminConsole) << missingWarning;
        return;
    }
    it->level = level;
    emit q->changedAdmins();
}

RoomAdminConsoleImpl::RoomAdminConsoleImpl(domain::RoomId roomId,
    std::shared_ptr<domain::ServerGateway> gateway,
    std::shared_ptr<core::helpers::UserInfoQuery> userInfoQuery)
    : d(std::make_unique<RoomAdminConsoleImplPrivate>(
        this, roomId, std::move(gateway), std::move(userInfoQuery)))
{
    // Connected before the request goes out, so that no answer can arrive unheard. This also has
    // to wait until d is set, as the handlers may call back into the console.
    d->connectGateway();
    d->gateway->adminGetGroupInfo(d->roomId);
}

RoomAdminConsoleImpl::~RoomAdminConsoleImpl() = default;

// Only records the state for isPresentationModeActive and sends nothing; enabling or disabling the
// mode does not set it either.
void RoomAdminConsoleImpl::setPresentationModeActive(bool active)
{
    d->isPresentationModeActive = active;
}

// Each user goes into the recent list as well as the member list. Signals are sent per user, so
// listeners see each step; an empty argument sends none.
void RoomAdminConsoleImpl::addMembers(const QVector<domain::admin::UserInfo>& members)
{
    for (const auto& user : members) {
        d->members.push_back(user);
        d->appendRecent(user);
        emit changedMembers();
        emit changedRecents();
    }
}

void RoomAdminConsoleImpl::removeMember(domain::UserId userId)
{
    const auto it = findUser(d->members, userId);
    if (it == d->members.end())
        return;
    // Copied because the erase below invalidates the entry, and the recent list still needs it. A
    // user who leaves thus becomes the newest recent entry.
    const domain::admin::UserInfo user = *it;
    d->members.erase(it);
    d->appendRecent(user);
    emit changedMembers();
    emit changedRecents();
}

bool RoomAdminConsoleImpl::isAutoRestrictEnabled() const
{
    return d->isAutoRestrictEnabled;
}

bool RoomAdminConsoleImpl::isWebcamRestrictEnabled() const
{
    return d->isWebcamRestrictEnabled;
}

bool RoomAdminConsoleImpl::isTextRestrictEnabled() const
{
    return d->isTextRestrictEnabled;
}

domain::RoomProtectedModeParams RoomAdminConsoleImpl::protectedModeParams() const
{
    return d->protectedModeParams;
}

// Returns a copy, as the other list getters do, so a caller may keep or iterate over it while the
// console's own list changes.
std::vector<domain::admin::UserInfo> RoomAdminConsoleImpl::recents() const
{
    return d->recents;
}

std::vector<domain::admin::UserInfo> RoomAdminConsoleImpl::members() const
{
    return d->members;
}

std::vector<domain::admin::UserInfo> RoomAdminConsoleImpl::bounced() const
{
    return d->bounced;
}

std::vector<domain::admin::UserInfo> RoomAdminConsoleImpl::banned() const
{
    return d->banned;
}

std::vector<domain::admin::AdminUserInfo> RoomAdminConsoleImpl::admins() const
{
    return d->admins;
}

int RoomAdminConsoleImpl::maxBanCount() const
{
    return d->maxBanCount;
}

bool RoomAdminConsoleImpl::superAdminsAllowedToManageAdmins() const
{
    return d->superAdminsAllowedToManageAdmins;
}

// The stored value is not changed here. It follows when the gateway reports the restrictions, so
// the getter gives the old value until then.
void RoomAdminConsoleImpl::setAutoRestrictEnabled(bool enabled)
{
    if (enabled == d->isAutoRestrictEnabled)
        return;
    // The gateway puts the inverse on the wire: new members get the microphone when this is off.
    d->gateway->adminNewUserGetsMike(d->roomId, enabled);
}

// Sent even if the value equals the stored one, and so is the text restriction below; only the
// automatic restriction is compared first.
void RoomAdminConsoleImpl::setWebcamRestrictEnabled(bool enabled)
{
    d->gateway->adminRedDotVideoMode(d->roomId, enabled);
}

void RoomAdminConsoleImpl::setTextRestrictEnabled(bool enabled)
{
    d->gateway->adminRedDotTextMode(d->roomId, enabled);
}

int RoomAdminConsoleImpl::micTimerDuration() const
{
    return d->micTimerDuration;
}

// The getter keeps its old value until micTimerDurationReceived arrives for this room.
void RoomAdminConsoleImpl::setMicTimerDuration(int seconds)
{
    d->gateway->adminMicTimerDuration(d->roomId, seconds);
}

void RoomAdminConsoleImpl::setStaticMessage(const QString& text)
{
    d->gateway->groupStaticMessage(d->roomId, text);
}

// Parameters equal to the last ones received are not sent again.
void RoomAdminConsoleImpl::setProtectedMode(const domain::RoomProtectedModeParams& params)
{
    if (params == d->protectedModeParams)
        return;
    d->gateway->adminProtectedMode(d->roomId, params);
}

void RoomAdminConsoleImpl::takeMic(domain::UserId userId)
{
    d->gateway->groupVoiceRemoveMikeOwner(d->roomId, userId);
}

void RoomAdminConsoleImpl::disableNewMemberGetsMic()
{
    d->gateway->disableNewMemberGetsMike(d->roomId);
}

void RoomAdminConsoleImpl::giveMic(domain::UserId userId)
{
    d->gateway->groupVoiceNewMikeOwner(d->roomId, userId);
}

void RoomAdminConsoleImpl::enableNewMemberGetsMic()
{
    d->gateway->enableNewMemberGetsMike(d->roomId);
}

void RoomAdminConsoleImpl::muteUser(domain::UserId userId)
{
    d->gateway->groupVoiceAdminMuteRequest(d->roomId, userId);
}

// The bounce goes out first; the reason travels in a separate complaint, which is left out when
// the text is empty.
void RoomAdminConsoleImpl::bounce(domain::UserId userId, const QString& reason)
{
    d->gateway->groupBounceUID(d->roomId, userId);
    if (!reason.isEmpty())
        d->gateway->groupComplain(d->roomId, userId, reason);
}

void RoomAdminConsoleImpl::unbounce(domain::UserId userId)
{
    d->gateway->adminUnbounceMember(d->roomId, userId);
}

void RoomAdminConsoleImpl::banNickname(const QString& nickname)
{
    d->gateway->banNickname(d->roomId, nickname);
}

void RoomAdminConsoleImpl::unban(domain::UserId userId)
{
    d->gateway->adminUnbanMember(d->roomId, userId);
}

// Announces a change only if the user was listed. It is also the way appendRecent trims the list.
void RoomAdminConsoleImpl::removeRecent(domain::UserId userId)
{
    const auto it = findUser(d->recents, userId);
    if (it == d->recents.end())
        return;
    d->recents.erase(it);
    emit changedRecents();
}

// Runs in steps: look up the id, send addAdmin, then wait for addAdminSucceeded, which lists the
// admin and emits makeAdminSucceeded. A refusal by the gateway arrives as makeAdminFailed with its
// error text.
void RoomAdminConsoleImpl::makeAdmin(const QString& nickname)
{
    if (!d->userInfoQuery) {
        emit makeAdminFailed();
        return;
    }
    auto* reply = d->userInfoQuery->findUserIdByNickname(nickname);
    reply->subscribe(d.get(), [this, nickname](duzi::base::Reply<int>* answer) {
        // A lookup that ends without a value fails without an error text, and nothing is sent to
        // the gateway.
        if (!answer->hasValue()) {
            emit makeAdminFailed();
            return;
        }
        const int userId = answer->value();
        // Stored before the request, so that the nickname is there even if the confirmation comes
        // during the call.
        d->pendingAdminNicknames[userId] = nickname;
        d->gateway->addAdmin(d->roomId, userId);
    });
}

// The admin stays listed until removeAdminSucceeded arrives; promotion and demotion below wait for
// their confirmation in the same way.
void RoomAdminConsoleImpl::removeAdmin(domain::UserId userId)
{
    d->gateway->removeAdmin(d->roomId, userId);
}

void RoomAdminConsoleImpl::promoteToSuperAdmin(domain::UserId userId)
{
    d->gateway->promoteSuperadmin(d->roomId, userId);
}

void RoomAdminConsoleImpl::demoteSuperAdmin(domain::UserId userId)
{
    d->gateway->demoteSuperadmin(d->roomId, userId);
}

// The signal follows the request directly, without waiting for the server to confirm that the room
// is closed.
void RoomAdminConsoleImpl::closeRoom()
{
    d->gateway->adminCloseGroup(d->roomId);
    emit closeRoomRequested();
}

void RoomAdminConsoleImpl::cancelMicRequest(domain::UserId userId)
{
    d->gateway->groupVoiceAdminCancelMikeRequest(d->roomId, userId);
}

// The last argument is a code for the move, not a distance: this method and the three below use 0
// for plus one, 1 for minus one, 2 for plus ten and 3 for minus ten.
void RoomAdminConsoleImpl::moveMicRequestPlusOne(domain::UserId userId)
{
    d->gateway->updateWaitingListPosition(d->roomId, userId, 0);
}

void RoomAdminConsoleImpl::moveMicRequestMinusOne(domain::UserId userId)
{
    d->gateway->updateWaitingListPosition(d->roomId, userId, 1);
}

void RoomAdminConsoleImpl::moveMicRequestPlusTen(domain::UserId userId)
{
    d->gateway->updateWaitingListPosition(d->roomId, userId, 2);
}

void RoomAdminConsoleImpl::moveMicRequestMinusTen(domain::UserId userId)
{
    d->gateway->updateWaitingListPosition(d->roomId, userId, 3);
}

void RoomAdminConsoleImpl::removeAllHands()
{
    d->gateway->groupVoiceRemoveHands(d->roomId);
}

void RoomAdminConsoleImpl::deleteAllMessagesFromUser(domain::UserId userId)
{
    d->gateway->groupAdminDeleteAllMessagesFromUser(d->roomId, userId);
}

// isRoomHistoryEnabled changes only once the gateway reports the new state.
void RoomAdminConsoleImpl::setRoomHistoryEnabled(bool enabled)
{
    d->gateway->adminUpdateUseHistory(d->roomId, enabled);
}

void RoomAdminConsoleImpl::clearRoomChatHistory()
{
    // Set before the request, so that an answer arriving during the call is not overwritten and
    // the flag does not stay true.
    d->isClearingRoomChatHistory = true;
    d->gateway->adminClearHistory(d->roomId);
}

bool RoomAdminConsoleImpl::isHistoryModeChangeAllowed() const
{
    return d->isHistoryModeChangeAllowed;
}

bool RoomAdminConsoleImpl::isClearRoomHistoryAllowed() const
{
    return d->isClearRoomHistoryAllowed;
}

bool RoomAdminConsoleImpl::isDeleteAllMessagesFromUserAllowed() const
{
    return d->isDeleteAllMessagesFromUserAllowed;
}

bool RoomAdminConsoleImpl::isRoomHistoryEnabled() const
{
    return d->isRoomHistoryEnabled;
}

bool RoomAdminConsoleImpl::isClearingRoomChatHistory() const
{
    return d->isClearingRoomChatHistory;
}

// Emits the signal even when the list was already empty, unlike removeRecent.
void RoomAdminConsoleImpl::clearRecents()
{
    d->recents.clear();
    emit changedRecents();
}

void RoomAdminConsoleImpl::unbounceAll()
{
    // Works on a copy, because a gateway signal handled during the loop could change the stored
    // list and invalidate the iteration. Entries leave the stored list when an updated one is
    // received; unbanAll does the same.
    const auto users = d->bounced;
    for (const auto& user : users)
        unbounce(user.userId);
}

void RoomAdminConsoleImpl::unbanAll()
{
    const auto users = d->banned;
    for (const auto& user : users)
        unban(user.userId);
}

// The stored value changes when the gateway confirms, through separate signals for allowing and
// disallowing.
void RoomAdminConsoleImpl::setSuperAdminsAllowedToManageAdmins(bool allowed)
{
    d->gateway->setSuperAdminsCanManageAdmins(d->roomId, allowed);
}

bool RoomAdminConsoleImpl::isPresentationModeAllowed() const
{
    return d->isPresentationModeAllowed;
}

// Besides switching the mode, this clears the raised hands and stops new members from getting the
// microphone. No presenter is chosen here; that is left to setPresenter.
void RoomAdminConsoleImpl::enablePresentationMode()
{
    d->gateway->adminFeaturedContentMode(d->roomId, 1);
    d->gateway->groupVoiceRemoveHands(d->roomId);
    d->gateway->disableNewMemberGetsMike(d->roomId);
}

void RoomAdminConsoleImpl::disablePresentationMode()
{
    d->gateway->adminFeaturedContentMode(d->roomId, 0);
    // Sends 0 where setPresenter sends a user id, so the presenter chosen earlier does not remain
    // set. The calls after it clear the raised hands and let new members get the microphone again.
    d->gateway->adminFeaturedHostUID(d->roomId, 0);
    d->gateway->groupVoiceRemoveHands(d->roomId);
    d->gateway->enableNewMemberGetsMike(d->roomId);
}

// Names the presenter at once and gives them the microphone after the delay. A second call does
// not cancel the first timer, so each user passed in gets their own microphone request.
void RoomAdminConsoleImpl::setPresenter(domain::UserId userId)
{
    d->gateway->adminFeaturedHostUID(d->roomId, userId);
    // Owned by the console: nothing is sent once it is gone.
    QTimer::singleShot(d->presenterMicDelayMs, d.get(),
        [this, userId] { d->gateway->groupVoiceNewMikeOwner(d->roomId, userId); });
}

void RoomAdminConsoleImpl::setFeaturedContentMode2()
{
    d->gateway->adminFeaturedContentMode(d->roomId, 2);
}

// Changes the mode alone; unlike disablePresentationMode it leaves the presenter, the raised hands
// and the microphone rule as they are.
void RoomAdminConsoleImpl::resetFeaturedContentMode()
{
    d->gateway->adminFeaturedContentMode(d->roomId, 0);
}

bool RoomAdminConsoleImpl::isPresentationModeActive() const
{
    return d->isPresentationModeActive;
}

// Applies to later setPresenter calls; a timer that is already running keeps the delay it was
// started with.
void RoomAdminConsoleImpl::setPresenterMicDelay(int milliseconds)
{
    d->presenterMicDelayMs = milliseconds;
}

} // namespace brevont::data
