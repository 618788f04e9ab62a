#pragma once

namespace httplib {
class Server;
} // namespace httplib

namespace sim {

class SimService;

// POST /sim/control/room/<word>?group=G[&uid=U]...: a room admin's action on a room (by group id).
//   ban|bounce|kick   &uid=U[&admin=NAME][&message=TEXT]  removes the user from the room
//   restrict|unrestrict &uid=U                           takes or gives back the microphone right
//   adminmute         &uid=U[&admin=NAME]                switches off the user's voice activation
//   mutedtalk         &uid=U                             the user speaks into a closed microphone
//   mictimer          &seconds=N                         the room's microphone time limit
//   featured          &mode=0|1|2[&presenter=U]          standard, presentation or shared video
//   crowd             &count=N                           N made-up guests (0 to 100000) for big rooms
//   restrict-text     [&on=1|0]                          red-dot text mode: restricted members may not write
// Answers "ok", 400 for malformed numbers or an unknown word, 404 when nothing was reached.
void installRoomAdminControlRoute(httplib::Server& server, SimService& service);

} // namespace sim
