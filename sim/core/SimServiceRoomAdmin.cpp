// The room admin hooks of the simulated service, run on the relay thread.

#include "sim/core/SimService.h"
#include "sim/core/SimService_p.h"

#include "sim/core/ChatServer.h"
#include "sim/core/MediaServer.h"

namespace sim {

// The lambda writes to `n` by reference, which works because onRelayThread() returns only after
// the lambda has run. The count stays 0 when there is no relay context, just as when there is no
// media server, so 0 alone does not mean the service ran and found no engine.
int SimService::talkWhileMuted(int groupId, int uid)
{
    int n = 0;
    d->onRelayThread([&] { n = d->media ? d->media->talkWhileMuted(groupId, uid) : 0; });
    return n;
}

// `ok` starts false and the lambda may never run, so false covers three cases: no relay context,
// no chat server, or a ChatServer that itself returned false. The && also keeps a null chat server
// from being called. The other chat hooks here follow the same pattern.
bool SimService::removeFromRoom(
    int groupId, int uid, const QString& action, const QString& adminName, const QString& message)
{
    bool ok = false;
    d->onRelayThread(
        [&] { ok = d->chat && d->chat->removeFromRoom(groupId, uid, action, adminName, message); });
    return ok;
}

bool SimService::restrictMember(int groupId, int uid, bool restricted)
{
    bool ok = false;
    d->onRelayThread([&] { ok = d->chat && d->chat->restrictMember(groupId, uid, restricted); });
    return ok;
}

bool SimService::adminMute(int groupId, int uid, const QString& adminName)
{
    bool ok = false;
    d->onRelayThread([&] { ok = d->chat && d->chat->adminMute(groupId, uid, adminName); });
    return ok;
}

bool SimService::pushMicRequest(int groupId, int uid, bool asking)
{
    bool ok = false;
    d->onRelayThread([&] { ok = d->chat && d->chat->pushMicRequest(groupId, uid, asking); });
    return ok;
}

bool SimService::pushMemberBadge(int groupId, int uid, const QString& badge, int number, const QString& icon)
{
    bool ok = false;
    d->onRelayThread([&] { ok = d->chat && d->chat->pushMemberBadge(groupId, uid, badge, number, icon); });
    return ok;
}

bool SimService::setFeaturedMode(int groupId, int mode, int presenterUid)
{
    bool ok = false;
    d->onRelayThread([&] { ok = d->chat && d->chat->setFeaturedMode(groupId, mode, presenterUid); });
    return ok;
}

bool SimService::setTextRestriction(int groupId, bool restricted)
{
    bool ok = false;
    d->onRelayThread([&] { ok = d->chat && d->chat->setTextRestriction(groupId, restricted); });
    return ok;
}

// Changes the world directly on the caller's thread, without the hop or the chat server that the
// other hooks need.
bool SimService::setRoomCrowd(int groupId, int count)
{
    return world().setRoomCrowd(groupId, count);
}

bool SimService::setMicTimer(int groupId, int seconds)
{
    bool ok = false;
    d->onRelayThread([&] { ok = d->chat && d->chat->setMicTimer(groupId, seconds); });
    return ok;
}

} // namespace sim
