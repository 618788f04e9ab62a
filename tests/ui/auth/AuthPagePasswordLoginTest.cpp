// The nickname-and-password page: completion from saved accounts, the list modes, Return,
// the password rule, errors and window moves. The page talks to no service; its signals are
// what the page controller gets.

#include "ui/auth/AuthPagePasswordLogin.h"

#include "diduda/CheckBox.h"
#include "diduda/FlatButton.h"
#include "diduda/LineEdit.h"
#include "diduda/PlainText.h"
#include "support/BubblePlacement.h"
#include "support/QtPrinters.h"
#include "support/TypedTextSpan.h"
#include "ui/controls/NicknameComboBox.h"
#include "ui/helpers/Dpi.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTest>

#include <memory>

namespace {

using brevont::domain::UserLoginParams;
using ui::auth::AuthPagePasswordLogin;

// Puts the page into a stacked widget of the window's size. The tests act on the page's own input
// fields and watch its signals.
class AuthPagePasswordLoginTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        stack_ = std::make_unique<QStackedWidget>();
        stack_->resize(710, 500);
        // The stack is the parent and owns the page. page_, box_, password_ and remember_ are
        // plain pointers into it and are valid until stack_ is reset.
        page_ = new AuthPagePasswordLogin(stack_.get());
        stack_->addWidget(page_);
        box_ = page_->findChild<ui::controls::NicknameComboBox*>(QStringLiteral("LoginNicknameLineEdit"));
        password_ = page_->findChild<diduda::LineEdit*>(QStringLiteral("LoginPasswordLineEdit"));
        remember_ = page_->findChild<diduda::CheckBox*>(QStringLiteral("LoginRememberCheckBox"));
        // The tests use these pointers unchecked. A failed assertion in SetUp() keeps the test
        // body from running, so a renamed widget gives a failure and not a crash.
        ASSERT_TRUE(box_ && password_ && remember_);
        stack_->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(stack_.get()));
        // Without a window manager (Xvfb) nothing activates it: the application does.
        QApplication::setActiveWindow(stack_.get());
        QCoreApplication::processEvents();
    }
    void TearDown() override
    {
        // Destroys the window with the page in it, then delivers the pending deferred deletes, so
        // that nothing of this test is left for the next.
        stack_.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // Types at the cursor and clears nothing first: "al" followed by "i" continues the same word.
    // Real key events are needed because completion must react to typing, not to text set by code.
    void typeNickname(const QString& text)
    {
        box_->lineEdit()->setFocus();
        QTest::keyClicks(box_->lineEdit(), text);
    }
    // Lists what the box holds now: the matching accounts while typing, or the full list, whose
    // last row can be "Clear User List".
    QStringList rows() const
    {
        QStringList all;
        for (int i = 0; i < box_->count(); ++i)
            all << box_->itemText(i);
        return all;
    }
    // Replaced bubbles may still wait for their deferred delete, so these are delivered before
    // looking. Bubbles that are merely hidden would be counted too.
    QList<QFrame*> liveBubbles() const
    {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return page_->findChildren<QFrame*>(QStringLiteral("ErrorPopupFrame2"));
    }

    std::unique_ptr<QStackedWidget> stack_;
    AuthPagePasswordLogin* page_ = nullptr;
    ui::controls::NicknameComboBox* box_ = nullptr;
    diduda::LineEdit* password_ = nullptr;
    diduda::CheckBox* remember_ = nullptr;
};

// Nickname, saved password and whether it is remembered. Bob is the account without a remembered
// password, for the cases where the field has to stay empty.
const UserLoginParams passwordPageAlice { "alice", "pw-alice", true };
const UserLoginParams passwordPageAlex { "alex", "pw-alex", true };
const UserLoginParams passwordPageBob { "bob", QString(), false };

TEST_F(AuthPagePasswordLoginTest, WithoutSavedAccountsNothingIsListedAndThePasswordStays)
{
    page_->setCredentials({});
    EXPECT_EQ(box_->count(), 0);
    typeNickname(QStringLiteral("al"));
    password_->setText(QStringLiteral("typed"));
    // With saved accounts, a nickname that matches none of them clears the password. With none
    // saved there is nothing to match, so what the user typed must stay.
    typeNickname(QStringLiteral("i"));
    EXPECT_FALSE(box_->isPopupVisible());
    EXPECT_EQ(box_->count(), 0);
    EXPECT_EQ(password_->text(), QStringLiteral("typed"));
}

TEST_F(AuthPagePasswordLoginTest, CompletionAndTheListFollowTheTypedText)
{
    // One case: the saved accounts, the keys typed, and what must follow from them. The selected
    // part is what completion added, so the next key replaces it.
    struct Row
    {
        const char* name;
        QVector<UserLoginParams> saved;
        QString typed;
        QString text;
        QString selected;
        bool listOpen;
        QString password;
    };
    const Row rows[] = {
        { "one account completes without a list", { passwordPageAlice }, "a", "alice", "lice", false,
            "pw-alice" },
        { "two matches open the list", { passwordPageAlice, passwordPageAlex }, "al", "alice", "ice", true,
            "pw-alice" },
        { "an upper-case prefix matches", { passwordPageAlice, passwordPageAlex }, "ALE", "alex", "x", false,
            "pw-alex" },
        { "no match clears the password", { passwordPageAlice, passwordPageBob }, "z", "z", QString(), false,
            QString() },
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // typeNickname() adds to the text in the box, so the nickname of the previous row has to
        // go first.
        box_->setEditText(QString());
        page_->setCredentials(row.saved);
        // The keys arrive one at a time. For "al", the "a" already completes to "alice" with
        // "lice" selected; the "l" replaces the selection, and completion then adds "ice".
        typeNickname(row.typed);
        EXPECT_EQ(box_->currentText(), row.text);
        EXPECT_EQ(box_->lineEdit()->selectedText(), row.selected);
        EXPECT_EQ(box_->isPopupVisible(), row.listOpen);
        EXPECT_EQ(password_->text(), row.password);
        // Mode 0 is the list of matches, mode 1 the full list of accounts.
        EXPECT_EQ(box_->listMode(), 0) << "the matching list after typing";
        // A list left open would falsify the next row's check that none is open.
        box_->hidePopup();
    }
}

TEST_F(AuthPagePasswordLoginTest, DeletingNeverCompletesAndThePasswordNeedsTheExactCase)
{
    const UserLoginParams upper { "Alice", "pw", true };
    page_->setCredentials({ upper, passwordPageBob });
    // The leading "x" matches no account, so the word stays as typed without completion.
    typeNickname(QStringLiteral("xalice"));
    EXPECT_EQ(box_->currentText(), QStringLiteral("xalice"));
    box_->lineEdit()->home(false);
    // Deleting the "x" leaves "alice", which matches "Alice" when case is ignored. The list
    // therefore offers that account, but the text is not completed and the password is not filled
    // in.
    QTest::keyClick(box_->lineEdit(), Qt::Key_Delete);
    EXPECT_EQ(box_->currentText(), QStringLiteral("alice")) << "no completion while deleting";
    EXPECT_EQ(password_->text(), QString()) << "\"alice\" is not \"Alice\"";
    EXPECT_EQ(rows(), QStringList({ "Alice" }));

    box_->lineEdit()->selectAll();
    QTest::keyClick(box_->lineEdit(), Qt::Key_Backspace);
    EXPECT_EQ(box_->currentText(), QString());
    // The index is 0 although the box is empty, so the index alone does not tell that a nickname
    // is chosen.
    EXPECT_EQ(box_->currentIndex(), 0);
    EXPECT_FALSE(box_->isPopupVisible());
    EXPECT_EQ(password_->text(), QString());
}

TEST_F(AuthPagePasswordLoginTest, ChoosingTheLastRowClearsTheListOnlyInTheFullList)
{
    QSignalSpy cleared(page_, &AuthPagePasswordLogin::clearCredentialsRequested);
    page_->setCredentials({ passwordPageAlice, passwordPageAlex, passwordPageBob });
    // The full list keeps the order of the saved accounts and adds a last row that clears it, here
    // at index 3.
    ASSERT_EQ(rows(), QStringList({ "alice", "alex", "bob", "Clear User List" }));
    // The nickname is looked up without regard to case: "ALEX" finds "alex" at index 1.
    page_->selectNickname(QStringLiteral("ALEX"));
    EXPECT_EQ(box_->currentIndex(), 1);
    EXPECT_EQ(password_->text(), QStringLiteral("pw-alex"));
    // Emits the box's signal as if the user had picked the row. In the full list the last row asks
    // for the clearing and empties the nickname.
    emit box_->activated(3);
    EXPECT_EQ(cleared.size(), 1);
    EXPECT_EQ(box_->currentText(), QString());

    page_->setCredentials({ passwordPageAlice, passwordPageAlex, passwordPageBob });
    typeNickname(QStringLiteral("a"));
    ASSERT_EQ(rows(), QStringList({ "alice", "alex" }));
    // Index 1 is the last of the two matching rows, yet it is an account. A check for the last row
    // that ignored the list's mode would ask to clear the list here.
    emit box_->activated(1);
    EXPECT_EQ(cleared.size(), 1) << "the same index is an account in the matching list";
    EXPECT_EQ(box_->currentText(), QStringLiteral("alex"));
    EXPECT_EQ(password_->text(), QStringLiteral("pw-alex"));
    // Choosing an account puts the box back to the full list.
    EXPECT_EQ(box_->listMode(), 1);
}

TEST_F(AuthPagePasswordLoginTest, SelectingANicknameFillsOnlyRememberedPasswords)
{
    page_->setCredentials({ passwordPageAlice, passwordPageBob });
    page_->selectNickname(QStringLiteral("bob"));
    EXPECT_EQ(box_->currentText(), QStringLiteral("bob"));
    EXPECT_EQ(password_->text(), QString());
    // Bob was saved without a remembered password, yet selecting him leaves the check box ticked.
    EXPECT_TRUE(remember_->isChecked());
    // A nickname that is not saved falls back to the first account and its password; it does not
    // leave "bob" in place.
    page_->selectNickname(QStringLiteral("nobody"));
    EXPECT_EQ(box_->currentText(), QStringLiteral("alice"));
    EXPECT_EQ(password_->text(), QStringLiteral("pw-alice"));
}

TEST_F(AuthPagePasswordLoginTest, OneReturnGivesOneLoginRequest)
{
    QSignalSpy login(page_, &AuthPagePasswordLogin::loginRequested);
    page_->setCredentials({});
    typeNickname(QStringLiteral("carol"));
    // With an empty password Return moves the focus there and asks for no login.
    QTest::keyClick(box_->lineEdit(), Qt::Key_Return);
    EXPECT_TRUE(password_->hasFocus()) << "an empty password takes the focus first";
    EXPECT_EQ(login.size(), 0);

    QTest::keyClicks(password_, QStringLiteral("secret"));
    // The page takes Return itself as well, as the check box shows below. One key press in the
    // field must still give a single request.
    QTest::keyClick(password_, Qt::Key_Return);
    ASSERT_EQ(login.size(), 1);
    // The signal carries one UserLoginParams with the nickname, the password and the state of the
    // check box.
    const auto sent = login.first().at(0).value<UserLoginParams>();
    EXPECT_EQ(sent.nickname, QStringLiteral("carol"));
    EXPECT_EQ(sent.password, QStringLiteral("secret"));
    EXPECT_TRUE(sent.rememberPassword);

    // The check box has no use for Enter, so the key goes on to its parent, the page.
    remember_->setFocus();
    QTest::keyClick(remember_, Qt::Key_Enter);
    EXPECT_EQ(login.size(), 2) << "a Return that reaches the page itself";

    // A disabled button takes no click, so it is enabled explicitly before the mouse is used.
    page_->setLoginButtonEnabled(true);
    QTest::mouseClick(
        page_->findChild<diduda::FlatButton*>(QStringLiteral("LoginLoginButton")), Qt::LeftButton);
    EXPECT_EQ(login.size(), 3);
}

// With a remembered password the page focuses its Log In button: the first Return logs in, as it
// does from the password field, though the button shows no ring yet.
TEST_F(AuthPagePasswordLoginTest, WithARememberedPasswordTheFirstReturnLogsIn)
{
    QSignalSpy login(page_, &AuthPagePasswordLogin::loginRequested);
    page_->setCredentials({ passwordPageAlice });
    page_->selectNickname(QStringLiteral("alice"));
    page_->setLoginButtonEnabled(true);
    // Showing the window again lets the page choose its focus anew, now with a filled password and
    // an enabled button. A disabled button could not take the focus, so the order of these steps
    // matters.
    stack_->hide();
    stack_->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(stack_.get()));
    QApplication::setActiveWindow(stack_.get());
    auto* button = page_->findChild<diduda::FlatButton*>(QStringLiteral("LoginLoginButton"));
    // The focus may come on a later turn of the event loop. If it does not come, the message names
    // the widget that has it instead.
    ASSERT_TRUE(QTest::qWaitFor([&] { return button->hasFocus(); }, 5000))
        << "focused: " << (QApplication::focusWidget() ? qPrintable(QApplication::focusWidget()->objectName()) : "none");
    QTest::keyClick(button, Qt::Key_Return);
    ASSERT_EQ(login.size(), 1);
    EXPECT_EQ(login.first().at(0).value<UserLoginParams>().password, QStringLiteral("pw-alice"));
}

TEST_F(AuthPagePasswordLoginTest, PasswordRuleKeepsTheLengthAndRefusesOnlyControlCharacters)
{
    // A password without a nickname is wiped, so a nickname has to be there before the field can
    // be tested.
    typeNickname(QStringLiteral("n"));
    password_->insert(QStringLiteral("before\u0001"));
    EXPECT_EQ(password_->text(), QStringLiteral("before\u0001")) << "no rule before a length is given";

    // Giving the length also brings in the rule on characters. The field held the control
    // character before, so it is cleared for the cases below.
    page_->setPasswordMaxLength(25);
    password_->clear();
    QTest::keyClicks(password_, QStringLiteral("pa ss!word@"));
    // Spaces, punctuation and letters beyond ASCII are all accepted.
    password_->insert(QStringLiteral("\u00e9"));
    EXPECT_EQ(password_->text(), QStringLiteral("pa ss!word@\u00e9"));
    password_->clear();
    // One character too many is cut off, not refused: 26 characters become 25.
    password_->insert(QString(26, QLatin1Char('x')));
    EXPECT_EQ(password_->text(), QString(25, QLatin1Char('x')));
    password_->clear();
    // A control character makes the field refuse the whole insertion. The result is empty, not
    // "abcd".
    password_->insert(QStringLiteral("ab\u0001cd"));
    EXPECT_EQ(password_->text(), QString());
}

TEST_F(AuthPagePasswordLoginTest, AnErrorFramesBothFieldsAndShowsOneBubbleBesideTheNickname)
{
    page_->setCredentials({ passwordPageAlice });
    page_->selectNickname(QStringLiteral("alice"));
    page_->showError(QStringLiteral("First"));
    // Replaces the first bubble. The tags must appear as they are, since the message is not to be
    // read as markup.
    page_->showError(QStringLiteral("<b>Wrong</b> password"));
    const QList<QFrame*> bubbles = liveBubbles();
    ASSERT_EQ(bubbles.size(), 1);
    EXPECT_EQ(bubbles.first()->findChild<QLabel*>(QStringLiteral("ErrorPopupTextLabel"))->text(),
        QStringLiteral("<b>Wrong</b> password"));
    // Beside the nickname box, pointing at it: the title stays readable.
    QWidget* title = nullptr;
    // The title is found by its text, as the bubble must not cover it.
    for (auto* text : page_->findChildren<diduda::PlainText*>()) {
        if (text->text() == QStringLiteral("Log In"))
            title = text;
    }
    ASSERT_NE(title, nullptr);
    EXPECT_TRUE(testsupport::bubbleBesideField(bubbles.first(), box_, title));
    // A default ButtonState stands for the field's plain state. Its frame colour changes on an
    // error and has to change back with the next key.
    const diduda::ButtonState normal;
    EXPECT_EQ(password_->borderColors().color(normal), QColor(QStringLiteral("#F47A7D")));

    QTest::keyClicks(password_, QStringLiteral("x"));
    EXPECT_TRUE(liveBubbles().isEmpty()) << "typing resets the error look";
    EXPECT_EQ(password_->borderColors().color(normal), QColor(QStringLiteral("#DDF3FF")));
}

TEST_F(AuthPagePasswordLoginTest, MovingTheWindowClosesTheNicknameList)
{
    page_->setCredentials({ passwordPageAlice, passwordPageAlex });
    // Asks for the full list the way the box itself does, through its signal. That is why the mode
    // is 1 at the end, not the 0 that typing gives.
    emit box_->showAllNicknames();
    ASSERT_TRUE(box_->isPopupVisible());
    // Moves the window, not the page: the page's place within its parent is unchanged, so it has
    // to follow the moves of the window to close the list.
    stack_->move(stack_->x() + 30, stack_->y() + 20);
    QCoreApplication::processEvents();
    EXPECT_FALSE(box_->isPopupVisible());
    EXPECT_EQ(box_->listMode(), 1);
}

TEST_F(AuthPagePasswordLoginTest, EveryInputChangeAsksForValidationAndAnEmptyNicknameClearsThePassword)
{
    QSignalSpy validation(page_, &AuthPagePasswordLogin::userInputValidationRequested);
    // The nickname is empty here, so each typed character is removed again.
    QTest::keyClicks(password_, QStringLiteral("pw"));
    EXPECT_EQ(password_->text(), QString()) << "a password without a nickname is wiped";
    // Drops the requests recorded so far, so that the last one comes from the input below. Its
    // arguments are the nickname first and the password second.
    validation.clear();
    typeNickname(QStringLiteral("d"));
    QTest::keyClicks(password_, QStringLiteral("p"));
    ASSERT_FALSE(validation.isEmpty());
    EXPECT_EQ(validation.last().at(0).toString(), QStringLiteral("d"));
    EXPECT_EQ(validation.last().at(1).toString(), QStringLiteral("p"));
}

TEST_F(AuthPagePasswordLoginTest, ErrorFrameAndEnabledLoginButtonColours)
{
    page_->setCredentials({ passwordPageAlice });
    page_->selectNickname(QStringLiteral("alice"));
    page_->setLoginButtonEnabled(true);
    page_->showError(QStringLiteral("Wrong password"));
    // Takes the focus away from the password field, so the frame measured below is the unfocused
    // one.
    box_->lineEdit()->setFocus();
    auto* login = page_->findChild<diduda::FlatButton*>(QStringLiteral("LoginLoginButton"));
    ASSERT_NE(login, nullptr);
    // The middle of the top row lies on the field's frame. Both helpers render their widget anew
    // on each call, so the wait can follow a colour while it changes.
    const auto frame = [this] {
        const QImage field = password_->grab().toImage();
        return field.pixelColor(field.width() / 2, 0);
    };
    const auto fill = [login] {
        const QImage button = login->grab().toImage();
        return button.pixelColor(button.width() / 4, button.height() / 2);
    };
    // The colours come through transitions.
    const QColor inError(QStringLiteral("#F47A7D"));
    const QColor enabled(QStringLiteral("#6BDA3A"));
    (void)QTest::qWaitFor([&] { return frame() == inError && fill() == enabled; }, 10000);
    // The wait's result is dropped, so if it runs out these checks report the colour that was
    // actually reached.
    EXPECT_EQ(frame(), inError) << "unfocused, in error";
    EXPECT_EQ(fill(), enabled);
}

TEST_F(AuthPagePasswordLoginTest, RightToLeftTheArrowAndTheNicknamePaddingAreMirrored)
{
    // The placement of the arrow and the nickname in one reading direction. Distances are kept
    // from the nearer edge, so a mirrored layout must give the same numbers with the sides
    // swapped.
    struct Look
    {
        int arrowGap; // from the arrow to the edge it sits at
        int editGap; // from the edit to the edge it leads from
        QMargins editMargins;
        bool arrowOnTheLeft;
        bool editOnTheLeft;
        bool textAtTheLeft;
    };
    const auto lookAt = [this](Qt::LayoutDirection reads) {
        // The direction is set on the window and reaches the page and the box by inheritance, as
        // it would in use.
        stack_->setLayoutDirection(reads);
        QCoreApplication::processEvents();
        QWidget* edit = box_->lineEdit();
        const int width = box_->width();
        const QRect arrow = box_->arrowRect();
        const QRect at = edit->geometry();
        Look look;
        // A part belongs to the half that its centre lies in.
        look.arrowOnTheLeft = arrow.center().x() < width / 2;
        look.editOnTheLeft = at.center().x() < width / 2;
        // QRect::right() is the last column inside the rectangle, hence the extra 1. In a box 300
        // wide, an arrow from 280 to 299 has the gap 300 - 1 - 299 = 0, just as one starting at 0
        // has on the left.
        look.arrowGap = look.arrowOnTheLeft ? arrow.left() : width - 1 - arrow.right();
        look.editGap = look.editOnTheLeft ? at.left() : width - 1 - at.right();
        look.editMargins = edit->contentsMargins();
        look.textAtTheLeft = (qobject_cast<QLineEdit*>(edit)->alignment() & Qt::AlignLeft) != 0;
        return look;
    };
    const Look ltr = lookAt(Qt::LeftToRight);
    const Look rtl = lookAt(Qt::RightToLeft);
    EXPECT_FALSE(ltr.arrowOnTheLeft);
    EXPECT_TRUE(ltr.editOnTheLeft);
    EXPECT_GT(ltr.editMargins.left(), 0);
    EXPECT_TRUE(ltr.textAtTheLeft);
    EXPECT_FALSE(rtl.textAtTheLeft) << "the nickname starts at the right";
    EXPECT_TRUE(rtl.arrowOnTheLeft);
    EXPECT_FALSE(rtl.editOnTheLeft);
    EXPECT_EQ(rtl.arrowGap, ltr.arrowGap);
    EXPECT_EQ(rtl.editGap, ltr.editGap);
    // The padding changes sides: what was left of the nickname is now right of it, and the other
    // way round.
    EXPECT_EQ(rtl.editMargins.right(), ltr.editMargins.left());
    EXPECT_EQ(rtl.editMargins.left(), ltr.editMargins.right());
    // The arrow is drawn where it is placed: its pixels differ from the field around them.
    const QImage shown = box_->grab().toImage();
    const QRect arrow = box_->arrowRect();
    // The box still reads right to left here and the arrow is at the left, so the point just
    // beyond its right edge lies inside the field and gives the colour to compare with.
    const QColor field = shown.pixelColor(arrow.right() + ui::helpers::dpiScaledX(4) + 1, arrow.center().y());
    bool drawn = false;
    // Stops at the first pixel that differs. Positions are scaled from the box to the picture
    // because the picture may have more pixels than the box.
    for (int x = arrow.left(); x <= arrow.right() && !drawn; ++x) {
        for (int y = arrow.top(); y <= arrow.bottom() && !drawn; ++y)
            drawn = shown.pixelColor(x * shown.width() / box_->width(), y * shown.height() / box_->height()) != field;
    }
    EXPECT_TRUE(drawn);
    // A box made inside a right-to-left window starts its text at the right without any change.
    QWidget rightToLeft;
    rightToLeft.setLayoutDirection(Qt::RightToLeft);
    ui::controls::NicknameComboBox born(&rightToLeft);
    EXPECT_TRUE(born.lineEdit()->alignment() & Qt::AlignRight);
    // Back to left to right, the box is as it was.
    const Look again = lookAt(Qt::LeftToRight);
    // Turning back must restore the margins. A page that added padding at each turn would show it
    // here.
    EXPECT_EQ(again.editMargins, ltr.editMargins);
    EXPECT_EQ(again.arrowGap, ltr.arrowGap);
    EXPECT_FALSE(again.arrowOnTheLeft);
}

TEST_F(AuthPagePasswordLoginTest, RightToLeftThePasswordDotsStartAtTheRight)
{
    // The dots of a password begin at the edge the page reads from, as a typed word would.
    // Typed while the page reads right to left, then turned both ways.
    page_->setPasswordMaxLength(25);
    stack_->setLayoutDirection(Qt::RightToLeft);
    // The nickname comes first, as the page wipes a password typed without one.
    typeNickname(QStringLiteral("alice"));
    QTest::keyClicks(password_, QStringLiteral("secret"));
    ASSERT_EQ(password_->text(), QStringLiteral("secret"));
    // Without the focus no text cursor is drawn that could be taken for part of the dots.
    password_->clearFocus();
    // The text was typed right to left, so the first round already turns it. The other two turn it
    // back and forth once more.
    for (const Qt::LayoutDirection reads : { Qt::LeftToRight, Qt::RightToLeft, Qt::LeftToRight }) {
        stack_->setLayoutDirection(reads);
        QCoreApplication::processEvents();
        const TypedTextSpan dots = typedTextSpan(password_);
        ASSERT_TRUE(dots.drawn());
        // The leading gap is on the side where reading starts: at the right for right to left, at
        // the left otherwise.
        const int leading = reads == Qt::RightToLeft ? dots.gapAtTheRight() : dots.gapAtTheLeft();
        const int trailing = reads == Qt::RightToLeft ? dots.gapAtTheLeft() : dots.gapAtTheRight();
        EXPECT_LT(leading, trailing) << (reads == Qt::RightToLeft ? "right to left" : "left to right") << ": dots "
                                     << dots.left << ".." << dots.right << " of " << dots.width;
        // An upper limit as well, since dots that start well inside the field could still have the
        // smaller gap on the correct side.
        EXPECT_LT(leading, ui::helpers::dpiScaledX(20));
    }
    // A page made inside a right-to-left window starts them at the right without any change.
    QStackedWidget rightToLeft;
    // Set before the page is made, so the page has to pick up the direction while it is being
    // built.
    rightToLeft.setLayoutDirection(Qt::RightToLeft);
    rightToLeft.resize(710, 500);
    // The local stack is the parent and deletes this page at the end of the test, apart from the
    // fixture's own page.
    auto* born = new AuthPagePasswordLogin(&rightToLeft);
    born->setPasswordMaxLength(25);
    rightToLeft.addWidget(born);
    rightToLeft.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&rightToLeft));
    auto* edit = born->findChild<diduda::LineEdit*>(QStringLiteral("LoginPasswordLineEdit"));
    auto* nickname = born->findChild<ui::controls::NicknameComboBox*>(QStringLiteral("LoginNicknameLineEdit"));
    ASSERT_TRUE(edit && nickname);
    // Nickname before password here too, otherwise the password would be wiped and no dots drawn.
    QTest::keyClicks(nickname->lineEdit(), QStringLiteral("alice"));
    QTest::keyClicks(edit, QStringLiteral("secret"));
    ASSERT_EQ(edit->text(), QStringLiteral("secret"));
    edit->clearFocus();
    const TypedTextSpan dots = typedTextSpan(edit);
    ASSERT_TRUE(dots.drawn());
    // Right to left, the dots start at the right, so the smaller gap has to be there.
    EXPECT_LT(dots.gapAtTheRight(), dots.gapAtTheLeft());
}

} // namespace
