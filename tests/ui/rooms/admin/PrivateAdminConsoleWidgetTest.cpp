// The private console window's history row while the history is being cleared.

#include "ui/rooms/admin/PrivateAdminConsoleWidget.h"

#include "diduda/FlatButton.h"
#include "ui/controls/SpinnerWithBg.h"

#include <gtest/gtest.h>

#include <QImage>

namespace {

// A short white arc turns over a grey ring beside a disabled "Clear"; both go when it is done.
TEST(PrivateAdminConsoleWidget, ClearingHistoryShowsAWhiteArcOverAGreyRing)
{
    ui::rooms::PrivateAdminConsoleWidget window;
    auto* spinner = window.findChild<ui::controls::SpinnerWithBg*>(QStringLiteral("PrivateConsole_ClearSpinner"));
    ASSERT_TRUE(spinner);
    diduda::FlatButton* clear = nullptr;
    for (auto* button : window.findChildren<diduda::FlatButton*>()) {
        if (button->text() == QStringLiteral("Clear"))
            clear = button;
    }
    ASSERT_TRUE(clear);
    EXPECT_FALSE(window.isClearingHistory());

    window.setClearingHistory(true);
    EXPECT_TRUE(window.isClearingHistory());
    EXPECT_FALSE(clear->isEnabled());
    ASSERT_EQ(spinner->size(), QSize(23, 23));
    // The arc starts at twelve o'clock and runs 30 degrees clockwise.
    spinner->setAngle(90);
    QImage picture(spinner->size(), QImage::Format_ARGB32);
    picture.fill(Qt::black);
    spinner->render(&picture);
    EXPECT_EQ(picture.pixelColor(11, 20), QColor(QStringLiteral("#868686"))) << "the ring at six o'clock";
    EXPECT_EQ(picture.pixelColor(3, 11), QColor(QStringLiteral("#868686"))) << "the ring at nine o'clock";
    EXPECT_EQ(picture.pixelColor(13, 3), QColor(Qt::white)) << "the arc just past twelve";
    EXPECT_EQ(picture.pixelColor(19, 8), QColor(QStringLiteral("#868686"))) << "no arc past one o'clock";

    window.setClearingHistory(false);
    EXPECT_FALSE(window.isClearingHistory());
    EXPECT_TRUE(clear->isEnabled());
}

} // namespace
