// Instant tool tips of the video overlays' buttons: shown at once above the button, one at a time,
// gone with the pointer or the button.

#include "ui/video/OverlayToolTips.h"

#include "diduda/Popup.h"
#include "support/Shots.h"
#include "ui/helpers/Dpi.h"

#include <gtest/gtest.h>

#include <QPushButton>
#include <QTest>

#include <memory>

namespace {

using ui::video::OverlayInstantToolTipPainter;

class OverlayToolTipsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        window.resize(300, 200);
        button = new QPushButton(&window);
        button->setGeometry(100, 120, 40, 40);
        button->setToolTip(QStringLiteral("Bounce User"));
        painter = new OverlayInstantToolTipPainter(button);
        window.show();
    }

    bool send(QEvent::Type type)
    {
        QEvent event(type);
        return QCoreApplication::sendEvent(button, &event);
    }

    QWidget window;
    QPushButton* button = nullptr;
    OverlayInstantToolTipPainter* painter = nullptr;
};

TEST_F(OverlayToolTipsTest, ShowsAtOnceCentredAboveTheButton)
{
    send(QEvent::Enter);
    QPointer<ui::video::OverlayToolTip> tip = painter->toolTip();
    ASSERT_TRUE(tip);
    EXPECT_EQ(tip->text(), "Bounce User");
    ASSERT_TRUE(tip->popup()->isVisible());
    const QWidget* content = tip->popup()->widget();
    const QRect bubble(content->mapToGlobal(QPoint(0, 0)), content->size());
    const QRect target(button->mapToGlobal(QPoint(0, 0)), button->size());
    EXPECT_LE(std::abs(bubble.center().x() - target.center().x()), 1);
    EXPECT_EQ(bubble.bottom() + 1 + ui::helpers::dpiScaledY(10), target.top() - ui::helpers::dpiScaledY(1));

    // A second Enter while it lives changes nothing, not even the text.
    button->setToolTip(QStringLiteral("Other"));
    send(QEvent::Enter);
    EXPECT_EQ(painter->toolTip(), tip.data());
    EXPECT_EQ(tip->text(), "Bounce User");

    send(QEvent::Leave);
    EXPECT_FALSE(tip->popup()->isVisible());
    QTRY_VERIFY_WITH_TIMEOUT(tip.isNull(), 5000);
    EXPECT_EQ(painter->toolTip(), nullptr);
    send(QEvent::Enter);
    ASSERT_NE(painter->toolTip(), nullptr);
    EXPECT_EQ(painter->toolTip()->text(), "Other");
}

TEST_F(OverlayToolTipsTest, TheToolkitsToolTipIsAlwaysConsumed)
{
    EXPECT_TRUE(send(QEvent::ToolTip));
    EXPECT_NE(painter->toolTip(), nullptr);
    send(QEvent::Hide);
    QTRY_VERIFY_WITH_TIMEOUT(painter->toolTip() == nullptr, 5000);

    button->setToolTip(QString());
    EXPECT_TRUE(send(QEvent::ToolTip));
    send(QEvent::Enter);
    EXPECT_EQ(painter->toolTip(), nullptr);
}

TEST_F(OverlayToolTipsTest, ALongTextStaysOneBoundedLine)
{
    button->setToolTip(QString(200, QLatin1Char('w')));
    send(QEvent::Enter);
    ASSERT_NE(painter->toolTip(), nullptr);
    const QSize content = painter->toolTip()->popup()->widget()->size();
    EXPECT_LE(content.width(), ui::helpers::dpiScaledX(300));
    EXPECT_EQ(content.height(), ui::helpers::dpiScaledY(16) + ui::helpers::dpiScaledY(8) * 2);
}

TEST_F(OverlayToolTipsTest, TheBubbleGoesWithItsButton)
{
    send(QEvent::Enter);
    QPointer<ui::video::OverlayToolTip> tip = painter->toolTip();
    ASSERT_TRUE(tip);
    delete button;
    QTRY_VERIFY_WITH_TIMEOUT(tip.isNull(), 5000);
}

TEST(OverlayToolTipShots, Bubble)
{
    testsupport::registerBundledFonts();
    // It deletes itself once hidden.
    QPointer<ui::video::OverlayToolTip> tip = new ui::video::OverlayToolTip;
    tip->setText(QStringLiteral("Make this video larger"));
    tip->showAt(QPoint(400, 300));
    testsupport::saveShot(tip->popup()->frame(), QStringLiteral("tool_tip"));
    tip->hide();
    QTRY_VERIFY_WITH_TIMEOUT(tip.isNull(), 5000);
}

} // namespace
