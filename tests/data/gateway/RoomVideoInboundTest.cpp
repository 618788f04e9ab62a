// Room video events: media-server addresses for viewing and publishing, the end or refusal of
// the own publishing, viewers of the own camera and the shared YouTube playback.

#include "tests/data/gateway/GatewayHarness.h"

#include "vesk/IMessageListener.h"

#include "ServerEvents.pb.h"

#include <gtest/gtest.h>

#include <QStringList>

#include <optional>
#include <string>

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

template <typename T> QString orDash(const std::optional<T>& v)
{
    if (!v)
        return QStringLiteral("-");
    return QVariant::fromValue(*v).toString();
}

QString describe(const Emission& e)
{
    QStringList out;
    for (const QVariant& v : e.args) {
        const int type = v.userType();
        if (type == qMetaTypeId<RoomId>()) {
            out << roomText(v.value<RoomId>());
        } else if (type == qMetaTypeId<NetworkEndpoint>()) {
            const auto p = v.value<NetworkEndpoint>();
            out << p.host + QLatin1Char(':') + QString::number(p.port);
        } else if (type == qMetaTypeId<MemberStartedViewingYouData>()) {
            out << QString::number(v.value<MemberStartedViewingYouData>().userId);
        } else if (type == qMetaTypeId<YouTubeControlData>()) {
            const auto d = v.value<YouTubeControlData>();
            const YouTubeVideo& y = d.youTubeVideo;
            out << roomText(d.roomId) << y.videoId << orDash(y.title) << orDash(y.position)
                << orDash(y.paused) << orDash(y.elapsedSeconds) << orDash(y.userId);
        } else {
            out << v.toString();
        }
    }
    return QString::fromLatin1(e.signal) + QLatin1Char('(') + out.join(QLatin1Char(',')) + QLatin1Char(')');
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

std::string viewingStart(std::optional<int> viewingMode)
{
    SvrVideoReceiveStart m;
    m.set_group_id(12);
    m.set_uid(34);
    m.set_endpoint_host("media.example:x");
    m.set_endpoint_port(1935);
    if (viewingMode)
        m.set_viewing_mode(*viewingMode);
    return eventBytes(m, Svr_VideoReceiveStart);
}

std::string youTube(bool withVideo, bool fullVideo)
{
    SvrYouTubeControl m;
    m.set_group_id(12);
    if (withVideo) {
        YouTubeVideoDesc* v = m.mutable_video();
        v->set_video_id("abc");
        if (fullVideo) {
            v->set_position(1.5);
            v->set_flag(true);
            v->set_value_a(4);
            v->set_value_b(77);
            v->set_title("Song");
        }
    }
    return incompleteEventBytes(m, Svr_YouTubeControl);
}

std::vector<InboundRow> roomVideoRows()
{
    std::vector<InboundRow> rows;
    // Odd positive viewing modes are unlimited; everything else is not.
    const struct
    {
        const char* label;
        std::optional<int> mode;
        const char* expected;
    } modes[] = {
        { "viewing starts: mode 1", 1, "videoViewingStarted(g12,34,media.example:x:1935,true)" },
        { "viewing starts: mode 3", 3, "videoViewingStarted(g12,34,media.example:x:1935,true)" },
        { "viewing starts: mode 0", 0, "videoViewingStarted(g12,34,media.example:x:1935,false)" },
        { "viewing starts: mode 2", 2, "videoViewingStarted(g12,34,media.example:x:1935,false)" },
        { "viewing starts: mode -1", -1, "videoViewingStarted(g12,34,media.example:x:1935,false)" },
        { "viewing starts: no mode", std::nullopt, "videoViewingStarted(g12,34,media.example:x:1935,false)" },
    };
    for (const auto& m : modes)
        rows.push_back(
            row(m.label, Svr_VideoReceiveStart, viewingStart(m.mode), "videoViewingStarted", m.expected));

    SvrVideoReceivePublisherMoved moved;
    moved.set_uid(34);
    moved.set_int_3(99);
    moved.set_endpoint_host("10.1.1.1");
    moved.set_endpoint_port(8443);
    rows.push_back(row("viewed stream moved", Svr_VideoReceivePublisherMoved,
        eventBytes(moved, Svr_VideoReceivePublisherMoved), "videoMovedToAnotherEndpoint",
        "videoMovedToAnotherEndpoint(34,10.1.1.1:8443)"));
    SvrVideoReceivePublisherMoved bareMoved;
    rows.push_back(row("viewed stream moved without fields", Svr_VideoReceivePublisherMoved,
        eventBytes(bareMoved, Svr_VideoReceivePublisherMoved), "videoMovedToAnotherEndpoint",
        "videoMovedToAnotherEndpoint(0,:0)"));

    SvrVideoPublishStart publish;
    publish.set_group_id(12);
    publish.set_uid(56);
    publish.set_endpoint_host("pub.host");
    publish.set_endpoint_port(-1);
    rows.push_back(row("publishing starts", Svr_VideoPublishStart, eventBytes(publish, Svr_VideoPublishStart),
        "videoPublishingStarted", "videoPublishingStarted(g12,56,pub.host:-1)"));

    SvrMsg stop;
    rows.push_back(row("publishing stops", Svr_VideoPublishStop, eventBytes(stop, Svr_VideoPublishStop),
        "videoPublishingStopped", "videoPublishingStopped()"));

    rows.push_back(row("shared video with every field", Svr_YouTubeControl, youTube(true, true),
        "youTubeControlDataReceived", "youTubeControlDataReceived(g12,abc,Song,1.5,true,4,77)"));
    rows.push_back(row("shared video with only its id", Svr_YouTubeControl, youTube(true, false),
        "youTubeControlDataReceived", "youTubeControlDataReceived(g12,abc,-,-,-,-,-)"));
    rows.push_back(row(
        "shared-video event without its video", Svr_YouTubeControl, youTube(false, false), nullptr, nullptr));

    SvrUserStartedViewingYou viewer;
    viewer.set_uid(77);
    viewer.set_int_3(1);
    rows.push_back(row("a member views the own camera", Svr_UserStartedViewingYou,
        eventBytes(viewer, Svr_UserStartedViewingYou), "memberStartedViewingYouReceived",
        "memberStartedViewingYouReceived(77)"));
    SvrUserStartedViewingYou incompleteViewer;
    incompleteViewer.set_uid(77);
    rows.push_back(row("viewer event missing a required field", Svr_UserStartedViewingYou,
        incompleteEventBytes(incompleteViewer, Svr_UserStartedViewingYou), nullptr, nullptr));
    return rows;
}

RegisterInboundRows registered(&roomVideoRows);

} // namespace

// The rows again, on their own, so that this area can be run alone.

TEST(RoomVideoInbound, PublishingStopsWhateverThePayload)
{
    // Payloads that never pass the wrapper's header check reach the listener only directly.
    GatewayRig rig;
    auto* listener = dynamic_cast<brevont::vesk::bvlib::IMessageListener*>(
        rig.gateway.findChild<QObject*>(QStringLiteral("BvlibGatewayImpl")));
    ASSERT_NE(listener, nullptr);
    const std::string payloads[] = { std::string(), std::string("\x0A\xFF\x01", 3), std::string("\x08", 1) };
    for (const std::string& p : payloads) {
        rig.recorder.clear();
        listener->onMessage(
            Svr_VideoPublishStop, reinterpret_cast<const unsigned char*>(p.data()), int(p.size()));
        EXPECT_EQ(rig.recorder.names().join(QLatin1Char(',')).toStdString(), "videoPublishingStopped")
            << p.size();
    }
    // The same malformed bytes under a parsing type emit nothing.
    rig.recorder.clear();
    const std::string malformed("\x0A\xFF\x01", 3);
    listener->onMessage(Svr_VideoPublishStart, reinterpret_cast<const unsigned char*>(malformed.data()),
        int(malformed.size()));
    EXPECT_TRUE(rig.recorder.emissions.isEmpty());
}
