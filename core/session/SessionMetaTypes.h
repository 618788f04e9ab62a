#pragma once

namespace core {

// Registers the session's value types so they travel in queued signals and signal spies.
// Safe to call more than once.
void registerSessionMetaTypes();

} // namespace core
