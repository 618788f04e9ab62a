// Pictures of the sign-in window's pages at 96 DPI for comparison with their designs, each on the
// sign-in background: the loading page, with the secret-question panel over it, the offline page in
// both wordings and with a text that needs scrolling, the method pages (also in a long pseudo-language)
// the not-registered page (also right to left), the code page in its three modes (verifying, with an
// error) and the nickname page (rules met, suggestion list open, error, busy).

#include "ui/auth/AuthPageLoading.h"
#include "ui/auth/AuthPageLoginEmptyState.h"
#include "ui/auth/AuthPageLoginMethods.h"
#include "ui/auth/AuthPageOtpConfirmation.h"
#include "ui/auth/AuthPageRegisterMethods.h"
#include "ui/auth/AuthPageRegisterNickname.h"
#include "ui/auth/AuthSecretWidget.h"
#include "ui/auth/AuthSlider.h"
#include "ui/auth/AuthWidget.h"
#include "ui/auth/OfflineServerWidget.h"

#include "diduda/ComboBox.h"
#include "diduda/LineEdit.h"
#include "support/PseudoTranslator.h"
#include "support/QtPrinters.h"
#include "support/Shots.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QTest>

namespace {

constexpr int kSignInShotsWaitMs = 2000;

class SignInPagesShots : public ::testing::Test
{
protected:
    static void settle(QWidget* w)
    {
        w->resize(710, 500);
        w->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(w));
        QTest::qWait(30);
    }

    // A page as the sign-in window shows it: over the sign-in widget's background.
    static void shootPage(QWidget* page, const QString& name)
    {
        ui::auth::AuthWidget widget(page, new QWidget);
        settle(&widget);
        EXPECT_FALSE(testsupport::saveShot(&widget, name).isEmpty());
        // The page outlives this picture.
        page->setParent(nullptr);
    }

    // Shoots the page again in a loaded pseudo-language.
    static void shootTranslated(QWidget* page, testsupport::PseudoTranslator::Mode mode, const QString& name)
    {
        testsupport::PseudoTranslator translator(mode);
        QCoreApplication::installTranslator(&translator);
        QCoreApplication::processEvents();
        shootPage(page, name);
        QCoreApplication::removeTranslator(&translator);
        QCoreApplication::processEvents();
    }
};

TEST_F(SignInPagesShots, TheLoadingPageOnTheSignInBackground)
{
    auto* slider = new ui::auth::AuthSlider;
    auto* loading = new ui::auth::AuthPageLoading(slider);
    ui::auth::AuthWidget widget(new QWidget, loading);
    widget.setPage(1);
    settle(&widget);
    EXPECT_FALSE(testsupport::saveShot(&widget, QStringLiteral("loading")).isEmpty());
    const QImage picture = widget.grab().toImage();
    EXPECT_EQ(picture.size(), QSize(710, 500));
}

TEST_F(SignInPagesShots, TheOfflinePageInBothWordings)
{
    ui::auth::OfflineServerWidget page;
    page.setMaintenanceText(
        QStringLiteral("We're upgrading our servers. Brevont will be back at 10:00 UTC."));
    settle(&page);
    EXPECT_FALSE(testsupport::saveShot(&page, QStringLiteral("offline-maintenance")).isEmpty());

    QString longText;
    for (int i = 0; i < 14; ++i)
        longText
            += QStringLiteral("Rooms, messages and calls are being moved to new servers (step %1 of 14). ")
                   .arg(i + 1);
    page.setMaintenanceText(longText);
    QTest::qWait(30);
    EXPECT_FALSE(testsupport::saveShot(&page, QStringLiteral("offline-maintenance-long")).isEmpty());

    page.setConnectionProblem();
    page.setMaintenanceText(QString());
    page.setConnectionProblem();
    QTest::qWait(30);
    EXPECT_FALSE(testsupport::saveShot(&page, QStringLiteral("offline-no-connection")).isEmpty());
}

TEST_F(SignInPagesShots, TheSecretQuestionPanelOverTheLoadingPage)
{
    auto* slider = new ui::auth::AuthSlider;
    auto* loading = new ui::auth::AuthPageLoading(slider);
    auto* secret = new ui::auth::AuthSecretWidget;
    slider->setWidget(secret);
    ui::auth::AuthWidget widget(new QWidget, loading);
    widget.setPage(1);
    settle(&widget);
    secret->setQuestion(QStringLiteral("What was your first pet's name?"));
    loading->openSlider();
    ASSERT_TRUE(
        QTest::qWaitFor([slider] { return slider->isVisible() && slider->y() == 0; }, kSignInShotsWaitMs));
    QTest::qWait(30);
    EXPECT_FALSE(testsupport::saveShot(&widget, QStringLiteral("secret-question")).isEmpty());
    secret->showIncorrectAnswer();
    QTest::qWait(30);
    EXPECT_FALSE(testsupport::saveShot(&widget, QStringLiteral("secret-question-incorrect")).isEmpty());
}

TEST_F(SignInPagesShots, TheMethodPages)
{
    ui::auth::AuthPageLoginMethods* login = new ui::auth::AuthPageLoginMethods;
    shootPage(login, QStringLiteral("login-methods"));
    shootTranslated(login, testsupport::PseudoTranslator::Long, QStringLiteral("login-methods-long"));
    delete login;
    auto* signUp = new ui::auth::AuthPageRegisterMethods;
    shootPage(signUp, QStringLiteral("signup-methods"));
    delete signUp;
}

TEST_F(SignInPagesShots, TheNotRegisteredPage)
{
    auto* page = new ui::auth::AuthPageLoginEmptyState;
    page->setMethod(ui::auth::AuthPageLoginEmptyState::Phone);
    page->setIdentifier(QStringLiteral("+1 415-555-0123"));
    shootPage(page, QStringLiteral("not-registered-phone"));
    page->setMethod(ui::auth::AuthPageLoginEmptyState::Google);
    shootTranslated(
        page, testsupport::PseudoTranslator::RightToLeft, QStringLiteral("not-registered-google-rtl"));
    delete page;
    QApplication::setLayoutDirection(Qt::LeftToRight);
}

TEST_F(SignInPagesShots, TheCodePageInItsThreeModes)
{
    auto* page = new ui::auth::AuthPageOtpConfirmation;
    page->setDestination(QStringLiteral("alice@example.test"));
    page->startResendCountdown();
    page->setMode(ui::auth::AuthPageOtpConfirmation::SignUp);
    shootPage(page, QStringLiteral("code-mode0-signup"));
    page->setMode(ui::auth::AuthPageOtpConfirmation::LogIn);
    page->setVerifying(true);
    shootPage(page, QStringLiteral("code-mode1-verifying"));
    page->setVerifying(false);
    page->setMode(ui::auth::AuthPageOtpConfirmation::TwoStepVerification);
    page->setDestination(QStringLiteral("+1 ***-***-2671"));
    ui::auth::AuthWidget widget(page, new QWidget);
    settle(&widget);
    page->showError(QStringLiteral("Invalid code. Try again."));
    QTest::qWait(30);
    EXPECT_FALSE(testsupport::saveShot(&widget, QStringLiteral("code-mode2-two-step-error")).isEmpty());
    page->hideError();
    page->setParent(nullptr);
    shootTranslated(page, testsupport::PseudoTranslator::Long, QStringLiteral("code-mode2-long"));
    shootTranslated(page, testsupport::PseudoTranslator::RightToLeft, QStringLiteral("code-mode2-rtl"));
    QApplication::setLayoutDirection(Qt::LeftToRight);
    delete page;
}

TEST_F(SignInPagesShots, TheNicknamePage)
{
    auto* page = new ui::auth::AuthPageRegisterNickname;
    ui::auth::AuthWidget widget(page, new QWidget);
    settle(&widget);
    widget.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&widget));
    EXPECT_FALSE(testsupport::saveShot(&widget, QStringLiteral("nickname-empty")).isEmpty());

    QWidget* field
        = page->findChild<diduda::ComboBox*>(QStringLiteral("NicknameSignUp_NicknameBox"))->lineEdit();
    field->setFocus();
    QTest::keyClicks(field, QStringLiteral("Mikey"));
    page->setLengthRuleValid(true);
    page->setCharactersRuleValid(true);
    page->setNextEnabled(true);
    QTest::qWait(100);
    EXPECT_FALSE(testsupport::saveShot(&widget, QStringLiteral("nickname-valid")).isEmpty());

    page->setNextEnabled(false);
    page->markNicknameInvalid();
    page->showError(QStringLiteral("This nickname is already taken"));
    page->setSuggestions({ QStringLiteral("Mikey2024") });
    QTest::qWait(100);
    EXPECT_FALSE(testsupport::saveShot(&widget, QStringLiteral("nickname-taken")).isEmpty());
    if (testsupport::screenShotsAvailable()) {
        EXPECT_FALSE(testsupport::saveScreenShot(QStringLiteral("nickname-suggestion-list")).isEmpty());
    }

    page->setSuggestions({});
    page->setSigningUp(true);
    page->setAgreementsVisible(false);
    QTest::qWait(50);
    EXPECT_FALSE(testsupport::saveShot(&widget, QStringLiteral("nickname-busy-no-agreements")).isEmpty());
}

} // namespace
