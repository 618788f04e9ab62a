// The not-registered page: texts per method with the identifier where the method has one, either
// order of the setters, an unknown method, and both ways back.

#include "ui/auth/AuthPageLoginEmptyState.h"

#include "diduda/FlatButton.h"
#include "diduda/PlainText.h"
#include "support/QtPrinters.h"
#include "ui/auth/helpers/AuthButton.h"

#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QTest>

namespace {

using EmptyState = ui::auth::AuthPageLoginEmptyState;

// The page's texts top to bottom: header, title, message, hint.
QStringList emptyStateTexts(const EmptyState& page)
{
    // Only direct children count, so a PlainText nested inside another child widget, such as a
    // button, would not appear in the list.
    QList<diduda::PlainText*> texts
        = page.findChildren<diduda::PlainText*>(QString(), Qt::FindDirectChildrenOnly);
    // findChildren follows the object tree, not the screen, so the labels are sorted by y. The
    // tests read the result by position: 0 header, 1 title, 2 message, 3 hint. That holds only
    // while the page has been laid out and the four labels sit at different heights.
    std::sort(texts.begin(), texts.end(), [](auto* a, auto* b) { return a->y() < b->y(); });
    QStringList out;
    for (auto* text : texts)
        out << text->text();
    return out;
}

// Looks a button up by its exact visible text, at any depth below the page. The first match wins,
// and nullptr means no button has that text, which the first test checks for directly.
ui::auth::helpers::AuthButton* emptyStateButton(const EmptyState& page, const QString& text)
{
    for (auto* button : page.findChildren<ui::auth::helpers::AuthButton*>()) {
        if (button->text() == text)
            return button;
    }
    return nullptr;
}

// GoogleTest builds a new fixture for each test, so the method and identifier set in one test do
// not reach the next. Within a test the same page is reused.
class AuthPageLoginEmptyStateTest : public ::testing::Test
{
protected:
    EmptyState page;
    void SetUp() override
    {
        // The size is fixed before the page is shown, and the geometry checks below (label order,
        // arrow position, button width) are made at this size.
        page.resize(710, 500);
        page.show();
        // A fatal failure here makes GoogleTest skip the test body, so no clicks or geometry
        // checks run against a window that never appeared.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&page));
    }
};

TEST_F(AuthPageLoginEmptyStateTest, TextsFollowTheMethodAndNameThePhoneOrEmailInTheMessage)
{
    // Google carries an identifier that its expected message leaves out, while Phone and Email
    // show theirs in parentheses. The values 7 and -1 stand for unknown methods: title, message
    // and hint are expected empty, yet the header and both buttons remain.
    const struct
    {
        int method;
        QString identifier;
        QString title;
        QString message;
        QString hint;
    } rows[] = {
        { EmptyState::Google, QStringLiteral("ignored@example.test"),
            QStringLiteral("This Google account is not registered"),
            QStringLiteral(
                "Looks like you\u2019re trying to log in using a Google account that has not yet been "
                "registered on Brevont."),
            QStringLiteral(
                "Continue signing up with this Google account below or log in using a different social "
                "account by going back.") },
        { EmptyState::Facebook, QString(), QStringLiteral("This Facebook account is not registered"),
            QStringLiteral(
                "Looks like you\u2019re trying to log in using a Facebook account that has not yet been "
                "registered on Brevont."),
            QStringLiteral("Continue signing up with this Facebook account below or log in using a different "
                           "social account by going back.") },
        { EmptyState::Apple, QString(), QStringLiteral("This Apple account is not registered"),
            QStringLiteral(
                "Looks like you\u2019re trying to log in using an Apple account that has not yet been "
                "registered on Brevont."),
            QStringLiteral(
                "Continue signing up with this Apple account below or log in using a different social "
                "account by going back.") },
        { EmptyState::Phone, QStringLiteral("+1 415-555-0123"),
            QStringLiteral("This phone number is not registered"),
            QStringLiteral(
                "Looks like you\u2019re trying to log in using a phone number (+1 415-555-0123) that has "
                "not yet been registered on Brevont."),
            QStringLiteral(
                "Continue signing up with this phone number below or log in using a different social "
                "account by going back.") },
        { EmptyState::Email, QStringLiteral("new@example.test"),
            QStringLiteral("This email is not registered"),
            QStringLiteral(
                "Looks like you\u2019re trying to log in using an email (new@example.test) that has not "
                "yet been registered on Brevont."),
            QStringLiteral(
                "Continue signing up with this email below or log in using a different social account "
                "by going back.") },
        { 7, QStringLiteral("x"), QString(), QString(), QString() },
        { -1, QString(), QString(), QString(), QString() },
    };
    // The page is not reset between rows, so each row also proves that the previous texts are
    // replaced. Row 7 follows Email, for example, and must leave nothing of the email texts
    // behind.
    for (const auto& row : rows) {
        // Either order of the setters ends with the same texts.
        page.setMethod(row.method);
        page.setIdentifier(row.identifier);
        const QStringList first = emptyStateTexts(page);
        // Moving to Google first makes the last setMethod a real change for the other rows. For
        // Phone, the number is set while Google is current and must still appear in the message
        // once Phone is selected.
        page.setMethod(EmptyState::Google);
        page.setIdentifier(row.identifier);
        page.setMethod(row.method);
        EXPECT_EQ(emptyStateTexts(page), first) << row.method;
        // The row's method is streamed into the failure text because all rows share these same
        // checks.
        EXPECT_EQ(testsupport::lines(first),
            testsupport::lines({ QStringLiteral("Sign Up"), row.title, row.message, row.hint }))
            << row.method;
        EXPECT_NE(emptyStateButton(page, QStringLiteral("Continue sign up")), nullptr);
        EXPECT_NE(emptyStateButton(page, QStringLiteral("Take me back")), nullptr);
    }
}

TEST_F(AuthPageLoginEmptyStateTest, BothWaysBackAskForTheMethodsAndContinueAsksForSignUp)
{
    page.setMethod(EmptyState::Email);
    page.setIdentifier(QStringLiteral("new@example.test"));
    QSignalSpy back(&page, &EmptyState::backRequested);
    QSignalSpy proceed(&page, &EmptyState::continueRequested);

    // Starts from the first FlatButton so that, if none has the wanted accessible name, the
    // assertion below reports the name it found instead of reading through a null pointer.
    auto* arrow = page.findChild<diduda::FlatButton*>();
    for (auto* button : page.findChildren<diduda::FlatButton*>()) {
        if (button->accessibleName() == QLatin1String("Back (Text & Arrow)"))
            arrow = button;
    }
    // Fatal on purpose: the position check and the click make sense only on the real arrow.
    ASSERT_EQ(arrow->accessibleName(), QStringLiteral("Back (Text & Arrow)"));
    EXPECT_EQ(arrow->pos(), QPoint(24, 28));
    QTest::mouseClick(arrow, Qt::LeftButton);
    QTest::mouseClick(emptyStateButton(page, QStringLiteral("Take me back")), Qt::LeftButton);
    // One request from the arrow plus one from the button gives 2; the spy counts emissions
    // without telling the senders apart.
    EXPECT_EQ(back.count(), 2);
    EXPECT_EQ(proceed.count(), 0);
    QTest::mouseClick(emptyStateButton(page, QStringLiteral("Continue sign up")), Qt::LeftButton);
    EXPECT_EQ(proceed.count(), 1);
    // Still 2, so continuing does not also ask to go back.
    EXPECT_EQ(back.count(), 2);

    // The two sign-in buttons carry no names of their own; the method stays.
    EXPECT_TRUE(emptyStateButton(page, QStringLiteral("Take me back"))->accessibleName().isEmpty());
    // Index 2 is the message; the address is still there after all three clicks, so none of them
    // reset the page's method or identifier.
    EXPECT_TRUE(emptyStateTexts(page).at(2).contains(QStringLiteral("(new@example.test)")));
    EXPECT_GE(emptyStateButton(page, QStringLiteral("Continue sign up"))->width(), 302);
}

} // namespace
