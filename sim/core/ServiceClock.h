#pragma once

#include <QDate>
#include <QDateTime>

namespace sim {

// The environment variable a service reads when it starts: milliseconds its calendar runs ahead
// of the system's (negative: behind). A test chooses the day the service lives on with it.
inline constexpr char kClockShiftVariable[] = "BREVONT_SIM_CLOCK_SHIFT_MS";

// The service's calendar: every time it stamps, dates or compares with today is read here, the
// system's clock moved by the shift of the last service started in this process.
qint64 serviceMSecsSinceEpoch();
qint64 serviceSecsSinceEpoch();
QDateTime serviceDateTimeUtc();
QDate serviceDate();

// Reads kClockShiftVariable (0 without it) into the calendar; the service's start calls it.
void readServiceClockShift();

} // namespace sim
