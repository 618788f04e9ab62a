// The sign-in pages' shared buttons: one common width for every AuthButton, the factories'
// fixed settings that callers rely on, and the e-mail test.

#include "ui/auth/helpers/AuthButton.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QEvent>
#include <QTest>
#include <QWidget>

#include <algorithm>
#include <memory>

namespace {

using ui::auth::helpers::AuthButton;
using ui::auth::helpers::makeAuthButton;

// Gives each case a 710-pixel-wide window with two buttons, so that a change made through one can
// be seen on the other. The window owns both buttons; first_ and second_ only point at them and
// are valid as long as window_ is.
class AuthButtonTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        window_ = std::make_unique<QWidget>();
        window_->resize(710, 500);
        first_ = makeAuthButton(window_.get(), QString());
        second_ = makeAuthButton(window_.get(), QString());
        // The common width lives for the whole process: start each case as after a language change.
        changeLanguage();
    }

    // Sends the event to one button only, with no translator involved. That is enough to drop the
    // width all buttons share; the new width shows once a text is set, so callers follow this with
    // setText().
    void changeLanguage()
    {
        QEvent change(QEvent::LanguageChange);
        QCoreApplication::sendEvent(first_, &change);
    }

    std::unique_ptr<QWidget> window_;
    AuthButton* first_ = nullptr;
    AuthButton* second_ = nullptr;
};

// Has to need more than 302 pixels in whatever font the machine uses; the cases that measure it
// assert this first.
const QString authButtonLongText
    = QStringLiteral("Continue with a rather long provider name that needs room");

TEST_F(AuthButtonTest, ShortTextsGetTheMinimumAndALongerTextWidensEveryButton)
{
    first_->setText(QStringLiteral("Google"));
    second_->setText(QStringLiteral("Apple"));
    EXPECT_EQ(first_->width(), 302);
    EXPECT_EQ(second_->width(), 302);

    second_->setText(authButtonLongText);
    // Measured and not written as a number, because the natural width depends on the font.
    const int natural = second_->minimumSizeHint().width();
    ASSERT_GT(natural, 302);
    EXPECT_EQ(second_->width(), natural);
    EXPECT_EQ(first_->width(), natural);
}

TEST_F(AuthButtonTest, ShorteningNeverNarrowsUntilALanguageChange)
{
    first_->setText(authButtonLongText);
    const int wide = first_->width();
    ASSERT_GT(wide, 302);

    // The common width only grows as texts change, so the shorter text leaves both buttons wide.
    first_->setText(QStringLiteral("Google"));
    EXPECT_EQ(first_->width(), wide);
    EXPECT_EQ(second_->width(), wide);

    changeLanguage();
    first_->setText(QStringLiteral("Google"));
    EXPECT_EQ(first_->width(), 302);
    EXPECT_EQ(second_->width(), 302);
}

TEST_F(AuthButtonTest, TheWindowWidthBoundsTheCommonWidth)
{
    struct Row
    {
        int windowWidth;
        QString text;
        int expected;
    };
    // The bound wins over the minimum, and over a long text.
    const Row rows[] = {
        { 300, QStringLiteral("Google"), 272 },
        { 300, authButtonLongText, 272 },
        { 330, QStringLiteral("Google"), 302 },
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.windowWidth);
        // The order matters. The reset drops the width kept from the row before, the resize sets
        // the bound, and setText() then works out the width from both.
        changeLanguage();
        window_->resize(row.windowWidth, 500);
        first_->setText(row.text);
        EXPECT_EQ(first_->width(), row.expected);
        EXPECT_EQ(second_->width(), row.expected);
    }
}

TEST_F(AuthButtonTest, ADestroyedButtonLeavesTheCommonWidth)
{
    auto* third = makeAuthButton(window_.get(), QString());
    third->setText(authButtonLongText);
    const int wide = third->width();
    ASSERT_GT(wide, 302);
    // Deleting a child also removes it from its parent, so the window will not delete it again.
    delete third;
    EXPECT_EQ(first_->width(), wide) << "the others keep their width until the next text";

    // After the reset a short text gives 302 again, which shows that the deleted button's long
    // text no longer counts.
    changeLanguage();
    first_->setText(QStringLiteral("Google"));
    EXPECT_EQ(first_->width(), 302);
    EXPECT_EQ(second_->width(), 302);
}

TEST_F(AuthButtonTest, AnIconMovesTheTextRight)
{
    // These buttons have both a parent and a unique_ptr. That works because the pointers are
    // destroyed before window_, and each button leaves its parent as it goes.
    std::unique_ptr<AuthButton> plain(makeAuthButton(window_.get(), QString()));
    std::unique_ptr<AuthButton> withIcon(
        makeAuthButton(window_.get(), QStringLiteral(":/resources/images/common/auth_back")));
    EXPECT_EQ(plain->textContentsMargins(), QMargins(12, 0, 12, 0));
    // The left margin grows from 12 to 30, the icon's 18 pixels added to the plain margin.
    EXPECT_EQ(withIcon->textContentsMargins(), QMargins(30, 0, 12, 0));
    // The icon has no name to search by, so it is recognised among the direct children by its
    // geometry.
    const auto icons = withIcon->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly);
    const bool iconPlaced = std::any_of(
        icons.begin(), icons.end(), [](QWidget* w) { return w->geometry() == QRect(12, 9, 18, 18); });
    EXPECT_TRUE(iconPlaced);
}

// Right to left the provider's mark leads from the right end, and the text makes way on that side.
TEST_F(AuthButtonTest, RightToLeftTheIconLeadsFromTheRightEnd)
{
    std::unique_ptr<AuthButton> withIcon(
        makeAuthButton(window_.get(), QStringLiteral(":/resources/images/common/auth_back")));
    // A fixed size makes the expected positions independent of the common width left by other
    // texts.
    withIcon->resize(300, 36);
    QWidget* icon = nullptr;
    for (QWidget* child : withIcon->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
        if (child->geometry().size() == QSize(18, 18))
            icon = child;
    }
    ASSERT_NE(icon, nullptr);
    window_->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window_.get()));
    window_->setLayoutDirection(Qt::RightToLeft);
    // The icon keeps 12 pixels from the right end, so its left edge is at 270, and at 290 once the
    // button is 320 wide. The 9 centres 18 pixels in a height of 36.
    EXPECT_EQ(icon->geometry(), QRect(300 - 12 - 18, 9, 18, 18));
    EXPECT_EQ(withIcon->textContentsMargins(), QMargins(12, 0, 30, 0));
    withIcon->resize(320, 36);
    EXPECT_EQ(icon->geometry(), QRect(320 - 12 - 18, 9, 18, 18))
        << "it keeps to the end as the button widens";
    window_->setLayoutDirection(Qt::LeftToRight);
    EXPECT_EQ(icon->geometry(), QRect(12, 9, 18, 18));
    EXPECT_EQ(withIcon->textContentsMargins(), QMargins(30, 0, 12, 0));
}

TEST_F(AuthButtonTest, AButtonOutsideAnyWindowIsNotBoundedByItself)
{
    std::unique_ptr<AuthButton> loose(makeAuthButton(nullptr, QString()));
    // A widget without a parent is its own window(). If that counted as the bound, each setText()
    // would take another 28 pixels off the button, 302 to 274 to 246, and repeating it makes such
    // a drift plain.
    for (int i = 0; i < 20; ++i)
        loose->setText(QStringLiteral("Google"));
    EXPECT_EQ(loose->width(), 302);
    // The loose button must not pull down the width it shares with the buttons in the window.
    EXPECT_EQ(first_->width(), 302);
}

TEST(AuthButtonFactoriesTest, BackAndSmallOutlineButtons)
{
    QWidget page;
    diduda::FlatButton* back = ui::auth::helpers::makeBackButton(&page);
    EXPECT_EQ(back->text(), QStringLiteral("Back"));
    EXPECT_EQ(back->accessibleName(), QStringLiteral("Back (Text & Arrow)"));
    EXPECT_EQ(back->cursor().shape(), Qt::PointingHandCursor);

    diduda::FlatButton* small = ui::auth::helpers::makeSmallOutlineButton(&page);
    EXPECT_FALSE(small->isEnabled()) << "created disabled";
    EXPECT_EQ(small->height(), 17);
    EXPECT_EQ(small->cursor().shape(), Qt::ForbiddenCursor);
}

TEST(AuthButtonFactoriesTest, LooksLikeEmail)
{
    // The test asks for no more than an "@" somewhere in the text, so a lone "@" passes.
    const std::pair<QString, bool> rows[] = {
        { QStringLiteral("@"), true }, { QString(), false }, { QStringLiteral("alice@example.com"), true },
        { QStringLiteral("alice.example.com"), false },
        { QStringLiteral("alice\uFF20example.com"), false }, // a full-width at sign is not "@"
    };
    for (const auto& [text, expected] : rows)
        EXPECT_EQ(ui::auth::helpers::looksLikeEmail(text), expected) << text.toStdString();
}

} // namespace
