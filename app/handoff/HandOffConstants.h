#pragma once

namespace handoff {

// Name of the local server through which a second start passes its command line to the running
// instance; the same in every instance. It is resolved inside the user's runtime folder.
inline constexpr char handOffServerName[] = "BREVONT-8EBD8C4C-E3E1-4755-8547-0A2808336244";

// Key of the single-instance guard.
inline constexpr char singleInstanceKey[] = "{241E8D1D-F6AC-4ED3-851A-CEBF41E6BE7B}";

// A forwarded command line larger than this is refused on both sides: the receiving instance
// never allocates from a count or length a peer announces.
inline constexpr int maxHandOffArguments = 256;
inline constexpr int maxHandOffPayloadBytes = 64 * 1024;

// Exit code of a second start that could not hand its command line over (no running instance
// answered in time, or the command line is too large).
inline constexpr int handOffFailedExitCode = 3;

// How long a second start keeps trying to reach the running instance, which may still be
// starting up.
inline constexpr int handOffRetryMilliseconds = 5000;

} // namespace handoff
