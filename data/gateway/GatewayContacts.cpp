#include "data/gateway/BvlibGateway_p.h"

#include "ClientRequests.pb.h"
#include "ServerEvents.pb.h"

#include <QDateTime>

namespace brevont::data {

namespace {

// Service accounts that are never listed as contacts or watched.
constexpr domain::UserId kSystemUserId = 11;

// The client platform of a contact: the inverse of the start-up request's client types.
int platformOf(int clientType)
{
    switch (clientType) {
    case 43:
        return 0;
    case 44:
        return 1;
    case 2:
        return 2;
    case 42:
        return 3;
    case 41:
        return 4;
    default:
        return 5;
    }
}

// The requests that name one other user.
template <typename Request> Request targetRequest(CliMsgType type, domain::UserId userId)
{
    Request m;
    m.set_type(type);
    m.set_target_uid(userId);
    return m;
}

} // namespace

void BvlibGateway::searchForUser(const QString& searchText)
{
    CliSearchForUser m;
    m.set_type(Cli_SearchForUser);
    m.set_nickname(utf8(searchText));
    d->send(m);
}

void BvlibGateway::getMultiUsersGeneralInfo(const std::vector<domain::UserId>& userIds)
{
    CliGetMultiUsersGeneralInfo m;
    m.set_type(Cli_GetMultiUsersGeneralInfo);
    for (domain::UserId id : userIds)
        m.add_uids(id);
    d->send(m);
}

void BvlibGateway::privacyCheck(domain::UserId userId)
{
    d->send(targetRequest<CliPrivacyCheck>(Cli_PrivacyCheck, userId));
}

void BvlibGateway::addBuddyByInviteCode(const QString& inviteCode)
{
    CliAddBuddyByInviteCode m;
    m.set_type(Cli_AddBuddyByInviteCode);
    m.set_invite_code(utf8(inviteCode));
    d->send(m);
}

void BvlibGateway::watchUID(domain::UserId userId)
{
    d->send(targetRequest<CliWatchUID>(Cli_WatchUID, userId));
}

void BvlibGateway::forgetUID(domain::UserId userId)
{
    d->send(targetRequest<CliForgetUID>(Cli_ForgetUID, userId));
}

void BvlibGateway::adminBlockUID(domain::UserId userId)
{
    d->send(targetRequest<CliAdminBlockUID>(Cli_AdminBlockUID, userId));
}

void BvlibGateway::removeBlock(domain::UserId userId)
{
    d->send(targetRequest<CliRemoveBlock>(Cli_RemoveBlock, userId));
}

void BvlibGateway::Impl::onBuddyList(const Payload& payload)
{
    SvrBuddyList m;
    if (!parse(m, payload))
        return;
    std::vector<std::pair<domain::UserId, QString>> zuls;
    zuls.reserve(size_t(m.buddies_size()));
    for (const SvrBuddy& buddy : m.buddies()) {
        if (buddy.uid() == kSystemUserId || buddy.uid() == -1)
            continue;
        zuls.emplace_back(buddy.uid(), text(buddy.nickname()));
    }
    emit owner->zulsAdded(zuls);
}

void BvlibGateway::Impl::onSearchForUID(const Payload& payload)
{
    SvrSearchForUID m;
    if (!parse(m, payload))
        return;
    std::vector<std::tuple<QString, domain::UserId, domain::UserOnlineStatus>> result;
    result.reserve(size_t(m.results_size()));
    for (const SvrSearchForUIDResponse& entry : m.results())
        result.emplace_back(
            text(entry.nickname()).toLower(), entry.uid(), otherUsersStatus(entry.uid(), int(entry.state())));
    emit owner->searchForUsersResultReceived(result);
}

void BvlibGateway::Impl::onUIDStateChange(const Payload& payload)
{
    SvrUIDStateChange m;
    if (!parse(m, payload))
        return;
    if (m.uid() == kSystemUserId)
        return;
    domain::ZulOnlineState state;
    state.userId = m.uid();
    state.status = otherUsersStatus(m.uid(), int(m.state()));
    state.statusText = text(m.display_name());
    if (state.statusText == QLatin1String("n/a"))
        state.statusText.clear();
    if (m.has_group_id() && m.group_id() > 0) {
        state.room = domain::RoomId::fromGroupId(m.group_id());
        for (const SvrBroadcastGroupInfo& group : m.broadcast_groups()) {
            if (group.group_id() == m.group_id())
                state.room.setTableId(group.table_id());
        }
    }
    state.platform = platformOf(m.user_kind());
    state.achievementLevel = m.achievement_level();
    state.level = m.gift_id() > memberValueThreshold ? m.gift_id() : 0;
    state.color = QColor(text(m.name_color()));
    if (m.date() != 0)
        state.since = QDateTime::fromSecsSinceEpoch(m.date(), Qt::LocalTime).date();
    if (!(m.has_picture_hidden() && m.picture_hidden()))
        state.detailText = text(m.picture_name());
    state.royalStatus = m.big_spender_tier();
    if (m.flair_icons_size() > 0)
        state.iconName = text(m.flair_icons(0).icon_name());
    state.subscriptionTier = int(toSubscriptionLevel(int(m.service_tier()), text(m.service_tier_name())));
    emit owner->zulOnlineStateChanged(state);
}

void BvlibGateway::Impl::onCrownLevelChange(const Payload& payload)
{
    SvrCrownLevelChange m;
    if (!parse(m, payload))
        return;
    const int achievement = m.achievement_level();
    const int gift = m.gift_id() == achievement ? 0 : m.gift_id();
    emit owner->achievementLevelChanged(m.uid(), domain::Achievement(achievement), domain::Gift(gift));
}

void BvlibGateway::Impl::onBlockUIDStatus(const Payload& payload)
{
    SvrBlockUIDStatus m;
    if (!parse(m, payload))
        return;
    if (!m.has_uid() || !m.has_status()) {
        qCWarning(lcGateway) << "Block UID status message don't contain UID or Status";
        return;
    }
    if (m.has_message())
        qCDebug(lcGateway).noquote() << "blocked UID(" << m.uid() << ") state(" << m.status()
                           << ") message:" << text(m.message());
    if (m.status() == 1)
        emit owner->userBlocked(m.uid());
    else if (m.status() == 0)
        emit owner->userUnblocked(m.uid());
}

void BvlibGateway::Impl::onForgetUID(const Payload& payload)
{
    SvrForgetUID m;
    if (!parse(m, payload))
        return;
    emit owner->zulRemoved(m.uid());
}

void BvlibGateway::Impl::onListBlockedUIDs(const Payload& payload)
{
    SvrListBlockedUIDs m;
    if (!parse(m, payload))
        return;
    std::vector<std::pair<domain::UserId, QString>> users;
    for (const SvrListBlockedUIDsResponse& entry : m.blocked_users()) {
        if (!entry.has_uid() || !entry.has_nickname()) {
            qCWarning(lcGateway) << "Item from incoming of blocked list don't contain UID or Nickname.";
            continue;
        }
        users.emplace_back(entry.uid(), text(entry.nickname()));
    }
    if (!users.empty())
        emit owner->blockedUsersListReceived(users);
}

void BvlibGateway::Impl::onFlairIconUpdate(const Payload& payload)
{
    SvrFlairIconUpdate m;
    if (!parse(m, payload))
        return;
    if (m.flair_icons_size() > 0)
        emit owner->userFlairIconChanged(m.uid(), text(m.flair_icons(0).icon_name()));
}

void BvlibGateway::Impl::onMultiUsersGeneralInfo(const Payload& payload)
{
    SvrMultiUsersGeneralInfo m;
    if (!parse(m, payload))
        return;
    std::vector<domain::UserGeneralInfo> infos;
    infos.reserve(size_t(m.users_size()));
    for (const SvrUserGeneralInfo& user : m.users()) {
        domain::UserGeneralInfo info;
        info.userId = user.uid();
        info.nickname = text(user.nickname());
        info.onlineStatus = onlineStatusFromWebCode(user.status_code());
        info.value3 = user.achievement_level();
        info.color = QColor(text(user.name_color()));
        if (user.flair_icons_size() > 0)
            info.iconName = text(user.flair_icons(0).icon_name());
        if (!(user.has_picture_hidden() && user.picture_hidden()))
            info.detailText = text(user.picture_name());
        info.value12 = user.big_spender_tier();
        infos.push_back(std::move(info));
    }
    emit owner->multiUsersGeneralInfoReceived(infos);
}

void BvlibGateway::Impl::onPrivacyCheckOut(const Payload& payload)
{
    SvrPrivacyCheckOut m;
    if (!parse(m, payload))
        return;
    emit owner->privacyCheckResultReceived(m.uid(), m.privacy_enabled());
}

void BvlibGateway::Impl::onAddBuddyByInviteCodeOut(const Payload& payload)
{
    // The contact itself arrives with the contact-list events; this answer carries nothing used.
    SvrAddBuddyByInviteCodeOut m;
    parse(m, payload);
}

void BvlibGateway::Impl::onBigSpenderLevelChange(const Payload& payload)
{
    SvrBigSpenderLevelChange m;
    if (!parse(m, payload))
        return;
    domain::MemberBigSpenderTierChangedData data;
    data.userId = m.uid();
    data.tier = m.big_spender_tier();
    emit owner->memberBigSpenderTierChangedReceived(data);
}

} // namespace brevont::data
