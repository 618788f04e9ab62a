// Pictures of the coach card for every beak position, the drag hint's icon and a two-line title.

#include "ui/coach/CoachPopupWidget.h"

#include "core/CoachPopupType.h"
#include "duzi/display/DisplayScale.h"
#include "diduda/FlatButton.h"
#include "diduda/PlainText.h"
#include "support/Shots.h"
#include "ui/widgets/SvgImage.h"

#include <gtest/gtest.h>

#include <QFontMetrics>

namespace {

using CoachShotArrow = ui::widgets::CoachPopupWidget::ArrowPosition;

// Where the beak's tip lies for a position, and whether it takes the green header's colour.
struct CoachBeak
{
    QPoint inside;
    bool green;
};

CoachBeak coachBeak(CoachShotArrow arrow, int w, int h)
{
    switch (arrow) {
    case CoachShotArrow::LeftBottom:
        return { { 7, h - 38 + 5 }, false };
    case CoachShotArrow::LeftTop:
        return { { 7, 27 + 5 }, true };
    case CoachShotArrow::TopLeft:
        return { { 27 + 5, 7 }, true };
    case CoachShotArrow::TopRight:
        return { { w - 38 + 5, 7 }, true };
    case CoachShotArrow::RightTop:
        return { { w - 7, 27 + 5 }, true };
    case CoachShotArrow::RightBottom:
        return { { w - 7, h - 38 + 5 }, false };
    case CoachShotArrow::BottomRight:
        return { { w - 38 + 5, h - 7 }, false };
    case CoachShotArrow::BottomLeft:
    default:
        return { { 27 + 5, h - 7 }, false };
    }
}

// Returns the title's height in the shot (0 where the shot failed).
int saveCoachShot(CoachShotArrow arrow, const QString& title, const QString& message, const QString& icon,
    const QString& name)
{
    SCOPED_TRACE(name.toStdString());
    ui::widgets::CoachPopupWidget card;
    card.setArrowPosition(arrow);
    card.setTitle(title);
    card.setMessage(message);
    card.setIcon(icon);
    card.adjustHeight();
    card.showAt(QPoint(400, 300));
    const QImage shot = testsupport::loadShot(testsupport::saveShot(&card, name));
    EXPECT_FALSE(shot.isNull());
    if (shot.isNull())
        return 0;

    // 350 wide with its 10 px margins: the green (#16C881) header band on top, the white body, the
    // beak's tip in the margin on its edge, green beside the header and white beside the body.
    const int w = card.width();
    const int h = card.height();
    EXPECT_EQ(w, 350);
    const QColor green("#16C881");
    EXPECT_TRUE(testsupport::sameColour(shot.pixelColor(14, 14), green));
    EXPECT_TRUE(testsupport::sameColour(shot.pixelColor(11, h - 12), Qt::white));
    const CoachBeak beak = coachBeak(arrow, w, h);
    EXPECT_TRUE(testsupport::sameColour(shot.pixelColor(beak.inside), beak.green ? green : QColor(Qt::white)))
        << "beak at " << beak.inside.x() << "," << beak.inside.y();
    const auto* titleLabel = card.findChild<diduda::PlainText*>(QStringLiteral("CoachPopupWidget_Title"));
    const auto* messageLabel = card.findChild<diduda::PlainText*>(QStringLiteral("CoachPopupWidget_Message"));
    const auto* gotIt = card.findChild<diduda::FlatButton*>(QStringLiteral("CoachPopupWidget_GotItButton"));
    const auto* skipAll = card.findChild<diduda::PlainText*>(QStringLiteral("CoachPopupWidget_SkipAllButton"));
    EXPECT_TRUE(titleLabel && messageLabel && gotIt && skipAll);
    if (!titleLabel || !messageLabel || !gotIt || !skipAll)
        return 0;
    EXPECT_EQ(titleLabel->text(), title);
    EXPECT_EQ(messageLabel->text(), message);
    EXPECT_EQ(gotIt->text(), QStringLiteral("Got it!"));
    EXPECT_EQ(skipAll->text(), QStringLiteral("Skip All"));
    EXPECT_EQ(gotIt->height(), 23);
    EXPECT_TRUE(testsupport::sameColour(testsupport::shotPixel(shot, &card, gotIt, { 12, 3 }), QColor("#29C983")));
    // The whole title fits in the header: the band reaches below the title's last line.
    const int titleBottom = titleLabel->mapTo(&card, QPoint()).y() + titleLabel->height();
    EXPECT_TRUE(testsupport::sameColour(shot.pixelColor(14, titleBottom - 1), green));
    // The icon (64 x 64) only for the hint that has one.
    const auto* iconImage = card.findChild<ui::widgets::SvgImage*>();
    EXPECT_EQ(iconImage && iconImage->isVisible(), !icon.isEmpty());
    return titleLabel->height();
}

TEST(CoachPopupShots, EveryBeakPositionTheIconAndATwoLineTitle)
{
    overrideDisplayMetrics(96, 96, 1.0);
    testsupport::registerBundledFonts();
    const char* names[] = { "left_bottom", "left_top", "top_left", "top_right", "right_top", "right_bottom",
        "bottom_right", "bottom_left" };
    int oneLine = 0;
    for (int i = 0; i < 8; ++i) {
        const auto type = static_cast<core::CoachPopupType>(i);
        oneLine = saveCoachShot(static_cast<CoachShotArrow>(i), core::coachPopupTitle(type), core::coachPopupText(type),
            QString(), QStringLiteral("coach_%1").arg(QLatin1String(names[i])));
    }
    saveCoachShot(CoachShotArrow::RightTop, core::coachPopupTitle(core::CoachPopupType::RearrangeVideoByDnd),
        core::coachPopupText(core::CoachPopupType::RearrangeVideoByDnd),
        QStringLiteral(":/resources/images/common/coach-popup-icon-rearrange-videos-by-dnd.svg"),
        QStringLiteral("coach_drag_icon"));
    const int twoLines = saveCoachShot(CoachShotArrow::BottomRight,
        QStringLiteral("Talk using your Microphone, and then talk some more with everyone"),
        core::coachPopupText(core::CoachPopupType::MicButton), QString(),
        QStringLiteral("coach_two_line_title"));
    EXPECT_GT(oneLine, 0);
    EXPECT_GE(twoLines, oneLine * 2 - 4) << "the long title wraps onto a second line inside the band";
    resetDisplayMetrics();
}

} // namespace
