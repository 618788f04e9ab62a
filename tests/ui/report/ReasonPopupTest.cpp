// The report reason box: its width stays while a long reason wraps and makes it taller; a reason
// is text, never markup.
#include "ui/report/ReasonPopup.h"

#include "ui/helpers/Dpi.h"

#include <QLabel>

#include <gtest/gtest.h>

namespace {

TEST(ReasonPopup, LongReasonsWrapInTheFixedWidth)
{
    ui::report::ReasonPopup shortOne(QStringLiteral("Spam"));
    ui::report::ReasonPopup longOne(QStringLiteral("Posting the same advertisement again and again in every room, "
                                                   "with links to places nobody asked for, over and over all day"));
    shortOne.adjustSize();
    longOne.adjustSize();
    EXPECT_EQ(shortOne.width(), ui::helpers::dpiScaledX(330));
    EXPECT_EQ(longOne.width(), ui::helpers::dpiScaledX(330));
    EXPECT_GT(longOne.height(), shortOne.height());
    EXPECT_EQ(shortOne.palette().color(QPalette::Window), QColor("#42484A"));
    EXPECT_EQ(ui::report::ReasonPopup::backgroundColor(), QColor("#42484A"));

    ui::report::ReasonPopup markup(QStringLiteral("<b>bold</b>"));
    auto* label = markup.findChild<QLabel*>();
    ASSERT_TRUE(label);
    EXPECT_EQ(label->textFormat(), Qt::PlainText);
}

} // namespace
