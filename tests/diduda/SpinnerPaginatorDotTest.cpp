/*
 * Checks a three-dot spinner and a paginator dot by driving their private state directly and then
 * looking at the geometry, the radii and the painted pixels. Spinner tests call tick() by hand to
 * get exact sequences and use the real timer only to show that it follows visibility. Dot tests
 * jump the radius animation to its end when they need a settled starting point, and wait for it in
 * real time when the animation itself is under test. The screenshot tests at the end compare
 * painted areas by counting pixels.
 */
#include "diduda/PaginatorDot.h"
#include "diduda/PaginatorDot_p.h"
#include "diduda/Spinner.h"
#include "diduda/Spinner_p.h"
#include "support/Shots.h"

#include <QPropertyAnimation>
#include <QTest>
#include <gtest/gtest.h>

#include <vector>

using diduda::PaginatorDot;
using diduda::PaginatorDotPrivate;
using diduda::Spinner;
using diduda::SpinnerPrivate;

namespace {

// The widget's own painting over a transparent image, without the window background.
QImage paintedAlone(QWidget& widget)
{
    QImage image(widget.size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    // DrawChildren alone leaves out the window background, so a coloured pixel in the result comes
    // from the widget's own paint code.
    widget.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    return image;
}

// Keeps the order of the private list, which is also the order of pulsing, so a column's first
// entry is its bottom dot.
QVector<QPoint> dotCentres(Spinner& spinner)
{
    QVector<QPoint> centres;
    for (const SpinnerPrivate::Dot& dot : SpinnerPrivate::get(&spinner)->dots)
        centres << QPoint(dot.x, dot.y);
    return centres;
}

TEST(Spinner, GeometryFollowsOrientationAndSizes)
{
    struct Case
    {
        int orientation;
        int large, small, spacing; // 0: defaults
        QSize minimum;
        QVector<QPoint> centres;
    };
    // With sizes 12, 4 and 6 the row needs 3 × 12 + 2 × 6 = 48, and the minimum is one more in
    // each direction: 49 by 13. Centres are then 12 + 6 = 18 apart, starting at 6. A column
    // measures from the bottom: 31 - 4 = 27 for its first dot. With no content the same formula
    // starts from 0, which explains the negative centres.
    const Case cases[] = {
        { Qt::Horizontal, 0, 0, 0, { 32, 10 }, { { 4, 4 }, { 14, 4 }, { 24, 4 } } },
        // A column fills from the bottom up.
        { Qt::Vertical, 0, 0, 0, { 10, 32 }, { { 4, 27 }, { 4, 17 }, { 4, 7 } } },
        { Qt::Horizontal, 12, 4, 6, { 49, 13 }, { { 6, 6 }, { 24, 6 }, { 42, 6 } } },
        // Neither orientation: no content, the dots fall back to the column formula.
        { 0, 0, 0, 0, { 1, 1 }, { { 4, -4 }, { 4, -14 }, { 4, -24 } } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.orientation * 100 + c.large);
        Spinner spinner(c.orientation, QColor("#949494"), Qt::transparent);
        if (c.large)
            spinner.setSizes(c.large, c.small, c.spacing);
        EXPECT_EQ(spinner.minimumSize(), c.minimum);
        EXPECT_EQ(dotCentres(spinner), c.centres);
        for (const SpinnerPrivate::Dot& dot : SpinnerPrivate::get(&spinner)->dots) {
            // A dot starts at half the small size in whole numbers, so both 5 and 4 give a radius
            // of 2.
            EXPECT_EQ(dot.radius, (c.large ? c.small : 5) / 2);
            EXPECT_TRUE(dot.growing);
        }
    }
}

TEST(Spinner, EachDotPulsesInTurn)
{
    for (int orientation : { Qt::Horizontal, Qt::Vertical }) {
        Spinner spinner(orientation, QColor("#949494"), Qt::transparent);
        SpinnerPrivate* d = SpinnerPrivate::get(&spinner);
        QVector<int> radii;
        QVector<int> animated;
        for (int tick = 0; tick < 13; ++tick) {
            // Recorded before tick(), because the tick that completes a pulse also moves current
            // on to the next dot. Three dots of four ticks make 12; the thirteenth shows the
            // return to the first.
            animated << d->current;
            d->tick();
            radii << d->dots[animated.last()].radius;
        }
        // With the defaults a dot goes 2, 3, 4, 3, 2 over four ticks; the first dot (bottom of a
        // column) starts.
        EXPECT_EQ(radii, QVector<int>({ 3, 4, 3, 2, 3, 4, 3, 2, 3, 4, 3, 2, 3 }));
        EXPECT_EQ(animated, QVector<int>({ 0, 0, 0, 0, 1, 1, 1, 1, 2, 2, 2, 2, 0 }));
    }
}

TEST(Spinner, RunsOnlyWhileShown)
{
    Spinner spinner;
    SpinnerPrivate* d = SpinnerPrivate::get(&spinner);
    EXPECT_EQ(d->timer.interval(), 80);
    // An interval of zero is ignored and the previous one kept. The later 20 ms shortens the wait
    // below, as the first dot needs four ticks before current becomes 1.
    spinner.setInterval(0);
    EXPECT_EQ(d->timer.interval(), 80);
    spinner.setInterval(20);
    EXPECT_EQ(d->timer.interval(), 20);

    EXPECT_FALSE(d->timer.isActive());
    spinner.show();
    EXPECT_TRUE(d->timer.isActive());
    QTRY_COMPARE(d->current, 1);
    // Saved before hiding, since hide() resets current to 0 but must leave the radii alone.
    const int reached = d->dots[0].radius;
    spinner.hide();
    EXPECT_FALSE(d->timer.isActive());
    EXPECT_EQ(d->current, 0);
    EXPECT_EQ(d->dots[0].radius, reached) << "radii stay until the next pulse";
}

TEST(Spinner, PaintsDotsCentredInTheWidget)
{
    struct Case
    {
        QSize size;
        QColor background;
        QVector<QPoint> dotPixels;
        QPoint gapPixel;
    };
    // The gap pixel lies midway between the first two centres. Together with the corner it shows
    // that the background fills the whole widget, including the space around centred content: in
    // the larger case each centre moves by (10, 10), from 4 to 14.
    const Case cases[] = {
        { { 32, 10 }, QColor(0, 0, 0, 0), { { 4, 4 }, { 14, 4 }, { 24, 4 } }, { 9, 4 } },
        // The content is centred: offset (25, 14) − (15, 4).
        { { 52, 30 }, QColor("#102030"), { { 14, 14 }, { 24, 14 }, { 34, 14 } }, { 19, 14 } },
    };
    for (const Case& c : cases) {
        Spinner spinner(Qt::Horizontal, QColor("#949494"), c.background);
        spinner.resize(c.size);
        const QImage image = paintedAlone(spinner);
        ASSERT_EQ(image.size(), c.size);
        for (const QPoint& p : c.dotPixels)
            EXPECT_EQ(image.pixelColor(p), QColor("#949494")) << p.x();
        EXPECT_EQ(image.pixelColor(c.gapPixel).rgba(), c.background.rgba());
        EXPECT_EQ(image.pixelColor(0, 0).rgba(), c.background.rgba());
    }
}

TEST(PaginatorDot, LevelChangesAnimateTheRadius)
{
    struct Case
    {
        int from;
        int to;
        bool animates;
        qreal radius;
        int alpha;
    };
    // Levels 3 and 4 share radius 3 and differ only in alpha, so moving between them starts no
    // animation. Leaving 4 for 0 changes both: the alpha applies at once and the radius shrinks
    // over time.
    const Case cases[] = {
        { 3, 4, false, 3, 255 }, // colour only
        { 4, 3, false, 3, 102 }, { 4, 0, true, 0, 102 }, { 0, 1, true, 1, 102 }, { 1, 2, true, 2, 102 },
        { 2, 2, false, 2, 102 }, // same level: nothing
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.from * 10 + c.to);
        PaginatorDot dot(0);
        PaginatorDotPrivate* d = PaginatorDotPrivate::get(&dot);
        dot.setLevel(c.from);
        // Jumping to the end finishes the first change without waiting. The dot has to be at rest
        // here, or the state check after the second setLevel could see the first animation still
        // running.
        d->animation->setCurrentTime(d->animation->duration());
        ASSERT_EQ(d->animation->state(), QAbstractAnimation::Stopped);

        const qreal before = dot.radius();
        dot.setLevel(c.to);
        EXPECT_EQ(dot.level(), c.to);
        EXPECT_EQ(d->animation->state() == QAbstractAnimation::Running, c.animates);
        if (c.animates) {
            EXPECT_DOUBLE_EQ(dot.radius(), before) << "the animation starts from the old radius";
            QTRY_COMPARE(d->animation->state(), QAbstractAnimation::Stopped);
        }
        EXPECT_DOUBLE_EQ(dot.radius(), c.radius);
        EXPECT_EQ(d->color, QColor(255, 255, 255, c.alpha));
    }
}

TEST(PaginatorDot, ResetShrinksTheDotAway)
{
    PaginatorDot dot(0);
    PaginatorDotPrivate* d = PaginatorDotPrivate::get(&dot);
    dot.reset();
    // A new dot already has radius 0, so resetting it must not start an animation.
    EXPECT_EQ(d->animation->state(), QAbstractAnimation::Stopped);

    dot.setLevel(3);
    d->animation->setCurrentTime(d->animation->duration());
    dot.reset();
    // The level drops immediately although the radius is still shrinking, which is why the next
    // setLevel can interrupt the shrink.
    EXPECT_EQ(dot.level(), 0);
    // Growing again before the shrink ends: the dot grows from where the shrink left it.
    dot.setLevel(2);
    QTRY_COMPARE(d->animation->state(), QAbstractAnimation::Stopped);
    EXPECT_DOUBLE_EQ(dot.radius(), 2.0);
    dot.reset();
    QTRY_COMPARE(d->animation->state(), QAbstractAnimation::Stopped);
    EXPECT_DOUBLE_EQ(dot.radius(), 0.0);
}

TEST(PaginatorDot, PaintsACircleInItsColour)
{
    PaginatorDot dot(0);
    dot.resize(10, 10);
    dot.setLevel(4);
    // Moves the growth forward without an event loop; setCurrentTime limits the value to the
    // animation's duration.
    PaginatorDotPrivate::get(&dot)->animation->setCurrentTime(200);
    QImage image = paintedAlone(dot);
    EXPECT_EQ(image.pixelColor(5, 5), QColor(255, 255, 255, 255));
    EXPECT_EQ(image.pixelColor(0, 0).alpha(), 0);
    // The radius is the same for both levels, so the image can be taken straight away with just
    // the alpha changed.
    dot.setLevel(3);
    image = paintedAlone(dot);
    EXPECT_EQ(image.pixelColor(5, 5).alpha(), 102);
}

} // namespace

namespace {

TEST(SpinnerShots, RowAndColumn)
{
    // Declared before the spinners so that it is destroyed after them. They are stack objects with
    // this widget as parent, and a parent destroyed first would try to delete them.
    QWidget frame;
    frame.setStyleSheet("background: white");
    frame.resize(60, 50);
    Spinner row(Qt::Horizontal, QColor("#949494"), Qt::white, &frame);
    row.setGeometry(4, 4, 32, 10);
    Spinner column(Qt::Vertical, QColor("#949494"), Qt::white, &frame);
    column.setGeometry(44, 4, 10, 32);
    for (int tick = 0; tick < 2; ++tick) {
        // Ticked by hand before the frame is shown, while the spinners' own timers are not
        // running.
        SpinnerPrivate::get(&row)->tick();
        SpinnerPrivate::get(&column)->tick();
    }
    frame.show();
    const QImage shot = testsupport::loadShot(testsupport::saveShot(&frame, "spinners_first_dot_at_largest"));
    ASSERT_FALSE(shot.isNull());

    // Two ticks grow the first dot from radius 2 to 4; the other two stay at 2. A row starts at
    // its left, a column at its bottom. Counted: pixels of the dot colour in each dot's cell.
    const auto inked = [&](const QWidget& spinner, const QRect& cell) {
        int count = 0;
        for (int y = cell.top(); y <= cell.bottom(); ++y)
            for (int x = cell.left(); x <= cell.right(); ++x)
                count += qGray(testsupport::shotPixel(shot, &frame, &spinner, { x, y }).rgb()) < 200;
        return count;
    };
    const int rowCells[] = { inked(row, QRect(0, 0, 10, 10)), inked(row, QRect(10, 0, 10, 10)),
        inked(row, QRect(20, 0, 12, 10)) };
    // Listed from the bottom up, so index 0 is the first dot here as in the row and one loop can
    // check both. The last cell is 12 long in each list to take in the rest of the 32 pixels.
    const int columnCells[] = { inked(column, QRect(0, 22, 10, 10)), inked(column, QRect(0, 12, 10, 10)),
        inked(column, QRect(0, 0, 10, 12)) };
    for (const int* cells : { rowCells, columnCells }) {
        // Doubling the radius gives about four times the area, so asking for more than twice
        // leaves room for coarse pixel counts.
        EXPECT_GT(cells[0], 2 * cells[1]);
        EXPECT_GT(cells[1], 0);
        EXPECT_EQ(cells[1], cells[2]);
    }
    EXPECT_TRUE(testsupport::sameColour(testsupport::shotPixel(shot, &frame, &row, { 4, 4 }), QColor("#949494")));
    EXPECT_TRUE(testsupport::sameColour(testsupport::shotPixel(shot, &frame, &row, { 9, 4 }), Qt::white));
}

TEST(PaginatorDotShots, Levels)
{
    QWidget frame;
    frame.setStyleSheet("background: #393f41");
    frame.resize(80, 16);
    // Plain pointers for later lookup; the dots belong to the frame, which deletes them.
    std::vector<PaginatorDot*> dots;
    for (int level = 1; level <= 4; ++level) {
        auto* dot = new PaginatorDot(0, &frame);
        // Cells of 16 start at 8, 24, 40 and 56, so they do not overlap and each dot's centre is
        // at (8, 8) in its own coordinates.
        dot->setGeometry(8 + (level - 1) * 16, 0, 16, 16);
        dot->setLevel(level);
        PaginatorDotPrivate::get(dot)->animation->setCurrentTime(200);
        dots.push_back(dot);
    }
    frame.show();
    const QImage shot = testsupport::loadShot(testsupport::saveShot(&frame, "dots_levels_1_to_4"));
    ASSERT_FALSE(shot.isNull());

    // Radii 1, 2, 3 and 3; white at alpha 102 over the dark ground, the current page's dot opaque.
    const QColor ground("#393f41");
    std::vector<int> covered;
    for (PaginatorDot* dot : dots) {
        int count = 0;
        for (int y = 0; y < 16; ++y)
            for (int x = 0; x < 16; ++x)
                count += !testsupport::sameColour(testsupport::shotPixel(shot, &frame, dot, { x, y }), ground);
        covered.push_back(count);
    }
    EXPECT_LT(covered[0], covered[1]);
    EXPECT_LT(covered[1], covered[2]);
    EXPECT_NEAR(covered[2], covered[3], 8) << "the same size; the opaque edge shows more of its blend";
    EXPECT_GE(covered[2], 28) << "radius 3: about 28 pixels";
    EXPECT_LE(covered[2], 40);
    // White at alpha 102 over the ground, channel by channel in whole numbers: 57 + 198 × 102 /
    // 255 = 136 for red, then 139 and 141. The tolerance of 3 absorbs rounding in the real blend.
    const QColor faint(57 + (255 - 57) * 102 / 255, 63 + (255 - 63) * 102 / 255, 65 + (255 - 65) * 102 / 255);
    EXPECT_TRUE(testsupport::sameColour(testsupport::shotPixel(shot, &frame, dots[2], { 8, 8 }), faint, 3));
    EXPECT_TRUE(testsupport::sameColour(testsupport::shotPixel(shot, &frame, dots[3], { 8, 8 }), Qt::white));
}

} // namespace
