/*
 * Animates three dots by changing the radius of one of them a pixel at a time and then passing on
 * to the next. relayout derives centres and starting radii from the diameters, spacing and
 * orientation, so setters that change these end in it. A timer calls tick, which changes the
 * current dot and asks for a repaint, and paintEvent draws the dots centred in the widget. The
 * timer runs from showEvent to hideEvent.
 */
#include "diduda/Spinner.h"
#include "diduda/Spinner_p.h"

#include "duzi/display/DisplayScale.h"

#include <QPainter>

namespace diduda {

namespace {
constexpr int kSpinnerDotCount = 3;
constexpr int kSpinnerIntervalMs = 80;
} // namespace

SpinnerPrivate::SpinnerPrivate(
    Spinner* spinner, int orientation, const QColor& color, const QColor& backgroundColor)
    : q(spinner)
    , orientation(orientation)
    , smallDiameter(dpiScaledX(5))
    , largeDiameter(dpiScaledX(9))
    , spacing(dpiScaledX(2))
    , dots(kSpinnerDotCount)
    , color(color)
    , backgroundColor(backgroundColor)
{
    // The timer is set up here but not started; showEvent does that.
    timer.setInterval(kSpinnerIntervalMs);
    connect(&timer, &QTimer::timeout, this, &SpinnerPrivate::tick);
    relayout();
}

SpinnerPrivate* SpinnerPrivate::get(Spinner* spinner)
{
    return spinner->d.get();
}

QSize SpinnerPrivate::contentSize() const
{
    // Room for the dots at full size and the gaps between them: diameter 9 and spacing 2 give 3 *
    // 9 + 2 * 2 = 31.
    const int length = kSpinnerDotCount * largeDiameter + (kSpinnerDotCount - 1) * spacing;
    switch (orientation) {
    case Qt::Horizontal:
        return QSize(length, largeDiameter);
    case Qt::Vertical:
        return QSize(largeDiameter, length);
    default:
        return QSize(0, 0);
    }
}

void SpinnerPrivate::relayout()
{
    const QSize content = contentSize();
    q->setMinimumSize(content + QSize(dpiScaledX(1), dpiScaledY(1)));

    const int half = largeDiameter / 2;
    for (int k = 0; k < dots.size(); ++k) {
        // Counts the half diameters up to this dot's centre: 1, 3, 5. With diameter 9, half is 4
        // by integer division; spacing 2 then puts a row's centres at 4, 14 and 24, and a column's
        // at 27, 17 and 7.
        const int i = 2 * k + 1;
        Dot& dot = dots[k];
        if (orientation == Qt::Horizontal) {
            dot.x = k * spacing + i * half;
            dot.y = half;
        } else {
            // A column fills from the bottom up.
            dot.x = half;
            dot.y = content.height() - i * half - k * spacing;
        }
        // Puts the dots back to their small size, so a setter called in mid-animation restarts
        // their growth, while current stays as it is.
        dot.radius = smallDiameter / 2;
        dot.growing = true;
    }
    q->update();
}

// Runs one dot through a full cycle before moving on. With diameters 9 and 5 the radius goes 2, 3,
// 4, 3, 2, which is four ticks or 320 ms at the default interval.
void SpinnerPrivate::tick()
{
    Dot& dot = dots[current];
    dot.radius += dot.growing ? 1 : -1;
    if (dot.radius >= largeDiameter / 2) {
        dot.growing = false;
    } else if (dot.radius <= smallDiameter / 2) {
        dot.growing = true;
        // Moves on once the dot is small again, already marked as growing for its next turn; the
        // modulo leads from the last dot back to the first.
        current = (current + 1) % dots.size();
    }
    q->update();
}

Spinner::Spinner(QWidget* parent)
    : Spinner(Qt::Horizontal, QColor(QStringLiteral("#949494")), QColor(Qt::transparent), parent)
{
}

Spinner::Spinner(int orientation, const QColor& color, const QColor& backgroundColor, QWidget* parent)
    : QWidget(parent)
{
    setFocusPolicy(Qt::NoFocus);
    // The constructor called here runs relayout, which sets this widget's minimum size, so the
    // QWidget base must already be built.
    d = std::make_unique<SpinnerPrivate>(this, orientation, color, backgroundColor);
}

Spinner::~Spinner() = default;

void Spinner::setColor(const QColor& color)
{
    d->color = color;
    update();
}

void Spinner::setSizes(int largeDiameter, int smallDiameter, int spacing)
{
    d->largeDiameter = largeDiameter;
    d->smallDiameter = smallDiameter;
    d->spacing = spacing;
    d->relayout();
}

void Spinner::setLargeDiameter(int diameter)
{
    d->largeDiameter = diameter;
    d->relayout();
}

void Spinner::setSmallDiameter(int diameter)
{
    d->smallDiameter = diameter;
    d->relayout();
}

void Spinner::setSpacing(int spacing)
{
    d->spacing = spacing;
    d->relayout();
}

void Spinner::setOrientation(int orientation)
{
    d->orientation = orientation;
    d->relayout();
}

void Spinner::setInterval(int milliseconds)
{
    if (milliseconds != 0)
        d->timer.setInterval(milliseconds);
}

void Spinner::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), d->backgroundColor);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(d->color);
    painter.setPen(d->color);
    const QSize content = d->contentSize();
    // Moves the origin to the top left corner of the centred contents, which the dots' coordinates
    // are measured from.
    painter.translate(rect().center() - QPoint(content.width() / 2, content.height() / 2));
    for (const SpinnerPrivate::Dot& dot : qAsConst(d->dots))
        painter.drawEllipse(QPoint(dot.x, dot.y), dot.radius, dot.radius);
}

void Spinner::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    d->timer.start();
}

void Spinner::hideEvent(QHideEvent* event)
{
    QWidget::hideEvent(event);
    d->timer.stop();
    // The next show begins again with the first dot.
    d->current = 0;
}

} // namespace diduda
