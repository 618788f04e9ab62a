#pragma once

namespace core {

class SessionController;

// What a quit does first, from wherever it comes: a signed-in session signs out (and the sign-out is
// counted) while the chat engine and every window can still take it.
void signOutAtQuit(SessionController& controller);

} // namespace core
