#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace brevont::domain {

// The look of one big-spender tier: the name plate's colours and the two adornments beside the
// name (SVG bytes, downloaded from their URLs).
struct BigSpenderAssets
{
    QStringList backgroundColors;
    QStringList frameColors;
    QString leftAdornmentUrl;
    QByteArray leftAdornment;
    QString rightAdornmentUrl;
    QByteArray rightAdornment;
    QString friendlyName = QStringLiteral("Royalty Badge");
};

} // namespace brevont::domain
