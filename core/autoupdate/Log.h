#pragma once

namespace core::autoupdate {

// First item of every line the update checker logs.
inline constexpr char kLogPrefix[] = "Autoupdate Checker Log";

} // namespace core::autoupdate
