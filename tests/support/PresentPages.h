#pragma once

#include <QFile>
#include <QtGlobal>

#include <cstring>

#include <unistd.h>

namespace testsupport {

// Pages of [bytes, bytes + size) this process has mapped in, from the page map's present bits.
inline int presentPages(const char* bytes, qint64 size)
{
    const quintptr page = static_cast<quintptr>(sysconf(_SC_PAGESIZE));
    const quintptr first = reinterpret_cast<quintptr>(bytes) / page;
    const quintptr last = (reinterpret_cast<quintptr>(bytes) + static_cast<quintptr>(size) - 1) / page;
    QFile map(QStringLiteral("/proc/self/pagemap"));
    if (!map.open(QIODevice::ReadOnly) || !map.seek(static_cast<qint64>(first * 8)))
        return -1;
    const QByteArray entries = map.read(static_cast<qint64>((last - first + 1) * 8));
    int present = 0;
    for (int i = 0; i + 8 <= entries.size(); i += 8) {
        quint64 entry = 0;
        memcpy(&entry, entries.constData() + i, 8);
        present += (entry >> 63) ? 1 : 0;
    }
    return present;
}

} // namespace testsupport
