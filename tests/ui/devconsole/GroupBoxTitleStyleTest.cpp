// The developer console's group box titles keep their last letter in the program's Roboto: the
// platform's label rectangle is a few pixels short of the text ("top view" drawn as "top viev").

#include "support/Shots.h"
#include "ui/devconsole/GroupBoxTitleStyle.h"

#include <QGroupBox>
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

} // namespace
