/*
 * Keeps the values an SvgImage is described by, starting with a transparent colour, an empty size
 * and no offset.
 */
#pragma once

#include <QColor>
#include <QPixmap>
#include <QRect>
#include <QSize>
#include <QString>

namespace ui::widgets {

class SvgImage;

class SvgImagePrivate
{
public:
    SvgImage* q = nullptr;
    QString source;
    QPixmap cachedPixmap;
    QColor color = Qt::transparent;
    QSize imageSize = QSize(0, 0);
    QRect imageRect;
    int offsetX = 0;
    int offsetY = 0;
};

} // namespace ui::widgets
