#pragma once

namespace brevont::platform {

// SIGINT and SIGTERM ask the application to quit through its event loop, so that the quit
// handler and the orderly shutdown run as they do for a quit from the user interface.
// Call once, after the application object exists.
void installQuitOnSignals();

} // namespace brevont::platform
