/*
 * Draws a horizontal track with labelled points and turns mouse and arrow-key input into jumps of
 * the handle between them. Points keep relative positions, and pointX turns these into pixels from
 * the current width, so labels, ticks, handle and hit testing agree after a resize. Mouse input
 * goes through pickAt and arrow keys through step; both store the value and move the handle before
 * valueChanged is emitted. Add the points before calling setValue, because addPoint places the
 * labels but not the handle.
 */
#include "ui/widgets/FixedPointsSlider.h"

#include "core/languages/Languages.h"
#include "diduda/PlainText.h"
#include "diduda/base/DropShadow.h"
#include "duzi/display/Colors.h"
#include "duzi/display/Fonts.h"
#include "ui/helpers/Dpi.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

#include <cstdlib>
#include <vector>

namespace ui::widgets {

// The header only declares this struct, so its users do not need the DropShadow header.
struct Handle::Shadow
{
    diduda::base::DropShadow shadow;
};

Handle::Handle(QWidget* slider)
    : QWidget(slider)
    , shadow_(std::make_unique<Shadow>())
{
    shadow_->shadow.setSize(2);
    shadow_->shadow.setCornerRadius(helpers::dpiScaledY(1));
    shadow_->shadow.setColor(QColor(0, 0, 0, 127));
    resize(helpers::dpiScaledSize(QSize(15, 29)));
    setCursor(Qt::SizeHorCursor);
    setAttribute(Qt::WA_NoSystemBackground);
    setAttribute(Qt::WA_TranslucentBackground);
}

// Defaulted here because unique_ptr needs the complete Shadow type to delete it.
Handle::~Handle() = default;

void Handle::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    // The border is 9 wide from x 3 and the white face 7 wide from x 4, so before scaling one
    // pixel of border stays visible on each side (3 to 12 around 4 to 11).
    const QRect border(helpers::dpiScaledX(3), 0, helpers::dpiScaledX(9), helpers::dpiScaledY(24));
    painter.setBrush(QColor(QStringLiteral("#D7D8D9")));
    painter.drawRoundedRect(border, helpers::dpiScaledX(1), helpers::dpiScaledY(1));
    painter.setBrush(Qt::white);
    painter.drawRoundedRect(QRect(helpers::dpiScaledX(4), helpers::dpiScaledY(1), helpers::dpiScaledX(7),
                                helpers::dpiScaledY(22)),
        helpers::dpiScaledX(1), helpers::dpiScaledY(1));
    // The shadow shows only around the knob.
    QPainterPath outside;
    // With odd-even filling, the area inside both rectangles counts as outside the path, so the
    // clip leaves out the knob just painted.
    outside.setFillRule(Qt::OddEvenFill);
    outside.addRect(rect());
    outside.addRect(border);
    painter.setClipPath(outside);
    shadow_->shadow.paint(&painter, rect());
}

// The slider's private object owns the points, while the label is a child widget of the slider and
// is deleted with it.
struct FixedPointsSlider::Point
{
    int value = 0;
    float position = 0;
    diduda::PlainText* label = nullptr;
};

class FixedPointsSliderPrivate : public QObject
{
public:
    int pointX(const FixedPointsSlider::Point& point) const;
    // The point whose x is nearest to x; the earlier one on a tie.
    const FixedPointsSlider::Point* nearestTo(int x) const;
    void placeLabels();
    void placeHandle();
    void pickAt(int x);
    void step(bool forward);

    FixedPointsSlider* owner = nullptr;
    Handle* handle = nullptr;
    QString suffix;
    std::vector<std::unique_ptr<FixedPointsSlider::Point>> points;
    int value = 0;
    // The handle's left edge, not its centre: a point's x less half the handle's width.
    int handleX = 0;
    // Both extremes point into objects owned by points. They stay valid when the vector grows,
    // because only the unique_ptrs move.
    const FixedPointsSlider::Point* leftmostPoint = nullptr;
    const FixedPointsSlider::Point* rightmostPoint = nullptr;
    int leftMargin = 0;
    int rightMargin = 0;
};

int FixedPointsSliderPrivate::pointX(const FixedPointsSlider::Point& point) const
{
    return owner->pointX(point.position);
}

const FixedPointsSlider::Point* FixedPointsSliderPrivate::nearestTo(int x) const
{
    // Stays null only when there are no points. The points are in the order they were added, not
    // sorted by position, so all of them are compared.
    const FixedPointsSlider::Point* nearest = nullptr;
    int best = 0;
    for (const auto& point : points) {
        const int distance = std::abs(pointX(*point) - x);
        if (!nearest || distance < best) {
            nearest = point.get();
            best = distance;
        }
    }
    return nearest;
}

void FixedPointsSliderPrivate::placeLabels()
{
    for (const auto& point : points)
        point->label->move(pointX(*point) - point->label->width() / 2, 0);
}

void FixedPointsSliderPrivate::placeHandle()
{
    // A value that matches no point leaves the handle at 0. If several points share the value, the
    // first one added gets the handle.
    handleX = 0;
    for (const auto& point : points) {
        if (point->value == value) {
            handleX = pointX(*point) - handle->width() / 2;
            break;
        }
    }
    handle->move(handleX, helpers::dpiScaledY(16));
    owner->update();
}

void FixedPointsSliderPrivate::pickAt(int x)
{
    // The extremes used below are null until the first point is added.
    if (points.empty())
        return;
    const int half = handle->width() / 2;
    // With a width of 115 and unscaled margins of 8 and 7, points at 0, 0.5 and 1 stand at x 8, 58
    // and 108. Half of the 15-wide handle is 7, so x is held within 1 to 101; a press at 200
    // becomes 101 and picks the point at 108.
    x = qMin(x, pointX(*rightmostPoint) - half);
    x = qMax(x, pointX(*leftmostPoint) - half);
    const FixedPointsSlider::Point* nearest = nearestTo(x);
    // Dragging calls this for each move, so valueChanged is emitted only when the drag reaches a
    // point with another value.
    if (nearest->value == value)
        return;
    value = nearest->value;
    placeHandle();
    emit owner->valueChanged(value);
}

void FixedPointsSliderPrivate::step(bool forward)
{
    // The start is taken from where the handle stands, not from the value, so the keys work even
    // when no point has the current value.
    const FixedPointsSlider::Point* reference = nearestTo(handle->x());
    if (!reference)
        return;
    const int from = pointX(*reference);
    const FixedPointsSlider::Point* chosen = nullptr;
    int best = 0;
    for (const auto& point : points) {
        const int x = pointX(*point);
        // Leaves only points strictly on the requested side. With points at 8, 58 and 108 and the
        // handle's left edge at 51, the start is 58; forward then finds 108 and backward 8. At
        // either end nothing is left and the key has no effect.
        if (forward ? x <= from : x >= from)
            continue;
        const int distance = std::abs(x - from);
        if (!chosen || distance < best) {
            chosen = point.get();
            best = distance;
        }
    }
    if (!chosen)
        return;
    // Moves to the chosen point directly rather than through placeHandle, which looks points up by
    // value and would stop at the first of several with the same one.
    handleX = pointX(*chosen) - handle->width() / 2;
    handle->move(handleX, handle->y());
    owner->update();
    value = chosen->value;
    emit owner->valueChanged(value);
}

FixedPointsSlider::FixedPointsSlider(QWidget* parent)
    : QWidget(parent)
    , d(std::make_unique<FixedPointsSliderPrivate>())
{
    d->owner = this;
    d->leftMargin = helpers::dpiScaledX(8);
    d->rightMargin = helpers::dpiScaledX(7);
    setAttribute(Qt::WA_TranslucentBackground);
    setWindowFlags(Qt::FramelessWindowHint | Qt::NoDropShadowWindowHint);
    setFixedHeight(helpers::dpiScaledY(45));
    d->handle = new Handle(this);
}

FixedPointsSlider::~FixedPointsSlider() = default;

void FixedPointsSlider::addPoint(float position, int value)
{
    auto point = std::make_unique<Point>();
    point->value = value;
    point->position = position;
    // The label sits in the slider's own coordinates, and show() is needed because a child added
    // to an already visible parent starts hidden.
    point->label = new diduda::PlainText(this);
    point->label->setTextColor(blackAlpha127());
    QFont font = robotoNormalFontPt(8);
    font.setWeight(75);
    point->label->setFont(font);
    point->label->setText(core::localNumberText(value) + d->suffix);
    point->label->resize(point->label->sizeHint());
    point->label->show();
    // The first point is both extremes. Later ones replace an extreme only when strictly further
    // out, so on equal positions the earlier point stays.
    if (!d->leftmostPoint) {
        d->leftmostPoint = point.get();
        d->rightmostPoint = point.get();
    } else if (position < d->leftmostPoint->position) {
        d->leftmostPoint = point.get();
    } else if (position > d->rightmostPoint->position) {
        d->rightmostPoint = point.get();
    }
    d->points.push_back(std::move(point));
    d->placeLabels();
}

QString FixedPointsSlider::valueText() const
{
    return core::localNumberText(value()) + d->suffix;
}

void FixedPointsSlider::setSuffix(const QString& suffix)
{
    // Stored as well as applied, so that points added later get the same suffix.
    d->suffix = suffix;
    for (const auto& point : d->points) {
        point->label->setText(core::localNumberText(point->value) + suffix);
        point->label->resize(point->label->sizeHint());
    }
    // The new texts change the label widths, so the labels must be centred on their points again.
    d->placeLabels();
}

void FixedPointsSlider::setValue(int value)
{
    // Must be stored before placeHandle, which searches for the point with this value.
    d->value = value;
    update();
    d->placeHandle();
}

int FixedPointsSlider::value() const
{
    return d->value;
}

void FixedPointsSlider::highlightPoint(int value)
{
    for (const auto& point : d->points) {
        if (point->value == value) {
            point->label->setTextColor(QColor(QStringLiteral("#3CD217")));
            return;
        }
    }
}

int FixedPointsSlider::pointX(float position) const
{
    // The fraction is cut off, not rounded: with a track of 101 and a left margin of 8, position
    // 0.5 gives 58.5 and so 58.
    return int(float(width() - d->rightMargin - d->leftMargin) * position + float(d->leftMargin));
}

Handle* FixedPointsSlider::handle() const
{
    return d->handle;
}

void FixedPointsSlider::mousePressEvent(QMouseEvent* event)
{
    // Handle has no mouse handlers, so a press on the knob also arrives here, with x in the
    // slider's coordinates.
    d->pickAt(event->x());
    // Lets the arrow keys continue from the point just clicked.
    setFocus(Qt::MouseFocusReason);
    QWidget::mousePressEvent(event);
}

void FixedPointsSlider::mouseMoveEvent(QMouseEvent* event)
{
    // Mouse tracking is not switched on here, so by default moves arrive only while a button is
    // held, which makes this the drag.
    d->pickAt(event->x());
    QWidget::mouseMoveEvent(event);
}

void FixedPointsSlider::keyPressEvent(QKeyEvent* event)
{
    // Every key ends here: none reaches the page behind.
    switch (event->key()) {
    case Qt::Key_Left:
    case Qt::Key_Down:
        d->step(false);
        break;
    case Qt::Key_Right:
    case Qt::Key_Up:
        d->step(true);
        break;
    default:
        break;
    }
    event->accept();
}

void FixedPointsSlider::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    const int trackWidth = width() - d->rightMargin - d->leftMargin;
    const int trackY = helpers::dpiScaledY(24);
    const int trackHeight = helpers::dpiScaledY(8);
    const qreal rx = helpers::dpiScaledX(4);
    const qreal ry = helpers::dpiScaledY(4);
    painter.setBrush(QColor(QStringLiteral("#D2D2D2")));
    painter.drawRoundedRect(QRect(d->leftMargin, trackY, trackWidth, trackHeight), rx, ry);
    painter.setBrush(QColor(QStringLiteral("#D7D8D9")));
    for (const auto& point : d->points)
        painter.drawRect(QRect(
            d->pointX(*point), helpers::dpiScaledY(16), helpers::dpiScaledX(2), helpers::dpiScaledY(24)));
    painter.setBrush(QColor(QStringLiteral("#1795D2")));
    // Painted last, so it covers the ticks to the left of the handle. Its width is the handle's x,
    // counted from the left margin: unscaled, a handle at 50 ends the fill at 58, hidden under the
    // knob that spans 53 to 62.
    painter.drawRoundedRect(QRect(d->leftMargin, trackY, d->handle->x(), trackHeight), rx, ry);
    painter.end();
    QWidget::paintEvent(event);
}

void FixedPointsSlider::resizeEvent(QResizeEvent* event)
{
    // Pixel positions depend on the width, so both are worked out again; the handle is found by
    // its value and nothing is emitted.
    d->placeLabels();
    d->placeHandle();
    QWidget::resizeEvent(event);
}

} // namespace ui::widgets
