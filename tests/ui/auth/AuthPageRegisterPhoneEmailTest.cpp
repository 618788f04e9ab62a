// The one-time-code address page: tabs in login mode, none while signing up, one "Send code" button
// that follows the shown input, and only the current tab's value sent.

#include "ui/auth/AuthPageRegisterPhoneEmail.h"

#include "core/Core.h"
#include "diduda/ComboBox.h"
#include "diduda/FlatButton.h"
#include "diduda/LineEdit.h"
#include "domain/session/PhoneValidationRepository.h"
#include "ui/auth/EmailEdit.h"
#include "ui/auth/PhoneEdit.h"

#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QStackedWidget>
#include <QTest>

namespace {

// One valid number, digits kept as typed; counts the calls.
class RegisterPageNumbers : public brevont::domain::PhoneValidationRepository
{
public:
    // Raised by isValidPhoneNumber() and normalize() alone. The formatting methods leave it as it
    // is, so a zero speaks for those two calls.
    int calls = 0;

    bool isValidPhoneNumber(const QString& number) override
    {
        ++calls;
        return number == "+14155552671";
    }
    QString normalize(const QString& number) override
    {
        ++calls;
        QString digits;
        // Drops all but the digits, the plus sign included: "+1 415" becomes "1415".
        for (const QChar c : number) {
            if (c.isDigit())
                digits.append(c);
        }
        return digits;
    }
    QString toRegionalFormat(const QString& number) override { return number; }
    QString toRegionalFormatPart(const QString& number, const QString&) override { return number; }
    QString normalizedRegionalFormat(const QString& number) override { return number; }
    QString numberIsoCode(const QString&) override { return "us"; }
    // Cuts off two characters, which fits "+1": "+14155552671" becomes "4155552671". A longer
    // country code would be cut in the middle.
    QString numberWithoutCountryCode(const QString& number) override { return number.mid(2); }
};

class AuthPageRegisterPhoneEmailTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The order matters: the core comes first, then the repository is published, and the page
        // is built last, so the repository is in place before any code of the page can ask for it.
        core::Core::init();
        core::Core::Services services;
        numbers_ = std::make_shared<RegisterPageNumbers>();
        // The services take a shared copy, so numbers_ still reaches the same object after the
        // move and the test can read its counter.
        services.phoneValidationRepository = numbers_;
        core::Core::instance()->publish(std::move(services));
        page_ = std::make_unique<ui::auth::AuthPageRegisterPhoneEmail>();
        page_->resize(710, 500);
        page_->show();
    }
    void TearDown() override
    {
        // The reverse of SetUp(): the page goes while the core still exists.
        page_.reset();
        core::Core::destroy();
    }

    // The tabs and the send button are all FlatButtons, so the accessible name picks one. Gives
    // null when none matches.
    diduda::FlatButton* button(const char* accessibleName)
    {
        for (auto* b : page_->findChildren<diduda::FlatButton*>()) {
            if (b->accessibleName() == QLatin1String(accessibleName))
                return b;
        }
        return nullptr;
    }
    diduda::LineEdit* emailInput()
    {
        // The page holds two inputs, so each is reached through its own field; a plain search for
        // a LineEdit could return the other one.
        return page_->findChild<ui::auth::EmailEdit*>()->findChild<diduda::LineEdit*>();
    }
    diduda::LineEdit* phoneInput()
    {
        return page_->findChild<ui::auth::PhoneEdit*>()->findChild<diduda::LineEdit*>();
    }
    // Picks the country first and then types the ten national digits. Together they make
    // "+14155552671", the one number the repository accepts.
    void typeUsNumber()
    {
        auto* phone = page_->findChild<ui::auth::PhoneEdit*>();
        auto* picker = phone->findChild<diduda::ComboBox*>();
        picker->setCurrentIndex(picker->findData(QStringLiteral("us")));
        QTest::keyClicks(phoneInput(), "4155552671");
    }

    std::shared_ptr<RegisterPageNumbers> numbers_;
    std::unique_ptr<ui::auth::AuthPageRegisterPhoneEmail> page_;
};

TEST_F(AuthPageRegisterPhoneEmailTest, BuildingAndSwitchingTabsLeaveThePhoneLibraryAlone)
{
    // The library is costly to start: nothing before the user types a number.
    page_->setCurrentTab(1);
    page_->setCurrentTab(0);
    page_->setSignUpMode(true);
    // The count covers building the page in SetUp() as well as the switches above.
    EXPECT_EQ(numbers_->calls, 0);
}

TEST_F(AuthPageRegisterPhoneEmailTest, LoginModeSendsOnlyTheCurrentTabsValue)
{
    // The spies for both addresses live through the whole test, so a value sent from the tab that
    // is not shown would be noticed.
    QSignalSpy emails(page_.get(), &ui::auth::AuthPageRegisterPhoneEmail::emailAccepted);
    QSignalSpy phones(page_.get(), &ui::auth::AuthPageRegisterPhoneEmail::phoneAccepted);
    QSignalSpy phoneTabs(page_.get(), &ui::auth::AuthPageRegisterPhoneEmail::phoneTabClicked);
    auto* send = button("Send Code (Button)");
    EXPECT_EQ(page_->currentTab(), 0);
    EXPECT_TRUE(button("Email (Tab)")->isChecked());

    QTest::keyClicks(emailInput(), " a@b.test ");
    EXPECT_TRUE(send->isEnabled());
    QTest::mouseClick(send, Qt::LeftButton);
    EXPECT_EQ(emails.count(), 1);
    // The spaces around the address are gone from the reported value.
    EXPECT_EQ(emails.at(0).at(0).toString(), "a@b.test");

    QTest::mouseClick(button("Phone (Tab)"), Qt::LeftButton);
    EXPECT_EQ(phoneTabs.count(), 1);
    EXPECT_EQ(page_->currentTab(), 1);
    EXPECT_TRUE(button("Phone (Tab)")->isChecked());
    EXPECT_FALSE(button("Email (Tab)")->isChecked());
    // Once the phone tab is shown the page gives no e-mail, although an address was accepted a
    // moment ago.
    EXPECT_TRUE(page_->email().isEmpty());
    // Both tabs share this button. It was enabled for the address and must be judged again for the
    // empty phone input.
    EXPECT_FALSE(send->isEnabled());

    typeUsNumber();
    EXPECT_TRUE(send->isEnabled());
    QTest::keyClick(phoneInput(), Qt::Key_Return);
    QTest::mouseClick(send, Qt::LeftButton);
    // Return and the click report the number once each. The e-mail count below stays at 1, since
    // neither may send the earlier address.
    EXPECT_EQ(phones.count(), 2);
    EXPECT_EQ(phones.at(0).at(0).toString(), "+14155552671");
    EXPECT_EQ(emails.count(), 1);

    // The current tab again: its input is emptied and the button disabled.
    QTest::mouseClick(button("Phone (Tab)"), Qt::LeftButton);
    EXPECT_TRUE(phoneInput()->text().isEmpty());
    EXPECT_FALSE(send->isEnabled());
    EXPECT_TRUE(button("Phone (Tab)")->isChecked());
}

TEST_F(AuthPageRegisterPhoneEmailTest, ReturnWithARefusedInputSendsNothing)
{
    QSignalSpy emails(page_.get(), &ui::auth::AuthPageRegisterPhoneEmail::emailAccepted);
    QSignalSpy phones(page_.get(), &ui::auth::AuthPageRegisterPhoneEmail::phoneAccepted);
    // "nobody" has no "@", and "12" does not make the accepted number, so Return is tried with a
    // refused value on each tab.
    QTest::keyClicks(emailInput(), "nobody");
    QTest::keyClick(emailInput(), Qt::Key_Return);
    page_->setCurrentTab(1);
    QTest::keyClicks(phoneInput(), "12");
    QTest::keyClick(phoneInput(), Qt::Key_Return);
    EXPECT_EQ(emails.count(), 0);
    EXPECT_EQ(phones.count(), 0);
}

TEST_F(AuthPageRegisterPhoneEmailTest, SignUpModeHidesTheTabsAndLeavesTheirState)
{
    page_->setSignUpMode(true);
    EXPECT_TRUE(page_->isSignUpMode());
    EXPECT_FALSE(button("Email (Tab)")->isVisible());
    EXPECT_FALSE(button("Phone (Tab)")->isVisible());
    QTest::keyClicks(emailInput(), "a@b.test");
    page_->setCurrentTab(1);
    // Code can still change the shown input while the tabs are hidden. The stack is asked
    // directly, because the tabs' checks do not follow.
    EXPECT_EQ(page_->findChild<QStackedWidget*>()->currentIndex(), 1);
    // Checks stay as they were; both inputs are emptied and the button disabled.
    EXPECT_TRUE(button("Email (Tab)")->isChecked());
    EXPECT_FALSE(button("Phone (Tab)")->isChecked());
    EXPECT_TRUE(page_->email().isEmpty());
    EXPECT_FALSE(button("Send Code (Button)")->isEnabled());

    page_->setSignUpMode(false);
    EXPECT_TRUE(button("Email (Tab)")->isVisible());
}

} // namespace
