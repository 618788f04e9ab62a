#pragma once

#include "ui/zez/UserAttention.h"

namespace testsupport {

// The cards nobody asked for come at once, unheld by the clicks and keys of earlier tests; the
// program's own floor is back when the test ends.
class NoQuietFloor
{
public:
    NoQuietFloor()
        : before_(ui::zez::UserAttention::minimumQuiet())
    {
        ui::zez::UserAttention::setMinimumQuiet(0);
    }
    ~NoQuietFloor() { ui::zez::UserAttention::setMinimumQuiet(before_); }
    NoQuietFloor(const NoQuietFloor&) = delete;
    NoQuietFloor& operator=(const NoQuietFloor&) = delete;

private:
    int before_;
};

} // namespace testsupport
