/*
 * State of the name plate: the tier's assets, set once at construction, the measures derived from
 * the height, and the rendered images.
 */
#pragma once

#include <QByteArray>
#include <QImage>
#include <QMargins>
#include <QPixmap>
#include <QString>
#include <QStringList>

class QHBoxLayout;
class QLabel;

namespace ui::widgets {

class BigSpenderUsernameWidgetPrivate
{
public:
    QStringList backgroundColors;
    QStringList borderColors;
    QString leftAdornmentUrl;
    QString rightAdornmentUrl;
    QString title = QStringLiteral("Royalty Badge");
    QByteArray leadingBadgeSvg;
    QByteArray trailingBadgeSvg;
    // What paintEvent() draws; holds the faded name when the plate is too narrow.
    QImage cachedImage;
    // The plate without the name.
    QImage workImage;
    // Set when the name or the height changed: the plate outline follows the text.
    bool cacheStale = true;
    int fontPixelSize = 7;
    int badgeHeight = 0;
    int textHeight = 0;
    int sideMargin = 0;
    int spacing = 0;
    QMargins layoutMargins;
    double outerBorderWidth = 0.0;
    double innerInset = 0.0;
    // Both radii are unscaled, unlike the widths above; painting scales them per axis.
    double frameRadius = 0.0;
    double plateRadius = 0.0;
    QLabel* label = nullptr;
    QHBoxLayout* layout = nullptr;
    QPixmap leadingBadge;
    QPixmap trailingBadge;
};

} // namespace ui::widgets
