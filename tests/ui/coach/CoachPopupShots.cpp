// Pictures of the coach card for every beak position, the drag hint's icon and a two-line title.

#include "ui/coach/CoachPopupWidget.h"

#include "core/CoachPopupType.h"
#include "duzi/display/DisplayScale.h"
#include "support/Shots.h"

#include <gtest/gtest.h>

namespace {

using CoachShotArrow = ui::widgets::CoachPopupWidget::ArrowPosition;

void saveCoachShot(CoachShotArrow arrow, const QString& title, const QString& message, const QString& icon,
    const QString& name)
{
    ui::widgets::CoachPopupWidget card;
    card.setArrowPosition(arrow);
    card.setTitle(title);
    card.setMessage(message);
    card.setIcon(icon);
    card.adjustHeight();
    card.showAt(QPoint(400, 300));
    EXPECT_FALSE(testsupport::saveShot(&card, name).isEmpty());
}

TEST(CoachPopupShots, EveryBeakPositionTheIconAndATwoLineTitle)
{
    overrideDisplayMetrics(96, 96, 1.0);
    testsupport::registerBundledFonts();
    const char* names[] = { "left_bottom", "left_top", "top_left", "top_right", "right_top", "right_bottom",
        "bottom_right", "bottom_left" };
    for (int i = 0; i < 8; ++i) {
        const auto type = static_cast<core::CoachPopupType>(i);
        saveCoachShot(static_cast<CoachShotArrow>(i), core::coachPopupTitle(type), core::coachPopupText(type),
            QString(), QStringLiteral("coach_%1").arg(QLatin1String(names[i])));
    }
    saveCoachShot(CoachShotArrow::RightTop, core::coachPopupTitle(core::CoachPopupType::RearrangeVideoByDnd),
        core::coachPopupText(core::CoachPopupType::RearrangeVideoByDnd),
        QStringLiteral(":/resources/images/common/coach-popup-icon-rearrange-videos-by-dnd.svg"),
        QStringLiteral("coach_drag_icon"));
    saveCoachShot(CoachShotArrow::BottomRight,
        QStringLiteral("Talk using your Microphone, and then talk some more with everyone"),
        core::coachPopupText(core::CoachPopupType::MicButton), QString(),
        QStringLiteral("coach_two_line_title"));
    resetDisplayMetrics();
}

} // namespace
