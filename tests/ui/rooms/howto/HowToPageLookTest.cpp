// The walkthrough page's column and the paginator's dots, as laid out at 96 dpi.

#include "ui/rooms/howto/HowToPage.h"

#include "diduda/PlainText.h"
#include "duzi/display/Colors.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QLabel>
#include <QMovie>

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
    diduda::PlainText* title = texts.at(0)->text().startsWith(QStringLiteral("Resize")) ? texts.at(0) : texts.at(1);
    diduda::PlainText* description = title == texts.at(0) ? texts.at(1) : texts.at(0);

    EXPECT_EQ(animation->geometry(), QRect((450 - 365) / 2, 0, 365, 227));
    EXPECT_EQ(title->y(), 227 + 23);
    EXPECT_EQ(description->y(), title->geometry().bottom() + 1 + 16);
    EXPECT_EQ(title->minimumSize(), QSize(40, 29));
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
    EXPECT_EQ(paginator.minimumSize(), QSize(96, 6));
    paginator.resize(96, 6);
    paginator.setCurrentIndex(1);
    QImage picture(paginator.size(), QImage::Format_ARGB32);
    picture.fill(Qt::white);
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

} // namespace
