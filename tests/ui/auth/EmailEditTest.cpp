// The e-mail field: trimmed reports, the red frame, the tick position and the placeholder.

#include "ui/auth/EmailEdit.h"

#include "diduda/LineEdit.h"
#include "ui/helpers/Dpi.h"
#include "ui/widgets/SvgImage.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QSignalSpy>
#include <QTest>

namespace {

using ui::auth::EmailEdit;

// Tests the e-mail field from both sides: keys go to the line edit inside it, found as a child,
// while signals, email() and the error and tick setters are used on the outer widget. Colours are
// mostly read from the inner field's settings, and one test grabs the painted field to see that
// they reach the screen.
TEST(EmailEditTest, ReportsTheAddressWithoutOuterBlanks)
{
    EmailEdit edit;
    auto* input = edit.findChild<diduda::LineEdit*>();
    ASSERT_NE(input, nullptr);
    EXPECT_EQ(input->placeholderText(), QStringLiteral("Email address"));
    QSignalSpy changed(&edit, &EmailEdit::emailChanged);
    QSignalSpy returned(&edit, &EmailEdit::returnPressed);

    // Two blanks before and one after are dropped, while the blank inside the address stays: only
    // the ends are trimmed.
    QTest::keyClicks(input, QStringLiteral("  ann smith@example.com "));
    ASSERT_FALSE(changed.isEmpty());
    EXPECT_EQ(changed.last().at(0).toString(), QStringLiteral("ann smith@example.com"));
    EXPECT_EQ(edit.email(), QStringLiteral("ann smith@example.com"));

    QTest::keyClick(input, Qt::Key_Return);
    EXPECT_EQ(returned.size(), 1);

    // Forgets the reports from typing, so the count below belongs to clear() alone: exactly one,
    // with an empty address.
    changed.clear();
    edit.clear();
    ASSERT_EQ(changed.size(), 1);
    EXPECT_EQ(changed.first().at(0).toString(), QString());
}

TEST(EmailEditTest, ErrorFrameAndItsUndo)
{
    EmailEdit edit;
    auto* input = edit.findChild<diduda::LineEdit*>();
    // A default-constructed state selects the colour for a field that is not in any special state.
    const diduda::ButtonState normal;
    edit.setError(true);
    EXPECT_EQ(input->borderColors().color(normal), QColor(QStringLiteral("#F47A7D")));
    EXPECT_EQ(input->focusedBorderColors().color(normal), QColor(QStringLiteral("#EE464A")));
    edit.setError(false);
    EXPECT_EQ(input->borderColors().color(normal), QColor(QStringLiteral("#DDF3FF")));
    EXPECT_EQ(input->focusedBorderColors().color(normal), QColor(QStringLiteral("#FFFFFF")));
}

TEST(EmailEditTest, FocusedErrorFramePaintsAtOnce)
{
    QWidget window;
    auto* edit = new EmailEdit(&window);
    window.resize(400, 60);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    // Without a window manager (Xvfb) nothing activates it: the application does.
    QApplication::setActiveWindow(&window);
    edit->setFocus();
    auto* input = edit->findChild<diduda::LineEdit*>();
    ASSERT_TRUE(input->hasFocus()) << "the field takes the widget's focus";
    edit->setError(true);
    // Grabbed straight after setError, with no wait, so a frame still fading towards the error
    // colour would fail. Row 0 at mid-width is the top border.
    const QImage picture = input->grab().toImage();
    EXPECT_EQ(picture.pixelColor(picture.width() / 2, 0), QColor(QStringLiteral("#EE464A")));
}

TEST(EmailEditTest, TickFollowsTheWidthOnlyAtTheNextShow)
{
    EmailEdit edit;
    auto* input = edit.findChild<diduda::LineEdit*>();
    auto* tick = input->findChild<ui::widgets::SvgImage*>();
    ASSERT_NE(tick, nullptr);
    // The field is not shown yet, so isVisible() would be false whatever the tick's own state;
    // isVisibleTo asks whether it would show along with the field.
    EXPECT_FALSE(tick->isVisibleTo(&edit));
    edit.setValidMarkVisible(true);
    edit.show();
    EXPECT_TRUE(tick->isVisible());
    // Unscaled, an input 300 wide puts the tick at x 274. Widened to 340 it stays at 274 until the
    // field is shown again, then moves to 314.
    const QPoint first(input->width() - ui::helpers::dpiScaledX(26), ui::helpers::dpiScaledY(15));
    EXPECT_EQ(tick->pos(), first);

    input->setFixedWidth(input->width() + 40);
    EXPECT_EQ(tick->pos(), first);
    edit.hide();
    edit.show();
    EXPECT_EQ(tick->pos().x(), input->width() - ui::helpers::dpiScaledX(26));
}

} // namespace
