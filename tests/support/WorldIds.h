#pragma once

// The ids of the simulated service's fixture world (sim/fixtures/world.json), for the tests that
// run against it or stand in for it.

namespace world {

// Users.
constexpr int alice = 1001; // an admin of the Lounge; owns Alice's Place
constexpr int bob = 1002;
constexpr int carol = 1003; // owns the Lounge
constexpr int dave = 1004;
constexpr int erin = 1005;
constexpr int frank = 1006;
constexpr int grace = 1007; // a stranger who takes messages from anybody
constexpr int mallory = 1008; // sends the hostile picture of the `hostile-image` word
constexpr int sam = 1009; // staff, nobody's contact
constexpr int echobot = 1101;
constexpr int loungebot = 1102; // lives in the Lounge

// The service's own accounts.
constexpr int console = 1; // answers "ok: COMMAND"
constexpr int console2 = 2;
constexpr int team = 10; // "Brevont Team", the message casts
constexpr int systemAccount = 28;

// Rooms: the group id and the table id of each.
constexpr int loungeGroup = 2001;
constexpr int loungeTable = 5001;
constexpr int musicCornerGroup = 2002;
constexpr int musicCornerTable = 5002;
constexpr int alicesPlaceGroup = 2003; // locked
constexpr int alicesPlaceTable = 5003;
constexpr int historyHallGroup = 2004; // keeps its history
constexpr int historyHallTable = 5004;

} // namespace world
