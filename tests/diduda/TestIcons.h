#pragma once

#include "diduda/base/IconFileFormat.h"

#include <QFile>
#include <QTemporaryDir>

namespace testdiduda {

// Writes a one-variant icon whose pictures are solid squares in the four colours (normal, hover,
// pressed, disabled) and returns its path.
inline QString writeSolidIcon(const QTemporaryDir& dir, const QString& name,
    const QSize& size = QSize(10, 10),
    const QVector<QColor>& colors = { Qt::red, Qt::blue, Qt::black, Qt::green })
{
    diduda::base::IconFileData icon;
    icon.size = size;
    icon.variantCount = 1;
    icon.sources << QStringLiteral("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"%1\" height=\"%2\">"
                                   "<rect width=\"%1\" height=\"%2\" fill=\"#000000\"/></svg>")
                        .arg(size.width())
                        .arg(size.height());
    for (const QColor& color : colors)
        icon.records.append({ QPointF(), 0, { color } });
    const QString path = dir.filePath(name);
    QFile file(path);
    if (file.open(QIODevice::WriteOnly))
        file.write(diduda::base::writeIconFile(icon));
    return path;
}

} // namespace testdiduda
