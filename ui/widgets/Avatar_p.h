/*
 * Holds the pixmaps and rectangles that Avatar paints; layOut() sets both rectangles together and
 * resizes the widget through `q`.
 */
#pragma once

#include <QObject>
#include <QPixmap>
#include <QRect>

namespace ui::widgets {

class Avatar;

class AvatarPrivate : public QObject
{
    Q_OBJECT

public:
    explicit AvatarPrivate(Avatar* q);

    void layOut(const QSize& avatarSize, const QSize& overlaySize, const QPoint& overlayOffset);

    Avatar* q = nullptr;
    QPixmap avatarPixmap;
    QPixmap overlayPixmap;
    QRect avatarRect;
    QRect overlayRect;
};

} // namespace ui::widgets
