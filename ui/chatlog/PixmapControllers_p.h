/*
 * Keeps the state behind the two pixmap controllers: what to show, the font scale to show it at
 * and the resulting picture. Each private object is owned by its controller through a unique_ptr
 * and points back to it with a plain pointer.
 */
#pragma once

#include "ui/chatlog/PixmapControllers.h"

namespace ui::chatlog {

class AchievementPixmapControllerPrivate : public QObject
{
    Q_OBJECT

public:
    explicit AchievementPixmapControllerPrivate(AchievementPixmapController* q);

    void reload();
    void replacePixmap(const QPixmap& picture);

    AchievementPixmapController* q;
    FontScale fontScale = defaultFontScale;
    int achievement = 0;
    QPixmap pixmap;
};

class FlairPixmapControllerPrivate : public QObject
{
    Q_OBJECT

public:
    explicit FlairPixmapControllerPrivate(FlairPixmapController* q);

    void reload();
    void replacePixmap(const QPixmap& picture);
    QPixmap fitted(const QPixmap& picture) const;

    FlairPixmapController* q;
    FontScale fontScale = defaultFontScale;
    QString flair;
    QPixmap pixmap;
};

} // namespace ui::chatlog
