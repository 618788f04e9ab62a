/*
 * Holds the spinner's measures and colours, the dots computed from them, and the timer that steps
 * the animation.
 */
#pragma once

#include <QColor>
#include <QObject>
#include <QSize>
#include <QTimer>
#include <QVector>

namespace diduda {

class Spinner;

class SpinnerPrivate : public QObject
{
    Q_OBJECT

public:
    // Centre and radius in pixels, relative to the contents' top left corner; growing gives the
    // direction of the next step.
    struct Dot
    {
        int x = 0;
        int y = 0;
        int radius = 0;
        bool growing = true;
    };

    SpinnerPrivate(Spinner* q, int orientation, const QColor& color, const QColor& backgroundColor);

    static SpinnerPrivate* get(Spinner* spinner);

    QSize contentSize() const;
    void relayout();
    void tick();

    Spinner* q;
    int orientation;
    int smallDiameter;
    int largeDiameter;
    int spacing;
    QVector<Dot> dots;
    QTimer timer;
    // Index of the dot that tick changes.
    int current = 0;
    QColor color;
    QColor backgroundColor;
};

} // namespace diduda
