/*
 * Holds one text's drawing settings beside the pixmap that caches its picture.
 */
#pragma once

#include <QColor>
#include <QFont>
#include <QPixmap>
#include <QString>

namespace diduda::base {

class TextRendererPrivate
{
public:
    void render(int width, int height, int ratio);

    QFont font;
    QColor color { Qt::black };
    QColor highlightColor;
    QString text;
    QString secondaryText;
    bool wordWrap = false;
    int alignment = Qt::AlignLeft | Qt::AlignTop;
    // True from the start, as the pixmap is still null then.
    bool dirty = true;
    QPixmap pixmap;
    bool verticalFade = true;
    int renderCount = 0;
};

} // namespace diduda::base
