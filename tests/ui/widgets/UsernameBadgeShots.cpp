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
    EXPECT_EQ(popup->width(), 258);
    testsupport::saveShot(&stage, QStringLiteral("badge_popup"));
}

} // namespace
