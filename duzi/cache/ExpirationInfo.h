#pragma once

#include <QtGlobal>

namespace duzi::cache {

// When a key was last stored or read and how long it may stay unused, both in seconds.
struct ExpirationInfo
{
    quint64 storeTime = 0;
    quint64 lifetime = 0;
};

} // namespace duzi::cache
