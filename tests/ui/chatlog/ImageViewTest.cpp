// The large picture view over the window: fitting, placement of its buttons, closing.

#include "ui/chatlog/ImageView.h"
#include "ui/chatlog/ImageView_p.h"

#include "diduda/FlatButton.h"
#include "diduda/IconedButton.h"
#include "support/Shots.h"
#include "support/XvfbRerun.h"
#include "ui/controls/SpinnerWithBg.h"
#include "ui/helpers/Dpi.h"
#include "ui/widgets/PixmapWidget.h"

#include <QApplication>
#include <QPointer>
#include <QSignalSpy>
#include <QTest>
#include <QTranslator>
#include <gtest/gtest.h>

using ui::chatlog::ImageView;
using ui::chatlog::ImageViewPrivate;

namespace {

// Shows the view over a plain host window and looks into its private part to check geometry, the
// state of the buttons and the ways it closes. The view measures 640 x 480, and an inset of 32 on
// each side leaves 576 x 416 for the picture; expected positions are counted from the middle at
// 320, 240. Closing ends a view, so cases that close it each build a fixture of their own. The
// last test saves shots of the host and compares their pixels with the colour of the test picture.
QPixmap viewPicture(const QSize& size)
{
    QPixmap pixmap(size);
    pixmap.fill(QColor("#2F80ED"));
    return pixmap;
}

// A view of 640 × 480 shown over a host window.
struct ImageViewFixture
{
    ImageViewFixture()
    {
        host.resize(800, 600);
        host.show();
        // Created without a parent; showOver places it inside the host, which the shots rely on
        // when they map positions from one to the other.
        view = new ImageView;
        view->setFixedSize(640, 480);
        view->showOver(&host);
        QApplication::processEvents();
    }
    ~ImageViewFixture()
    {
        // A view that has deleted itself after closing has set the pointer to null. One that is
        // left is deleted here, before the host is destroyed, and so drops out of the host's
        // children.
        if (view)
            delete view.data();
    }
    QWidget host;
    QPointer<ImageView> view;
};

TEST(ImageViewTest, PicturesAreFittedIntoTheInsetAreaKeepingTheirShape)
{
    // The scale is the smaller of the two ratios. For 2000 x 1000 that is 576 / 2000 = 0.288,
    // giving 576 x 288; for 100 x 200 it is 416 / 200 = 2.08, giving 208 x 416.
    const struct
    {
        QSize picture;
        QSize shown;
    } cases[] = {
        { QSize(2000, 1000), QSize(576, 288) }, // shrunk to the width
        { QSize(100, 200), QSize(208, 416) }, // enlarged to the height
        { QSize(576, 416), QSize(576, 416) },
    };
    for (const auto& row : cases) {
        ImageViewFixture fixture;
        fixture.view->setPixmap(viewPicture(row.picture));
        auto* d = ImageViewPrivate::get(fixture.view);
        EXPECT_EQ(d->image->size(), row.shown);
        // As many pixels as the screen has there, also on a scaled screen.
        EXPECT_EQ(d->pixmap.size(), ui::helpers::toDevicePixels(row.shown));
        EXPECT_EQ(d->image->geometry().center(), fixture.view->rect().center());
        const int w = row.shown.width() / 2, h = row.shown.height() / 2;
        // For the 576 x 288 picture w is 288 and h is 144, so its right edge is at 608 and its top
        // at 96. The close button then sits at 612, 65, outside the corner, and the download
        // button at 564, 108, inside it.
        EXPECT_EQ(d->closeButton->pos(), QPoint(w + 320 + 4, 240 - h - 31));
        EXPECT_EQ(d->downloadButton->pos(), QPoint(w + 320 - 44, 240 + 12 - h));
        // The spinner stays at the middle of the view whatever the size of the picture.
        EXPECT_EQ(d->spinner->pos(), QPoint(320 - 32, 240 - 32));
    }
}

TEST(ImageViewTest, PicturesFillTheirAreaOnAScaledScreen)
{
    // A Qt application takes its scale factor when it starts, so the fitting test is run again in
    // another process instead of being switched here. The test is found by its name, and renaming
    // it means changing this string as well. At factor 2 a shown size of 576 x 288 needs a pixmap
    // of 1152 x 576.
    testsupport::XvfbRerun rerun { QStringLiteral("2560x1600x24"),
        QStringLiteral("ImageViewTest.PicturesAreFittedIntoTheInsetAreaKeepingTheirShape"), 1, 120,
        QStringLiteral("the picture view on a scaled screen") };
    rerun.scaleFactor = QStringLiteral("2");
    testsupport::expectPassesUnderXvfb(rerun);
}

TEST(ImageViewTest, LoadingSwapsSpinnerAndDownloadButton)
{
    ImageViewFixture fixture;
    auto* d = ImageViewPrivate::get(fixture.view);
    // A new view shows none of the three. The download button first appears when loading has
    // ended, not when the view opens.
    EXPECT_TRUE(d->spinner->isHidden());
    EXPECT_TRUE(d->downloadButton->isHidden());
    EXPECT_TRUE(d->closeButton->isHidden());
    fixture.view->setLoading(true);
    EXPECT_FALSE(d->spinner->isHidden());
    EXPECT_TRUE(d->downloadButton->isHidden());
    fixture.view->setLoading(false);
    EXPECT_TRUE(d->spinner->isHidden());
    EXPECT_FALSE(d->downloadButton->isHidden());

    QSignalSpy download(fixture.view.data(), &ImageView::downloadRequested);
    QTest::mouseClick(d->downloadButton, Qt::LeftButton);
    EXPECT_EQ(download.count(), 1);
    EXPECT_FALSE(fixture.view->isFinished());
}

TEST(ImageViewTest, ClicksOutsideThePictureAndDialogKeysClose)
{
    {
        ImageViewFixture fixture;
        fixture.view->setPixmap(viewPicture(QSize(200, 200)));
        const QRect picture = ImageViewPrivate::get(fixture.view)->image->geometry();
        // The 200 x 200 picture is enlarged to 416 x 416 and starts at 112, 32. That point still
        // belongs to the picture, while 111, 32 is the first one beside it.
        QTest::mousePress(fixture.view, Qt::LeftButton, {}, picture.topLeft());
        EXPECT_FALSE(fixture.view->isFinished()) << "a press on the picture does nothing";
        QTest::mousePress(fixture.view, Qt::LeftButton, {}, picture.topLeft() - QPoint(1, 0));
        EXPECT_TRUE(fixture.view->isFinished());
        EXPECT_FALSE(fixture.view->result());
    }
    {
        ImageViewFixture fixture;
        QTest::mousePress(fixture.view, Qt::LeftButton, {}, QPoint(320, 240));
        EXPECT_TRUE(fixture.view->isFinished()) << "no picture yet: any press closes";
    }
    // Each of these keys closes the view, and the result tells them apart: Escape rejects, Return
    // and Enter accept. Enter carries the keypad modifier, as it does when it comes from the
    // number pad.
    const struct
    {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        bool accepted;
    } keys[] = { { Qt::Key_Escape, {}, false }, { Qt::Key_Return, {}, true },
        { Qt::Key_Enter, Qt::KeypadModifier, true } };
    for (const auto& key : keys) {
        ImageViewFixture fixture;
        QTest::keyClick(fixture.view, key.key, key.modifiers);
        EXPECT_TRUE(fixture.view->isFinished()) << key.key;
        EXPECT_EQ(fixture.view->result(), key.accepted);
    }
    {
        ImageViewFixture fixture;
        // The button is hidden in a new view and has to be switched on before it can be clicked.
        fixture.view->setCloseButtonVisible(true);
        QTest::mouseClick(ImageViewPrivate::get(fixture.view)->closeButton, Qt::LeftButton);
        EXPECT_TRUE(fixture.view->isFinished());
    }
}

class ImageViewShots : public ::testing::Test
{
};

TEST_F(ImageViewShots, LoadingAndLoaded)
{
    testsupport::registerBundledFonts();
    ImageViewFixture fixture;
    fixture.view->setCloseButtonVisible(true);
    fixture.view->setLoading(true);
    fixture.view->setPixmap(viewPicture(QSize(400, 300)));
    QApplication::processEvents();
    auto* d = ImageViewPrivate::get(fixture.view);
    // mapTo needs the target to be an ancestor of the widget, so both links of the chain are
    // checked before any position is mapped.
    ASSERT_TRUE(fixture.view->isAncestorOf(d->image));
    ASSERT_TRUE(fixture.host.isAncestorOf(fixture.view));
    const QImage loading = testsupport::loadShot(testsupport::saveShot(&fixture.host, "image_view_loading"));
    ASSERT_FALSE(loading.isNull());
    const QPoint centre(d->image->width() / 2, d->image->height() / 2);
    const QColor blue("#2F80ED");
    // Downloading: the picture with the spinner over its middle and no download button.
    EXPECT_TRUE(d->spinner->isVisible());
    EXPECT_FALSE(d->downloadButton->isVisible());
    const QRect spinnerArea(d->spinner->mapTo(&fixture.host, QPoint()), d->spinner->size());
    // Counts the pixels in the spinner's area that differ from the picture's blue. The area lies
    // wholly on the picture, so the count falls to 0 once the spinner is gone.
    const auto notBlue = [&](const QImage& shot) {
        int n = 0;
        for (int y = spinnerArea.top(); y <= spinnerArea.bottom(); ++y)
            for (int x = spinnerArea.left(); x <= spinnerArea.right(); ++x)
                n += !testsupport::sameColour(shot.pixelColor(x, y), blue, 20);
        return n;
    };
    EXPECT_GT(notBlue(loading), 50) << "the spinner's ring";
    // Both centres are rounded to whole pixels, hence the tolerance of 1.
    EXPECT_NEAR(spinnerArea.center().x(), d->image->mapTo(&fixture.host, centre).x(), 1);
    EXPECT_TRUE(testsupport::sameColour(testsupport::shotPixel(loading, &fixture.host, d->image, { 2, 2 }), blue));

    fixture.view->setLoading(false);
    QApplication::processEvents();
    const QImage loaded = testsupport::loadShot(testsupport::saveShot(&fixture.host, "image_view_loaded"));
    ASSERT_FALSE(loaded.isNull());
    // Done: the picture fitted into the view's inset area (4:3 into 576 x 416), the spinner
    // gone, the download button back, the close button drawn.
    EXPECT_FALSE(d->spinner->isVisible());
    EXPECT_TRUE(d->downloadButton->isVisible());
    // The scale is the smaller of 576 / 400 = 1.44 and 416 / 300 = 1.387, so the height is the
    // limit. The width of 554.67 is cut to 554.
    EXPECT_EQ(d->image->size(), QSize(554, 416));
    EXPECT_TRUE(testsupport::sameColour(testsupport::shotPixel(loaded, &fixture.host, d->image, centre), blue));
    EXPECT_EQ(notBlue(loaded), 0);
    EXPECT_TRUE(testsupport::sameColour(testsupport::shotPixel(loaded, &fixture.host, d->image, { 2, 2 }), blue));
    EXPECT_TRUE(d->closeButton->isVisible());
    const QImage close = loaded.copy(QRect(d->closeButton->mapTo(&fixture.host, QPoint()), d->closeButton->size()));
    // Compares each pixel with the top left one, so a button painted in a single flat colour would
    // give 0.
    int differing = 0;
    for (int y = 0; y < close.height(); ++y)
        for (int x = 0; x < close.width(); ++x)
            differing += close.pixel(x, y) != close.pixel(0, 0);
    EXPECT_GT(differing, 10) << "the close button is drawn";
}

} // namespace
