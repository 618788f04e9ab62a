#pragma once

#include "core/qos/LogMsgData.h"

namespace core::qos {

// The record as the web pages report an event: four leading numbers and a first text.
using QosEventData = LogMsgData;

} // namespace core::qos
