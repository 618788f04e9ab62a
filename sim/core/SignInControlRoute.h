#pragma once

namespace httplib {
class Server;
} // namespace httplib

namespace sim {

class SimService;

// POST /sim/control/signin/<word>: the rare states of the sign-in roads.
//   otp-refuse                 the next one-time code request is refused
//   otp-expire[?on=0]          codes count as expired (on=0: no longer)
//   otl?nickname=NAME          a one-time login token for NAME (answered as the body), for a page's
//                              GET http://localhost:PORT/otl?token=TOKEN with the service's Origin
//   ctk?email=ADDRESS          a custom token of that e-mail identity (answered as the body)
//   code?address=ADDRESS       the one-time code waiting for that address
//   code?nickname=NAME         the two-step code waiting for NAME (sign-in or settings change)
//   two-step?nickname=NAME&phone=NUMBER
//                              NAME's password sign-ins ask for a code sent to NUMBER first
//                              (without a phone: no longer)
//   2fa-timeout?nickname=NAME  NAME's waiting two-step challenges time out
// Answers 400 for an unknown word, 404 when there is nothing to hand out.
void installSignInControlRoute(httplib::Server& server, SimService& service);

} // namespace sim
