#pragma once

#include <QDir>
#include <QFileInfo>
#include <QString>

// A file of the source tree, found from the program's own place (build/fuzz/bin): the source
// tree's path stays out of the compile commands, which ccache shares between clones.
inline QString sourceTreePath(const QString& relative)
{
    const QDir bin = QFileInfo(QStringLiteral("/proc/self/exe")).canonicalFilePath().section(QLatin1Char('/'), 0, -2);
    return QDir::cleanPath(bin.absoluteFilePath(QStringLiteral("../../../") + relative));
}
