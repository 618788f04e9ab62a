// Pictures of the directory's pieces that other parts of the program use: the pulsing avatar idle
// and mid-pulse, the report reason box and the status-message tool tip.
#include "diduda/PlainText.h"
#include "diduda/animation/BaseAnimated.h"
#include "tests/support/Shots.h"
#include "ui/report/ReasonPopup.h"
#include "ui/rooms/top_panel/StatusMessageToolTip.h"
#include "ui/widgets/AvatarWithAnimatedBorder.h"

#include <QTest>

#include <gtest/gtest.h>

namespace {

TEST(DirectoryComponentsShots, AvatarReasonBoxAndStatusTip)
{
    testsupport::registerBundledFonts();
    QPixmap picture(46, 46);
    picture.fill(QColor(QStringLiteral("#3aa0c8")));
    ui::rooms::AvatarWithAnimatedBorder avatar(nullptr, picture, 7);
    avatar.resize(avatar.sizeHint().expandedTo(QSize(64, 64)));
    avatar.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&avatar));
    testsupport::saveShot(&avatar, QStringLiteral("avatar_idle"));
    avatar.startAnimation();
    // Mid-pulse: the ring has a radius once a tick was handled.
    ASSERT_TRUE(QTest::qWaitFor([&avatar] {
        diduda::animation::runFrameTick();
        return avatar.ringRadius() > 0;
    }, 5000));
    avatar.repaint();
    testsupport::saveShot(&avatar, QStringLiteral("avatar_pulse"));
    avatar.stopAnimation();

    ui::report::ReasonPopup reason(QStringLiteral("Posting the same advertisement in every room, again and again"));
    reason.adjustSize();
    reason.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&reason));
    testsupport::saveShot(&reason, QStringLiteral("report_reason_popup"));

    // On the tool tip pop-up's own background.
    QWidget popup;
    popup.setAutoFillBackground(true);
    QPalette dark = popup.palette();
    dark.setColor(QPalette::Window, QColor(QStringLiteral("#393f41")));
    popup.setPalette(dark);
    auto* tip = new ui::rooms::StatusMessageToolTipContent(&popup);
    tip->label()->setText(QStringLiteral("Welcome to the Lounge! Be nice. House rules: no spam, see the pinned links."));
    tip->adjustToText();
    popup.resize(tip->size());
    popup.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&popup));
    testsupport::saveShot(&popup, QStringLiteral("status_message_tool_tip"));
}

} // namespace
