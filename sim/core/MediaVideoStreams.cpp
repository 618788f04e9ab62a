// The video engines' viewers and publishers as the simulated service sees them: it checks that
// each stream names an endpoint the chat service hands out, that the local camera (-1) is never
// sized, and that a publisher starts only beside the local camera's viewer.

#include "sim/core/MediaServer.h"
#include "sim/core/MediaServer_p.h"

#include "sim/common/RelayFrame.h"
#include "sim/core/PrivateRooms.h"
#include "sim/core/Recorder.h"
#include "sim/core/VideoEndpoints.h"
#include "sim/core/World.h"

#include "VideoCommands.pb.h"
#include "VideoEvents.pb.h"

namespace sim {

namespace {

constexpr int kLocalCamera = -1;

// The room whose stream the endpoint names (before or after a move); 0 when none.
int roomOfVideoEndpoint(World& world, const std::string& host, int port)
{
    if (host != kSimVideoHost)
        return 0;
    // A room's port is the base plus its group id, and a moved room adds the offset, so both
    // readings are tried: base + 7 gives room 7 on the first pass, base + offset + 7 on the
    // second. The unmoved reading wins if both name a room. Ids of zero or less, from ports too
    // low for a reading, are skipped before the lookup.
    for (int groupId : { port - kSimVideoPortBase, port - kSimVideoPortBase - kSimMovedVideoPortOffset }) {
        WorldRoom room;
        PrivateRoom privateRoom;
        if (groupId > 0 && (world.roomByGroup(groupId, &room) || world.privateRooms().byGroupId(groupId, &privateRoom)))
            return groupId;
    }
    return 0;
}

} // namespace

// Records each viewer or publisher command and checks it against the viewers kept for this
// connection. A violation is only reported: apart from a publisher at a wrong endpoint, a create
// still gets its connected event. The result is true even for a command that broke a rule.
bool MediaServerPrivate::handleStreamCommand(int connection, int type, const std::string& payload)
{
    auto record = [&](const QString& name, const QString& summary) {
        recorder.record({ connection, static_cast<int>(RelayChannel::Video), type, name, summary });
    };
    auto violation = [&](ViolationKind kind, const QString& text) {
        recorder.addViolation({ kind, connection, type, text });
    };
    // operator[] makes an empty set on a connection's first command, whatever its type. The
    // reference stays valid when other connections are added, as std::map does not move its
    // elements.
    QSet<int>& viewers = videoViewers[connection];
    switch (type) {
    case VIEWER_CREATE: {
        VideoViewerCreate m;
        // ParsePartial accepts a message that lacks required fields; those read as their defaults
        // and are judged by the checks below.
        m.ParsePartialFromString(payload);
        const int publisher = m.publisher_id();
        const QString where
            = QStringLiteral("%1:%2").arg(QString::fromStdString(m.server_address())).arg(m.server_port());
        record(QStringLiteral("VideoViewerCreate"), QStringLiteral("publisher %1 at %2 for %3").arg(publisher).arg(where).arg(m.user_id()));
        if (m.pixel_format() != YUV420P || m.user_id() <= 0)
            violation(ViolationKind::BadVideoRequest,
                QStringLiteral("viewer of %1 for user %2 in pixel format %3")
                    .arg(publisher)
                    .arg(m.user_id())
                    .arg(int(m.pixel_format())));
        // The local camera must come with an empty address and port 0; another publisher must name
        // a known room's endpoint, moved or not.
        if (publisher == kLocalCamera ? !m.server_address().empty() || m.server_port() != 0
                                      : roomOfVideoEndpoint(world, m.server_address(), m.server_port()) == 0)
            violation(ViolationKind::UnknownMediaEndpoint, QStringLiteral("viewer of %1 at %2").arg(publisher).arg(where));
        // A repeated create adds nothing to the set, so one shutdown removes the publisher. It is
        // inserted even after a violation, in step with the connected event that follows.
        viewers.insert(publisher);
        VideoViewerConnected connected;
        connected.set_type(VIEWER_CONNECTED);
        connected.set_user_id(publisher);
        sendEvent(connection, connected);
        return true;
    }
    case VIEWER_SHUTDOWN: {
        VideoViewerShutdown m;
        m.ParsePartialFromString(payload);
        record(QStringLiteral("VideoViewerShutdown"), QStringLiteral("publisher %1").arg(m.publisher_id()));
        viewers.remove(m.publisher_id());
        return true;
    }
    case VIEWER_LIST_SHUTDOWN: {
        VideoViewerListShutdown m;
        m.ParsePartialFromString(payload);
        QStringList ids;
        for (int id : m.publisher_ids()) {
            ids << QString::number(id);
            viewers.remove(id);
        }
        record(QStringLiteral("VideoViewerListShutdown"), ids.join(QLatin1Char(',')));
        return true;
    }
    case VIEWER_SET_DIMENSIONS: {
        VideoViewerSetDimensions m;
        m.ParsePartialFromString(payload);
        record(QStringLiteral("VideoViewerSetDimensions"),
            QStringLiteral("publisher %1 %2x%3").arg(m.publisher_id()).arg(m.width()).arg(m.height()));
        if (m.publisher_id() == kLocalCamera)
            violation(ViolationKind::BadVideoRequest, QStringLiteral("dimensions for the local camera"));
        return true;
    }
    case PUBLISHER_CREATE: {
        VideoPublisherCreate m;
        m.ParsePartialFromString(payload);
        const QString where
            = QStringLiteral("%1:%2").arg(QString::fromStdString(m.server_address())).arg(m.server_port());
        record(QStringLiteral("VideoPublisherCreate"), QStringLiteral("group %1 at %2").arg(m.room_id()).arg(where));
        // Relies on an earlier viewer create for -1 on this same connection that has not been shut
        // down since.
        if (!viewers.contains(kLocalCamera))
            violation(ViolationKind::BadVideoRequest, QStringLiteral("publisher without the local camera's viewer"));
        if (m.mode() != V_GROUP_NORMAL)
            violation(ViolationKind::BadVideoRequest, QStringLiteral("publisher in mode %1").arg(int(m.mode())));
        // Stricter than for a viewer: room 7 must publish at base + 7, and the moved port, which a
        // viewer may use, is refused. The lookup adds that room 7 must be known. A refusal sends
        // no connected event.
        if (m.server_address() != kSimVideoHost || m.server_port() != kSimVideoPortBase + m.room_id()
            || roomOfVideoEndpoint(world, m.server_address(), m.server_port()) != m.room_id()) {
            violation(ViolationKind::UnknownMediaEndpoint, QStringLiteral("publisher for group %1 at %2").arg(m.room_id()).arg(where));
            return true;
        }
        VideoPublisherConnected connected;
        connected.set_type(PUBLISHER_CONNECTED);
        sendEvent(connection, connected);
        return true;
    }
    default:
        return false;
    }
}

} // namespace sim
