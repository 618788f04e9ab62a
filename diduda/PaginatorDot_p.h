/*
 * Holds a dot's level, colour and drawn radius, plus the animation that moves the radius after a
 * level change.
 */
#pragma once

#include <QColor>
#include <QObject>

class QPropertyAnimation;

namespace diduda {

class PaginatorDot;

class PaginatorDotPrivate : public QObject
{
    Q_OBJECT

public:
    PaginatorDotPrivate(PaginatorDot* q, int level);

    static PaginatorDotPrivate* get(PaginatorDot* dot);

    // Must run before the first changeLevel that alters the radius, which uses the animation.
    void createAnimation();
    void changeLevel(int newLevel);

    PaginatorDot* q;
    QColor color { 255, 255, 255, 255 };
    int level;
    qreal radius = 0.0;
    QPropertyAnimation* animation = nullptr;
};

} // namespace diduda
