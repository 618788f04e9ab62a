#include "data/gateway/BvlibGateway_p.h"

#include "ClientRequests.pb.h"
#include "ServerEvents.pb.h"

#include <QByteArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTimer>
#include <QUrl>

#include <functional>
#include <unordered_map>

namespace brevont::data {

namespace {

// How long a refused user search waits for a late search answer before it reports no users.
constexpr int kSearchFailureGraceMs = 2000;

int classifyJoinFailureCode(const std::string& code)
{
    if (code == "you_were_banned")
        return domain::RoomJoinFailure::Banned;
    if (code == "you_were_bounced")
        return domain::RoomJoinFailure::Bounced;
    if (code == "password_incorrect")
        return domain::RoomJoinFailure::WrongPassword;
    return domain::RoomJoinFailure::Other;
}

domain::RoomJoinFailure roomJoinFailureOf(const SvrEventFailed& m)
{
    domain::RoomJoinFailure failure;
    // The defaults of the group block when the event carries another kind of block.
    const SvrGroupEventFailed& group = m.group_failed();
    if (group.has_table_id())
        failure.roomId.setTableId(group.table_id());
    if (group.has_group_id())
        failure.roomId.setGroupId(group.group_id());
    failure.kind = classifyJoinFailureCode(m.code());
    failure.message = text(m.text());
    failure.code = text(m.code());
    return failure;
}

// The user a refused call invitation was meant for, from the Base64 JSON details; 0 when the
// details do not name one as a number.
domain::UserId invitedUserOf(const SvrEventFailed& m)
{
    const QByteArray json = QByteArray::fromBase64(QByteArray::fromStdString(m.details_base64()));
    const QJsonObject details = QJsonDocument::fromJson(json).object();
    return domain::UserId(details.value(QStringLiteral("invited_uid")).toInt(0));
}

} // namespace

void BvlibGateway::Impl::onEventFailed(const Payload& payload)
{
    SvrEventFailed m;
    if (!parse(m, payload))
        return;
    const QString error = text(m.text());
    const bool show = m.show_text();

    if (m.has_url() && text(m.code()).compare(QLatin1String("email_unverified"), Qt::CaseInsensitive) == 0)
        emit owner->zezEmailVerificationRequired(QUrl(text(m.url())));

    auto defaultNotice = [&] {
        if (!error.isEmpty() && show)
            emit owner->zezMessageReceived(error, QString(), std::optional<domain::ZezMessageContext>());
    };
    auto joinFailed = [&] { emit owner->failedToJoinRoom(roomJoinFailureOf(m)); };

    const std::unordered_map<int, std::function<void()>> reactions {
        { Cli_JoinGroup, joinFailed },
        { Cli_GroupJoinByTableID, joinFailed },
        { Cli_GroupJoinAsAdminByTableID, joinFailed },
        { Cli_JoinPrivateGroup, joinFailed },
        { Cli_StartVideoPublishing,
            [&] {
                defaultNotice();
                emit owner->videoPublishingFailed();
            } },
        { Cli_SearchForUser,
            [&] {
                // A search answer may still be on its way; report no users only when none came.
                // An answer that came after this failure counts too, so that a timer firing
                // late cannot wipe out results the user already has.
                const QDateTime failedAt = QDateTime::currentDateTime();
                auto* timer = new QTimer(owner);
                timer->setObjectName(QStringLiteral("searchFailureTimer"));
                timer->setSingleShot(true);
                QObject::connect(timer, &QTimer::timeout, owner, [this, timer, failedAt] {
                    timer->deleteLater();
                    const QDateTime answered = lastArrivalOf(Svr_SearchForUID);
                    if (answered.isValid()
                        && (answered >= failedAt
                            || answered.msecsTo(QDateTime::currentDateTime()) < kSearchFailureGraceMs))
                        return;
                    emit owner->searchForUsersResultReceived({});
                });
                timer->start(kSearchFailureGraceMs);
            } },
        { Cli_WebFileTransferV2,
            [&] {
                defaultNotice();
                if (pendingImageUploadId && !pendingImageUploadId->isEmpty())
                    emit owner->imageSendError(*pendingImageUploadId, error);
            } },
        { Cli_Auth2faUpdateStatus, [&] { emit owner->otpValidationFailed(QString()); } },
        { Cli_Challenge2FA, [&] { emit owner->otpValidationFailed(error); } },
        { Cli_InitiateCustomAuth, [&] { emit owner->otpRequestFailed(error); } },
        { Cli_ValidateCustomAuth, [&] { emit owner->otpValidationFailed(QString()); } },
        { Cli_InviteToPrivateTransientRoom,
            [&] { emit owner->failedToInitiateOutgoingCall(invitedUserOf(m), error); } },
        { Cli_AdminClearHistory,
            [&] {
                defaultNotice();
                emit owner->clearChatHistoryFailed();
            } },
    };

    const auto reaction = reactions.find(m.request_type());
    if (reaction != reactions.end())
        reaction->second();
    else
        defaultNotice();
}

} // namespace brevont::data
