#pragma once

// Entry points are the only symbols an engine library shows (the rest is built hidden and
// the version script hides what static libraries bring in).
#define SIM_ENGINE_EXPORT extern "C" __attribute__((visibility("default")))
