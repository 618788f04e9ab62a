// The developer console's group box titles keep their last letter in the program's Roboto: the
// platform's label rectangle is a few pixels short of the text ("top view" drawn as "top viev").

#include "support/Shots.h"
#include "ui/devconsole/GroupBoxTitleStyle.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QImage>
#include <QPainter>
#include <QVBoxLayout>
#include <QStyleOption>
#include <gtest/gtest.h>

namespace {

TEST(GroupBoxTitleStyle, TitlesGetTheirWholeWidth)
{
    testsupport::registerBundledFonts();
    for (const char* title : { "Room Browser Widget top view", "IM Widget top view", "Leaderboard", "w" }) {
        for (int points : { 9, 10, 13 }) {
            for (Qt::LayoutDirection direction : { Qt::LeftToRight, Qt::RightToLeft }) {
                QGroupBox box(QString::fromLatin1(title));
                ui::widgets::keepWholeGroupBoxTitle(&box);
                box.setFont(QFont(QStringLiteral("Roboto"), points));
                box.setLayoutDirection(direction);
                box.resize(600, 80);
                QStyleOptionGroupBox option;
                option.initFrom(&box);
                option.text = box.title();
                option.lineWidth = 1;
                option.textAlignment = box.alignment();
                option.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
                const QRect label
                    = box.style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, &box);
                EXPECT_GE(label.width(), QFontMetrics(box.font()).horizontalAdvance(box.title()))
                    << title << " " << points << " " << direction;
                EXPECT_TRUE(box.rect().contains(label)) << title << " " << points << " " << direction;
            }
        }
    }
}

// A box with a style sheet hands its style on to its controls: they still draw no focus frame.
TEST(GroupBoxTitleStyle, ControlsInABoxWithAStyleSheetKeepTheApplicationsLook)
{
    QGroupBox box(QStringLiteral("Chatlog"));
    box.setStyleSheet(QStringLiteral("QGroupBox { font-weight: bold; } "));
    ui::widgets::keepWholeGroupBoxTitle(&box);
    auto* check = new QCheckBox(QStringLiteral("Enable protocol logging"));
    (new QVBoxLayout(&box))->addWidget(check);
    box.ensurePolished();
    check->ensurePolished();

    QImage image(40, 20, QImage::Format_ARGB32);
    image.fill(Qt::white);
    const QImage blank = image;
    QPainter painter(&image);
    QStyleOptionFocusRect option;
    option.initFrom(check);
    option.rect = QRect(2, 2, 36, 16);
    option.state |= QStyle::State_HasFocus | QStyle::State_KeyboardFocusChange;
    check->style()->drawPrimitive(QStyle::PE_FrameFocusRect, &option, &painter, check);
    painter.end();
    EXPECT_EQ(image, blank);
}

} // namespace
