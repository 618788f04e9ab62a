#include "sim/core/ChatServer.h"
#include "sim/core/ChatServer_p.h"

#include "ClientRequests.pb.h"
#include "ServerEvents.pb.h"

namespace sim {

namespace {

// The simulated video relay the publisher's engine would connect to.
const char* const kVideoHost = "sim-video.invalid";

} // namespace

void ChatServerPrivate::onStartVideoPublishing(int c, Session& s, const CliStartVideoPublishing& r)
{
    const int groupId = r.group_id();
    if (!requireRoom(s, groupId)) {
        record(c, Cli_StartVideoPublishing, QStringLiteral("group %1: not in the room").arg(groupId));
        return;
    }
    record(c, Cli_StartVideoPublishing, QStringLiteral("group %1").arg(groupId));
    SvrVideoPublishStart start;
    start.set_group_id(groupId);
    start.set_uid(s.uid);
    start.set_endpoint_host(kVideoHost);
    start.set_endpoint_port(40000 + groupId);
    emitEvent(c, start, Svr_VideoPublishStart);
}

void ChatServerPrivate::onStopVideoPublishing(int c, Session& s, const CliVideoStopPublishToGroup& r)
{
    const int groupId = r.group_id();
    record(c, Cli_VideoStopPublishToGroup, QStringLiteral("group %1").arg(groupId));
    if (!requireRoom(s, groupId))
        return;
    emitBare(c, Svr_VideoPublishStop);
}

void ChatServerPrivate::onStartVideoViewing(int c, Session& s, const CliStartVideoViewing& r)
{
    const int groupId = r.group_id();
    if (!requireRoom(s, groupId)) {
        record(c, Cli_StartVideoViewing, QStringLiteral("group %1 uid %2: not in the room").arg(groupId).arg(r.uid()));
        return;
    }
    record(c, Cli_StartVideoViewing, QStringLiteral("group %1 uid %2").arg(groupId).arg(r.uid()));
    // The stand-in engine draws every viewer's pictures itself; the endpoint only has to be named.
    SvrVideoReceiveStart start;
    start.set_group_id(groupId);
    start.set_uid(r.uid());
    start.set_endpoint_host(kVideoHost);
    start.set_endpoint_port(40000 + groupId);
    start.set_viewing_mode(1);
    emitEvent(c, start, Svr_VideoReceiveStart);
}

void ChatServerPrivate::onStopVideoViewing(int c, const CliStopVideoViewing& r)
{
    record(c, Cli_StopVideoViewing, QStringLiteral("group %1 uid %2").arg(r.group_id()).arg(r.uid()));
}

} // namespace sim
