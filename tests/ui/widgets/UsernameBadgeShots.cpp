// The badge pop-up's content (258 wide: the name, the sentence, "Learn more") on white, for
// comparison with the design at 96 DPI.

#include "ui/widgets/UsernameWidgetPopup.h"

#include "support/Shots.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QVBoxLayout>

namespace {

TEST(UsernameBadgeShots, BadgePopupContent)
{
    testsupport::registerBundledFonts();
    QWidget stage;
    stage.setAutoFillBackground(true);
    QPalette p = stage.palette();
    p.setColor(QPalette::Window, Qt::white);
    stage.setPalette(p);
    auto* name = new QLabel(QStringLiteral("<b>x</b>&amp; carol"));
    name->setTextFormat(Qt::PlainText);
    auto* popup = new ui::widgets::UsernameWidgetPopup(QStringLiteral("Gold Supporter <i>III</i>"), name);
    auto* column = new QVBoxLayout(&stage);
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(popup);
    stage.show();
    testsupport::flushLayouts();
    EXPECT_EQ(popup->width(), 258);
    const QImage shot = testsupport::loadShot(testsupport::saveShot(&stage, QStringLiteral("badge_popup")));
    ASSERT_FALSE(shot.isNull());
    // The name as typed (its markup shown, not applied), the sentence with the badge name as given,
    // the link last on its pale strip (#EFF5FB) in #008ccf.
    EXPECT_TRUE(testsupport::showsInOrder(&stage,
        { QStringLiteral("<b>x</b>&amp; carol"),
            QStringLiteral("This user has achieved Gold Supporter <i>III</i> - they are one of Brevont\u2019s top "
                           "supporters!"),
            QStringLiteral("Learn more") }));
    const QWidget* learnMore = nullptr;
    for (const QWidget* w : popup->findChildren<QWidget*>())
        if (w->property("text").toString() == QStringLiteral("Learn more"))
            learnMore = w;
    ASSERT_NE(learnMore, nullptr);
    EXPECT_TRUE(testsupport::sameColour(
        testsupport::shotPixel(shot, &stage, learnMore, QPoint(4, learnMore->height() / 2)), QColor("#EFF5FB")));
    int linkInk = 0;
    for (int x = 0; x < learnMore->width(); ++x)
        for (int y = 0; y < learnMore->height(); ++y)
            linkInk += testsupport::sameColour(
                           testsupport::shotPixel(shot, &stage, learnMore, QPoint(x, y)), QColor("#008ccf"), 30)
                ? 1
                : 0;
    EXPECT_GT(linkInk, 10);
}

} // namespace
