// The log-in and sign-up method pages: every button asks once for its own way in, the buttons line
// up in the order of the design, and a language change re-texts everything but the accessible names.

#include "ui/auth/AuthPageLoginMethods.h"
#include "ui/auth/AuthPageRegisterMethods.h"

#include "diduda/PlainText.h"
#include "support/PseudoTranslator.h"
#include "support/QtPrinters.h"
#include "ui/auth/helpers/AuthButton.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QSignalSpy>
#include <QTest>

#include <functional>

namespace {

// One expected button. accessibleName is the key it is looked up by, text is what it has to show,
// and signal is the one its click has to cause. The pointers own nothing, so rows are filled with
// string literals.
struct MethodButtonRow
{
    const char* accessibleName;
    const char* text;
    const char* signal; // SIGNAL() text of the page
};

// Goes by the accessible name because that stays English when the visible text is translated. With
// two buttons of one name the first found wins, and null means no such button, so callers check
// before use.
QWidget* methodButtonNamed(QWidget* page, const char* accessibleName)
{
    for (auto* button : page->findChildren<ui::auth::helpers::AuthButton*>()) {
        if (button->accessibleName() == QLatin1String(accessibleName))
            return button;
    }
    return nullptr;
}

// Clicks every button in turn: each click gives exactly one signal, its own.
void expectEachButtonAsksOnce(QWidget* page, const std::vector<MethodButtonRow>& rows)
{
    // Held by pointer since a QSignalSpy is a QObject and can't be copied or moved into a vector.
    // All spies listen before the first click, so a wrong signal is noticed whichever button sends
    // it.
    std::vector<std::unique_ptr<QSignalSpy>> spies;
    for (const MethodButtonRow& row : rows)
        spies.push_back(std::make_unique<QSignalSpy>(page, row.signal));
    for (size_t i = 0; i < rows.size(); ++i) {
        auto* button
            = static_cast<ui::auth::helpers::AuthButton*>(methodButtonNamed(page, rows[i].accessibleName));
        // ASSERT_ leaves only this helper, not the test that called it, and compiles only because
        // the helper returns void.
        ASSERT_NE(button, nullptr) << rows[i].accessibleName;
        EXPECT_EQ(button->text(), QString::fromUtf8(rows[i].text));
        EXPECT_EQ(button->accessibleDescription(), QLatin1String(rows[i].accessibleName));
        // Reached with Tab, not taking the focus from a click.
        EXPECT_EQ(button->focusPolicy(), Qt::TabFocus);
        EXPECT_TRUE(button->isEnabled());
        QTest::mouseClick(button, Qt::LeftButton);
        // Looks at all spies after each click. For the second of five buttons the counts have to
        // be 0, 1, 0, 0, 0; they are then cleared, so the next click starts from zero again.
        for (size_t j = 0; j < rows.size(); ++j)
            EXPECT_EQ(spies[j]->count(), j == i ? 1 : 0) << rows[i].accessibleName << " / " << rows[j].signal;
        for (auto& spy : spies)
            spy->clear();
    }
    // Top to bottom in the order given, all of one width.
    int lastY = -1;
    // -1 means no width seen yet: the first row only stores its width, and each later one is
    // compared with the row before it.
    int width = -1;
    for (const MethodButtonRow& row : rows) {
        QWidget* button = methodButtonNamed(page, row.accessibleName);
        // Strictly greater, so two buttons in one line fail; starting from -1 lets the first sit
        // at y 0.
        EXPECT_GT(button->y(), lastY) << row.accessibleName;
        lastY = button->y();
        if (width >= 0) {
            EXPECT_EQ(button->width(), width);
        }
        width = button->width();
    }
    // With no rows the width is still -1 and this fails as well.
    EXPECT_GE(width, 302);
}

// Gives "(none)" when no text has that accessible name, so a missing header reads differently in a
// failure from an empty one.
QString methodPageHeader(QWidget* page, const char* accessibleName)
{
    for (auto* text : page->findChildren<diduda::PlainText*>()) {
        if (text->accessibleName() == QLatin1String(accessibleName))
            return text->text();
    }
    return QStringLiteral("(none)");
}

TEST(AuthMethodPagesTest, TheLogInPageAsksForEachOfItsFiveWays)
{
    ui::auth::AuthPageLoginMethods page;
    page.resize(710, 500);
    page.show();
    // The helper compares positions and widths, so the page has to be laid out on screen first.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&page));
    EXPECT_EQ(methodPageHeader(&page, "Log in to Brevont (Header)"), QStringLiteral("Log In to Brevont"));
    EXPECT_EQ(methodPageHeader(&page, "Choose a Login Method (Subtitle)"),
        QStringLiteral("Choose a log in method"));
    expectEachButtonAsksOnce(&page,
        { { "Continue With Google (Button)", "Continue with Google", SIGNAL(googleRequested()) },
            { "Continue With Facebook (Button)", "Continue with Facebook", SIGNAL(facebookRequested()) },
            { "Continue With Apple (Button)", "Continue with Apple", SIGNAL(appleRequested()) },
            { "Log in with Nickname (Button)", "Log in with nickname", SIGNAL(nicknameRequested()) },
            { "Log in with Email or Phone (Button)", "Log in with email or phone",
                SIGNAL(emailOrPhoneRequested()) } });
}

TEST(AuthMethodPagesTest, TheSignUpPageAsksForEachOfItsFourWaysTheEmailButtonWithTheSharedSignal)
{
    ui::auth::AuthPageRegisterMethods page;
    page.resize(710, 500);
    page.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&page));
    EXPECT_EQ(methodPageHeader(&page, "Sign Up for Brevont (Header)"), QStringLiteral("Sign up for Brevont"));
    EXPECT_EQ(methodPageHeader(&page, "Choose a Sign Up Method (Subtitle)"),
        QStringLiteral("Choose a sign up method"));
    expectEachButtonAsksOnce(&page,
        { { "Continue With Google (Button)", "Continue with Google", SIGNAL(googleRequested()) },
            { "Continue With Facebook (Button)", "Continue with Facebook", SIGNAL(facebookRequested()) },
            { "Continue With Apple (Button)", "Continue with Apple", SIGNAL(appleRequested()) },
            { "Sign up with Email (Button)", "Sign up with email", SIGNAL(emailOrPhoneRequested()) } });
    // indexOfSignal() takes the bare signature, without the prefix SIGNAL() adds, and -1 means the
    // page declares no such signal.
    EXPECT_EQ(page.metaObject()->indexOfSignal("nicknameRequested()"), -1);
}

TEST(AuthMethodPagesTest, ALanguageChangeReTextsBothPagesAtOnceAndKeepsTheAccessibleNamesEnglish)
{
    ui::auth::AuthPageLoginMethods login;
    ui::auth::AuthPageRegisterMethods signUp;
    login.resize(710, 500);
    testsupport::PseudoTranslator translator(testsupport::PseudoTranslator::Long);
    QCoreApplication::installTranslator(&translator);
    QEvent change(QEvent::LanguageChange);
    // Sent, not posted: the handlers run before sendEvent() returns, so the texts can be read
    // without an event loop. The event stays on the stack and serves both pages and both
    // directions.
    QCoreApplication::sendEvent(&login, &change);
    QCoreApplication::sendEvent(&signUp, &change);
    const auto longText = [](const char* text) {
        return testsupport::PseudoTranslator::pseudo(
            testsupport::PseudoTranslator::Long, QString::fromUtf8(text));
    };
    EXPECT_EQ(methodPageHeader(&login, "Log in to Brevont (Header)"), longText("Log In to Brevont"));
    EXPECT_EQ(
        methodPageHeader(&signUp, "Choose a Sign Up Method (Subtitle)"), longText("Choose a sign up method"));
    auto* google = static_cast<ui::auth::helpers::AuthButton*>(
        methodButtonNamed(&login, "Continue With Google (Button)"));
    ASSERT_NE(google, nullptr);
    EXPECT_EQ(google->text(), longText("Continue with Google"));
    auto* email = static_cast<ui::auth::helpers::AuthButton*>(
        methodButtonNamed(&signUp, "Sign up with Email (Button)"));
    ASSERT_NE(email, nullptr);
    EXPECT_EQ(email->text(), longText("Sign up with email"));
    QCoreApplication::removeTranslator(&translator);
    QCoreApplication::sendEvent(&login, &change);
    QCoreApplication::sendEvent(&signUp, &change);
    EXPECT_EQ(google->text(), QStringLiteral("Continue with Google"));
}

} // namespace
