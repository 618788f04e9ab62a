// The add-contact window on a bare X server, where no window manager draws its title bar: it opens
// with its own, and the mouse closes it there.

#include "diduda/StandInTitleBar.h"
#include "tests/support/XvfbRerun.h"
#include "ui/addzul/AddZulWidget.h"

#include <gtest/gtest.h>

#include <QPointer>
#include <QTest>

namespace {

class AddZulWindowOnBareDisplay : public ::testing::Test
{
protected:
    void SetUp() override
    {
        if (!testsupport::onXDisplay())
            GTEST_SKIP() << "needs a display (run again under Xvfb by AddZulWindowBareDisplay.UnderXvfb)";
    }
};

TEST(AddZulWindowBareDisplay, UnderXvfb)
{
    testsupport::XvfbRerun rerun { QStringLiteral("1280x800x24"),
        QStringLiteral("AddZulWindowOnBareDisplay.*"), 1, 60,
        QStringLiteral("the add-contact window without a window manager") };
    testsupport::expectPassesUnderXvfb(rerun);
}

TEST_F(AddZulWindowOnBareDisplay, OpensWithItsOwnTitleBarWhoseCloseButtonClosesIt)
{
    QPointer<ui::widgets::AddZulWidget> window = new ui::widgets::AddZulWidget(nullptr, {});
    window->move(100, 80);
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
    auto* bar = window->findChild<diduda::StandInTitleBar*>();
    ASSERT_TRUE(bar);
    EXPECT_TRUE(bar->isVisible());
    EXPECT_EQ(window->geometry(), QRect(100, 80, 420, 34 + 527));
    auto* close = window->findChild<QWidget*>(QStringLiteral("StandInTitleBar_Close"));
    ASSERT_TRUE(close);
    QTest::mouseClick(close, Qt::LeftButton);
    QTRY_VERIFY(window.isNull());
}

} // namespace
