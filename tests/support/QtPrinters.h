#pragma once

// Text lists compared as one readable string, so a failing test shows the lines themselves.

#include <QStringList>

#include <string>

namespace testsupport {

inline std::string lines(const QStringList& list)
{
    return ("\n" + list.join(QLatin1Char('\n')) + "\n").toStdString();
}

} // namespace testsupport
