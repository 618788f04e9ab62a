#pragma once

#include <string>
#include <utility>

namespace brevont::data {

// The two commands that switch the media engines' own logging off, sent once at start-up:
// audio first, then video (with the publisher overlay flag as configured). Every field is
// written, `enabled` false included.
std::pair<std::string, std::string> engineLocalLogSwitches(bool videoPublisherHud);
void sendEngineLocalLogSwitches(bool videoPublisherHud);

} // namespace brevont::data
