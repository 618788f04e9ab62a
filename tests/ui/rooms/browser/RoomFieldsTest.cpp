// The private room's name and password inputs: the box drives the password input, busy states,
// and error lines that grow with their message.
#include "ui/rooms/browser/RoomFields.h"

#include "diduda/CheckBox.h"
#include "diduda/LineEdit.h"
#include "diduda/PlainText.h"
#include "support/TypedTextSpan.h"

#include <QFontMetrics>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <cmath>

namespace {

using ui::rooms::RoomFields;

// The spy's count runs on through the whole test: 1 after checking the box, 2 after unchecking it,
// still 2 after clearing with the box off, and 4 after one more check and clear.
TEST(RoomFields, TheBoxEnablesAnEmptyPasswordAndClearsItsError)
{
    QWidget host;
    RoomFields fields(&host);
    QSignalSpy enabled(&fields, &RoomFields::passwordEnabledChanged);
    EXPECT_FALSE(fields.passwordEdit()->isEnabled());
    // The host is never shown here, so isVisible() would be false for every child; isVisibleTo()
    // tells whether the label would show if the host did.
    EXPECT_FALSE(fields.passwordErrorLabel()->isVisibleTo(&host));
    EXPECT_TRUE(fields.roomNameErrorLabel()->isVisibleTo(&host));

    fields.requirePasswordCheckBox()->setChecked(true);
    ASSERT_EQ(enabled.count(), 1);
    EXPECT_TRUE(enabled.at(0).at(0).toBool());
    EXPECT_TRUE(fields.passwordEdit()->isEnabled());
    EXPECT_EQ(fields.passwordEdit()->echoMode(), QLineEdit::Password) << "the password is masked as it is typed";
    fields.passwordEdit()->setText(QStringLiteral("abc"));
    // The error is raised while the box is checked, so that unchecking it has both a text and an
    // error line to take away.
    fields.setPasswordValid(false, QStringLiteral("Too short"));
    EXPECT_TRUE(fields.passwordErrorLabel()->isVisibleTo(&host));

    fields.requirePasswordCheckBox()->setChecked(false);
    ASSERT_EQ(enabled.count(), 2);
    EXPECT_FALSE(enabled.at(1).at(0).toBool());
    EXPECT_TRUE(fields.passwordEdit()->text().isEmpty());
    EXPECT_FALSE(fields.passwordEdit()->isEnabled());
    EXPECT_FALSE(fields.passwordErrorLabel()->isVisibleTo(&host));
    EXPECT_EQ(fields.data().password, QString());

    // Clearing an unchecked box reports nothing; a checked one reports the password off.
    fields.clear();
    EXPECT_EQ(enabled.count(), 2);
    fields.requirePasswordCheckBox()->setChecked(true);
    fields.clear();
    ASSERT_EQ(enabled.count(), 4);
    EXPECT_FALSE(enabled.at(3).at(0).toBool());
}

TEST(RoomFields, RightToLeftThePasswordDotsStartAtTheRight)
{
    QWidget host;
    // Child widgets inherit the layout direction, so setting it on the host is enough to turn the
    // password input around.
    host.setLayoutDirection(Qt::RightToLeft);
    RoomFields fields(&host);
    host.resize(400, 300);
    fields.passwordEdit()->setGeometry(0, 0, 300, 30);
    host.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&host));
    // The input starts disabled and would take no typed keys without this.
    fields.requirePasswordCheckBox()->setChecked(true);
    QTest::keyClicks(fields.passwordEdit(), QStringLiteral("secret"));
    const TypedTextSpan dots = typedTextSpan(fields.passwordEdit());
    ASSERT_TRUE(dots.drawn());
    EXPECT_LT(dots.gapAtTheRight(), dots.gapAtTheLeft()) << dots.left << ".." << dots.right << " of " << dots.width;
}

TEST(RoomFields, BusyKeepsThePasswordOffUnlessTheBoxIsChecked)
{
    QWidget host;
    RoomFields fields(&host);
    // Both passes use the same object: leaving the busy state has to read the box again, not
    // simply enable every input.
    for (bool checked : { false, true }) {
        fields.requirePasswordCheckBox()->setChecked(checked);
        fields.setBusy(true);
        EXPECT_FALSE(fields.roomNameEdit()->isEnabled());
        EXPECT_FALSE(fields.requirePasswordCheckBox()->isEnabled());
        EXPECT_FALSE(fields.passwordEdit()->isEnabled());
        fields.setBusy(false);
        EXPECT_TRUE(fields.roomNameEdit()->isEnabled());
        EXPECT_EQ(fields.passwordEdit()->isEnabled(), checked);
    }
}

TEST(RoomFields, ErrorLinesGrowWithTheirMessageAndKeepOneLine)
{
    QWidget host;
    RoomFields fields(&host);
    auto* line = fields.roomNameErrorLabel();
    // A width of 100 px is narrow enough to make the message wrap.
    line->resize(100, line->height());
    const int oneLine = QFontMetrics(line->font()).height();
    const QString message = QStringLiteral("This room name is already taken, please choose another one");
    fields.setRoomNameValid(false, message);
    // The division is done in double and rounded up, so a started line counts whole: a 350 px
    // message in 100 px gives 3.5, hence 4 lines.
    const int lines = int(std::ceil(double(QFontMetrics(line->font()).horizontalAdvance(message)) / line->width()));
    EXPECT_GT(lines, 1);
    EXPECT_EQ(line->height(), lines * oneLine);
    fields.setRoomNameValid(true);
    EXPECT_EQ(line->text(), QString());
    EXPECT_EQ(line->height(), oneLine);
    // Without a message the name's error line stays visible at one line's height, unlike the
    // password's, which hides.
    EXPECT_TRUE(line->isVisibleTo(&host));
}

} // namespace
