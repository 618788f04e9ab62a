/*
 * Returns milliseconds from the steady clock unless a replacement function has been installed.
 * Reader and setter share one function-local static slot, which stays empty until something is
 * stored in it.
 */
#include "diduda/animation/Clock.h"

#include <chrono>

namespace diduda::animation {

namespace {

std::function<qint64()>& clockSourceSlot()
{
    static std::function<qint64()> source;
    return source;
}

} // namespace

qint64 clockMs()
{
    const auto& source = clockSourceSlot();
    if (source)
        return source();
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

void setClockSource(std::function<qint64()> source)
{
    clockSourceSlot() = std::move(source);
}

} // namespace diduda::animation
