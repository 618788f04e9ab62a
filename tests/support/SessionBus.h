#pragma once

namespace testsupport {

// For test programs whose tests reach the desktop keyring; called from a static initialiser of
// theirs. Where the process has no session bus, the test main then starts a private one with an
// unlocked keyring of its own in the temporary home (as ./dev test does around ctest), so the
// program passes run whole and on its own as well.
bool usePrivateSessionBusWhenNone();

// Called by the test main once the temporary home is set and before anything talks to a bus.
// The bus and the keyring end with the process (also when it dies).
void startWantedSessionBus();

} // namespace testsupport
