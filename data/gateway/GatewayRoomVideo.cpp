#include "data/gateway/BvlibGateway_p.h"
#include "data/gateway/converters/RoomFeatureConverters.h"

#include "ClientRequests.pb.h"
#include "ServerEvents.pb.h"

namespace brevont::data {

using domain::NetworkEndpoint;
using domain::RoomId;

namespace {

// What the client always asks for when it publishes its camera.
constexpr int kPublishParam3 = 5;
constexpr int kPublishParam4 = 640;

} // namespace

void BvlibGateway::startVideoViewing(const domain::RoomId& roomId, domain::UserId userId)
{
    CliStartVideoViewing request;
    request.set_type(Cli_StartVideoViewing);
    request.set_uid(userId);
    request.set_group_id(roomId.groupId());
    d->send(request);
}

void BvlibGateway::stopVideoViewing(const domain::RoomId& roomId, domain::UserId userId)
{
    CliStopVideoViewing request;
    request.set_type(Cli_StopVideoViewing);
    request.set_uid(userId);
    request.set_group_id(roomId.groupId());
    d->send(request);
}

void BvlibGateway::startVideoPublishing(const domain::RoomId& roomId)
{
    CliStartVideoPublishing request;
    request.set_type(Cli_StartVideoPublishing);
    request.set_group_id(roomId.groupId());
    request.set_publish_param_3(kPublishParam3);
    request.set_publish_param_4(kPublishParam4);
    d->send(request);
}

void BvlibGateway::videoStopPublishToGroup(const domain::RoomId& roomId)
{
    CliVideoStopPublishToGroup request;
    request.set_type(Cli_VideoStopPublishToGroup);
    request.set_group_id(roomId.groupId());
    d->send(request);
}

void BvlibGateway::videoH264Published()
{
    CliVideoH264Published request;
    request.set_type(Cli_VideoH264Published);
    d->send(request);
}

void BvlibGateway::videoH264Viewed(bool isFreeUser)
{
    CliVideoH264Viewed request;
    request.set_type(Cli_VideoH264Viewed);
    request.set_paid_user(!isFreeUser);
    d->send(request);
}

void BvlibGateway::youTubeControl(const domain::RoomId& roomId, int valueB, const QString& videoId,
    const QString& title, bool flag, std::optional<double> position)
{
    CliYouTubeControl request;
    request.set_type(Cli_YouTubeControl);
    request.set_group_id(roomId.groupId());
    YouTubeVideoDesc* video = request.mutable_video();
    video->set_video_id(utf8(videoId));
    if (position)
        video->set_position(*position);
    video->set_flag(flag);
    video->set_value_b(valueB);
    video->set_title(utf8(title));
    d->send(request);
}

void BvlibGateway::Impl::onVideoReceiveStart(const Payload& payload)
{
    SvrVideoReceiveStart message;
    if (!parse(message, payload))
        return;
    const NetworkEndpoint endpoint { text(message.endpoint_host()), message.endpoint_port() };
    // Odd positive viewing modes are unlimited; the remainder of a negative number is never 1.
    const bool isUnlimited = message.viewing_mode() % 2 == 1;
    emit owner->videoViewingStarted(
        RoomId::fromGroupId(message.group_id()), message.uid(), endpoint, isUnlimited);
}

void BvlibGateway::Impl::onVideoPublishStart(const Payload& payload)
{
    SvrVideoPublishStart message;
    if (!parse(message, payload))
        return;
    const NetworkEndpoint endpoint { text(message.endpoint_host()), message.endpoint_port() };
    emit owner->videoPublishingStarted(RoomId::fromGroupId(message.group_id()), message.uid(), endpoint);
}

void BvlibGateway::Impl::onVideoPublishStop(const Payload& payload)
{
    // Nothing to read: the event alone ends the own publishing, whatever its payload.
    Q_UNUSED(payload);
    emit owner->videoPublishingStopped();
}

void BvlibGateway::Impl::onUserStartedViewingYou(const Payload& payload)
{
    SvrUserStartedViewingYou message;
    if (!parse(message, payload))
        return;
    const domain::MemberStartedViewingYouData data { message.uid() };
    emit owner->memberStartedViewingYouReceived(data);
}

void BvlibGateway::Impl::onVideoReceivePublisherMoved(const Payload& payload)
{
    SvrVideoReceivePublisherMoved message;
    if (!parse(message, payload))
        return;
    const NetworkEndpoint endpoint { text(message.endpoint_host()), message.endpoint_port() };
    emit owner->videoMovedToAnotherEndpoint(message.uid(), endpoint);
}

void BvlibGateway::Impl::onYouTubeControl(const Payload& payload)
{
    SvrYouTubeControl message;
    if (!parse(message, payload))
        return;
    const domain::YouTubeControlData data { RoomId::fromGroupId(message.group_id()),
        toYouTubeVideo(message.video()) };
    emit owner->youTubeControlDataReceived(data);
}

} // namespace brevont::data
