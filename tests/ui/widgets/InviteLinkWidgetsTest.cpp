// The invite code widget shows the service's link as text, never as markup, and the link spinner
// turns 25 degrees a step on the monotonic clock.

#include "ui/widgets/InviteCodeWidget.h"
#include "ui/widgets/LinkGeneratingWidget.h"

#include "diduda/PlainText.h"

#include <gtest/gtest.h>

#include <QTest>
#include <QTextDocument>

namespace {

TEST(InviteLinkWidgets, LinkWithMarkupShowsItsTagsLiterally)
{
    ui::widgets::InviteCodeWidget box(nullptr, 1);
    box.setLink(QStringLiteral("<b>x</b><a href=\"brevont://exit\">y</a>"));
    auto* shown = box.findChild<diduda::PlainText*>(QStringLiteral("InviteCode_Link"));
    ASSERT_TRUE(shown);
    EXPECT_EQ(shown->textFormat(), Qt::PlainText);
    EXPECT_EQ(box.shownLink(), QStringLiteral("<b>x</b><a href=\"brevont://exit\">y</a>"));
    EXPECT_EQ(shown->document()->toPlainText(), QStringLiteral("<b>x</b><a href=\"brevont://exit\">y</a>"));
}

TEST(InviteLinkWidgets, SpinnerTurnsWhileShown)
{
    ui::widgets::LinkGeneratingWidget spinner;
    spinner.show();
    const int first = spinner.angle();
    QTRY_VERIFY(spinner.angle() != first);
    EXPECT_EQ(spinner.angle() % 25, 0);
    spinner.hide();
    const int stopped = spinner.angle();
    QTest::qWait(150);
    EXPECT_EQ(spinner.angle(), stopped);
}

} // namespace
