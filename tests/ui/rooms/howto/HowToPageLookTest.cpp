// The walkthrough page's column and the paginator's dots, as laid out at 96 dpi; the animation at
// the screen's pixels on a screen scaled by two.

#include "ui/rooms/howto/HowToPage.h"

#include "diduda/PlainText.h"
#include "duzi/display/Colors.h"
#include "support/XvfbRerun.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QImageReader>
#include <QLabel>
#include <QMovie>
#include <QTest>

namespace {

// Animation, 23 px, a light 18 pt title, 16 px, a 10 pt description; both texts faded black.
TEST(HowToPageLook, AnimationTitleAndDescriptionInOneColumn)
{
    ui::rooms::HowToPage page;
    page.setTitle(QStringLiteral("Resize the video windows"));
    page.setDescription(QStringLiteral("You can resize the video using the \"+\" and \"-\" controls"));
    page.show();
    auto* animation = page.findChild<QLabel*>();
    const auto texts = page.findChildren<diduda::PlainText*>();
    ASSERT_TRUE(animation);
    ASSERT_EQ(texts.size(), 2);
    // The two texts are told apart by their content, so the test does not depend on the order in
    // which the page created them.
    diduda::PlainText* title = texts.at(0)->text().startsWith(QStringLiteral("Resize")) ? texts.at(0) : texts.at(1);
    diduda::PlainText* description = title == texts.at(0) ? texts.at(1) : texts.at(0);

    // Centred in a column 450 wide: (450 - 365) / 2 is 42 in whole pixels.
    EXPECT_EQ(animation->geometry(), QRect((450 - 365) / 2, 0, 365, 227));
    EXPECT_EQ(title->y(), 227 + 23);
    // bottom() is the last pixel row inside the title, so + 1 gives the first one below it, and
    // the 16 px gap starts there.
    EXPECT_EQ(description->y(), title->geometry().bottom() + 1 + 16);
    EXPECT_EQ(title->minimumSize(), QSize(40, 29));
    // The largest height is twice the smallest, 2 x 29; the description below may grow to three
    // times its own, 3 x 15.
    EXPECT_EQ(title->maximumSize(), QSize(450, 58));
    EXPECT_EQ(description->minimumSize(), QSize(40, 15));
    EXPECT_EQ(description->maximumSize(), QSize(450, 45));
    EXPECT_EQ(title->font().pointSize(), 18);
    EXPECT_EQ(title->font().styleName(), QStringLiteral("Light"));
    EXPECT_EQ(description->font().pointSize(), 10);
    EXPECT_EQ(description->font().styleName(), QStringLiteral("Normal"));
    EXPECT_EQ(title->textColor(), blackAlpha204());
    EXPECT_EQ(description->textColor(), blackAlpha204());
}

// Dots of 6 px, 24 px apart: centres at 3, 33, 63 and 93; the current one blue.
TEST(HowToPageLook, PaginatorDotsStand24PixelsApart)
{
    ui::rooms::HowToPaginator paginator;
    // Four dots and three gaps: 4 x 6 + 3 x 24 = 96.
    EXPECT_EQ(paginator.minimumSize(), QSize(96, 6));
    paginator.resize(96, 6);
    paginator.setCurrentIndex(1);
    QImage picture(paginator.size(), QImage::Format_ARGB32);
    picture.fill(Qt::white);
    // Draws without the widget's background, so the white filled in above remains between the dots
    // and can be checked at 18 and 48, in the middle of the first two gaps.
    paginator.render(&picture, QPoint(), QRegion(), QWidget::DrawChildren);
    const QColor grey(QStringLiteral("#BDBDBD"));
    const QColor blue(QStringLiteral("#31ACFF"));
    const struct
    {
        int x;
        QColor color;
    } rows[] = { { 3, grey }, { 33, blue }, { 63, grey }, { 93, grey }, { 18, Qt::white }, { 48, Qt::white } };
    for (const auto& row : rows)
        EXPECT_EQ(picture.pixelColor(row.x, 3), row.color) << row.x;
}

class HowToPageAtScaleTwo : public ::testing::Test
{
protected:
    // In an ordinary run this skips the test; the pixel comparison means something only where one
    // logical pixel is two on the screen.
    void SetUp() override
    {
        if (!testsupport::onXDisplay() || qApp->devicePixelRatio() != 2.0)
            GTEST_SKIP() << "needs a display scaled by two (run again by HowToPageLook.UnderXvfbAtScaleTwo)";
    }
};

// The shown animation is the one drawn at twice the size, pixel for pixel, not the small one
// enlarged.
TEST_F(HowToPageAtScaleTwo, TheAnimationIsDrawnAtTheScreensPixels)
{
    const QString file = QStringLiteral(":/resources/images/common/how_to/how_to_page_view_member.gif");
    ui::rooms::HowToPage page;
    page.setMovieFileName(file);
    page.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&page));
    // Paused first, so that the movie cannot move on from frame 0 before the page is grabbed.
    page.movie()->setPaused(true);
    page.movie()->jumpToFrame(0);
    auto* animation = page.findChild<QLabel*>();
    ASSERT_TRUE(animation);
    const QRect logical = animation->geometry();
    // The geometry is in logical pixels and the grabbed image in the screen's, so position and
    // size are doubled: 365 x 227 becomes 730 x 454.
    const QImage shown = page.grab().toImage().copy(
        QRect(logical.topLeft() * 2, logical.size() * 2));
    QImageReader reader(QString(file).replace(QStringLiteral(".gif"), QStringLiteral("@2x.gif")));
    const QImage sharp = reader.read().convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(sharp.size(), QSize(730, 454));
    ASSERT_EQ(shown.size(), sharp.size());
    int differing = 0;
    for (int y = 0; y < sharp.height(); ++y) {
        for (int x = 0; x < sharp.width(); ++x) {
            const QRgb a = shown.pixel(x, y);
            const QRgb b = sharp.pixel(x, y);
            // Small colour differences, up to 24 summed over the three channels, are let through.
            // Fewer than 331 of the 331420 pixels may differ by more, which an enlarged small
            // picture would exceed along its edges.
            if (std::abs(qRed(a) - qRed(b)) + std::abs(qGreen(a) - qGreen(b)) + std::abs(qBlue(a) - qBlue(b)) > 24)
                ++differing;
        }
    }
    EXPECT_LT(differing, sharp.width() * sharp.height() / 1000) << differing << " pixels differ";
}

TEST(HowToPageLook, UnderXvfbAtScaleTwo)
{
    // Runs the fixture above again in a process of its own. The filter is its name as text, so
    // renaming the class means changing it here too.
    testsupport::XvfbRerun rerun { QStringLiteral("1280x800x24"), QStringLiteral("HowToPageAtScaleTwo.*"), 1, 120,
        QStringLiteral("the walkthrough at scale 2") };
    // Gives the second run the pixel ratio of 2 that SetUp() asks for; without it the test there
    // would be skipped.
    rerun.scaleFactor = QStringLiteral("2");
    testsupport::expectPassesUnderXvfb(rerun);
}

} // namespace
