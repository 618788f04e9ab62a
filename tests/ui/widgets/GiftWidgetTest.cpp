// The gift mark beside a user's name: its size per type, one picture for any non-zero value,
// nothing for 0, and a click whether or not it shows anything.

#include "ui/widgets/GiftWidget.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QSignalSpy>
#include <QTest>

namespace {

using brevont::domain::Gift;
using ui::widgets::GiftWidget;

// One size type and the size it must have; an invalid size marks a type that has none.
struct GiftSizeRow
{
    int sizeType;
    QSize size;
};

class GiftWidgetSizes : public ::testing::TestWithParam<GiftSizeRow>
{
};

TEST_P(GiftWidgetSizes, FollowTheType)
{
    GiftWidget widget(GetParam().sizeType);
    EXPECT_EQ(GiftWidget::sizeOfType(GetParam().sizeType), GetParam().size);
    // A default QSize is invalid, so for types 0 and 4 only sizeOfType is checked and nothing is
    // asked of the widget's own size.
    if (GetParam().size.isValid()) {
        EXPECT_EQ(widget.size(), GetParam().size);
        widget.setGift(Gift(5));
        EXPECT_EQ(widget.size(), GetParam().size) << "the picture fills the type's size";
    }
}

// The three types that have a size, and the numbers just below and above them, which have none.
INSTANTIATE_TEST_SUITE_P(Types, GiftWidgetSizes,
    ::testing::Values(GiftSizeRow { 1, QSize(12, 13) }, GiftSizeRow { 2, QSize(13, 14) },
        GiftSizeRow { 3, QSize(14, 15) }, GiftSizeRow { 0, QSize() }, GiftSizeRow { 4, QSize() }));

// Converted to one fixed format so that two grabs can be compared directly and their alpha read.
QImage giftWidgetPixels(GiftWidget& widget)
{
    return widget.grab().toImage().convertToFormat(QImage::Format_ARGB32);
}

// Nothing shown means that every pixel is fully transparent; a single pixel with some alpha is
// enough to say otherwise.
bool giftWidgetShowsNothing(const QImage& image)
{
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qAlpha(image.pixel(x, y)) != 0)
                return false;
    return true;
}

TEST(GiftWidget, AnyNonZeroValueShowsTheSamePictureAndZeroClearsIt)
{
    GiftWidget widget(3);
    // Without this the grab would include the window's background, and the cleared widget could
    // never come out transparent.
    widget.setAttribute(Qt::WA_TranslucentBackground);
    widget.setAutoFillBackground(false);
    QSignalSpy changed(&widget, &GiftWidget::imageChanged);
    EXPECT_TRUE(widget.isImageNull());

    widget.setGift(Gift(1));
    EXPECT_FALSE(widget.isImageNull());
    EXPECT_EQ(changed.count(), 1);
    const QImage first = giftWidgetPixels(widget);
    EXPECT_FALSE(giftWidgetShowsNothing(first));

    widget.setGift(Gift(1));
    EXPECT_EQ(changed.count(), 1) << "the same value again changes nothing";

    // The largest positive 32-bit value. It differs from 1, so the signal comes again, although
    // the pixels must stay the same.
    widget.setGift(Gift(0x7fffffff));
    EXPECT_EQ(changed.count(), 2);
    EXPECT_EQ(giftWidgetPixels(widget), first);
    EXPECT_EQ(widget.gift(), Gift(0x7fffffff));

    // Taken while a picture is shown, to compare with after the clearing.
    const QSize shown = widget.size();
    widget.setGift(Gift(0));
    EXPECT_TRUE(widget.isImageNull());
    EXPECT_EQ(changed.count(), 3);
    EXPECT_EQ(widget.size(), shown) << "the size stays";
    EXPECT_TRUE(giftWidgetShowsNothing(giftWidgetPixels(widget)));
}

TEST(GiftWidget, ContentsMarginsWidenTheShownPicture)
{
    GiftWidget widget(2);
    widget.setContentsMargins(1, 2, 3, 4);
    widget.setGift(Gift(9));
    // Type 2 is 13 by 14. Left 1 and right 3 add 4 to the width, top 2 and bottom 4 add 6 to the
    // height: 17 by 20.
    EXPECT_EQ(widget.size(), QSize(13 + 4, 14 + 6));
}

TEST(GiftWidget, APressIsAClickWithOrWithoutAPicture)
{
    GiftWidget widget(2);
    QSignalSpy clicked(&widget, &GiftWidget::clicked);
    // Only a press is sent, with no release, so the signal has to come from the press itself.
    QTest::mousePress(&widget, Qt::LeftButton);
    EXPECT_EQ(clicked.count(), 1);
    widget.setGift(Gift(3));
    QTest::mousePress(&widget, Qt::LeftButton);
    EXPECT_EQ(clicked.count(), 2);
}

} // namespace
