#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace brevont::domain {

// The look of one big-spender tier: the name plate's colours and the two adornments beside the
// name (SVG bytes, downloaded from their paths below the assets domain; empty as the manifest
// gives them).
struct BigSpenderAssets
{
    QStringList backgroundColors;
    QStringList frameColors;
    QString leftAdornmentUrl;
    QByteArray leftAdornmentImage;
    QString rightAdornmentUrl;
    QByteArray rightAdornmentImage;
    QString friendlyName = QStringLiteral("Royalty Badge");
};

} // namespace brevont::domain
