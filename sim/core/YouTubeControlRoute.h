#pragma once

namespace httplib {
class Server;
} // namespace httplib

namespace sim {

class SimService;

// POST /sim/control/youtube?group=G&uid=U&video=ID[&title=T][&position=S][&paused=1]: pushes a
// YouTube control record to the room's members (an empty video stops the room's video); without a
// title the video goes by the service's name for it.
void installYouTubeControlRoute(httplib::Server& server, SimService& service);

} // namespace sim
