#include "data/gateway/BvlibGateway_p.h"

#include "ClientRequests.pb.h"
#include "ServerEvents.pb.h"

namespace brevont::data {

namespace {

int creationStatus(int resultCode)
{
    switch (resultCode) {
    case 0:
        return 0;
    case 5010:
    case 5020:
        return 1;
    case 2100:
    case 2200:
    case 2300:
    case 2400:
    case 2500:
    case 2600:
    case 2610:
    case 2700:
    case 2800:
    case 2900:
    case 3100:
    case 3200:
        return 2;
    case 6801:
        return 3;
    case 6802:
        return 4;
    default:
        return 5;
    }
}

int updateStatus(int resultCode)
{
    switch (resultCode) {
    case 1:
        return 0;
    case -5010:
    case -5011:
    case -5020:
        return 1;
    default:
        return 2;
    }
}

// The admin answers share their layout: result in 3, private id in 5, request id in 6,
// error text in 7.
template <typename M> bool succeeded(const M& m)
{
    return m.result() == 1;
}

template <typename M> std::optional<QString> errorOf(const M& m)
{
    if (m.has_error_text())
        return text(m.error_text());
    return std::nullopt;
}

template <typename M> uint requestIdOf(const M& m)
{
    return static_cast<uint>(m.request_id());
}

// The request ids are the caller's unsigned numbers carried in a signed wire field.
template <typename M> void setRequest(M& m, const QString& joinToken, uint requestId)
{
    m.set_join_token(utf8(joinToken));
    m.set_request_id(static_cast<qint32>(requestId));
}

} // namespace

void BvlibGateway::createPrivateGroup(domain::rooms::CreateRequest request)
{
    CliCreatePrivateGroup m;
    m.set_type(Cli_CreatePrivateGroup);
    m.set_name(utf8(request.name));
    if (request.lockword)
        m.set_lockword(utf8(*request.lockword));
    m.set_request_id(static_cast<qint32>(request.requestId));
    d->send(m);
}

void BvlibGateway::getPrivateGroupInfoList(const QStringList& joinTokens)
{
    CliGetPrivateGroupInfoList m;
    m.set_type(Cli_GetPrivateGroupInfoList);
    for (const QString& token : joinTokens)
        m.add_join_tokens(utf8(token));
    d->send(m);
}

void BvlibGateway::privateRoomAdminRegenerateToken(const QString& joinToken, uint requestId)
{
    CliPrivateRoomAdmin_RegenerateToken m;
    m.set_type(Cli_PrivateRoomAdmin_RegenerateToken);
    setRequest(m, joinToken, requestId);
    d->send(m);
}

void BvlibGateway::privateRoomAdminDeleteRoom(const QString& joinToken, uint requestId)
{
    CliPrivateRoomAdmin_DeleteRoom m;
    m.set_type(Cli_PrivateRoomAdmin_DeleteRoom);
    setRequest(m, joinToken, requestId);
    d->send(m);
}

void BvlibGateway::privateRoomAdminGetLockword(const QString& joinToken, uint requestId)
{
    CliPrivateRoomAdmin_GetLockword m;
    m.set_type(Cli_PrivateRoomAdmin_GetLockword);
    setRequest(m, joinToken, requestId);
    d->send(m);
}

void BvlibGateway::privateRoomAdminClearLockword(const QString& joinToken, uint requestId)
{
    CliPrivateRoomAdmin_ClearLockword m;
    m.set_type(Cli_PrivateRoomAdmin_ClearLockword);
    setRequest(m, joinToken, requestId);
    d->send(m);
}

void BvlibGateway::privateRoomAdminUpdate(
    const QString& joinToken, const QString& name, const QString& lockword, uint requestId)
{
    CliPrivateRoomAdmin_Update m;
    m.set_type(Cli_PrivateRoomAdmin_Update);
    m.set_join_token(utf8(joinToken));
    m.set_name(utf8(name));
    m.set_lockword(utf8(lockword)); // written also when empty
    m.set_request_id(static_cast<qint32>(requestId));
    d->send(m);
}

void BvlibGateway::privateRoomAdminClearHistory(const QString& joinToken, uint requestId)
{
    CliPrivateRoomAdmin_ClearHistory m;
    m.set_type(Cli_PrivateRoomAdmin_ClearHistory);
    setRequest(m, joinToken, requestId);
    d->send(m);
}

void BvlibGateway::Impl::onCreatePrivateGroupOut(const Payload& payload)
{
    SvrCreatePrivateGroupOut m;
    if (!parse(m, payload))
        return;
    domain::rooms::CreateResponse result;
    result.status = creationStatus(m.result_code());
    // Only the result code decides which texts count.
    if (m.result_code() == 0) {
        result.joinToken = text(m.join_token());
        result.privateId = m.private_id();
    } else {
        result.errorMessage = text(m.error_text());
    }
    emit owner->privateRoomCreationResult(result, requestIdOf(m));
}

void BvlibGateway::Impl::onPrivateRoomAdminRegenerateToken(const Payload& payload)
{
    SvrPrivateRoomAdmin_RegenerateToken m;
    if (!parse(m, payload))
        return;
    domain::rooms::RegenerateJoinTokenResponse result;
    result.success = succeeded(m);
    result.privateId = m.private_id();
    result.joinToken = text(m.join_token());
    result.errorMessage = errorOf(m);
    emit owner->privateRoomRegenerateTokenResult(result, requestIdOf(m));
}

void BvlibGateway::Impl::onPrivateRoomAdminDeleteRoom(const Payload& payload)
{
    SvrPrivateRoomAdmin_DeleteRoom m;
    if (!parse(m, payload))
        return;
    domain::rooms::DeleteRoomResponse result;
    result.success = succeeded(m);
    result.privateId = m.private_id();
    result.errorMessage = errorOf(m);
    emit owner->privateRoomDeleteResult(result, requestIdOf(m));
}

void BvlibGateway::Impl::onPrivateRoomAdminGetLockword(const Payload& payload)
{
    SvrPrivateRoomAdmin_GetLockword m;
    if (!parse(m, payload))
        return;
    domain::rooms::GetPasswordResponse result;
    result.success = succeeded(m);
    result.privateId = m.private_id();
    result.password = text(m.lockword());
    result.errorMessage = errorOf(m);
    emit owner->privateRoomGetPasswordResult(result, requestIdOf(m));
}

void BvlibGateway::Impl::onPrivateRoomAdminClearLockword(const Payload& payload)
{
    SvrPrivateRoomAdmin_ClearLockword m;
    if (!parse(m, payload))
        return;
    domain::rooms::ClearPasswordResponse result;
    result.success = succeeded(m);
    result.privateId = m.private_id();
    result.errorMessage = errorOf(m);
    emit owner->privateRoomClearPasswordResult(result, requestIdOf(m));
}

void BvlibGateway::Impl::onPrivateRoomAdminUpdate(const Payload& payload)
{
    SvrPrivateRoomAdmin_Update m;
    if (!parse(m, payload))
        return;
    domain::rooms::AdminUpdateResponse result;
    result.status = updateStatus(m.result_code());
    result.privateId = m.private_id();
    result.errorMessage = errorOf(m);
    emit owner->privateRoomAdminUpdateResult(result, requestIdOf(m));
}

void BvlibGateway::Impl::onGetPrivateGroupInfoListOut(const Payload& payload)
{
    SvrGetPrivateGroupInfoListOut m;
    if (!parse(m, payload))
        return;
    QVector<domain::rooms::RoomInfo> rooms;
    rooms.reserve(m.group_infos_size());
    for (const PrivateGroupInfo& info : m.group_infos()) {
        domain::rooms::RoomInfo room;
        room.name = text(info.group_name());
        room.privateId = info.private_id();
        room.joinToken = text(info.join_token());
        if (info.has_image_name())
            room.profilePictureName = text(info.image_name());
        if (info.has_member_count())
            room.memberCount = info.member_count();
        if (info.has_publisher_count())
            room.publisherCount = info.publisher_count();
        if (info.has_owner_nickname())
            room.ownerNickname = text(info.owner_nickname());
        if (info.has_owner_uid())
            room.ownerId = info.owner_uid();
        room.isLocked = info.locked();
        rooms.push_back(room);
    }
    emit owner->privateRoomInfoListResult(rooms);
}

void BvlibGateway::Impl::onPrivateRoomAdminClearHistory(const Payload& payload)
{
    SvrPrivateRoomAdmin_ClearHistory m;
    if (!parse(m, payload))
        return;
    domain::rooms::ClearRoomHistoryResponse result;
    result.success = succeeded(m);
    result.errorMessage = errorOf(m);
    emit owner->clearPrivateRoomRoomHistoryResult(result, requestIdOf(m));
}

} // namespace brevont::data
