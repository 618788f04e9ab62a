#pragma once

namespace core::autoupdate {

// The configured period between update checks comes from the server. 0 would check on every
// event-loop turn and anything above kMaxCheckIntervalMinutes overflows the millisecond count of
// a timer, so the value is clamped (and the clamp logged).
inline constexpr int kMinCheckIntervalMinutes = 5;
inline constexpr int kMaxCheckIntervalMinutes = 35791; // * 60000 still fits an int

// Timer interval in milliseconds for the configured number of minutes.
int checkIntervalMs(int minutes);

} // namespace core::autoupdate
