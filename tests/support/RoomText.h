#pragma once

// Short texts of domain values for comparing what a gateway emitted.

#include "domain/RoomId.h"

#include <QString>
#include <QStringList>

namespace testsupport {

// The numbers a room id holds, e.g. "t812+g9001", "p55+transient"; "none" when it holds nothing.
inline QString roomText(const brevont::domain::RoomId& r)
{
    QStringList parts;
    if (r.hasTableId())
        parts << QStringLiteral("t%1").arg(r.tableId());
    if (r.hasGroupId())
        parts << QStringLiteral("g%1").arg(r.groupId());
    if (r.hasPrivateId())
        parts << QStringLiteral("p%1").arg(r.privateId());
    if (r.isTransientPrivate())
        parts << QStringLiteral("transient");
    return parts.isEmpty() ? QStringLiteral("none") : parts.join(QLatin1Char('+'));
}

inline QString boolText(bool b)
{
    return b ? QStringLiteral("true") : QStringLiteral("false");
}

} // namespace testsupport
