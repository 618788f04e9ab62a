#pragma once

namespace httplib {
class Server;
} // namespace httplib

namespace sim {

class SimService;

// POST /sim/control/room-chat?group=G&kind=K...: room chat from others, for trying the client by
// hand. Kinds: say (uid, text), whisper (uid, to, text), sticker (uid, name), system and welcome
// (text), room-gift (uid, gift, name, text), member-gift (uid, to, gift, name).
void installRoomChatControlRoute(httplib::Server& server, SimService& service);

} // namespace sim
