/*
 * Defines the notifier's defaulted constructor and destructor out of line.
 */
#include "core/media/DeviceAccessNotifier.h"

namespace core::media {

DeviceAccessNotifier::DeviceAccessNotifier() = default;

DeviceAccessNotifier::~DeviceAccessNotifier() = default;

} // namespace core::media
