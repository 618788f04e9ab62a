/*
 * Exercises icons that hold one picture per button state by painting them off-screen and comparing
 * pixels. The first tests write small solid-colour icons to a temporary folder, load them by path
 * and paint them through paintImage; the caching tests also load the same path themselves, to look
 * into the pictures that the images share. The fade test drives time by hand, so it needs no
 * waiting. The last test shows real buttons in a window, grabs each under both layout directions
 * and compares the grabs.
 */
#include "diduda/AnimationClock.h"
#include "diduda/TestIcons.h"

#include "diduda/FlatButton.h"
#include "diduda/IconedButton.h"
#include "diduda/MultiStateImageWidget.h"
#include "diduda/base/IconFileFormat.h"
#include "diduda/base/MultiStateIcon.h"
#include "diduda/base/MultiStateImage.h"

#include <QCoreApplication>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>

using diduda::ButtonState;
using diduda::base::MultiStateImage;
using diduda::base::VisualState;
using testdiduda::writeSolidIcon;

namespace {

// Painting also fills the cache of the picture drawn, so some tests call this for that effect
// alone and drop the result.
QImage paintImage(const MultiStateImage& image, const QSize& size)
{
    QImage canvas(size, QImage::Format_ARGB32);
    // A new QImage holds uninitialised pixels. Clearing it makes alpha 0 mean that nothing was
    // painted there, which the broken icon's test relies on.
    canvas.fill(Qt::transparent);
    QPainter painter(&canvas);
    image.paint(&painter, QRect(QPoint(), size));
    return canvas;
}

TEST(MultiStateImage, CrossFadeAtAQuarterPaintsBothPicturesAtHalfOpacity)
{
    // Time moves only through advance(), so the fade stands exactly where the test puts it.
    // Declared first, the clock outlives the image that it animates.
    testdiduda::ManualAnimationClock clock;
    QTemporaryDir dir;
    // Red belongs to the initial state and blue to Hover. The black pictures would show up if a
    // wrong state were picked.
    MultiStateImage image(
        writeSolidIcon(dir, "solid", QSize(10, 10), { Qt::red, Qt::blue, Qt::black, Qt::black }));
    EXPECT_EQ(image.size(), QSize(10, 10));
    EXPECT_EQ(paintImage(image, QSize(10, 10)).pixelColor(5, 5), QColor(Qt::red));

    int repaints = 0;
    QObject::connect(&image, &MultiStateImage::repaintNeeded, [&repaints] { ++repaints; });
    image.animateToState(ButtonState(0, VisualState::Hover), 100);
    clock.advance(25);
    EXPECT_GT(repaints, 0);
    // Red at 1 - sqrt(0.25) = 0.5, then blue at 0.5 over it: alpha 0.75, red 1/3, blue 2/3.
    const QColor mixed = paintImage(image, QSize(10, 10)).pixelColor(5, 5);
    // Red keeps 0.5 * (1 - 0.5) = 0.25 under the blue's 0.5, which gives 0.75 * 255 = 191. ARGB32
    // is not premultiplied, so red reads 0.25 / 0.75 * 255 = 85 and blue 170. The tolerances
    // absorb 8-bit rounding.
    EXPECT_NEAR(mixed.alpha(), 191, 2);
    EXPECT_NEAR(mixed.red(), 85, 3);
    EXPECT_NEAR(mixed.blue(), 170, 3);
    // 25 + 100 = 125 runs past the duration of 100. The fade must stop at pure blue, and the image
    // must no longer be registered for animation.
    clock.advance(100);
    EXPECT_EQ(paintImage(image, QSize(10, 10)).pixelColor(5, 5), QColor(Qt::blue));
    EXPECT_EQ(diduda::animation::registeredAnimatedCount(), 0);
}

TEST(MultiStateImage, RendersOncePerPaintedSize)
{
    QTemporaryDir dir;
    const QString path = writeSolidIcon(dir, "cached");
    MultiStateImage image(path);
    // The checks below need this to be the very icon that the image draws from, not a second copy:
    // the image paints, and the result is read here.
    const auto icon = diduda::base::loadMultiStateIcon(path);
    paintImage(image, QSize(10, 10));
    // The key changes whenever the pixmap's contents are replaced, so an equal key after the
    // second paint shows that nothing was rendered again.
    const qint64 first = icon->pictures[0]->cache.cacheKey();
    paintImage(image, QSize(10, 10));
    EXPECT_EQ(icon->pictures[0]->cache.cacheKey(), first);
    paintImage(image, QSize(20, 20));
    EXPECT_NE(icon->pictures[0]->cache.cacheKey(), first);
    // The far corner is red only if the picture was rendered for the full 20x20; a leftover 10x10
    // one would not reach it.
    EXPECT_EQ(paintImage(image, QSize(20, 20)).pixelColor(19, 19), QColor(Qt::red));
}

// The icon stays loaded for the next screen; the pictures drawn for a closed one do not.
TEST(MultiStateImage, TheLastImageOfAnIconTakesItsDrawnPicturesAlong)
{
    QTemporaryDir dir;
    const QString path
        = writeSolidIcon(dir, "shared", QSize(10, 10), { Qt::red, Qt::blue, Qt::black, Qt::black });
    // Holding the icon here lets the test look at its pictures after both images are gone. This
    // reference does not count as an image and must not keep the drawn pictures alive.
    const auto icon = diduda::base::loadMultiStateIcon(path);
    auto first = std::make_unique<MultiStateImage>(path);
    auto second = std::make_unique<MultiStateImage>(path);
    paintImage(*first, QSize(10, 10));
    first->setState(ButtonState(0, VisualState::Hover));
    paintImage(*first, QSize(10, 10));
    // Both states were painted, so both pictures are filled. Without these checks the null tests
    // at the end could pass on pictures that were never drawn.
    ASSERT_FALSE(icon->pictures[0]->cache.isNull());
    ASSERT_FALSE(icon->pictures[1]->cache.isNull());
    ASSERT_TRUE(icon->pictures[1]->renderer);

    // The second image has painted nothing yet, but its existence alone keeps the pictures.
    first.reset();
    EXPECT_FALSE(icon->pictures[0]->cache.isNull());
    EXPECT_FALSE(icon->pictures[1]->cache.isNull());
    EXPECT_TRUE(icon->pictures[1]->renderer);

    second.reset();
    for (const auto& picture : icon->pictures) {
        EXPECT_TRUE(picture->cache.isNull());
        EXPECT_FALSE(picture->renderer);
    }

    // The icon must be able to build its renderers and caches again after they were dropped, for
    // each state painted here.
    MultiStateImage again(path);
    EXPECT_EQ(paintImage(again, QSize(10, 10)).pixelColor(5, 5), QColor(Qt::red));
    again.setState(ButtonState(0, VisualState::Hover));
    EXPECT_EQ(paintImage(again, QSize(10, 10)).pixelColor(5, 5), QColor(Qt::blue));
}

TEST(MultiStateImage, BrokenIconPaintsNothingInsteadOfThrowing)
{
    QTemporaryDir dir;
    QFile broken(dir.filePath("broken"));
    ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
    broken.write("not an icon");
    // Closing flushes the buffered text to disk before the image reads the file.
    broken.close();
    MultiStateImage image(broken.fileName());
    EXPECT_TRUE(image.isNull());
    // An explicit 0x0 is expected; a default QSize() would be -1x-1 and compare unequal.
    EXPECT_EQ(image.size(), QSize(0, 0));
    EXPECT_EQ(paintImage(image, QSize(10, 10)).pixelColor(5, 5).alpha(), 0);
    // The state is remembered even though there is no picture for it, unlike in the widget without
    // a path below.
    image.setState(ButtonState(0, VisualState::Hover));
    EXPECT_EQ(image.state(), ButtonState(0, VisualState::Hover));
}

TEST(MultiStateImageWidget, WithoutAPathItIsSixteenSquareAndIgnoresStates)
{
    diduda::MultiStateImageWidget widget;
    EXPECT_EQ(widget.sizeHint(), QSize(16, 16));
    EXPECT_EQ(widget.minimumSizeHint(), QSize(16, 16));
    widget.setState(ButtonState(1, VisualState::Pressed));
    EXPECT_EQ(widget.state(), ButtonState());
    EXPECT_EQ(widget.sizePolicy().horizontalPolicy(), QSizePolicy::Fixed);

    widget.setImage(QStringLiteral(":/assets/checkmark"));
    EXPECT_EQ(widget.sizeHint(), QSize(20, 20));
    widget.setState(ButtonState(1, VisualState::Pressed));
    EXPECT_EQ(widget.state(), ButtonState(1, VisualState::Pressed));
    widget.setImage(QString());
    EXPECT_EQ(widget.sizeHint(), QSize(16, 16));
}

} // namespace

namespace {

struct DirectionRow
{
    const char* path;
    // True if the right-to-left picture must be the horizontal mirror image of the left-to-right
    // one, false if it must stay the same.
    bool pointsAWay;
};

// What the button shows, with the widget's own background.
QImage shownPicture(QWidget& widget)
{
    return widget.grab().toImage().convertToFormat(QImage::Format_ARGB32);
}

// The same picture but for the rounding of drawing a turned pixmap (a step or two of 255).
bool samePicture(const QImage& a, const QImage& b)
{
    // Also keeps the loop inside both images, since b is read with a's bounds.
    if (a.size() != b.size())
        return false;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            const QColor p = a.pixelColor(x, y);
            const QColor q = b.pixelColor(x, y);
            if (qAbs(p.red() - q.red()) > 8 || qAbs(p.green() - q.green()) > 8
                || qAbs(p.blue() - q.blue()) > 8)
                return false;
        }
    }
    return true;
}

} // namespace

// Through the three buttons that show packed icons: a picture that points a way (back, previous,
// next, a collapsed section) turns round under a right-to-left direction; one that points nowhere
// stays as drawn.
TEST(MultiStateImageWidget, PicturesThatPointAWayTurnRoundUnderARightToLeftDirection)
{
    const DirectionRow rows[] = {
        { ":/resources/images/common/auth_back", true },
        { ":/resources/images/common/settings_back", true },
        { ":/resources/images/common/how_to/room_how_to_widget_button_left", true },
        { ":/resources/images/common/how_to/room_how_to_widget_button_right", true },
        { ":/resources/images/common/closable_list_closed", true },
        { ":/resources/images/common/video_bar_grid_button_minimize", true },
        { ":/resources/images/common/video_bar_minimized_button_restore", true },
        { ":/resources/images/common/overlay-attach-icon", true },
        // Drawn one-sided, yet pointing nowhere: a search glass, a receiver, two sheets.
        { ":/resources/images/common/search-icon", false },
        { ":/resources/images/common/call_icon_accept", false },
        { ":/resources/images/common/menu_room_copy_quick_join_code", false },
    };
    for (const DirectionRow& row : rows) {
        const QString path = QString::fromLatin1(row.path);
        ASSERT_TRUE(QFile::exists(path)) << row.path;
        QWidget holder;
        // Set explicitly so that the result does not depend on the application's own direction;
        // the buttons inherit it from the holder.
        holder.setLayoutDirection(Qt::LeftToRight);
        QPalette palette = holder.palette();
        // A colour no icon is drawn in: some are white, for dark backgrounds.
        palette.setColor(QPalette::Window, QColor(255, 0, 255));
        holder.setPalette(palette);
        holder.setAutoFillBackground(true);
        auto* widget = new diduda::MultiStateImageWidget(path, &holder);
        auto* iconed = new diduda::IconedButton(path, &holder);
        auto* flat = new diduda::FlatButton(path, 0, QString(), &holder);
        // No layout manages these children, so sizes and positions are set by hand, in rows 40
        // pixels apart.
        widget->resize(widget->sizeHint());
        flat->resize(flat->sizeHint());
        iconed->move(0, 40);
        flat->move(0, 80);
        holder.resize(120, 120);
        holder.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&holder));
        for (QWidget* button : std::initializer_list<QWidget*> { widget, iconed, flat }) {
            const QImage leftToRight = shownPicture(*button);
            // A symmetrical picture would equal its own mirror image, and the comparison below
            // would pass whether or not it was turned.
            ASSERT_FALSE(samePicture(leftToRight.mirrored(true, false), leftToRight))
                << row.path << ": a picture the same both ways could not show which way it is drawn";
            holder.setLayoutDirection(Qt::RightToLeft);
            QCoreApplication::processEvents();
            const QImage rightToLeft = shownPicture(*button);
            // Restored before the next button, whose reference picture must also be grabbed left
            // to right.
            holder.setLayoutDirection(Qt::LeftToRight);
            QCoreApplication::processEvents();
            const QImage expected = row.pointsAWay ? leftToRight.mirrored(true, false) : leftToRight;
            EXPECT_TRUE(samePicture(rightToLeft, expected))
                << row.path << " in a " << button->metaObject()->className();
        }
    }
}
