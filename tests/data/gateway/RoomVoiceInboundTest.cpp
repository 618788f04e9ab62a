// Room voice events: voice-server addresses, the microphone queue, speaking rights, mute states
// and camera publishing.

#include "tests/data/gateway/GatewayHarness.h"

#include "ServerEvents.pb.h"

#include <gtest/gtest.h>

#include <QStringList>

#include <optional>
#include <string>
#include <type_traits>

using namespace gatewaytest;
using namespace brevont::domain;

namespace {

QString roomText(const RoomId& r)
{
    QStringList parts;
    if (r.hasTableId())
        parts << QStringLiteral("t%1").arg(r.tableId());
    if (r.hasGroupId())
        parts << QStringLiteral("g%1").arg(r.groupId());
    if (r.hasPrivateId())
        parts << QStringLiteral("p%1").arg(r.privateId());
    return parts.isEmpty() ? QStringLiteral("none") : parts.join(QLatin1Char('+'));
}

QString flag(bool b)
{
    return b ? QStringLiteral("true") : QStringLiteral("false");
}

// The record of one emission, member by member.
QString describe(const Emission& e)
{
    const QVariant& v = e.args.value(0);
    const int type = v.userType();
    QStringList m;
    if (type == qMetaTypeId<AudioConnectIpAndPortData>()) {
        const auto d = v.value<AudioConnectIpAndPortData>();
        m << roomText(d.roomId) << d.ip << QString::number(d.port);
    } else if (type == qMetaTypeId<AudioReconnectIpAndPortData>()) {
        const auto d = v.value<AudioReconnectIpAndPortData>();
        m << roomText(d.roomId) << d.ip << QString::number(d.port);
    } else if (type == qMetaTypeId<MemberMicRequestData>()) {
        const auto d = v.value<MemberMicRequestData>();
        m << roomText(d.roomId) << QString::number(d.userId) << QString::number(d.queueValue);
    } else if (type == qMetaTypeId<MemberMicRequestCancelData>()) {
        const auto d = v.value<MemberMicRequestCancelData>();
        m << roomText(d.roomId) << QString::number(d.userId);
    } else if (type == qMetaTypeId<RoomMemberUnrestrictData>()) {
        const auto d = v.value<RoomMemberUnrestrictData>();
        m << roomText(d.roomId) << QString::number(d.userId);
    } else if (type == qMetaTypeId<RoomMemberRestrictData>()) {
        const auto d = v.value<RoomMemberRestrictData>();
        m << roomText(d.roomId) << QString::number(d.userId);
    } else if (type == qMetaTypeId<RoomMassRestrictData>()) {
        const auto d = v.value<RoomMassRestrictData>();
        m << roomText(d.roomId) << QString::number(d.exceptUserId) << flag(d.restricted);
    } else if (type == qMetaTypeId<AdminMuteMicRequestData>()) {
        const auto d = v.value<AdminMuteMicRequestData>();
        m << roomText(d.roomId) << d.text;
    } else if (type == qMetaTypeId<MemberMuteStateChangedData>()) {
        const auto d = v.value<MemberMuteStateChangedData>();
        m << roomText(d.roomId) << QString::number(d.userId) << flag(d.muted);
    } else if (type == qMetaTypeId<RoomPublisherChangedData>()) {
        const auto d = v.value<RoomPublisherChangedData>();
        m << roomText(d.roomId) << QString::number(d.userId) << flag(d.isPublishing) << flag(d.flag7);
    } else {
        m << QStringLiteral("unexpected argument");
    }
    return QString::fromLatin1(e.signal) + QLatin1Char('(') + m.join(QLatin1Char(',')) + QLatin1Char(')');
}

InboundRow row(const char* label, int type, std::string bytes, const char* signal, const char* description)
{
    InboundRow r;
    r.label = QString::fromLatin1(label);
    r.type = type;
    r.bytes = std::move(bytes);
    if (signal) {
        r.expected = { QByteArray(signal) };
        const QString want = QString::fromUtf8(description);
        r.check = [want](const QVector<Emission>& e) {
            EXPECT_EQ(describe(e[0]).toStdString(), want.toStdString());
        };
    }
    return r;
}

// An event that may lack required fields, as a faulty server could send it.
template <typename M> std::string incompleteEventBytes(M message, SvrMsgType type)
{
    message.set_type(type);
    return message.SerializePartialAsString();
}

// The two address events share their field layout.
template <typename M> std::string address(SvrMsgType type, std::optional<int> port)
{
    M m;
    m.set_group_id(1234);
    m.set_endpoint_host("10.0.0.7");
    if (port)
        m.set_endpoint_port(*port);
    return eventBytes(m, type);
}

// The events that carry a room and a user, in whichever order of fields.
template <typename M> std::string roomAndUser(SvrMsgType type, int field2, int field3)
{
    M m;
    if constexpr (std::is_same_v<M,
                      SvrGroupVoiceMikeRequest> || std::is_same_v<M, SvrGroupVoiceCancelMikeRequest>) {
        m.set_uid(field2);
        m.set_group_id(field3);
    } else {
        m.set_group_id(field2);
        m.set_uid(field3);
    }
    return eventBytes(m, type);
}

std::string micRequest(std::optional<qint64> stamp)
{
    SvrGroupVoiceMikeRequest m;
    m.set_uid(7);
    m.set_group_id(9);
    if (stamp)
        m.set_mike_request_stamp(*stamp);
    return eventBytes(m, Svr_GroupVoiceMikeRequest);
}

std::string newMembersGetMike(std::optional<int> getsMike)
{
    SvrGroupNewMembersGetsMike m;
    m.set_group_id(1234);
    m.set_uid(66);
    if (getsMike)
        m.set_gets_mike(*getsMike);
    return eventBytes(m, Svr_GroupNewMembersGetsMike);
}

std::string muteState(bool withMuted, bool muted)
{
    SvrGroupMuteStateChangeOut m;
    m.set_group_id(1234);
    m.set_uid(5);
    if (withMuted)
        m.set_muted(muted);
    return incompleteEventBytes(m, Svr_GroupMuteStateChangeOut);
}

std::string publisher(bool publishing, std::optional<bool> field7)
{
    SvrGroupPublisherChanged m;
    m.set_group_id(1234);
    m.set_uid(8);
    m.set_publishing(publishing);
    if (field7)
        m.set_publishes_h264(*field7);
    return eventBytes(m, Svr_GroupPublisherChanged);
}

std::vector<InboundRow> roomVoiceRows()
{
    SvrGroupVoiceAdminMuteRequestOut muteRequest;
    muteRequest.set_group_id(1234);
    muteRequest.set_admin_nickname("Z\xC3\xBCrich admin");
    SvrGroupVoiceAdminMuteRequestOut bareMuteRequest;
    return {
        row("voice address", Svr_GroupVoiceIpPort, address<SvrGroupVoiceIpPort>(Svr_GroupVoiceIpPort, 5060),
            "audioConnectIpAndPortReceived", "audioConnectIpAndPortReceived(g1234,10.0.0.7,5060)"),
        row("voice address without a port", Svr_GroupVoiceIpPort,
            address<SvrGroupVoiceIpPort>(Svr_GroupVoiceIpPort, std::nullopt), "audioConnectIpAndPortReceived",
            "audioConnectIpAndPortReceived(g1234,10.0.0.7,0)"),
        row("voice moved", Svr_MoveGroupToNewGvs, address<SvrMoveGroupToNewGvs>(Svr_MoveGroupToNewGvs, 6000),
            "audioReconnectIpAndPortReceived", "audioReconnectIpAndPortReceived(g1234,10.0.0.7,6000)"),

        // The microphone-request events carry the user first; the others the room first.
        row("microphone request: user in field 2, room in field 3", Svr_GroupVoiceMikeRequest,
            micRequest(5000000000LL), "memberMicRequestReceived",
            "memberMicRequestReceived(g9,7,5000000000)"),
        row("microphone request without a queue value", Svr_GroupVoiceMikeRequest, micRequest(std::nullopt),
            "memberMicRequestReceived", "memberMicRequestReceived(g9,7,0)"),
        row("microphone request withdrawn", Svr_GroupVoiceCancelMikeRequest,
            roomAndUser<SvrGroupVoiceCancelMikeRequest>(Svr_GroupVoiceCancelMikeRequest, 7, 9),
            "memberMicRequestCancelReceived", "memberMicRequestCancelReceived(g9,7)"),
        row("microphone given: room in field 2, user in field 3", Svr_GroupVoiceNewMikeOwner,
            roomAndUser<SvrGroupVoiceNewMikeOwner>(Svr_GroupVoiceNewMikeOwner, 7, 9),
            "memberUnrestrictReceived", "memberUnrestrictReceived(g7,9)"),
        row("microphone taken", Svr_GroupVoiceRemoveMikeOwner,
            roomAndUser<SvrGroupVoiceRemoveMikeOwner>(Svr_GroupVoiceRemoveMikeOwner, 7, 9),
            "memberRestrictReceived", "memberRestrictReceived(g7,9)"),

        row("new members get the microphone", Svr_GroupNewMembersGetsMike, newMembersGetMike(1),
            "massRestrictReceived", "massRestrictReceived(g1234,66,false)"),
        row("new members stay silent", Svr_GroupNewMembersGetsMike, newMembersGetMike(0),
            "massRestrictReceived", "massRestrictReceived(g1234,66,true)"),
        row("new-members setting without field 4 restricts", Svr_GroupNewMembersGetsMike,
            newMembersGetMike(std::nullopt), "massRestrictReceived", "massRestrictReceived(g1234,66,true)"),

        row("admin asks to mute", Svr_GroupVoiceAdminMuteRequestOut,
            eventBytes(muteRequest, Svr_GroupVoiceAdminMuteRequestOut), "adminMuteMicRequestReceived",
            "adminMuteMicRequestReceived(g1234,Z\xC3\xBCrich admin)"),
        row("admin mute request without fields", Svr_GroupVoiceAdminMuteRequestOut,
            eventBytes(bareMuteRequest, Svr_GroupVoiceAdminMuteRequestOut), "adminMuteMicRequestReceived",
            "adminMuteMicRequestReceived(g0,)"),

        row("member muted", Svr_GroupMuteStateChangeOut, muteState(true, true),
            "memberMuteStateChangedReceived", "memberMuteStateChangedReceived(g1234,5,true)"),
        row("member unmuted", Svr_GroupMuteStateChangeOut, muteState(true, false),
            "memberMuteStateChangedReceived", "memberMuteStateChangedReceived(g1234,5,false)"),
        row("mute state without the state", Svr_GroupMuteStateChangeOut, muteState(false, false), nullptr,
            nullptr),

        row("camera turned on", Svr_GroupPublisherChanged, publisher(true, true), "publisherChangedReceived",
            "publisherChangedReceived(g1234,8,true,true)"),
        row("camera turned off without field 7", Svr_GroupPublisherChanged, publisher(false, std::nullopt),
            "publisherChangedReceived", "publisherChangedReceived(g1234,8,false,false)"),
    };
}

RegisterInboundRows registered(&roomVoiceRows);

} // namespace

// The rows again, on their own, so that this area can be run alone.
